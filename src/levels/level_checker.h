#pragma once

#include "levels/level_definition.h"

#include <optional>
#include <string>
#include <vector>

namespace trail {

/// Something that is probably wrong with a map.
struct Finding {
    /// The rule and what broke it, such as "zones-close 3-7". A level that means it lists this under `oddities`.
    std::string tag;
    std::string explanation;
    Vec2 place;
};

/// Looks for the mistakes that are easily made when drawing a map. Given the width of the room that the game makes for
/// the level, it also finds what the level's own width holds and that room does not.
std::vector<Finding> check_level(const Level_definition& level, std::optional<double> played_width = std::nullopt);

} // namespace trail
