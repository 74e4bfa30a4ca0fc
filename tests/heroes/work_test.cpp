/*
 * Plays small levels and checks what a hero's works cost in force, how many frames they last and
 * what they leave in the world and in the save. The single-work tests start a level with play(),
 * give a command and let finish() run until he is no longer busy. Every_work calls the Unit
 * methods itself: begin() starts a work, force_after() predicts its result and run() compares that
 * with the live and the saved force. Two broader tests build on these helpers, one running works
 * in pairs, the other breaking a work off and starting the next. Changes to force, speed or zones
 * come after play(), which sets up the level they act on.
 */
#include "creatures/bee.h"
#include "creatures/scent.h"
#include "heroes/hero_effects.h"
#include "heroes/hero_test.h"
#include "levelmap/bee_home.h"
#include "levelmap/rubies.h"
#include "levelmap/shaman_home.h"

namespace trail {
namespace {

class Hero_work : public Hero_test {
protected:
    /// The length of the work just commanded, counted from the frame of the press.
    int finish() {
        return 1 + frames_until([this] { return !hero().busy(); });
    }
    // A scent whose death is set does not count, so a true result means that a live one is in the
    // world.
    bool leaves_scent() {
        return world().first<Scent>([](const Scent& scent) { return !scent.death; });
    }
};

// The three gold are split: one goes to the hero and is saved under his unit, the other two lie in
// a pile beside him. Only the carried one counts as collected. The dig costs 4 of his 8 force.
TEST_F(Hero_work, a_dig_pays_in_ticks_and_puts_down_what_he_cannot_carry) {
    play(two_clearings("", "gold = 3"), {.level = 12});
    command<Dig_button>();
    EXPECT_FALSE(hero().selected);
    EXPECT_EQ(finish(), 450);
    EXPECT_EQ(hero().force, 4);
    EXPECT_EQ(times_played(sounds::Dig_sound), 8);
    EXPECT_EQ(save().whole("Nodes_good", "0"), 3);
    EXPECT_EQ(save().whole("Unit 1", "gold"), 1);
    EXPECT_EQ(the<Ruby_laying_obj>().num, 2);
    EXPECT_EQ(global().gold_collected, 1);
    EXPECT_EQ(director().ruby_points, 3);
}

TEST_F(Hero_work, an_empty_zone_is_dug_once_and_only_with_force_enough) {
    // With dig at 2 the cost is 3, so a force of 2 is refused with a message and he stays idle,
    // while 8 leaves 5.
    play(two_clearings(), {.level = 12, .skills = {{"dig", 2}}});
    hero().force = 2;
    command<Dig_button>();
    EXPECT_TRUE(says("Inscription no force"));
    EXPECT_FALSE(hero().busy());

    hero().force = 8;
    command<Dig_button>();
    // The speed is raised only after the press, so the dig begins at normal speed and the count
    // may be a few frames off 180.
    global().global_speed = 2;
    EXPECT_NEAR(finish(), 180, 3);
    EXPECT_EQ(hero().force, 5);
    EXPECT_TRUE(says("Inscription empty"));
    EXPECT_TRUE(save().has("Nodes_bad", "0"));

    // His 5 force would pay for another dig, so it is the zone, now saved as bad, that keeps him
    // idle.
    command<Dig_button>();
    EXPECT_FALSE(hero().busy());
}

TEST_F(Hero_work, walking_away_cancels_a_dig_even_after_a_howl) {
    // The gold lies in the second clearing, so a dig that wrongly went on after the walk would
    // show in zone 0 or in zone 1.
    play(two_clearings("", "", "gold = 1"), {.level = 12, .hero = hero_type::louis, .skills = {{"life", 3}}});
    command<Dig_button>();
    command<Howl_button>();
    // Only the howl's 5 has gone from his 8; the dig it interrupted has taken nothing.
    EXPECT_EQ(hero().force, 3);
    EXPECT_TRUE(world().any<Unit_howl>());
    finish();
    walk_to(1);
    // As long as a whole unskilled dig, so a dig still running unseen would have ended by now.
    step(450);
    EXPECT_FALSE(zone(0).discovered || zone(1).discovered);
    EXPECT_FALSE(world().any<Unit_howl>());
}

TEST_F(Hero_work, research_takes_the_press_from_digging_once_the_relic_is_out) {
    play(two_clearings("", "art_image = 2"), {.level = 21, .skills = {{"search", 2}}});
    command<Dig_button>();
    finish();
    EXPECT_EQ(save().whole("Nodes_good", "0"), 2);

    command<Research_button>();
    EXPECT_EQ(finish(), 600);
    // He starts with 8; the dig takes 4 and the research 3, which leaves 1.
    EXPECT_EQ(hero().force, 8 - 4 - 3);
    step(30);
    EXPECT_GT(zone(0).node_researched, 0);
    // Progress of research belongs to his stay: leaving the zone sets it back to 0.
    walk_to(1);
    EXPECT_EQ(zone(0).node_researched, 0);
}

TEST_F(Hero_work, a_meal_follows_the_apple_skill) {
    struct Case {
        int skill, force, apples, frames, force_after, apples_after;
    };
    // At skills 1 and 2 an apple gives one force, at skill 3 two. The gain stops at 10 and he eats
    // no more than he needs: in the third case 7 needs 3 more, so two of the five apples go and
    // three stay.
    for (const Case c : {Case{1, 7, 5, 180, 10, 2}, {2, 2, 3, 120, 5, 0}, {3, 7, 5, 80, 10, 3}, {3, 3, 2, 80, 7, 0}}) {
        play(two_clearings("", "apples = " + std::to_string(c.apples)), {.level = 3, .skills = {{"apple", c.skill}}});
        hero().force = c.force;
        command<Apple_button>();
        EXPECT_EQ(finish(), c.frames);
        EXPECT_EQ(hero().force, c.force_after);
        EXPECT_EQ(zone(0).apples, c.apples_after);
    }
    // This goes on in the level of the last case, whose apples are all eaten, so one is put back.
    // With full force he is told so instead of eating.
    zone(0).apples = 1;
    hero().force = hero().force_max;
    command<Apple_button>();
    EXPECT_TRUE(says("Inscription lot of force"));
}

TEST_F(Hero_work, honey_is_eaten_from_the_hive) {
    play(two_clearings("hives = [{ at = [538, 200], has_bee = false }]"), {.level = 17, .skills = {{"bee", 3}}});
    the<BeeHome>().honey = 5;
    step(80);
    // The apple command serves for honey too: the zone has no apples, and two of the five honey
    // go.
    command<Apple_button>();
    EXPECT_EQ(finish(), 120);
    EXPECT_EQ(hero().force, 10);
    EXPECT_EQ(the<BeeHome>().honey, 3);
}

TEST_F(Hero_work, sleep_restores_all_force_once) {
    play(two_clearings(), {.level = 3, .arrange = [](Globals& global) { global.tactician = true; }});
    hero().force = 4;
    command<Sleep_button>();
    EXPECT_NEAR(finish(), 1200, 1);
    EXPECT_EQ(hero().force, 10);
    EXPECT_EQ(times_played(sounds::Snore_sound), 6);

    // Lowering his force again rules out a full hero as the reason for the refusal; the sleep
    // itself is used up.
    hero().force = 4;
    command<Sleep_button>();
    EXPECT_FALSE(hero().busy());
}

TEST_F(Hero_work, fast_forward_loses_no_tick_of_a_sleep_or_a_ritual) {
    // Starting fast-forward one frame later shifts the count it begins from, so a tick that
    // doubled steps could jump over is met from both an odd and an even start.
    for (const int delay : {0, 1}) {
        play(two_clearings("huts = [[538, 190]]"),
             {.level = 13, .skills = {{"shaman", 1}}, .arrange = [](Globals& global) { global.tactician = true; }});
        const auto hurry_through = [&] {
            step(delay);
            global().global_speed = 2;
            finish();
        };
        command<Shaman_button>();
        hurry_through();
        // The ritual takes 5 of his 8. Had its tick been skipped, the force would still be 8.
        EXPECT_EQ(hero().force, 3);
        hero().force = 4;
        command<Sleep_button>();
        hurry_through();
        EXPECT_EQ(hero().force, 10);
    }
}

/// The works that run for a while, each begun as its command begins it on the hero's own zone.
enum class Task { dig, research, eat, sleep, mud, howl, palm, ritual, fire };
// The pair test walks this list for the second work, so a new Task must be added here as well as
// to name_of() and begin().
constexpr std::array tasks{Task::dig,  Task::research, Task::eat,    Task::sleep, Task::mud,
                           Task::howl, Task::palm,     Task::ritual, Task::fire};

// The enum value is the index, so the names must stand in the order of Task. They also become part
// of test names, where GoogleTest takes only letters, digits and underscores.
std::string name_of(Task task) {
    constexpr std::array names{"dig", "research", "meal", "sleep", "mud", "howl", "palm", "ritual", "fire"};
    return names[static_cast<std::size_t>(task)];
}

/// A hero who can do every work on his zone, and quick digs and research.
class Every_work : public Hero_work {
protected:
    // Both clearings get this many, so that a meal is possible after he has walked to the other
    // one.
    static constexpr int apples = 2;

