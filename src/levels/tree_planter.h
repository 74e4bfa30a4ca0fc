#pragma once

#include "levels/backdrop_tables.h"
#include "levels/level_definition.h"

#include <vector>

namespace trail {

/// Spreads `level.trees` trees evenly over the room, the nearest first. A tree that would hide a road, a zone, the
/// water or an object steps aside, or else shows only at night, when the forest closes over the whole map.
std::vector<Tree_row> plant_trees(const Level_definition& level, int seed);

} // namespace trail
