/*
 * Reduces points, circles, segments, boxes and placed shapes to a few corners and a radius, so
 * that one routine can measure between them all. The constructors fill the corners and then the
 * bounding box. touches() compares the boxes first and measures only when they meet; distance_to()
 * takes both radii off the gap between the corner polygons.
 */
#include "runtime/shape.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace trail {
namespace {

using Corners = std::span<const Vec2>;

constexpr double infinity = std::numeric_limits<double>::infinity();

Vec2 corner_after(Corners corners, std::size_t index) {
    return corners[index + 1 == corners.size() ? 0 : index + 1];
}

// The point is inside when it lies on one side of all edges. Either side will do, as a mirroring
// scale reverses the order of the corners.
bool encloses(Corners polygon, Vec2 point) {
    bool left = false, right = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const double side = cross(corner_after(polygon, i) - polygon[i], point - polygon[i]);
        left |= side < 0;
        right |= side > 0;
    }
    return polygon.size() > 2 && left != right;
}

double gap_between(Corners a, Corners b) {
    if (a.size() == 1 && b.size() == 1)
        return distance(a[0], b[0]);
    // One corner of each is enough: polygons whose edges do not cross are either apart or one
    // within the other.
    if (encloses(a, b[0]) || encloses(b, a[0]))
        return 0;
    double gap = infinity;
    // A single corner is its own successor, so a circle's centre passes through here as an edge of
    // no length.
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t k = 0; k < b.size(); ++k) {
            if (segments_cross(a[i], corner_after(a, i), b[k], corner_after(b, k)))
                return 0;
            gap = std::min({gap, distance_to_segment(a[i], b[k], corner_after(b, k)),
                            distance_to_segment(b[k], a[i], corner_after(a, i))});
        }
    }
    return gap;
}

} // namespace

Area::Area(Vec2 centre, double radius) : count_(1), radius_(radius), box_(Rect::around(centre, {radius, radius})) {
    corners_[0] = centre;
}

Area::Area(const Rect& box) : count_(4), box_(box) {
    corners_[0] = box.at(0, 0);
    corners_[1] = box.at(1, 0);
    corners_[2] = box.at(1, 1);
    corners_[3] = box.at(0, 1);
}

Area::Area(const Shape& shape, Vec2 position, Scale scale, double angle) {
    const auto add = [&](Vec2 offset) {
        corners_[static_cast<std::size_t>(count_++)] = position + turned(scale(offset), angle);
    };
    if (!shape.outline.empty()) {
        assert(shape.outline.size() <= most_corners);
        std::ranges::for_each(shape.outline, add);
    } else if (about(std::abs(shape.radii.x * scale.x), std::abs(shape.radii.y * scale.y))) {
        add(shape.centre);
        // Turning cannot change a circle, so only its centre is turned. Other ellipses become
        // sixteen corners, 22.5 degrees apart before scaling.
        radius_ = std::abs(shape.radii.x * scale.x);
    } else {
        for (int i = 0; i < most_corners; ++i)
            add(shape.centre + Scale(shape.radii.x, shape.radii.y)(polar(1, 360.0 * i / most_corners)));
    }
    // Needs the final radius_, by which it widens the box.
    enclose_corners();
}

Area Area::segment(Vec2 from, Vec2 to) {
    Area area(from);
    area.corners_[1] = to;
    area.count_ = 2;
    area.enclose_corners();
    return area;
}

void Area::enclose_corners() {
    Vec2 low = corners_[0], high = low;
    for (const Vec2 corner : corners()) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    box_ = Rect::spanning(low, high).widened(radius_);
}

bool Area::touches(const Area& other) const {
    const Rect& far = other.box_;
    if (box_.x > far.right() || far.x > box_.right() || box_.y > far.bottom() || far.y > box_.bottom())
        return false;
    return at_most(distance_to(other), 0);
}

double Area::distance_to(const Area& other) const {
    if (empty() || other.empty())
        return infinity;
    // Circles of radius 3 and 4 with centres 10 apart leave 3; overlapping ones would go below
    // zero.
    return std::max(0.0, gap_between(corners(), other.corners()) - radius_ - other.radius_);
}

} // namespace trail
