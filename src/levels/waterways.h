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

/// The points of a river's courses, and the strokes by which a crocodile swims from one to another close by.
struct Water {
    explicit Water(const std::vector<Polyline>& courses);

    Polyline points;
    /// Of each point, the others within a stroke of it, in the order of the points.
    std::vector<std::vector<std::size_t>> strokes;
};

/// The shortest way from one place on the bank into the water, along it and out to another.
/// Empty when the two lie on different waters.
Polyline swim_between(const Water& water, Vec2 from, Vec2 to);

} // namespace trail
