#include "assets/sounds.h"
#include "creatures/monkey.h"
#include "dialogs/dialogs.h"
#include "dialogs/tutorial.h"
#include "director/pers_off.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "levelmap/bombardier2.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "support/level_test.h"

namespace trail {
namespace {

using testing::ElementsAre;

constexpr std::string_view deer_hunt = R"(
mission_text = "catch_a_deer"
roads = ["0-1"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [550, 240] }
)";

class Level_flow : public Level_test {
protected:
    void retry() {
        world().restart_room();
        step(2);
        skip_to_play();
    }

    /// To the library and back into the kept level.
    void visit_library(int frames) {
        world().keep_room(true);
        global().last_room = Room::Level_room;
        game().go_to(Room::Skill_room);
        step(frames);
        EXPECT_FALSE(loss_screen_open(game()));
        director().expect_return();
        world().create<Pers_off>({});
        game().go_to(Room::Level_room);
        step();
    }
};

TEST_F(Level_flow, a_level_opens_with_its_briefing_and_from_level_six_a_balloon) {
    start_fixture(deer_hunt, {.level = 5});
    EXPECT_EQ(director().time_from_start, 24);
    EXPECT_EQ(count<Bombardier2>(), 0);
    type(Key::back);
    step(10);
    EXPECT_FALSE(dialog_open(game()));
    step();
    EXPECT_TRUE(dialog_open(game(), "catch_a_deer"));

    start_fixture(short_trail, {.level = 6});
    EXPECT_EQ(count<Bombardier2>(), 1);
    EXPECT_FALSE(director().catch_a_deer);
}

TEST_F(Level_flow, rooms_are_as_wide_as_their_levels) {
    for (const auto& [level, width] : {std::pair{23, 800}, {24, 1200}, {27, 800}, {30, 1200}, {50, 1200}, {51, 800}}) {
        start({.level = level});
        EXPECT_EQ(world().bounds().width, width) << level;
    }
}

TEST_F(Level_flow, only_a_first_try_teaches_and_wipes_what_earlier_tries_left) {
    start_fixture(short_trail, {.level = 2});
    EXPECT_TRUE(tutorial_open(game()));
    skip_to_play();
    const auto leave_traces = [this] {
        for (const char* section : {"Kills", "Nodes_bad", "Laying_ruby 14", "Laying_ruby 15", "Laying_ruby 17"})
            save().write(section, "9", 1);
    };

    leave_traces();
    world().restart_room();
    step(2);
    EXPECT_FALSE(tutorial_open(game()));
    for (int tries = 2; tries < 8; ++tries)
        retry();
    EXPECT_EQ(save().whole("Levels", "try level 2"), 6);
    EXPECT_FALSE(save().has("Kills"));
    EXPECT_TRUE(save().has("Nodes_bad"));

    global().level = 4;
    retry();
    EXPECT_FALSE(save().has("Nodes_bad"));
    EXPECT_FALSE(save().has("Laying_ruby 15"));
    EXPECT_TRUE(save().has("Laying_ruby 17"));
}

TEST_F(Level_flow, a_bonus_level_uses_up_its_slot_and_counts_no_try) {
    start_fixture(short_trail,
                  {.level = 7, .bonus_slot = 3, .arrange = [](Globals& global) { global.pirate_discount = "won"; }});
    EXPECT_EQ(global().pirate_discount, "0");
    EXPECT_EQ(global().next_bonus_slot(), 4);
    EXPECT_EQ(save().whole("Bonus", "bonus 3", 1), 0);
    EXPECT_EQ(global().level_try[7], 0);
    EXPECT_FALSE(tutorial_open(game()));
    EXPECT_EQ(count<Bombardier2>(), 0);
}

TEST_F(Level_flow, the_end_of_the_countdown_sets_up_puzzle_and_hints_once) {
    start_fixture(R"(
roads = ["0-1-2"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [550, 240], gold = 1, hint_image = 2 }
2 = { at = [700, 240], art_image = 3 }
)",
                  {.level = 20, .arrange = [](Globals& global) { global.slot1.force = 0; }});
    global().mistery = "3.5.8";
    skip_to_play();
    visit_library(3);
    step(40);

    EXPECT_THAT(director().mistery_list, ElementsAre("3.5.8.3", "5.8.3.5", "8.3.5.8", "8.5.3.8", "5.3.8.5", "3.8.5.3"));
    EXPECT_EQ(director().level_hints[1], Controller::no_hint);
    EXPECT_EQ(director().level_hints[2], 13);
    EXPECT_EQ(director().show_art, 3);
    EXPECT_EQ(global().tired_complete, 1);
    EXPECT_EQ(global().level_try[20], 1);

    // The second slot's icon has closed up to the first place, where a long press opens it.
    tap({55, 23}, 10);
    EXPECT_FALSE(tutorial_open(game()));
    tap({55, 23}, 16);
    EXPECT_TRUE(tutorial_open(game()));
}

