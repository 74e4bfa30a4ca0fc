/*
 * Parses level texts and checks either the definition that comes out or the message of the
 * Level_error thrown. Most texts are put together from settings, the shared triangle of zones and
 * extra zone lines, and the messages name lines by number, so the line breaks in these pieces are
 * part of what is tested. Limits are tried at their last allowed value and just beyond it. The
 * rivers tests go through read_level and real files, since a level takes its river's courses from
 * a second file, and the last tests read the tree and road tables back from the strings that hold
 * them.
 */
#include "levels/backdrop_tables.h"
#include "levels/level_bounds.h"
#include "levels/level_file.h"
#include "levels/waterways.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace trail {
namespace {

using testing::ElementsAre;

const std::string triangle = R"(
[zones]
10 = { at = [700, 400], is_exit = true, empty_slots = 1 }
2 = { at = [100, 100], has_unit = true, monkey_roads = [10, 11] }
3 = { at = [700, 100] }
11 = { at = [900, 400] }
)";

TEST(LevelFile, DerivesSlotsStrokesAndPlaces) {
    const Level_definition level = parse_level(R"(
        mission_text = "collect_gold"
        roads = ["2-3-10-2", "10-11"]
        unpainted = ["3-10"]
        blocks = ["11-10"]
        swamps = [{ road = "3-2", along = 0.25, mirror = true }]
        lianas = [{ monkey_road = "11-2", along = 0.25 }])" +
                                               triangle);

    EXPECT_TRUE(level.collect_gold);
    // Zones are sorted by id as a number: 2, 3, 10, 11. In the order of the text, index 2 would be
    // zone 3, and in the order of the keys' letters it would be zone 2.
    EXPECT_EQ(level.zones[2].node_id, 10);
    // The neighbours stand in the order in which the roads reach zone 10: 3-10, 10-2, then 10-11.
    // The last slot has no road.
    EXPECT_THAT(level.zone(10)->connects, ElementsAre(3, 2, 11, no_road));
    EXPECT_EQ(level.zone(2)->monkey_roads, "m10;m11;");
    // Four roads painted from both ends make 8 strokes, and the one entry in unpainted takes away
    // a single stroke, not both of its road.
    EXPECT_EQ(level.line_count, 7);
    EXPECT_EQ(read_road_table(level.lines, 1)[0].to, (Vec2{700, 100}));
    // The objects do not follow the order of the text: the swamp comes first here, though blocks
    // is written before swamps.
    ASSERT_EQ(level.objects.size(), 3u);
    // A place along a road is measured from the end named first: from zone 3 at x 700 towards zone
    // 2 at x 100, so 700 - 0.25 * 600 = 550.
    EXPECT_EQ(level.objects[0].position, (Vec2{550, 100}));
    EXPECT_EQ(level.objects[0].x_scale, -1);
    // Zone 11 is at x 900, and the plain middle of the road would be 800. The road counts only as
    // far as the edge at 800, which gives (700 + 800) / 2 = 750.
    EXPECT_EQ(level.objects[1].position, (Vec2{750, 400})) << "halfway to the room's edge";
    // From zone 11 at [900, 400] towards zone 2 at [100, 100], a quarter of the way is [900 - 200,
    // 400 - 75].
    EXPECT_EQ(level.objects[2].position, (Vec2{700, 325})) << "a monkey road may be named from either end";
    // The way goes 800 left and 300 up. Angles turn counter-clockwise from the right as seen on
    // screen, so it is 180 - atan(300 / 800) = 180 - 20.56 degrees.
    EXPECT_NEAR(level.objects[2].angle, 159.44, 0.01) << "along its road";
}

