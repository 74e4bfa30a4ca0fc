/*
 * Plays small levels frame by frame and checks what happens when: the opening countdown,
 * briefings, tries, night, victory and loss, pauses, and trips to the library or the shop. Each
 * test writes its level as text, starts it, then steps frames and reads the director, the globals
 * and the save, which carry state from one try or room to the next. Tests about the opening stop
 * right after start_fixture, while the others move on to play first. Level_flow holds the shared
 * moves, and Try_end builds on it to cross each pending event with each way of ending a try.
 */
#include "assets/sounds.h"
#include "creatures/monkey.h"
#include "dialogs/dialog_test.h"
#include "dialogs/dialogs.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/loss_screen.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/mission.h"
#include "director/pers_off.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "levelmap/bombardier2.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levels/hint_icons.h"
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

class Level_flow : public Dialog_test {
protected:
    // The two steps let the restarted room come up before skip_to_play passes over its opening.
    void retry() {
        world().restart_room();
        step(2);
        skip_to_play();
    }

    /// To the library and back into the kept level.
    void visit_library(int frames) {
        // The room has to be marked as kept before go_to leaves it; the way back below relies on
        // finding the same level again.
        world().keep_room(true);
        global().last_room = Room::Level_room;
        game().go_to(Room::Skill_room);
        step(frames);
        // Looked at while still in the library: a loss of the level must not show in another room.
        EXPECT_FALSE(loss_screen_open(game()));
        director().expect_return();
        world().create<Pers_off>({});
        game().go_to(Room::Level_room);
        step();
    }

    // first gives null when no page is up, so the pointer is tested before ready is read.
    bool page_ready() {
        const Tutor_box_freeze* page = world().first<Tutor_box_freeze>();
        return page && page->ready;
    }
    /// Once its buttons take taps.
    const MessageBox& wait_for_dialog(std::string_view kind) {
        // Gives the box only when it is of the wanted kind, built, and already has its yes button;
        // until then it gives null and the wait goes on.
        const auto ready = [&] {
            const MessageBox* box = world().first<MessageBox>();
            return box && box->type == kind && box->built() && box->button(Slot::yes) ? box : nullptr;
        };
        // ASSERT macros need a function that returns void, and this one returns the box, so a wait
        // of 60 frames in vain throws instead.
        if (!step_until(ready, 60))
            throw std::runtime_error("no dialog " + std::string(kind));
        // step_until tells only whether the box came, so it is looked up once more for the
        // reference.
        return *ready();
    }
};

TEST_F(Level_flow, a_level_opens_with_its_briefing_and_from_level_six_a_balloon) {
    start_fixture(deer_hunt, {.level = 5});
    EXPECT_EQ(director().time_from_start, 24);
    EXPECT_EQ(count<Bombardier2>(), 0);
    // Back does nothing during the opening: ten steps on no dialog stands, and the step after that
    // brings the briefing.
    type(Key::back);
    step(10);
    EXPECT_FALSE(dialog_open(game()));
    step();
    EXPECT_TRUE(dialog_open(game(), "catch_a_deer"));

    start_fixture(short_trail, {.level = 6});
    EXPECT_EQ(count<Bombardier2>(), 1);
    // The task of the level before, to catch a deer, must not carry over into this one.
    EXPECT_FALSE(director().catch_a_deer);
}

TEST_F(Level_flow, rooms_are_as_wide_as_their_levels) {
    // The pairs stand on both sides of each change of width, such as 23 and 24, or 50 and 51. The
    // first names std::pair because the type of the list is deduced from it; bare braces
    // throughout would not compile.
    for (const auto& [level, width] : {std::pair{23, 800}, {24, 1200}, {27, 800}, {30, 1200}, {50, 1200}, {51, 800}}) {
        start({.level = level});
        EXPECT_EQ(world().bounds().width, width) << level;
    }
}