TEST_F(Level_flow, later_tries_deal_out_the_monkeys_rubies_one_each) {
    play(R"(
roads = ["0-1", "2-3"]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [200, 240] }
2 = { at = [600, 140], has_monkey = true }
3 = { at = [600, 340], has_monkey = true, monkey_amulet = 1 }
)",
         {.level = 4});
    EXPECT_EQ(save().whole("General", "monkey_a"), 1);
    retry();
    const auto monkeys = world().including_inactive<Monkey>();
    EXPECT_EQ(monkeys.at(0)->amulet, 1);
    EXPECT_EQ(monkeys.at(1)->amulet, 0);
}

TEST_F(Level_flow, the_clock_meets_each_mark_once_at_either_speed) {
    for (const int speed : {1, 2}) {
        play(R"(
night_time = 1201
roads = ["0-1"]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [200, 240], apples = 4 }
)",
             {.level = 8});
        const auto run_until = [&](auto condition) {
            return step_until([&] {
                global().global_speed = speed;
                return condition();
            });
        };
        const Dark_night& overlay = the<Dark_night>();
        zone_of(game(), 1)->apples = 1;
        director().time_x = 611;
        ASSERT_TRUE(run_until([&] { return overlay.night; }));
        EXPECT_EQ(director().time_x, speed == 1 ? 600 : 599);
        ASSERT_TRUE(run_until([&] { return !overlay.night; }));
        EXPECT_EQ(save().whole("General", "night_count"), 1);
        EXPECT_EQ(zone_of(game(), 1)->apples, 4);
        EXPECT_TRUE(world().audio.is_playing(sounds::Night_ambient));
        ASSERT_TRUE(run_until([&] { return director().time_x > 600; }));
        EXPECT_EQ(director().time_x, director().day_time);
    }
}

TEST_F(Level_flow, the_watcher_sees_victory_and_defeat) {
    play(short_trail, {.level = 4});
    the<Unit>().left = true;
    step(30);
    EXPECT_TRUE(dialog_open(game(), "victory"));

    play("[zones]\n0 = { at = [100, 240] }", {.level = 4});
    EXPECT_TRUE(step_until([&] { return loss_screen_open(game()); }, 40));
}

TEST_F(Level_flow, a_coming_loss_belongs_to_its_own_try) {
    for (const auto arm : {&Controller::arm_game_over, &Controller::deer_lost}) {
        for (const Room next : {Room::Level_room, Room::Global_map}) {
            play(deer_hunt, {.level = 4});
            (director().*arm)();
            step(25);
            game().go_to(next);
            step(60);
            EXPECT_FALSE(loss_screen_open(game()));
        }
        play(deer_hunt, {.level = 4});
        (director().*arm)();
        visit_library(100);
        EXPECT_TRUE(step_until([&] { return loss_screen_open(game()); }, 60));
    }
}

TEST_F(Level_flow, a_level_goes_on_after_a_visit_to_the_shop_from_its_dialog) {
    play(short_trail, {.level = 12});
    step(50);
    const int hero = the<Unit>().id();
    type(Key::back);
    step(30);
    const int clock = director().time_x;
    tap({40, 35});
    ASSERT_EQ(game().room(), Room::Shop_room);
    if (!world().any<English_box>())
        world().create<English_box>({});
    step(40);
    type(Key::back);
    step(40);
    ASSERT_TRUE(dialog_open(game(), "to_global"));
    EXPECT_EQ(director().time_x, clock);

    skip_to_play();
    step(60);
    EXPECT_EQ(the<Unit>().id(), hero);
    EXPECT_EQ(global().level_try[12], 1);
    EXPECT_LT(director().time_x, clock);
    EXPECT_TRUE(global().back_image.exists());
}

TEST_F(Level_flow, a_drag_moves_the_view_unless_it_starts_on_a_hero) {
    play("width = 1200" + std::string(short_trail), {.level = 4});
    const auto drag = [this](Vec2 from, double across) {
        press(from);
        step();
        move(from + Vec2{across, 15});
        step();
        release(from + Vec2{across, 15});
        step();
    };
    drag(zone_position(0) + Vec2{25, 0}, -200);
    EXPECT_EQ(world().view.x, 0);
    drag({700, 120}, -100);
    EXPECT_EQ(world().view.origin(), (Vec2{100, 0}));
    EXPECT_GT(director().camera_move, 0);
    drag({700, 120}, -600);
    EXPECT_EQ(world().view.x, 400);
}

TEST_F(Level_flow, a_pause_stops_a_level_but_not_the_menu) {
    pause();
    step(20);
    EXPECT_FALSE(dialog_open(game()));

    play(short_trail, {.level = 4});
    pause();
    step(20);
    EXPECT_TRUE(dialog_open(game(), "settings"));
    const int stopped_at = director().time_x;
    step(20);
    EXPECT_EQ(director().time_x, stopped_at);

    machine().web.requests.clear();
    skip_to_play();
    step(10);
    EXPECT_EQ(machine().web.requests.size(), 1u);
}

} // namespace
} // namespace trail
