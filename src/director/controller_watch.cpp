#include "dialogs/dialogs.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/mission.h"
#include "heroes/command_bar.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "runtime/strings.h"

namespace trail {
namespace {

constexpr int twilight = 600; ///< the last frames of a day or night, in which the light turns

// The waits before the loss screen: once no hero is left, or after a death that loses the level. The watcher then
// holds off until after the screen has come.
constexpr int loss_after_last_hero = 10;
constexpr int loss_after_death = 40;
constexpr int watch_after_death = 70;
/// The force hint shows when a hero next reaches a zone, or at the latest after this.
constexpr int force_hint_wait = 10000;

/// Whether a countdown that falls by `step` has reached or passed the mark with its last step.
bool just_passed(int count, int mark, int step) {
    return count <= mark && count > mark - step;
}

void turn_light(Game& game, Dark_night& overlay) {
    overlay.night = !overlay.night;
    if (overlay.night) {
        overlay.create_night_mask();
        return;
    }
    overlay.send_morning_enemies();
    for (Node& zone : game.world.all<Node>())
        if (zone.full_apples != 0)
            zone.apples = zone.full_apples;
}

} // namespace

void Controller::run_clock() {
    clock_.start(1);
    Dark_night* overlay = first<Dark_night>();
    if (room() != Room::Level_room || !overlay)
        return;

    time_x -= game_speed();
    if (just_passed(time_x, twilight, game_speed()))
        turn_light(game(), *overlay);
    if (time_x <= 0)
        time_x = overlay->night ? night_time : day_time;

    constexpr int counted_after = seconds(15);
    if (overlay->night && just_passed(time_x, night_time - counted_after, game_speed()))
        count_night();
}

/// After a few nights in the dark the player is told about torches.
void Controller::count_night() {
    constexpr int first_counted_level = 8;
    constexpr int nights_before_advice = 3;
    if (global().level < first_counted_level || global().torches)
        return;
    save().write("General", "night_count", ++global().night_count);
    if (global().night_count >= nights_before_advice && at_most(rain_gloom(game()), 0))
        show_tutorial(game(), Lesson::ads_torch, {"ads torch"});
}

bool Controller::outcome_on_hold() const {
    return game_over_.running() || loss_screen_open(game()) || dialog_open(game());
}

void Controller::hold_watcher() {
    if (watcher_.running() && outcome_on_hold())
        watcher_.add(game_speed());
}

void Controller::watch_level() {
    if (room() != Room::Level_room)
        return;
    watcher_.start(seconds(1));
    // A kept level that has just been entered again may still be frozen, so that no hero is found in it.
    if (outcome_on_hold() || pers_off > 0)
        return;
    // A death that lost the level while the start countdown kept the game over off comes to its loss screen here.
    if (!any<Unit>() || lost_by_death_) {
        game_over_.start(loss_after_last_hero);
        return;
    }
    if (world().first<Unit>([](const Unit& hero) { return !hero.left; }))
        return;
    // Everyone has gone. The level is won only by tasks still met, whatever has happened since the heroes were let out.
    if (mission_met(game()))
        show_victory(game());
    else
        game_over_.start(loss_after_last_hero);
}

void Controller::arm_game_over() {
    lost_by_death_ = true;
    game_over_.start(loss_after_death);
    watcher_.start(watch_after_death);
}

/// The loss screen waits unseen behind whatever dialog is open, so that the loss is not dropped for it.
void Controller::show_game_over() {
    show_loss_screen(game(), "game_over");
}

void Controller::show_briefing() {
    if (room() == Room::Level_room && !mission_text.empty())
        open_dialog(game(), mission_text);
}

void Controller::note_force_loss() {
    if (!starting())
        force_hint_.start(force_hint_wait);
}

void Controller::note_arrival() {
    if (force_hint_.running())
        force_hint_.start(1);
}

void Controller::show_force_hint() {
    show_hint_bubble(game(), Lesson::force, "force");
}

void Controller::deer_lost() {
    deer_check_.start(seconds(1));
}

void Controller::check_deer() {
    if (contains(mission_text, "catch_a_deer") && global().deers_cought == 0)
        show_loss_screen(game(), "out_of_deers");
}

} // namespace trail
