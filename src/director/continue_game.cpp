/*
 * Runs a menu sign that loads the last profile, and animates the island around it. decide_ready
 * sets ready from the storage; while it is false, a release is ignored and the lettering is not
 * drawn. Once the sign is chosen, a timer brings up the loading cover, and act loads the profile
 * and changes the room. The animation advances inside draw, through the phase ang_sin and the
 * smoke's size and goal.
 */
#include "director/continue_game.h"

#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "director/profile.h"
#include "director/utility.h"
#include "runtime/fields.h"

namespace trail {
namespace {

constexpr int tap_delay = 15;
constexpr int eruption_vibro = 79;

/// An offset in shares of the view.
constexpr Vec2 share(double across, double down) {
    return {across * view_width, down * view_height};
}

// Relative to the sign, so on_release moves it to the sign's position before testing the pointer.
constexpr Rect crater = Rect::around(share(-0.11, -0.47), share(0.063, 0.1));

} // namespace

Continue_game::Continue_game() : Menu_sign({0, 10}, {180, 70}, tap_delay) {
    sprite = sprites::Continue_game_spr;
}

void Continue_game::on_create() {
    smoke_goal_ = random().real(0.7, 1.3);
    decide_ready();
}

void Continue_game::decide_ready() {
    ready = game().storage.has_save(game().storage.last_profile());
}

void Continue_game::on_release() {
    if (!ready || any_sign_busy())
        return;
    Menu_sign::on_release();
    if (crater.moved(position).contains(pointer())) {
        game().vibrate(eruption_vibro);
        // billow_smoke keeps this goal until the 15 frames run out, then picks a calmer one
        // between 0.85 and 1.15.
        smoke_goal_ = 3;
        smoke_frames_ = 15;
    }
}

void Continue_game::choose() {
    Menu_sign::choose();
    // One frame less than the delay given to Menu_sign, 14 against 15, so that the cover precedes
    // the load.
    loading_.start(tap_delay - 1);
}

void Continue_game::cover_with_loading() {
    show_loading(game());
}

void Continue_game::act() {
    if (load_profile(game()))
        game().go_to(Room::Global_map);
    else
        game().platform.dialogs.show_message("Save file is broken.");
}

void Continue_game::draw(Canvas& canvas) {
    billow_smoke();
    draw_island(canvas);
    if (ready)
        draw_lettering(canvas);
    ang_sin += busy() ? 0.22 : 0.03;
}

void Continue_game::billow_smoke() {
    // Closes an eighth of the gap per draw: from 1 towards 3 the size goes to 1.25, then about
    // 1.47.
    smoke_size_ += (smoke_goal_ - smoke_size_) / 8;
    if (count_down(smoke_frames_)) {
        smoke_frames_ = random().whole(10, 17);
        smoke_goal_ = random().real(0.85, 1.15);
    }
}

void Continue_game::draw_island(Canvas& canvas) const {
    const auto part = [&](Sprite picture, int number, Vec2 offset, double bob = 0) {
        canvas.sprite(picture, position + offset + Vec2{0, bob}, {.frame = number});
    };
    canvas.sprite(sprites::Menu_img52, position + share(-0.106, -0.48), {.scale = smoke_size_});
    part(sprites::Menu_img7, 0, share(-0.081, -0.23));
    part(sprites::Menu_img7, 1, share(-0.081, -0.23), 1.1 * std::cos(ang_sin));
    part(sprites::Menu_img7, 2, share(-0.0625, -0.107));
    part(sprites::Menu_img7, 3, share(-0.06875, -0.107), 1.5 * std::sin(ang_sin));
    canvas.sprite(sprites::Menu_img52, position + share(-0.106, -0.47),
                  {.frame = 1, .scale = smoke_size_, .alpha = 0.5});
    part(sprites::Menu_img141, 0, share(0.025, -0.042));
    part(sprites::Menu_img141, 1, share(0.025, -0.042), 1.5 * std::sin(ang_sin - 1.3));
}

void Continue_game::draw_lettering(Canvas& canvas) const {
    // Russian lettering uses frames 3 to 5, other languages 0 to 2.
    const int plain = global().russian() ? 3 : 0;
    const Vec2 at = position + share(0, 0.042);
    canvas.sprite(sprite, at, {.frame = plain});
    canvas.sprite(sprite, at, {.frame = plain + 1, .alpha = busy() ? 1 : glint(ang_sin)});
    canvas.sprite(sprite, at + Vec2{0, 1.7 * std::cos(ang_sin - 0.9)}, {.frame = plain + 2});
}

void Continue_game::expose(Fields& fields) {
    Menu_sign::expose(fields);
    fields.add("ready", ready);
}

} // namespace trail