TEST(LevelFile, NamesTheLineOfAFaultAndWhatHoldsIt) {
    // Settings from line 1 on, the triangle's zones on the lines after them, and zone 9 after those.
    struct Fault {
        // Where a row breaks a line inside a list, the message must name the line of the faulty
        // entry, not that of the key.
        std::string settings;
        std::string zone_9;
        std::string message;
    };
    const std::string liana = "a monkey road, such as \"38-40\", or a table with monkey_road and along";
    const std::string object = "a road, such as \"3-7\", a point, [x, y], or a table with road, zone or at";
    // The triangle has no roads of its own, so a row that names 2-3 without a roads key gets
    // "there is no road 2-3". Indexes in the messages count from 0.
    const Fault faults[] = {
        {"\ntres = 5", "", "level:2: unknown key \"tres\""},
        {"trees = 1.5", "", "level:1: trees: expected a whole number"},
        {"lakes = 5", "", "level:1: lakes: expected a list"},
        {"courses = [[[0, 'a']]]", "", "level:1: courses: expected a number"},
        {"roads = ['2-4']", "", "level:1: roads[0]: there is no zone 4"},
        {"roads = ['2-3',\n'3-2']", "", "level:2: roads[1]: the road 3-2 is a loop or written twice"},
        {"roads = ['2']", "", "level:1: roads[0]: expected zone ids joined by \"-\""},
        {"unpainted = ['2-11']", "", "level:1: unpainted[0]: there is no road 2-11"},
        {"rocks = ['2-3']", "", "level:1: rocks[0]: there is no road 2-3"},
        {"rocks = [{ zone = 2, dst = 3 }]", "", "level:1: rocks[0]: unknown key \"dst\""},
        {"huts = [{ zone = 77 }]", "", "level:1: huts[0]: zone: there is no zone 77"},
        {"swamps = [{ road = 3 }]", "", "level:1: swamps[0]: road: expected a text in quotes"},
        {"roads = ['2-3-10']\nblocks = [{ road = '2-3-10' }]", "",
         "level:2: blocks[0]: road: expected one road, such as \"3-7\""},
        {"lianas = ['2-3']", "", "level:1: lianas[0]: there is no monkey road 2-3"},
        // An entry of a list of objects that is none of the forms that it may take.
        {"lianas = [true]", "", "level:1: lianas[0]: expected " + liana},
        {"lianas = [{ monkey_road = '2-10' },\n5]", "", "level:2: lianas[1]: expected " + liana},
        {"lianas = [3.5]", "", "level:1: lianas[0]: expected " + liana},
        {"lianas = [[1, 2]]", "", "level:1: lianas[0]: expected " + liana},
        {"lianas = [2026-01-05]", "", "level:1: lianas[0]: expected " + liana},
        {"swamps = [true]", "", "level:1: swamps[0]: expected " + object},
        {"hives = [\n1979-05-27T07:32:00]", "", "level:2: hives[0]: expected " + object},
        {"croc_paths = [\n5]", "", "level:2: croc_paths[0]: expected a table"},
        {"croc_paths = [{ seats = '3-2' }]", "",
         "level:1: croc_paths[0]: seats: expected two seats, the smaller id first"},
        {"croc_paths = [{ via = [] }]", "", "level:1: croc_paths[0]: \"seats\" is missing"},
        {"mission_text = 'collect'", "", "level:1: mission_text: unknown mission \"collect\""},
        // What a message quotes of the file cannot steer the terminal that shows it.
        {"mission_text = \"\\u009b2J\\u001b]0;x\\u0007\"", "",
         "level:1: mission_text: unknown mission \"\ufffd2J\ufffd]0;x\ufffd\""},
        {"\"tr\\u009bes\" = 5", "", "level:1: unknown key \"tr\ufffdes\""},
        // A zone's own faults, each of which named only the line.
        {"", "9 = { at = [nan, 52] }", "level:7: zone 9: at: expected a number"},
        {"", "9 = { at = [300] }", "level:7: zone 9: at: expected a point, [x, y]"},
        {"", "9 = { at = [300, 52], gold = 1.5 }", "level:7: zone 9: gold: expected a whole number"},
        {"", "9 = { at = [300, 52], has_unit = 1 }", "level:7: zone 9: has_unit: expected true or false"},
        {"", "9 = { at = [300, 52], connects = [2, 'x'] }", "level:7: zone 9: connects: expected a whole number"},
        {"", "9 = { at = [300, 52], qqq = 1 }", "level:7: zone 9: unknown key \"qqq\""},
        {"", "9 = { gold = 1 }", "level:7: zone 9: \"at\" is missing"},
        {"", "9 = 5", "level:7: zone 9: expected a table"},
        // A zone's key, which is its id.
        {"", "-1 = { at = [300, 52] }", "level:7: zone -1: its id must be from 0 to 999"},
        {"", "99999999999 = { at = [300, 52] }", "level:7: zone 99999999999: its id must be from 0 to 999"},
        {"", "1000 = { at = [300, 52] }", "level:7: zone 1000: its id must be from 0 to 999"},
        {"", "a = { at = [300, 52] }", "level:7: zone a: its key must be its id, a whole number from 0 to 999"},
        {"", "02 = { at = [300, 52] }", "level:7: zone 02: another zone has the id 2"},
    };
    for (const auto& [settings, zone_9, message] : faults) {
        // ThrowsMessage calls what it is given, so the parse is wrapped in a function and the text
        // is built beforehand as its own copy.
        const auto read = [level = settings + triangle + zone_9] { parse_level(level); };
        // StrEq compares the whole message, so a change of wording in the parser has to be made in
        // the table too.
        EXPECT_THAT(read, testing::ThrowsMessage<Level_error>(testing::StrEq(message))) << settings << zone_9;
    }
    // For a text that is not TOML at all, only the start of the message is held to: the name and
    // the line.
    EXPECT_THAT([] { parse_level("\n\nroads = ]" + triangle); },
                testing::ThrowsMessage<Level_error>(testing::StartsWith("level:3: ")));
}

