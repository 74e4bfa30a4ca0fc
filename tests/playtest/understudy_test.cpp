#include "director/controller.h"
#include "playtest/driver.h"
#include "playtest/solver/campaign.h"

#include <gtest/gtest.h>

#include <sstream>

namespace trail {
namespace {

/// What tells two games apart: the room, the frame, the profile's counts and every entity where it stands.
std::string state_of(Driver& driver) {
    std::ostringstream state;
    const Globals& global = driver.global();
    state << static_cast<int>(driver.game().room()) << ' ' << driver.world().frame() << " rubies " << global.ruby
          << " level " << global.level << '\n';
    for (const Entity& entity : driver.world().all<Entity>())
        state << type_name(entity) << ' ' << entity.id() << ' ' << entity.position.x << ' ' << entity.position.y
              << '\n';
    return state.str();
}

/// A second game brought to the start of the first level plays it out as the first game does, frame for frame; a
/// third, brought to its end, stands where they stand; and two games can trade places.
TEST(Understudy_test, catches_up_with_a_game_and_plays_on_alike) {
    Driver leader({.seed = 9, .keeps_history = true});
    solver::start_new_game(leader, hero_type::jack);
    solver::enter_level(leader, 1);
    Driver understudy(leader.options());
    understudy.catch_up(leader);
    ASSERT_EQ(state_of(understudy), state_of(leader));

    const solver::Result first = solver::play_level(leader, {});
    const solver::Result second = solver::play_level(understudy, {});
    EXPECT_TRUE(first.won);
    EXPECT_EQ(second.frames, first.frames);
    EXPECT_EQ(state_of(understudy), state_of(leader));

    Driver late(leader.options());
    late.catch_up(leader);
    EXPECT_EQ(state_of(late), state_of(leader));

    leader.step(seconds(2));
    const std::string ahead = state_of(leader);
    late.swap(leader);
    EXPECT_EQ(state_of(late), ahead);
    leader.catch_up(late);
    EXPECT_EQ(state_of(leader), ahead);
}

/// Only a game led by its frames alone, on the same dice, can be followed.
TEST(Understudy_test, follows_only_a_game_that_its_frames_have_led) {
    Driver leader({.seed = 9, .keeps_history = true});
    leader.step(seconds(1));
    Driver without_history({.seed = 9});
    Driver other_dice({.seed = 10, .keeps_history = true});
    Driver restarted({.seed = 9, .keeps_history = true});
    restarted.restart();
    for (Driver* follower : {&without_history, &other_dice, &restarted})
        EXPECT_THROW(follower->catch_up(leader), Fatal_error);

    Driver ahead({.seed = 9, .keeps_history = true});
    ahead.step(seconds(2));
    EXPECT_THROW(ahead.catch_up(leader), Fatal_error);
}

} // namespace
} // namespace trail
