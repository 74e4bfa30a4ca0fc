#include "creatures/wolf.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"

namespace trail {

namespace {

const Hyena::Breed wolf{
    .kills_key = "wolf",
    .force_max = 15,
    .standing = {sprites::Wolf_spr, sprites::Wolf_eyes},
    .walking = {sprites::Wolf_run_spr, sprites::Wolf_run_eyes},
    .stunned = {sprites::Wolf_stunned_spr, sprites::Wolf_stunned_eyes},
    .length = 46,
    .headroom = 7,
    .death_cry = sounds::Wolf_rrr,
};

} // namespace

Wolf::Wolf() : Hyena(wolf) {}

/// It keeps still for a good while between its sniffs at the air.
void Wolf::step() {
    Hyena::step();
    if (moving)
        frame = frame_speed = 0;
    else
        frame_speed = frame < 1 ? random().real(0.007, 0.03) : 0.2;
}

} // namespace trail
