#pragma once

namespace trail {

class Game;
struct Prompt;

/// Draws a system dialog over the finished frame, in window coordinates.
void draw_prompt(Game& game, const Prompt& prompt);

} // namespace trail
