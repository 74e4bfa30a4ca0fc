/*
 * Fruits fade in over twenty steps at a random angle, and a spoiled one destroys itself and makes
 * every Timber_maker delay its fruit.
 */
#include "levelmap/fruit.h"

#include "assets/sprites/levelmap.h"
#include "levelmap/timber.h"

#include <algorithm>

namespace trail {
namespace {

constexpr double fruit_size = 1.2;

} // namespace

Fruit_cell::Fruit_cell() {
    // The unseen spot uses the fruit's own picture and scale as its mask.
    mask = sprites::Fruit_lay_spr;
    scale = fruit_size;
    visible = false;
}

Fruit_lay::Fruit_lay() {
    sprite = sprites::Fruit_lay_spr;
    scale = fruit_size;
    alpha = 0;
    depth = depths::pickup;
}

void Fruit_lay::on_create() {
    angle = random().real(0, 360);
}

void Fruit_lay::step() {
    alpha = std::min(alpha + 0.05, 1.0);
}

void Fruit_lay::spoil() {
    destroy();
    for (Timber_maker& maker : all<Timber_maker>())
        maker.delay_fruit();
}

} // namespace trail
