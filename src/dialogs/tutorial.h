#pragma once

#include "director/state/tutorials.h"
#include "runtime/geometry.h"

#include <string>
#include <vector>

/// Requests for tutorial pages (`Tutor_box_freeze`, which stops the game) and hint bubbles (`Tutor_box_unfreeze`).
namespace trail {

class Game;

/// `show_tutorial(game, {"deer_1", "deer_2"})`
void show_tutorial(Game& game, std::initializer_list<std::string> pages);
void show_hint_bubble(Game& game, std::string page);
/// The picture page of the level's hint icon in that slot.
void show_hint_page(Game& game, int slot);

/// These show only a lesson that is still pending, clear it, and tell whether they did.
bool show_tutorial(Game& game, Lesson lesson, std::initializer_list<std::string> pages);
bool show_hint_bubble(Game& game, Lesson lesson, std::string page);

bool tutorial_open(Game& game);
/// Whether a point lies on a bubble, which takes a tap there for itself.
bool on_hint_bubble(Game& game, Vec2 room_point);

/// Where the text of a speech box, a page's or a bubble's, stands around the box's centre: inside the box's gold rim,
/// with a margin that keeps every letter clear of the rim and of the glow that plays over it.
Rect speech_text_room();

} // namespace trail
