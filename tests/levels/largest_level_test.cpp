#include "levels/level_bounds.h"
#include "levels/level_file.h"
#include "playtest/driver.h"
#include "playtest/largest_level.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trail {
namespace {

constexpr double frame_ms = 1000.0 / frames_per_second;

#ifdef __SANITIZE_ADDRESS__
constexpr bool timed = false; // the sanitizers slow every frame several times over; the level is still played
#else
constexpr bool timed = true;
#endif

template <class Work>
double milliseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A level with every count at its end starts within two frames, reading its file included, and the frames after it,
// the first-try page that freezes the scene among them, each stay well within one. The fastest of a few runs counts,
// since what else the machine does only slows one down.
TEST(Largest_level_timing, starts_within_two_frames_and_plays_well_within_one) {
    constexpr int runs = 5, frames = 100;
    const std::string text = largest_level_text();
    const Level_definition level = parse_level(text);
    ASSERT_EQ(level.trees, level_bounds::most_table_rows);
    ASSERT_EQ(level.zones.size(), static_cast<std::size_t>(level_bounds::most_zones));
    ASSERT_EQ(level.roads().size(), static_cast<std::size_t>(level_bounds::most("roads")));
    double start = 1e9, slowest_frame = 1e9;
    for (int run = 0; run < runs; ++run) {
        Driver driver;
        // It reads the text, and steps until the frame that builds the level.
        start = std::min(start, milliseconds_for([&] { driver.start_fixture(text); }));
        double slowest = 0;
        for (int frame = 0; frame < frames; ++frame)
            slowest = std::max(slowest, milliseconds_for([&] { driver.step(); }));
        slowest_frame = std::min(slowest_frame, slowest);
        EXPECT_THAT(driver.world().faults.list(), testing::IsEmpty());
    }
    if (timed) {
        EXPECT_LT(start, 2 * frame_ms);
        EXPECT_LT(slowest_frame, frame_ms / 2);
    }
}

} // namespace
} // namespace trail
