/*
 * Plays small levels, written as inline text, and checks how deer, monkeys, crocodiles and bees
 * move, rest, flee, feed and fight in them. A test builds its level text, mostly with pair and the
 * field snippets, starts it with watch when there is no hero or play when there is one, then steps
 * the game until a condition holds. What it then compares is the number of frames that took, the
 * stride, the forces and the count of sounds played. Tests often continue from the state the last
 * wait left, so the order of the waits is part of what they check. One test instead runs two
 * drivers side by side to show that drawing a snapshot does not alter the game.
 */
#include "creature_test.h"
#include "creatures/spawn.h"
#include "dialogs/dialogs.h"
#include "levelmap/bee_home.h"
#include "levelmap/meat.h"
#include "levelmap/night.h"
#include "levelmap/timber.h"
#include "runtime/fields.h"

#include <iomanip>
#include <set>
#include <sstream>

namespace trail {
namespace {

class Wildlife : public Creature_test {};
// These tests run twice, with pace 1 and 2. Expected numbers are written once for both: a stride
// grows with the pace (0.54 * pace()) while a wait shrinks with it (120 / pace() is 120 frames,
// then 60).
class Wildlife_at_pace : public Creature_pace_test {};
INSTANTIATE_TEST_SUITE_P(Game_speed, Wildlife_at_pace, testing::Values(1, 2));

/// Two zones 200 apart, with the given fields added.
std::string pair(const std::string& settings, const std::string& first, const std::string& second = "") {
    // The settings stand before the [zones] header, so they are top-level keys; after it they
    // would be read as zones. The text ends inside the zones table with a newline, so a caller can
    // append further zones such as "2 = { at = [500, 200] }\n".
    return settings + "\n[zones]\n0 = { at = [100, 200]" + first + " }\n1 = { at = [300, 200]" + second + " }\n";
}

const std::string road = "roads = ['0-1']\n";
// Field snippets begin with a comma because they follow the "at" entry inside a zone's braces;
// they can be joined to one another for the same reason.
const std::string deer_here = ", has_deer = true";
const std::string hero_here = ", has_unit = true";

TEST_P(Wildlife_at_pace, a_deer_wanders_and_grazes_on_meadows) {
    watch(pair(road + "swamps = ['0-1']", deer_here, ", flowered2 = true"));
    Deer& deer = the<Deer>();
    frames_until_moving(deer);
    EXPECT_THAT(stride_of(deer), moves(1.908));
    // The swamp lies halfway along the road, at x = 200. Past it the stride is half of what it
    // was: 1.908 / 2 = 0.954.
    frames_until([&] { return deer.position.x > 200; });
    EXPECT_THAT(stride_of(deer), moves(0.954));
    frames_until_standing(deer);
    // The first stop is zone 1, whose flowers make the rest 490 frames and leave the deer with
    // force 2. The next is the bare zone 0, where a rest takes 180.
    EXPECT_THAT(frames_until_moving(deer), lasts(490));
    EXPECT_EQ(deer.force, 2);
    frames_until_standing(deer);
    EXPECT_THAT(frames_until_moving(deer), lasts(180));
}

TEST_P(Wildlife_at_pace, a_deer_crosses_a_river_only_on_a_log) {
    watch(pair(road + "strips = ['0-1']", deer_here));
    Deer& deer = the<Deer>();
    // Stopping at 0 again means the deer set out, met the river and turned back; the hit sound
    // marks the turn.
    EXPECT_EQ(next_stop(deer), 0);
    EXPECT_EQ(times_played(sounds::Hit_sound), 1);

    // The log is put at x = 200 only when the deer is already past 170 on its next try, so that it
    // lies in the river as the deer gets there.
    frames_until([&] { return deer.position.x > 170; });
    static const Log_course course{Path({{200, 195}, {200, 470}}), {}};
    world().create<Timber>({200, 195}, course, 0.0);
    EXPECT_EQ(next_stop(deer), 1);
}

TEST_F(Wildlife, a_deer_flees_scent_by_a_free_road_and_may_leave_the_map) {
    // Zone 1 holds the hero and zone 2 is off the map at x = -3, so the one road away from the
    // scent leads out. With 'catch_a_deer' as the mission, losing the last deer that way opens the
    // loss screen 30 frames later.
    play(pair("mission_text = 'catch_a_deer'\nroads = ['2-0-1']", deer_here, hero_here) + "2 = { at = [-3, 200] }\n");
    EXPECT_LT(frames_until_moving(the<Deer>()), 90);
    EXPECT_EQ(the<Deer>().move_to, 2);
    EXPECT_EQ(times_played(sounds::Meee), 1);
    frames_until([&] { return count<Deer>() == 0; });
    EXPECT_EQ(frames_until([&] { return loss_screen_open(game()); }), 30);
}

TEST_F(Wildlife, a_deer_with_no_road_into_the_room_stands_still_a_while_at_each_rest) {
    // The only road leads to zone 2, off the map, so a rest here ends with the deer having nowhere
    // to go.
    watch("roads = ['2-0']\n[zones]\n0 = { at = [100, 200]" + deer_here + " }\n2 = { at = [-3, 200] }\n");
    Deer& deer = the<Deer>();
    for (int rest = 0; rest < 2; ++rest) {
        // The count must first be seen above zero. It is still negative when the second round
        // begins, and waiting for a negative count alone would match the first rest again.
        frames_until([&] { return deer.frames_to_move() > 0; });
        frames_until([&] { return deer.frames_to_move() < 0; });
        EXPECT_FALSE(deer.moving);
        EXPECT_EQ(deer.frame_speed, 0);
        EXPECT_EQ(deer.frame, 0);
        EXPECT_EQ(frames_until([&] { return deer.frame_speed > 0; }), 60) << "then it looks about again";
    }
}

TEST_P(Wildlife_at_pace, a_deer_flees_a_heros_scent_by_the_road_that_is_free) {
    play("roads = ['0-1-2']\n[zones]\n0 = { at = [100, 200] }\n1 = { at = [300, 200]" + deer_here +
         " }\n2 = { at = [500, 200]" + hero_here + " }\n");
    Deer& deer = the<Deer>();
    EXPECT_LT(frames_until_moving(deer), 120 / pace()) << "before its rest is over";
    EXPECT_EQ(deer.move_to, 0);
    EXPECT_THAT(stride_of(deer), moves(1.908));
    EXPECT_EQ(times_played(sounds::Meee), 1);
    // Zone 1 borders the hero's zone 2, yet from there the deer turns back to 0 each time instead
    // of going on to 2.
    for (const int stop : {0, 1, 0, 1, 0})
        EXPECT_EQ(next_stop(deer), stop);
}

TEST_F(Wildlife, a_cornered_deer_is_caught) {
    play(pair(road, deer_here, hero_here));
    // A known low start shows the gain: the catch adds 8, from 1 to 9. The deer cannot escape,
    // since its only road leads to the hero's zone.
    the<Unit>().force = 1;
    tap_zone(0);
    frames_until([&] { return count<Deer>() == 0; });
    EXPECT_EQ(the<Unit>().force, 9);
    EXPECT_EQ(global().deers_cought, 1);
}

TEST_F(Wildlife, a_predator_eats_a_deer_but_not_a_monkey) {
    watch(pair(road, deer_here + ", has_monkey = true", ", has_enemy = true, enemy_force = 1"));
    frames_until([&] { return count<Deer>() == 1; });
    EXPECT_EQ(next_stop(the<Hyena>()), 0);
    // The hyena gains the same 8 for a deer as a hero does, 1 + 8 = 9. The monkey stood in the
    // same zone and is left alone.
    EXPECT_EQ(the<Hyena>().force, 9);
    EXPECT_EQ(count<Monkey>(), 1);
}

TEST_P(Wildlife_at_pace, a_wolfs_howl_freezes_a_deer_and_turns_it_back) {
    watch(pair(road, deer_here) + "2 = { at = [300, 300], has_enemy = true, enemy_type = 'wolf' }\n");
    Deer& deer = the<Deer>();
    frames_until([&] { return deer.scared; });
    ASSERT_TRUE(deer.moving);
    // The deer was on its way from 0 to 1. Its target is already 0 when the howl takes hold, but
    // it stays on the spot for 90 frames before it walks back.
    EXPECT_EQ(deer.move_to, 0);
    const Vec2 frozen_at = deer.position;
    EXPECT_THAT(frames_until([&] { return deer.position != frozen_at; }), lasts(90));
}

TEST_F(Wildlife, the_dawn_deer_waits_outside_and_walks_in) {
    // Zone 1, at x = -40, is outside the map and is where the deer has to wait; the road to zone 0
    // is its way in.
    watch("roads = ['0-1']\n[zones]\n0 = { at = [100, 200] }\n1 = { at = [-40, 200] }\n");
    spawn_morning_deer(game());
    EXPECT_EQ(frames_until_moving(the<Deer>()), 142);
    EXPECT_EQ(next_stop(the<Deer>()), 0);
    EXPECT_EQ(the<Deer>().force, 2);
}

/// Draws every entity into a still picture, as an overlay does when it freezes the scene.
void draw_still_picture(Driver& run) {
    // The picture is as large as the view and is drawn from the view's origin, so entities land
    // where they would on screen. It is dropped on return, as only the effects of drawing on the
    // entities matter here.
    Canvas& canvas = run.world().canvas;
    const Image picture = canvas.make_image(run.world().view.size());
    canvas.draw_into(picture, run.world().view.origin(), [&] {
        for (Game_entity& entity : run.world().all<Game_entity>())
            if (entity.visible)
                entity.draw_snapshot(canvas);
    });
}

template <class T>
void print(std::ostream& out, const T& value) {
    // A pointer is followed to its value, because addresses would differ between two runs that are
    // otherwise equal; it must not be null. A string is also a range, so it is excluded from the
    // second branch, which would print it letter by letter with semicolons.
    if constexpr (std::is_pointer_v<T>)
        print(out, *value);
    else if constexpr (std::ranges::range<T> && !std::is_same_v<T, std::string>)
        for (const auto& item : value)
            out << item << ';';
    else
        out << value;
}

/// Every entity with its fields, and the next number that the game's dice would give.
std::vector<std::string> state_of(Driver& run) {
    std::vector<std::string> lines;
    // Inactive entities are included, so a difference in one that is switched off is caught as
    // well.
    for (Entity* entity : run.world().including_inactive<Entity>()) {
        std::ostringstream line;
        // Seventeen digits are enough to tell any two different doubles apart, so even the
        // smallest drift in a position shows up in the text.
        line << std::setprecision(17) << type_name(*entity) << ' ' << entity->id() << ' ' << entity->active() << ' '
             << entity->position.x << ' ' << entity->position.y << ' ' << entity->frame;
        Fields fields;
        entity->expose(fields);
        for (const Fields::Field& field : fields.list()) {
            line << ' ' << field.name << '=';
            // A field's content is a variant whose alternatives are variants themselves, hence one
            // visit inside another to reach the plain value.
            std::visit(
                [&](const auto& content) { std::visit([&](const auto& value) { print(line, value); }, content); },
                field.content);
        }
        lines.push_back(line.str());
    }
    // The dice are copied, so asking for the next number does not use one up in the world.
    // Comparing that number reveals a draw that rolled the dice even if no field has changed yet.
    Random dice = run.world().random;
    lines.push_back("dice " + std::to_string(dice.next()));
    return lines;
}

TEST_F(Wildlife, the_still_picture_behind_a_dialog_leaves_the_level_as_it_was) {
    // In it a frightened deer trembles, a running one is caught further on in its leap and a boar breathes.
    const std::string level = pair("roads = ['0-1', '3-4-5']", deer_here) +
                              "2 = { at = [300, 300], has_enemy = true, enemy_type = 'wolf' }\n"
                              "3 = { at = [450, 80], has_enemy = true, enemy_type = 'boar' }\n"
                              "4 = { at = [600, 80] }\n5 = { at = [700, 200] }\n"
                              "90 = { at = [760, 440], has_unit = true }\n";
    Driver twin;
    // Both drivers start from the same text and options, so drawing is the only thing that differs
    // between them. The cast is needed because a braced list in a loop must have a single element
    // type.
    for (Driver* run : {static_cast<Driver*>(this), &twin}) {
        run->start_fixture(level, {.level = plain_level});
        run->skip_to_play();
    }
    // These flags prove that the run really passed through the poses in question; without them the
    // comparison could succeed on a level where nothing trembled, ran or charged.
    bool trembled = false;
    bool ran = false;
    bool charged = false;
    for (int frame = 0; frame < 900; ++frame) {
        // The deer can be gone before the 900 frames are over, so its absence is allowed for.
        if (const Deer* deer = world().first<Deer>()) {
            trembled |= deer->scared;
            ran |= deer->moving && !deer->scared;
        }
        charged |= the<Boar>().moving;
        draw_still_picture(*this);
        step();
        twin.step();
    }
    EXPECT_TRUE(trembled);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(charged);
    const std::vector<std::string> drawn = state_of(*this);
    const std::vector<std::string> undrawn = state_of(twin);
    // Both lists are indexed together below, so unequal lengths must stop the test here.
    ASSERT_EQ(drawn.size(), undrawn.size());
    for (std::size_t line = 0; line < drawn.size(); ++line)
        EXPECT_EQ(drawn[line], undrawn[line]);
}

// The road is listed in zone 0 only, as a way to zone 1; the monkey still comes back along it.
const std::string monkey_here = ", has_monkey = true, monkey_home = true, monkey_roads = [1]";

TEST_P(Wildlife_at_pace, a_monkey_uses_its_roads_both_ways_and_stops_for_apples) {
    // Zone 2 lies just 5 below the straight line between the trees, close enough for its apples to
    // stop the monkey on the way.
    watch(pair("", monkey_here, ", monkey_home = true, apples = 12") + "2 = { at = [200, 205], apples = 4 }\n");
    Monkey& monkey = the<Monkey>();
    frames_until_moving(monkey);
    EXPECT_THAT(stride_of(monkey), moves(1.44));
    EXPECT_EQ(next_stop(monkey), 2);
    EXPECT_THAT(frames_until_moving(monkey), lasts(300));
    EXPECT_EQ(zone(2).apples, 0);
    EXPECT_EQ(next_stop(monkey), 1);
    // Four apples took one meal of 300 frames, so twelve take three, with two pauses of 40 to 43
    // frames between them: 980 to 986 frames in all.
    EXPECT_THAT(frames_until([&] { return zone(1).apples == 0; }), lasts(3 * 300 + 2 * 40, 3 * 300 + 2 * 43));
    frames_until([&] { return !monkey.moving && monkey.node_id == 0; });
    EXPECT_THAT(frames_until_moving(monkey), lasts(190));
}

TEST_P(Wildlife_at_pace, a_monkey_is_half_hidden_between_its_trees_but_not_on_a_liana) {
    for (const bool liana : {false, true}) {
        watch(pair(liana ? "lianas = ['0-1']" : "", monkey_here, ", monkey_home = true"));
        const Monkey& monkey = the<Monkey>();
        // By x = 240 the monkey is well away from both trees, at 100 and 300, where without a
        // liana it is drawn at half opacity.
        frames_until([&] { return monkey.moving && monkey.position.x > 240; });
        EXPECT_DOUBLE_EQ(monkey.alpha, liana ? 1 : 0.5);
    }
}

TEST_P(Wildlife_at_pace, a_monkey_crosses_a_river_on_a_log_and_wades_a_swamp) {
    watch(pair("strips = [[200, 200]]", monkey_here, ", monkey_home = true"));
    Monkey& monkey = the<Monkey>();
    EXPECT_EQ(next_stop(monkey), 0);
    EXPECT_EQ(times_played(sounds::Hit_sound), 1);
    frames_until([&] { return monkey.moving && monkey.position.x > 170; });
    static const Log_course course{Path({{200, 195}, {200, 470}}), {}};
    world().create<Timber>({200, 195}, course, 0.0);
    EXPECT_EQ(next_stop(monkey), 1);

    watch(pair("swamps = [[200, 200]]", monkey_here, ", monkey_home = true"));
    frames_until([&] { return the<Monkey>().position.x > 200; });
    // A swamp halves the monkey's stride as it does the deer's: 1.44 / 2 = 0.72.
    EXPECT_THAT(stride_of(the<Monkey>()), moves(0.72));
}

TEST_F(Wildlife, a_monkey_without_rubies_pays_no_heed_to_scent) {
    for (const int rubies : {0, 1}) {
        watch(pair("", monkey_here, ", monkey_home = true"));
        Monkey& monkey = the<Monkey>();
        monkey.amulet = rubies;
        // The scent is set on the last frame of the rest, when the monkey leaves in either case.
        // Moving therefore proves nothing about the scent; the cry tells the two apart, and the
        // difference counts only those made in this one step.
        frames_until([&] { return monkey.frames_to_move() == 1; });
        const int cries = times_played(sounds::Monkey_sound);
        monkey.smell = true; // a scent touched it just before it meant to go
        step();
        EXPECT_TRUE(monkey.moving) << "it strolls, or with a ruby it flees";
        EXPECT_EQ(times_played(sounds::Monkey_sound) - cries, rubies) << rubies;
    }
}

TEST_F(Wildlife, a_monkey_that_runs_into_a_hero_swaps_rubies) {
    // Rubies change hands all at once, never in part: a monkey with none takes the hero's 2, while
    // one with a ruby gives it up, turning 2 into 3 or 0 into 1.
    const struct { int monkey, hero, monkey_after, hero_after; } cases[]{{0, 2, 2, 0}, {1, 2, 0, 3}, {1, 0, 0, 1}};
    for (const auto& swap : cases) {
        // A road brings the hero's scent, which a monkey without a ruby must ignore.
        play(pair(swap.monkey == 0 ? road : "", monkey_here, hero_here));
        the<Monkey>().amulet = swap.monkey;
        // The hero's own gold and the global total are set together, because the checks below
        // expect both to follow the swap.
        the<Unit>().gold = global().gold_collected = swap.hero;
        // Heading for 0 while still beyond x = 250 means the monkey has just met the hero at 300
        // and turned round.
        frames_until([&] { return the<Monkey>().move_to == 0 && the<Monkey>().position.x > 250; });
        EXPECT_EQ(the<Monkey>().amulet, swap.monkey_after);
        EXPECT_EQ(save().whole("General", "monkey_a"), swap.monkey_after);
        EXPECT_EQ(save().whole("Unit 1", "gold"), swap.hero_after);
        EXPECT_EQ(global().gold_collected, swap.hero_after);
    }
}

TEST_P(Wildlife_at_pace, a_monkey_robs_a_hero_and_then_leaves_him_be_for_sixty_frames) {
    play(pair("", monkey_here, hero_here));
    Monkey& monkey = the<Monkey>();
    Unit& hero = the<Unit>();
    monkey.amulet = 0;
    hero.gold = global().gold_collected = 2;
    frames_until_moving(monkey);
    EXPECT_THAT(stride_of(monkey), moves(1.44));
    frames_until([&] { return monkey.amulet == 2; });
    EXPECT_EQ(monkey.move_to, 0);
    EXPECT_EQ(hero.gold, 0);

    // The monkey is put on the hero at the 59th step after the robbery, and nothing happens. Put
    // there again for the 61st, it hands both rubies back and turns towards zone 1.
    step(58);
    monkey.position = hero.position;
    step();
    EXPECT_EQ(monkey.amulet, 2) << "too soon";
    EXPECT_EQ(monkey.move_to, 0);
    step();
    monkey.position = hero.position;
    step();
    EXPECT_EQ(monkey.amulet, 0);
    EXPECT_EQ(hero.gold, 2);
    EXPECT_EQ(monkey.move_to, 1);
}

// The river runs the whole width at y = 220, just below the zones at y = 200, so seats in those
// zones lie beside the water.
const std::string water = "courses = [[[-40, 220], [400, 220], [840, 220]]]\nlog_path = []\n";
const std::string seat = ", croc_seat = true";
// The seat is already part of this snippet, so it must not be added to the same zone again.
const std::string crocodile_here = seat + ", has_croc = true";

TEST_P(Wildlife_at_pace, a_crocodile_swims_from_seat_to_seat_and_is_hurt_only_at_rest) {
    watch(pair(water, crocodile_here, seat));
    Crocodile& crocodile = the<Crocodile>();
    frames_until([&] { return crocodile.position.x > 200; });
    EXPECT_NEAR(stride_of(crocodile), 0.54 * pace(), 0.01);
    // The same bomb does nothing to a swimming crocodile and is accepted once it rests.
    EXPECT_FALSE(crocodile.hit_by_bomb(3));
    frames_until_standing(crocodile);
    EXPECT_EQ(crocodile.position, zone_position(1));

    EXPECT_TRUE(crocodile.hit_by_bomb(3));
    EXPECT_EQ(crocodile.force, 12);
    // The hit adds 180 frames to the usual rest of 240, making 420. The wait watches for a path,
    // which may come before the crocodile actually moves, so the next line waits for the movement
    // separately.
    EXPECT_THAT(frames_until([&] { return crocodile.path() != nullptr; }), lasts(180 + 240));
    frames_until_moving(crocodile);
    frames_until_standing(crocodile);
    EXPECT_EQ(crocodile.position, zone_position(0));
}

TEST_F(Wildlife, of_two_crocodiles_the_second_sets_off_at_once) {
    watch(pair(water, crocodile_here, crocodile_here) + "2 = { at = [500, 200]" + seat + " }\n");
    const auto crocodiles = world().including_inactive<Crocodile>();
    EXPECT_TRUE(crocodiles[1]->moving);
    EXPECT_FALSE(crocodiles[0]->moving);
    const long now = world().frame();
    // The rest is measured from the start of the level, so the frames already played are added to
    // those still waited for.
    EXPECT_NEAR(now + frames_until([&] { return crocodiles[0]->path() != nullptr; }), 240, 4) << "its full rest";
}

TEST_F(Wildlife, a_crocodile_leaves_a_seat_to_a_predator) {
    watch(pair(water, crocodile_here + ", has_enemy = true", seat));
    Crocodile& crocodile = the<Crocodile>();
    ASSERT_TRUE(crocodile.moving);
    frames_until([&] { return crocodile.target_node == 0; });
    // The target goes back to 1 while the crocodile is still moving: it finds the predator on its
    // old seat and turns round with a hit sound instead of resting there.
    frames_until([&] { return crocodile.target_node == 1; });
    EXPECT_TRUE(crocodile.moving);
    EXPECT_EQ(times_played(sounds::Hit_sound), 1);
}

TEST_F(Wildlife, crocodiles_in_separate_waters_keep_to_their_own_seats) {
    // Each set is one stretch of water with the seats that can be reached in it. Level 45 must
    // have exactly one crocodile for each of its two sets, in either order.
    const std::pair<int, std::vector<std::set<int>>> levels[]{
        {45, {{20, 23, 30, 31}, {10, 12, 14, 15, 29}}},
    };
    for (const auto& [level, waters] : levels) {
        start({.level = level});
        skip_to_play();
        std::vector<std::set<int>> reached;
        for (const Crocodile& crocodile : world().all<Crocodile>()) {
            std::set<int>& seats = reached.emplace_back();
            // The ends of a crocodile's paths, gathered into a set, give the seats it can reach.
            // The path must also exist in the level's definition, and the crocodile's own seat
            // must be among them.
            for (const auto& [a, b] : crocodile.level_paths) {
                EXPECT_TRUE(director().definition.croc_path(a, b)) << level << ": " << a << " to " << b;
                seats.insert({a, b});
            }
            EXPECT_TRUE(seats.contains(crocodile.node_id)) << level;
        }
        EXPECT_THAT(reached, testing::UnorderedElementsAreArray(waters));
    }
}

TEST_F(Wildlife, a_crocodile_pays_for_a_deer_with_its_force) {
    watch(pair(road, deer_here + ", deer_force = 2", crocodile_here + ", croc_force = 2"));
    // Both have force 2, so the meal uses up all the crocodile has: it disappears together with
    // the deer, and one piece of meat is left.
    frames_until([&] { return count<Deer>() == 0; });
    EXPECT_EQ(count<Crocodile>(), 0);
    EXPECT_EQ(count<Meat>(), 1);
}

TEST_P(Wildlife_at_pace, a_bee_brings_one_honey_a_lap) {
    // Hives are numbered from 100, so '100.0' is a lap from the first hive to zone 0 and back.
    watch(pair("hives = [{ at = [100, 100], has_bee = true, bee_order = '100.0' }]", ""));
    Bee& bee = the<Bee>();
    EXPECT_EQ(bee.alpha, 0);
    frames_until_moving(bee);
    EXPECT_THAT(stride_of(bee), moves(1));
    frames_until_standing(bee);
    EXPECT_THAT(frames_until_moving(bee), lasts(90));
    frames_until_standing(bee);
    // The honey is not there yet when the bee lands; it has been added by the time the 150 frames
    // in the hive are over. The 90 frames before were its stop at zone 0.
    EXPECT_EQ(the<BeeHome>().honey, 0);
    EXPECT_THAT(frames_until_moving(bee), lasts(150));
    EXPECT_EQ(the<BeeHome>().honey, 1);
}

TEST_P(Wildlife_at_pace, a_bee_stings_a_passing_hero_once_as_his_skill_allows) {
    const struct { int skill, cost, stun; } cases[]{{0, 4, 180}, {1, 2, 90}, {2, 1, 0}};
    for (const auto& [skill, cost, stun] : cases) {
        // The second hive has no bee and serves as a destination. The hero at (100, 200) stands
        // exactly between the hives, so the bee has to pass him.
        play(pair("hives = [{ at = [100, 100], has_bee = true }, { at = [100, 300], has_bee = false }]", hero_here));
        Unit& hero = the<Unit>();
        hero.bee_skill = skill;
        const int force = hero.force;
        const int stings = times_played(sounds::Bee_sound);
        frames_until([&] { return hero.force < force; });
        EXPECT_EQ(hero.force, force - cost) << skill;
        EXPECT_EQ(hero.shock, stun) << skill;
        EXPECT_EQ(times_played(sounds::Bee_sound), stings + 1);
        // With skill 2 there is no stun to wait out.
        if (stun > 0) {
            EXPECT_THAT(frames_until([&] { return hero.shock == 0; }), lasts(stun)) << skill;
        }
        // Waiting until the bee has landed covers the rest of its pass, during which a second
        // sting would lower the force again.
        frames_until([&] { return !the<Bee>().moving; });
        EXPECT_EQ(hero.force, force - cost) << "one sting a pass";
    }
}

TEST_F(Wildlife, a_bee_without_a_route_flies_only_to_other_hives_and_stings_on_the_way) {
    watch(pair("hives = [{ at = [100, 100], has_bee = true }]", ""));
    // True if the bee flies, or if it can be seen with more than 60 frames of rest left. Neither
    // may happen in 400 frames with a single hive, so it becomes visible only in the last 60
    // frames of a rest.
    const auto seen_or_off = [&] {
        return the<Bee>().moving || (the<Bee>().alpha > 0 && the<Bee>().frames_to_move() > 60);
    };
    EXPECT_FALSE(step_until(seen_or_off, 400)) << "it stays in its hive, unseen until it fades in";
    EXPECT_EQ(times_played(sounds::Bee_sound2), 5) << "it buzzes as it rests, and twice more each time a rest ends: "
                                                      "it sets off and at once finds itself home again";

    play(pair("hives = [{ at = [100, 100], has_bee = true }, { at = [100, 300], has_bee = false }]", hero_here));
    const int force = the<Unit>().force;
    // The bee's home changes to 101, the second hive, once it has moved over; the hero on the line
    // between them has paid the full 4 by then.
    frames_until([&] { return the<Bee>().home == 101; });
    EXPECT_EQ(the<Unit>().force, force - 4);
}

TEST_F(Wildlife, every_kind_together_lives_through_three_days_and_nights) {
    // A crowded level in which roads, river, swamp, rocks, hives and night enemies meet, with
    // zones 0 and 13 off the map. The main check is that the game runs on through all of it.
    watch(R"(day_time = 1500
night_time = 1200
courses = [[[400, -40], [400, 240], [400, 520]]]
roads = ["0-1-2-3-4", "1-5-6-7-8-4", "2-6", "3-7", "5-9-10-11-12-8", "6-10", "7-11", "4-13"]
swamps = ["5-6"]
rocks = ["7-8"]
hives = [{ at = [200, 40], has_bee = true, bee_order = "100.6.101" }, { at = [700, 200], has_bee = true }]
[zones]
0 = { at = [-40, 100] }
1 = { at = [100, 100], has_enemy = true, has_night_enemy = true }
2 = { at = [360, 100], croc_seat = true, has_croc = true }
3 = { at = [500, 100], has_enemy = true, enemy_type = "wolf" }
4 = { at = [640, 100], has_enemy = true, enemy_type = "boar", has_night_enemy = true, enemy_night_type = "redvakuas" }
5 = { at = [100, 220], has_deer = true, flowered2 = true }
6 = { at = [280, 220], has_enemy = true, enemy_type = "rat", enemy_order = "6.10", enemy_difficulty = 2 }
7 = { at = [440, 220], croc_seat = true, has_croc = true }
8 = { at = [620, 220], has_enemy = true, enemy_type = "vakuas", enemy_order = "8.12" }
9 = { at = [100, 340], has_enemy = true, enemy_type = "redvakuas", enemy_order = "9.5.1.5" }
10 = { at = [360, 340], croc_seat = true }
11 = { at = [500, 340], has_deer = true, apples = 7 }
12 = { at = [620, 340] }
13 = { at = [840, 100] }
14 = { at = [200, 420], has_monkey = true, monkey_amulet = 1, monkey_home = true, monkey_roads = [5, 11] }
)");
    for (int day = 0; day < 3; ++day) {
        global().global_speed = 1 + day % 2;
        // Full darkness is awaited before full light, since the level is light at first and the
        // second wait alone would end at once. Each round thus contains one whole night, with the
        // game speed alternating 1, 2, 1.
        frames_until([&] { return darkness(game()) >= 1; });
        frames_until([&] { return darkness(game()) <= 0; });
    }
    // This matches the one placed in zone 9 plus a night enemy in zone 4 for each of the three
    // nights: 1 + 3 = 4.
    EXPECT_EQ(count<Red_vakuas>(), 4);
    EXPECT_LT(count<Scent>(), 60) << "scents must run out";
}

} // namespace
} // namespace trail
