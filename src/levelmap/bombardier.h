#pragma once

#include "levelmap/balloon.h"

#include <vector>

namespace trail {

/// A balloon that picks a zone by itself, flies over it, and throws sand bombs at whom it meets on the way.
class Raiding_balloon : public Balloon {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

protected:
    Raiding_balloon(Sprite picture, int search_period, double speed_factor);

    void step() override;
    void hurry_timers() { hurry(next_leg_, searching_, reloading_, returning_); }

private:
    virtual std::vector<Node*> targets() = 0;
    virtual Entity* victim() = 0;
    virtual bool only_one_of_its_kind() const = 0;

    void on_create() override;
    void search();
    void take_next_leg();
    void return_to_patrol();
    void fly_out();
    void fly_to_zone();
    void bomb();

    const int search_period_;
    const double speed_factor_;
    int next_stop_ = straight_on;
    Timer next_leg_{*this, &Raiding_balloon::take_next_leg};
    Timer readying_{*this, &Raiding_balloon::get_ready};
    Timer searching_{*this, &Raiding_balloon::search};
    Timer reloading_{*this, &Raiding_balloon::load_bomb};
    Timer returning_{*this, &Raiding_balloon::return_to_patrol};
};

/// A friendly balloon: it answers a signal fire and bombs predators.
class Bombardier final : public Raiding_balloon {
public:
    Bombardier();

private:
    void step() override;
    std::vector<Node*> targets() override;
    Entity* victim() override;
    bool only_one_of_its_kind() const override { return world().count<Bombardier>() == 1; }
};

/// A hostile balloon: it visits the zones that the level marks for it and bombs heroes.
class Evil_bombardier final : public Raiding_balloon {
public:
    Evil_bombardier();

private:
    std::vector<Node*> targets() override;
    Entity* victim() override;
    bool only_one_of_its_kind() const override { return world().count<Evil_bombardier>() == 1; }
};

} // namespace trail
