/*
 * Turns the shaman's anger into weather. Other code may change `anger` freely: step compares it
 * with the last value and, on a difference, anger_changed limits it, saves it and starts or stops
 * rain and thunder. Timers carry the storm from flash to rumble and cool the anger down one point
 * at a time. A shaman who has been won over also keeps a waiting islander from leaving.
 */
#include "levelmap/shaman_home.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "creatures/vakuas.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/sound_control.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail {
namespace {

constexpr int music_fade_milliseconds = 2000;

// A won-over shaman holds an islander who stands at his door: each frame that finds the hold below `refill_below`
// adds `hold_per_refill` to it and puts off the islander's going by `hold_delay`.
constexpr int refill_below = 1350;
// A hold of 1349 is raised to 2009, while 1350 is left alone, so refills do not lift it above
// 2009.
constexpr int hold_per_refill = 660;
constexpr int hold_delay = seconds(60);

} // namespace

ShamanHome::ShamanHome() {
    sprite = sprites::ShamanHome_spr;
    depth = depths::landmark;
}

void ShamanHome::on_create() {
    // Silenced before the loop starts, so the rain is not heard until fade_rain_sound raises it.
    // The loop runs in dry weather too; only its gain changes.
    audio().set_gain(sounds::Rain_sound, 0);
    if (!audio().is_playing(sounds::Rain_sound))
        audio().loop(sounds::Rain_sound, 10);
    finding_node_.start(1);
    loading_anger_.start(50);
}

void ShamanHome::find_near_node() {
    near_node = world().nearest<Node>(position);
}

// The next step sees the loaded value as a change, which brings back the rain or thunder of an
// earlier try.
void ShamanHome::load_anger() {
    anger = save().whole("General", "shaman_anger");
}

// Taking off the full maximum brings any anger within its limits to 0. A ritual that does not win
// him over leaves an earlier win in place.
void ShamanHome::calm(bool win_over) {
    anger = std::max(anger - max_anger, 0);
    good_shaman = good_shaman || win_over;
}

void ShamanHome::cool_down() {
    anger = std::max(anger - 1, 0);
}

void ShamanHome::step() {
    if (anger != last_anger_)
        anger_changed();
    // Stored after anger_changed, which needs the old value and may limit the new one. A rise from
    // 3 to 4 is cut back to 3 there, and 3 is what gets remembered.
    last_anger_ = anger;
    fade_rain_sound();
    hurry(thundering_, rumbling_, cooling_);
    if (good_shaman)
        hold_islander();
    count_down(good_shaman_time);
}

/// The gain is set in every frame, since a visit to the library silences the rain and the settings change its volume.
void ShamanHome::fade_rain_sound() {
    // A full fade, in or out, takes 500 frames.
    rain_volume_ = std::clamp(rain_volume_ + (anger >= rain_anger ? 0.002 : -0.002), 0.0, 1.0);
    audio().set_gain(sounds::Rain_sound, global().sound_vol * rain_snd_vol * rain_volume_);
}

// near_node is null until its timer has run, and stays so if the map has no zone. An islander who
// is still walking is not held.
void ShamanHome::hold_islander() {
    if (!near_node || good_shaman_time >= refill_below)
        return;
    auto* guest = world().touching<Vakuas>(area_at(near_node->position));
    if (guest && !guest->moving) {
        good_shaman_time += hold_per_refill;
        guest->delay_departure(hold_delay);
    }
}

void ShamanHome::anger_changed() {
    anger = std::clamp(anger, 0, max_anger);
    // Only a step from 2 to 3 counts as a new storm. An anger of 3 loaded from the save arrives
    // while last_anger_ is 0 and is not counted again.
    if (anger == thunder_anger && last_anger_ == anger - 1)
        count_storm();
    save().write("General", "shaman_anger", anger);
    // Each change restarts the wait, and cool_down makes such a change itself, so the anger goes
    // from 3 to 0 in three runs of 90 seconds if nothing disturbs it. A dig at the maximum puts
    // the cooling off as well.
    if (anger > 0)
        cooling_.start(seconds(90));

    if (anger >= rain_anger) {
        start_rain();
    } else {
        // He grumbles in yellow when the anger rises to 1, not when it falls back there.
        if (anger > last_anger_)
            grumble(colours::yellow);
        for (Dark_rain& rain : all<Dark_rain>())
            rain.night = false;
    }

    if (anger >= thunder_anger) {
        start_thunder();
    } else if (thundering_.running()) {
        // Music is brought back only if a storm had turned it down.
        thundering_.stop();
        music_volgain(game(), true, music_fade_milliseconds);
    }
}

