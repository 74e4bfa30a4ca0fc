#include "director/utility.h"

#include <gtest/gtest.h>

namespace trail {

TEST(Utility, AnglesTurnTheShortWay) {
    EXPECT_EQ(angle_difference(10, 350), 20);
    EXPECT_EQ(angle_difference(350, 10), -20);
    EXPECT_EQ(angle_difference(180, 0), -180);
    EXPECT_EQ(angle_difference(720, 0), 0);
    EXPECT_EQ(turn_slow(359, 2, 1), 360);
    EXPECT_EQ(turn_slow(90, 90.5, 1), 90.5);
    EXPECT_EQ(turn_slow(-90, 0, 5), 275);
}

TEST(Utility, RomanNumerals) {
    const std::pair<int, const char*> cases[] = {{0, ""}, {4, "IV"}, {14, "XIV"}, {1999, "MCMXCIX"}, {10004, "IV"}};
    for (const auto& [number, roman] : cases)
        EXPECT_EQ(num_to_roman(number), roman);
}

} // namespace trail
