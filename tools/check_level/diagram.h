#pragma once

#include "levels/level_checker.h"

#include <string>
#include <vector>

namespace trail {

/// A labelled plan of the level as SVG, with a red spot on each finding.
std::string diagram_of(const Level_definition& level, const std::vector<Finding>& findings);

} // namespace trail
