#pragma once

#include "runtime/geometry.h"

namespace trail {

class Canvas;

/// The arrow that swings and bobs beside something the player should tap.
class Tap_arrow {
public:
    /// Draws it on the side `angle` of the point, and moves it on by a frame.
    void draw(Canvas& canvas, Vec2 point, double angle, int frame = 0, double scale = 0.6);

private:
    double swing_ = 0;
    double bob_ = 0;
};

} // namespace trail
