/*
 * Short-lived effects around a hero, which remove themselves: the howl when its phase runs out,
 * the spore cloud and the puff when their animation ends.
 */
#include "heroes/hero_effects.h"

#include "assets/sounds.h"
#include "assets/sprites/heroes.h"

namespace trail {

Unit_howl::Unit_howl() {
    sprite = sprites::Unit_howl_spr;
    scale = 0;
    depth = depths::dust;
}

void Unit_howl::on_create() {
    audio().play(sounds::Roar_sound, 8);
}

void Unit_howl::draw(Canvas& canvas) {
    constexpr double full_size = 5.5;

    // The phase falls from pi / 2 to 0, in about 32 frames at a game speed of 1. Meanwhile the
    // scale grows from 0 to 5.5, and below a phase of 0.25 the wave fades out.
    phase_ -= 0.05 * game_speed();
    scale = full_size * (1 - std::abs(std::sin(phase_)));
    alpha = std::clamp(4 * phase_, 0.0, 1.0);
    draw_self(canvas);
    if (phase_ < 0)
        destroy();
}

Frrt::Frrt(double heading, Colour colour) {
    sprite = sprites::Frrt_spr;
    frame_speed = 0.8;
    direction = wrap_angle(heading);
    speed = 5;
    friction = 0.075;
    tint = colour;
    depth = depths::hero + 1;
}

void Frrt::on_create() {
    audio().play(random().pick({sounds::Frrt1, sounds::Frrt2, sounds::Frrt3}), 6);
}

Unit_smoke::Unit_smoke() {
    sprite = sprites::Unit_smoke_spr;
    frame_speed = 0.4;
    depth = depths::hero - 1;
}

} // namespace trail
