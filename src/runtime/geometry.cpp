/*
 * Converts between offsets and angles in degrees, and tests whether two segments cross, without
 * any shared state.
 */
#include "runtime/geometry.h"

#include <algorithm>

namespace trail {

double wrap_angle(double degrees) {
    const double rest = std::fmod(degrees, 360);
    // fmod() keeps the sign of its input: -90 stays -90 and becomes 270 here.
    return rest < 0 ? rest + 360 : rest;
}

double direction_to(Vec2 from, Vec2 to) {
    // y is subtracted the other way round because it grows downward: from (0, 0) to (0, -5) gives
    // 90.
    return wrap_angle(std::atan2(from.y - to.y, to.x - from.x) * 180 / pi);
}

Vec2 polar(double length, double degrees) {
    return turned({length, 0}, degrees);
}

Vec2 turned(Vec2 offset, double degrees) {
    if (degrees == 0)
        return offset;
    // Along an axis the other component must be exactly 0: figures face by its sign.
    const auto snapped = [](double value) { return std::abs(value) < 1e-12 ? 0 : value; };
    const double cosine = snapped(std::cos(radians(degrees)));
    const double sine = snapped(std::sin(radians(degrees)));
    return {offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine};
}

bool segments_cross(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const auto straddles = [](Vec2 from, Vec2 to, Vec2 p, Vec2 q) {
        // The product is 0 when an end lies on the other line, so segments that merely touch do
        // not cross.
        return cross(to - from, p - from) * cross(to - from, q - from) < 0;
    };
    return straddles(a1, a2, b1, b2) && straddles(b1, b2, a1, a2);
}

} // namespace trail
