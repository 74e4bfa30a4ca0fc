#pragma once

#include "director/game_entity.h"

namespace trail {

class Sandbomb;

/// What all balloons share. One circles the room outside its edges until it has somewhere to go, and after that flies
/// straight on out. Its position is its shadow on the ground; the body is drawn above.
class Balloon : public Game_entity {
public:
    // Values of `move_to`; any other means that it is flying to a target.
    static constexpr int patrol = -2;
    static constexpr int straight_on = -1;
    static constexpr double height = 50;
    /// From this level on, what the balloon does in a level advertises the signal that calls it.
    static constexpr int signal_advert_level = 13;
    /// A balloon created here starts at a random place outside the room.
    static constexpr Vec2 start_mark{-0.0625 * view_width, -0.1042 * view_height};

    int move_to = patrol;
    bool moving = true; ///< the flight rules run
    bool ready = false;
    bool canshoot = true;
    bool clockwise = false;
    double spd = 0;
    double last_dir = 0;

    bool patrolling() const { return move_to == patrol; }

    void expose(Fields& fields) override;

protected:
    Balloon();

    void on_create() override;
    Vec2 body() const { return position - Vec2{0, height}; }
    void steer_around_room();
    void get_ready() { ready = true; }
    void load_bomb() { canshoot = true; }
    Sandbomb& drop_bomb();
    void draw_shadow(Canvas& canvas, Vec2 radii) const;
};

} // namespace trail
