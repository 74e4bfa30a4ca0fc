#pragma once

#include "creatures/route.h"
#include "director/game_entity.h"

namespace trail {

class BeeHome;
class Node;

/// A bee flies straight from stop to stop of its route, or between hives at random, and brings a hive one honey for
/// every lap. It rests unseen in a hive and in plain sight at a zone. The sting is the hero's affair.
class Bee final : public Game_entity, public Route_follower {
public:
    Bee();

    double sp = 1;
    int force = 5;
    int home = -1;          ///< the id of the hive or zone touched last
    Handle<Entity> move_to; ///< a hive or a zone
    bool moving = false;

    void parse_route() { read_order(""); }
    /// While it rests: the frames until it flies on. Otherwise -1.
    int frames_to_move() const { return resting_.left(); }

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
    void buzz();

    Handle<BeeHome> hive_;     ///< empty when it has touched a zone since
    bool honey_touch_ = false; ///< a lap's honey is still owed
    Timer resting_{*this, &Bee::fly_on};
};

} // namespace trail
