#pragma once

#include "playtest/solver/level_play.h"

namespace trail::solver {

using Report = std::function<void(const std::string& level, const Result&)>;

/// Plays from the main menu through all levels to the closing pages, and reports each level, bonus levels too.
/// It stops at a campaign level that it cannot win.
void play_campaign(Driver& driver, int hero, Style style, const Report& report);

} // namespace trail::solver
