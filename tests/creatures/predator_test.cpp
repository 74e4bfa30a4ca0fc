/*
 * Plays small levels written as TOML text and checks how predators and other walkers plan, move,
 * smell, fight and die. A test starts a level with `play` or `watch`, fetches the creature from
 * the world, may set its fields to skip a long approach, then steps frames until something happens
 * and compares positions, forces, sounds and the save. Creatures are fetched again after another
 * level is started in the same test. Scenes built on `Predators_at_pace` run at two speeds, so
 * their expected frame counts and strides have to scale with `pace()`.
 */
#include "creature_test.h"
#include "creatures/companions.h"
#include "creatures/spawn.h"
#include "dialogs/dialogs.h"
#include "heroes/hero_effects.h"
#include "levelmap/meat.h"
#include "levelmap/night.h"

namespace trail {
namespace {

using testing::ElementsAre;

// Keeps the pace of 1 from `Creature_test`, so frame counts in these tests can be written as they
// are.
class Predators : public Creature_test {};
// Frame counts here go through `lasts` or are divided by `pace()`, and strides go through `moves`;
// a bare number holds only if it is the same at both speeds.
class Predators_at_pace : public Creature_pace_test {};
// The values become `GetParam()`, which `pace()` returns and `play` writes into `global_speed`.
INSTANTIATE_TEST_SUITE_P(Game_speed, Predators_at_pace, testing::Values(1, 2));

/// Four zones in a row, 150 apart, with the given fields added to the first and the third.
std::string row(const std::string& first, const std::string& third = "", const std::string& objects = "") {
    // `objects` has to stand before the `[zones]` header, since a TOML key after a header belongs
    // to that table. The text ends inside the zones, so that `watch` and the tests can append more
    // of them.
    return "roads = ['0-1-2-3']\n" + objects + "\n[zones]\n0 = { at = [100, 200]" + first +
           " }\n1 = { at = [250, 200] }\n2 = { at = [400, 200]" + third + " }\n3 = { at = [550, 200] }\n";
}

// Gives a fragment that begins with a comma, because it follows the `at` field inside a zone's
// braces. `more` needs its own leading comma for the same reason.
std::string enemy(const std::string& type, const std::string& order = "-1", const std::string& more = "") {
    return ", has_enemy = true, enemy_type = '" + type + "', enemy_order = '" + order + "'" + more;
}

// A fragment for the same place as that of `enemy`, hence the leading comma.
const std::string hero = ", has_unit = true";

TEST_P(Predators_at_pace, a_hyena_dozes_announces_its_route_and_walks_it) {
    watch(row(enemy("hyena", "0.1.2.1")));
    Hyena& hyena = the<Hyena>();
    EXPECT_EQ(next_stop(hyena), 1);
    EXPECT_EQ(hyena.frame_speed, 0) << "it stands still until it plans";
    // At pace 2, `lasts(60, 70)` accepts 60 / 2 - 1 = 29 to 70 / 2 + 3 = 38 frames; at pace 1 the
    // slack is 0 and the bounds are exact.
    EXPECT_THAT(frames_until([&] { return hyena.howling(); }), lasts(60, 70));
    EXPECT_EQ(hyena.frame_speed, 0.25);
    EXPECT_THAT(hyena.announced, ElementsAre(2, 1, 0, 1));
    // The force is saved under the zone the creature comes from, 0, although it howls on zone 1.
    EXPECT_EQ(save().text("Nodes force", "0"), "10");
    EXPECT_THAT(frames_until_moving(hyena), lasts(60));
    EXPECT_THAT(stride_of(hyena), moves(1.44));
    for (const int stop : {2, 1, 0, 1})
        EXPECT_EQ(next_stop(hyena), stop);
    // Compared without tolerance: a walker that arrives has to stand exactly on the zone, or small
    // errors would add up along a route.
    EXPECT_EQ(hyena.position, zone_position(1));
}

TEST_F(Predators, a_short_route_wraps_round_and_a_missing_zone_keeps_it_waiting) {
    watch(row(enemy("hyena", "1.0")));
    Hyena& hyena = the<Hyena>();
    frames_until([&] { return hyena.howling(); });
    // Two entries still fill an announcement of four, by going round the route twice.
    EXPECT_THAT(hyena.announced, ElementsAre(1, 0, 1, 0));

    watch(row(enemy("hyena", "1.7")));
    EXPECT_EQ(next_stop(the<Hyena>()), 1);
    // `step_until` gives false when its limit runs out, so this passes when the hyena has stayed
    // on zone 1 for all 600 frames instead of going on to zone 7, which the level lacks.
    EXPECT_FALSE(step_until([&] { return the<Hyena>().position != zone_position(1); }, 600));
}

// Zones 0, 1 and 2 form a ring with a spur to 3. Zone 4 lies above the room at y = -40 and is not
// to be entered, which makes 3 a dead end in spite of its second road.
TEST_F(Predators, a_random_walk_keeps_its_word_and_turns_back_only_at_dead_ends) {
    watch(R"(roads = ["0-1-2-0", "2-3-4"]
[zones]
0 = { at = [100, 100], has_enemy = true }
1 = { at = [100, 250] }
2 = { at = [220, 170] }
3 = { at = [220, 50] }
4 = { at = [220, -40] }
)");
    Hyena& hyena = the<Hyena>();
    frames_until([&] { return hyena.howling(); });
    const auto promised = hyena.announced;
    // Begins with the zone it starts on, which the announcement leaves out; hence the comparison
    // from the second entry on.
    std::vector<int> walked{0};
    while (walked.size() < 16)
        walked.push_back(next_stop(hyena));
    EXPECT_TRUE(std::equal(promised.begin(), promised.end(), walked.begin() + 1));
    EXPECT_THAT(walked, testing::AllOf(testing::Contains(3), testing::Not(testing::Contains(4))));
    // Checks both directions at once: a step back to the zone before last has to happen after zone
    // 3 and nowhere else. The walk 2, 3, 2 is right, while 0, 1, 0 would fail.
    for (std::size_t i = 2; i < walked.size(); ++i)
        EXPECT_EQ(walked[i] == walked[i - 2], walked[i - 1] == 3) << i;
}

TEST_F(Predators, those_with_nowhere_to_go_wait) {
    watch("[zones]\n0 = { at = [100, 100]" + enemy("hyena") + " }\n1 = { at = [200, 100]" + enemy("boar") +
          " }\n2 = { at = [300, 100]" + enemy("vakuas") + " }\n3 = { at = [400, 100], has_deer = true }\n" +
          "4 = { at = [500, 100], has_monkey = true, apples = 3 }\n5 = { at = [600, 100], has_croc = true }\n" +
          "6 = { at = [600, 300], has_croc = true, croc_seat = true }\n7 = { at = [400, 300], croc_seat = true }\n");
    // `first` also finds the types that extend `Walker`, so one moving creature of any such kind
    // ends the wait and fails the test.
    EXPECT_FALSE(step_until([&] { return world().first<Walker>([](const Walker& any) { return any.moving; }); }, 900));
    for (const Crocodile& crocodile : world().all<Crocodile>())
        EXPECT_FALSE(crocodile.moving) << "no water joins its seats";
    EXPECT_EQ(times_played(sounds::Boar_sound), 0);
}

TEST_P(Predators_at_pace, a_hyena_wades_slowly_and_its_scent_starts_again_beyond) {
    watch(row(enemy("hyena", "0.1"), "", "swamps = ['0-1']"));
    Hyena& hyena = the<Hyena>();
    // A trail that has ended may still exist while it fades, so those with `death` set are passed
    // over.
    const auto live_trail = [&] { return world().first<Road_smell>([](const Scent& scent) { return !scent.death; }); };
    // The road runs from x = 100 to 250, so 175 is its middle, where the swamp slows the hyena to
    // 0.18, an eighth of its usual 1.44.
    frames_until([&] { return hyena.position.x > 175; });
    EXPECT_THAT(stride_of(hyena), moves(0.18));
    EXPECT_FALSE(live_trail());
    frames_until([&] { return hyena.position.x > 220; });
    EXPECT_THAT(stride_of(hyena), moves(1.44));
    ASSERT_TRUE(live_trail());
    // Position minus the length of the ray behind it gives the point where the trail began: x =
    // 186, which is 11 past the middle of the swamp road.
    EXPECT_NEAR(live_trail()->position.x - live_trail()->rays[1].head, 175 + 11, 1e-6);
    frames_until_standing(hyena);
    EXPECT_FALSE(live_trail());
}

TEST_P(Predators_at_pace, scent_spreads_to_the_next_zone_or_the_water_and_runs_out) {
    play(row("", hero, "rocks = ['1-2']"));
    // Held by handle because the scent is gone by the end of the test, and the handle then tests
    // false.
    const Handle<Node_smell> scent = the<Node_smell>();
    const double head = scent->rays[1].head;
    step();
    EXPECT_THAT(scent->rays[1].head - head, moves(2.34));
    step(60);
    // Zone 2 is 75 from the middle of the road to zone 1, where the water lies. The ray that way
    // stops short of it, at about 75 - 13 - 4 = 58, while the other one covers the whole 150 to
    // zone 3.
    EXPECT_NEAR(scent->rays[0].head, 75 - 13 - 4, 5);
    EXPECT_EQ(scent->rays[1].head, 150);
    tap_zone(3);
    global().global_speed = pace(); // a release ends fast-forward
    EXPECT_THAT(frames_until([&] { return !scent; }), lasts(62, 64));
}

TEST_P(Predators_at_pace, a_hunters_scent_spreads_late_and_his_trail_lingers) {
    // In the first round the hunter stays on zone 3, so that the late spread can be timed; in the
    // second he leaves again before it is due.
    for (const bool stays : {true, false}) {
        play(row("", hero));
        Unit& hunter = the<Unit>();
        hunter.hunter_skill = 2;
        tap_zone(3);
        global().global_speed = pace(); // a release ends fast-forward
        frames_until_moving(hunter);
        frames_until_standing(hunter);
        const Handle<Road_smell> trail = world().first<Road_smell>();
        // Asks for zone 3 by number, as the scent of the zone he started from may still be there.
        const Handle<Node_smell> spot =
            world().first<Node_smell>([](const Node_smell& scent) { return scent.node_id == 3; });
        ASSERT_TRUE(trail && spot);
        if (!stays) {
            tap_zone(2);
            EXPECT_LE(frames_until([&] { return !spot; }), 3) << "ended before it ever spread";
            continue;
        }
        // Zero stands for "not yet", which is why the frames below are counted from 1. Once a
        // count is set, the scent it belongs to is not read again, so it may disappear while the
        // other is still awaited.
        int spreads = 0;
        int runs_out = 0;
        for (int frame = 1; frame <= 100 && !(spreads && runs_out); ++frame) {
            step();
            if (!spreads && !spot->rays.empty())
                spreads = frame;
            if (!runs_out && trail->death_timer == 0)
                runs_out = frame;
        }
        EXPECT_THAT(spreads, lasts(60));
        EXPECT_THAT(runs_out, lasts(60, 61)) << "counted from the frame in which it ended";
    }
}

TEST_P(Predators_at_pace, a_wolf_runs_down_the_hero_whose_scent_reaches_it) {
    play("roads = ['0-1-2']\n[zones]\n0 = { at = [100, 200] }\n1 = { at = [250, 200]" + enemy("wolf", "1.0") +
         " }\n2 = { at = [500, 200], has_unit = true }\n");
    Wolf& wolf = the<Wolf>();
    frames_until_moving(wolf);
    EXPECT_TRUE(wolf.angry);
    EXPECT_FALSE(wolf.follows_route());
    // By its route it would go to zone 0; the scent sends it the other way.
    EXPECT_EQ(wolf.move_to, 2);
    EXPECT_THAT(stride_of(wolf), moves(1.908));
    // A hunt begins without a plan, so the growl is heard but not the howl.
    EXPECT_EQ(times_played(sounds::Wolf_howl), 0);
    EXPECT_EQ(times_played(sounds::Wolf_rrr), 1);
    // The road is 250 long, which takes about 131 frames at 1.908 a frame. The limit of 150 leaves
    // no time for a detour or a rest.
    frames_until([&] { return count<Unit>() == 0; }, 150);
}

TEST_P(Predators_at_pace, a_hyena_on_a_road_runs_on_when_a_heros_scent_meets_it) {
    play("roads = ['0-1-2']\n[zones]\n0 = { at = [100, 200]" + enemy("hyena", "0.1") +
         " }\n1 = { at = [400, 200] }\n2 = { at = [550, 200], has_unit = true }\n");
    Hyena& hyena = the<Hyena>();
    frames_until_moving(hyena);
    tap_zone(1);
    global().global_speed = pace(); // a release ends fast-forward
    frames_until([&] { return hyena.angry; }, 200);
    // Makes sure that the scent was met out on the road and not on arrival at zone 1.
    EXPECT_GT(distance(hyena.position, zone_position(1)), 24);
    EXPECT_FALSE(hyena.follows_route());
    EXPECT_EQ(hyena.move_to, 1);
    EXPECT_THAT(stride_of(hyena), moves(1.908));
    EXPECT_EQ(times_played(sounds::Hyena_rrr), 1);
    frames_until_standing(hyena);
    // Anger and the faster speed last until the zone is reached, then the speed falls back to
    // `walkspeed`.
    EXPECT_FALSE(hyena.angry);
    EXPECT_EQ(hyena.sp, hyena.walkspeed);
}

TEST_P(Predators_at_pace, scent_is_sensed_every_six_frames) {
    play(row("", hero) + "4 = { at = [700, 400]" + enemy("hyena") + " }\n");
    Hyena& hyena = the<Hyena>();
    step(30);
    // On the road from 2 to 3, 50 from the hero's zone and so within his scent, whereas zone 4,
    // where it began, has no road at all.
    hyena.position = zone_position(2) + Vec2{50, 0};
    hyena.angry = true; // so that it does not act on what it smells
    frames_until([&] { return hyena.has_smell; });
    // Clears the flag right after a sensing, so the wait that follows measures one full interval:
    // 6 frames at pace 1, 3 at pace 2.
    hyena.has_smell = false;
    EXPECT_EQ(frames_until([&] { return hyena.has_smell; }), 6 / pace());
}

TEST_F(Predators, who_follows_scent_and_where) {
    const struct {
        std::string type;
        int level;
        bool hunts;
    } cases[]{{"hyena", 3, true}, {"AI", 4, true}, {"hyena", 2, false}, {"rat", 4, false}, {"boar", 4, false}};
    // The pairs differ in type or in level: a hyena hunts on level 3 but not on level 2, and a rat
    // or a boar does not hunt even on level 4. The kinds are all reached as `Hyena`.
    for (const auto& [type, level, hunts] : cases) {
        play("roads = ['0-1']\n[zones]\n0 = { at = [100, 200]" + enemy(type, "0", ", enemy_difficulty = 1") +
                 " }\n1 = { at = [250, 200], has_unit = true }\n",
             {.level = level});
        EXPECT_EQ(step_until([&] { return the<Hyena>().angry; }, 90), hunts) << type << level;
    }
}

TEST_F(Predators, a_road_scent_leads_after_the_hero_only_from_the_zone_he_left) {
    play(row(enemy("hyena", "0"), hero));
    Hyena& hyena = the<Hyena>();
    // Keeps the hyena still and without smell while the hero leaves and it is moved next to the
    // zone he left.
    hyena.shock = 1000;
    tap_zone(3);
    step(30);
    hyena.position = zone_position(2) + Vec2{8, 0};
    step(12);
    EXPECT_FALSE(hyena.angry) << "a stunned hyena smells nothing";
    // Takes away the scents of the zones, so that the trail on the road is the one thing left to
    // lead it to zone 3.
    world().destroy_all<Node_smell>();
    hyena.shock = 0;
    frames_until_moving(hyena);
    EXPECT_EQ(hyena.move_to, 3);
}

TEST_P(Predators_at_pace, a_head_on_fight_costs_both_once_and_stuns_them) {
    watch(row(enemy("hyena", "0.1.2.1"), enemy("hyena", "2.1.0.1")));
    Hyena& first = predator_from(0);
    Hyena& second = predator_from(2);
    frames_until([&] { return first.shock > 0; });
    EXPECT_THAT(frames_until([&] { return first.shock == 0; }), lasts(180));
    // They stay close together while stunned, yet 10 falls to 9 and no further: one meeting is
    // paid for once.
    EXPECT_EQ(first.force, 9);
    EXPECT_EQ(second.force, 9);
    // Which of the two gives way is left open here; the one that has dropped its route is the
    // loser.
    Hyena& loser = first.follows_route() ? second : first;
    EXPECT_FALSE(loser.follows_route());
    EXPECT_EQ(next_stop(loser), loser.home_node);
}

TEST_F(Predators, what_a_meeting_costs) {
    const struct {
        std::string walker, other;
        bool angry;
        int loss;
    } cases[]{{"hyena", "wolf", true, 3},
              {"wolf", "hyena", true, 1},
              {"hyena", "rat", false, 0},
              {"hyena", "vakuas", false, 0}};
    for (const auto& [walker, other, angry, loss] : cases) {
        watch(row(enemy(walker, "0.2"), enemy(other, "2", ", enemy_difficulty = 1")));
        Hyena& comer = predator_from(0);
        Hyena& stander = predator_from(2);
        // Stunned for longer than the scene lasts, so the other creature stays on its zone and the
        // comer has to reach it.
        stander.shock = 2000;
        frames_until_moving(comer);
        comer.angry = angry;
        // Pairs that do not fight give no shock, so the wait has to end on arrival as well.
        frames_until([&] { return comer.shock > 0 || !comer.moving; });
        step(20);
        EXPECT_EQ(comer.force_max - comer.force, loss) << walker << other;
        EXPECT_EQ(stander.force_max - stander.force, loss) << walker << other;
    }
}

TEST_F(Predators, of_two_bound_for_one_zone_the_nearer_keeps_its_way) {
    watch(R"(roads = ["0-1-2"]
[zones]
0 = { at = [100, 200], has_enemy = true, enemy_order = "0" }
1 = { at = [250, 200] }
2 = { at = [250, 50], has_enemy = true, enemy_order = "2" }
)");
    Hyena& nearer = predator_from(0);
    Hyena& farther = predator_from(2);
    // Puts a walker in the middle of a road. `last_node` matters as much as `move_to`, because it
    // is where a walker goes back to when it gives way.
    const auto send = [&](Hyena& hyena, Vec2 at, int from) {
        hyena.position = at;
        hyena.last_node = from;
        hyena.move_to = 1;
        hyena.moving = true;
    };
    // This one is 15 from zone 1 and the other is 20 away, so the second has to turn.
    send(nearer, {235, 200}, 0);
    send(farther, {250, 180}, 2);
    frames_until([&] { return nearer.shock > 0; }, 10);
    EXPECT_EQ(nearer.move_to, 1);
    EXPECT_EQ(farther.move_to, 2);
    EXPECT_EQ(nearer.force + farther.force, 18);
    EXPECT_EQ(next_stop(nearer), 1);
    frames_until_standing(farther);
    EXPECT_EQ(farther.node_id, 2);
}

TEST_F(Predators, in_a_meeting_one_turns_back_and_the_other_keeps_its_way_and_its_route) {
    struct Walk {
        Vec2 at;
        int from, to;
    };
    struct Meeting {
        std::string name;
        Walk first, second;
        int turner; ///< 0 the first, 1 the second, -1 either, by the order of their handlers
    };
    // Head-on, they stand 20 apart on the road between 1 and 2, each bound for the zone behind the
    // other. Toward one zone, the first has 15 to go and the second 20, so the second turns.
    const Meeting meetings[]{{"head-on", {{310, 200}, 1, 2}, {{330, 200}, 2, 1}, -1},
                             {"toward one zone", {{235, 200}, 0, 1}, {{250, 180}, 3, 1}, 1}};
    for (const std::string other : {"hyena", "boar", "wolf"}) {
        for (const auto& [name, first_walk, second_walk, turner] : meetings) {
            const std::string label = "hyena-" + other + " " + name;
            watch("roads = ['0-1-2', '1-3']\n[zones]\n0 = { at = [100, 200]" + enemy("hyena", "0.1.2") +
                  " }\n1 = { at = [250, 200] }\n2 = { at = [400, 200] }\n3 = { at = [250, 50]" + enemy(other, "3.1.2") +
                  " }\n");
            Hyena* pair[]{&predator_from(0), &predator_from(3)};
            for (const int i : {0, 1}) {
                const Walk& walk = i == 0 ? first_walk : second_walk;
                pair[i]->position = walk.at;
                pair[i]->last_node = walk.from;
                pair[i]->move_to = walk.to;
                pair[i]->moving = true;
            }
            ASSERT_TRUE(step_until([&] { return pair[0]->shock > 0; }, 10)) << label;
            step(5);

            const auto turned = [&](int i) { return !pair[i]->follows_route(); };
            // With both turned or neither, the two values are equal and this fails.
            EXPECT_NE(turned(0), turned(1)) << label << ": exactly one gives way";
            if (turner >= 0) {
                EXPECT_TRUE(turned(turner)) << label;
            }
            for (const int i : {0, 1}) {
                const Walk& walk = i == 0 ? first_walk : second_walk;
                EXPECT_EQ(pair[i]->force, pair[i]->force_max - 1) << label;
                EXPECT_GT(pair[i]->shock, 0) << label;
                // If the first gives way head-on, its goal changes from 2 back to 1, while the
                // second keeps its goal of 1.
                EXPECT_EQ(pair[i]->move_to, turned(i) ? walk.from : walk.to) << label;
            }
            Hyena& loser = turned(0) ? *pair[0] : *pair[1];
            // Noted before it walks, to be compared with the zone where it ends up.
            const int way_back = loser.move_to;
            frames_until_standing(loser);
            EXPECT_EQ(loser.node_id, way_back) << label;
            // Coming on to a zone where the other stands, a walker gives way: they do not fight it out there.
            const Handle<Hyena> survivors[]{*pair[0], *pair[1]};
            // Longer than the 180 frames of a stun, so both have recovered and had time to meet
            // again; a handle tests false if either has died.
            step(300);
            EXPECT_TRUE(survivors[0] && survivors[1]) << label;
        }
    }
}

TEST_F(Predators, a_waiting_rat_makes_way_for_one_who_arrives) {
    watch(row(enemy("hyena", "0"), enemy("rat", "2.3", ", enemy_difficulty = 1")));
    Hyena& hyena = predator_from(0);
    Rat& rat = the<Rat>();
    // Without a long wait ahead, the short one below would not show that the arrival caused it.
    ASSERT_GT(rat.frames_to_move(), 100);
    hyena.position = zone_position(2) - Vec2{10, 0};
    hyena.last_node = 1;
    hyena.move_to = 2;
    hyena.moving = true;
    frames_until_standing(hyena);
    EXPECT_LE(rat.frames_to_move(), 3);
    EXPECT_EQ(rat.force, rat.force_max) << "rats never fight";

    watch(row(enemy("hyena", "0"), enemy("rat", "2.0", ", enemy_difficulty = 1")));
    Rat& comer = the<Rat>();
    EXPECT_EQ(next_stop(comer), 0);
    EXPECT_LE(frames_until_moving(comer), 4) << "one that finds another there goes on at once";
}

// The blows fall on frames 1, 6 and 11 and take the hyena's force from 2 to 1, 0 and -1. It dies
// below zero, not at zero, and -1 is what the save keeps for its zone.
TEST_F(Predators, two_on_one_zone_fight_every_five_frames_and_the_winner_eats) {
    watch(row(enemy("wolf", "0"), enemy("hyena", "2", ", enemy_force = 2")));
    Hyena& wolf = predator_from(0);
    const Handle<Hyena> hyena = predator_from(2);
    hyena->position = wolf.position;
    EXPECT_EQ(frames_until([&] { return !hyena; }), 11) << "force 0 is still alive";
    EXPECT_EQ(save().text("Kills", "hyena"), "1");
    EXPECT_EQ(save().text("Nodes force", "2"), "-1");
    step(2);
    EXPECT_EQ(the<Meat>().collected, Meat::Eater::predator);
    EXPECT_EQ(wolf.force, 15);
}

TEST_F(Predators, a_retry_records_no_kill) {
    watch(row(enemy("hyena"), enemy("vakuas")));
    world().restart_room();
    // `restart_room` merely asks for the change, which is made at the end of this frame. Leaving a
    // room runs no destroy handlers, so what disappears with it must not count as killed.
    step();
    EXPECT_FALSE(save().has("Kills"));
    skip_to_play();
    EXPECT_EQ(count<Hyena>(), 2);
    EXPECT_EQ(count<Meat>(), 0);
    EXPECT_FALSE(save().has("Kills"));
}

TEST_F(Predators, a_retry_marks_no_creature_dead) {
    watch(row(enemy("hyena"), enemy("wolf")));
    frames_until([&] { return predator_from(0).howling(); });
    ASSERT_EQ(save().text("Nodes force", "0"), "10");
    world().restart_room();
    step();
    // Still the force from its howl, not the -1 that a death leaves behind.
    EXPECT_EQ(save().text("Nodes force", "0"), "10");
    EXPECT_FALSE(save().has("Nodes force", "2")) << "the wolf had not planned yet";
    EXPECT_FALSE(save().has("Kills"));
}

TEST_F(Predators, a_howl_wave_drives_off_and_spores_hold_the_wait) {
    watch(row("", enemy("hyena", "2.1")));
    Hyena& hyena = the<Hyena>();
    // Read before the spores are released, since they hold the count for 180 frames and the howl
    // has to come that much later.
    const int wait = hyena.frames_to_plan();
    world().create<Frrt>(hyena.position, 0.0, colours::green);
    EXPECT_NEAR(frames_until([&] { return hyena.howling(); }), wait + 180, 2);

    // The howl is set behind the hyena, 20 to its left, and drives it right toward zone 3,
    // although its route leads left to zone 1. Passing x = 480 means that it is well on that road.
    world().create<Unit_howl>(hyena.position - Vec2{20, 0});
    frames_until([&] { return hyena.position.x > 480; }, 100);
    EXPECT_FALSE(hyena.follows_route());
    // Now the howl comes from ahead, so it turns back to zone 2.
    world().create<Unit_howl>(hyena.position + Vec2{40, 0});
    EXPECT_EQ(next_stop(hyena), 2);
}

TEST_F(Predators, bombing_the_last_of_a_kind_wins_the_balloon_bonus) {
    watch(row(enemy("boar", "-1", ", enemy_force = 3"), enemy("boar")) + "4 = { at = [100, 400]" + enemy("hyena") +
              " }\n",
          {.level = 12, .bonus_slot = 1});
    director().mission_text = "balloon bonus";
    // Takes a force of 3 to 0, which the boar survives; the same bomb again kills it. The other
    // boar still lives then, so the bonus waits for the third hit. The hyena is of another kind
    // and does not stand in the way.
    predator_from(0).hit_by_bomb(3);
    EXPECT_EQ(global().kills, 0);
    predator_from(0).hit_by_bomb(3);
    EXPECT_FALSE(dialog_open(game(), "balloon victory"));
    predator_from(2).hit_by_bomb(9);
    EXPECT_TRUE(dialog_open(game(), "balloon victory"));
    EXPECT_EQ(save().whole("General", "discount_count"), 2);
    EXPECT_FALSE(save().has("Kills"));
}

TEST_P(Predators_at_pace, a_wolfs_ring_scares_a_hero_who_does_not_know_better) {
    for (const int life : {0, 1}) {
        play("roads = ['0-1']\n[zones]\n0 = { at = [250, 200]" + enemy("wolf") +
                 " }\n1 = { at = [100, 200] }\n2 = { at = [400, 200], has_unit = true }\n",
             {.level = plain_level});
        the<Unit>().life_skill = life;
        frames_until([&] { return the<Wolf>().howling(); });
        // The ring arrives one frame after this: on frame 21 after the howl at pace 1, as 22 - 2 +
        // 1, and on frame 10 at pace 2, as 11 - 2 + 1.
        step(22 / pace() - 2);
        EXPECT_FALSE(the<Unit>().scared);
        step();
        EXPECT_EQ(the<Unit>().scared, life == 0);
        next_stop(the<Wolf>());
        EXPECT_THAT(frames_until([&] { return the<Wolf>().howling(); }), lasts(240));
    }
}

TEST_F(Predators, eyes_shine_at_night_outside_the_heros_light) {
    play("time_x = 700\n[zones]\n0 = { at = [100, 206]" + enemy("hyena") + " }\n1 = { at = [210, 200]" + hero +
         " }\n2 = { at = [600, 200]" + enemy("boar") + " }\n");
    // The eyes come in the order of their creatures: first the hyena's, about 110 from the hero
    // and dimmed by his light, then the boar's, 390 away and fully bright.
    const auto eyes = world().including_inactive<Enemy_eyes>();
    frames_until([&] { return darkness(game()) > 0.79; });
    EXPECT_EQ(eyes[1]->alpha, 0);
    step(150);
    EXPECT_NEAR(eyes[0]->alpha, 0.44, 0.01);
    EXPECT_NEAR(eyes[1]->alpha, 1, 0.01);
    // Takes the boar as well, since its type extends `Hyena`; eyes must not outlast their owners.
    world().destroy_all<Hyena>();
    step();
    EXPECT_EQ(count<Enemy_eyes>() + count<Enemy_howl>(), 0);
}

TEST_P(Predators_at_pace, rats_stop_as_long_as_their_difficulty_says) {
    // The least and most frames of a stop, indexed by the difficulty, so the rows have to follow
    // the values of the constants.
    const int stops[][2]{{20, 41}, {170, 191}, {1, 1}};
    // The thirsty one comes last because its level goes on being used after the loop.
    for (const int difficulty : {Rat::hasty, Rat::stealthy, Rat::thirsty}) {
        watch(row(enemy("rat", "0.1", ", enemy_difficulty = " + std::to_string(difficulty))));
        Rat& rat = the<Rat>();
        next_stop(rat);
        EXPECT_THAT(frames_until_moving(rat), lasts(stops[difficulty][0], stops[difficulty][1]));
        step(25);
        EXPECT_EQ(rat.alpha, difficulty == Rat::stealthy ? 0 : 1);
    }
    Rat& thirsty = the<Rat>();
    // An empty store makes the next stop long, 230 to 251 frames instead of 1, and fills it to
    // about 10.
    thirsty.water = 0;
    frames_until_standing(thirsty);
    EXPECT_THAT(frames_until_moving(thirsty), lasts(230, 251));
    EXPECT_NEAR(thirsty.water, 10, 0.02);
}

// Coming up from zone 0, the road to 3 bends far less than the one to 2, so that is straight on.
// The second charge is faster by a fifth, 1.728 * 1.2 = 2.0736. Zone 4 is outside the room, so
// after its rest the boar walks back at 1.44.
TEST_P(Predators_at_pace, a_boar_charges_two_roads_straight_on_and_rests) {
    watch(R"(roads = ["0-1-2", "1-3-4"]
[zones]
0 = { at = [100, 400], has_enemy = true, enemy_type = "boar" }
1 = { at = [175, 270] }
2 = { at = [325, 270] }
3 = { at = [200, 120] }
4 = { at = [210, -40] }
)");
    Boar& boar = the<Boar>();
    frames_until([&] { return boar.position.y < 330; });
    EXPECT_THAT(stride_of(boar), moves(1.728));
    frames_until_standing(boar);
    EXPECT_EQ(frames_until_moving(boar), 1);
    frames_until([&] { return boar.position.y < 200; });
    EXPECT_THAT(stride_of(boar), moves(2.0736));
    EXPECT_EQ(next_stop(boar), 3);
    EXPECT_THAT(frames_until_moving(boar), lasts(240, 241));
    EXPECT_EQ(boar.move_to, 1);
    EXPECT_THAT(stride_of(boar), moves(1.44));
}

/// From zone 0 to zone 2 there is a straight way by zone 1 and a detour by zone 3.
std::string two_ways(const std::string& first, const std::string& second) {
    // The straight way is 100 + 94.3, about 194 long, and the detour 280 + 250 = 530. Zone 4 has
    // no road, for searches that must fail.
    return "roads = ['0-1-2-3-0']\n[zones]\n0 = { at = [100, 100]" + first + " }\n1 = { at = [200, 100]" + second +
           " }\n2 = { at = [250, 180], has_unit = true }\n3 = { at = [100, 380] }\n4 = { at = [600, 100] }\n";
}

TEST_F(Predators, the_route_search_finds_the_cheapest_way_round_other_predators) {
    play(two_ways(enemy("vakuas"), ""));
    const auto way = route_find(the<Vakuas>(), 0, 2);
    EXPECT_THAT(way->zones, ElementsAre(0, 1, 2));
    EXPECT_EQ(way->cost, 194);
    // At a speed of 2 the way takes 194 / 2 = 97 frames, and one wait of 60 makes it 157. A way
    // from a zone to itself takes nothing.
    EXPECT_EQ(time_in_path(game(), *way, 60, 2), 157);
    EXPECT_EQ(time_in_path(game(), *route_find(the<Vakuas>(), 3, 3), 60, 2), 0);
    EXPECT_FALSE(route_find(the<Vakuas>(), 0, 4));

    play(two_ways(enemy("vakuas"), enemy("boar")));
    // The boar on zone 1 makes the short way dearer than the detour of 530.
    EXPECT_THAT(route_find(the<Vakuas>(), 0, 2)->zones, ElementsAre(0, 3, 2));
}

TEST_P(Predators_at_pace, a_red_islander_closes_in_unseen) {
    play(two_ways(enemy("redvakuas"), ""));
    Vakuas& islander = the<Vakuas>();
    frames_until_moving(islander);
    EXPECT_THAT(stride_of(islander), moves(1.08));
    EXPECT_EQ(next_stop(islander), 1);
    EXPECT_LT(islander.alpha, 0.1);
    EXPECT_THAT(frames_until_moving(islander), lasts(150, 151));
    // The last road is 94.3 long, about 87 frames at 1.08, so 100 frames leave room for the walk
    // and little else.
    frames_until([&] { return count<Unit>() == 0; }, 100);
}

TEST_F(Predators, an_islander_with_no_hero_in_reach_stays_and_plans_again) {
    // Started by hand instead of with `play`, because the hero has to be hidden between his
    // creation and the start of play.
    start_fixture(two_ways(enemy("vakuas"), ""), {.level = plain_level});
    ASSERT_TRUE(step_until([&] { return world().any<Unit>(); }));
    the<Unit>().hidden = true; // up a palm before the islander first looks for him
    skip_to_play();
    Vakuas& islander = the<Vakuas>();
    EXPECT_FALSE(step_until([&] { return islander.moving; }, 400));
    EXPECT_EQ(islander.position, zone_position(0));
    the<Unit>().hidden = false;
    // Showing him does not set the islander off at once: it finds him at its next plan, hence a
    // bound of 222 frames.
    EXPECT_LE(frames_until_moving(islander), 150 + 70 + 2);
    EXPECT_EQ(islander.move_to, 1);
}

TEST_F(Predators, a_red_islander_shows_himself_when_he_catches_a_hero) {
    play(two_ways("", enemy("redvakuas")));
    frames_until([&] { return count<Unit>() == 0; });
    EXPECT_EQ(the<Vakuas>().alpha, 1);
}

TEST_F(Predators, a_hero_who_can_fight_strikes_before_the_islander) {
    play(two_ways(enemy("vakuas"), ""),
         {.level = plain_level, .arrange = [](Globals& global) { global.shoes = true; }});
    the<Unit>().force = 12;
    frames_until([&] { return count<Vakuas>() == 0; });
    // Striking down the islander costs him 10 of his 12.
    EXPECT_EQ(the<Unit>().force, 2);
    EXPECT_EQ(save().text("Kills", "vakuas"), "1");
    EXPECT_EQ(count<Meat>(), 0);
}

TEST_F(Predators, a_dawn_predator_walks_in_from_outside_and_roams) {
    watch("roads = ['0-1-2']\n[zones]\n0 = { at = [-40, 200] }\n"
          "1 = { at = [100, 200], has_night_enemy = true, enemy_night_type = 'wolf' }\n2 = { at = [250, 200] }\n");
    zone(1).enemy_order = "";
    // Called directly, so the scene need not wait for a night to pass. The wolf is set for zone 1
    // but starts from zone 0, outside the room at x = -40, and does not go back there once it is
    // in.
    spawn_morning_enemy(game(), zone(1));
    Wolf& wolf = the<Wolf>();
    EXPECT_EQ(wolf.home_node, 0);
    EXPECT_NEAR(stride_of(wolf), 1.44, 1e-6);
    EXPECT_EQ(next_stop(wolf), 1);
    EXPECT_EQ(next_stop(wolf), 2);
}

} // namespace
} // namespace trail
