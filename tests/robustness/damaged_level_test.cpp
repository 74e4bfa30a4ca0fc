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

TEST(Damaged_level_file, a_zone_is_refused_more_road_slots_than_it_can_have) {
    // Zone 0, on line 3, has roads to zones 1 and on, and whatever its own fields add. A zone holds 15 road slots.
    const auto level = [](const std::string& fields, int roads = 1) {
        std::string text = "roads = [";
        std::string far_zones;
        for (int id = 1; id <= roads; ++id) {
            text += "\"0-" + std::to_string(id) + "\", ";
            far_zones += std::to_string(id) + " = { at = [" + std::to_string(40 * id) + ", 400] }\n";
        }
        return text + "]\n[zones]\n0 = { at = [400, 240]" + fields + " }\n" + far_zones;
    };
    const auto slots = [](int count) {
        std::string list = ", connects = [1";
        for (int slot = 2; slot <= count; ++slot)
            list += ", -1";
        return list + "]";
    };
    const std::pair<std::string, std::string> cases[]{
        {level(", empty_slots = 14"), ""},
        {level(slots(15)), ""},
        {level("", 15), ""},
        {level(", empty_slots = 2147483647"), ":3: zone 0: empty_slots"},
        {level(", empty_slots = 15"), ":3: zone 0: empty_slots"},
        {level(", empty_slots = -1"), ":3: zone 0: empty_slots"},
        {level(slots(16)), ":3: zone 0: connects"},
        {level("", 16), ":1: zone 0: roads"},
    };
    for (const auto& [file, fault] : cases) {
        SCOPED_TRACE(file);
        if (fault.empty()) {
            EXPECT_EQ(parse_level(file).zone(0)->connect_num(), 15);
            continue;
        }
        EXPECT_THROW(
            try { parse_level(file); } catch (const Level_error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(fault));
                throw;
            },
            Level_error);
    }
}

} // namespace
} // namespace trail
