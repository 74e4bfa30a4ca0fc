/*
 * Carries the game from one room to the next: a room start resets sound, font and random numbers,
 * then does what the new room needs. A level begins in stages: reset_level wipes the last try,
 * sets level_to_build_ and level_to_set_up_ and restarts the room, and set_up_level runs only when
 * run_start_countdown has brought time_from_start to its end. Other rooms share that countdown,
 * and a level kept while the player is elsewhere gets its remainder back from kept_countdown_.
 */
#include "assets/fonts.h"
#include "assets/sounds.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "director/utility.h"
#include "frontend/gmap_camera.h"
#include "levelmap/rubies.h"
#include "levels/level_file.h"

namespace trail {
namespace {

constexpr int level_countdown = 25;
constexpr int map_countdown = 20;
constexpr int library_countdown = 15;

void start_room_sounds(Game& game) {
    game.world.audio.set_gain(sounds::Rain_sound, 0);
    music_volgain(game, true, 0);
    game.world.audio.stop(sounds::Happy_music);
    // No track is started here; the controller's tick loops the one that is due.
    stop_music(game);
    if (game.global.use_pitch)
        set_effects_pitch(game, 1);
}

/// Forgets what the tries of an earlier level left in the save.
void clear_retry_state(Game& game) {
    Globals& global = game.global;
    global.super_amulet = global.speed_used = global.vaku_helped = 0;
    global.unit_dead = false;

    Ini& save = game.save();
    for (const char* key : {"super_amulet", "vaku_helped", "speed_use", "unit_dead"})
        save.write("General", key, 0.0);
    save.write("General", "balloon_calls", global.balloon_calls);
    for (const char* section : {"Nodes_good", "Nodes_bad", "Nodes force", "Node roads"})
        save.erase(section);

    for (const std::string& pile : pile_sections(save))
        save.erase(pile);
}

// Stops counting at max_tries but writes the count each time. While the count is above 1 it
// returns before clear_retry_state, so saved nodes, roads and piles outlive a lost try and are
// wiped on a first one.
void count_try(Game& game) {
    Globals& global = game.global;
    int& tries = global.level_try[global.level];
    if (tries < global.max_tries)
        ++tries;
    game.save().write("Levels", "try level " + std::to_string(global.level), tries);
    game.save().erase("Kills");
    if (tries > 1)
        return;
    clear_retry_state(game);
    if (global.level == Head_up_display::teaching_level)
        global.tutorials.set(Lesson::hint_icons);
}

/// A discount won in a bonus level lasts until the next level starts.
void end_discounts(Game& game) {
    game.global.vakuas_discount = game.global.pirate_discount = "0";
    for (const char* key : {"vakuas_discount", "pirate_discount", "discount_count"})
        game.save().write("General", key, "0");
}

void show_world_map_pages(Game& game, int full_points) {
    const Globals& global = game.global;
    const bool reading = !global.slot1.reading1.empty() || !global.slot2.reading1.empty();
    if (reading && !global.tutorials.pending(Lesson::close_library))
        show_tutorial(game, Lesson::read_please, {"read please"});
    if (full_points > 0)
        show_tutorial(game, Lesson::first_points, {"first points"});
}

} // namespace

void Controller::on_room_start() {
    start_routines();
    effects().confet_effect.clear();
    start_room_sounds(game());
    random() = Random(game().platform.device.fresh_seed());
    world().canvas.font = fonts::Font_text;
    world().canvas.align = {};
    if (room() != Room::Skill_room) {
        global().skill_inert = 0;
        global().skill_book.clear();
    }

    switch (room()) {
    case Room::Menu: end_try(); break;
    case Room::Intro_room: break;
    case Room::Character_select:
        if (!global().just_started)
            show_hint_bubble(game(), "second unit");
        global().skill_unit = global().slot1.type;
        time_from_start = map_countdown;
        break;
    case Room::Global_map:
        end_try();
        start_world_map();
        break;
    case Room::Level_room:
        // The exchange zeroes the stored value, so that a later entry cannot be given an old
        // countdown.
        if (world().room_kept())
            time_from_start = std::exchange(kept_countdown_, 0);
        // reset_level restarts the room, which leads back here with level_to_build_ already true;
        // without that test the reset would repeat without end. A pers_off other than 0 likewise
        // leaves the running try alone.
        if (!level_to_build_ && pers_off == 0)
            reset_level();
        break;
    case Room::Skill_room:
        time_from_start = library_countdown;
        show_hint_bubble(game(), Lesson::library, "library");
        break;
    case Room::Shop_room:
        if (global().shop_pic == 1)
            show_tutorial(game(), Lesson::vakuas_shop, {"vakuas shop"});
        else
            show_tutorial(game(), Lesson::pirate_shop, {"pirate shop"});
        break;
    }
}

void Controller::on_room_end() {
    // The library and the shop have a countdown of their own, and a level left for them in its first frames is to
    // finish its start when it goes on.
    if (room() == Room::Level_room && world().room_kept())
        kept_countdown_ = time_from_start;
    // Once tick finds either picture gone in a level, it builds the backdrop again.
    dark_image.free();
    global().back_image.free();
}

void Controller::start_world_map() {
    if (!starting())
        world().restart_room();
    time_from_start = map_countdown;

    constexpr int clouds = 20;
    for (int i = 0; i < clouds; ++i)
        create<Gmap_cloud>(world().bounds().at(random().real(0, 1), random().real(0, 1)));
    full_points = global().total_points();
    // A slot of 0 means there is none, and the earlier selection stays.
    if (const int slot = global().next_bonus_slot())
        sel_bonus = slot;
    global().skill_unit = global().slot1.type;
}

/// Nothing that one try has set going may reach the next, or another screen.
void Controller::end_try() {
    level_to_build_ = level_built_ = level_to_set_up_ = lost_by_death_ = false;
    briefing_.stop();
    game_over_.stop();
    deer_check_.stop();
    force_hint_.stop();
}

/// Begins a try. The room is restarted at the level's size, and the level is built in its first step.
void Controller::reset_level() {
    // Must come before the flags are set further down, because it clears level_to_build_ and
    // level_to_set_up_.
    end_try();
    time_from_start = level_countdown;
    watcher_.start(seconds(1));
    // Unless changed before then, a time_x of 0 makes the first counted step of run_clock reload
    // it from day_time or night_time, without crossing the twilight mark.
    time_x = 0;
    day_time = 10;
    level_hints.fill(no_hint);
    mistery_list.clear();
    auto_exit = false;
    long_tap_art = show_art = lay_fruits = ruby_points = deer_points = 0;
    // Assigning through the base reference resets only that part of the object; the rest of the
    // controller and of the globals, such as the money, keeps its values.
    static_cast<Mission&>(*this) = {};
    static_cast<Try_state&>(global()) = {};

    // Playing a passed level again is no try, so its counter and the saved retry state are left as
    // they are.
    if (!global().level_passed[global().level])
        count_try(game());
    save().write("General", "experience", global().experience);
    save().write("General", "money", global().money_count);
    end_discounts(game());

    level_to_build_ = level_to_set_up_ = true;
    // Planned before the restart, so that the restarted room takes the new size. A substitute
    // level brings its own width.
    game().plan(Room::Level_room).size = {substitute ? substitute->width : campaign_room_width(global().level),
                                          view_height};
    world().restart_room();
}

void Controller::run_start_countdown() {
    if (!starting())
        return;
    const bool level_starting = room() == Room::Level_room && level_to_set_up_;
    // Stopped at each step of the countdown, so that no loss screen comes up before the level is
    // set up. lost_by_death_ is not touched and still tells watch_level of the death.
    if (level_starting)
        game_over_.stop();
    camera_move = 1;
    if (!count_down(time_from_start, game_speed()))
        return;

    camera_move = 0;
    if (level_starting)
        set_up_level();
    else if (room() == Room::Global_map)
        show_world_map_pages(game(), full_points);
}

} // namespace trail