TEST_F(Level_flow, only_a_first_try_teaches_and_wipes_what_earlier_tries_left) {
    start_fixture(short_trail, {.level = 2});
    EXPECT_TRUE(tutorial_open(game()));
    skip_to_play();
    // Writes an entry into each section, so that has tells later which sections a new start wiped
    // and which it kept.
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
    // Seven starts are played past their opening here, the first and six retries, and the saved
    // number is 6, so it is not simply the number of starts.
    EXPECT_EQ(save().whole("Levels", "try level 2"), 6);
    EXPECT_FALSE(save().has("Kills"));
    // Kills goes with any new try, but Nodes_bad outlasts the later tries of the same level.
    EXPECT_TRUE(save().has("Nodes_bad"));

    // With the level changed before the restart, the same room comes up as a first try of level 4.
    // That wipes Nodes_bad and Laying_ruby 15, while Laying_ruby 17 stays.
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
    // A plain level 7 would have its balloon, as levels from six on do; a bonus level has none.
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
    // Set between the start and the end of the countdown, since it is the end that turns it into
    // mistery_list.
    global().mistery = "3.5.8";
    skip_to_play();
    // The visit brings the room up again after its set-up; a set-up run twice would show in the
    // counts of 1 below.
    visit_library(3);
    step(40);

    EXPECT_THAT(director().mistery_list, ElementsAre("3.5.8.3", "5.8.3.5", "8.3.5.8", "8.5.3.8", "5.3.8.5", "3.8.5.3"));
    // hint_image is the index into level_hints: the level gives a 2 and no 1, so entry 1 stays
    // empty and entry 2 gets its icon.
    EXPECT_EQ(director().level_hints[1], Controller::no_hint);
    EXPECT_EQ(director().level_hints[2], 13);
    EXPECT_EQ(director().show_art, 3);
    EXPECT_EQ(global().tired_complete, 1);
    EXPECT_EQ(global().level_try[20], 1);

    // The second slot's icon has closed up to the first place, where a long press opens it.
    tap({55, 23}, 10);
    // Held for 10 frames the press is too short to open the hint; 16 frames are enough.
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
    // The level text gives the ruby to the monkey of zone 3. On the second try the saved total of
    // 1 is dealt out from the front of the list instead, so the first monkey has it and the second
    // has none.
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
                // Set again at each check, so that the whole run goes at this speed.
                global().global_speed = speed;
                return condition();
            });
        };
        const Dark_night& overlay = the<Dark_night>();
        // Taken down from 4 to 1, so that the refill by the end of the night can be seen.
        zone_of(game(), 1)->apples = 1;
        // 611 is odd on purpose of the count: at speed 2 the clock goes 603, 601, 599 and never
        // equals 600, so night must fall when the mark is passed, not only when it is hit. At
        // speed 1 it stops on 600 itself.
        director().time_x = 611;
        ASSERT_TRUE(run_until([&] { return overlay.night; }));
        EXPECT_EQ(director().time_x, speed == 1 ? 600 : 599);
        ASSERT_TRUE(run_until([&] { return !overlay.night; }));
        EXPECT_EQ(save().whole("General", "night_count"), 1);
        EXPECT_EQ(zone_of(game(), 1)->apples, 4);
        EXPECT_TRUE(world().audio.is_playing(sounds::Night_ambient));
        // The clock runs down, so after nightfall it can be above 600 only once it has been set
        // back to day_time.
        ASSERT_TRUE(run_until([&] { return director().time_x > 600; }));
        EXPECT_EQ(director().time_x, director().day_time);
    }
}

TEST_F(Level_flow, the_watcher_sees_victory_and_defeat) {
    play(short_trail, {.level = 4});
    the<Unit>().left = true;
    step(30);
    EXPECT_TRUE(dialog_open(game(), "victory"));

    // A level without a hero is lost from the start, so the loss screen comes by itself.
    play("[zones]\n0 = { at = [100, 240] }", {.level = 4});
    EXPECT_TRUE(step_until([&] { return loss_screen_open(game()); }, 40));
}

