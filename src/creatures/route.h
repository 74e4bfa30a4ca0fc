#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trail {

class Fields;
class Game;
class Game_entity;
class Node;

/// The part of a predator or a bee that goes round a list of stops.
struct Route_follower {
    static constexpr std::string_view no_order = "-1";

    /// Ids joined by "." until they are parsed; from then on it only matters whether this is `no_order`.
    std::string order{no_order};
    std::vector<int> route;
    int route_position = -1; ///< the index of the stop last set out for; -1 while that is not known

    bool follows_route() const { return order != no_order; }
    /// The stop that many places further round the route; 1 is the next.
    int stop_ahead(int places) const;

protected:
    /// Reads `order` into `route` and leaves the mark in its place. An empty order counts as none.
    void read_order(std::string_view parsed_mark);
    void give_up_route() { order = no_order; }
    /// Takes the first stop with that id as the place on the route, unless the place is known.
    void find_place_on_route(int id);
    /// Moves on to the next stop and gives its id.
    int take_next_stop();
    void expose_route(Fields& fields);
};

/// A way through the zone graph.
struct Route_list {
    int cost = 0;
    std::vector<int> zones; ///< from the start to the goal, both included
};

/// The cheapest way by road_price(), or nothing when no road leads to the goal.
std::optional<Route_list> route_find(const Game_entity& searcher, int start, int goal);

/// The road's length, and much more when the searcher would run into another predator at its end.
int road_price(const Game_entity& searcher, const Node& from, const Node& to);

/// The frames that a walker needs who stays `stay` frames at each zone between start and goal.
int time_in_path(Game& game, const Route_list& way, int stay, double speed);

/// The zones at the far ends of a zone's roads, in slot order; none for a zone that does not exist.
std::vector<Node*> neighbours_of(Game& game, int node_id);
/// Those of them that lie inside the room widened by the margin.
std::vector<Node*> neighbours_in_room(Game& game, int node_id, double margin);

} // namespace trail
