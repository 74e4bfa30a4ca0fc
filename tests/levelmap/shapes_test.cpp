#include "heroes/unit.h"
#include "levelmap/bee_home.h"
#include "levelmap/fruit.h"
#include "levelmap/markers.h"
#include "levelmap/node.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "levelmap/shaman_home.h"
#include "levelmap/terrain.h"
#include "levelmap/timber.h"
#include "levels/map_sizes.h"
#include "support/level_test.h"

namespace trail {
namespace {

namespace size = map_sizes;

using Shapes = Level_test;

/// How far the entity's collision shape reaches from its position, looked at from afar in a few directions.
std::vector<double> reaches(const Entity& thing, std::initializer_list<double> bearings = {0, 90, 180, 270, 45}) {
    constexpr double far = 200;
    std::vector<double> found;
    for (const double bearing : bearings)
        found.push_back(far - thing.area().distance_to(Area(thing.position + polar(far, bearing))));
    return found;
}

template <class T>
void expect_reach(World& world, double radius, const char* what) {
    int found = 0;
    for (const T* thing : world.including_inactive<T>()) {
        if (!thing->template is_exactly<T>())
            continue;
        ++found;
        EXPECT_THAT(reaches(*thing), testing::Each(testing::DoubleNear(radius, 0.05))) << what;
    }
    EXPECT_GT(found, 0) << what;
}

// The level check and the tree planter count on these sizes; a sprite declared anew must keep them.
TEST_F(Shapes, EveryThingOnTheMapTouchesWithinTheSizeThatLevelsAreCheckedFor) {
    play(R"(
roads = ["0-1-2-4", "1-3"]
strips = ["0-1"]
swamps = ["1-2"]
rocks = ["1-3"]
blocks = [{ road = "2-4", along = 0.3 }]
fruit_cells = [[300, 120]]
meters = [{ zone = 2, dst = 2 }]
stones = [[300, 380]]
huts = [[600, 120]]
hives = [{ at = [600, 380], has_bee = false }]
laying_rubies = [[450, 400]]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [300, 240], quicksand = true }
2 = { at = [500, 240] }
3 = { at = [300, 60] }
4 = { at = [840, 240] }
)",
         {.level = 20});

    expect_reach<Node>(world(), size::zone, "a zone, quicksand or not");
    expect_reach<River>(world(), size::strip, "a ford");
    expect_reach<Swamp>(world(), size::barrier, "a swamp");
    expect_reach<Rock>(world(), size::barrier, "a rock");
    expect_reach<Block_exit>(world(), size::block, "a blocked way");
    expect_reach<Fruit_cell>(world(), size::marker, "a fruit spot");
    expect_reach<Amulet_meter>(world(), size::marker, "a meter");
    expect_reach<Ruby_laying_obj>(world(), size::marker, "a pile");
    expect_reach<Mistery_node>(world(), size::stone, "a stone");
    EXPECT_THAT(reaches(the<ShamanHome>(), {0, 90, 180, 270}), testing::Each(testing::DoubleNear(size::hut, 0.05)));
    expect_reach<BeeHome>(world(), size::hive, "a hive");

    // A log, 40 to 50 long, covers a ford long enough for a crossing to be timed.
    const Log_course course{Path({{0, 300}, {800, 300}}), std::nullopt};
    const Timber& log = world().create<Timber>({}, course, 0.5);
    EXPECT_THAT(reaches(log, {0, 180}), testing::Each(testing::AllOf(testing::Ge(20), testing::Le(25))));
    EXPECT_THAT(reaches(log, {90, 270}), testing::Each(testing::DoubleNear(size::log, 0.05)));
    world().destroy_all<Timber>(); // before its course goes

    // One shape for every pose, either way he faces, drawn to his size.
    Unit& hero = the<Unit>();
    expect_reach<Unit>(world(), size::hero_standing, "a standing hero");
    tap_zone(1);
    step(3);
    ASSERT_TRUE(hero.moving);
    EXPECT_THAT(reaches(hero), testing::Each(testing::DoubleNear(size::hero_walking, 0.05))) << "a walking hero";
    hero.scale.x = -hero.scale.x;
    EXPECT_THAT(reaches(hero), testing::Each(testing::DoubleNear(size::hero_walking, 0.05))) << "facing the other way";
}

} // namespace
} // namespace trail
