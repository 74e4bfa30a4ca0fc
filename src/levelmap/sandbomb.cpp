/*
 * Drops a sandbag and resolves its blast. The fall ends when the height is used up, and destroying
 * the bag is what sets off the explosion, so the effects and hits live in on_destroy. Hyenas and
 * resting crocodiles are tried first, then heroes and deer if the bag is a killing one. Only hits
 * on the first two are celebrated with a word, sounds and a saved count.
 */
#include "levelmap/sandbomb.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "creatures/crocodile.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "heroes/unit.h"
#include "levelmap/balloon.h"

namespace trail {
namespace {

constexpr double blast_radius = 33;

} // namespace

Sandbomb::Sandbomb() {
    sprite = sprites::Sandbomb_spr;
    scale = falling_scale;
    angle = direction = falling_angle;
    depth = depths::balloon + 1;
}

void Sandbomb::on_create() {
    gravity = 0.15 * game_speed();
    // With `signal` set the bomb takes 5 force instead of 3.
    force = global().signal ? 5 : 3;
}

// `height` is what is left above the ground, lowered by the speed in each step.
void Sandbomb::step() {
    angle = direction;
    height -= speed;
    if (height < 0)
        destroy();
}

void Sandbomb::draw(Canvas& canvas) {
    // While the bag falls straight down, its position drops by as much as `height` shrinks, so the
    // shadow stays at the landing place.
    canvas.stretched(sprites::Ground_shadow_spr, Rect::around(position + Vec2{0, height}, {7, 3}), {.alpha = 0.4});
    draw_self(canvas);
}

// Measured between the boxes, not the centres, so a large creature is reached sooner. A gap of
// exactly 33 is out of reach.
bool Sandbomb::reaches(const Entity& other) const {
    return box().distance_to(other.box()) < blast_radius;
}

void Sandbomb::on_destroy() {
    effects().sandboom.emit(effects().sandboom1, position, 13);
    effects().sandboom.emit(effects().sandboom2, position, 25);
    // Both results are stored before they are combined; calling the two inside the || would skip
    // the crocodiles whenever a predator was hit.
    const bool predator_hit = hit_predators();
    const bool crocodile_hit = hit_crocodiles();
    if (killing)
        hit_heroes_and_deer();
    if (predator_hit || crocodile_hit)
        celebrate_hit();
}

bool Sandbomb::hit_predators() {
    bool hit = false;
    for (Hyena& predator : all<Hyena>()) {
        if (!reaches(predator))
            continue;
        hit = true;
        predator.hit_by_bomb(force);
    }
    return hit;
}

// A crocodile on the move is spared and does not count as a hit.
bool Sandbomb::hit_crocodiles() {
    bool hit = false;
    for (Crocodile& crocodile : all<Crocodile>()) {
        if (crocodile.moving || !reaches(crocodile))
            continue;
        hit = true;
        crocodile.hit_by_bomb(force);
    }
    return hit;
}

void Sandbomb::hit_heroes_and_deer() {
    // Nothing on the surface meets a hero walking underground, but a blast reaches him all the same.
    for (Unit& hero : all<Unit>()) {
        if (hero.hidden || !reaches(hero))
            continue;
        force_loss_label(game(), hero.position + inscript_offset, force).dir = 180;
        hero.shock = seconds(6);
        // A hero dies below 0, not at it: against a force of 3, one with 3 is left at 0 and lives,
        // while one with 2 falls to -1 and is destroyed.
        hero.force -= force;
        if (hero.force < 0)
            hero.destroy();
    }
    for (Deer& deer : all<Deer>())
        if (!deer.is<Monkey>() && reaches(deer))
            deer.destroy();
}

// Runs once for a bomb, however many beasts it hit. The count is raised before it is saved and
// tested, so going from 4 to 5 stores 5 and, without `signal`, shows the advert.
void Sandbomb::celebrate_hit() {
    if (global().level >= Balloon::signal_advert_level) {
        save().write("General", "sandbomb_hit", ++global().sandbomb_hit);
        if (global().sandbomb_hit % 5 == 0 && !global().signal)
            show_tutorial(game(), {"ads balloon"});
    }
    create<Boom_word>(position);
    // Cuts off an earlier blast that is still sounding, so that the two do not overlap.
    audio().stop(sounds::Shock_sound2);
    audio().play(sounds::Shock_sound2, 8);
    audio().play(random().pick({sounds::Balloon_hit_snd, sounds::Balloon_hit_snd2}), 7);
}

void Sandbomb::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("height", height);
    fields.add("force", force);
    fields.add("killing", killing);
}

Boom_word::Boom_word() {
    frame_speed = 0.6;
    depth = depths::word_burst;
}

void Boom_word::on_create() {
    sprite = global().russian() ? sprites::Boom_word_ru_spr : sprites::Boom_word_spr;
    life_.start(lifetime);
}

// Fades in proportion to the time left: with 15 of 30 to go, alpha is 0.5. The end of the
// animation removes the word too if it comes before the timer.
void Boom_word::step() {
    position.y -= 2;
    alpha = 1.0 * life_.left() / lifetime;
}

} // namespace trail
