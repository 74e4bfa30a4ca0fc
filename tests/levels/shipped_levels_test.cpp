#include "assets/sprites/levelmap.h"
#include "creatures/bee.h"
#include "creatures/hyena.h"
#include "creatures/route.h"
#include "creatures/vakuas.h"
#include "dialogs/dialog_test.h"
#include "dialogs/tutor_box.h"
#include "director/utility.h"
#include "heroes/hero_test.h"
#include "levelmap/bee_home.h"
#include "levelmap/bombardier2.h"
#include "levelmap/night.h"
#include "levelmap/puzzle.h"
#include "levels/backdrop_tables.h"
#include "levels/id_list.h"
#include "levels/level_file.h"
#include "levels/map_sizes.h"
#include "runtime/shape.h"

#include <map>
#include <numeric>
#include <queue>
#include <set>

namespace trail {
namespace {

constexpr int last_campaign_level = 50;

/// A file in levels/, and how a player comes to play it.
struct Shipped_level {
    std::string name;
    Level_definition definition;
    Start_options start;
};

std::vector<Shipped_level> every_shipped_level() {
    const std::string folder = RUBY_TRAIL_TESTS_DIR "/../levels";
    std::vector<Shipped_level> levels;
    for (int number = 1; number <= level_count; ++number)
        if (auto level = read_campaign_level(folder, number))
            levels.push_back({std::to_string(number), std::move(*level), {.level = number}});
    for (int slot = 1; slot <= 8; ++slot)
        levels.push_back({"bonus" + std::to_string(slot),
                          read_bonus_level(folder, slot).value(),
                          {.level = 12, .bonus_slot = slot}});
    return levels;
}

/// Plays the files in levels/ themselves.
class Shipped_levels : public Hero_test {
protected:
    void enter(const Start_options& options) {
        start(options);
        skip_to_play();
    }

    void remove_predators() {
        for (Hyena& predator : world().all<Hyena>())
            predator.destroy();
    }

    /// Sets the hero down on the zone, standing.
    void put_hero_on(int id) {
        hero().position = zone(id).position;
        hero().node_id = hero().move_to = hero().last_node = id;
    }

