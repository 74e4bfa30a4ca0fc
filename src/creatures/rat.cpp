/*
 * Makes a predator scurry between zones, with pauses that depend on its difficulty. When it is
 * about to doze, step() hands over to pause_at_zone(), which plans at once and chooses the wait.
 * The thirsty kind spends water on the road and rests only when it has run out. Setting off in
 * move_on() brings the squeaks and ends a rest for water.
 */
#include "creatures/rat.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "dialogs/labels.h"
#include "levelmap/node.h"

namespace trail {

namespace {

const Hyena::Breed rat{
    .kills_key = "rat",
    .force_max = 7,
    .standing = {sprites::Rat_spr, sprites::Rat_eyes},
    .walking = {sprites::Rat_run_spr, sprites::Rat_run_eyes},
    .stunned = {sprites::Rat_stunned_spr, sprites::Rat_stunned_eyes},
    .length = 34,
    .death_cry = sounds::Rat_sound,
};

constexpr double water_max = 10;
// A full supply of 10 lasts about 667 moving steps at this rate.
constexpr double water_spend = 0.015;
constexpr double water_refill = 0.033;

} // namespace

Rat::Rat() : Hyena(rat) {}

void Rat::step() {
    if (about_to_doze())
        pause_at_zone();
    Hyena::step();
    hurry(second_squeak_);
    // Fills up only during the rest itself. At normal speed 240 frames bring about 7.9, and
    // move_on() makes it full.
    if (water_refresh_ && moving_on_.running())
        water += water_refill * game_speed();
    if (moving && difficulty == thirsty)
        water -= water_spend;
    fade();
}

void Rat::pause_at_zone() {
    const auto wait_about = [this](int frames) { moving_on_.start(frames + random().whole(-10, 10)); };
    planning_.stop();
    // plan() starts moving_on_ with its own wait, so it has to come before the branches, each of
    // which replaces or stops that timer.
    plan();
    if (difficulty == hasty) {
        wait_about(30);
    } else if (difficulty == stealthy) {
        wait_about(180);
    } else if (water < 0) {
        water_refresh_ = true;
        wait_about(240);
    } else {
        moving_on_.stop();
        move_on();
    }
    // Contact with a predator overrides the wait chosen above with three frames.
    if (touching<Hyena>())
        moving_on_.start(3);
}

void Rat::fade() {
    constexpr double rate = 0.05;
    constexpr double shows_within = 40;
    // Only a stealthy rat on the move has a goal here, so the others, and one at rest, fade back
    // in. Going from full view to nothing takes 20 steps.
    const Node* goal = moving && difficulty == stealthy ? zone_of(game(), move_to) : nullptr;
    const bool hiding = goal && distance(position, goal->position) > shows_within;
    alpha = std::clamp(alpha + (hiding ? -rate : rate), 0.0, 1.0);
}

void Rat::move_on() {
    Hyena::move_on();
    // The base class may leave it standing. It then makes no sound, and a rest for water is not
    // ended.
    if (!moving)
        return;
    audio().play(sounds::Rat_sound, 4);
    // Picked once per departure, so that the second squeak, nine frames later, leans like the
    // first.
    word_angle_ = random().real(-30, 30);
    squeak();
    second_squeak_.start(9);
    if (std::exchange(water_refresh_, false))
        water = water_max;
}

void Rat::squeak() {
    word_burst(game(), position + word_offset, Word::squeak, {.tilt = word_angle_});
}

bool Rat::raises_dust() const {
    return above(alpha, 0.7);
}

void Rat::keep_gait(Picture& picture) const {
    constexpr double sway = 2;
    picture.position.x += sway * std::sin(2 * pi * gait_ / Hop::phases);
}

void Rat::draw(Canvas& canvas) {
    Hyena::draw(canvas);
    if (difficulty == thirsty)
        draw_water_bar(canvas);
}

void Rat::draw_water_bar(Canvas& canvas) const {
    // Water can drop below 0 before a rest begins, hence the clamp. At 2.5 the share is 0.25, and
    // 10 of the bar's 40 are coloured.
    const double share = std::clamp(water / water_max, 0.0, 1.0);
    Rect bar = Rect{-20, -25, 40, 4}.moved(position);
    canvas.rectangle(bar.widened(1), colours::ink);
    canvas.rectangle(bar, colours::white);
    bar.width *= share;
    canvas.rectangle(bar, mix(colours::aqua, colours::blue, share));
}

void Rat::expose(Fields& fields) {
    Hyena::expose(fields);
    fields.show("water_max", water_max);
    fields.add("water_refresh", water_refresh_);
}

} // namespace trail
