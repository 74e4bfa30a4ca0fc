/*
 * Runs a predator's round of dozing, setting off, walking and arriving. Contact with a zone starts
 * the doze on planning_, and when moving_on_ runs out, move_on() has set_off() pick the next zone.
 * From then on step() calls walk() each frame until arrive() puts the creature on the zone, where
 * contact can start the next doze. Scent follows the same round: a zone scent is laid on arrival
 * and a road scent at the start of a walk, each ending the other kind.
 */
#include "creatures/hyena.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/companions.h"
#include "creatures/crocodile.h"
#include "creatures/deer.h"
#include "creatures/rat.h"
#include "creatures/scent.h"
#include "director/utility.h"
#include "heroes/hero_effects.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"
#include "levelmap/timber.h"

namespace trail {

namespace {

// breed_ is a reference, so a breed has to outlive its creatures. At namespace scope this one
// does.
const Hyena::Breed hyena{
    .kills_key = "hyena",
    .force_max = 10,
    .standing = {sprites::Hyena_spr, sprites::Hyena_eyes},
    .walking = {sprites::Hyena_run_spr, sprites::Hyena_run_eyes},
    .stunned = {sprites::Hyena_stunned_spr, sprites::Hyena_stunned_eyes},
    .length = 42,
    .death_cry = sounds::Hyena_rrr,
};

} // namespace

Hyena::Hyena() : Hyena(hyena) {}

Hyena::Hyena(const Breed& breed) : force(breed.force_max), force_max(breed.force_max), breed_(breed) {
    sprite = breed.standing.body;
    frame_speed = 0.25;
    depth = depths::creature;
}

void Hyena::on_create() {
    eyes_ = create<Enemy_eyes>(position, *this);
    if (hunts())
        create<Enemy_howl>(position, *this);
    // Walking pace and first scent wait for timers, so they use the speeds as they stand when
    // these fire, not the defaults of the members.
    pacing_.start(1);
    first_scent_.start(1);

    on_contact(&Hyena::touch_zone);
    on_contact(&Hyena::swim);
    on_contact(&Hyena::meet_predator);
    on_contact(&Hyena::eat_deer);
    on_contact(&Hyena::eat_meat);
    on_contact(&Hyena::flee_howl);
    on_contact(&Hyena::breathe_spores);
}

void Hyena::step() {
    if (shock > 0) {
        count_down(shock, game_speed());
        shock_img_ += 0.5;
    }
    // A stunned predator that stands gets a frame back for each one that passes, which holds its
    // plan and departure until the shock is over. Otherwise both waits keep up with the game
    // speed.
    for (Timer* wait : {&planning_, &moving_on_}) {
        if (shock > 0 && !moving && wait->running())
            wait->add(1);
        else
            hurry(*wait);
    }
    if (moving)
        walk();
    if (has_smell && !angry && hunts())
        react_to_scent();
    face_motion(*this);
}

void Hyena::walk() {
    const Node* target = zone_of(game(), move_to);
    if (!target) {
        speed = 0;
        return;
    }
    const double stride = sp * game_speed();
    // The margin is wider than one stride, so a step cannot carry it past the zone and back again.
    // With sp 2 at game speed 1, it arrives from less than 2.4 away.
    if (distance(position, target->position) < 1.2 * stride)
        return arrive(*target);

    move_towards(target->position, stride);
    resize(*this, run_scale);
    // Stun on the road cancels the speed just set and freezes the gait, but leaves `moving` set,
    // so it walks on to the same zone afterwards.
    if (shock > 0)
        speed = 0;
    else
        gait_ += 0.5 * game_speed();
}

void Hyena::arrive(const Node& zone) {
    constexpr int rat_leaves_within = 3;
    moving = false;
    speed = 0;
    position = zone.position;
    resize(*this, stay_scale);
    sp = speed_on_arrival();
    node_id = last_node = move_to;
    angry = false;
    gait_ = 0;

    // A rat already at this zone has a longer wait cut to 3 frames. A shorter wait, or one that is
    // not running, stays as it is.
    if (Hyena* other = touching<Hyena>(); other && other->is<Rat>() && other->frames_to_move() > rat_leaves_within)
        other->moving_on_.start(rat_leaves_within);
    if (Crocodile* crocodile = touching<Crocodile>())
        crocodile->make_room();
    lay_scent();
}

int Hyena::doze_frames() {
    return 60 + random().whole(0, 10);
}

void Hyena::touch_zone(Node& zone) {
    find_place_on_route(node_id);
    if (!moving) {
        node_id = last_node = zone.node_id;
        // Contact can recur while it stands here, so a doze starts only when neither wait is
        // running. Otherwise its departure would be put off again and again.
        if (!planning_.running() && !moving_on_.running())
            planning_.start(doze_frames());
    } else if (node_id != move_to) {
        last_node = node_id;
    }
}

void Hyena::move_on() {
    constexpr int roads_in_a_charge = 2;
    if (moving)
        return;
    howl_figure_.reset();
    if (!set_off())
        return;
    if (!follows_route())
        frame_speed = 0;
    // Only an empty count is refilled, so a charge already under way keeps the roads it has left.
    if (node_count == 0)
        node_count = roads_in_a_charge;
}

bool Hyena::set_off() {
    // The stop is used up even if its zone turns out not to exist. Announced zones 4, 7, 9, 2 give
    // 4 here and leave 7, 9, 2, 2.
    const int next = follows_route() ? take_next_stop() : announced.front();
    // The last announced zone stays doubled until the next plan.
    if (!follows_route())
        std::shift_left(announced.begin(), announced.end(), 1);
    if (!zone_of(game(), next))
        return false;
    move_to = next;
    moving = true;
    frame = 0;
    start_walk();
    return true;
}

void Hyena::swim(River&) {
    if (touching<Timber>() || touching<Bridge>())
        return;
    sp = swimspeed;
    // Each contact with the river restarts this wait, so walking speed returns 4 frames after the
    // last one.
    pacing_.start(4);
}

void Hyena::lay_scent() {
    lay_zone_scent(*this, smell_speed);
    end_road_scents(*this);
}

void Hyena::start_walk() {
    // A plain hyena's walking frame comes from gait_, so its own animation is halted. Kinds that
    // extend it keep their frame_speed here.
    if (is_exactly<Hyena>())
        frame_speed = 0;
    end_zone_scents(*this);
    lay_road_scent(*this, smell_speed);
}

void Hyena::scent_lost_in_water() {
    scent_past_water_.start(3);
}

void Hyena::lay_scent_past_water() {
    // Still in the river, it tries again every 2 frames, and the road scent resumes once it is
    // out.
    if (touching<River>())
        scent_past_water_.start(2);
    else
        lay_road_scent(*this, smell_speed);
}

void Hyena::expose(Fields& fields) {
    Walker::expose(fields);
    expose_route(fields);
    fields.add("type", type);
    fields.add("force", force);
    fields.add("force_max", force_max);
    fields.add("walkspeed", walkspeed);
    fields.add("runspeed", runspeed);
    fields.add("swimspeed", swimspeed);
    fields.add("smell_speed", smell_speed);
    fields.add("sp", sp);
    fields.add("home_node", home_node);
    // The names count from 1, so announced[0] appears as "howl1" and announced[3] as "howl4".
    for (std::size_t place = 0; place < announced.size(); ++place)
        fields.add("howl" + std::to_string(place + 1), announced[place]);
    fields.add("howl_radius", howl_radius);
    fields.add("angry", angry);
    fields.add("has_smell", has_smell);
    fields.add("shock", shock);
    fields.add("node_count", node_count);
    fields.add("difficulty", difficulty);
    fields.add("water", water);
    fields.add("ai_type", ai_type);
    fields.add("walkdrink", walkdrink);
    fields.add("rundrink", rundrink);
    // These last four are worked out from timers and the howl figure, so they have no plain member
    // to hand over as the fields above do.
    fields.show("unit_collide", fight_mark_.running());
    fields.show("howling", howling());
    fields.show("frames_to_plan", frames_to_plan());
    fields.show("frames_to_move", frames_to_move());
}

} // namespace trail
