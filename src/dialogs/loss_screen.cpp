/*
 * Plays the cartoon that ends a lost level and then offers to retry or leave. The object waits
 * until nothing else holds the scene, begins, freezes the scene six frames later, and draws itself
 * through numbered phases: closing iris, laugh, shots, result. Each draw shows the current phase
 * and then advances it, so the cartoon is timed in draws. The result brings the text and the
 * buttons; a press stores the choice, which act() carries out behind the loading overlay.
 */
#include "dialogs/loss_screen.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "dialogs/panel.h"
#include "dialogs/result_tokens.h"
#include "dialogs/tutor_box.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/speed_up_obj.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr int iris_phase = 0;
constexpr int fade_in_phase = 1;
constexpr int last_laugh_phase = 2;
constexpr int first_shot_phase = 3;
constexpr int short_cartoon_phase = 8;
constexpr int step_aside_phase = 11;
constexpr int result_phase = 12;

constexpr double closed_iris = 0.2;
constexpr int monkey_priority = 8;

/// A piece of the cartoon, shown at half a frame a step.
struct Shot {
    Sprite sprite;
    double length; ///< in frames of the sprite
    std::optional<Sound> ends_with;
};

/// The phases from `first_shot_phase` on.
const std::array<Shot, result_phase - first_shot_phase> shots{{
    {sprites::Bigmonkey_spr2, 16.5, sounds::Monkey_snd_sw},
    {sprites::Bigmonkey_spr3, 1.5},
    {sprites::Bigmonkey_spr4, 1.5},
    {sprites::Bigmonkey_spr5, 4.5, sounds::Monkey_snd_sq},
    {sprites::Bigmonkey_spr6, 2.5},
    {sprites::Bigmonkey_spr7, 5.5, sounds::Monkey_snd_dr},
    {sprites::Bigmonkey_spr8, 2.5, sounds::Monkey_snd_sp},
    {sprites::Bigmonkey_spr9, 1.5},
    {sprites::Banana_squeeze, 5.5},
}};

// Phases after the last shot keep its picture. A phase below `first_shot_phase` must not come
// here, as the index would wrap round to a huge number.
const Shot& shot_of(int phase) {
    return shots[static_cast<std::size_t>(std::min(phase, step_aside_phase) - first_shot_phase)];
}

} // namespace

Big_monkey::Big_monkey(std::string_view kind) {
    type = kind;
    depth = depths::loss_screen;
}

void Big_monkey::on_create() {
    made_in_ = world().frame();
    if (!kept_waiting())
        begin();
}

void Big_monkey::step() {
    if (!begun_ && !kept_waiting())
        begin();
}

/// A dialog or a page of the teacher is still to be dealt with, and whatever it leads to, such as the library; or the
/// level is back from the library or the shop and not yet going on, so that a retry would find it half resumed.
bool Big_monkey::kept_waiting() {
    return dialog_open(game()) || any<Tutor_box_freeze>() || director().pers_off > 0;
}

void Big_monkey::begin() {
    begun_ = true;
    // The button itself holds off while the level is lost.
    reset_game_speed(game(), Hold::left_alone);
    freezing_.start(6);
}

void Big_monkey::freeze() {
    stop_music(game());
    freeze_scene(freeze_plans::loss_screen);
    stop_sounds(game());
}

void Big_monkey::close_box() {
    world().destroy_all<Money>();
    Button_box::close_box();
}

void Big_monkey::on_destroy() {
    // One that is taken back before it began has stopped nothing.
    if (begun_)
        close_box();
    Button_box::on_destroy();
}

void Big_monkey::press_dialog_button(Slot slot) {
    // The choice is kept because act() runs later. When launch_coins() returns true, nothing is
    // started here.
    action_ = slot;
    if (!launch_coins())
        acting_.start(1);
}

void Big_monkey::act() {
    global().bonus_playing = false;
    show_loading(game());
    if (action_ == Slot::yes) {
        retrying_.start(1);
    } else {
        close_box();
        leaving_.start(1);
    }
}

void Big_monkey::retry() {
    close_box();
    world().restart_room();
}

void Big_monkey::draw(Canvas& canvas) {
    if (!begun_)
        return;
    draw_frozen_scene(canvas);
    draw_snapshot(canvas);
    draw_fitted(canvas, text_, Rect::around(position + Vec2{50, -50}, {205, 85}),
                {.font = fonts::Font_button, .colour = colours::gold, .scale = 1.1, .outline = colours::ink});
    advance();
}

void Big_monkey::draw_snapshot(Canvas& canvas) {
    if (!begun_)
        return;
    if (phase_ == iris_phase && circle_scale_ > closed_iris) {
        draw_iris(canvas, view(), position, circle_scale_);
        return;
    }
    canvas.rectangle(view().widened(1), colours::black);
    if (phase_ != iris_phase)
        draw_cartoon(canvas);
}

