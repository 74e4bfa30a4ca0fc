#pragma once

#include "runtime/geometry.h"

#include <string>

namespace trail {

class Entity;
class World;

/// a minus b, from -180 (included) to 180 (excluded).
double angle_difference(double a, double b);

/// The angle turned toward the target by at most `step` degrees, the shorter way.
double turn_slow(double angle, double target, double step);

/// Strictly inside the view or the room, widened by the margin on every side.
bool is_in_view(const World& world, Vec2 point, double margin = 0);
bool is_in_room(const World& world, Vec2 point, double margin = 0);

/// For 0 to 9999; 0 is the empty text.
std::string num_to_roman(int number);

/// Moves the entity by `step` along `direction` until it no longer overlaps the other. A step of 0 counts as 1.
void move_outside_object(Entity& entity, const Entity& other, double direction, double step);

/// Lowers a running countdown by `step`, not below 0. True in the call that ends it.
constexpr bool count_down(int& frames, int step = 1) {
    if (frames <= 0)
        return false;
    frames = frames > step ? frames - step : 0;
    return frames == 0;
}

/// Advances the phase of a swing, and starts it again after a full turn.
constexpr void advance_phase(double& phase, double step) {
    phase = phase + step > 2 * pi ? 0 : phase + step;
}

} // namespace trail
