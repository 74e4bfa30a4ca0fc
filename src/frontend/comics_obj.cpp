/*
 * Plays the comic as a chain of phases that advances from draw, so its pace is counted in draws.
 * Each draw paints the scene and then lets play_phase count tick_ and move on when the phase is
 * over. The two caption phases have no count of their own: they hold until caption_tapped moves
 * them on. The rest of the world is deactivated on creation and wakes when the zeppelin has left,
 * just before the final fade.
 */
#include "frontend/comics_obj.h"

#include "assets/sounds.h"
#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/sound_control.h"
#include "director/utility.h"
#include "frontend/map_layers.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr Scale mirrored{-1, 1};
constexpr double hovering_at = 130;

/// None for a slot without a hero.
Sprite figure_of(int type) {
    const std::array figures{sprites::Comics_pers1, sprites::Comics_pers2, sprites::Comics_pers3,
                             sprites::Comics_pers4};
    // The empty sprite is what draw_scene tests for, so a missing second hero simply leaves a gap.
    return type >= 0 && type < hero_type::count ? figures[type] : Sprite();
}

} // namespace

Comics_obj::Comics_obj() {
    alpha = 0;
    depth = map_layers::comic;
}

void Comics_obj::on_create() {
    stop_music(game());
    audio().loop(sounds::Intro_music, music_priority);
    hide_loading(game());
    world().deactivate_all_but(*this);
}

void Comics_obj::on_destroy() {
    // Normally the world is awake already, since the end of flying_out wakes it; this covers a
    // comic that is destroyed earlier.
    world().activate_all();
    hide_loading(game());
    stop_music(game());
    audio().loop(sounds::Main_music, music_priority);
}

// Relies on the phases being declared in playing order. Each phase counts from 0, and the last one
// ends by destroying the comic instead of calling this.
void Comics_obj::next_phase() {
    phase_ = static_cast<Phase>(static_cast<int>(phase_) + 1);
    tick_ = 0;
}

void Comics_obj::draw(Canvas& canvas) {
    position = view().origin();
    if (phase_ == Phase::fading_in) {
        if (below(alpha, 1))
            alpha += 0.05;
        else
            next_phase();
    }
    // The black is solid from the first draw, so the map vanishes at once and only the figures
    // fade in. In the last phase it thins out together with them.
    canvas.rectangle(view(), colours::black, phase_ == Phase::fading_out ? alpha : 1);
    draw_scene(canvas);
    // Runs between the scene and the last sprite, so the zeppelin passes in front of the figures
    // but behind Comics_pers9.
    play_phase(canvas);
    advance_phase(canopy_sway_, 0.02);
    canvas.sprite(sprites::Comics_pers9, position + Vec2{400 + 10 * std::sin(canopy_sway_), 0});
}

void Comics_obj::draw_scene(Canvas& canvas) const {
    const auto place = [&](Sprite figure, Vec2 at, Scale facing) {
        if (figure)
            canvas.sprite(figure, position + at, {.scale = facing, .alpha = alpha});
    };
    place(sprites::Comics_back, {}, 1);
    place(sprites::Comics_pers8, {400, 270}, mirrored);
    place(figure_of(global().slot1.type), {225, 250}, 1);
    place(figure_of(global().slot2.type), {545, 245}, mirrored);
    place(sprites::Comics_pers5, {400, 451}, mirrored);
}

void Comics_obj::play_phase(Canvas& canvas) {
    switch (phase_) {
    case Phase::fading_in: break;
    case Phase::pause:
        if (++tick_ > 45)
            next_phase();
        break;
    case Phase::chant:
        // The cooldown starts at 0, so the first draw bursts at once. The 30 draws left in this
        // phase use up half the pause of 60, and the other 30 carry over into the caption phase
        // before the next burst.
        chant(60);
        if (++tick_ > 30) {
            // The phase changes before the bubble goes up, so a tap on the caption leads on from
            // the caption phase.
            next_phase();
            show_hint_bubble(game(), "comics1");
        }
        break;
    case Phase::first_caption: chant(80); break;
    case Phase::flying_in:
        tick_ += 2;
        // Flies from -88 to 132 (222 - 90), which nearly meets the hovering place of 130, so the
        // stop shows no jump. Flying out starts from that same place.
        draw_zeppelin(canvas, tick_ - 90);
        if (tick_ > 220) {
            next_phase();
            show_hint_bubble(game(), "comics2");
        }
        break;
    case Phase::second_caption: draw_zeppelin(canvas, hovering_at); break;
    case Phase::flying_out:
        tick_ += 4;
        draw_zeppelin(canvas, hovering_at + tick_);
        if (tick_ > 780) {
            next_phase();
            world().activate_all();
        }
        break;
    case Phase::fading_out:
        // From full opacity this takes about 29 draws.
        if ((alpha -= 0.035) < 0)
            destroy();
        break;
    }
}

void Comics_obj::chant(int pause) {
    if (chant_cooldown_ > 0) {
        --chant_cooldown_;
        return;
    }
    word_burst(game(), position + Vec2{400, 320}, Word::anger,
               {.tint = colours::orange, .start_size = 1.2, .depth = depth - 100});
    audio().play(sounds::Shaman_sound, 9);
    chant_cooldown_ = pause;
}

void Comics_obj::draw_zeppelin(Canvas& canvas, double across) {
    pendulum_ += 0.05;
    const double swing = 5 * std::sin(pendulum_);
    const Vec2 anchor = position + Vec2{across, -40};
    canvas.ellipse(position + Vec2{across, 330}, {70, 20}, colours::black, 0.4);
    canvas.sprite(sprites::Comics_pers7, anchor, {.scale = mirrored, .angle = swing});
    // Hangs 220 from the anchor and takes the same swing in both its place and its angle, so the
    // two sprites swing as one rigid body. The shadow follows only the flight across.
    canvas.sprite(sprites::Comics_pers6, anchor + polar(220, 278 + swing), {.scale = mirrored, .angle = swing});
}

void Comics_obj::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("phase", static_cast<int>(phase_));
    fields.show("tick", tick_);
}

} // namespace trail