// Counted past level 14, and only while the first hero found has no shaman skill. The count is
// kept in the save, and every second storm shows the advert.
void ShamanHome::count_storm() {
    const Unit* hero = first<Unit>();
    if (global().level <= 14 || !hero || hero->shaman_skill > 0)
        return;
    const int storms = save().whole("General", "shaman_anger_count") + 1;
    save().write("General", "shaman_anger_count", storms);
    if (storms % 2 == 0)
        show_tutorial(game(), {"ads shaman"});
}

void ShamanHome::start_rain() {
    auto* rain = first<Dark_rain>();
    // `night` doubles as the mark that the rain has begun, so a rise from 2 to 3 does not repeat
    // the sound and the grumble.
    if (!rain || rain->night)
        return;
    rain->night = true;
    rain->rain_torch_page();
    audio().play(sounds::Shaman_sound, 8);
    grumble(colours::orange);
}

void ShamanHome::start_thunder() {
    // thunder restarts this timer at once, so a running timer stands for a storm that is under
    // way, between strikes too.
    if (thundering_.running())
        return;
    thundering_.start(random().whole(88, 140));
    audio().play(sounds::Shaman_sound, 8);
    music_volgain(game(), false, music_fade_milliseconds);
    grumble(colours::red);
}

void ShamanHome::grumble(Colour colour) {
    word_burst(game(), position + word_offset, Word::anger, {.tint = colour});
}

// One strike: a flash now, a second one in half the cases, and the rumble after a delay, as light
// outruns sound.
void ShamanHome::thunder() {
    thundering_.start(random().whole(250, 350));
    flash();
    if (random().one_in(2))
        second_flash_.start(5);
    rumbling_.start(random().whole(20, 50));
}

void ShamanHome::rumble() {
    audio().play(sounds::Thunder_sound, 2);
}

void ShamanHome::draw_hut(Canvas& canvas) const {
    draw_self(canvas);
    const Rect bar{position.x - 12, position.y - 35, 24, 4};
    // Digs can push the anger past the maximum before step limits it, hence the cap. An anger of 1
    // fills 8 of the bar's 24 units.
    const double share = std::min(1.0 * anger / max_anger, 1.0);
    canvas.sprite(sprites::Anger_bar_spr, bar.centre());
    if (share > 0)
        canvas.rectangle({bar.x, bar.y, bar.width * share, bar.height}, mix(colours::yellow, colours::red, share));
    canvas.sprite(sprites::Anger_bar_spr, bar.centre(), {.frame = 1});
}

void ShamanHome::draw(Canvas& canvas) {
    draw_hut(canvas);
    if (good_shaman) {
        canvas.text("!", position - Vec2{0, 20},
                    {.font = fonts::Font_button, .colour = colours::orange, .align = Align{}, .outline = colours::ink});
    }
}

// The flash is drawn and dimmed here and not in draw. Starting at 1 and losing 0.12 a time, it
// lasts 9 draws.
void ShamanHome::draw_snapshot(Canvas& canvas) {
    draw_hut(canvas);
    if (thunder_alpha > 0) {
        canvas.rectangle(view(), colours::white, thunder_alpha);
        thunder_alpha -= 0.12;
    }
}

void ShamanHome::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("anger", anger);
    fields.add("good_shaman", good_shaman);
    fields.add("good_shaman_time", good_shaman_time);
    fields.show("near_node", near_node ? near_node->node_id : no_zone);
}

} // namespace trail
