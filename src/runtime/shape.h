#pragma once

#include "runtime/geometry.h"

#include <array>
#include <span>

namespace trail {

/// The size of a picture across and down; a negative factor mirrors it. One number scales both ways.
struct Scale {
    double x;
    double y;

    constexpr Scale(double both = 1) : x(both), y(both) {}
    constexpr Scale(double across, double down) : x(across), y(down) {}
    constexpr Vec2 operator()(Vec2 offset) const { return {offset.x * x, offset.y * y}; }
};

/// What a sprite collides with, around its origin: an ellipse or a convex polygon.
struct Shape {
    std::span<const Vec2> outline; ///< empty for an ellipse
    Vec2 centre;
    Vec2 radii;
    double reach; ///< no point of it is farther from the origin

    static constexpr Shape ellipse(Vec2 centre, Vec2 radii) {
        return {{}, centre, radii, blocks_away(centre) + (radii.x > radii.y ? radii.x : radii.y)};
    }
    static constexpr Shape polygon(std::span<const Vec2> outline) {
        double reach = 0;
        for (const Vec2 corner : outline)
            reach = blocks_away(corner) > reach ? blocks_away(corner) : reach;
        return {outline, {}, {}, reach};
    }

private:
    static constexpr double blocks_away(Vec2 point) {
        return (point.x < 0 ? -point.x : point.x) + (point.y < 0 ? -point.y : point.y);
    }
};

/// A convex area of the room that can be tested against another: a point, a circle, a segment, a box or a placed shape.
class Area {
public:
    /// Nowhere: it touches nothing and is infinitely far from everything.
    Area() {}
    Area(Vec2 point) : Area(point, 0) {}
    Area(const Rect& box);
    Area(const Shape& shape, Vec2 position, Scale scale, double angle);
    static Area circle(Vec2 centre, double radius) { return {centre, radius}; }
    static Area segment(Vec2 from, Vec2 to);

    bool empty() const { return count_ == 0; }
    const Rect& box() const { return box_; }
    /// The bounding box as an area.
    Area boxed() const { return empty() ? Area() : Area(box_); }
    bool touches(const Area& other) const;
    /// The gap between the two; 0 when they touch.
    double distance_to(const Area& other) const;

private:
    static constexpr int most_corners = 16;

    Area(Vec2 centre, double radius);
    std::span<const Vec2> corners() const { return {corners_.data(), static_cast<std::size_t>(count_)}; }
    void enclose_corners();

    // The area is everything within radius_ of the polygon of corners. The union leaves unused corners unwritten.
    union {
        std::array<Vec2, most_corners> corners_;
    };
    int count_ = 0;
    double radius_ = 0;
    Rect box_;
};

} // namespace trail
