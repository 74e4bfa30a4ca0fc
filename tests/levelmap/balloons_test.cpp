/*
 * Flies the balloons over small levels and checks when they obey a tap, where they go and what
 * their bombs do. The steerable Bombardier2 comes with the level, while the friendly and the
 * hostile one are created by their tests. Tests that call it from patrol first use
 * wait_for_patrol(), because a tap too early or near a corner would prove nothing. The blast tests
 * need no balloon and create Sandbomb objects directly.
 */
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/bombardier.h"
#include "levelmap/bombardier2.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levelmap/sandbomb.h"
#include "support/level_test.h"

namespace trail {
namespace {

// The raw string starts with a line break, so other keys can be put in front of it.
constexpr std::string_view lone_hyena = R"(
[zones]
0 = { at = [150, 400], has_unit = true }
1 = { at = [400, 240], has_enemy = true }
)";

class Balloons : public Level_test {
protected:
    Bombardier2& balloon() { return the<Bombardier2>(); }
    /// Until it patrols far enough from the corners to be called.
    void wait_for_patrol() {
        ASSERT_TRUE(step_until([this] {
            const Vec2 offset = balloon().position - world().bounds().centre();
            // Being near the middle on one axis is enough: an offset of (350, 60) passes by its y,
            // while (350, 200) is a corner.
            return balloon().patrolling() && (std::abs(offset.x) < 200 || std::abs(offset.y) < 80);
        }));
        step(2);
    }
    // Drops a bomb from 50 above the point and waits until no bomb is left in the world, so no
    // other may be in the air when this is called.
    void land_bomb(Vec2 at) {
        world().create<Sandbomb>(at - Vec2{0, 50});
        ASSERT_TRUE(step_until([this] { return !world().any<Sandbomb>(); }, 30));
    }
};

TEST_F(Balloons, WithTheSignalSkillItComesWhenCalledByDayAndBombsWhenTapped) {
    play(lone_hyena, {.level = 8, .arrange = [](Globals& global) { global.signal = true; }});
    wait_for_patrol();
    // Even a partly dark night makes it ignore the call; with alpha back at 0 the same tap brings
    // it.
    the<Dark_night>().alpha = 0.3;
    tap_zone(1, 14);
    EXPECT_TRUE(balloon().patrolling());

    the<Dark_night>().alpha = 0;
    tap_zone(1, 14);
    ASSERT_TRUE(step_until([this] { return distance(balloon().position, zone_position(1)) < 5; }, 800));
    tap_in_room(balloon().position - Vec2{0, 85});
    // The second tap comes before it can shoot again, so there is still one bomb. The last check
    // waits for canshoot to return.
    tap_in_room(balloon().position - Vec2{0, 85});
    EXPECT_EQ(count<Sandbomb>(), 1);
    step(30);
    EXPECT_EQ(the<Hyena>().force, 5);
    EXPECT_TRUE(step_until([this] { return balloon().canshoot; }, 240));
}

TEST_F(Balloons, WithoutItOnlyTheOpeningFlightCanBeSteered) {
    play(lone_hyena, {.level = 8});
    tap_zone(0, 14);
    // The tap is made before the patrol begins, while the opening flight still takes orders.
    EXPECT_EQ(balloon().target, zone_position(0));
    wait_for_patrol();
    tap_zone(1, 14);
    EXPECT_TRUE(balloon().patrolling());
    // This runs through all 4000 frames, since a balloon that came in at any of them would fail
    // the test.
    EXPECT_FALSE(step_until([this] { return is_in_room(world(), balloon().position); }, 4000)) << "it keeps outside";
}

TEST_F(Balloons, TheFingerOfTheSixthLevelSendsItToAZone) {
    start({.level = 6});
    skip_to_play();
    step(5);
    skip_to_play();
    // No zone is tapped here, so the target must come from the level itself.
    EXPECT_TRUE(step_until([this] { return balloon().target == zone_position(15); }, 100));
}

TEST_F(Balloons, InABonusItCrossesTheMapAgainAndAgain) {
    // The text must stand before the [zones] header: in TOML a key after it would belong to that
    // table.
    play("mission_text = \"balloon bonus\"" + std::string(lone_hyena), {.level = 8, .bonus_slot = 1});
    for (int crossing = 0; crossing < 2; ++crossing) {
        EXPECT_TRUE(step_until([this] { return is_in_room(world(), balloon().position, -20); }, 800));
        EXPECT_TRUE(step_until([this] { return balloon().patrolling(); }, 1800));
    }
}

TEST_F(Balloons, ABlastHurtsHeroesKillsDeerAndSparesMonkeys) {
    play(R"(
[zones]
0 = { at = [150, 400], has_unit = true }
1 = { at = [400, 240], has_deer = true }
2 = { at = [470, 240], has_monkey = true, monkey_home = true }
)",
         {.level = 4});
    the<Unit>().force = 3;
    // A bomb 55 to the side spares him, while one on his position takes all 3 force and stuns him.
    land_bomb(zone_position(0) + Vec2{55, 0});
    EXPECT_EQ(the<Unit>().force, 3);
    land_bomb(zone_position(0));
    EXPECT_EQ(the<Unit>().force, 0);
    EXPECT_GT(the<Unit>().shock, 0);

