/*
 * Plays small levels step by step and checks how logs, fruit, meat and bridges come and go. A test
 * starts a level, drives it with taps, steps or direct calls, and then counts or inspects what is
 * left in the world. The step counts are part of what is checked, so a change of pace in the game
 * can fail a test.
 */
#include "assets/sounds.h"
#include "heroes/unit.h"
#include "levelmap/fruit.h"
#include "levelmap/meat.h"
#include "levelmap/terrain.h"
#include "levelmap/timber.h"
#include "support/level_test.h"

namespace trail {
namespace {

using Terrain = Level_test;

TEST_F(Terrain, LogsKeepComingOverEveryFordOfTheFirstLevel) {
    start({.level = 1});
    skip_to_play();
    ASSERT_TRUE(world().any<River>());
    for (int round = 0; round < 3; ++round) {
        for (const River& ford : world().all<River>()) {
            // The query also yields types derived from River; only plain rivers are expected to
            // carry logs.
            if (!ford.is_exactly<River>())
                continue;
            EXPECT_TRUE(step_until([&] { return ford.has_log(); }, 600));
            EXPECT_TRUE(step_until([&] { return !ford.has_log(); }, 600));
        }
    }
}

TEST_F(Terrain, ALogEndsWithItsCourseUnlessThatGoesOn) {
    play(short_trail, {.level = 4});
    const Log_course ending{Path({{0, 0}, {70, 0}}), std::nullopt};
    const Log_course going_on{ending.path, Path({{70, 0}, {70, 140}})};
    world().create<Timber>({}, ending, 0);
    world().create<Timber>({}, going_on, 0);
    step(200);
    // After 200 steps the surviving log has gone 140 units: 70 along the first path and 70 down
    // the second, hence (70, 70). Angle 270 points down the screen, as y grows downwards.
    ASSERT_EQ(count<Timber>(), 1);
    EXPECT_NEAR(distance(the<Timber>().position, {70, 70}), 0, 1.5);
    EXPECT_NEAR(the<Timber>().angle, 270, 0.1);
    world().destroy_all<Timber>();
}

TEST_F(Terrain, FruitFillsFreeSpotsSpoilsWhenPassedAndComesBack) {
    // Three fruits are asked for but only two cells are given, so two appear.
    play("lay_fruits = 3\nfruit_cells = [\"0-1\", \"1-2\"]" + std::string(short_trail), {.level = 4});
    EXPECT_EQ(count<Fruit_lay>(), 2);
    tap_zone(1);
    ASSERT_TRUE(step_until([this] { return count<Fruit_lay>() == 1; }, 200));
    // The spot stays empty for 149 steps and fills on the 150th.
    step(149);
    EXPECT_EQ(count<Fruit_lay>(), 1);
    step();
    EXPECT_EQ(count<Fruit_lay>(), 2);
}

TEST_F(Terrain, MeatGoesToTheFirstTakerAndFliesOff) {
    play(short_trail, {.level = 4});
    auto& meat = world().create<Meat>({100, 100});
    step(100);
    EXPECT_TRUE(meat.take(Meat::Eater::hero));
    EXPECT_FALSE(meat.take(Meat::Eater::predator));
    step(31);
    EXPECT_EQ(count<Meat>(), 0);
    EXPECT_EQ(times_played(sounds::Eat_fin_sound), 1);
}

TEST_F(Terrain, ABridgeBreaksAfterItsLastCrossing) {
    play(short_trail, {.level = 4});
    world().create<Bridge>(between(zone_position(0), zone_position(1)), 2);
    tap_zone(1);
    step(150);
    EXPECT_EQ(the<Bridge>().life, 1);
    tap_zone(0);
    EXPECT_TRUE(wait_for<Bridge_boom>(150));
    step(22);
    EXPECT_EQ(count<Bridge>() + count<Bridge_boom>(), 0);
}

} // namespace
} // namespace trail
