#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace trail {

inline constexpr double pi = std::numbers::pi;

/// The size of the view in view units, whatever the size of the window.
inline constexpr double view_width = 800;
inline constexpr double view_height = 480;

inline constexpr int frames_per_second = 30;

constexpr int seconds(double count) {
    return static_cast<int>(count * frames_per_second + 0.5);
}

/// Sums of small steps miss their mark by a rounding error; thresholds are therefore tested with these.
inline constexpr double tolerance = 1e-5;
constexpr bool at_least(double value, double mark) {
    return value >= mark - tolerance;
}
constexpr bool at_most(double value, double mark) {
    return value <= mark + tolerance;
}
constexpr bool above(double value, double mark) {
    return !at_most(value, mark);
}
constexpr bool below(double value, double mark) {
    return !at_least(value, mark);
}
constexpr bool about(double value, double mark) {
    return at_least(value, mark) && at_most(value, mark);
}

constexpr int sign(double value) {
    return above(value, 0) - below(value, 0);
}

constexpr double radians(double degrees) {
    return degrees * pi / 180;
}

/// A point or an offset. y grows downward.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

inline double length(Vec2 offset) {
    return std::sqrt(dot(offset, offset));
}

inline double distance(Vec2 a, Vec2 b) {
    return length(b - a);
}

constexpr Vec2 between(Vec2 a, Vec2 b, double share = 0.5) {
    return a + (b - a) * share;
}

/// An angle brought into 0 to 360. Angles are degrees: 0 points right and 90 up the screen.
double wrap_angle(double degrees);

/// The direction from one point to another, 0 to 360.
double direction_to(Vec2 from, Vec2 to);

/// The offset of the given length in the given direction.
Vec2 polar(double length, double degrees);

/// The offset turned counterclockwise as seen.
Vec2 turned(Vec2 offset, double degrees);

/// Inline, since planting a large forest asks it some millions of times.
inline double distance_to_segment(Vec2 point, Vec2 a, Vec2 b) {
    const double span = dot(b - a, b - a);
    const double share = span == 0 ? 0 : std::clamp(dot(point - a, b - a) / span, 0.0, 1.0);
    return distance(point, between(a, b, share));
}

bool segments_cross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Vec2 centre, Vec2 half) {
        return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
    }
    static constexpr Rect spanning(Vec2 a, Vec2 b) {
        return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x - a.x : a.x - b.x,
                a.y < b.y ? b.y - a.y : a.y - b.y};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 centre() const { return at(0.5, 0.5); }
    /// The point at the given shares of the width and the height.
    constexpr Vec2 at(double across, double down) const { return {x + across * width, y + down * height}; }
    constexpr Rect moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Rect widened(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    /// Strictly inside: a point on the edge is not.
    constexpr bool contains(Vec2 point) const {
        return point.x > x && point.x < right() && point.y > y && point.y < bottom();
    }
    /// Both corners of the other strictly inside.
    constexpr bool contains(const Rect& other) const { return contains(other.at(0, 0)) && contains(other.at(1, 1)); }
    /// Whether the two share some area; touching edges do not.
    constexpr bool overlaps(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    /// Moved as little as it takes to lie within the bounds; one wider or taller than they are keeps to their left or
    /// top edge.
    constexpr Rect kept_within(const Rect& bounds) const {
        const auto shift = [](double low, double high, double least, double most) {
            const double back = high > most ? most - high : 0;
            return low + back < least ? least - low : back;
        };
        return moved({shift(x, right(), bounds.x, bounds.right()), shift(y, bottom(), bounds.y, bounds.bottom())});
    }
    /// The smallest rectangle that holds both.
    constexpr Rect joined(const Rect& other) const {
        const double left = x < other.x ? x : other.x, top = y < other.y ? y : other.y;
        const double far_right = right() > other.right() ? right() : other.right();
        const double far_bottom = bottom() > other.bottom() ? bottom() : other.bottom();
        return {left, top, far_right - left, far_bottom - top};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace trail
