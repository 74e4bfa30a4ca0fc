/*
 * Builds small levels as text, runs the checker over them and compares the tags of what it finds.
 * Change adds settings, zones or roads to one sound level, parse_level turns the text into a
 * definition, and tags_of reduces the findings to their tags, so the rest of a finding is not
 * compared. A mistake must bring its own tag, whatever else it brings, while a sound level must
 * bring none. The last test runs the same check over the level files on disk, with the width that
 * played_width gives for each name.
 */
#include "levels/level_checker.h"
#include "levels/level_file.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace trail {
namespace {

std::vector<std::string> tags_of(const Level_definition& level, std::optional<double> played_width = std::nullopt) {
    std::vector<std::string> tags;
    for (const Finding& finding : check_level(level, played_width))
        tags.push_back(finding.tag);
    return tags;
}

/// A sound level, a ring of four zones with a way out, with something added to it.
struct Change {
    // Whole lines for the top of the text. TOML gives a key to the last table header above it, so
    // they must stand before [zones].
    std::string settings;
    // Whole zone lines, which end up in the [zones] table and so need ids other than 0, 1, 2, 3
    // and 9.
    std::string zones;
    // Quoted entries without a comma in front: they follow '2-9', in the list, and TOML lets the
    // list end on that comma when nothing is added.
    std::string roads;