    /// Without a howl of his own, a wolf's howl can scare him.
    void play_it(bool howls = true) {
        const std::string home = "gold = 2, apples = " + std::to_string(apples);
        // The hut serves the ritual. The first hive, far from him, supplies the bee for the sting;
        // the second has none.
        play(two_clearings("huts = [[538, 190]]\n"
                           "hives = [{ at = [100, 100], has_bee = true }, { at = [200, 100], has_bee = false }]",
                           home, "apples = " + std::to_string(apples)),
             {.level = 13,
              .hero = hero_type::anna,
              .skills = {{"shaman", 3}, {"hunter", 3}, {"life", howls ? 3 : 0}, {"apple", 1}, {"bee", 2}},
              .arrange = [](Globals& global) { global.tactician = true; }});
        hero().digspeed = hero().researchspeed = 90;
        hero().digcost = hero().researchcost = 3;
        // The tests start from 20, so a maximum of 40 leaves a meal uncapped (20 to 22) and still
        // lets a sleep show its effect (20 to 40).
        hero().force_max = 40;
    }

    void begin(Task task) {
        Unit& him = hero();
        switch (task) {
        case Task::dig: him.dig(); break;
        case Task::research: him.research(); break;
        case Task::eat: him.eat(false); break;
        case Task::sleep: him.sleep(); break;
        case Task::mud: him.take_mud(); break;
        case Task::howl: him.howl(); break;
        case Task::palm: him.climb_palm(); break;
        case Task::ritual: him.smoke_with_shaman(); break;
        case Task::fire: him.light_fire(); break;
        }
        // A failed ASSERT leaves only this helper, not its caller, which is why the loops below
        // look at HasFailure().
        ASSERT_TRUE(him.busy()) << name_of(task) << " did not begin";
    }

