/*
 * Small helpers for angles, for testing where a point lies, for Roman numerals and for moving one
 * entity off another.
 */
#include "director/utility.h"

#include "runtime/world.h"

#include <algorithm>

namespace trail {

double angle_difference(double a, double b) {
    // The result of fmod takes the sign of its left operand, and adding 540 keeps that positive:
    // 10 - 350 = -340 becomes 200, and then 20.
    return std::fmod(std::fmod(a - b, 360) + 540, 360) - 180;
}

double turn_slow(double angle, double target, double step) {
    angle = wrap_angle(angle);
    const double ahead = angle_difference(target, angle);
    if (std::abs(ahead) < step)
        return target;
    return angle + step * sign(ahead);
}

bool is_in_view(const World& world, Vec2 point, double margin) {
    return world.view.widened(margin).contains(point);
}

bool is_in_room(const World& world, Vec2 point, double margin) {
    return world.bounds().widened(margin).contains(point);
}

std::string num_to_roman(int number) {
    static constexpr std::pair<int, const char*> numerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    number %= 10000;
    std::string roman;
    // The subtractive pairs stand in order among the single letters, so 1994 gives M, CM, XC and
    // IV.
    for (const auto& [value, letters] : numerals)
        for (; number >= value; number -= value)
            roman += letters;
    return roman;
}

void move_outside_object(Entity& entity, const Entity& other, double direction, double step) {
    // A stride shorter than 1 is raised to 1 and keeps its sign, so -0.25 becomes -1.
    const Vec2 stride = polar(std::copysign(std::max(std::abs(step), 1.0), step), direction);
    while (entity.touches(other))
        entity.position += stride;
}

} // namespace trail
