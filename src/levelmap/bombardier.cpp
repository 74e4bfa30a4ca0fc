/*
 * Flies balloons that choose their own targets. A raid runs through move_to: on patrol, search
 * picks the nearest target zone, next_leg_ sends the balloon there, and the same timer later sends
 * it straight on out of the room, where it is destroyed or waits to patrol again. Bombs are thrown
 * along the way whenever a victim is near and the last bomb's reload is over. The derived classes
 * supply the targets, the victims and the count of their kind.
 */
#include "levelmap/bombardier.h"

#include "assets/sprites/levelmap.h"
#include "creatures/crocodile.h"
#include "creatures/hyena.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/sandbomb.h"

#include <algorithm>

namespace trail {
namespace {

constexpr double patrol_speed = 0.5;

template <class Test>
std::vector<Node*> zones_where(World& world, Test test) {
    std::vector<Node*> zones;
    for (Node& zone : world.all<Node>())
        if (test(zone))
            zones.push_back(&zone);
    return zones;
}

} // namespace

Raiding_balloon::Raiding_balloon(Sprite picture, int search_period, double speed_factor)
    : search_period_(search_period), speed_factor_(speed_factor) {
    sprite = picture;
    spd = patrol_speed;
}

void Raiding_balloon::on_create() {
    Balloon::on_create();
    readying_.start(5);
    searching_.start(90);
}

// Restarts its own timer first, so the search goes on even when the balloon is busy or finds no
// zone.
void Raiding_balloon::search() {
    searching_.start(search_period_);
    if (!patrolling())
        return;
    const std::vector<Node*> zones = targets();
    if (zones.empty())
        return;
    next_stop_ =
        std::ranges::min(zones, {}, [this](const Node* zone) { return distance(position, zone->position); })->node_id;
    spd = 1;
    next_leg_.start(2);
}

void Raiding_balloon::take_next_leg() {
    // Serves both legs: the first call takes the zone's id and leaves straight_on behind, which
    // the second call then takes.
    move_to = std::exchange(next_stop_, straight_on);
    moving = true;
}

void Raiding_balloon::return_to_patrol() {
    if (patrolling())
        return;
    move_to = patrol;
    searching_.start(300);
    clockwise = random().one_in(2);
    speed = patrol_speed;
}

void Raiding_balloon::step() {
    // With no sideways movement the sign is 0, and the balloon keeps the way it faced.
    if (const int facing = sign(velocity().x))
        scale.x = facing;
    if (moving && move_to == straight_on)
        fly_out();
    else if (moving && !patrolling())
        fly_to_zone();
    if (canshoot && is_in_room(world(), position, -5))
        bomb();
    if (patrolling() && ready) {
        speed = patrol_speed * game_speed();
        steer_around_room();
    }
}

void Raiding_balloon::fly_out() {
    direction = last_dir;
    speed = spd * game_speed();
    if (is_in_room(world(), position, 0.1125 * view_width))
        return;
    // Only a lone balloon under a signal is kept. It stops out of sight for 45 seconds, and the
    // running check keeps later steps from starting that wait afresh.
    if (!global().signal || !only_one_of_its_kind()) {
        destroy();
        return;
    }
    speed = 0;
    if (!returning_.running())
        returning_.start(seconds(45));
}

void Raiding_balloon::fly_to_zone() {
    const Vec2 goal = zone_of(game(), move_to)->position;
    move_towards(goal, spd * game_speed() * speed_factor_);
    last_dir = direction;
    // The margin of one and a half steps keeps the balloon from jumping over the goal. With moving
    // off, speed and direction stay as they are, so at spd 1 it drifts on for 60 frames before it
    // leaves.
    if (distance(position, goal) < 1.5 * speed) {
        moving = false;
        next_leg_.start(static_cast<int>(60 / spd));
    }
}

void Raiding_balloon::bomb() {
    const Entity* prey = victim();
    if (!prey || distance(position, prey->position) > 0.06875 * view_width)
        return;
    reloading_.start(30);
    // The bomb keeps the balloon's own velocity and gets a push of 2 from the body towards the
    // prey.
    drop_bomb().set_velocity(velocity() + polar(2, direction_to(body(), prey->position)));
}

void Raiding_balloon::draw(Canvas& canvas) {
    if (!ready)
        return;
    draw_shadow(canvas, {0.04 * view_width, 0.021 * view_height});
    // A balloon that waits outside has speed 0, and its body is not drawn.
    if (speed > 0)
        canvas.sprite(sprite, body(), look());
}

Bombardier::Bombardier() : Raiding_balloon(sprites::Bombardier_spr, 60, speed_multiplier1) {}

void Bombardier::step() {
    hurry_timers();
    Raiding_balloon::step();
}

std::vector<Node*> Bombardier::targets() {
    return zones_where(world(), [](const Node& zone) { return zone.onfire > 0; });
}

Entity* Bombardier::victim() {
    Entity* predator = world().nearest<Hyena>(position);
    Entity* crocodile = world().nearest<Crocodile>(position);
    if (!predator || !crocodile)
        return predator ? predator : crocodile;
    return distance(position, predator->position) < distance(position, crocodile->position) ? predator : crocodile;
}

Evil_bombardier::Evil_bombardier() : Raiding_balloon(sprites::Evil_bombardier_spr, 300, speed_multiplier2) {}

std::vector<Node*> Evil_bombardier::targets() {
    std::vector<Node*> chosen = zones_where(world(), [](const Node& zone) { return zone.evil_gru_target; });
    const auto on_the_map = [this](const Node& zone) { return is_in_room(world(), zone.position, 6); };
    // Without marked zones, each zone on the map gets a chance of one in five, and the draw is
    // repeated until it yields one. The check for a zone on the map keeps the loop from running
    // forever.
    while (chosen.empty() && world().first<Node>(on_the_map))
        chosen = zones_where(world(), [&](const Node& zone) { return on_the_map(zone) && random().one_in(5); });
    return chosen;
}

Entity* Evil_bombardier::victim() {
    return world().nearest<Unit>(position);
}

} // namespace trail