/// `count` copies of an item, joined by ", ".
std::string repeated(const std::string& item, std::size_t count) {
    std::string items;
    // The separator goes in front of each item but the first, so a count of 0 gives an empty text
    // and no list ends on a comma.
    for (std::size_t i = 0; i < count; ++i)
        items += (i > 0 ? ", " : "") + item;
    return items;
}

TEST(LevelFile, HoldsEveryListTextAndTheFileAndNamesTheKey) {
    using namespace level_bounds;
    // Settings on line 1, zone 0 on line 4 with fields of its own, and more zones from line 6 on.
    const auto level = [](const std::string& settings, const std::string& fields = "", const std::string& more = "") {
        // Fields go on inside zone 0's braces and so begin with a comma. A line break in settings
        // moves each later line down by one.
        return settings + "\nroads = ['0-1']\n[zones]\n0 = { at = [100, 100], has_unit = true" + fields +
               " }\n1 = { at = [700, 100], is_exit = true }\n" + more;
    };
    const auto list = [](const std::string& key, const std::string& item, std::size_t count) {
        return key + " = [" + repeated(item, count) + "]";
    };
    // The quotes do not count towards a text's length: text(1000) is just within the limit, though
    // it takes 1002 characters in the file.
    const auto text = [](std::size_t characters) { return "'" + std::string(characters, 'a') + "'"; };
    // A comment that fills the file to exactly largest_file bytes. The 2 taken off are the line
    // break and the # in front of the spaces, so one more space makes the file too long.
    const std::string padding = "\n#" + std::string(largest_file - level("").size() - 2, ' ');
    // An empty second text means that the file must load; otherwise it is a part of the message.
    // Lengths in messages are rounded up, so that one over the limit never reads as 2400: the way
    // through [1600, 100.01] is longer than 1500 + 900 by far less than 0.1 and is given as
    // 2400.1. An object on a road without "along" lies halfway, so the rock with offset [0, 781]
    // moves from [400, 100] to [400, 881], one beyond the limit of 880.
    const std::pair<std::string, std::string> cases[]{
        // Lists, each at its end and one beyond.
        {level("", ", monkey_roads = [" + repeated("1", 15) + "]"), ""},
        {level("", ", monkey_roads = [" + repeated("1", 16) + "]"),
         "level:4: zone 0: monkey_roads: there are 16, and there may be at most 15"},
        {level(list("croc_paths", "{ seats = '0-1' }", 120)), ""},
        {level(list("croc_paths", "{ seats = '0-1' }", 121)), "level:1: croc_paths: there are 121"},
        {level(list("unpainted", "'0-1'", 594)), ""},
        {level(list("unpainted", "'0-1'", 595)), "level:1: unpainted: there are 595, and there may be at most 594"},
        {level(list("oddities", "'x'", 100)), ""},
        {level(list("oddities", "'x'", 101)), "level:1: oddities: there are 101, and there may be at most 100"},
        // Texts, wherever they stand, and the file.
        {level("", ", has_enemy = true, enemy_type = " + text(1000)), ""},
        {level("", ", enemy_order = " + text(1001)),
         "level:4: zone 0: enemy_order has 1001 characters, and a text may have at most 1000"},
        {level("oddities = ['x', " + text(1001) + "]"), "level:1: oddities[1] has 1001 characters"},
        {level("swamps = [{ road = " + text(1001) + " }]"), "level:1: swamps[0]: road has 1001 characters"},
        {level("") + padding, ""},
        {level("") + padding + " ", "level: the file has 1048577 bytes, and a level file may have at most 1048576"},
        // What a message names and repeats.
        {level("", ", gold = 2147483648"), "level:4: zone 0: gold must be from 0 to 9"},
        {level("", "", "7 = { at = [1700, 240] }\n"),
         "level:6: zone 7: at: a point's x must be from -400 to 1600, and its y from -400 to 880, not [1700, 240]"},
        {level("courses = [[[0, 0], [0, 1e300]]]"), "level:1: courses[0]: a point's x must be from -400 to 1600, and "
                                                    "its y from -400 to 880, not [0, 1e+300]"},
        {level("mission_text = " + text(1000)),
         "level:1: mission_text: unknown mission \"" + std::string(40, 'a') + "...\""},
        {level(std::string(1000, 'k') + " = 1"), "level:1: unknown key \"" + std::string(40, 'k') + "...\""},
        // The fifth hero by line, not by the order of the keys' texts.
        {level("", "",
               "2 = { at = [300, 300], has_unit = true }\n3 = { at = [400, 300], has_unit = true }\n"
               "4 = { at = [500, 300], has_unit = true }\n10 = { at = [600, 300], has_unit = true }\n"),
         "level:9: zone 10: has_unit is set on more than 4 zones"},
        // A place after its offset.
        {level("lakes = [{ at = [1600, 880], offset = [1600, 880] }]"),
         "level:1: lakes[0]: the place that offset moves it to: a point's x must be from -400 to 1600, and its y "
         "from -400 to 880, not [3200, 1760]"},
        {level("huts = [{ zone = 1, offset = [900, 0] }]"), ""},
        {level("huts = [{ zone = 1, offset = [901, 0] }]"), "level:1: huts[0]: the place that offset moves it to"},
        {level("rocks = [{ road = '0-1', offset = [0, 781] }]"), "not [400, 881]"},
        // A crocodile's way, from seat to seat through the points between.
        {level("croc_paths = [{ seats = '0-1', via = [[-400, 880]] }]"), ""},
        {level("croc_paths = [{ seats = '0-1', via = [[1600, 880]] }]"),
         "level:1: croc_paths[0]: via: a line's length must be from 0 to 2400, and the way from seat 0 to seat 1 is "
         "2881.7 long"},
        // A length just beyond the limit reads as beyond it.
        {level("croc_paths = [{ seats = '0-1', via = [[1600, 100]] }]"), ""},
        {level("croc_paths = [{ seats = '0-1', via = [[1600, 100.01]] }]"),
         "level:1: croc_paths[0]: via: a line's length must be from 0 to 2400, and the way from seat 0 to seat 1 is "
         "2400.1 long"},
        {level("croc_paths = [{ seats = '0-1', via = [[1600, 130]] }]"), "seat 1 is 2400.8 long"},
        {level("courses = [[[0, 0], [1200, 0], [0, 0]]]"), ""},
        {level("courses = [[[0, 0], [1200, 0], [-0.04, 0]]]"),
         "level:1: courses[0]: a line's length must be from 0 to 2400, and this one is 2400.1 long"},
        // Each course is named, on its own line.
        {level("courses = [[[0, 0], [800, 0]],\n[[0, 0], [1200, 0], [-0.04, 0]]]"),
         "level:2: courses[1]: a line's length must be from 0 to 2400, and this one is 2400.1 long"},
        {level("courses = [[[0, 0], [800, 0]],\n[" + repeated("[0, 0]", 51) + "]]"),
         "level:2: courses[1]: points: there are 51, and there may be at most 50"},
        {level("courses = [[" + repeated("[0, 0]", 50) + "]]"), ""},
    };
    for (const auto& [file, fault] : cases) {
        // The start is enough to tell the cases apart, and two of the files are about a megabyte
        // long.
        SCOPED_TRACE(file.substr(0, 200));
        if (fault.empty())
            EXPECT_NO_THROW(parse_level(file));
        else
            EXPECT_THAT([&] { parse_level(file); }, testing::ThrowsMessage<Level_error>(testing::HasSubstr(fault)));
    }
}

