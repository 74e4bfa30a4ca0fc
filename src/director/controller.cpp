/*
 * Starts the director's services and runs its part of a frame. step counts down the trips between
 * rooms, answers a pause and, in the level room, builds a level that is waiting and drags the
 * view. begin_step comes before that and holds back pending level events while the player is away.
 * A level kept behind the library or the shop goes on through resume_kept_level once pers_off has
 * run out.
 */
#include "director/controller.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "director/device_settings.h"
#include "director/products.h"
#include "director/sound_control.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/shaman_home.h"
#include "runtime/strings.h"

namespace trail {
namespace {

constexpr int state_request_delay = 10;

} // namespace

Controller::Controller() : music(sounds::Level_music1) {
    persistent = true;
    depth = depths::head_up_display;
    // Zero is a valid picture frame, so empty slots need the separate mark no_hint.
    level_hints.fill(no_hint);
}

void Controller::on_create() {
    random() = Random(game().platform.device.fresh_seed());
    read_device_settings(game());
    analytics_seen_ = global().analize_que.size();
    apply_volumes(game());
    game().texts.fill(global().language);
    game().platform.device.keep_awake();
}

void Controller::on_game_start() {
    state_request_.start(state_request_delay);
    set_up_store(game());
}

/// What a level has on its way, a loss, its briefing or a lesson, waits while the player is in the library or the shop.
void Controller::begin_step() {
    // pers_off is still above 0 for some frames after the return, so the hold lasts until the kept
    // level resumes.
    if (room() == Room::Level_room && pers_off == 0)
        return;
    for (Timer* pending : {&deer_check_, &game_over_, &briefing_, &force_hint_})
        if (pending->running())
            pending->add(1);
}

void Controller::step() {
    hold_watcher();
    travel_to_shop();
    answer_pause();
    if (count_down(pers_off))
        resume_kept_level();
    run_start_countdown();
    watch_developer_digits();
    if (room() == Room::Level_room) {
        load_level();
        drag_view();
    }
}

void Controller::travel_to_shop() {
    // The countdown comes first in the condition and so runs in any room. If it ends anywhere but
    // on the world map, the trip lapses.
    if (count_down(goto_shop) && room() == Room::Global_map) {
        global().last_room = Room::Global_map;
        global().shop_pic = 1;
        game().go_to(Room::Shop_room);
    }
}

void Controller::answer_pause() {
    if (!world().paused() || room() == Room::Menu || room() == Room::Intro_room || room() == Room::Character_select)
        return;
    // On Windows Phone a pause in a level leads to the world map and ends bonus play; in the other
    // rooms that answer a pause it opens the dialog as elsewhere.
    if (game().runs_on(System::windows_phone) && room() == Room::Level_room) {
        global().bonus_playing = false;
        game().go_to(Room::Global_map);
    } else if (!dialog_open(game()) && !offer_open(game())) {
        state_request_.start(state_request_delay);
        open_pause_dialog(game());
    }
}

// Restarts the routines and the watcher, then brings the heroes' stats and the music's volume in
// line with the present state, the latter by comparing a hut's anger with thunder_anger.
void Controller::resume_kept_level() {
    start_routines();
    watcher_.start(4);
    for (Unit& hero : all<Unit>())
        hero.refresh_stats();
    for (const ShamanHome& hut : all<ShamanHome>())
        music_volgain(game(), hut.anger < ShamanHome::thunder_anger, 2000);
}

void Controller::start_routines() {
    clock_.start(5);
    tick_.start(5);
    reward_.start(seconds(2));
}

void Controller::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("river_image", definition.river_image);
    fields.add("trees", definition.trees);
    fields.add("line_count", definition.line_count);
    fields.add("level_type", definition.level_type);
    fields.add("time_x", time_x);
    fields.add("day_time", day_time);
    fields.add("night_time", night_time);
    fields.add("mission_text", mission_text);
    fields.add("lay_fruits", lay_fruits);
    fields.add("collect_gold", collect_gold);
    fields.add("collect_all_gold", collect_all_gold);
    fields.add("catch_a_deer", catch_a_deer);
    fields.add("catch_all_deers", catch_all_deers);
    fields.add("eat_an_apple", eat_an_apple);
    fields.add("eat_all_apples", eat_all_apples);
    fields.add("leave_a_ruby", leave_a_ruby);
    fields.add("take_more_than_ai", take_more_than_ai);
    fields.add("hurry_til_night", hurry_til_night);
    fields.add("auto_exit", auto_exit);
    fields.add("ruby_points", ruby_points);
    fields.add("deer_points", deer_points);
    fields.add("room_diagonal", room_diagonal);
    fields.add("show_art", show_art);
    fields.add("time_from_start", time_from_start);
    fields.add("camera_move", camera_move);
    fields.add("button_clicked", button_clicked);
    fields.add("long_tap_art", long_tap_art);
    fields.add("buttons_active", buttons_active);
    fields.add("full_points", full_points);
    fields.add("sel_bonus", sel_bonus);
    fields.add("pers_off", pers_off);
    fields.add("goto_shop", goto_shop);
    fields.show("music", std::string(music.data().name));
    // Slots count from 1, so the unused element 0 is left out.
    fields.show("level_hints", std::vector<int>(level_hints.begin() + 1, level_hints.end()));
    fields.show("mistery_list", join(mistery_list, " "));
    fields.add("last_mx", last_press.x);
    fields.add("last_my", last_press.y);
}

} // namespace trail
