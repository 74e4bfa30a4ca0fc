/*
 * Draws two overlays that follow a predator through a handle: its eyes in the dark and its
 * spreading howl. The eyes work out their strength from darkness and nearby lights in the step,
 * then reuse the picture that the master handed over when it was drawn. The howl grows as it is
 * drawn, keeps its radius on the master, and for a wolf also frightens heroes and deer inside the
 * ring.
 */
#include "creatures/companions.h"

#include "assets/sprites/creatures.h"
#include "creatures/boar.h"
#include "creatures/crocodile.h"
#include "creatures/deer.h"
#include "creatures/rat.h"
#include "creatures/vakuas.h"
#include "creatures/wolf.h"
#include "dialogs/tutorial.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/night.h"

namespace trail {

namespace {

/// The point of a predator, at scale 1, by which its eyes count as inside or outside a light.
Vec2 eye_point(const Entity& master) {
    // The exact type matters, since a boar is a Hyena too and has its own point.
    if (master.is_exactly<Hyena>())
        return {0, -6};
    if (master.is_exactly<Rat>())
        return {0, -11};
    if (master.is_exactly<Boar>())
        return {4, -9};
    if (master.is_exactly<Vakuas>())
        return {9, 0};
    if (master.is_exactly<Wolf>())
        return {5, -7};
    // A crocodile is told by its sprite: at rest its eyes sit 10 above its position, while
    // swimming they sit on it.
    return master.sprite == sprites::Croc_spr ? Vec2{0, -10} : Vec2{};
}

} // namespace

Enemy_eyes::Enemy_eyes(Entity& owner) : master(owner) {
    alpha = 0;
    depth = depths::eyes;
}

void Enemy_eyes::begin_step() {
    constexpr double edge = 0.8; // the darkness above which they show
    // Maps darkness from 0.8 to 1 onto 0 to 1, so a darkness of 0.9 gives 0.5.
    night_alpha_ = std::clamp((darkness(game()) - edge) / (1 - edge), 0.0, 1.0);
}

void Enemy_eyes::end_step() {
    if (!above(night_alpha_, 0)) {
        alpha = 0;
        return;
    }
    if (!master)
        return destroy();
    position = master->position + master->scale(eye_point(*master));
    alpha = night_alpha_ * visibility();
}

/// They are unseen in the inner four fifths of a light, and come back toward its edge.
double Enemy_eyes::visibility() const {
    double least = 1;
    for (const Unit_light& light : all<Unit_light>()) {
        const double share = distance(position, light.position) / light.reach();
        const bool underground = light.master && light.master->catacomb_walk;
        // The weakest result among the lights counts. At 0.9 of the reach of a full light it is 5
        // * 0.9 - 4 = 0.5, and at 0.8 or nearer it is 0. Lights of heroes in the catacombs and
        // lights outside the room hide nothing.
        if (share < 1 && !underground && is_in_room(world(), light.position))
            least = std::min(least, std::max(5 * share - 4, 0.0) * light.alpha);
    }
    return least;
}

void Enemy_eyes::draw(Canvas& canvas) {
    // Until the master has passed its first picture through sit_on, there are no eyes to draw.
    if (!master || !head_.figure.eyes || alpha <= 0)
        return;
    Look shining = head_.look;
    shining.alpha = alpha;
    canvas.sprite(head_.figure.eyes, head_.position, shining);
}

Enemy_howl::Enemy_howl(Hyena& owner) : master(owner) {
    depth = depths::eyes;
}

void Enemy_howl::draw(Canvas& canvas) {
    if (!master)
        return destroy();
    position = master->position;
    if (!master->howling())
        return;

    const bool wolf = master->is<Wolf>();
    const double reach = wolf ? 200 : 150;
    double& radius = master->howl_radius;
    // The ring advances once per drawing, and draw_snapshot does nothing, so a still picture
    // leaves it alone. At game speed 1 a wolf's ring passes 200 on the 29th drawing, at 203, and
    // starts again from 0.
    radius += (wolf ? 7 : 5) * game_speed();
    if (radius > reach)
        radius = 0;
    if (!wolf)
        return;

    constexpr double ring_radius = 30;
    // The ring sprite is scaled from a radius of 30: at radius 60 the scale is 2 and the alpha 1 -
    // 60 / 200 = 0.7.
    canvas.sprite(sprites::Enemy_howl_ring_spr, position, {.scale = radius / ring_radius, .alpha = 1 - radius / reach});
    scare_within(radius);
}

void Enemy_howl::scare_within(double radius) {
    for (Unit& hero : all<Unit>()) {
        if (hero.catacomb_walk || distance(position, hero.position) >= radius)
            continue;
        if (!hero.frightened()) {
            show_tutorial(game(), Lesson::hyena_howl, {"hyena howl"});
            hero.scare();
        }
        // Inside the ring a frightened hero stays where the howl caught him.
        if (!hero.scared)
            continue;
        // This is repeated at each drawing while the ring covers him, so a walking hero is held in
        // place and a standing one cannot stay selected.
        if (hero.moving)
            hero.speed = 0;
        else
            hero.selected = false;
    }
    for (Deer& deer : all<Deer>())
        if (deer.is_exactly<Deer>() && distance(position, deer.position) < radius)
            deer.hear_howl(*master);
}

} // namespace trail