void Big_monkey::draw_cartoon(Canvas& canvas) const {
    // At the end the monkey and his spotlight make room for the text.
    constexpr Vec2 aside{-276, 6};
    // The move aside runs over the last shot alone. The easing starts and ends gently: a share of
    // 0.25 becomes 0.156, while 0.5 stays 0.5 and puts the monkey 138 to the left at a scale of
    // 0.83.
    const double share = phase_ < step_aside_phase ? 0 : phase_ > step_aside_phase ? 1 : img_ / shot_of(phase_).length;
    const double eased = share * share * (3 - 2 * share);
    const Vec2 at = position + aside * eased;
    const Look stage{.scale = 1 - 0.34 * eased, .alpha = phase_ == fade_in_phase ? std::min(fade_, 1.0) : 1};

    canvas.sprite(sprites::Monkey_light, at, stage);
    canvas.sprite(sprites::Monkey_shadow, at, stage);
    Look monkey = stage;
    monkey.frame = img_;
    canvas.sprite(phase_ < first_shot_phase ? sprites::Bigmonkey_spr1 : shot_of(phase_).sprite, at, monkey);
}

void Big_monkey::advance() {
    if (phase_ == iris_phase)
        close_iris();
    else if (phase_ <= last_laugh_phase)
        laugh();
    else if (phase_ < result_phase)
        play_shot();
    else if (phase_ == result_phase)
        show_result();
    else
        img_ += 0.2;
}

// From a scale of 1 the iris closes in 18 draws, and the next draw picks the phase. A try count of
// 0 or 1 leads to the laugh and the whole cartoon; a higher one skips to phase 8, the sixth shot
// (8 - 3 = index 5).
void Big_monkey::close_iris() {
    if (circle_scale_ > closed_iris) {
        circle_scale_ *= 0.91;
    } else if (global().level_try[global().level] <= 1) {
        phase_ = fade_in_phase;
        audio().play(sounds::Monkey_snd_lau, monkey_priority);
    } else {
        phase_ = short_cartoon_phase;
        img_ = 0;
    }
}

// The frames swing between 1 and 8 while the fade-in adds 0.015 a draw, about 67 draws from
// nothing to full. Then the laugh goes on until the swing is back at 1, so that the first shot
// does not cut it off midway.
void Big_monkey::laugh() {
    img_ += img_dir_;
    if (img_ >= 8 || img_ <= 1)
        img_dir_ = img_ >= 8 ? -1 : 1;

    if (phase_ == last_laugh_phase && img_ <= 1) {
        phase_ = first_shot_phase;
        img_ = 0;
    } else if (fade_ < 1) {
        fade_ += 0.015;
    } else {
        phase_ = last_laugh_phase;
    }
}

void Big_monkey::play_shot() {
    const Shot& shot = shot_of(phase_);
    img_ += 0.5;
    // The exact comparison works because steps of a half have no rounding error; the sound comes
    // on the fourth draw of the shot.
    if (phase_ == first_shot_phase && img_ == 2)
        audio().play(sounds::Monkey_snd_ow, monkey_priority);
    if (img_ < shot.length)
        return;

    if (shot.ends_with)
        audio().play(*shot.ends_with, monkey_priority);
    // After the last shot the frame is not reset, so the picture goes on from there once the
    // result is up.
    if (++phase_ < result_phase)
        img_ = 0;
}

void Big_monkey::show_result() {
    // Moving the phase on makes this run once; a second run would add the buttons again.
    ++phase_;
    text_ = text_of("Message " + type);
    // While `bonus_playing` is set there is no retry, and the exit button stands at 50, midway
    // between the two usual places, -77 and 177.
    if (!global().bonus_playing)
        add_button({Slot::yes, "Button retry", Role::retry, {177, 75}});
    add_button({Slot::no, "Button exit", Role::exit, {global().bonus_playing ? 50.0 : -77.0, 75}});
    stop_music(game());
    audio().play(sounds::Lose_sound, 10);
}

void Big_monkey::expose(Fields& fields) {
    Button_box::expose(fields);
    fields.show("phase", phase_);
    fields.show("text1", text_);
}

void show_loss_screen(Game& game, std::string_view kind) {
    // A level ends once: a victory already on its way or another loss keeps this one off.
    if (victory_open(game) || !game.world.including_inactive<Big_monkey>().empty())
        return;
    game.world.create<Big_monkey>(game.world.view.centre(), kind);
}

bool loss_screen_open(Game& game) {
    return game.world.any<Big_monkey>();
}

// show_loss_screen() does not check its kind against this list. The kind picks the text, so
// "time_over" needs the key "Message time_over".
std::vector<std::string> loss_kinds() {
    return {"game_over", "out_of_deers", "time_over", "ai_have_won", "lost", "zep_fly_away"};
}

} // namespace trail
