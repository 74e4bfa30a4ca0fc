#include "creatures/hyena.h"
#include "heroes/hero_test.h"
#include "levelmap/bombardier2.h"
#include "levelmap/meat.h"
#include "playtest/solver/pilot.h"

namespace trail {
namespace {

class Pilot_test : public Hero_test {
protected:
    /// Keeps the balloon flying over the point, for a few frames, and tells whether the automatic player has dropped a
    /// bomb from it.
    bool bomb_dropped_over(Vec2 point) {
        const solver::Chart chart(game());
        const solver::Log_timetable logs(chart);
        solver::Pilot pilot(*this, chart, logs);
        Bombardier2& balloon = the<Bombardier2>();
        for (int frame = 0; frame < 20; ++frame) {
            balloon.position = point;
            balloon.move_to = 100;
            balloon.moving = true;
            if (pilot.act(0))
                return true;
            step();
        }
        return false;
    }
};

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

        const bool dropped = bomb_dropped_over(zone_position(1) + Vec2{20, 0});
        step(40);
        EXPECT_EQ(dropped, !road_to_hero) << name;
        EXPECT_EQ(hyena.force < force, !road_to_hero) << name;
    }
}

/// A hyena stands on the middle clearing, where the automatic player's balloon comes over it; the hero stands apart.
/// It may have meat lying on its way on, or another hyena coming at it.
std::string weakened_hyena(bool meat_ahead, bool rival) {
    return std::string("mission_text = \"balloon bonus\"\nroads = [\"1-2\"]\n[zones]\n") +
           "0 = { at = [150, 400], has_unit = true }\n1 = { at = [400, 240], has_enemy = true, enemy_order = \"" +
           (meat_ahead ? "1.2" : "1.7") + "\" }\n2 = { at = [650, 240]" +
           (rival ? ", has_enemy = true, enemy_order = \"2.1\"" : "") + " }\n";
}

/// Only a bomb's kill counts. He holds a bomb whose harm the meat would make good before the next one is loaded, and
/// one that would leave the hyena too weak for the fight that is coming, which would kill it and feed the other.
TEST_F(Pilot_test, holds_a_bomb_that_a_meal_or_a_fight_would_waste) {
    const struct {
        std::string name;
        bool meat_ahead, rival;
        int force;
        bool drops;
    } cases[]{{"meat on its way", true, false, 7, false},
              {"no meat", false, false, 7, true},
              {"a fight that the bomb would make deadly", false, true, 3, false},
              {"a fight that it would live through", false, true, 5, true}};
    for (const auto& c : cases) {
        play(weakened_hyena(c.meat_ahead, c.rival), {.level = 8, .bonus_slot = 1});
        Hyena& hyena = *world().first<Hyena>([](const Hyena& one) { return one.home_node == 1; });
        hyena.force = c.force;
        if (c.meat_ahead)
            world().create<Meat>(zone_position(1) + Vec2{100, 0});
        EXPECT_EQ(bomb_dropped_over(zone_position(1) + Vec2{20, 0}), c.drops) << c.name;
    }
}

} // namespace
} // namespace trail
