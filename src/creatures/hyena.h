#pragma once

#include "creatures/figure.h"
#include "creatures/route.h"
#include "levelmap/walker.h"

namespace trail {

class Deer;
class Enemy_eyes;
class Frrt;
class Meat;
class Node;
class River;
class Unit_howl;

/// The hyena, and what all predators of the roads share with it: rats, boars, wolves and islanders extend it.
///
/// It dozes at a zone, plans and announces its next zones with a howl, walks a road and dozes again, either round the
/// route that the level gives it or at random. A hero's scent sets it running, and any disturbance makes it give up
/// its route for good. It dies when its force falls below 0.
class Hyena : public Walker, public Route_follower {
public:
    /// What tells the kinds apart without changing how they behave.
    struct Breed {
        std::string_view kills_key; ///< in the save
        int force_max;
        Figure standing;
        Figure walking; ///< a frame for each phase of the gait
        Figure stunned;
        double length;
        double headroom = 0; ///< how much higher than over a hyena signs have to hang to clear its head
        std::optional<Sound> death_cry;
    };

    Hyena();

    std::string type; ///< the level's word for its kind; only a "hyena" and a "wolf" howl and growl
    int force;
    int force_max;
    double walkspeed = 0;
    double runspeed = 0;
    double swimspeed = 0;
    double smell_speed = 0;
    double sp = 1; ///< the current one of the speeds
    Colour my_color = colours::white;
    int home_node = no_zone;

    /// The zones that it will walk to next, in order.
    std::array<int, 4> announced{no_zone, no_zone, no_zone, no_zone};
    double howl_radius = 0;
    bool angry = false; ///< running after a scent
    bool has_smell = false;
    int shock = 0;      ///< frames of stun left
    int node_count = 0; ///< roads left in a boar's charge

    // Carried by every kind, but only a rat's wait depends on them.
    int difficulty = 0;
    double water = 10;
    // Given by the level; no kind acts on them.
    int ai_type = 0;
    double walkdrink = 0.001;
    double rundrink = 0.002;

    void parse_route() { read_order(route_mark); }

    /// Whether it is of a kind that follows scent.
    bool hunts() const;
    /// A hero's scent that leads to the zone has touched it.
    void smell_hero(int zone);
    bool howling() const { return howl_figure_.has_value(); }
    /// How many of the announced zones its howl shows the way to.
    int roads_previewed() const;

    /// While it dozes: the frames until it plans. Otherwise -1.
    int frames_to_plan() const { return planning_.left(); }
    /// Once it has planned: the frames until it sets off. Otherwise -1.
    int frames_to_move() const { return moving_on_.left(); }
    /// Keeps it at its zone that much longer.
    void delay_departure(int frames) { moving_on_.add(frames); }

    /// All that a sand bomb's blast does to it: label, stun, damage, and perhaps a counted kill.
    void hit_by_bomb(int damage);

    void scent_lost_in_water() override;
    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

protected:
    static constexpr std::string_view route_mark = "999"; ///< the `order` while it follows `route`

    explicit Hyena(const Breed& breed);

    void on_create() override;
    void on_destroy() override;
    void step() override;

    virtual int doze_frames();
    virtual void touch_zone(Node& zone);
    virtual void plan();
    virtual void choose_zones();
    virtual void move_on();
    /// Takes the next zone of its plan or its route and starts walking. False when there is none.
    bool set_off();
    /// It has come to stand and its doze has just begun.
    bool about_to_doze() const { return !moving && planning_.running() && !moving_on_.running(); }
    virtual double speed_on_arrival() const { return walkspeed; }

    /// How it looks now, before its leap lifts it off the ground.
    virtual Picture pose() const;
    /// Draws the shadow and the body, and puts the night eyes on its head.
    void draw_body(Canvas& canvas, const Picture& picture);
    void draw_stars(Canvas& canvas, Vec2 over) const;
    void draw_resting_signs(Canvas& canvas, bool snoring);
    /// What the still picture behind a dialog keeps of its gait: a hyena or a wolf is pressed down at its landing.
    virtual void keep_gait(Picture& picture) const { Hop(gait_).squash(picture); }
    virtual bool snores() const { return !moving_on_.running() && shock == 0; }
    virtual bool raises_dust() const { return true; }

    const Breed& breed_;
    double gait_ = 0;
    Footfall footfall_;

    Timer planning_{*this, &Hyena::plan};
    Timer pacing_{*this, &Hyena::resume_walking_speed};
    Timer moving_on_{*this, &Hyena::move_on};

private:
    static constexpr int howl_frames = 60;
    static constexpr double stay_scale = 1;
    static constexpr double run_scale = 0.8;
    /// It keeps to zones at least this far inside the room.
    static constexpr double room_margin = -5;

    // hyena.cpp
    void walk();
    void arrive(const Node& zone);
    void swim(River& water);
    void resume_walking_speed() { sp = walkspeed; }
    void lay_scent();
    void start_walk();
    void lay_scent_past_water();

    // hyena_planning.cpp
    void howl();
    void announce(std::size_t place, int from, int not_back_to);
    void head_only_for(int zone);
    void record_force(int value);
    void react_to_scent();
    void run_on_scent();
    void chase_scent();
    void growl();

    // hyena_meetings.cpp
    void meet_predator(Hyena& other);
    bool gives_way_to(const Hyena& other) const;
    /// Whether it has stepped back from the other in this frame.
    bool turned_from(const Hyena& other) const;
    void recoil_from(const Hyena& other);
    void fight(Hyena& other);
    void lose_force(int loss);
    void stun();
    void calm_down() { angry = false; }
    void eat_deer(Deer& deer);
    void eat_meat(Meat& meat);
    void flee_howl(Unit_howl& wave);
    void breathe_spores(Frrt& cloud);
    void count_bomb_kill();

    // hyena_drawing.cpp
    void draw_route_preview(Canvas& canvas, Colour colour) const;

    std::optional<Figure> howl_figure_;
    Handle<Enemy_eyes> eyes_;
    Snore_sign snore_;
    double shock_img_ = 0;
    int last_loss_ = 0;                   ///< of a fight, until it has been shown
    std::pair<int, long> recoil_{-1, -1}; ///< whom it stepped back from last, and in which frame

    Timer fight_mark_{*this}; ///< while it runs a fight takes no more force
    Timer first_scent_{*this, &Hyena::lay_scent};
    Timer scent_past_water_{*this, &Hyena::lay_scent_past_water};
    Timer calming_{*this, &Hyena::calm_down};
};

} // namespace trail
