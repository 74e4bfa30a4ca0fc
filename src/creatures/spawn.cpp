/*
 * Turns the settings of zones and hives into living creatures. Both the predators of the level's
 * start and those of the dawn go through `create_predator`, which finds the kind by its word,
 * places it and fills in its route, force and speeds; the caller then adds where it heads. Deer,
 * crocodiles, monkeys and bees are created directly. Numbers that a level leaves out are replaced
 * on the way by `given_or` and `speed_or`.
 */
#include "creatures/spawn.h"

#include "creatures/bee.h"
#include "creatures/boar.h"
#include "creatures/crocodile.h"
#include "creatures/monkey.h"
#include "creatures/rat.h"
#include "creatures/vakuas.h"
#include "creatures/wolf.h"
#include "director/utility.h"
#include "levelmap/bee_home.h"
#include "levelmap/node.h"

namespace trail {

namespace {

constexpr double usual_walk = 0.8;
constexpr double deer_pace = 1.06;

// Gives every kind a creator of the same function type, so that the table below can hold them; `T`
// has to derive from `Hyena` for the result to convert.
template <class T>
Hyena& make(World& world, Vec2 at) {
    return world.create<T>(at);
}

struct Predator_kind {
    std::string_view word;
    Hyena& (*create)(World&, Vec2);
    Colour colour;
    // Base pace before scaling. Only predators of the level's start use it.
    double walk;
};

constexpr Predator_kind predator_kinds[]{
    {"hyena", make<Hyena>, bgr(8096748), usual_walk},
    {"boar", make<Boar>, bgr(4895543), usual_walk},
    {"wolf", make<Wolf>, bgr(5148406), 1.0},
    {"vakuas", make<Vakuas>, colours::yellow, 0.7},
    {"redvakuas", make<Red_vakuas>, colours::yellow, 0.6},
    {"rat", make<Rat>, bgr(13946475), usual_walk},
};

/// Any other word is a hyena.
const Predator_kind& kind_of(std::string_view word) {
    for (const Predator_kind& kind : predator_kinds)
        if (kind.word == word)
            return kind;
    // The fallback is the first row, so the hyena has to stay at the top of the table.
    return predator_kinds[0];
}

template <class T>
T given_or(T given, T otherwise) {
    // Only -1 counts as left out: a force of 0 is a real value and stays 0.
    return given == -1 ? otherwise : given;
}

/// A level's own speeds are taken as they stand; only the defaults are scaled.
double speed_or(double given, double base) {
    // With a multiplier of 1.5, a missing speed with base 0.8 becomes 1.2, while a given 0.8 stays
    // 0.8.
    return given_or(given, base * speed_multiplier2);
}

/// Creates a predator on `home` with the route and the numbers that `record` gives it.
Hyena& create_predator(Game& game, const std::string& word, const Node& home, const Node_record& record, double walk) {
    const Predator_kind& kind = kind_of(word);
    Hyena& predator = kind.create(game.world, home.position);
    // The word is kept as the level wrote it, even where `kind_of` fell back to the hyena.
    predator.type = word;
    predator.my_color = kind.colour;
    predator.home_node = predator.node_id = home.node_id;
    // Has to be set before `parse_route()`, which is handed no route of its own.
    predator.order = record.enemy_order;
    predator.parse_route();
    predator.force = given_or(record.enemy_force, predator.force_max);
    predator.smell_speed = speed_or(record.enemy_smell, 1.3);
    predator.walkspeed = speed_or(record.enemy_walkspeed, walk);
    predator.runspeed = speed_or(record.enemy_runspeed, 1.06);
    predator.swimspeed = speed_or(record.enemy_swimspeed, 0.1);
    return predator;
}

} // namespace

void spawn_zone_creatures(Game& game, const Node& zone) {
    World& world = game.world;
    if (zone.has_enemy) {
        Hyena& predator = create_predator(game, zone.enemy_type, zone, zone, kind_of(zone.enemy_type).walk);
        // Both ends of its road are the zone itself, so it starts without a way to go.
        predator.move_to = predator.last_node = zone.node_id;
        predator.difficulty = given_or(zone.enemy_difficulty, 0);
        predator.ai_type = given_or(zone.ai_type, 0);
    }
    if (zone.has_croc)
        world.create<Crocodile>(zone.position, zone.node_id, given_or(zone.croc_force, 15),
                                speed_or(zone.croc_speed, 0.3));
    if (zone.has_deer) {
        Deer& deer = world.create<Deer>(zone.position, speed_or(zone.deer_speed, deer_pace));
        deer.node_id = zone.node_id;
        deer.force = given_or(zone.deer_force, 1);
    }
    if (zone.has_monkey)
        world.create<Monkey>(zone.position, usual_walk * speed_multiplier2, zone.monkey_amulet).node_id = zone.node_id;
}

void spawn_morning_enemy(Game& game, const Node& marked) {
    // At most one predator comes: the first neighbour outside the room becomes its home, and the
    // return ends the search. Its numbers still come from the marked zone.
    for (const Node* entry : neighbours_of(game, marked.node_id)) {
        if (is_in_room(game.world, entry->position))
            continue;
        // The kind's own pace is not used here: a dawn wolf without a given speed starts from base
        // 0.8, not 1.0.
        Hyena& predator = create_predator(game, marked.enemy_night_type, *entry, marked, usual_walk);
        if (predator.is<Red_vakuas>())
            predator.my_color = colours::red;
        predator.water = given_or(marked.enemy_water, predator.water);
        predator.walkdrink = given_or(marked.enemy_walkdrink, predator.walkdrink);
        predator.rundrink = given_or(marked.enemy_rundrink, predator.rundrink);
        predator.move_to = marked.node_id;
        predator.moving = true;
        return;
    }
}

void spawn_morning_deer(Game& game) {
    for (const Node& zone : game.world.all<Node>()) {
        const std::vector<Node*> roads = neighbours_of(game, zone.node_id);
        // The check for roads also guards `roads.front()` below.
        if (is_in_room(game.world, zone.position, 5) || roads.empty())
            continue;
        Deer& deer = game.world.create<Deer>(zone.position, deer_pace * speed_multiplier2);
        deer.node_id = zone.node_id;
        deer.move_to = roads.front()->node_id;
        deer.settle_in(2);
        return;
    }
}

void spawn_bee(Game& game, const BeeHome& hive) {
    Bee& bee = game.world.create<Bee>(hive.position);
    bee.force = given_or(hive.bee_force, bee.force);
    // A missing speed leaves the bee's own, without the scaling that `speed_or` would add.
    bee.sp = given_or(hive.bee_speed, bee.sp);
    bee.order = hive.bee_order;
    bee.parse_route();
}

} // namespace trail
