#pragma once

#include "creatures/figure.h"
#include "levelmap/walker.h"

namespace trail {

class Node;
class River;
class Unit;

/// The prey of a level. It wanders from zone to zone, grazes on meadows, flees from scent and crosses a river only
/// on a log. A hero who meets it catches it. `Monkey` extends it, so rules for deer alone test is_exactly<Deer>().
class Deer : public Walker {
public:
    explicit Deer(double pace);

    double init_sp; ///< its pace on firm ground
    double sp;
    int force = 2;
    bool smell = false;  ///< a scent has touched it and it has not reacted yet
    bool scared = false; ///< frozen by a wolf's howl

    bool grazing() const { return grazing_.running(); }
    /// The frames until it wanders off, once it has settled and is not grazing. Otherwise -1.
    int frames_to_move() const { return wandering_.left(); }
    int frames_to_settle() const { return settling_.left(); }
    int frames_to_graze() const { return grazing_.left(); }
    /// Cuts its first wait at a zone short.
    void settle_in(int frames) { settling_.start(frames); }
    /// The ring of the wolf's howl has reached it.
    void hear_howl(const Walker& wolf);
    /// Unless a bleat is still sounding.
    void bleat();

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

protected:
    static constexpr double stay_scale = 0.8;
    static constexpr int meal_frames = 300;
    static constexpr int tremble = 3; ///< how far a frightened deer shakes, either way

    void on_create() override;
    void on_destroy() override;
    void step() override;

    virtual void touch_zone(Node& zone);
    virtual bool rests_at(const Node&) const { return true; }
    virtual void settle();
    virtual void finish_meal();
    /// Where it may stroll to from its zone, and where it may flee to.
    virtual std::vector<Node*> strolls() const;
    virtual std::vector<Node*> escapes() const;
    virtual bool minds_scent() const { return true; }
    virtual void cry_out();
    virtual void meet_hero(Unit& hero);
    /// How it looks now, at the given phase of its leap.
    virtual Picture pose_at(double hop) const;
    Picture pose() const { return pose_at(hop_); }
    Picture still_pose() const;

    void begin_meal();
    void give_way(Walker& other);
    void bounce_off(const Entity& other);
    static double hop_after(double hop, double step) { return hop + step > Hop::phases - 1 ? 0 : hop + step; }
    void advance_hop(double step) { hop_ = hop_after(hop_, step); }
    /// Draws the shadow, the body, and how far a meal has got.
    void draw_body(Canvas& canvas, const Picture& picture) const;
    /// The frames that its meal has lasted.
    int meal_time() const { return meal_frames - grazing_.left(); }

    double hop_ = 0;

    Timer wandering_{*this, &Deer::wander};
    Timer fright_{*this, &Deer::recover};
    Timer settling_{*this, &Deer::settle};
    Timer grazing_{*this, &Deer::finish_meal};

private:
    void on_animation_end() override;
    void walk();
    void arrive(const Node& zone);
    void wander();
    void walk_to_one_of(const std::vector<Node*>& zones);
    void react_to_scent();
    void flee_on_road();
    void flee_from_zone();
    bool threatened(const Node* far_end) const;
    void meet_deer(Deer& other) { give_way(other); }
    void touch_water(River& water);
    void recover() { scared = false; }
    void start_fidgeting();

    int mee_timer_ = 0;   ///< frames until scent makes it cry out again
    int swim_time_ = 0;   ///< frames for which a log lets it pass the river
    int animate_eye_ = 3; ///< rounds of the idle animation before a pause
    Footfall footfall_;
    Snore_sign snore_;
    Timer fidgeting_{*this, &Deer::start_fidgeting};
};

} // namespace trail