    // Halfway between the zones at 400 and 470, so 35 from each: the deer's and the monkey's
    // places are equally close to the blast.
    land_bomb({435, 240});
    EXPECT_EQ(count<Deer>(), 1);
    EXPECT_EQ(count<Monkey>(), 1);
    EXPECT_EQ(count<Boom_word>(), 0);
}

// Nothing on the surface meets a hero walking underground, but a blast reaches him there as it does above.
TEST_F(Balloons, ABlastHurtsAWalkingHeroOnTheSurfaceAndUnderground) {
    for (const bool underground : {false, true}) {
        SCOPED_TRACE(underground ? "underground" : "on the surface");
        const std::string cave = underground ? ", catacomb = true" : "";
        play("roads = ['0-1']\n[zones]\n0 = { at = [150, 240], has_unit = true" + cave + " }\n1 = { at = [650, 240]" +
                 cave + " }\n",
             {.level = 4, .skills = {{"krot", 3}}});
        Unit& hero = the<Unit>();
        tap_zone(1);
        // Past 300 he is well on the road from 150 to 650, away from both zones.
        ASSERT_TRUE(step_until([&] { return hero.position.x > 300; }));
        ASSERT_EQ(hero.catacomb_walk, underground);
        const int force = hero.force;
        // A height below 0 sets it off in the next step, before he can walk away from it.
        world().create<Sandbomb>(hero.position).height = -1;
        step();
        EXPECT_EQ(hero.force, force - 3);
        EXPECT_GT(hero.shock, 0);
        const Vec2 stunned_at = hero.position;
        step(30);
        EXPECT_EQ(hero.position, stunned_at) << "the shock stops him";
    }
}

TEST_F(Balloons, TheFriendlyOneAnswersAFireBombsAndLeaves) {
    play(lone_hyena, {.level = 4});
    auto& friendly = world().create<Bombardier>(Balloon::start_mark);
    step(200);
    EXPECT_TRUE(friendly.patrolling());
    // Sets the zone alight by hand, so no hero has to light a signal fire.
    zone_of(game(), 1)->onfire = 450;
    EXPECT_TRUE(step_until([this] { return count<Bombardier>() == 0; }));
    // The count comes first because the hyena may be gone, and then there is none to ask for its
    // force.
    EXPECT_TRUE(count<Hyena>() == 0 || the<Hyena>().force < 10);
}

TEST_F(Balloons, TheHostileOneBombsHeroesAndRestsWithoutAZoneInTheRoom) {
    // The only zone lies at x = -100, outside the room, so the balloon has no target and must stay
    // on patrol.
    play("[zones]\n0 = { at = [-100, 240], has_unit = true }", {.level = 4});
    world().create<Evil_bombardier>(Balloon::start_mark);
    step(100);
    EXPECT_TRUE(the<Evil_bombardier>().patrolling());

    // The same balloon in a fresh level, now with the hero's zone inside the room, must find and
    // stun him.
    play("[zones]\n0 = { at = [400, 240], has_unit = true }", {.level = 4});
    world().create<Evil_bombardier>(Balloon::start_mark);
    EXPECT_TRUE(step_until([this] { return the<Unit>().shock > 0; }, 600));
}

} // namespace
} // namespace trail
