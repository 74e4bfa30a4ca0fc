/*
 * Runs the islanders on top of the hyena's behaviour. When a rest is due, `step` plans instead and
 * starts a timer; `choose_zones` replaces the route with the quickest one to a hero, and `move_on`
 * sets off with a scream and two shouts. Contact with a hero ends in `seize`. The stride is
 * advanced by drawing but reset by `step`, and the red kind adds only its fading.
 */
#include "creatures/vakuas.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "dialogs/labels.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

namespace {

const Hyena::Breed vakuas{
    .kills_key = "vakuas",
    .force_max = 10,
    .standing = {sprites::Vakuas_spr, sprites::Vakuas_eyes},
    .walking = {sprites::Vakuas_run_spr, sprites::Vakuas_run_eyes},
    .stunned = {sprites::Vakuas_stunned_spr, sprites::Vakuas_stunned_eyes},
    .length = 30,
    .headroom = 14,
};

const Hyena::Breed red_vakuas{
    .kills_key = "red_vakuas",
    .force_max = 10,
    .standing = {sprites::Red_vakuas_spr, sprites::Red_vakuas_eyes},
    .walking = {sprites::Red_vakuas_run_spr, sprites::Red_vakuas_run_eyes},
    .stunned = {sprites::Red_vakuas_stunned_spr, sprites::Red_vakuas_stunned_eyes},
    .length = 30,
    .headroom = 14,
};

} // namespace

Vakuas::Vakuas() : Vakuas(vakuas) {}

void Vakuas::on_create() {
    Hyena::on_create();
    on_contact(&Vakuas::seize);
}

void Vakuas::step() {
    constexpr int stand_frames = 150;
    // Instead of dozing he plans at once and stands for 150 frames before he moves on.
    if (about_to_doze()) {
        plan();
        moving_on_.start(stand_frames);
    }
    planning_.stop();
    Hyena::step();
    hurry(second_shout_);
    if (!moving)
        stride_ = 0;
}

/// With no hero in reach he keeps the route that he has.
void Vakuas::choose_zones() {
    if (!any<Unit>())
        return Hyena::choose_zones();

    constexpr int stay = 60;
    std::optional<Route_list> best;
    for (const Unit& hero : all<Unit>()) {
        std::optional<Route_list> way = way_to(hero);
        // The comparison is strict, so of two equally quick ways the earlier hero's is kept.
        if (way && (!best || time_in_path(game(), *way, stay, sp) < time_in_path(game(), *best, stay, sp)))
            best = std::move(way);
    }
    if (!best)
        return;
    route = std::move(best->zones);
    // The new list is walked from its start; the old position would point into a route that is
    // gone.
    route_position = 0;
    order = route_mark;
}

std::optional<Route_list> Vakuas::way_to(const Unit& hero) const {
    constexpr double margin = 5;
    if (hero.death || hero.left || hero.hidden || hero.catacomb_walk || !is_in_room(world(), hero.position, margin))
        return std::nullopt;
    // A hero on the road is awaited at the zone he is heading for, not at the one he left.
    const Node* goal = zone_of(game(), hero.moving ? hero.move_to : hero.node_id);
    if (!goal || !is_in_room(world(), goal->position, margin))
        return std::nullopt;
    return route_find(*this, node_id, goal->node_id);
}

void Vakuas::move_on() {
    if (!set_off())
        return;
    sp = walkspeed;
    has_smell = false;
    audio().play(sounds::Vakuas_scream, 4);
    // Drawn once per departure, so that both shouts tilt alike.
    word_angle_ = random().real(-30, 30);
    shout();
    second_shout_.start(18);
}

void Vakuas::shout() {
    // An islander who has faded to 0.4 or less shows no word.
    if (above(alpha, 0.4))
        word_burst(game(), position + word_offset, Word::shout, {.tilt = word_angle_});
}

void Vakuas::seize(Unit& hero) {
    if (hero.catacomb_walk || !meets(hero))
        return;
    hero.destroy();
    show_himself();
}

void Vakuas::advance_stride() {
    stride_ += speed / 2;
    // Each pass through the phases belongs to one foot, and the next pass to the other.
    if (stride_ > Hop::phases - 1) {
        stride_ = 0;
        other_foot_ = !other_foot_;
    }
}

Picture Vakuas::pose() const {
    Picture picture = Hyena::pose();
    if (moving && shock == 0) {
        constexpr double heights[Hop::phases]{0, -4, -7, -7, -3, 2, 2, 2};
        picture.position.y += heights[Hop(stride_).phase];
        // The second foot's frames follow the first's in the sprite, hence the shift by a whole
        // set of phases.
        picture.look.frame = stride_ + (other_foot_ ? Hop::phases : 0);
    }
    return picture;
}

void Vakuas::draw(Canvas& canvas) {
    advance_stride();
    draw_body(canvas, pose());
    if (!moving)
        draw_resting_signs(canvas, true);
    draw_stars(canvas, position);
}

Red_vakuas::Red_vakuas() : Vakuas(red_vakuas) {}

void Red_vakuas::step() {
    Vakuas::step();
    // At game speed 1 he fades out in 50 frames and is back in 34. The second shout, 18 frames
    // after setting off in full sight, still finds him at about 0.64.
    alpha = std::clamp(alpha + (moving ? -0.02 : 0.03) * game_speed(), 0.0, 1.0);
}

} // namespace trail
