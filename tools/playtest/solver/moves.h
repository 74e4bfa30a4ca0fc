#pragma once

#include "playtest/solver/chart.h"

#include <optional>

namespace trail {
class Unit;
}

namespace trail::solver {

/// Something to be had once: a pile of rubies, a buried ruby or a piece of meat.
struct Find {
    Vec2 position;
    int buried_at = no_zone;
    int rubies = 0;
    int force = 0;

    bool operator==(const Find&) const = default;
};

/// What the map has to give just now.
struct Stock {
    std::vector<Find> finds;
    std::vector<int> trees; ///< the zones that have apples

    bool operator==(const Stock&) const = default;
};

Stock take_stock(World& world);

/// How far a hero has come, as far as it matters for what he can do next.
struct Progress {
    int zone = no_zone;
    int force = 0;
    int rubies = 0;
    unsigned taken = 0; ///< a bit for each find of the stock

    auto operator<=>(const Progress&) const = default;
};

/// One thing that a hero can be told to do, and what comes of it when no creature interferes.
struct Move {
    enum class Kind { wait, walk, tunnel, eat, dig, leave };
    /// The hero keeps his speed between one of these and the next.
    struct Waypoint {
        int frame;
        double along;
    };
    /// He needs a log at that frame of the walk.
    struct Ford {
        int frame;
        const Obstacle* water;
    };

    Kind kind = Kind::wait;
    int target = no_zone;
    int frames = 0;
    Progress result;
    std::vector<Waypoint> waypoints;
    std::vector<Ford> fords;

    bool travels() const { return !waypoints.empty(); }
    double along_at(int frame) const;
};

/// Lists the moves of one hero. A tree counts as never running out; its hero finds out when it does.
class Move_rules {
public:
    Move_rules(const Chart& chart, const Stock& stock, const Unit& hero) : chart_(chart), stock_(stock), hero_(hero) {}

    /// All but waiting, and leaving whether the mission is met or not.
    std::vector<Move> moves_from(const Progress& now) const;
    /// What is left of the dig that the hero is at.
    std::optional<Move> rest_of_dig(Progress now) const;

private:
    double pace(const Progress& now) const;
    int skill_for(const Obstacle& barrier) const;
    bool pay_toll(const Obstacle& obstacle, Progress& now) const;
    void pick_up(Vec2 place, Progress& now) const;
    std::optional<Move> walk(Move::Kind kind, const Progress& now, int target) const;
    std::optional<Move> tunnel(Progress now, int target) const;
    std::optional<Move> eat(Progress now) const;
    std::optional<Move> dig(Progress now) const;

    const Chart& chart_;
    const Stock& stock_;
    const Unit& hero_;
};

} // namespace trail::solver
