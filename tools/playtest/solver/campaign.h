#pragma once

#include "playtest/solver/level_play.h"

namespace trail::solver {

using Report = std::function<void(const std::string& level, const Result&)>;

/// From the main menu through the intro and the choice of the hero to the world map, as a new player goes.
void start_new_game(Driver& driver, int hero);
/// From the world map into a level whose marker it shows.
void enter_level(Driver& driver, int level);

/// Leaves the level for the world map and enters it again, by way of the library if it has a book for him. A retry
/// would take from the heroes what force they have left; this way keeps it and adds their regeneration again.
void try_again_by_world_map(Driver& driver, int level);

/// Plays from the main menu through all levels to the closing pages, and reports each level, bonus levels too.
/// It stops at a campaign level that it cannot win. A lost try of a bonus level he takes back and plays again from
/// the level's start, in a second game that has followed this one; so the driver must keep its history, and the game
/// that it holds at the end may be another than at the start.
void play_campaign(Driver& driver, int hero, Style style, const Report& report);

} // namespace trail::solver