    /// Drags the view as near as it goes to having that x in its middle.
    void look_at(double x) {
        const Vec2 grip{400, 470};
        const Vec2 goal = grip + Vec2{world().view.centre().x - x, 0};
        press(grip);
        step();
        move(goal);
        step(2);
        release(goal);
        step(12);
    }
};

TEST_F(Shipped_levels, EveryPuzzleIsSolvedWithinOneViewByTappingItsCycle) {
    int puzzles = 0;
    for (int number = 1; number <= last_campaign_level; ++number) {
        const Level_definition level = read_campaign_level(RUBY_TRAIL_TESTS_DIR "/../levels", number).value();
        if (level.mistery == "-1" || std::ranges::none_of(level.zones, &Zone_definition::art_image))
            continue;
        SCOPED_TRACE(number);
        ++puzzles;
        enter({.level = number});
        remove_predators();
        Node& relic_zone = *world().first<Node>([](const Node& zone) { return zone.art_image > 0; });
        const int relic = relic_zone.art_image;
        hero().position = relic_zone.position;
        hero().node_id = relic_zone.node_id;

        std::vector<Vec2> taps;
        for (const int id : split_ids(level.mistery, '.'))
            taps.push_back(
                world().first<Mistery_node>([id](const auto& stone) { return stone.node_id == id; })->position);
        taps.push_back(taps.front());
        const auto [left, right] = std::ranges::minmax(taps, {}, &Vec2::x);
        look_at((left.x + right.x) / 2);

        begin_puzzle(game(), relic_zone);
        step(20);
        for (const Vec2 stone : taps) {
            EXPECT_TRUE(world().view.contains(stone));
            tap_in_room(stone);
        }
        step(2);
        EXPECT_EQ(global().super_amulet, relic);
    }
    EXPECT_GT(puzzles, 0);
}

TEST_F(Shipped_levels, TwoHeroesAreEachSelectedLedAndSentOut) {
    constexpr int shared_neighbour = 2;
    // The second hero of the last level is Anna.
    for (const int chosen : {hero_type::jack, hero_type::anna}) {
        SCOPED_TRACE(chosen);
        enter({.level = last_campaign_level, .hero = chosen});
        remove_predators();
        ASSERT_EQ(hero(0).type, chosen);
        ASSERT_EQ(hero(1).type, hero_type::anna);

        for (const std::size_t index : {0U, 1U}) {
            Unit& led = hero(index);
            const Vec2 other = hero(1 - index).position;
            open_commands(index);
            for (const int goal : {shared_neighbour, led.node_id}) {
                tap_zone(goal);
                frames_until([&] { return !led.moving; });
                EXPECT_EQ(led.node_id, goal);
            }
            EXPECT_FALSE(world().any<MessageBox>());
            command<Exit_button>(index);
            ASSERT_TRUE(step_until([&] { return led.left; }));
            EXPECT_EQ(hero(1 - index).position, other);
        }
        ASSERT_TRUE(wait_for<MessageBox>(60));
        EXPECT_EQ(the<MessageBox>().kind.name, "victory");
    }
}

TEST_F(Shipped_levels, OnlyLevels91To95BuryAnExtraRubyAndMarkIt) {
    struct Case {
        int level;
        int rubies;
        int slots; ///< of the extra ruby's zone
    };
    for (const Case c : {Case{51, 5, 0},
                         {91, 1, 4},
                         {92, 1, 3},
                         {93, 1, 3},
                         {94, 1, 3},
                         {95, 1, 2},
                         {96, 1, 0},
                         {97, 0, 0},
                         {98, 2, 0},
                         {99, 2, 0}}) {
        SCOPED_TRACE(c.level);
        enter({.level = c.level});
        EXPECT_EQ(global().all_gold, c.rubies);
        if (c.slots == 0)
            continue;
        EXPECT_EQ(world().first<Node>([](const Node& zone) { return zone.gold > 0; })->connect_num(), c.slots);

        // These levels have a hint icon, but no page that explains it.
        EXPECT_GE(director().level_hints[1], 0);
        tap({40, 24}, 20);
        step(30);
        EXPECT_FALSE(world().any<Tutor_box_freeze>());
    }
}

TEST_F(Shipped_levels, TheOlderOnesRunThroughADayAndANight) {
    for (const int number : {51, 91, 92, 93, 94, 95, 96, 97, 98, 99}) {
        SCOPED_TRACE(number);
        enter({.level = number});
        // Out of the predators' reach, and with a deer already caught, nothing ends the level early.
        for (Unit& hero : world().all<Unit>())
            hero.position = {-1000.0 * hero.unit_number, -1000};
        global().deers_cought = 1;
        EXPECT_TRUE(step_until([this] { return darkness(game()) >= 1; }, director().day_time));
        EXPECT_TRUE(step_until([this] { return darkness(game()) <= 0; }, director().night_time + 10));
    }
}

TEST_F(Shipped_levels, EveryHiveThatKeepsABeeHatchesItOnEveryTry) {
    // The bees of every level that has any, as the level is meant to be played.
    const std::map<int, int> campaign_bees{
        {17, 2}, {18, 2}, {21, 1}, {22, 2}, {24, 1}, {25, 2}, {26, 1}, {27, 2}, {28, 1}, {29, 1},
        {30, 1}, {32, 1}, {33, 3}, {34, 1}, {35, 1}, {36, 2}, {42, 1}, {44, 1}, {45, 1}, {47, 2},
        {51, 2}, {91, 1}, {92, 1}, {93, 1}, {94, 1}, {95, 1}, {97, 2}, {98, 1}, {99, 1},
    };
    const std::map<int, int> bonus_bees{{2, 2}, {3, 1}, {4, 1}, {8, 1}};
    const auto bees_of = [](const std::map<int, int>& table, int key) {
        const auto found = table.find(key);
        return found == table.end() ? 0 : found->second;
    };
    // A bee resting in its hive must touch no zone, or it would take that zone for its place on its route and bring
    // the hive no honey.
    const auto expect_bees = [&](int expected) {
        EXPECT_EQ(count<Bee>(), expected);
        for (const Bee* bee : world().including_inactive<Bee>())
            EXPECT_FALSE(!bee->moving && world().touching<Node>(bee->area()))
                << "bee at " << bee->position.x << ", " << bee->position.y;
    };

    std::vector<int> levels(last_campaign_level + 1);
    std::iota(levels.begin(), levels.end(), 1);
    for (int older = 91; older <= 99; ++older)
        levels.push_back(older);
    for (const int level : levels) {
        SCOPED_TRACE(level);
        enter({.level = level});
        expect_bees(bees_of(campaign_bees, level));
        world().restart_room();
        step();
        skip_to_play();
        SCOPED_TRACE("a retry");
        expect_bees(bees_of(campaign_bees, level));
    }
    for (int slot = 1; slot <= 8; ++slot) {
        SCOPED_TRACE("bonus " + std::to_string(slot));
        enter({.level = 12, .bonus_slot = slot});
        expect_bees(bees_of(bonus_bees, slot));
    }
}

TEST_F(Shipped_levels, Level17sHivesStingAHeroWalkingTheRoadBesideThemAndOfferHoneyOnTheirZones) {
    struct Case {
        int hive;
        int from; ///< the road walked
        int to;
        int honey_zone;
    };
    for (const Case c : {Case{101, 6, 7, 11}, {101, 7, 6, 11}, {100, 17, 13, 17}, {100, 13, 17, 17}}) {
        SCOPED_TRACE(testing::Message() << "road " << c.from << "-" << c.to);
        enter({.level = 17, .skills = {{"bee", 3}}});
        remove_predators();
        BeeHome& hive = *world().first<BeeHome>([&](const BeeHome& each) { return each.node_id == c.hive; });
        const Bee& bee = *world().first<Bee>([&](const Bee& each) { return each.home == c.hive; });
        const auto resting_at_home = [&] { return !bee.moving && bee.home == c.hive; };

        // He sets off as the bee comes back from its flower, and passes the hive before it flies out again.
        ASSERT_TRUE(step_until([&] { return bee.moving; }));
        ASSERT_TRUE(step_until(resting_at_home));
        put_hero_on(c.from);
        const int stings = times_played(sounds::Bee_sound);
        tap_zone(c.to);
        bool stung_by_the_resting_bee = false;
        ASSERT_TRUE(step_until([&] {
            stung_by_the_resting_bee |= times_played(sounds::Bee_sound) > stings && resting_at_home();
            return !hero().moving;
        }));
        EXPECT_EQ(hero().node_id, c.to);
        EXPECT_TRUE(stung_by_the_resting_bee);

        put_hero_on(c.honey_zone);
        hero().force = 4; // hungry, whatever he found on the way
        hive.honey = 5;
        EXPECT_TRUE(step_until([&] { return zone(c.honey_zone).honey1 >= 5; }, 100));
        const int honey = hive.honey; // the bee may have brought one more meanwhile
        command<Apple_button>();
        EXPECT_TRUE(step_until([&] { return hive.honey < honey; }, 200));
    }
}

TEST_F(Shipped_levels, EveryHiveStandsWithItsStumpOffThePaintedRoads) {
    int hives = 0;
    for (const auto& [name, level, start] : every_shipped_level()) {
        const std::vector<Road_row> strokes = painted_strokes(read_road_table(level.lines, level.line_count));
        for (const Placed_object& hive : level.objects) {
            if (hive.kind != Object_kind::bee_home)
                continue;
            ++hives;
            Rect stump = sprites::BeeHome_spr_stump.moved(hive.position);
            if (hive.x_scale < 0)
                stump.x = 2 * hive.position.x - stump.right();
            for (const Road_row& stroke : strokes)
                EXPECT_GE(Area(stump).distance_to(Area::segment(stroke.from, stroke.to)), map_sizes::road)
                    << "level " << name << ", hive " << hive.node_id << ", the road from " << stroke.from.x << ", "
                    << stroke.from.y << " to " << stroke.to.x << ", " << stroke.to.y;
        }
    }
    EXPECT_GT(hives, 0);
}

TEST_F(Shipped_levels, NoBeeFliesOverAZoneOtherThanItsStopsSaveWhereItsLevelIsLaidOutSo) {
    // The zones that a bee flies straight over as its level is laid out: a hero who rests on one is stung whenever it
    // passes.
    const std::set<std::pair<std::string, int>> flown_over{
        {"42", 3},  // the bee sets out over the zone beside its hive, whose honey it brings, and on along its road
        {"47", 14}, // the bee of the hive beside zone 18 flies to its meadow over zone 14
        {"47", 22}, // the bee without a route flies from hive to hive across the middle, over the quicksand
        // No game starts the older levels.
        {"51", 7},
        {"51", 14},
        {"95", 8},
        {"97", 15},
    };
    std::set<std::pair<std::string, int>> seen_flown_over;
    int bees = 0;
    for (const auto& [name, level, start] : every_shipped_level()) {
        if (std::ranges::none_of(level.objects, &Placed_object::has_bee))
            continue;
        SCOPED_TRACE("level " + name);
        enter(start);
        const Unit& resting = hero();
        ASSERT_FALSE(resting.moving);
        for (const Bee& bee : world().all<Bee>()) {
            ++bees;
            // How near the bee may come to the middle of a zone before its shape touches that of a hero resting there.
            constexpr double far = 100;
            const double reach = far - resting.area_at({}).distance_to(bee.area_at({far, 0}));
            for (const Node& zone : world().all<Node>()) {
                if (!is_in_room(world(), zone.position) ||
                    std::ranges::find(bee.route, zone.node_id) != bee.route.end())
                    continue;
                for (const auto& [from, to] : bee.flights()) {
                    const double pass = distance_to_segment(zone.position, from, to);
                    if (flown_over.contains({name, zone.node_id}) && pass <= reach)
                        seen_flown_over.emplace(name, zone.node_id);
                    else
                        EXPECT_GT(pass, reach) << "the bee from " << from.x << ", " << from.y << " to " << to.x << ", "
                                               << to.y << " over zone " << zone.node_id;
                }
            }
        }
    }
    EXPECT_GT(bees, 0);
    EXPECT_EQ(seen_flown_over, flown_over);
}

TEST_F(Shipped_levels, EveryBonusMapIsInViewInEitherRoom) {
    for (const int level_won : {12, 40}) {
        for (int slot = 1; slot <= 8; ++slot) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " after level " << level_won);
            enter({.level = level_won, .bonus_slot = slot});
            EXPECT_EQ(count<Unit>(), 1);
            for (const Node& zone : world().all<Node>())
                EXPECT_EQ(world().view.contains(zone.position), world().bounds().contains(zone.position));
        }
    }
}

