#pragma once

#include "runtime/geometry.h"

namespace trail {

class Canvas;
class Game;

/// The slate that a hero shows after his research, with the figure that the rune stones of the answer make on the map.
void draw_clue(Game& game, Canvas& canvas, Vec2 centre, int slate);

} // namespace trail
