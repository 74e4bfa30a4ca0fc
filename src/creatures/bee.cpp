/*
 * Runs a flying creature as a loop of rest and flight. Contact with a hive or zone records where
 * it is and, once it has stopped flying, starts the rest timer. When that runs out, fly_on picks
 * the next target and step flies straight at it until it is near enough to stop. Honey is paid on
 * departure from a hive, not on arrival.
 */
#include "creatures/bee.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/figure.h"
#include "dialogs/labels.h"
#include "levelmap/bee_home.h"
#include "levelmap/node.h"
#include "runtime/fields.h"

namespace trail {

Bee::Bee() {
    sprite = sprites::Bee_spr;
    frame_speed = 0.25;
    depth = depths::hero - 1;
}

void Bee::on_create() {
    on_contact(&Bee::touch_hive);
    on_contact(&Bee::touch_zone);
}

void Bee::step() {
    if (moving) {
        const double stride = sp * game_speed();
        // It moves only from at least 1.5 strides away, so half a stride is left after the move
        // and it cannot overshoot. With a stride of 2 it stops once nearer than 3. A target that
        // is gone ends the flight too.
        moving = move_to && distance(position, move_to->position) >= arrival_strides * stride;
        if (moving)
            move_towards(move_to->position, stride);
        else
            speed = 0;
    }
    hurry(resting_);
    face_motion(*this);
}

void Bee::touch_hive(BeeHome& hive) {
    constexpr double fade_in_frames = 60;
    // Recorded even in flight, when rest does nothing, so home and hive_ follow the last contact
    // rather than the last stop.
    home = hive.node_id;
    hive_ = hive;
    rest(150);
    // It fades in over the last 60 frames of the rest: 30 frames left give 0.5. The lower bound is
    // needed at the start, where 150 left would give -1.5.
    if (!moving)
        alpha = std::max(1 - resting_.left() / fade_in_frames, 0.0);
}

void Bee::touch_zone(Node& zone) {
    home = zone.node_id;
    hive_ = {};
    rest(90);
}

void Bee::rest(int frames) {
    // Contacts can repeat while it sits at a stop. Without the check on the timer each would start
    // the rest over.
    if (moving || resting_.running())
        return;
    resting_.start(frames);
    buzz();
}

void Bee::fly_on() {
    // A bee with no other hive to go to sets off all the same, finds itself at home at once and rests there again.
    if (Entity* target = follows_route() ? next_stop() : another_hive())
        move_to = target;
    moving = true;
    alpha = 1;
    buzz();
}

Entity* Bee::another_hive() {
    std::vector<BeeHome*> others;
    for (BeeHome& hive : all<BeeHome>())
        if (hive.node_id != home)
            others.push_back(&hive);
    return others.empty() ? nullptr : random().pick(others);
}

Entity* Bee::next_stop() {
    find_place_on_route(home);
    // Leaving the last stop, index 2 of 3, completes a lap. If that stop is a zone, the honey
    // stays owed until it leaves a hive.
    if (route_position == std::ssize(route) - 1)
        honey_touch_ = true;
    if (honey_touch_ && hive_) {
        hive_->honey = std::min(hive_->honey + 1, BeeHome::max_honey);
        honey_touch_ = false;
    }
    return stop_called(take_next_stop());
}

Entity* Bee::stop_called(int id) const {
    if (BeeHome* hive = world().first<BeeHome>([id](const BeeHome& each) { return each.node_id == id; }))
        return hive;
    return zone_of(game(), id);
}

std::vector<Flight> Bee::flights() const {
    std::vector<Flight> flights;
    if (!follows_route()) {
        std::vector<const BeeHome*> hives;
        for (const BeeHome& hive : all<BeeHome>()) {
            // Each hive is paired with those before it, so no pair comes twice: 4 hives give 6
            // stretches.
            for (const BeeHome* other : hives)
                flights.push_back({other->position, hive.position});
            hives.push_back(&hive);
        }
        return flights;
    }
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Entity* from = stop_called(route[i]);
        const Entity* to = stop_called(route[(i + 1) % route.size()]);
        if (from && to)
            flights.push_back({from->position, to->position});
    }
    return flights;
}

void Bee::buzz() {
    audio().play(sounds::Bee_sound2, 4);
    word_burst(game(), position + word_offset, Word::buzz, {.tint = colours::orange, .scale = 0.65});
}

void Bee::expose(Fields& fields) {
    Game_entity::expose(fields);
    expose_route(fields);
    fields.add("sp", sp);
    fields.add("force", force);
    fields.add("home", home);
    fields.add("moving", moving);
    fields.show("move_to", move_to ? move_to->id() : -1);
    fields.add("honey_touch", honey_touch_);
    fields.show("frames_to_move", frames_to_move());
}

} // namespace trail
