/*
 * Runs two short party effects that destroy themselves. The popper stays hidden until choose_side
 * has read its place, then slides, fires once and fades.
 */
#include "dialogs/party_effects.h"

#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"

namespace trail {

Hlopushka::Hlopushka() {
    sprite = sprites::Popper_spr;
    depth = depths::dialog_control;
    visible = false;
}

void Hlopushka::choose_side() {
    constexpr double inset = 60;
    // The side must be known before step runs: with side_ at 0 the slide is skipped and the popper
    // fires where it stands.
    side_ = position.x < view().centre().x ? 1 : -1;
    edge_ = side_ == 1 ? view().x + inset : view().right() - inset;
    scale.x = side_;
    visible = true;
}

void Hlopushka::step() {
    if (!fired_ && side_ * (edge_ - position.x) > 0) {
        position.x += 2 * side_;
        return;
    }
    if (!std::exchange(fired_, true))
        fire();
    // From an alpha of 1 the fade takes about 50 steps.
    alpha -= 0.02;
    if (below(alpha, 0))
        destroy();
}

void Hlopushka::fire() {
    effects().reward_burst(position, 20);
    audio().play(sounds::Thunder_sound, 10);
    // The direction is set on a copy, so the shared confetti type stays unchanged.
    Particle_type confetti = effects().confet_effect1;
    confetti.direction = side_ == 1 ? Drift{0, 90} : Drift{90, 180};
    effects().confet_effect.emit(confetti, position, 50);
}

void Bubbles_obj::on_create() {
    sprite = sprites::Bubble_spr;
    position.y -= 20;
    life_.start(seconds(2));
}

void Bubbles_obj::step() {
    position.y -= 1;
    scale = scale.x - 0.01;
    alpha -= 0.01;
}

} // namespace trail
