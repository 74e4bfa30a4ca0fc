/*
 * Draws a pointing arrow whose two phases advance with each call, so its speed depends on one call
 * per frame.
 */
#include "director/tap_arrow.h"

#include "assets/sprites/director.h"
#include "runtime/canvas.h"

namespace trail {

void Tap_arrow::draw(Canvas& canvas, Vec2 point, double angle, int frame, double scale) {
    constexpr double swing_rate = 0.03, swing_degrees = 15;
    constexpr double bob_rate = 0.1, tap_dist = 10;

    swing_ += swing_rate;
    bob_ += bob_rate;
    const double swung = angle + swing_degrees * std::sin(swing_);
    // The arrow's distance from the point runs from 0 to 20, along the swung angle.
    canvas.sprite(sprites::Tap_arrow_spr, point + polar(tap_dist + tap_dist * std::sin(bob_), swung),
                  {.frame = frame, .scale = scale, .angle = swung});
}

} // namespace trail
