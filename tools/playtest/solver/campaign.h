#pragma once

#include "playtest/solver/level_play.h"

namespace trail::solver {

using Report = std::function<void(const std::string& level, const Result&)>;

/// Leaves the level for the world map and enters it again, by way of the library if it has a book for him. A retry
/// would take from the heroes what force they have left; this way keeps it and adds their regeneration again.
void try_again_by_world_map(Driver& driver, int level);

/// Plays from the main menu through all levels to the closing pages, and reports each level, bonus levels too.
/// It stops at a campaign level that it cannot win.
void play_campaign(Driver& driver, int hero, Style style, const Report& report);

} // namespace trail::solver
