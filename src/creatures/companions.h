#pragma once

#include "creatures/figure.h"
#include "director/game_entity.h"

namespace trail {

class Hyena;

/// The eyes of a predator, shining through the night. They fade inside a hero's light, where the beast itself shows.
class Enemy_eyes final : public Game_entity {
public:
    explicit Enemy_eyes(Entity& owner);

    Handle<Entity> master;

    /// Tells them how their master has just been drawn.
    void sit_on(const Picture& picture) { head_ = picture; }

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas&) override {}

private:
    void begin_step() override;
    void end_step() override;
    double visibility() const;

    double night_alpha_ = 0;
    Picture head_;
};

/// The howl of a hyena or a wolf as it spreads. A wolf's is a visible ring that freezes the heroes and deer it reaches.
class Enemy_howl final : public Game_entity {
public:
    explicit Enemy_howl(Hyena& owner);

    Handle<Hyena> master;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas&) override {}

private:
    void scare_within(double radius);
};

} // namespace trail
