#pragma once

#include "runtime/sound.h"
#include "runtime/sprite.h"

namespace trail {

class Canvas;

/// How one of the four heroes looks and sounds.
struct Hero_traits {
    Colour colour;
    Colour charge_colour; ///< of the fruit button's gauge
    Sprite standing;      ///< still layers up to `rest_frame`, then the idle gesture
    Sprite walking;
    int rest_frame;
    bool bounds; ///< he leaps from foot to foot, where the others step
    Vec2 mouth;  ///< where the small effect of his idle gesture starts, at scale 1
    Sound cheer, breath, step, bite;
};

/// A number that is no hero type gives Jack's.
const Hero_traits& hero_traits(int type);

/// Draws the still layers of the standing hero and over them `look.frame` of his gesture.
void draw_standing_hero(Canvas& canvas, int type, Vec2 position, Look look);

} // namespace trail