TEST_F(Level_flow, the_tasks_decide_whether_the_heroes_may_leave_what_they_are_told_and_what_the_arrows_show) {
    struct Case {
        const char* what;
        Mission mission;
        int apples_eaten;
        int deer_caught;
        int rubies_collected; ///< of the two buried
        int rubies_carried;   ///< by the hero on the exit
        bool met;
        std::vector<std::string_view> briefings;
        bool arrows_lit;
    };
    // The three answers are not the same question. A ruby collected but carried by nobody leaves
    // the task unmet, yet gives no briefing and lights the arrows; exactly half the rubies lets
    // the heroes leave, yet the briefing is still given.
    const Case cases[] = {
        {"nothing asked", {}, 0, 0, 0, 0, true, {}, true},
        {"an apple, none eaten", {.eat_an_apple = true}, 0, 0, 0, 0, false, {"eat_an_apple"}, false},
        {"an apple, one eaten", {.eat_an_apple = true}, 1, 0, 0, 0, true, {}, true},
        {"every apple, three of four eaten", {.eat_all_apples = true}, 3, 0, 0, 0, false, {"eat_all_apples"}, false},
        {"every apple, all eaten", {.eat_all_apples = true}, 4, 0, 0, 0, true, {}, true},
        {"every deer, none caught", {.catch_all_deers = true}, 0, 0, 0, 0, false, {"catch_all_deers"}, false},
        {"a ruby, collected and carried by nobody", {.collect_gold = true}, 0, 0, 1, 0, false, {}, true},
        {"a ruby, carried to the exit", {.collect_gold = true}, 0, 0, 1, 1, true, {}, true},
        {"every ruby, one of two", {.collect_all_gold = true}, 0, 0, 1, 1, false, {"collect_all_gold"}, false},
        {"more than half, half", {.take_more_than_ai = true}, 0, 0, 1, 1, true, {"take_more_than_ai"}, true},
        {"two tasks",
         {.catch_all_deers = true, .eat_an_apple = true},
         0,
         0,
         0,
         0,
         false,
         {"eat_an_apple", "catch_all_deers"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(R"(
roads = ["0-1", "0-2"]
[zones]
0 = { at = [400, 240], has_unit = true, is_exit = true }
1 = { at = [400, -40] }
2 = { at = [600, 240], apples = 4, has_deer = true, gold = 2 }
)",
             {.level = 4});
        // Assigns only the Mission part of the director, so its clock and the rest of its state
        // stay as play left them.
        static_cast<Mission&>(director()) = c.mission;
        global().apples_eaten = c.apples_eaten;
        global().deers_cought = c.deer_caught;
        global().gold_collected = c.rubies_collected;
        the<Unit>().gold = c.rubies_carried;
        EXPECT_EQ(mission_met(game()), c.met);
        // The order of the briefings counts too: with two tasks the apple comes before the deer,
        // whatever the order of the fields in Mission.
        EXPECT_EQ(unmet_briefings(game()), c.briefings);
        EXPECT_EQ(exit_arrows_lit(game()), c.arrows_lit);
    }
}

/// A level with a first-try page, from which the library and the shop can be reached, a deer to catch and a hint icon.
constexpr std::string_view far_trail = R"(
mission_text = "catch_a_deer"
roads = ["0-1"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [550, 240], hint_image = 1 }
)";
constexpr int far_level = 13;
// What level_hints[1] holds once far_level is set up. The icon depends on the level, so the two
// constants change together.
constexpr int far_hint_icon = 4;

/// What a try sets going that comes some frames later.
enum class Under_way { game_over, deer_loss, force_lesson, opening };
// Indexed by the value of Under_way, so the names must keep the order of the enumerators;
// ending_names goes with Ending in the same way.
constexpr std::array under_way_names{"the game over", "the loss of the deer", "the force lesson",
                                     "the briefing and the set-up"};

enum class Ending { retry, leave, death_then_leave, death_then_retry, victory, library, shop };
constexpr std::array ending_names{"retry",   "leave", "death, then leave", "death, then retry", "victory",
                                  "library", "shop"};

