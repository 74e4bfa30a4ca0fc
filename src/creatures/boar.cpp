/*
 * Turns the Hyena's behaviour into a charge by overriding its planning, movement and drawing. When
 * the base is about to doze, step plans the next road at once and then either rests, if node_count
 * is 0, or moves straight on. Zone contacts govern the pace, and a breathing cycle that runs while
 * it stands picks its frame and its steam.
 */
#include "creatures/boar.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/dust.h"
#include "dialogs/labels.h"
#include "director/utility.h"
#include "levelmap/node.h"

namespace trail {

namespace {

const Hyena::Breed boar{
    .kills_key = "boar",
    .force_max = 8,
    .standing = {sprites::Boar_spr, sprites::Boar_eyes, true},
    .walking = {sprites::Boar_run_spr, sprites::Boar_run_eyes},
    .stunned = {sprites::Boar_stunned_spr, sprites::Boar_stunned_eyes},
    .length = 42,
    .death_cry = sounds::Boar_sound,
};

constexpr int rest_frames = 240;
constexpr double first_breath_rate = 1.0 / 12;

} // namespace

Boar::Boar() : Hyena(boar), breath_rate_(first_breath_rate) {}

void Boar::on_create() {
    Hyena::on_create();
    // Before its first move it has no heading to hold to, so a random one picks the first road.
    dir = random().real(0, 360);
}

void Boar::step() {
    if (about_to_doze()) {
        planning_.stop();
        plan();
        if (node_count == 0)
            moving_on_.start(rest_frames);
        else
            move_on();
    }
    Hyena::step();
    // Updated only while it moves, so that a standing boar still knows its last heading when plan
    // compares the roads.
    if (speed > 0)
        dir = direction;
    if (shock == 0)
        breathe();
}

void Boar::plan() {
    const std::vector<Node*> choices = neighbours_in_room(game(), node_id, 0);
    const auto swerve = [this](const Node* zone) {
        return std::abs(angle_difference(direction_to(position, zone->position), dir));
    };
    // The road that needs the least turning wins: with a heading of 0 and roads at 30 and 100, the
    // one at 30. An empty range must not reach min, so without neighbours the announced zone stays
    // as it was.
    if (!choices.empty())
        announced.front() = std::ranges::min(choices, {}, swerve)->node_id;
}

void Boar::move_on() {
    Hyena::move_on();
    if (!moving) {
        // No road was taken. Clearing the count makes the next doze a rest instead of another
        // immediate try.
        node_count = 0;
        return;
    }
    audio().play(sounds::Boar_sound, 5);
    word_burst(game(), position + word_offset, Word::grunt, {.tilt = random().real(-30, 30)});
}

void Boar::touch_zone(Node& zone) {
    Hyena::touch_zone(zone);
    if (node_count == 0)
        sp = walkspeed;
    // A further contact starts the 3 frames again, so the speed rises only once the zone is behind
    // it. From 2 it goes to 2.4 and then 2.88, until a contact with node_count at 0 resets it.
    leaving_zone_.start(3);
}

void Boar::speed_up() {
    count_down(node_count);
    sp *= 1.2;
}

/// Slowly in, and quickly out.
void Boar::breathe() {
    if (moving) {
        breath_ = 1;
        breathing_in_ = true;
        breath_rate_ = first_breath_rate;
        return;
    }
    breath_ += breathing_in_ ? breath_rate_ : -breath_rate_;
    // Turning one rate early keeps the breath from passing 4.7 or 1. The first breath in takes
    // about 44 steps at 1/12, the breath out about 18 at 0.2.
    if (breathing_in_ ? at_least(breath_, 4.7 - breath_rate_) : at_most(breath_, 1 + breath_rate_)) {
        breathing_in_ = !breathing_in_;
        breath_rate_ = breathing_in_ ? 1.0 / 9 : 0.2;
    }
}

Picture Boar::pose() const {
    Picture picture = Hyena::pose();
    if (picture.figure.body == sprite)
        picture.look.frame = breath_;
    return picture;
}

void Boar::draw(Canvas& canvas) {
    // It does not leap, but rocks up and back, then down and forward.
    constexpr double rocking[Hop::phases]{0, 2, 4, 2, 0, -2, -4, -2};
    const double rock = rocking[Hop(gait_).phase];
    if (rock != 0 && footfall_.lands(rock > 0))
        create<Dust_obj>(position);

    Picture picture = pose();
    picture.position += polar(rock, direction + 135);
    draw_body(canvas, picture);

    Look layer = picture.look;
    // The glare grows as the rest runs out: with 120 of 240 frames left it is 0.7 * 0.5 = 0.35.
    layer.alpha = 0.7 * (moving_on_.running() ? 1 - static_cast<double>(frames_to_move()) / rest_frames : 1);
    if (shock == 0)
        canvas.sprite(moving ? sprites::Boar_run_glare_spr : sprites::Boar_glare_spr, picture.position, layer);
    // Steam shows only on the way out, and below 4 because its frame is 4 - breath_, which would
    // otherwise be negative.
    if (!breathing_in_ && breath_ < 4 && shock == 0)
        canvas.sprite(sprites::Steam_spr, picture.position, {.frame = 4 - breath_, .scale = scale});

    draw_stars(canvas, picture.position);
    if (!moving && node_count == 0)
        draw_resting_signs(canvas, shock == 0); // a stunned boar shows its stars, not the snore sign
}

void Boar::expose(Fields& fields) {
    Hyena::expose(fields);
    fields.add("dir", dir);
}

} // namespace trail
