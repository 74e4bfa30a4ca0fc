/*
 * Keeps the running length at each point, then finds a position by the segment in which its share
 * of the whole length falls.
 */
#include "runtime/path.h"

#include <algorithm>

namespace trail {

Path::Path(std::vector<Vec2> points) : points_(std::move(points)), reach_{0} {
    for (std::size_t i = 1; i < points_.size(); ++i)
        reach_.push_back(reach_.back() + distance(points_[i - 1], points_[i]));
}

Vec2 Path::at(double position) const {
    const double wanted = std::max(position, 0.0) * length();
    // Finds the first point beyond the wanted length, which passes over repeated points and so
    // keeps the divisor below above zero. With reach_ 0, 3, 7 and position 0.5, wanted is 3.5 and
    // the point lies 0.125 along the second segment. From position 1 on, the last point is
    // returned.
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(reach_, wanted) - reach_.begin());
    if (after == points_.size())
        return points_.back();
    return between(points_[after - 1], points_[after],
                   (wanted - reach_[after - 1]) / (reach_[after] - reach_[after - 1]));
}

} // namespace trail