/// What one try set going belongs to that try: no later try and no other screen meets it. A level left for the
/// library or the shop waits for the player, and it all comes there when he is back.
class Try_end : public Level_flow {
protected:
    void set_going(Under_way thing) {
        // The force lesson is marked as pending from the start, since came takes a flag no longer
        // pending as the sign that the lesson was given.
        start_fixture(far_trail,
                      {.level = far_level, .arrange = [](Globals& global) { global.tutorials.set(Lesson::force); }});
        // The opening has to be caught while the page holds it up, so this case returns before
        // skip_to_play would pass over it.
        if (thing == Under_way::opening) {
            ASSERT_TRUE(step_until([this] { return page_ready(); }, 30));
            return;
        }
        skip_to_play();
        switch (thing) {
        case Under_way::game_over: director().arm_game_over(); break;
        case Under_way::deer_loss: director().deer_lost(); break;
        case Under_way::force_lesson:
            // One point of force is lost, and the step lets the game notice it; the lesson itself
            // waits for the next arrival.
            the<Unit>().force -= 1;
            step();
            break;
        case Under_way::opening: break;
        }
    }

    void end_try(Ending ending) {
        // Read before the level is left: after a retry, the count growing past it shows that the
        // new try has begun.
        const int tries = global().level_try[far_level];
        switch (ending) {
        case Ending::death_then_leave:
        case Ending::death_then_retry:
            the<Unit>().destroy();
            ASSERT_TRUE(step_until([this] { return loss_screen_ready(); }, 300));
            choose(the<Big_monkey>(), ending == Ending::death_then_leave ? Slot::no : Slot::yes);
            break;
        case Ending::victory:
            // Without the deer the task would be unmet and the hero's leaving would bring no
            // victory.
            global().deers_cought = 1; // the level's task
            the<Unit>().left = true;
            choose(wait_for_dialog("victory"), Slot::yes);
            break;
        default:
            type(Key::back);
            if (ending == Ending::retry) {
                choose(wait_for_dialog("to_global"), Slot::b3);
                choose(wait_for_dialog("retry"), Slot::yes);
            } else if (ending == Ending::leave) {
                choose(wait_for_dialog("to_global"), Slot::yes);
            } else {
                wait_for_dialog("to_global");
                tap(ending == Ending::library ? Vec2{760, 30} : Vec2{40, 30});
            }
        }

        // The choice above only starts the change, so this waits until the new try or the new room
        // is really there.
        switch (ending) {
        case Ending::retry:
        case Ending::death_then_retry:
            ASSERT_TRUE(step_until([&] { return global().level_try[far_level] > tries; }, 60));
            skip_to_play();
            break;
        case Ending::library: ASSERT_TRUE(reach(Room::Skill_room)); break;
        case Ending::shop: ASSERT_TRUE(reach(Room::Shop_room)); break;
        default: ASSERT_TRUE(reach(Room::Global_map, 120));
        }
    }

    /// Out of the library or the shop, and on in the level from the dialog that the player left it by.
    void come_back() {
        // Back is typed with an English_box in the room, so one is made when there is none.
        if (!world().any<English_box>())
            world().create<English_box>({});
        type(Key::back);
        ASSERT_TRUE(reach(Room::Level_room, 60));
        wait_for_dialog("to_global");
        type(Key::back);
        step(2);
    }

    /// The hero walks to the next zone: the first arrival after a loss of force brings its lesson.
    bool arrive() {
        // Being in zone 1 is not enough: the hero must also be idle, so the walk has ended.
        tap_zone(1);
        return step_until([this] { return the<Unit>().idle() && the<Unit>().node_id == 1; }, 120);
    }

    /// Whether it has come; the force lesson may have gone by, but it leaves its flag spent.
    bool came(Under_way thing) {
        switch (thing) {
        case Under_way::game_over:
        case Under_way::deer_loss: return loss_screen_open(game());
        case Under_way::force_lesson: return !global().tutorials.pending(Lesson::force);
        case Under_way::opening: return dialog_open(game(), "catch_a_deer");
        }
        return false;
    }