TEST(LevelFile, AFaultOfTheRiversFileNamesTheRiver) {
    // The river's table on line 1, its courses from line 3 on, one a line, and then another course where given.
    const auto river = [](const std::string& course, std::size_t count, const std::string& last = "") {
        std::string rivers = "[0]\ncourses = [\n";
        for (std::size_t i = 0; i < count; ++i)
            rivers += "  " + course + ",\n";
        return rivers + (last.empty() ? "" : "  " + last + ",\n") + "]\n";
    };
    const std::string course = "[[0, 250], [900, 250]]";
    // Too many courses are reported on the line of the key, a fault inside one course on that
    // course's own line. Each message names rivers.toml and the river, although it is the level
    // file that is being read.
    const std::pair<std::string, std::string> cases[]{
        {river(course, 4), ""},
        {river(course, 5), "rivers.toml:2: river 0: courses: there are 5, and there may be at most 4"},
        {river("[[0, 0], [1200, 0], [-0.04, 0]]", 1),
         "rivers.toml:3: river 0: courses[0]: a line's length must be from 0 to 2400, and this one is 2400.1 long"},
        {river(course, 1, "[" + repeated("[0, 250]", 82) + "]"),
         "rivers.toml:4: river 0: courses[1]: points: there are 82, and there may be at most 50"},
        {"[0]\ncourses = [\n5]\n", "rivers.toml:3: river 0: courses: expected a list"},
        {"0 = 5\n", "rivers.toml:1: river 0: expected a table"},
    };
    for (const auto& [rivers, fault] : cases) {
        SCOPED_TRACE(rivers);
        // Each case has a folder object of its own, so the two files written for one case are not
        // mixed with those of another.
        const Scratch_folder folder;
        folder.write("rivers.toml", rivers);
        // The level has no courses itself: river_image = 0 picks the table [0] of the rivers.toml
        // beside it, so both files must be written before the level is read.
        const std::string level = folder.write("7.toml", "river_image = 0\nroads = ['2-3']" + triangle);
        // The 4 belongs to the one row that loads, which has four courses. Another row without a
        // fault would need the same number.
        if (fault.empty())
            EXPECT_EQ(read_level(level).river_courses.size(), 4u);
        else
            EXPECT_THAT([&] { read_level(level); }, testing::ThrowsMessage<Level_error>(testing::HasSubstr(fault)));
    }
}

