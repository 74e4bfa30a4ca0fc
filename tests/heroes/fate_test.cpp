/*
 * Sets heroes on small levels written as text and follows what becomes of them: fights, stings,
 * scares, bumps, thefts, deaths and departures. A test changes a hero's fields or the global state
 * right after play() has built the level, or beforehand through arrange when the set-up itself has
 * to see the change. It then gives an order by a tap or a button, steps until something happens,
 * and checks the world and the save, where a hero's numbers can still be read after his death. The
 * later tests deal with where dropped rubies lie and whether victory or loss follows.
 */
#include "creatures/bee.h"
#include "creatures/crocodile.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "dialogs/dialogs.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "heroes/hero_test.h"
#include "levelmap/markers.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "levelmap/sandbomb.h"
#include "levelmap/terrain.h"

namespace trail {
namespace {

using Hero_fate = Hero_test;

TEST_F(Hero_fate, set_up_regenerates_and_counts_carried_rubies_only_at_the_start) {
    play(two_clearings(), {.level = 3, .skills = {{"regen", 3}}, .arrange = [](Globals& global) {
                               global.slot1.force = 3;
                               global.slot1.gold = 1;
                           }});
    // The set-up has already turned a force of 3 into 7 and counted the one ruby. Refreshing the
    // stats afterwards must take in the new digger skill, which gives the digspeed of 240, but
    // must not add the 4 points again (7, not 11) or count the ruby twice.
    global().slot1.digger = 3;
    hero().refresh_stats();
    step(5);
    EXPECT_EQ(hero().digspeed, 240);
    EXPECT_EQ(hero().force, 7);
    EXPECT_EQ(global().gold_collected, 1);
}

TEST_F(Hero_fate, a_fight_goes_to_the_stronger_but_only_with_the_skill) {
    struct Case {
        bool shoes;
        int force, force_after;
        bool hero_lives, hyena_lives;
        int eaten;
    };
    // The numbers fit a hyena of force 10: with shoes, 11 leaves the hero 1 point, 10 kills both,
    // and 5 gets him eaten. Without shoes even 12 loses, and that death is not counted in
    // units_eaten.
    for (const Case c : {Case{false, 12, 0, false, true, 0},
                         {true, 11, 1 + 8, true, false, 0}, // He eats the meat at once.
                         {true, 10, 0, false, false, 0},
                         {true, 5, 0, false, true, 1}}) {
        play(two_clearings("", "", "has_enemy = true"), {.level = 2});
        global().shoes = c.shoes;
        hero().force = c.force;
        the<Hyena>().position = hero().position;
        step(2);
        EXPECT_EQ(world().any<Unit>(), c.hero_lives);
        EXPECT_EQ(world().any<Hyena>(), c.hyena_lives);
        EXPECT_EQ(save().whole("Unit 1", "force"), c.force_after);
        EXPECT_EQ(global().units_eaten, c.eaten);
    }
}

TEST_F(Hero_fate, a_crocodile_is_fought_by_the_same_rule_but_not_from_underground) {
    struct Case {
        bool shoes, underground;
        int force;
        bool hero_lives;
        int crocodile_after; ///< 0 for a dead one
    };
    // The crocodile starts with 15: a hero of 9 with shoes dies and leaves it 6, one of 16 kills
    // it, and one of 20 without shoes takes nothing from it. Underground a hero of 8 gets by
    // alive.
    for (const Case c : {Case{false, false, 20, false, 15},
                         {true, false, 9, false, 6},
                         {true, false, 16, true, 0},
                         {false, true, 8, true, 15}}) {
        play(two_clearings("", "", "has_croc = true"), {.level = 3});
        global().shoes = c.shoes;
        hero().force = c.force;
        hero().catacomb_walk = c.underground;
        tap_zone(1);
        step(95);
        EXPECT_EQ(world().any<Unit>(), c.hero_lives);
        EXPECT_EQ(world().any<Crocodile>() ? the<Crocodile>().force : 0, c.crocodile_after);
        EXPECT_EQ(global().units_eaten, 0);
    }
}

TEST_F(Hero_fate, a_sting_stuns_ends_the_work_and_does_not_repeat_at_once) {
    play(two_clearings("hives = [{ at = [100, 100], has_bee = true }, { at = [200, 100], has_bee = false }]",
                       "gold = 1"),
         {.level = 12});
    const auto sting = [this] {
        // The exchange moves the bee onto the hero and hands back its old place. It returns there
        // after one step, so each call is a single touch.
        const Vec2 before = std::exchange(the<Bee>().position, hero().position);
        step();
        the<Bee>().position = before;
    };
    hero().force = 7;
    command<Dig_button>();
    // Two stings in a row cost 4 points once: 7 - 4 = 3. If the second had counted too, he would
    // be dead.
    sting();
    sting();
    EXPECT_EQ(hero().force, 3);
    EXPECT_FALSE(hero().busy());
    tap_zone(1);
    EXPECT_FALSE(hero().moving);

    // A zone still undiscovered after this long shows that the sting ended the digging and did not
    // just hold it up. By now a sting counts again, and the 3 points he has left are not enough
    // for it.
    step(450);
    EXPECT_FALSE(zone(0).discovered);
    sting();
    EXPECT_FALSE(world().any<Unit>());
    EXPECT_EQ(save().whole("General", "bee_death"), 1);
    EXPECT_EQ(frames_until([this] { return loss_screen_open(game()); }), 40);
}

TEST_F(Hero_fate, a_scare_holds_him_on_the_road_for_a_while) {
    play(two_clearings(), {.level = 3});
    tap_zone(1);
    EXPECT_TRUE(hero().scare());
    EXPECT_FALSE(hero().scare());
    // The count runs until the walk ends, so it takes in both the time he is held and the rest of
    // the road.
    EXPECT_NEAR(frames_until([this] { return !hero().moving; }), 199, 1);
}

TEST_F(Hero_fate, of_two_heroes_bound_for_one_zone_the_farther_turns_back) {
    play(two_heroes(), {.level = 48});
    for (const std::size_t index : {0, 1}) {
        hero(index).move_to = 1;
        hero(index).start_walk();
    }
    ASSERT_TRUE(wait_for<Collider_obj>());
    step(2);
    EXPECT_EQ(count<Collider_obj>(), 1);
    step(120);
    EXPECT_EQ(hero(0).node_id, 0);
    EXPECT_EQ(hero(1).node_id, 1);
}

TEST_F(Hero_fate, a_monkey_in_the_way_turns_him_back_unless_he_is_underground) {
    for (const bool underground : {false, true}) {
        play(two_clearings("", "", "has_monkey = true, monkey_home = true"), {.level = 4});
        hero().catacomb_walk = underground;
        walk_to(1);
        EXPECT_EQ(hero().node_id, underground ? 1 : 0);
    }
}

TEST_F(Hero_fate, two_heroes_bump_only_on_one_level_of_the_ground) {
    struct Case {
        bool first_underground, second_underground, bump;
    };
    for (const Case c : {Case{false, false, true}, {true, false, false}, {false, true, false}, {true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.first_underground << c.second_underground);
        play("roads = ['0-1']\n[zones]\n0 = { at = [450, 240], has_unit = true }\n"
             "1 = { at = [750, 240], has_unit = true }\n",
             {.level = 48});
        for (const std::size_t index : {0, 1}) {
            // The two walk towards each other on one road: after a bump each is back at his own
            // zone, and without one they have changed places.
            hero(index).move_to = index == 0 ? 1 : 0;
            hero(index).catacomb_walk = index == 0 ? c.first_underground : c.second_underground;
            hero(index).start_walk();
        }
        // The sound may have been played before, so a bump is read as a rise over this number.
        const int thuds = times_played(sounds::Hit_sound);
        bool puffed = false;
        ASSERT_TRUE(step_until([&] {
            // The puff can be gone before both heroes have stopped, so it is looked for in every
            // frame and remembered.
            puffed = puffed || world().any<Collider_obj>();
            return !hero(0).moving && !hero(1).moving;
        }));
        EXPECT_EQ(puffed, c.bump);
        EXPECT_EQ(times_played(sounds::Hit_sound) > thuds, c.bump);
        EXPECT_EQ(hero(0).node_id, c.bump ? 0 : 1);
        EXPECT_EQ(hero(1).node_id, c.bump ? 1 : 0);
    }
}

TEST_F(Hero_fate, a_hero_walking_underground_leaves_the_surface_alone) {
    // Walking from 0 to 2 he crosses a bridge and the marked road 0-1, and the meter on zone 1, where a monkey runs
    // into him and a sand bomb falls on him. Of all these only the bomb reaches him underground.
    const std::string level = R"(
roads = ["0-1-2-3"]
invisible_rubies = ["2-3"]
hidden_roads = ["0-1"]
meters = [{ zone = 1, dst = 3 }]
[zones]
0 = { at = [300, 240], has_unit = true }
1 = { at = [450, 240] }
2 = { at = [600, 240] }
3 = { at = [750, 240], has_monkey = true, monkey_home = true }
)";
    for (const bool underground : {false, true}) {
        SCOPED_TRACE(underground ? "underground" : "on the surface");
        play(level, {.level = 4});
        ASSERT_EQ(count<Hidden_road>(), 1);
        // Stands between zone 0 at x 300 and zone 1 at x 450, so he has crossed it before the
        // monkey and the bomb are brought in.
        world().create<Bridge>(between(zone_position(0), zone_position(1)), 1);
        hero().gold = 2;
        hero().move_to = 2;
        hero().catacomb_walk = underground;
        hero().start_walk();
        ASSERT_TRUE(step_until([this] { return hero().position.x >= zone_position(1).x; }));
        Monkey& monkey = the<Monkey>();
        monkey.amulet = 0;
        monkey.position = hero().position;
        // The monkey's walk is set by hand as one from zone 1 to zone 3, so it is on the move at
        // the very place where the hero is.
        monkey.last_node = 1;
        monkey.move_to = 3;
        monkey.moving = true;
        const int force = hero().force;
        world().create<Sandbomb>(hero().position).height = -1;
        ASSERT_TRUE(step_until([this] { return !hero().moving; }));

        // Pairs each effect with whether it happened. The bridge counts as worn out when none with
        // life above 0 is left, whether it is gone or still stands there.
        const std::pair<std::string_view, bool> touched[]{
            {"the monkey takes his rubies", hero().gold == 0},
            {"the meter on the zone goes", count<Amulet_meter>() == 0},
            {"the mark of the road pops", count<Hidden_road>() == 0},
            {"the bridge wears out", !world().first<Bridge>([](const Bridge& bridge) { return bridge.life > 0; })},
        };
        for (const auto& [what, happened] : touched)
            EXPECT_EQ(happened, !underground) << what;
        EXPECT_LT(hero().force, force) << "a sand bomb hurts him all the same";
    }
}

TEST_F(Hero_fate, a_hero_who_died_or_left_lends_no_skill_to_the_one_who_stays) {
    // The first hero knows all about the stones and something of wildlife; the second, on the art zone, little.
    const std::string level = R"(
mistery = "1.2.3.4"
roads = ["0-1-2", "1-3"]
stones = [[100, 120], [220, 120], [340, 120], [460, 120], [580, 120]]
[zones]
0 = { at = [700, 100], has_unit = true }
1 = { at = [700, 240], is_exit = true }
2 = { at = [400, 340], has_unit = true, art_image = 3 }
3 = { at = [860, 240] }
4 = { at = [100, 420], has_enemy = true }
)";
    const auto skilled = [](Globals& global) {
        global.slot1.search = 3;
        global.slot1.life = 1;
        global.slot2.search = 1;
        global.slot2.life = 0;
    };
    const struct {
        std::string_view fate;
        bool lends;
    } cases[]{{"on the map", true}, {"dead", false}, {"gone through the exit", false}};
    for (const auto& [fate, lends] : cases) {
        SCOPED_TRACE(fate);
        play(level, {.level = 48, .arrange = skilled});
        ASSERT_EQ(hero(0).search_skill, 3);
        Unit& stayer = hero(1);
        if (fate == "dead") {
            hero(0).destroy();
            step(2);
            // The dead hero has to be an object in the world still. Otherwise the checks below
            // would not show that his skills are passed over because he is dead.
            ASSERT_TRUE(world().first<Unit>([](const Unit& hero) { return hero.death; }));
        } else if (fate != "on the map") {
            hero(0).move_to = 1;
            hero(0).start_walk();
            ASSERT_TRUE(step_until([this] { return !hero(0).moving; }));
            command<Exit_button>(0);
            ASSERT_TRUE(step_until([this] { return hero(0).left; }));
        }
        ASSERT_EQ(stayer.node_id, 2);

        // The first hero has a life skill of 1 and the second 0, so a preview of 3 roads means
        // that the first one's skill is in use.
        EXPECT_EQ(the<Hyena>().roads_previewed(), lends ? 3 : 2) << "the howl's preview";
        begin_puzzle(game(), zone(2));
        // Stones count from 0 at x 100, so '1' is tapped at x 100 + 120 = 220. The right order is
        // 1, 2, 3, 4, and the fourth tap here is 1 again: the puzzle stays shown with the first
        // hero's search of 3 on hand, but not with the second one's 1.
        for (const char stone : std::string_view("1231"))
            tap_in_room({100 + 120.0 * (stone - '0'), 120});
        step(2);
        EXPECT_EQ(the<Mistery_node>().shown, lends) << "a wrong tap forgiven";
    }
}

TEST_F(Hero_fate, heroes_of_one_type_keep_their_own_slots_and_forfeit_within_reach) {
    play(two_heroes(), {.level = 48});
    ASSERT_EQ(hero(0).type, hero(1).type);
    hero(1).force = 3;
    hero(1).gold = 2;
    tap_zone(1);
    step(120);
    EXPECT_EQ(save().whole("Unit 1", "force"), 8);
    EXPECT_EQ(save().whole("Unit 2", "force"), 3);

    command<Exit_button>(1);
    ASSERT_TRUE(step_until([this] { return hero(1).left; }));
    // He has already left the map, and yet his 2 rubies must lie on zone 1, where another hero can
    // get at them, and not where he went out of sight.
    hero(1).forfeit_for_retry();
    EXPECT_EQ(the<Ruby_laying_obj>().position, zone_position(1));
    EXPECT_EQ(save().whole("Laying_ruby 1", "num"), 2);
    // The default of -1 tells a missing entry from a saved 0.
    EXPECT_EQ(save().whole("Unit 2", "force", -1), 0);
}

/// Rubies dropped on the road out of the map could be picked up again only by a hero on his way out, when the mission
/// no longer needs them: they lie on the exit zone instead. On any other road they lie where he fell.
TEST_F(Hero_fate, rubies_dropped_on_the_road_out_lie_on_the_exit_zone) {
    struct Case {
        const char* name;
        bool leaving, barred;
    };
    for (const Case c : {Case{"on the road to the exit", false, false},
                         {"on the way out", true, false},
                         {"turned back by a barrier", true, true}}) {
        play(two_clearings(c.barred ? "blocks = [{ road = \"1-2\", along = 0.5 }]" : ""), {.level = 3});
        if (c.leaving) {
            walk_to(1);
            command<Exit_button>();
            ASSERT_TRUE(step_until([this] { return hero().moving; }, 30)) << c.name;
        } else {
            tap_zone(1);
        }
        // A barred hero is caught on his way back.
        ASSERT_TRUE(step_until(
            [&] {
                // In all three cases he falls 10 to 20 units from zone 1, near it but not on it.
                // What decides where the ruby lies is therefore whether he was leaving, not how
                // far he had to go.
                const double way_left = distance(hero().position, zone_position(1));
                return (!c.barred || hero().move_to == 1) && way_left > 10 && way_left < 20;
            },
            300))
            << c.name;
        const Vec2 fell_at = hero().position;
        hero().gold = 1;
        hero().destroy();
        EXPECT_EQ(the<Ruby_laying_obj>().position, c.leaving ? zone_position(1) : fell_at) << c.name;
    }
}

TEST_F(Hero_fate, heroes_of_one_type_eat_by_the_books_of_their_own_slots) {
    play(two_heroes(), {.level = 48, .skills = {{"apple", 3}}});
    ASSERT_EQ(global().slot2.apple, 1);
    zone(2).apples = 3;
    // He is two points short, so he eats two of the three apples: 2 * 60 = 120 frames, with one
    // apple left. The skills given to play() do not reach the second slot, which keeps its first
    // book.
    hero(1).force = hero(1).force_max - 2;
    command<Apple_button>(1);
    // The first book: one apple a second for one point, where the third would take two apples in 40 frames.
    EXPECT_EQ(1 + frames_until([this] { return !hero(1).busy(); }), 120);
    EXPECT_EQ(zone(2).apples, 1);
    EXPECT_EQ(hero(1).force, hero(1).force_max);
}

TEST_F(Hero_fate, a_hero_hidden_on_a_palm_forfeits_his_rubies_at_its_foot) {
    play(two_clearings("", "", "apples = 1"), {.level = 3, .hero = hero_type::anna, .skills = {{"shaman", 3}}});
    hero().gold = 1;
    walk_to(1);
    command<Palm_button>();
    ASSERT_TRUE(step_until([this] { return hero().hidden; }));
    // While he is hidden on the palm, the zone's position must be used for his rubies, both for
    // the object on the map and for the save.
    hero().forfeit_for_retry();
    EXPECT_EQ(the<Ruby_laying_obj>().position, zone_position(1));
    EXPECT_EQ(save().whole("Laying_ruby 1", "X"), zone_position(1).x);
}

TEST_F(Hero_fate, the_survivor_can_win_alone_but_a_second_death_loses) {
    for (const bool survives : {true, false}) {
        play(two_heroes(), {.level = 48});
        hero(1).destroy();
        walk_to(1);
        if (survives)
            command<Exit_button>();
        else
            hero().destroy();
        ASSERT_TRUE(step_until([this] { return dialog_open(game(), "victory") || loss_screen_open(game()); }, 300));
        EXPECT_EQ(loss_screen_open(game()), !survives);
    }
}

TEST_F(Hero_fate, rubies_lost_with_the_last_hero_on_the_map_lose_a_level_that_needs_them_all) {
    play(two_heroes("mission_text = \"collect_all_gold\""), {.level = 48});
    tap_zone(1);
    step(120);
    command<Exit_button>(1);
    ASSERT_TRUE(step_until([this] { return hero(1).left; }));
    // The ruby goes down with the hero who is still inside, and the one who left cannot come back
    // for it. The sting test sees the loss screen 40 frames after a death, and the limit of 41
    // here leaves room for no other delay.
    hero(0).gold = 1;
    hero(0).destroy();
    EXPECT_TRUE(step_until([this] { return loss_screen_open(game()); }, 41));
}

/// A hero on the road out of the map does not come back for what lies on it: a death that leaves the rubies a level
/// asks for to him alone loses the level, as it does once he is out. While a hero still stands on the map, he can fetch
/// them, and the level goes on.
TEST_F(Hero_fate, a_death_is_judged_by_who_can_still_carry_the_rubies_out) {
    enum class Other { none, stands, on_his_way, gone };
    struct Case {
        const char* name;
        std::string_view mission;
        Other other;
        int other_carries, dead_carries;
        std::string_view ending; ///< a loss screen's kind, "victory", or empty where the level goes on
    };
    const Case cases[] = {
        {"all rubies, while the other walks out", "collect_all_gold", Other::on_his_way, 0, 1, "game_over"},
        {"all rubies, once the other is out", "collect_all_gold", Other::gone, 0, 1, "game_over"},
        {"all rubies, while the other stands", "collect_all_gold", Other::stands, 0, 1, ""},
        {"all rubies, none with the dead", "collect_all_gold", Other::on_his_way, 1, 0, "victory"},
        {"all rubies, one hero", "collect_all_gold", Other::none, 0, 1, "game_over"},
        {"a ruby, while the other walks out", "collect_gold", Other::on_his_way, 0, 1, "game_over"},
        {"a ruby, once the other is out", "collect_gold", Other::gone, 0, 1, "game_over"},
        {"a ruby, on its way out", "collect_gold", Other::on_his_way, 1, 1, "victory"},
        {"a ruby, while the other stands", "collect_gold", Other::stands, 0, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string mission = "mission_text = \"" + std::string(c.mission) + "\"";
        if (c.other == Other::none)
            play(two_clearings(mission), {.level = 3});
        else
            play(mission + std::string(two_ways_out), {.level = 48});
        // The second hero is the one to die. Where there is just one hero it has to be he, and his
        // exit zone is 1 instead of 4.
        Unit& dead = hero(c.other == Other::none ? 0 : 1);
        dead.gold = c.dead_carries;
        // The rubies in the two heroes' hands are made all that the level has, so the outcome
        // hangs on who carries them and nothing else.
        global().gold_collected = global().all_gold = c.other_carries + c.dead_carries;
        // He dies on an exit zone, where he would show the others' ruby out.
        dead.select();
        tap_zone(c.other == Other::none ? 1 : 4);
        ASSERT_TRUE(step_until([&] { return dead.zone()->is_exit && !dead.moving; }));

        if (c.other == Other::on_his_way || c.other == Other::gone) {
            Unit& other = hero(0);
            other.gold = c.other_carries;
            other.select();
            tap_zone(1);
            ASSERT_TRUE(step_until([&] { return other.node_id == 1 && !other.moving; }));
            command<Exit_button>(0);
            // Past 20 units from the zone he is on the road out. The two cases part here: one
            // waits until he has left, the other makes sure that he is still on his way.
            ASSERT_TRUE(step_until([&] { return distance(other.position, zone_position(1)) > 20; }, 60));
            if (c.other == Other::gone)
                ASSERT_TRUE(step_until([&] { return other.left; }, 200));
            else
                ASSERT_TRUE(other.bound_off_the_map());
        }

        dead.destroy();
        // The highest counts seen over 300 frames are kept: a box that comes and goes is not
        // missed, and two at once would give 2 and fail. A level that is to go on must keep both
        // at 0.
        int victories = 0;
        int losses = 0;
        int loss_frame = -1;
        for (int frame = 1; frame <= 300; ++frame) {
            step();
            const auto boxes = world().including_inactive<MessageBox>();
            victories = std::max(victories, static_cast<int>(std::ranges::count(boxes, "victory", &MessageBox::type)));
            losses = std::max(losses, count<Big_monkey>());
            // The first frame of the loss is kept to tell a loss by the death itself, within 41
            // frames, from one judged later, when the other hero is out.
            if (losses > 0 && loss_frame < 0)
                loss_frame = frame;
        }
        EXPECT_EQ(victories, c.ending == "victory" ? 1 : 0);
        EXPECT_EQ(losses, c.ending == "game_over" ? 1 : 0);
        if (losses > 0) {
            EXPECT_EQ(the<Big_monkey>().type, c.ending);
            EXPECT_LE(loss_frame, 41) << "the death itself loses the level";
        }
        if (!c.ending.empty())
            continue;

        // The one who stands fetches the ruby from the exit zone where the other fell, and leaves with it.
        Unit& other = hero(0);
        other.select();
        tap_zone(1);
        ASSERT_TRUE(step_until([&] { return other.node_id == 1 && !other.moving; }));
        tap_zone(4);
        ASSERT_TRUE(step_until([&] { return other.node_id == 4 && !other.moving; }));
        EXPECT_EQ(other.gold, 1);
        command<Exit_button>(0);
        EXPECT_TRUE(step_until([this] { return dialog_open(game(), "victory"); }, 300));
        EXPECT_FALSE(loss_screen_open(game()));
    }
}

/// The watcher asks the level's tasks once more when the last hero is out, whatever sent the heroes off.
TEST_F(Hero_fate, heroes_sent_off_with_a_task_unmet_lose_the_level) {
    for (const bool carries : {false, true}) {
        play(two_clearings("mission_text = \"collect_gold\""), {.level = 3});
        // The bool becomes a number: he either carries 1 ruby, which is also counted as collected,
        // or has none with a count of 0.
        hero().gold = global().gold_collected = carries;
        walk_to(1);
        // This sends him off without the exit button, which refuses a hero with no ruby, as the
        // next test shows. The judgement made once he is out is therefore the one being tried.
        hero().leave_by(2);
        ASSERT_TRUE(step_until([this] { return hero().left; }, 200));
        EXPECT_TRUE(step_until([this] { return dialog_open(game(), "victory") || loss_screen_open(game()); }, 100));
        EXPECT_EQ(dialog_open(game(), "victory"), carries);
        EXPECT_EQ(loss_screen_open(game()), !carries);
    }
}

TEST_F(Hero_fate, nobody_leaves_before_a_ruby_is_carried_out) {
    play(two_clearings("mission_text = \"collect_gold\""), {.level = 3});
    walk_to(1);
    command<Exit_button>();
    EXPECT_TRUE(dialog_open(game(), "collect_gold"));
    EXPECT_FALSE(hero().moving);
    skip_to_play();

    global().gold_collected = 1; // in the hands of somebody else
    // One ruby counts as collected now, but he does not have it: the button opens no dialog this
    // time and still does not send him out.
    command<Exit_button>();
    EXPECT_FALSE(hero().moving || dialog_open(game()));

    hero().gold = 1;
    command<Exit_button>();
    EXPECT_TRUE(step_until([this] { return hero().left; }, 150));
}

} // namespace
} // namespace trail
