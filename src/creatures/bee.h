#pragma once

#include "creatures/route.h"
#include "director/game_entity.h"

namespace trail {

class BeeHome;
class Node;

/// A straight stretch of a bee's flying, from one stop to the next.
struct Flight {
    Vec2 from;
    Vec2 to;
};

/// A bee flies straight from stop to stop of its route, or between hives at random, and brings a hive one honey for
/// every lap. It rests unseen in a hive and in plain sight at a zone. The sting is the hero's affair.
class Bee final : public Game_entity, public Route_follower {
public:
    /// It stops once its stop is nearer than that many strides, and sets out from there.
    static constexpr double arrival_strides = 1.5;

    Bee();

    double sp = 1;
    int force = 5;
    int home = -1;          ///< the id of the hive or zone touched last
    Handle<Entity> move_to; ///< a hive or a zone
    bool moving = false;

    void parse_route() { read_order(""); }
    /// While it rests: the frames until it flies on. Otherwise -1.
    int frames_to_move() const { return resting_.left(); }
    /// The stretches that it flies between its stops: round its route and from the last stop back to the first, or,
    /// without a route, between every two hives.
    std::vector<Flight> flights() const;

    void expose(Fields& fields) override;

private:
    void on_create() override;
    void step() override;

    void touch_hive(BeeHome& hive);
    void touch_zone(Node& zone);
    void rest(int frames);
    void fly_on();
    Entity* another_hive();
    Entity* next_stop();
    /// The hive with that id, or else the zone.
    Entity* stop_called(int id) const;
    void buzz();

    Handle<BeeHome> hive_;     ///< empty when it has touched a zone since
    bool honey_touch_ = false; ///< a lap's honey is still owed
    Timer resting_{*this, &Bee::fly_on};
};

} // namespace trail
