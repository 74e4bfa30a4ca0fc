#pragma once

#include "director/tap_arrow.h"
#include "levelmap/balloon.h"

namespace trail {

/// The player's balloon. A long press on a zone calls it there, and a tap on it drops a sand bomb. In a balloon bonus
/// it crosses the map by itself, again and again.
class Bombardier2 final : public Balloon {
public:
    Bombardier2();

    Vec2 target{-10000, -10000};
    bool tar_draw = false; ///< the target is marked
    double tar_img = 0;
    double spd_mult = 1;
    int reload = 0;   ///< frames from one bomb to the next
    int restart = 0;  ///< frames until it can be called again
    int restart1 = 0; ///< the same, once the calls are used up
    bool can_call_again = true;

    /// The flight with which a campaign level opens: off in a random direction.
    void start_opening_flight();
    /// The middle of the square in which a tap drops a bomb.
    Vec2 tap_point() const { return body() - Vec2{0, 35}; }
    /// A long press on the zone.
    void answer_call(Node& zone);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    static constexpr int lesson_level = 6;
    static constexpr int leaving_frames = 10;

    void on_create() override;
    void step() override;
    void on_press() override { press_ = pointer(); }
    void on_release() override;

    double flight_speed() const;
    bool in_balloon_bonus() const;
    bool demonstrating() const;
    void fly_to(Vec2 point);
    std::optional<double> come_to_edge(double side_margin, double top_margin, double bottom_margin);
    void save_calls() const;
    void retarget_balloon();
    void advertise_signal() const;
    void reload_calls();
    void steer();
    void circle_room();

    void fly_straight_on();
    void fly_in();
    void greet();
    void return_to_patrol();

    void draw_body(Canvas& canvas);
    void draw_gauge(Canvas& canvas) const;
    void draw_demonstration(Canvas& canvas);

    Vec2 press_;
    bool just_retargeted_ = false;
    double swing_ = 0;
    double demonstration_ = 0;
    Tap_arrow arrow_;
    Timer coasting_{*this, &Bombardier2::fly_straight_on};
    Timer readying_{*this, &Bombardier2::get_ready};
    Timer flying_in_{*this, &Bombardier2::fly_in};
    Timer reloading_{*this, &Bombardier2::load_bomb};
    Timer greeting_{*this, &Bombardier2::greet};
    Timer returning_{*this, &Bombardier2::return_to_patrol};
};

/// Marks the zone that the player's balloon is bound for.
class Bomb_target_show final : public Game_entity {
public:
    Bomb_target_show() { depth = depths::landmark; }

    void draw(Canvas& canvas) override;
};

} // namespace trail
