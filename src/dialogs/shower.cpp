/*
 * Drops confetti, rubies and coins down the screen, each kind with its own way of turning or
 * swaying. Their shared step removes a piece once it is well below the room.
 */
#include "dialogs/shower.h"

#include "assets/sprites/dialogs.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "director/utility.h"

namespace trail {

namespace {
constexpr double scatter = 30;
}

void Shower_piece::step() {
    if (position.y > world().bounds().bottom() + scatter)
        destroy();
}

void Shower_piece::draw(Canvas& canvas) {
    draw_with_shadow(canvas, sprite, position, look());
}

void Confetti::on_create() {
    constexpr int first_streamer = 4; // Streamers fall without turning.
    sprite = sprites::Confetti_spr;
    frame = random().whole(0, sprite.frame_count() - 1);
    angle = direction = random().real(250, 290);
    speed = random().real(2, 4);
    scale = {random().pick({-1.0, 1.0}), random().pick({-1.0, 1.0})};
    // Frames 0 to 3 turn by 10 a step, either way; from frame 4 on the piece keeps its starting
    // angle.
    spin_ = frame < first_streamer ? random().pick({-10, 10}) : 0;
}

void Confetti::step() {
    angle += spin_;
    Shower_piece::step();
}

void Falling_ruby::on_create() {
    sprite = sprites::Ruby_spr;
    scale = 0.48;
    position.x += random().real(-scatter, scatter);
    set_velocity({random().real(-2, 2), 0});
    gravity = 0.3;
    spin_ = random().pick({-1, 1});
}

void Falling_ruby::step() {
    angle += spin_ * speed;
    // The first frame lingers, for 25 to 100 steps' worth at these rates, and the others pass
    // quickly, so the ruby glints now and then.
    frame_speed = frame < 1 ? random().real(0.01, 0.04) : 0.3;
    Shower_piece::step();
}

void Falling_money::on_create() {
    sprite = sprites::Money_spr;
    frame = 1;
    position.x += random().real(-scatter, scatter);
    set_velocity({0, random().real(0.5, 1.8)});
    sway_ = random().real(0, 2 * pi);
}

void Falling_money::draw(Canvas& canvas) {
    advance_phase(sway_, 0.05);
    // Only the drawing sways; position falls straight and decides when the coin is removed. The
    // vertical part runs at twice the sideways rate, so at the far right, 40 out, it is back at 0
    // and the coin's angle is -40.
    const Vec2 swing{40 * std::sin(sway_), -5 * speed * std::cos(2 * sway_ - pi / 2)};
    canvas.sprite(sprite, position + swing, {.frame = frame, .angle = 35 * std::sin(sway_) - 75});
}

} // namespace trail
