#include "levels/level_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trail {
namespace {

TEST(Damaged_level_file, is_refused_with_its_line_rather_than_played) {
    const std::string zones = "\nroads = [\"0-1\"]\n[zones]\n0 = { at = [100, 240], has_unit = true }\n"
                              "1 = { at = [700, 240], is_exit = true }\n";
    for (const char* setting : {"trees = 99999999", "trees = -3", "trees = -1e308"}) {
        SCOPED_TRACE(setting);
        EXPECT_THROW(
            try { parse_level(setting + zones); } catch (const Level_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(":1: "));
                throw;
            },
            Level_error);
    }
    EXPECT_EQ(parse_level("trees = 20000" + zones).trees, 20000);
}

} // namespace
} // namespace trail