TEST_F(Shipped_levels, TheFirstNativeReachesAHeroWhoStaysAtTheStartAfterFourRoads) {
    constexpr int level = 30;
    constexpr int start_zone = 0;
    enter({.level = level});
    // The hyenas wander at random, and the native goes round the zones they stand on: without them his way is the
    // layout's alone.
    for (Hyena& predator : world().all<Hyena>())
        if (!predator.is_exactly<Vakuas>())
            predator.destroy();

    // The shortest ways the level is laid out by, in roads.
    const auto roads_between = [this](int from, int to) {
        std::map<int, int> roads{{from, 0}};
        for (std::queue<int> open{{from}}; !open.empty(); open.pop())
            for (const Node* next : neighbours_of(game(), open.front()))
                if (roads.emplace(next->node_id, roads[open.front()] + 1).second)
                    open.push(next->node_id);
        return roads.contains(to) ? roads[to] : -1;
    };
    const Vakuas& native = the<Vakuas>();
    const int exit_zone = world().first<Node>([](const Node& zone) { return zone.is_exit; })->node_id;
    const int gold_zone = world().first<Node>([](const Node& zone) { return zone.gold > 0; })->node_id;
    for (const auto& [from, to, roads] :
         {std::tuple{start_zone, exit_zone, 5}, {native.node_id, exit_zone, 2}, {native.node_id, gold_zone, 2}}) {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        EXPECT_EQ(roads_between(from, to), roads);
    }

    std::vector<int> walked;
    ASSERT_TRUE(step_until([&] {
        if (native.moving && (walked.empty() || walked.back() != native.move_to))
            walked.push_back(native.move_to);
        return count<Unit>() == 0;
    }));
    EXPECT_EQ(walked.size(), 4U) << testing::PrintToString(walked);
    EXPECT_EQ(walked.back(), start_zone);
}

