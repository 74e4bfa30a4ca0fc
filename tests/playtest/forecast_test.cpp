#include "creatures/hyena.h"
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

/// Two hyenas walk at each other along one road, the first of them weak; the hero stands apart.
constexpr std::string_view head_on = R"(
roads = ["0-1"]
[zones]
0 = { at = [250, 240], has_enemy = true, enemy_order = "0.1" }
1 = { at = [450, 240], has_enemy = true, enemy_order = "1.0" }
2 = { at = [760, 440], has_unit = true }
)";

/// A fight costs both a point and stuns them, the one who ran into the other turns back, and one of them may die of
/// it; whoever then comes to his meat eats it. Here the strong hyena walks on over the weak one's meat, and then turns
/// back after him to meet him again where he stands. The automatic player's forecast must come out as the game does.
TEST_F(Forecast_test, foresees_fights_and_the_meal_after_them) {
    using End = solver::Forecast::Fate::End;
    constexpr int killed = -1;
    struct Case {
        int weak_force, weak_after, strong_after;
    };
    for (const Case c : {Case{0, killed, 10}, // the strong one 3 after the fight, and the meat
                         {1, killed, 2},      // at the second meeting, and still stunned by it
                         {2, 0, 2}}) {
        const std::string name = "weak " + std::to_string(c.weak_force);
        play(head_on, {.level = 4});
        Hyena& weak = *world().first<Hyena>([](const Hyena& one) { return one.home_node == 0; });
        Hyena& strong = *world().first<Hyena>([](const Hyena& one) { return one.home_node == 1; });
        weak.force = c.weak_force;
        strong.force = 4;
        step();

        const solver::Chart chart(game());
        const solver::Log_timetable logs(chart);
        solver::Forecast forecast(chart, logs, hero(), solver::Quarry::none, 1);
        constexpr int frames = seconds(16);
        forecast.wait_until(frames);
        const solver::Forecast::Fate weak_fate = forecast.fate_of(weak);
        EXPECT_EQ(weak_fate.end, c.weak_after == killed ? End::fight : End::alive) << name;
        EXPECT_EQ(weak_fate.end == End::alive ? weak_fate.force : killed, c.weak_after) << name;
        EXPECT_EQ(forecast.fate_of(strong).end, End::alive) << name;
        EXPECT_EQ(forecast.fate_of(strong).force, c.strong_after) << name;

        const Handle<Hyena> loser = weak;
        step(frames);
        EXPECT_EQ(loser ? loser->force : killed, c.weak_after) << name;
        EXPECT_EQ(strong.force, c.strong_after) << name;
    }
}

/// The hero stands between a hyena and a long road on.
constexpr std::string_view hunter_behind = R"(
roads = ["0-1-2"]
[zones]
0 = { at = [60, 240], has_enemy = true }
1 = { at = [160, 240], has_unit = true }
2 = { at = [780, 240] }
)";

/// The hyena takes up the hero's scent as he sets off down the road, and runs him down on it. The spores of his fruit
/// would stop it at his heels, but the fruit's button comes with its lesson: before that he cannot throw the fruit that
/// he carries, and the automatic player's forecast must not count on it.
TEST_F(Forecast_test, counts_on_a_fruit_only_where_it_can_be_thrown) {
    for (const auto& [level, lives] : {std::pair{fruit_lesson_level - 1, false}, {fruit_lesson_level, true}}) {
        const std::string name = "level " + std::to_string(level);
        play(hunter_behind, {.level = level});
        hero().frbar = 1;
        the<Hyena>().force = 20;
        the<Hyena>().smell_hero(1);
        step();

        const solver::Chart chart(game());
        const solver::Log_timetable logs(chart);
        const solver::Stock stock = solver::take_stock(world());
        const std::vector<solver::Move> moves =
            solver::Move_rules(chart, stock, hero()).moves_from({hero().node_id, hero().force, hero().gold});
        const auto on = std::ranges::find_if(moves, [](const solver::Move& move) {
            return move.kind == solver::Move::Kind::walk && move.result.zone == 2;
        });
        ASSERT_NE(on, moves.end()) << name;
        solver::Forecast forecast(chart, logs, hero(), solver::Quarry::none, 1);
        forecast.play(*on);
        EXPECT_EQ(!forecast.hero_lost(), lives) << name;
    }
}

} // namespace
} // namespace trail
