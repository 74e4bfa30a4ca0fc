#pragma once

#include "director/game_entity.h"

namespace trail {

/// A sack of sand falling from a balloon. Where it lands it stuns and weakens whoever is near, friend or foe.
class Sandbomb final : public Game_entity {
public:
    Sandbomb();

    static constexpr double falling_scale = 0.7;
    static constexpr double falling_angle = 270; ///< straight down

    double height = 0.1042 * view_height;
    int force = 0;
    bool killing = true; ///< it hurts heroes and deer too

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void step() override;
    void on_destroy() override;
    bool reaches(const Entity& other) const;
    bool hit_predators();
    bool hit_crocodiles();
    void hit_heroes_and_deer();
    void celebrate_hit();
};

/// The word that rises from a blast that has hit.
class Boom_word final : public Game_entity {
public:
    Boom_word();

private:
    static constexpr int lifetime = 30;

    void on_create() override;
    void step() override;
    void on_animation_end() override { destroy(); }

    Timer life_{*this, &Boom_word::destroy};
};

} // namespace trail
