#pragma once

#include "playtest/driver.h"

namespace trail::solver {

/// Does the next thing toward closing whatever has stopped the game: turns a page, confirms a dialog, turns down an
/// offer, asks for another try after a loss. False, with nothing done, when nothing has stopped it.
bool answer_box(Driver& driver);
/// Taps a hint bubble away. False when there is none.
bool pop_bubble(Driver& driver);
/// Starts the level again by way of the pause dialog.
void ask_for_retry(Driver& driver);
/// Leaves the level for the world map by way of the pause dialog.
void ask_for_world_map(Driver& driver);

/// Gets past every box and bubble until the condition holds. While there is none it does what is to be done
/// `meanwhile`, which must run frames, or else just waits. Throws, naming what it was `waiting_for`, after minutes.
void get_through(Driver& driver, std::string_view waiting_for, const std::function<bool()>& condition,
                 const std::function<void()>& meanwhile = {});

} // namespace trail::solver