TEST(LevelFile, TheRiverGivesStripsLogsAndCrocodilePaths) {
    const Level_definition level = parse_level(R"(
        courses = [[[300, -40], [300, 100], [420, 240], [300, 380], [300, 520]], [[700, -40], [700, 520]]]
        roads = ["0-1"]
        [zones]
        0 = { at = [250, 100], croc_seat = true }
        1 = { at = [400, 100] }
        2 = { at = [250, 380], croc_seat = true }
        3 = { at = [750, 240], croc_seat = true })");

    // Road 0-1 runs along y 100 from x 250 to 400 and meets the first course at [300, 100].
    // Nothing in the text places an object there, so the strip comes from the crossing alone.
    ASSERT_EQ(level.objects.size(), 1u);
    EXPECT_LT(distance(level.objects[0].position, {300, 100}), 0.01);
    EXPECT_LT(distance_to_line(level.objects[0].position, *level.log_path("")), 0.01);
    // The empty suffix stands for the first course and "_1x" for the second, the straight one at x
    // 700.
    EXPECT_EQ(level.log_path("_1x")->front(), (Vec2{700, -40}));

    // Seats 0 and 2 lie 50 left of the first course, and seat 3 lies 50 right of the second, where
    // it has no partner to swim to.
    ASSERT_EQ(level.croc_paths.size(), 1u) << "seat 3 lies on another water";
    const Polyline& swim = *level.croc_path(0, 2);
    EXPECT_EQ(swim.front(), level.zone(0)->position);
    EXPECT_EQ(swim.back(), level.zone(2)->position);
    // A straight swim between the seats would stay at x 250 and miss the bend at x 420 by 170.
    EXPECT_LT(distance_to_line({420, 240}, swim), 8) << "it follows the bend";
}

