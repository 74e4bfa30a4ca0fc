#pragma once

#include "director/game_entity.h"

namespace trail {

/// The airship on a flight over the world map. It climbs away from its shadow, gathers speed, and sinks as it arrives.
class Map_zeppelin : public Game_entity {
public:
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

protected:
    Map_zeppelin();

    void on_create() override { start_ = position; }
    /// Flies on for a frame along a course that would end at the given offset from the start.
    void fly(Vec2 course, double pace);
    bool arrived() const { return phase_ < 0.02; }

private:
    Vec2 start_;
    double phase_ = pi / 2;
    double height_ = 12;
};

/// Carries a new profile's hero from the ship to level 1.
class Zeppelin2 final : public Map_zeppelin {
    void step() override;
};

/// Flies from one level marker to another and starts a level on arrival.
class Zeppelin4 final : public Map_zeppelin {
public:
    Zeppelin4(Vec2 target, int level, double pace = 1.5) : target_(target), level_(level), pace_(pace) {}

private:
    void on_create() override;
    void step() override;
    void enter_level() { game().go_to(Room::Level_room); }

    Vec2 target_;
    Vec2 course_;
    int level_;
    double pace_;
    Timer leaving_{*this, &Zeppelin4::enter_level};
};

/// The ship that brings a new profile to the first island and launches the airship. The map takes no input meanwhile.
class Intro_ship final : public Game_entity {
public:
    Intro_ship();

    void draw(Canvas& canvas) override;

private:
    void step() override;

    bool launched_ = false;
    double rocking_ = 0;
};

} // namespace trail
