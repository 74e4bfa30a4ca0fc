#pragma once

#include "runtime/geometry.h"

#include <vector>

namespace trail {

/// A line through points of the room that an entity can follow.
class Path {
public:
    /// Needs at least one point.
    explicit Path(std::vector<Vec2> points);

    double length() const { return reach_.back(); }
    /// The point at a position from 0 (the start) to 1 (the end), by length.
    Vec2 at(double position) const;
    const std::vector<Vec2>& points() const { return points_; }

private:
    std::vector<Vec2> points_;
    std::vector<double> reach_; ///< the length up to each point
};

} // namespace trail