TEST(LevelFile, PlantsEveryTreeButShowsNoneOnARoad) {
    const Level_definition level = parse_level("trees = 733\nroads = ['2-3-10-2']" + triangle);
    const std::vector<Tree_row> trees = read_tree_table(level.background, level.trees);

    // Six columns of 733 values, each with 732 separators between them: a tree that may not show
    // still keeps its row.
    EXPECT_EQ(std::ranges::count(level.background, ';'), 6 * 732);
    // Rows run from the greatest y to the smallest, with equal ones allowed.
    EXPECT_TRUE(std::ranges::is_sorted(trees, std::greater{}, [](const Tree_row& tree) { return tree.position.y; }));
    // Some trees must be hidden, or the roads had no effect, but well over three quarters must
    // still show.
    EXPECT_THAT(std::ranges::count_if(trees, &Tree_row::shows_by_day),
                testing::AllOf(testing::Gt(600), testing::Lt(733)));
    for (const Tree_row& tree : trees) {
        // The point measured is 15 above the tree's position. Of the three roads, the loop looks
        // at 2-3 along the top, from [100, 100] to [700, 100].
        const bool hides_top_road = distance_to_segment(tree.position - Vec2{0, 15}, {100, 100}, {700, 100}) < 15;
        EXPECT_FALSE(tree.shows_by_day() && hides_top_road);
    }
}

TEST(BackdropTables, BothFormsReadBack) {
    const std::vector<Road_row> roads{{{1, -2.5}, {3, 4}}, {{5, 6}, {7, 810}}};
    // The table is written by columns, not by rows: from.x, from.y, to.x and to.y, with "A"
    // between columns and ";" between the rows' values.
    EXPECT_EQ(write_road_table(roads, Table_form::text), "1;5A-2.5;6A3;7A4;810");
    const std::string grid = write_road_table(roads, Table_form::hex_grid);
    EXPECT_THAT(grid, testing::StartsWith("590200000400000002000000"
                                          "00000000000000000000F03F"));
    // 24 digits of header and 24 for each of the 4 values of the 2 rows, 216 in all.
    EXPECT_EQ(grid.size(), 24u + 24 * 4 * 2);

    for (const Table_form form : {Table_form::text, Table_form::hex_grid}) {
        // Three rows are asked for though two were written, to reach past the end of the columns.
        const std::vector<Road_row> read = read_road_table(write_road_table(roads, form), 3);
        EXPECT_EQ(read[0].from, roads[0].from);
        EXPECT_EQ(read[1].to, roads[1].to);
        EXPECT_EQ(read[2].to, roads[1].to) << "a short column repeats its last value";
    }
    // 50 digits hold the header, one whole value and 2 digits of the next. A table cut short still
    // gives as many rows as were asked for.
    EXPECT_EQ(read_road_table(grid.substr(0, 50), 2).size(), 2u);
}

} // namespace
} // namespace trail
