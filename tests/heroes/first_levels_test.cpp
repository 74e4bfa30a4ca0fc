/*
 * Plays levels 1 and 2 from the start to the victory dialog with taps alone, once for each hero
 * and route in the table. Each route lists the zones to reach in turn, and the force left at its
 * end checks the price of the whole way.
 */
#include "dialogs/dialogs.h"
#include "heroes/hero_test.h"

namespace trail {
namespace {

struct Journey {
    int level;
    int hero;
    std::vector<int> route;
    int force_left;
};

class First_levels : public Hero_test, public testing::WithParamInterface<Journey> {};

TEST_P(First_levels, are_won_by_pointer_alone) {
    const Journey& journey = GetParam();
    start(std::to_string(journey.level), journey.hero);
    skip_to_play();

    for (const int next : journey.route) {
        // Without a log the river turns him back, and he tries again.
        for (int attempt = 0; attempt < 60 && hero().node_id != next; ++attempt) {
            // The wait before a tap runs from 0 to 6 frames and round again, so retries meet the
            // river at different moments.
            step(attempt % 7);
            walk_to(next);
        }
        ASSERT_EQ(hero().node_id, next);
    }
    EXPECT_EQ(hero().force, journey.force_left);

    command<Exit_button>();
    EXPECT_TRUE(step_until([this] { return dialog_open(game(), "victory"); }, 300));
}

INSTANTIATE_TEST_SUITE_P(Rock_and_swamp_heroes, First_levels,
                         testing::Values(Journey{1, hero_type::jack, {1, 2, 3, 6}, 8},
                                         Journey{1, hero_type::anna, {1, 2, 4, 3, 6}, 8},
                                         Journey{2, hero_type::louis, {3, 5, 4, 6, 11, 10}, 4},
                                         Journey{2, hero_type::doctor, {2, 7, 8, 9, 10}, 4}),
                         [](const auto& info) {
                             // Test names must be unique and hold only letters, digits and
                             // underscores.
                             return "level" + std::to_string(info.param.level) + "_hero" +
                                    std::to_string(info.param.hero);
                         });

} // namespace
} // namespace trail
