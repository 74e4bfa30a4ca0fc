/*
 * Speeds the level up while the button is held. on_hold() counts frames in press_ and switches the
 * speed when the count reaches speed_up_time. A release or a cancelled press goes through
 * reset_game_speed(), which restores speed and pitch and puts the count back to not_held. Other
 * code may call that function too, and can choose to leave the count of a running hold alone.
 */
#include "heroes/speed_up_obj.h"

#include "assets/sprites/heroes.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/command_bar.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr Vec2 place_in_view{764, 452};

void set_game_speed(Game& game, int factor) {
    game.global.global_speed = factor;
    if (game.global.use_pitch)
        set_effects_pitch(game, factor >= 2 ? 1.5 : 1);
}

} // namespace

void reset_game_speed(Game& game, Hold hold) {
    if (hold == Hold::begins_again)
        for (Speed_up_obj& button : game.world.all<Speed_up_obj>())
            button.forget_hold();
    set_game_speed(game, global_speed1);
}

Speed_up_obj::Speed_up_obj() {
    sprite = sprites::Speed_up_spr;
    frame_speed = 0;
    depth = depths::command + 1;
}

void Speed_up_obj::on_create() {
    global().global_speed = global_speed1;
    end_step();
}

void Speed_up_obj::end_step() {
    position = view().origin() + place_in_view;
}

void Speed_up_obj::on_hold() {
    // A lost level runs to its end at normal speed, however long the button is held.
    if (!touches(pointer()) || loss_screen_open(game()))
        return;
    // A new hold starts from 0 and speeds up on its sixth frame. While a dialog or tutorial is
    // open, the count climbs from -20 instead and would need 26 frames.
    if (press_ < 0 && !dialog_open(game()) && !tutorial_open(game()))
        press_ = 0;
    // A press that began on a hero is his, and does not count towards the hold.
    if (director().pressed_on_hero())
        return;

    // Equality, not at least: the count runs on past 6, so the speed is set and the use is saved
    // once per hold.
    if (++press_ == speed_up_time) {
        set_game_speed(game(), global_speed2);
        save().write("General", "speed_use", ++global().speed_used);
    }
}

void Speed_up_obj::on_release() {
    // With no back key, iOS takes a short tap for it.
    const bool short_tap = press_ < 10 && press_ != not_held && director().button_clicked == 0;
    if (game().runs_on(System::ios) && short_tap && touches(Area::circle(pointer(), 4)))
        ask_pause_question(game(), "to_global");
    // This puts press_ back to not_held, so it must come after short_tap has been worked out.
    reset_game_speed(game());
}

/// Fast-forward lasts only while the press that began it does.
void Speed_up_obj::on_press_cancelled() {
    reset_game_speed(game());
}

void Speed_up_obj::draw(Canvas& canvas) {
    draw_snapshot(canvas);
    if (press_ > speed_up_time && touches(Area::circle(pointer(), 24))) {
        // Renewed with every frame drawn, so that the hold, and the moment after it, neither taps
        // a zone nor drags the view.
        director().button_clicked = frames_after_press;
        canvas.sprite(sprites::Fast_forward_sign_spr, view().centre(), {.scale = 3, .alpha = 0.22});
    }
}

void Speed_up_obj::draw_snapshot(Canvas& canvas) {
    // The comparison serves as the frame number: 0 at normal speed, 1 during fast-forward.
    canvas.sprite(sprite, position, {.frame = game_speed() > global_speed1});
    if (game().runs_on(System::ios)) {
        const Word_picture caption = picture_of(game(), Word::menu);
        canvas.sprite(caption.sprite, position + Vec2{0, 15}, {.frame = caption.frame, .scale = 0.6});
    }
}

void Speed_up_obj::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("press", press_);
}

} // namespace trail
