#include "playtest/solver/level_play.h"
#include "support/level_test.h"

namespace trail {
namespace {

class Hopeless_level : public Level_test {};

/// A level that nobody can leave is said to be lost before a single move, with the reason that the map gives.
TEST_F(Hopeless_level, is_refused_at_once_with_the_reason) {
    const std::string start = "roads = ['0-1', '1-2']\n[zones]\n0 = { at = [100, 240], has_unit = true }\n";
    const std::pair<std::string, std::string> cases[] = {
        {"1 = { at = [400, 240] }\n2 = { at = [700, 240] }\n",
         "level 12 cannot be won: none of its zones is an exit, so no hero can leave the map"},
        {"1 = { at = [400, 240] }\n2 = { at = [700, 240], is_exit = true }\n",
         "level 12 cannot be won: no road leads out of the room from its exit zones, so no hero can leave the map"},
    };
    for (const auto& [zones, reason] : cases) {
        SCOPED_TRACE(zones);
        start_fixture(start + zones, {.level = 12});
        const long started = world().frame();
        EXPECT_THAT([this] { solver::play_level(*this, {}); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(reason)));
        EXPECT_LT(world().frame() - started, seconds(5)) << "only the start countdown";
    }
}

} // namespace
} // namespace trail
