/*
 * Sets up the puff of a footstep, which grows by a fixed 0.02 a frame while its animation follows
 * the game speed.
 */
#include "creatures/dust.h"

#include "assets/sprites/creatures.h"

namespace trail {

Dust_obj::Dust_obj() {
    sprite = sprites::Dust_spr;
    scale = 0.3;
    frame_speed = 0.25;
    depth = depths::dust;
}

void Dust_obj::step() {
    scale = scale.x + 0.02;
    frame_speed = 0.25 * game_speed();
}

} // namespace trail
