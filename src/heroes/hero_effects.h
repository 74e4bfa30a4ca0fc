#pragma once

#include "director/game_entity.h"

namespace trail {

/// The wave of a hero's howl. It spreads for a second, and the hyena family flees from its touch.
class Unit_howl final : public Game_entity {
public:
    Unit_howl();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas&) override {}

private:
    void on_create() override;

    double phase_ = pi / 2;
};

/// The cloud of spores that a fruit shot leaves behind a hero. It stuns the hyena family.
class Frrt final : public Game_entity {
public:
    Frrt(double heading, Colour colour);

    void draw_snapshot(Canvas&) override {}

private:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

/// A puff from the Doctor's pipe.
class Unit_smoke final : public Game_entity {
public:
    Unit_smoke();

    void draw_snapshot(Canvas&) override {}

private:
    void on_animation_end() override { destroy(); }
};

} // namespace trail
