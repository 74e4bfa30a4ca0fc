/*
 * Steps round fixed lists of stops and searches the zone graph for cheap ways. Route_follower
 * keeps an index into its parsed list and wraps it at the end. route_find() expands ways from
 * neighbours_of() and prices each road with road_price(), while time_in_path() turns a finished
 * way into frames.
 */
#include "creatures/route.h"

#include "creatures/hyena.h"
#include "director/utility.h"
#include "levelmap/node.h"
#include "levels/id_list.h"

#include <map>
#include <set>

namespace trail {

// The route must not be empty. With three stops and position 2, one place ahead is 3 % 3, the
// first stop; a position of -1 also gives the first stop for one place ahead.
int Route_follower::stop_ahead(int places) const {
    return route[static_cast<std::size_t>(route_position + places) % route.size()];
}

// An empty list falls back to no_order, so follows_route() stays false and stop_ahead() is not
// asked to divide by a size of 0.
void Route_follower::read_order(std::string_view parsed_mark) {
    route = split_ids(order, '.');
    order = route.empty() ? no_order : parsed_mark;
}

void Route_follower::find_place_on_route(int id) {
    if (route_position >= 0)
        return;
    // An id that is not on the route leaves -1, and take_next_stop() then begins at index 0.
    if (const auto place = std::ranges::find(route, id); place != route.end())
        route_position = static_cast<int>(place - route.begin());
}

int Route_follower::take_next_stop() {
    route_position = (route_position + 1) % static_cast<int>(route.size());
    return stop_ahead(0);
}

void Route_follower::expose_route(Fields& fields) {
    fields.show("order", order);
    fields.show("route", route);
    fields.show("position", route_position);
}

std::optional<Route_list> route_find(const Game_entity& searcher, int start, int goal) {
    Game& game = searcher.game();
    const Node* target = zone_of(game, goal);
    if (!target || !zone_of(game, start))
        return std::nullopt;

    // By the cost so far plus the straight line to the goal.
    std::multimap<double, Route_list> open{{0, {0, {start}}}};
    std::set<int> closed;
    while (!open.empty()) {
        Route_list way = std::move(open.extract(open.begin()).mapped());
        const int point = way.zones.back();
        // Tested when a way is taken out, not when it is queued, so a cheaper way still waiting
        // can win. Equal start and goal give that one zone at cost 0.
        if (point == goal)
            return way;
        // A zone can be queued by several ways. Only the first one taken out is expanded, which
        // also stops the search from circling.
        if (!closed.insert(point).second)
            continue;
        for (const Node* next : neighbours_of(game, point)) {
            Route_list longer = way;
            longer.cost += road_price(searcher, *zone_of(game, point), *next);
            longer.zones.push_back(next->node_id);
            const double estimate = longer.cost + distance(next->position, target->position);
            open.emplace(estimate, std::move(longer));
        }
    }
    return std::nullopt;
}

// An occupied end makes a road dear but not closed: a length of 120 costs 1120, and is still used
// if there is no other way.
int road_price(const Game_entity& searcher, const Node& from, const Node& to) {
    constexpr int occupied_penalty = 1000;
    const bool occupied = searcher.world().touching<Hyena>(searcher.area_at(to.position), &searcher);
    return static_cast<int>(std::lround(distance(from.position, to.position))) + (occupied ? occupied_penalty : 0);
}

int time_in_path(Game& game, const Route_list& way, int stay, double speed) {
    if (way.zones.size() <= 1)
        return 0;
    // Starts one stay short because only the zones in between are stayed at. Two roads of 100 at
    // speed 4 with a stay of 30 take 25 + 30 + 25 = 80 frames.
    double frames = -stay;
    for (std::size_t i = 1; i < way.zones.size(); ++i)
        frames +=
            stay + distance(zone_of(game, way.zones[i - 1])->position, zone_of(game, way.zones[i])->position) / speed;
    return static_cast<int>(std::lround(frames));
}

std::vector<Node*> neighbours_of(Game& game, int node_id) {
    std::vector<Node*> neighbours;
    if (const Node* zone = zone_of(game, node_id))
        for (const int id : zone->connects)
            if (Node* neighbour = zone_of(game, id))
                neighbours.push_back(neighbour);
    return neighbours;
}

// Erasing keeps the slot order of the rest.
std::vector<Node*> neighbours_in_room(Game& game, int node_id, double margin) {
    std::vector<Node*> neighbours = neighbours_of(game, node_id);
    std::erase_if(neighbours, [&](const Node* zone) { return !is_in_room(game.world, zone->position, margin); });
    return neighbours;
}

} // namespace trail
