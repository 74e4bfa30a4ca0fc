#include "heroes/hero_test.h"
#include "playtest/solver/forecast.h"

namespace trail {
namespace {

using Forecast_test = Hero_test;

/// A hive just above the hero's clearing, whose bee comes down to rest on it soon after he could set to digging.
std::string hive_over_the_ruby(bool has_bee) {
    return two_clearings(std::string("hives = [{ at = [538, 180], has_bee = ") + (has_bee ? "true" : "false") +
                             ", bee_order = \"100.0\" }]",
                         "gold = 1");
}

/// The automatic player's forecast of a dig must come out as the dig does in the game: a sting breaks off the work
/// and costs force by the bee skill, and the bee stings again for as long as it rests there and again when it is back.
TEST_F(Forecast_test, foresees_what_a_bee_does_to_a_dig) {
    struct Case {
        bool has_bee;
        int bee_skill, force;
        bool dug, lives;
    };
    for (const Case c : {Case{false, 0, 6, true, true},
                         {true, 0, 6, false, false}, // the second sting kills him
                         {true, 0, 9, false, true},
                         {true, 2, 6, false, true}}) {
        const std::string name = (c.has_bee ? "bee skill " + std::to_string(c.bee_skill) : std::string("no bee")) +
                                 ", force " + std::to_string(c.force);
        play(hive_over_the_ruby(c.has_bee), {.level = 17, .skills = {{"bee", c.bee_skill}}});
        hero().force = c.force;
        step(2);

        const solver::Chart chart(game());
        const solver::Log_timetable logs(chart);
        const solver::Stock stock = solver::take_stock(world());
        const std::vector<solver::Move> moves =
            solver::Move_rules(chart, stock, hero()).moves_from({hero().node_id, hero().force, hero().gold});
        const auto dig = std::ranges::find(moves, solver::Move::Kind::dig, &solver::Move::kind);
        ASSERT_NE(dig, moves.end()) << name;
        solver::Forecast forecast(chart, logs, hero(), solver::Quarry::none, 1);
        const bool dug = forecast.play(*dig) && !forecast.hero_lost();
        EXPECT_EQ(dug, c.dug) << name;
        EXPECT_EQ(!forecast.hero_lost(), c.lives) << name;

        // The same span of the game, and a second more for the slower hand of a player.
        const long dig_over = world().frame() + dig->frames + seconds(1);
        command<Dig_button>();
        step(static_cast<int>(dig_over - world().frame()));
        EXPECT_EQ(world().any<Unit>(), c.lives) << name;
        EXPECT_EQ(zone(0).discovered, c.dug) << name;
    }
}

} // namespace
} // namespace trail
