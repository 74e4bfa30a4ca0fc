/*
 * Turns a level's nodes, barriers and roads into tables that a solver can query without searching
 * the world again. The constructor fills them in a fixed order: lines need the zones and
 * obstacles, and road distances need the lines. Lines and distances share one index, built from a
 * pair of zone ids. Queries then only read these tables.
 */
#include "playtest/solver/chart.h"

#include "creatures/route.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail::solver {
namespace {

constexpr double widest_walker = 12;
// Stands for "no road" in the distance table. It must stay larger than any real way, yet small
// enough to be added to itself.
constexpr double no_way = 1e6;

Obstacle obstacle_of(const Entity& entity, Obstacle::Kind kind) {
    return {kind, entity.position, entity.area().box().width / 2};
}

} // namespace

Chart::Chart(Game& game) : room_(game.world.bounds()) {
    read_zones(game);
    read_obstacles(game.world);
    draw_lines();
    measure_roads();
    for (const auto& [seats, points] : game.director().definition.croc_paths)
        crocodile_paths_.emplace(seats, Path(points));
}

void Chart::read_zones(Game& game) {
    World& world = game.world;
    // Sized by the highest id before any zone is filled, because a monkey road may write to a zone
    // whose turn has not come. Ids 0, 1 and 4 give five entries, of which 2 and 3 keep a null
    // node.
    for (const Node& node : world.all<Node>())
        zones_.resize(std::max(zones_.size(), static_cast<std::size_t>(node.node_id) + 1));

    // The view of a bonus level cannot be dragged.
    const Rect within_reach = game.global.bonus_playing ? world.view : room_;
    for (const Node& node : world.all<Node>()) {
        Zone& zone = zones_[static_cast<std::size_t>(node.node_id)];
        zone.node = &node;
        zone.position = node.position;
        zone.tappable = !node.flowered && within_reach.contains(node.position);
        for (const Node* neighbour : neighbours_of(game, node.node_id)) {
            zone.roads.push_back(neighbour->node_id);
            if (is_in_room(world, neighbour->position))
                zone.inner_roads.push_back(neighbour->node_id);
            else if (node.is_exit && !is_in_room(world, neighbour->position, exit_margin))
                zone.way_out = neighbour->node_id;
        }
        for (const std::string& road : split(node.monkey_roads, ';')) {
            // The first character of each entry is dropped and the rest read as a zone id. Empty
            // or unreadable entries become `no_zone` and are skipped.
            const int far_end = road.empty() ? no_zone : parse_whole(road.substr(1)).value_or(no_zone);
            if (!zone_of(game, far_end))
                continue;
            // Entered at both ends, though only one node names the road.
            zone.monkey_roads.push_back(far_end);
            zones_[static_cast<std::size_t>(far_end)].monkey_roads.push_back(node.node_id);
        }
    }
}

void Chart::read_obstacles(World& world) {
    using enum Obstacle::Kind;
    for (const River& barrier : world.all<River>())
        obstacles_.push_back(obstacle_of(barrier, barrier.is<Rock>() ? rock : barrier.is<Swamp>() ? swamp : water));
    for (const Block_exit& barricade : world.all<Block_exit>())
        obstacles_.push_back(obstacle_of(barricade, block));
}

void Chart::draw_lines() {
    // The nesting must match `pair`: with 3 zones, the line from 1 to 2 is entry 1 * 3 + 2 = 5.
    for (const Zone& from : zones_) {
        for (const Zone& to : zones_) {
            Line& line = lines_.emplace_back(Line{.start = from.position});
            line.length = distance(from.position, to.position);
            if (line.length > 0)
                line.heading = (to.position - from.position) / line.length;
            // The lines keep pointers into `obstacles_`, which must not grow after this.
            for (const Obstacle& obstacle : obstacles_)
                if (distance_to_segment(obstacle.position, from.position, to.position) <
                    obstacle.radius + widest_walker)
                    line.obstacles.push_back(&obstacle);
        }
    }
}

void Chart::measure_roads() {
    road_distances_.assign(lines_.size(), no_way);
    for (int from = 0; from < zone_count(); ++from) {
        road_distances_[pair(from, from)] = 0;
        for (const int to : zone(from).roads)
            road_distances_[pair(from, to)] = line(from, to).length;
    }
    // Floyd-Warshall: `via` has to be the outermost loop. Two missing roads add up to 2e6, and the
    // minimum keeps 1e6, so unreachable pairs stay exactly at `no_way`.
    for (int via = 0; via < zone_count(); ++via)
        for (int from = 0; from < zone_count(); ++from)
            for (int to = 0; to < zone_count(); ++to)
                road_distances_[pair(from, to)] =
                    std::min(road_distance(from, to), road_distance(from, via) + road_distance(via, to));
}

bool Chart::joined(int from, int to) const {
    return std::ranges::find(zone(from).roads, to) != zone(from).roads.end();
}

int Chart::next_towards(int from, int to) const {
    if (from == to || road_distance(from, to) >= no_way)
        return from;
    // The check above also ensures that there is a road to choose. A neighbour 60 away with 50
    // left beats one 40 away with 100 left.
    return std::ranges::min(zone(from).roads, {},
                            [&](int next) { return line(from, next).length + road_distance(next, to); });
}

const Path* Chart::crocodile_path(int seat, int other_seat) const {
    // The seats may come in either order: 5 and 2 look up the pair (2, 5).
    const auto found = crocodile_paths_.find(std::minmax(seat, other_seat));
    return found == crocodile_paths_.end() ? nullptr : &found->second;
}

} // namespace trail::solver