    /// His force once the work has run its course from the force he has now.
    int force_after(Task task) {
        const Unit& him = hero();
        switch (task) {
        case Task::dig:
        case Task::research: return him.force - 3;
        case Task::eat: return him.force + std::min(him.force_max - him.force, him.zone()->apples);
        case Task::sleep: return him.force_max;
        case Task::palm: return him.force - Unit::palm_cost;
        default: return him.force - 5;
        }
    }

    /// Runs the work to its end and says whether it took or gave what it should.
    void run(Task task) {
        const int expected = force_after(task);
        begin(task);
        // The limit leaves room for the longest work, a sleep of about 1200 frames at normal
        // speed.
        ASSERT_TRUE(step_until([this] { return !hero().busy(); }, 1300));
        step(1);
        EXPECT_EQ(hero().force, expected) << name_of(task);
        // The saved force must follow the live one; a charge that reached only one of them would
        // fail here.
        EXPECT_EQ(save().whole("Unit 1", "force"), expected) << name_of(task);
    }
};

/// Whether a player could set him to the second work once the first is done.
bool can_follow(Task first, Task second) {
    // Apart from the repeats, one pair is ruled out: a sleep fills his force to 40, so a meal
    // after it would be refused.
    if (first == second)
        return first == Task::howl || first == Task::ritual; // the others are done with the zone, the day or the mud
    return second != Task::eat || first != Task::sleep;      // no appetite left
}

/// One work after another, at normal speed and under fast-forward.
class Work_after_work : public Every_work, public testing::WithParamInterface<std::tuple<Task, int>> {};

TEST_P(Work_after_work, pays_its_own_cost_and_no_other_begun_in_any_frame_soon_after) {
    const auto [first, speed] = GetParam();
    for (const Task second : tasks) {
        if (!can_follow(first, second))
            continue;
        // A tick left over from the first work could fall in any later frame, so the second is
        // begun at each gap from 0 to 30. Dig then howl, for example, must go from 20 to 17 to 12
        // at each of them.
        for (int gap = 0; gap <= 30; ++gap) {
            SCOPED_TRACE(name_of(first) + " then " + name_of(second) + " " + std::to_string(gap) + " frames after");
            play_it();
            global().global_speed = speed;
            hero().force = 20;
            run(first);
            step(gap);
            run(second);
            // Stops at the first failing gap, as the others would mostly repeat its message.
            if (HasFailure())
                return;
        }
    }
}

// After the palm he is up the tree, where nothing follows.
INSTANTIATE_TEST_SUITE_P(Works, Work_after_work,
                         testing::Combine(testing::Values(Task::dig, Task::research, Task::eat, Task::sleep, Task::mud,
                                                          Task::howl, Task::ritual, Task::fire),
                                          testing::Values(1, 2)),
                         [](const testing::TestParamInfo<std::tuple<Task, int>>& info) {
                             return name_of(std::get<0>(info.param)) + "_at_speed_" +
                                    std::to_string(std::get<1>(info.param));
                         });

/// What takes him from a work before its end.
enum class Break { tap, howl, sting, scare, retry };

// These names have spaces and so fit the trace messages only, not test names.
std::string name_of(Break cut) {
    constexpr std::array names{"a tap elsewhere", "a howl", "a sting", "a scare", "a retry"};
    return names[static_cast<std::size_t>(cut)];
}

TEST_F(Every_work, a_work_broken_off_takes_nothing_from_the_next) {
    for (const Task first : {Task::dig, Task::research, Task::eat, Task::sleep, Task::ritual, Task::fire})
        for (const Break cut : {Break::tap, Break::howl, Break::sting, Break::scare, Break::retry})
            for (int gap = 0; gap <= (cut == Break::retry ? 0 : 30); ++gap) {
                SCOPED_TRACE(name_of(first) + " broken off by " + name_of(cut) + ", the next work " +
                             std::to_string(gap) + " frames after");
                // For a scare he must be without a howl of his own.
                play_it(cut != Break::scare);
                hero().force = 20;
                begin(first);
                step(30); // a tick or two into it
                switch (cut) {
                case Break::tap: walk_to(1); break;
                case Break::howl:
                    begin(Task::howl);
                    ASSERT_TRUE(step_until([this] { return !hero().busy(); }));
                    break;
                case Break::sting:
                    // The bee is put on him for a single frame and then sent back to its hive, or
                    // it could sting him again during the next work.
                    the<Bee>().position = hero().position;
                    step();
                    the<Bee>().position = {100, 100};
                    ASSERT_FALSE(hero().busy());
                    break;
                case Break::scare:
                    ASSERT_TRUE(hero().scare());
                    ASSERT_TRUE(step_until([this] { return !hero().scared; }));
                    break;
                case Break::retry:
                    hero().forfeit_for_retry();
                    step(60);
                    EXPECT_EQ(hero().force, 0);
                    EXPECT_EQ(save().whole("Unit 1", "force"), 0);
                    // Continues the loop over gaps, which skips the next work: he has no force
                    // left for one.
                    continue;
                }
                step(gap);
                // A meal, unless the meal is what was broken off: its zone may have nothing left to eat.
                run(first == Task::eat ? Task::ritual : Task::eat);
                if (HasFailure())
                    return;
            }
}

TEST_F(Hero_work, mud_hides_his_scent_for_fifteen_seconds) {
    play(two_clearings(), {.level = 3, .skills = {{"hunter", 3}}});
    command<Camp_button>();
    EXPECT_TRUE(leaves_scent());
    finish();
    EXPECT_EQ(hero().force, 3);
    // The walk is part of the hidden time, so its frames are added to the wait; together they make
    // 450, fifteen seconds at 30 frames each.
    const int walk = 2 + walk_to(1);
    EXPECT_EQ(walk + frames_until([this] { return leaves_scent(); }), 450);
}

TEST_F(Hero_work, a_palm_hides_him_for_twenty_seconds) {
    play(two_clearings("", "apples = 1"), {.level = 3, .hero = hero_type::anna, .skills = {{"shaman", 3}}});
    command<Palm_button>();
    finish();
    EXPECT_EQ(hero().force, 1);
    EXPECT_EQ(zone(0).unit_1, hero_type::anna);
    // Up the palm he does not answer a tap on another zone, though the zone still records him as
    // its unit.
    tap_zone(1);
    EXPECT_FALSE(hero().moving);

    EXPECT_NEAR(frames_until([this] { return !hero().hidden; }), 598, 1);
    EXPECT_EQ(hero().position, zone_position(0));
    EXPECT_EQ(zone(0).unit_1, hero_type::none);
    EXPECT_TRUE(leaves_scent());
}

TEST_F(Hero_work, a_ritual_calms_the_shaman_whom_a_dig_has_angered) {
    play(two_clearings("huts = [[538, 190]]"), {.level = 13, .skills = {{"shaman", 2}, {"dig", 3}}});
    command<Dig_button>();
    finish();
    EXPECT_EQ(the<ShamanHome>().anger, 1);
    command<Shaman_button>();
    finish();
    // With dig at 3 the dig costs 2 and the ritual 5, leaving 1 of 8.
    EXPECT_EQ(hero().force, 8 - 2 - 5);
    EXPECT_EQ(the<ShamanHome>().anger, 0);
    EXPECT_TRUE(the<ShamanHome>().good_shaman);
}

TEST_F(Hero_work, a_signal_fire_costs_five_force) {
    play(two_clearings(), {.level = 3});
    hero().light_fire();
    finish();
    EXPECT_EQ(hero().force, 3);
    EXPECT_GT(zone(0).onfire, 440);
}

TEST_F(Hero_work, the_islanders_point_out_empty_zones_once) {
    play(two_clearings("", "gold = 1"), {.level = 12, .arrange = [](Globals& global) { global.culture = true; }});
    hero().force = 10;
    command<Aborigen_button>();
    command<Aborigen_button>();
    // Two presses but one payment: 10 less 5, not less 10.
    EXPECT_EQ(hero().force, 5);
    EXPECT_TRUE(save().has("Nodes_bad", "1"));
    EXPECT_FALSE(zone(0).discovered || zone(2).discovered);
}

TEST_F(Hero_work, the_bar_offers_only_what_suits_and_closes_with_any_release) {
    // Lists the visible buttons in the order the world holds them; ElementsAre below depends on
    // that order.
    const auto offered = [this] {
        std::vector<std::string> names;
        for (const Button_parent& button : world().all<Button_parent>())
            if (button.vis)
                names.push_back(type_name(button));
        return names;
    };
    play(two_clearings(), {.level = 9});
    open_commands();
    EXPECT_THAT(offered(), testing::IsEmpty());

    play(two_clearings("", "apples = 3"), {.level = 12, .skills = {{"life", 3}}});
    open_commands();
    EXPECT_THAT(offered(), testing::ElementsAre("Apple_button", "Howl_button", "Dig_button"));
    // A tap elsewhere closes the bar, so the next tap, at the dig button's place, must start
    // nothing.
    tap({300, 400});
    tap_in_room(the<Dig_button>().position);
    EXPECT_FALSE(hero().busy());

    open_commands();
    tap_in_room(the<Dig_button>().position + Vec2{0, 38}); // The top row hangs below its place, clear of the clues.
    EXPECT_TRUE(hero().busy());
    open_commands();
    // During a dig a howl is the one command left, matching the test above in which it interrupts
    // one.
    EXPECT_THAT(offered(), testing::ElementsAre("Howl_button"));
}

} // namespace
} // namespace trail
