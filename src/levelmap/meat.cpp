/*
 * Meat belongs to the first eater that takes it; draw then tosses it up, spins it and destroys it
 * once it has slowed down.
 */
#include "levelmap/meat.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "director/utility.h"
#include "runtime/fields.h"

#include <utility>

namespace trail {

Meat::Meat() {
    sprite = sprites::Meat_spr;
    friction = 0.1;
    depth = depths::pickup;
}

bool Meat::take(Eater eater) {
    if (collected != Eater::nobody)
        return false;
    collected = eater;
    return true;
}

void Meat::draw(Canvas& canvas) {
    if (collected != Eater::nobody) {
        // The push upwards happens once, and before the speed test, or meat lying still would
        // vanish at once without its jump.
        if (!std::exchange(thrown_, true))
            set_velocity({0, -3});
        angle += 5;
        if (below(speed, 0.2))
            destroy();
    }
    advance_phase(wobble_, 0.1);
    canvas.sprite(sprite, position, {.angle = angle + 8 * std::sin(wobble_)});
}

void Meat::on_destroy() {
    // Only a hero's meal is heard, while the burst follows in every case.
    if (collected == Eater::hero)
        audio().play(sounds::Eat_fin_sound, 8);
    effects().reward_burst(position, 4);
}

void Meat::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("collected", static_cast<int>(collected));
}

} // namespace trail
