#pragma once

#include "levels/level_definition.h"

#include <vector>

namespace trail {

/// The smooth curve through the given points. assets/sprites/levelmap/rivers.py paints the same curve.
Polyline curve_through(const Polyline& points);

double distance_to_line(Vec2 point, const Polyline& line);
/// Infinite without any line.
double distance_to_lines(Vec2 point, const std::vector<Polyline>& lines);

/// The places where the straight way between two points crosses a river.
std::vector<Vec2> river_crossings(const std::vector<Polyline>& courses, Vec2 from, Vec2 to);

/// The shortest way from one place on the bank into the river, along it and out to another.
/// Empty when the two lie on different waters.
Polyline swim_between(const std::vector<Polyline>& courses, Vec2 from, Vec2 to);

} // namespace trail
