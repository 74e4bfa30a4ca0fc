/*
 * Sets up the obstacles and crossings of the map, most of them by look and depth alone. The bridge
 * has a life of its own: contact with a hero starts a timer, wear takes a life away, and at zero
 * the bridge bursts, fades and is removed.
 */
#include "levelmap/terrain.h"

#include "assets/sprites/levelmap.h"
#include "heroes/unit.h"
#include "levelmap/timber.h"

namespace trail {

River::River() {
    mask = sprites::River_strip_spr;
    visible = false;
}

bool River::has_log() const {
    return world().touching<Timber>(position) != nullptr;
}

Swamp::Swamp() {
    sprite = sprites::Swamp_spr;
    mask = {};
    visible = true;
    frame_speed = 0.12;
    depth = depths::barrier;
}

Rock::Rock() {
    sprite = sprites::Rock_spr;
}

Lake::Lake() {
    sprite = sprites::Lake_spr;
    frame_speed = 0;
    depth = depths::lake;
}

void Lake::grow() {
    // Keeps a mirrored lake mirrored: a size of 1.5 with a negative scale.x gives -1.5 by 1.5.
    scale = {scale.x < 0 ? -size : size, size};
}

void Lake::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("scale", size);
}

Block_exit::Block_exit() {
    sprite = sprites::Block_exit_spr;
    depth = depths::barrier;
}

Bridge::Bridge(int lives) : life(lives) {
    sprite = sprites::Bridge_spr;
    depth = depths::barrier;
}

void Bridge::on_create() {
    on_contact(&Bridge::bear);
}

void Bridge::bear(Unit& hero) {
    // A hero walking in the catacombs passes beneath and does not wear the bridge.
    if (!hero.catacomb_walk)
        wearing_.start(5);
}

void Bridge::wear() {
    // The burst is created on the step from 1 to 0 alone; later calls find no life left and do
    // nothing.
    if (life > 0 && --life == 0)
        create<Bridge_boom>(position);
}

void Bridge::step() {
    if (life > 0)
        return;
    // The fade takes about 20 steps from full alpha.
    alpha -= 0.05;
    if (below(alpha, 0))
        destroy();
}

void Bridge::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("life", life);
}

Bridge_boom::Bridge_boom() {
    sprite = sprites::Bridge_boom_spr;
    depth = depths::dust;
}

void Bridge_boom::on_create() {
    constexpr int breaking_vibro = 36;
    frame_speed = 0.7 * game_speed();
    game().vibrate(breaking_vibro);
}

} // namespace trail
