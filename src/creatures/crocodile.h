#pragma once

#include "creatures/figure.h"
#include "levelmap/walker.h"

namespace trail {

class Deer;
class Enemy_eyes;
class Node;
class Timber;

/// The danger of the water. It basks on the seats at the waterside and swims from one to another, diving under logs.
/// It makes room for other predators and bites deer; a hero's meeting with it is the hero's affair.
class Crocodile final : public Game_entity {
public:
    Crocodile(int seat, int strength, double pace);

    int node_id; ///< the zone touched last
    int force;
    double sp;
    bool moving = false;
    int target_node = no_zone; ///< the seat that it swims to, along path()
    int shock = 0;             ///< frames of stun left
    /// The pairs of seats that it swims between, the smaller id first.
    std::vector<std::pair<int, int>> level_paths;

    /// While it rests: the frames until it sets off. Otherwise -1.
    int frames_to_move() const { return resting_.left(); }
    /// A predator has come to its seat.
    void make_room();
    /// All that a sand bomb's blast does to it. Only a resting crocodile is hit; false for one that swims.
    bool hit_by_bomb(int damage);

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    void on_destroy() override;
    void step() override;
    void end_step() override;

    std::vector<int> seats() const;
    void touch_zone(Node& zone);
    void choose_path();
    void start_swimming();
    void arrive();
    void dive(Timber& log);
    void surface();
    void bite(Deer& deer);
    Picture pose() const;

    std::optional<Path> course_;
    bool backward_ = false;
    double heading_ = 0; ///< of its picture, which turns gently with the course
    double shock_img_ = 0;
    Snore_sign snore_;
    Handle<Enemy_eyes> eyes_;

    Timer resting_{*this, &Crocodile::choose_path};
    Timer slipping_in_{*this, &Crocodile::start_swimming};
    Timer surfacing_{*this, &Crocodile::surface};
};

} // namespace trail
