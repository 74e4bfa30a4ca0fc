#pragma once

#include "levels/level_checker.h"

#include <string>
#include <string_view>
#include <vector>

namespace trail {

/// How every diagram begins, by which an earlier one is known from any other file.
inline constexpr std::string_view diagram_opening = "<svg xmlns='http://www.w3.org/2000/svg' ";

/// A labelled plan of the level as SVG, with a red spot on each finding.
std::string diagram_of(const Level_definition& level, const std::vector<Finding>& findings);

} // namespace trail
