/*
 * Fills the level room in two stages. furnish_level_room creates the objects that run the room,
 * such as the log maker, the night and the rain; place_map then creates the zones, the objects and
 * whatever finish_map adds. finish_map depends on both stages, because it picks among the existing
 * zones and opens the rivers through the existing Timber_maker objects. It can also be called by
 * itself once a map has been made in another way.
 */
#include "levelmap/level_room.h"

#include "creatures/monkey.h"
#include "heroes/command_bar.h"
#include "levelmap/backdrop.h"
#include "levelmap/bee_home.h"
#include "levelmap/bombardier2.h"
#include "levelmap/fruit.h"
#include "levelmap/markers.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "levelmap/shaman_home.h"
#include "levelmap/terrain.h"
#include "levelmap/timber.h"
#include "levels/level_definition.h"

#include <stdexcept>

namespace trail {
namespace {

Lake& place_lake(World& world, const Placed_object& object) {
    auto& lake = world.create<Lake>(object.position);
    lake.scale.x = object.x_scale;
    lake.frame = object.frame;
    lake.angle = object.angle;
    // The object's scale goes into size, not into the entity's scale, which receives only the
    // horizontal factor.
    lake.size = object.scale;
    return lake;
}

BeeHome& place_hive(World& world, const Placed_object& object) {
    auto& hive = world.create<BeeHome>(object.position);
    hive.scale.x = object.x_scale;
    hive.node_id = object.node_id;
    hive.has_bee = object.has_bee;
    hive.type = object.type;
    hive.bee_speed = object.bee_speed;
    hive.bee_force = object.bee_force;
    hive.bee_order = object.bee_order;
    return hive;
}

// For kinds that need nothing but a position and a horizontal scale, negative when mirrored.
template <class T>
T& place_mirrored(World& world, const Placed_object& object) {
    auto& placed = world.create<T>(object.position);
    placed.scale.x = object.x_scale;
    return placed;
}

/// The zones with that many road slots take turns at a chance of 1 in 11 until one of them has won.
void bury_extra_ruby(World& world, int road_slots) {
    const auto candidate = [road_slots](const Node& zone) { return zone.connect_num() == road_slots; };
    // Without this test the loop below would never end on a map that has no zone with so many
    // slots.
    if (!world.first<Node>(candidate))
        return;
    Node* winner = nullptr;
    // Each pass offers every candidate its own draw and stops at the first success, so earlier
    // zones are slightly favoured: of two, the first wins in 11 of 21 cases. Other zones fail the
    // first test and use up no random number.
    while (!winner)
        winner = world.first<Node>([&](const Node& zone) { return candidate(zone) && world.random.one_in(11); });
    ++winner->gold;
    winner->hint_image = 1;
}

} // namespace

void furnish_level_room(Game& game) {
    World& world = game.world;
    world.create<Level_back_obj>({});
    world.create<Timber_maker>({});
    world.create<Dark_night>({});
    world.create<Dark_rain>({});
    // One is enough for all balloons, since it goes through every Bombardier2 itself.
    world.create<Bomb_target_show>({});
    furnish_command_bar(game);
}

Entity& place_object(World& world, const Placed_object& object) {
    const Vec2 at = object.position;
    switch (object.kind) {
    case Object_kind::river: return world.create<River>(at);
    case Object_kind::fruit_cell: return world.create<Fruit_cell>(at);
    case Object_kind::amulet_meter: return world.create<Amulet_meter>(at, object.dst);
    case Object_kind::swamp: return place_mirrored<Swamp>(world, object);
    case Object_kind::lake: return place_lake(world, object);
    case Object_kind::rock: return place_mirrored<Rock>(world, object);
    case Object_kind::block_exit: return world.create<Block_exit>(at);
    case Object_kind::shaman_home: return place_mirrored<ShamanHome>(world, object);
    case Object_kind::bee_home: return place_hive(world, object);
    case Object_kind::mistery_node: return world.create<Mistery_node>(at, object.node_id);
    case Object_kind::laying_ruby: return world.create<Laying_ruby>(at, object.num);
    case Object_kind::invisible_ruby: return world.create<Invisible_ruby>(at, object.num);
    case Object_kind::hidden_road: return world.create<Hidden_road>(at, object.num);
    case Object_kind::liana: {
        auto& liana = world.create<Liana>(at);
        liana.angle = object.angle;
        return liana;
    }
    }
    // Every case returns, so only a kind that none of them names gets here.
    throw std::invalid_argument("no such kind of object");
}

void place_map(Game& game, const Level_definition& level) {
    World& world = game.world;
    for (const Zone_definition& zone : level.zones)
        world.create<Node>(zone.position, zone);
    for (const Placed_object& object : level.objects)
        place_object(world, object);
    finish_map(game, level);
}

void finish_map(Game& game, const Level_definition& level) {
    // Zero slots means that the level has no extra ruby.
    if (level.extra_ruby_slots > 0)
        bury_extra_ruby(game.world, level.extra_ruby_slots);
    for (Timber_maker& maker : game.world.all<Timber_maker>())
        maker.open_rivers(level);
}

} // namespace trail
