#include "creatures/hyena.h"
#include "heroes/hero_test.h"
#include "levelmap/bombardier2.h"
#include "playtest/solver/pilot.h"

namespace trail {
namespace {

using Pilot_test = Hero_test;

/// A hyena walks from the east to the middle clearing; the hero stands west of it, on a road to it or on none.
std::string three_clearings(bool road_to_hero) {
    return std::string("mission_text = \"balloon bonus\"\nroads = [\"") + (road_to_hero ? "0-1-2" : "1-2") +
           "\"]\n[zones]\n0 = { at = [150, 240], has_unit = true }\n1 = { at = [400, 240] }\n"
           "2 = { at = [650, 240], has_enemy = true }\n";
}

/// The hyena has come to the middle clearing, and the automatic player's balloon comes over it. With a road on to
/// the hero it runs at him a few frames later, and a bomb dropped on the clearing would miss; with none it stays for
/// its plan. He drops a bomb only on the hyena that stays, and that bomb hits.
TEST_F(Pilot_test, drops_a_bomb_only_where_the_predator_will_be) {
    for (const bool road_to_hero : {false, true}) {
        const std::string name = road_to_hero ? "a road to the hero" : "no road to the hero";
        play(three_clearings(road_to_hero), {.level = 8, .bonus_slot = 1});
        Hyena& hyena = the<Hyena>();
        const int force = hyena.force;
        ASSERT_TRUE(step_until([&] { return !hyena.moving && hyena.node_id == 1; }, 1500)) << name;

        const solver::Chart chart(game());
        const solver::Log_timetable logs(chart);
        solver::Pilot pilot(*this, chart, logs);
        Bombardier2& balloon = the<Bombardier2>();
        bool dropped = false;
        for (int frame = 0; frame < 20 && !dropped; ++frame) {
            balloon.position = zone_position(1) + Vec2{20, 0};
            balloon.move_to = 100;
            balloon.moving = true;
            dropped = pilot.act(0);
            if (!dropped)
                step();
        }
        step(40);
        EXPECT_EQ(dropped, !road_to_hero) << name;
        EXPECT_EQ(hyena.force < force, !road_to_hero) << name;
    }
}

} // namespace
} // namespace trail
