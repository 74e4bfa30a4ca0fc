/*
 * Checks the angle, numeral and pushing helpers against worked values; only the pushing test needs
 * a world, built here from a scripted machine, one empty room and two equal disks.
 */
#include "director/utility.h"
#include "runtime/scripted/scripted_platform.h"
#include "runtime/world.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace trail {
namespace {

constexpr Shape disk_shape[] = {Shape::ellipse({}, {10, 10})};
constexpr Sprite_frame one_frame[1] = {};
constexpr Sprite_data disk{"disk", {}, one_frame, disk_shape};

class Disk final : public Entity {
public:
    Disk() { sprite = Sprite(&disk); }
};

class Empty_rooms final : public World_host {
    void furnish(int) override {}
};

} // namespace

TEST(Utility, AnglesTurnTheShortWay) {
    EXPECT_EQ(angle_difference(10, 350), 20);
    EXPECT_EQ(angle_difference(350, 10), -20);
    // Exactly half a turn counts as -180, not 180.
    EXPECT_EQ(angle_difference(180, 0), -180);
    EXPECT_EQ(angle_difference(720, 0), 0);
    // The result is not wrapped: 359 runs on to 360 towards 2, and a start of -90 is taken as 270,
    // hence 275.
    EXPECT_EQ(turn_slow(359, 2, 1), 360);
    EXPECT_EQ(turn_slow(90, 90.5, 1), 90.5);
    EXPECT_EQ(turn_slow(-90, 0, 5), 275);
}

TEST(Utility, RomanNumerals) {
    // 10004 reads like 4, as the ten thousands leave no mark.
    const std::pair<int, const char*> cases[] = {{0, ""}, {4, "IV"}, {14, "XIV"}, {1999, "MCMXCIX"}, {10004, "IV"}};
    for (const auto& [number, roman] : cases)
        EXPECT_EQ(num_to_roman(number), roman);
}

TEST(Utility, PushingOutEndsAlsoWithAStepOfNothing) {
    Empty_rooms host;
    Disk_files files(std::filesystem::temp_directory_path());
    Scripted_platform machine(files, 1);
    World world(host, machine.platform, {{"room"}});
    world.start(0);
    Disk& still = world.create<Disk>({100, 100});
    Disk& pushed = world.create<Disk>({105, 100});

    // A hero who stands still backs away by 2.5 times his speed of 0.
    for (const double step : {0.0, 5.0, -15.0}) {
        // Each step starts again from 105. Direction 180 points left, so 0 and 5 end left of 100,
        // while -15 goes out on the right.
        pushed.position = {105, 100};
        move_outside_object(pushed, still, 180, step);
        EXPECT_FALSE(pushed.touches(still)) << step;
        EXPECT_EQ(pushed.position.x < 100, step >= 0) << step;
        EXPECT_NEAR(pushed.position.y, 100, 1e-9);
    }
}

} // namespace trail
