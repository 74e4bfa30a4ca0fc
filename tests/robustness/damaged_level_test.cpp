/*
 * Level texts are built in memory and given to parse_level, which must either read them or throw a
 * Level_error naming the line and, for most faults, the zone and key. Small builders put settings,
 * zones and objects on known lines, so that the expected ":4: zone 0: gold" can be written down
 * beforehand. Tables try numbers on both sides of a limit, and one test takes the limits from
 * level_bounds itself. The last test plays a level filled up to those limits and checks that its
 * ruby totals come out exactly.
 */
#include "heroes/unit.h"
#include "levels/level_bounds.h"
#include "levels/level_file.h"
#include "levels/zone_fields.h"
#include "runtime/strings.h"
#include "support/level_test.h"

namespace trail {
namespace {

TEST(Damaged_level_file, is_refused_with_its_line_rather_than_played) {
    const std::string zones = "\nroads = [\"0-1\"]\n[zones]\n0 = { at = [100, 240], has_unit = true }\n"
                              "1 = { at = [700, 240], is_exit = true }\n";
    for (const char* setting : {"trees = 99999999", "trees = -3", "trees = -1e308"}) {
        SCOPED_TRACE(setting);
        // The inner catch checks the message and throws the error on, so that EXPECT_THROW can
        // still check its type. Without the second throw the test would fail even on the right
        // error.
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
            // Each road ends in a comma, the last one too, which a TOML array allows.
            text += "\"0-" + std::to_string(id) + "\", ";
            far_zones += std::to_string(id) + " = { at = [" + std::to_string(40 * id) + ", 400] }\n";
        }
        return text + "]\n[zones]\n0 = { at = [400, 240]" + fields + " }\n" + far_zones;
    };
    // The list names zone 1 once and fills up with -1, so slots(3) gives connects = [1, -1, -1].
    // The 1 is the road that the level has anyway and takes no slot of its own: slots(15) makes 15
    // slots, not 16.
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
            // An empty fault marks a level that must be read, and each of those fills all 15
            // slots.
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

/// Settings and objects on line 1, zone 0 on line 4 with fields of its own, and further zones from line 6 on.
std::string bounded_level(const std::string& settings, const std::string& zone_fields = "",
                          const std::string& more_zones = "") {
    // The line numbers hold only while the settings are a single line. Settings of two or more
    // lines push the zones down, so they are used just where no line number is expected.
    return settings + "\nroads = [\"0-1\"]\n[zones]\n0 = { at = [100, 240], has_unit = true" + zone_fields +
           " }\n1 = { at = [700, 240], is_exit = true }\n" + more_zones;
}

/// Zones 2 and on, one a line, each with the same fields, in rows above and below the road.
std::string zones_with(int count, const std::string& fields = "") {
    std::string zones;
    for (int id = 2; id < count + 2; ++id) {
        // Twenty zones share a row. From row 5 on, y moves down by 40 more, so row 4 lies at 200
        // and row 5 at 280, leaving free the height 240 of zones 0 and 1. Zone 105, for one, is in
        // row 5 at [310, 280].
        const int row = id / 20;
        zones += std::to_string(id) + " = { at = [" + std::to_string(60 + id % 20 * 50) + ", " +
                 std::to_string(40 + row * 40 + (row >= 5 ? 40 : 0)) + "]" + fields + " }\n";
    }
    return zones;
}

/// A list of objects of a kind, each as given.
std::string objects(const std::string& list, int count, const std::string& object) {
    // The object is pasted in as it stands, so it must already be valid in the list: two stones of
    // "[300, 100]" give stones = [[300, 100], [300, 100]].
    std::string text = list + " = [";
    for (int i = 0; i < count; ++i)
        text += (i > 0 ? ", " : "") + object;
    return text + "]";
}

/// The ids 0 and up, joined by ".".
std::string cycle_of(int stones) {
    // Three stones give mistery = "0.1.2". The highest id is one less than the count, so 15 stones
    // bring in the id 14, which is out of range.
    std::string cycle;
    for (int id = 0; id < stones; ++id)
        cycle += (id > 0 ? "." : "") + std::to_string(id);
    return "mistery = \"" + cycle + "\"";
}

/// Refused with the fault, or read when the fault is empty.
void expect_read(const std::string& file, const std::string& fault) {
    // A file of some 200 zones would swamp a failure's output, so the trace shows just its
    // beginning.
    SCOPED_TRACE(file.substr(0, 300));
    if (fault.empty()) {
        EXPECT_NO_THROW(parse_level(file));
        return;
    }
    EXPECT_THROW(
        try { parse_level(file); } catch (const Level_error& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(fault));
            throw;
        },
        Level_error);
}

TEST(Damaged_level_file, a_number_beyond_what_a_level_can_be_is_refused_with_its_line_zone_and_key) {
    // The text is left open after "num = ", and each case adds its number and closes the braces.
    const std::string pile = "{ road = \"0-1\", num = ";
    // Counts include what bounded_level adds: zones_with(198) makes 200 zones with zones 0 and 1,
    // and 199 makes the refused 201. The course limit is on the summed length: out 1200 and back
    // 1200 is just 2400, and one step more is too long. The mistery that ends in a second 0 has
    // only valid ids, so it is its count of 15 that refuses it.
    const std::pair<std::string, std::string> cases[]{
        // The faults: sums that overflow, a clock that does, a room without width, a negative ruby.
        {bounded_level("", ", gold = 2147483647", "2 = { at = [400, 100], gold = 2147483647 }\n"), ":4: zone 0: gold"},
        {bounded_level("", ", gold = -5"), ":4: zone 0: gold must be from 0 to 9"},
        {bounded_level("", ", has_monkey = true, monkey_amulet = 2147483647"), ":4: zone 0: monkey_amulet"},
        {bounded_level("laying_rubies = [" + pile + "2147483647 }]"), ":1: laying_rubies[0]: num must be from 1 to 9"},
        {bounded_level("", ", has_enemy = true, enemy_force = -2147483648"), ":4: zone 0: enemy_force"},
        {bounded_level("time_x = -2147483648"), ":1: time_x must be from 1 to 108000"},
        {bounded_level("width = -800"), ":1: width must be from 800 to 1200"},
        // The first number refused beyond each end, and the last one read.
        {bounded_level("", ", gold = 10"), ":4: zone 0: gold must be from 0 to 9"},
        {bounded_level("", ", gold = 9", "2 = { at = [400, 100], gold = 9 }\n"), ""},
        {bounded_level("", ", monkey_amulet = 10"), ":4: zone 0: monkey_amulet must be from 0 to 9"},
        {bounded_level("laying_rubies = [" + pile + "10 }]"), ":1: laying_rubies[0]: num"},
        {bounded_level("invisible_rubies = [" + pile + "0 }]"), ":1: invisible_rubies[0]: num must be from 1 to 9"},
        {bounded_level("laying_rubies = [" + pile + "9 }]"), ""},
        {bounded_level("", ", enemy_force = 100"), ":4: zone 0: enemy_force must be from -1 to 99"},
        {bounded_level("", ", enemy_force = -2"), ":4: zone 0: enemy_force"},
        {bounded_level("", ", enemy_force = 99, unit_force = 99, croc_force = -1"), ""},
        {bounded_level("", ", unit_force = 100"), ":4: zone 0: unit_force"},
        {bounded_level("", ", croc_force = 100"), ":4: zone 0: croc_force"},
        {bounded_level("", ", deer_force = -2"), ":4: zone 0: deer_force"},
        {bounded_level("hives = [{ at = [400, 100], bee_force = 100 }]"), ":1: hives[0]: bee_force"},
        {bounded_level("day_time = 0"), ":1: day_time must be from 1 to 108000"},
        {bounded_level("night_time = 108001"), ":1: night_time"},
        {bounded_level("day_time = 1\nnight_time = 108000\ntime_x = 108000"), ""},
        {bounded_level("width = 799"), ":1: width"},
        {bounded_level("width = 1200.5"), ":1: width"},
        {bounded_level("width = 1200"), ""},
        {bounded_level("", ", unit_walkspeed = -0.5"), ":4: zone 0: unit_walkspeed must be -1 or from 0 to 10"},
        {bounded_level("", ", unit_researchspeed = 1e300"), ":4: zone 0: unit_researchspeed"},
        {bounded_level("", ", unit_type = 4"), ":4: zone 0: unit_type"},
        {bounded_level("", ", hint_image = 6"), ":4: zone 0: hint_image"},
        {bounded_level("", ", connects = [1, 1000]"), ":4: zone 0: connects must be from -1 to 999"},
        {bounded_level("", "", "2 = { at = [1601, 240] }\n"), ":6: zone 2: at: a point's x must be from -400 to 1600"},
        {bounded_level("courses = [[[0, 0], [1200, 0], [0, 0]]]"), ""},
        {bounded_level("courses = [[[0, 0], [1200, 0], [0, 0], [0, 1]]]"),
         ":1: courses[0]: a line's length must be from 0 to 2400"},
        {bounded_level("stones = [{ at = [300, 100], node_id = 14 }]"), ":1: stones[0]: node_id must be from 0 to 13"},
        // How many a level has of a kind.
        {bounded_level(cycle_of(14)), ""},
        {bounded_level(cycle_of(15)), ":1: mistery must be -1, or stone ids from 0 to 13"},
        {bounded_level("mistery = \"0.1.2.3.4.5.6.7.8.9.10.11.12.13.0\""), ":1: mistery: there are 15 stones"},
        {bounded_level(objects("stones", 14, "[300, 100]")), ""},
        {bounded_level(objects("stones", 15, "[300, 100]")), ":1: stones: there are 15, and there may be at most 14"},
        {bounded_level(objects("laying_rubies", 15, "\"0-1\"")), ":1: laying_rubies: there are 15"},
        {bounded_level(objects("rocks", 101, "\"0-1\"")), ":1: rocks: there are 101"},
        {bounded_level("", "", zones_with(198)), ""},
        {bounded_level("", "", zones_with(199)), ":3: zones: there are 201, and there may be at most 200"},
        {bounded_level("", "", zones_with(19, ", has_enemy = true")), ""},
        {bounded_level("", "", zones_with(21, ", has_enemy = true")), "has_enemy is set on more than 20 zones"},
        {bounded_level("", "", "1000 = { at = [400, 100] }\n"), ":6: zone 1000: its id must be from 0 to 999"},
    };
    for (const auto& [file, fault] : cases)
        expect_read(file, fault);
}

/// Every number of a zone has its range, which the reader holds it to on both sides.
TEST(Damaged_level_file, every_number_of_a_zone_is_held_to_its_range) {
    using namespace level_bounds;
    // The fields come from the reader's own table, so a number added there is tested with no
    // change here. Flags and texts have no range and are passed over.
    for (const auto& [key, field] : zone_fields) {
        if (std::holds_alternative<bool Node_record::*>(field) ||
            std::holds_alternative<std::string Node_record::*>(field))
            continue;
        SCOPED_TRACE(key);
        // A numeric field without an entry in the bounds fails here, by its name, before the
        // pointer is used.
        const Range* range = range_of(Owner::zone, key);
        ASSERT_TRUE(range) << "no range for " << key;
        // Whole numbers are tried 1 beyond an end, others 0.5 beyond it.
        const bool whole = std::holds_alternative<int Node_record::*>(field);
        // An upper end as high as this sets no limit, so there is no number beyond it to be
        // refused.
        if (range->highest >= (whole ? INT_MAX : any_number))
            continue; // nothing reads it
        const auto given = [&](double value) { return ", " + std::string(key) + " = " + number_text(value); };
        expect_read(bounded_level("", given(range->highest)), "");
        expect_read(bounded_level("", given(range->lowest)), "");
        // The message must state the very range that the bounds hold, as in "gold must be from 0
        // to 9".
        const std::string fault = ":4: zone 0: " + std::string(key) + " must be " + range->text();
        expect_read(bounded_level("", given(range->highest + (whole ? 1 : 0.5))), fault);
        // Where -1 is also accepted as unset, the step down goes 1 further to get past it. A speed
        // that is -1 or from 0 to 10 is tried at -1.5; a whole number from 0 that may be unset is
        // tried at -2, because -1 would be read.
        expect_read(bounded_level("", given(range->lowest - (whole ? 1 : 0.5) - (range->or_unset ? 1 : 0))), fault);
    }
}

class Largest_level : public Level_test {};

TEST_F(Largest_level, counts_every_ruby_that_it_has) {
    // Every zone, monkey and pile with all the rubies that it may have; the hero takes one pile on his way.
    using namespace level_bounds;
    // The amounts are taken from the bounds, so this level stays the largest when a bound is
    // changed.
    const auto most_of = [](Owner owner, std::string_view key) { return to_whole(range(owner, key).highest); };
    const int buried = most_of(Owner::zone, "gold"), carried = most_of(Owner::zone, "monkey_amulet");
    const int lying = most_of(Owner::pile, "num"), monkeys = most("has_monkey");
    const int piles = most("laying_rubies") + most("invisible_rubies");
    const std::string pile = "{ road = \"0-1\", num = " + std::to_string(lying) + " }";
    const std::string gold = ", gold = " + std::to_string(buried);
    // Zones 0 and 1 come from bounded_level and the last ids are kept for the monkeys, which
    // brings the total to exactly most_zones.
    std::string zones = zones_with(most_zones - 2 - monkeys, gold);
    // The monkeys' zones lie at y 480, below the last row that zones_with can reach in a level of
    // 200 zones, which is at 440.
    for (int id = most_zones - monkeys; id < most_zones; ++id)
        zones += std::to_string(id) + " = { at = [" + std::to_string(60 + id % 20 * 50) + ", 480]" + gold +
                 ", has_monkey = true, monkey_amulet = " + std::to_string(carried) + " }\n";
    // Every pile lies on the road 0-1, the one that the hero walks below. Zone 0 gets its gold
    // through the zone fields, while zone 1 has no place for any.
    play(bounded_level(objects("laying_rubies", most("laying_rubies"), pile) + "\n" +
                           objects("invisible_rubies", most("invisible_rubies"), pile),
                       gold, zones),
         {.level = 4});
    // Counted here without overflow, whatever the bounds.
    const long long all_buried = (most_zones - 1LL) * buried; // the exit zone has none
    EXPECT_EQ(global().all_gold, all_buried);
    // This total takes in what is buried, what the monkeys carry and both kinds of pile, whereas
    // all_gold above counts only the buried rubies.
    EXPECT_EQ(global().amulets_at_level, all_buried + 1LL * monkeys * carried + 1LL * piles * lying);

    tap_zone(1);
    ASSERT_TRUE(step_until([this] { return !the<Unit>().moving; }));
    EXPECT_EQ(the<Unit>().gold, lying);
    // Each ruby picked up is worth 3 points, so a pile of 9 gives 27.
    EXPECT_EQ(director().ruby_points, 3LL * lying);
}

} // namespace
} // namespace trail