TEST(Shipped_road_tables, PaintEachRoadFromBothEndsSaveWhereTheLevelSaysOtherwise) {
    // 19 has a road to a missing zone, painted as a stroke without length; 20 paints one road from one end only; 42
    // leaves five roads unpainted.
    const struct {
        int level;
        std::size_t roads;
        int strokes;
    } cases[] = {{3, 13, 26}, {19, 10, 21}, {20, 27, 53}, {42, 61, 112}, {48, 61, 122}};
    for (const auto& [number, roads, strokes] : cases) {
        SCOPED_TRACE(number);
        const Level_definition level = read_campaign_level(RUBY_TRAIL_TESTS_DIR "/../levels", number).value();
        EXPECT_EQ(level.roads().size(), roads);
        EXPECT_EQ(level.line_count, strokes);
    }
}

using First_bonus = Dialog_test;

TEST_F(First_bonus, FollowsTheVictoryThatCrossesAHundredPointsAndLeadsToTheShop) {
    play(short_trail, {.level = 9});
    director().substitute.reset();
    global().level_points[1] = 96;
    const MessageBox& victory = show("victory");
    ASSERT_TRUE(step_until([&] { return victory.button(Slot::yes) != nullptr; }));
    choose(victory, Slot::yes);
    step(5);
    skip_to_play();
    EXPECT_EQ(save().whole("Bonus", "bonus 1", 1), 0);
    EXPECT_EQ(count<Bombardier2>(), 1);
    ASSERT_EQ(count<Hyena>(), 2);

    for (Hyena& hyena : world().all<Hyena>())
        hyena.hit_by_bomb(hyena.force + 1);
    ASSERT_TRUE(wait_for<MessageBox>(5));
    step(10);
    choose(the<MessageBox>(), Slot::yes);
    EXPECT_TRUE(reach(Room::Shop_room));
}

} // namespace
} // namespace trail
