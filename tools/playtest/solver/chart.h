#pragma once

#include "levelmap/walker.h"
#include "runtime/path.h"

#include <map>
#include <vector>

namespace trail {
class Node;
}

namespace trail::solver {

/// Something on the map that stops or slows a walker.
struct Obstacle {
    enum class Kind { water, swamp, rock, block };

    Kind kind;
    Vec2 position;
    double radius;

    bool touches(Vec2 point, double reach) const { return distance(position, point) <= radius + reach; }
};

/// The straight line from one zone to another, whether a road follows it or not.
struct Line {
    Vec2 start;
    Vec2 heading; ///< of length 1
    double length = 0;
    std::vector<const Obstacle*> obstacles;

    Vec2 at(double along) const { return start + heading * along; }
    double along(Vec2 point) const { return dot(point - start, heading); }
};

struct Zone {
    const Node* node = nullptr; ///< null for an id that the level skips
    Vec2 position;
    std::vector<int> roads;
    std::vector<int> inner_roads; ///< those that stay inside the room
    std::vector<int> monkey_roads;
    int way_out = no_zone; ///< where the exit command leads from here
    bool tappable = false;
};

/// What stays the same during a try of a level: zones, roads and obstacles. It lasts no longer than that try.
class Chart {
public:
    explicit Chart(Game& game);
    Chart(const Chart&) = delete;

    int zone_count() const { return static_cast<int>(zones_.size()); }
    bool has_zone(int id) const { return id >= 0 && id < zone_count() && zone(id).node; }
    const Zone& zone(int id) const { return zones_[static_cast<std::size_t>(id)]; }
    const Line& line(int from, int to) const { return lines_[pair(from, to)]; }
    bool joined(int from, int to) const;
    const Rect& room() const { return room_; }
    const std::vector<Obstacle>& obstacles() const { return obstacles_; }

    /// The length of the shortest way by road, obstacles or not.
    double road_distance(int from, int to) const { return road_distances_[pair(from, to)]; }
    /// The first zone of that way.
    int next_towards(int from, int to) const;

    /// It runs from the smaller id to the larger. Null between seats that no water joins.
    const Path* crocodile_path(int seat, int other_seat) const;

private:
    std::size_t pair(int from, int to) const { return static_cast<std::size_t>(from * zone_count() + to); }
    void read_zones(Game& game);
    void read_obstacles(World& world);
    void draw_lines();
    void measure_roads();

    Rect room_;
    std::vector<Zone> zones_;
    std::vector<Obstacle> obstacles_;
    std::vector<Line> lines_;
    std::vector<double> road_distances_;
    std::map<std::pair<int, int>, Path> crocodile_paths_;
};

} // namespace trail::solver