    /// Whether it comes in the level, when the player does there what brings it.
    bool comes_in_the_level(Under_way thing) {
        switch (thing) {
        case Under_way::game_over:
        case Under_way::deer_loss: return step_until([&] { return came(thing); }, 60);
        case Under_way::force_lesson:
            // The lesson comes only on arrival, and then within 2 steps. Its box must be there
            // too, as the spent flag alone would not show that the player saw it.
            return arrive() && step_until([&] { return came(thing); }, 2) && world().any<Tutor_box_unfreeze>();
        case Under_way::opening: {
            if (!step_until([this] { return page_ready(); }, 30))
                return false;
            // The page holds the briefing back until it is tapped away.
            tap_in_room(the<Tutor_box_freeze>().tap_point());
            const bool briefed = step_until([&] { return came(thing); }, 30);
            skip_to_play();
            // The hint is set at the end of the countdown, so it is read after skip_to_play.
            return briefed && director().level_hints[1] == far_hint_icon;
        }
        }
        return false;
    }

    /// The frames within which it would come.
    static int wait(Under_way thing) {
        constexpr int force_lesson_wait = 10000;
        constexpr int loss_or_briefing_wait = 40;
        // 10030 frames for the lesson and 70 for the others. The 70 go beyond the 60 in which
        // comes_in_the_level expects a loss, so anything still under way would have shown by then.
        return (thing == Under_way::force_lesson ? force_lesson_wait : loss_or_briefing_wait) + 30;
    }

private:
    bool loss_screen_ready() {
        const Big_monkey* loss = world().first<Big_monkey>();
        return loss && loss->button(Slot::no);
    }
};

TEST_F(Try_end, takes_along_what_the_try_set_going_unless_its_level_waits_behind_the_library_or_the_shop) {
    // A death brings a game over of its own and a victory comes only with no loss on its way, so the lesson alone meets
    // them; the opening frames can be left only over the first-try page.
    const std::vector<std::pair<Under_way, std::vector<Ending>>> table{
        {Under_way::game_over, {Ending::retry, Ending::leave, Ending::library, Ending::shop}},
        {Under_way::deer_loss, {Ending::retry, Ending::leave, Ending::library, Ending::shop}},
        {Under_way::force_lesson,
         {Ending::retry, Ending::leave, Ending::death_then_leave, Ending::death_then_retry, Ending::victory,
          Ending::library, Ending::shop}},
        {Under_way::opening, {Ending::library, Ending::shop}},
    };
    for (const auto& [thing, endings] : table) {
        for (const Ending ending : endings) {
            SCOPED_TRACE(std::string(under_way_names[static_cast<std::size_t>(thing)]) + ", then " +
                         ending_names[static_cast<std::size_t>(ending)]);
            set_going(thing);
            end_try(ending);
            const bool kept = ending == Ending::library || ending == Ending::shop;
            // After a retry the lesson could come only on an arrival, so without this walk the
            // wait below would prove nothing.
            if (game().room() == Room::Level_room && thing == Under_way::force_lesson) {
                EXPECT_TRUE(arrive()) << "the next try's first arrival";
            }
            step(wait(thing));
            EXPECT_FALSE(came(thing));
            // Staying away in the other room is half of the rule; back in the level, the same
            // thing must still come.
            if (kept) {
                come_back();
                EXPECT_TRUE(comes_in_the_level(thing));
            }
        }
    }
}

/// A level with its briefing, a hint icon, a ruby in a zone and a monkey that carries another.
constexpr std::string_view rich_start = R"(
mission_text = "catch_a_deer"
roads = ["0-1", "2-3"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [550, 240], hint_image = 1, gold = 1 }
2 = { at = [700, 140], has_monkey = true, monkey_amulet = 1 }
3 = { at = [700, 340] }
)";

/// How a level is left while it starts: by the settings box that a page's library link opens, with the briefing on
/// its way; or over the first-try page, which waits with the briefing.
enum class Way_out { link_to_library, page_to_library, page_to_shop };
constexpr std::array way_out_names{"a link to the library", "the first-try page, to the library",
                                   "the first-try page, to the shop"};