    Level_definition level() const {
        return parse_level(settings + "\nroads = ['0-1-2-3-0', '2-9', " + roads + R"(]
            [zones]
            0 = { at = [100, 100], has_unit = true }
            1 = { at = [600, 100], art_image = 1 }
            2 = { at = [600, 400], is_exit = true }
            3 = { at = [100, 400] }
            9 = { at = [850, 400] }
            )" + zones);
    }
};

TEST(LevelChecker, FindsEachKindOfMistake) {
    // It runs down the room at x 350, so it crosses two sides of the ring: 0-1 at [350, 100] and
    // 2-3 at [350, 400].
    const std::string river = "courses = [[[350, -40], [350, 520]]]\n";
    const std::pair<std::string, Change> mistakes[] = {
        {"one-ended-road 4-0", {.zones = "4 = { at = [300, 250], connects = [0] }"}},
        {"road-to-nowhere 4-7", {.zones = "4 = { at = [300, 250], connects = [7] }"}},
        {"zones-close 0-4", {.zones = "4 = { at = [145, 145] }"}},
        {"at-edge 4", {.zones = "4 = { at = [803, 250] }"}},
        {"under-display 4", {.zones = "4 = { at = [100, 30] }"}},
        {"road-grazes 0-1 4", {.zones = "4 = { at = [300, 120] }"}},
        {"roads-cross 0-2 1-3", {.roads = "'0-2', '1-3'"}},
        {"exit-leads-nowhere 4", {.zones = "4 = { at = [300, 250], is_exit = true }"}},
        {"dawn-without-entry 4", {.zones = "4 = { at = [300, 250], has_night_enemy = true }"}},
        {"route 4", {.zones = "4 = { at = [300, 250], has_enemy = true, enemy_order = '4.0.1' }", .roads = "'4-0'"}},
        {"digit 4", {.zones = "4 = { at = [300, 250], ruby_dist = 1 }", .roads = "'4-0'"}},
        {"digit 3", {"meters = [{ zone = 3, dst = 3 }]"}},
        {"off-road rock 0-1", {"rocks = [[300, 120]]"}},
        {"touches-zone fruit 0-1", {"fruit_cells = [{ road = '0-1', along = 0.03 }]"}},
        {"barriers-merge swamp 0-1", {"swamps = [[300, 100]]\nrocks = [[340, 100]]"}},
        {"out-of-reach hive 0", {"hives = [[150, 150]]"}},
        {"out-of-reach hut 0", {"huts = [[170, 170]]"}},
        {"covers-road lake 0-1", {"lakes = [[300, 120]]"}},
        {"covers-zone liana 4",
         {"lianas = ['4-5']", "4 = { at = [300, 250], monkey_roads = [5] }\n5 = { at = [300, 330] }"}},
        {"stones-close 0-1", {"stones = [[300, 250], [350, 250]]"}},
        {"cycle", {"mistery = '0.1.2'\nstones = [[300, 250], [400, 250]]"}},
        {"no-way-out", {"blocks = ['2-9']"}},
        {"unwinnable swamp", {"rocks = ['0-1', '0-3']"}},
        {"unwinnable rock",
         {"mission_text = 'collect_gold'\nrocks = ['0-4']", "4 = { at = [300, 250], gold = 1 }", "'0-4'"}},
        {"no-logs 2-3", {river + "log_path = [[350, -40], [350, 200]]"}},
        {"wet-road 0-1", {river + "strips = ['2-3']"}},
        {"lone-seat 4", {river, "4 = { at = [300, 250], croc_seat = true }"}},
        {"separate-waters",
         {"courses = [[[350, -40], [350, 520]], [[500, -40], [500, 520]]]",
          "4 = { at = [300, 250], croc_seat = true }\n5 = { at = [300, 330], croc_seat = true }\n"
          "6 = { at = [450, 250], croc_seat = true }"}},
        {"dry-logs", {"log_path = [[0, 250], [800, 250]]"}},
        {"stale-oddity", {"oddities = ['dry-logs']"}},
    };
    // Contains leaves room for further findings, since one change may break more than one rule.
    for (const auto& [tag, change] : mistakes)
        EXPECT_THAT(tags_of(change.level()), testing::Contains(tag));
}

TEST(LevelChecker, PassesASoundLevelAndAMarkedOddity) {
    EXPECT_THAT(tags_of(Change{}.level()), testing::IsEmpty());
    // The same zone 4 brings zones-close in the table above. Naming the tag with its zones
    // silences it, and an oddity that matches no finding is itself reported, as stale-oddity.
    EXPECT_THAT(tags_of(Change{"oddities = ['zones-close 0-4']", "4 = { at = [145, 145] }"}.level()),
                testing::IsEmpty());
}

TEST(LevelChecker, FindsWhatLiesBeyondTheWidthThatTheGameShows) {
    EXPECT_EQ(played_width("levels/24.toml"), 1200);
    EXPECT_EQ(played_width("levels/27.toml"), 800);
    EXPECT_EQ(played_width("levels/51.toml"), 800);
    EXPECT_EQ(played_width("bonus3.toml"), 800) << "its view cannot be dragged";
    EXPECT_EQ(played_width("levels/024.toml"), std::nullopt) << "no level that the game plays";
    EXPECT_EQ(played_width("fixture.toml"), std::nullopt);

    // The fruit lies at x 600 + 0.75 * 400 = 900 and zone 2 at 1000, both inside a width of 1200
    // and outside one of 800.
    const Level_definition wide = parse_level(R"(
        width = 1200
        roads = ['0-1-2-3']
        fruit_cells = [{ road = '1-2', along = 0.75 }]
        [zones]
        0 = { at = [100, 240], has_unit = true }
        1 = { at = [600, 240] }
        2 = { at = [1000, 240], is_exit = true }
        3 = { at = [1250, 240] })");
    EXPECT_THAT(tags_of(wide, 1200), testing::IsEmpty());
    const std::vector<std::string> narrowed = tags_of(wide, 800);
    EXPECT_THAT(narrowed, testing::IsSupersetOf({"room-width", "beyond-room 2", "beyond-room fruit"}));
    EXPECT_THAT(narrowed, testing::Not(testing::Contains("beyond-room 3"))) << "it lies beyond either room";
    // Zone 9 at x 850 would come into a room of 1200, yet the differing width is the one thing
    // reported.
    EXPECT_THAT(tags_of(Change{}.level(), 1200), testing::ElementsAre("room-width"));
}

TEST(LevelChecker, PassesEveryShippedLevel) {
    int levels = 0;
    for (const auto& file : std::filesystem::directory_iterator(RUBY_TRAIL_TESTS_DIR "/../levels")) {
        if (file.path().filename() == "rivers.toml" || file.path().filename() == "world_map.toml")
            continue;
        EXPECT_THAT(tags_of(read_level(file.path()), played_width(file.path())), testing::IsEmpty()) << file.path();
        ++levels;
    }
    // Without the count, an empty folder would pass.
    EXPECT_GT(levels, 0);
}

} // namespace
} // namespace trail