TEST_F(Level_flow, a_start_left_for_the_library_or_the_shop_counts_down_only_while_the_scene_is_awake) {
    for (const Way_out way : {Way_out::link_to_library, Way_out::page_to_library, Way_out::page_to_shop}) {
        for (const int left : {1, 4}) {
            SCOPED_TRACE(std::string(way_out_names[static_cast<std::size_t>(way)]) + ", the start countdown at " +
                         std::to_string(left));
            const bool over_page = way != Way_out::link_to_library;
            const int level = over_page ? 13 : 12; // only level 13 has a first-try page
            start_fixture(rich_start, {.level = level});
            if (over_page) {
                ASSERT_TRUE(step_until([this] { return page_ready(); }, 30));
                type(Key::back);
                wait_for_dialog("to_global");
            } else {
                open_library_behind_dialog(game());
                ASSERT_TRUE(step_until([this] { return the<MessageBox>().ready; }, 30));
            }
            ASSERT_TRUE(director().starting());
            // Left later in the countdown, as the player may be.
            director().time_from_start = left;
            if (way == Way_out::page_to_shop)
                tap({40, 30});
            else if (way == Way_out::page_to_library)
                tap({760, 30});
            ASSERT_TRUE(reach(way == Way_out::page_to_shop ? Room::Shop_room : Room::Skill_room));
            step(20);

            if (!world().any<English_box>())
                world().create<English_box>({});
            type(Key::back);
            ASSERT_TRUE(reach(Room::Level_room, 60));
            // Neither the first frame back nor those in which the box stands open count.
            step();
            EXPECT_EQ(director().time_from_start, left);
            step(20);
            // 21 frames have passed since the return, far more than the 1 or 4 left, so a
            // countdown that ran behind the box would be over by now.
            EXPECT_EQ(director().time_from_start, left);
            EXPECT_FALSE(dialog_open(game(), "catch_a_deer"));

            wait_for_dialog(over_page ? "to_global" : "settings");
            type(Key::back);
            step(2);
            // Closing the dialog uncovers the first-try page, which has to be tapped away before
            // the countdown goes on.
            if (over_page)
                tap_in_room(the<Tutor_box_freeze>().tap_point());
            ASSERT_TRUE(step_until([this] { return dialog_open(game(), "catch_a_deer"); }, 60));
            EXPECT_FALSE(director().starting());
            EXPECT_EQ(director().level_hints[1], hint_frame(level, 1));
            // One ruby lies in zone 1 and one is with the monkey. Counting them again on the
            // return would give more than 2, and more than 1 for monkey_a.
            EXPECT_EQ(global().amulets_at_level, 2);
            EXPECT_EQ(save().whole("General", "monkey_a"), 1);
            EXPECT_EQ(global().tired_complete, 0);
        }
    }
}

TEST_F(Level_flow, a_level_goes_on_after_a_visit_to_the_shop_from_its_dialog) {
    play(short_trail, {.level = 12});
    step(50);
    // The id tells whether the same hero is there after the shop, and not a new one made by a
    // restart.
    const int hero = the<Unit>().id();
    type(Key::back);
    step(30);
    // Read with the dialog already open, so the clock should stand still from here until play goes
    // on.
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
    // Press, move and release each get a step of their own, so the game sees them in separate
    // frames.
    const auto drag = [this](Vec2 from, double across) {
        press(from);
        step();
        move(from + Vec2{across, 15});
        step();
        release(from + Vec2{across, 15});
        step();
    };
    // 25 beside the middle of zone 0 is still on the hero, so the view must stay where it is.
    drag(zone_position(0) + Vec2{25, 0}, -200);
    EXPECT_EQ(world().view.x, 0);
    drag({700, 120}, -100);
    // The finger went 100 left and 15 down; the view follows across only.
    EXPECT_EQ(world().view.origin(), (Vec2{100, 0}));
    EXPECT_GT(director().camera_move, 0);
    // 100 + 600 would be 700, but a view of 800 in a room of 1200 stops at 400.
    drag({700, 120}, -600);
    EXPECT_EQ(world().view.x, 400);
}

TEST_F(Level_flow, a_pause_stops_a_level_but_not_the_menu) {
    // No level has been started yet, so this pause falls in the menu and must open nothing.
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

    // Cleared so that only requests made once play goes on are counted.
    machine().web.requests.clear();
    skip_to_play();
    step(10);
    EXPECT_EQ(machine().web.requests.size(), 1u);
}

} // namespace
} // namespace trail
