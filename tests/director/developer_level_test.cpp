/*
 * Checks how the text of a developer's level file becomes a level, first as data and then in play.
 * The first three tests hand text straight to parse_developer_level and look at its definition,
 * extras and problems; a refused line is skipped and reported by its number, counted from 1. The
 * rest go through Developer_import, which types the developer's digits on the world map and then
 * answers two file dialogs, the level file first. What the parser refused turns up there as one
 * message, while the rest of the level is played.
 */
#include "assets/fonts.h"
#include "dialogs/dialogs.h"
#include "director/developer_level.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"
#include "levels/level_bounds.h"
#include "runtime/strings.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view small_level = R"(lines='100;100A240;240A300;300A240;240';
line_count=2;
time_x=900;
night_time=700;
with(create(100,240,Node)){
node_id=0;
has_unit=1;
gold =5;
connect_num=2;
connects[2]=1;
}
with(create(300,240,Rock)){
node_id=1;
if (has_enemy){
enemy_order='1.0';
}
// Nodes end here
with(create(200,240,Bridge)){
create(500,100,Swamp);
life=3;
}
// Objects end here
eat_an_apple=1;
mission_text='collect_gold';
briefing=5;
)";

TEST(Developer_level, statements_go_to_the_current_zone_or_object) {
    const Developer_level level = parse_developer_level(small_level);
    EXPECT_THAT(level.problems, testing::IsEmpty());
    EXPECT_EQ(level.definition.lines, "100;100A240;240A300;300A240;240");
    ASSERT_EQ(level.definition.zones.size(), 2u);
    // connects is numbered from 1 in the file and from 0 here: connects[2]=1 lands at index 1, and
    // connects[1], which no line sets, stays no_road.
    EXPECT_THAT(level.definition.zones[0].connects, ElementsAre(no_road, 1));
    // The space before the equals sign in "gold =5" keeps that line from being taken. It is not
    // reported as a problem either, so gold stays 0.
    EXPECT_EQ(level.definition.zones[0].gold, 0);
    EXPECT_EQ(level.definition.zones[1].enemy_order, "1.0");
    EXPECT_EQ(level.definition.objects.at(0).kind, Object_kind::swamp);
    // life=3 comes after the Swamp's create inside the Bridge's block and still goes to the
    // Bridge: a create without with does not become the current object.
    EXPECT_EQ(level.extras.at(0).life, 3);
}

TEST(Developer_level, bad_lines_are_skipped_and_reported_by_number) {
    const Developer_level level = parse_developer_level("gold=1;\r\n"
                                                        "with(create(1,2,Node)){\r\n"
                                                        "apples=many;\r\n"
                                                        "connects[16]=1;\r\n"
                                                        "node_id=-4;\r\n"
                                                        "apples=2;\r\n"
                                                        "with(create(1,Node)){\r\n"
                                                        "apples=9;\r\n"
                                                        "// Nodes end here\r\n"
                                                        "create(1,2,Dragon);");
    EXPECT_THAT(level.problems,
                ElementsAre(StartsWith("line 1:"), StartsWith("line 3:"), StartsWith("line 4:"), StartsWith("line 5:"),
                            StartsWith("line 7:"), StartsWith("line 8:"), StartsWith("line 10:")));
    ASSERT_EQ(level.definition.zones.size(), 1u);
    EXPECT_EQ(level.definition.zones[0].apples, 2);
}

TEST(Developer_level, a_number_beyond_what_a_level_can_be_skips_its_line) {
    // Line 1 makes zone 5, and line 3, the one under test, gives it a field or makes more.
    const auto read = [](const std::string& lines) {
        return parse_developer_level("with(create(100,240,Node)){\nnode_id=5;\n" + lines);
    };
    const auto repeated = [](int count, const std::string& line) {
        std::string lines;
        for (int i = 0; i < count; ++i)
            lines += line + "\n";
        return lines;
    };
    // A road table of so many long roads, one from each point of the left edge to the far corner.
    const auto roads = [](int count) {
        // Only the column of starting y values gets one number per row, 0;1;2 and so on. The other
        // three columns hold a single value that serves every row.
        std::string from_y;
        for (int row = 0; row < count; ++row)
            from_y += (row > 0 ? ";" : "") + std::to_string(row);
        return "lines='-400A" + from_y + "A1600A880';";
    };
    // The second string is a part of the one problem expected; an empty one means that the lines
    // are accepted. Several limits are tried from both sides: gold 9 and 10, 594 and 595 roads,
    // and 199 and 200 further zones, as zone 5 already takes one of the 200 places.
    const std::pair<std::string, std::string> cases[]{
        {"gold=10;", "line 3: zone 5: gold must be from 0 to 9, not 10"},
        {"gold=1e300;", "line 3: zone 5: gold must be from 0 to 9, not 1e+300"},
        // The backdrop tables hold what a level file's may.
        {"lines='100A240Anan;300A240';", "line 3: lines: row 1: a point's x must be from -400 to 1600, and its y "
                                         "from -400 to 880, not [nan, 240]"},
        {"lines='100;infA240;240A300;300A240;240';", "line 3: lines: row 2: a point's x"},
        {"background='0A100A-inf';", "line 3: background: row 1: a point's x"},
        {"background='0;1A100A100A1A1A1;nan';", "line 3: background: row 2: a number was expected"},
        {"line_count=3001;", "line 3: line_count must be from 0 to 3000, not 3001"},
        {roads(594) + "\nline_count=3000;", ""},
        {roads(595), "line 3: lines: its rows paint 595 roads, and a level may have at most 594"},
        {"gold=-5;", "line 3: zone 5: gold"},
        // A word where a number belongs is named as one beyond the range is.
        {"apples=many;", "line 3: zone 5: apples: a number was expected"},
        {"unit_weight=heavy;", "line 3: zone 5: unit_weight: a number was expected"},
        {"has_unit=yes;", "line 3: zone 5: has_unit: a number was expected"},
        {"time_x=soon;", "line 3: time_x: a number was expected"},
        {"gold=9;", ""},
        {"monkey_amulet=10;", "line 3: zone 5: monkey_amulet"},
        {"enemy_force=100;", "line 3: zone 5: enemy_force must be from -1 to 99"},
        {"enemy_force=-1;", ""},
        {"unit_type=4;", "line 3: zone 5: unit_type"},
        {"connects[1]=1000;", "line 3: zone 5: connects must be from -1 to 999"},
        {"connects[16]=1;", "line 3: zone 5: connects must be from 1 to 15"},
        {"time_x=0;", "line 3: time_x must be from 1 to 108000, not 0"},
        {"day_time=-2147483648;", "line 3: day_time"},
        {"night_time=108001;", "line 3: night_time"},
        {"night_time=108000;", ""},
        {"global.mistery='0.1.14';", "line 3: mistery must be -1, or stone ids from 0 to 13"},
        {"with(create(1601,240,Node)){", "line 3: x must be from -400 to 1600"},
        {"// Nodes end here\nwith(create(300,240,BeeHome)){\nbee_force=100;", "line 5: bee_force"},
        {repeated(199, "with(create(300,240,Node)){"), ""},
        {repeated(200, "with(create(300,240,Node)){"), "line 202: zones: there may be at most 200"},
        {"// Nodes end here\n" + repeated(15, "create(300,100,Mistery_node);"),
         "line 18: stones: there may be at most 14"},
        {repeated(21, "with(create(300,240,Node)){\nhas_enemy=1;"),
         "line 44: zone 0: has_enemy is set on more than 20"},
    };
    for (const auto& [lines, problem] : cases) {
        // The repeated cases run to thousands of characters, so the trace keeps the first 100.
        SCOPED_TRACE(lines.substr(0, 100));
        const Developer_level level = read(lines);
        // ElementsAre with a single matcher wants exactly one problem, so a refused line must not
        // draw further reports after it.
        if (problem.empty())
            EXPECT_THAT(level.problems, testing::IsEmpty());
        else
            EXPECT_THAT(level.problems, ElementsAre(testing::HasSubstr(problem)));
    }

    // Three zones of a billion rubies each overflowed the sum: none of them is taken.
    const Developer_level rich = read(repeated(3, "with(create(300,240,Node)){\ngold=1000000000;"));
    // Three times 1000000000 is 3000000000, above the 2147483647 that a 32-bit int can hold. Only
    // the gold lines are refused; the with lines are good, so their zones are made with gold at 0.
    EXPECT_EQ(rich.problems.size(), 3u);
    EXPECT_THAT(rich.definition.zones, testing::Each(testing::Field(&Node_record::gold, 0)));
}

// Brings a level file in by the developer's own way, so that reading the file, parsing it and
// building the room are tried together.
class Developer_import : public Level_test {
protected:
    /// Plays a level file from the world map, as the developer does.
    void import_level(std::string_view text, const std::string& name = "level.txt") {
        start({.level = 4});
        // The digits work under this profile name alone, so it must be set before they are typed.
        global().player_name = game().config.developer_profile;
        game().go_to(Room::Global_map);
        step(30);
        for (const char digit : game().config.developer_digits)
            type(key_of(digit));
        // Both files are written before the first dialog is answered, and the dialogs are answered
        // in the order of the list. A failed ASSERT_TRUE leaves only this helper, which has to
        // return void for that; the calling test goes on.
        for (const auto& file : {folder_.write(name, std::string(text)), folder_.write("level_a.txt", "")}) {
            ASSERT_TRUE(machine().answer(true, file));
            step();
        }
        step(3);
    }

    // Throws instead of returning null, so that a missing zone ends the test with its id in the
    // message.
    Node& zone(int id) {
        Node* found = world().first<Node>([id](const Node& zone) { return zone.node_id == id; });
        if (!found)
            throw std::logic_error("there is no zone " + std::to_string(id));
        return *found;
    }

private:
    // A member, so that the folder lives on after import_level returns, until the test is over.
    Scratch_folder folder_;
};

TEST_F(Developer_import, the_digits_open_a_file_for_the_developer_alone) {
    const auto type_digits = [this] {
        for (const char digit : game().config.developer_digits)
            type(key_of(digit));
    };
    start({.level = 4});
    game().go_to(Room::Global_map);
    step(30);
    type_digits();
    EXPECT_TRUE(machine().dialogs.open.empty());

    // Drops the digits typed under the other name, so that the second run is judged by itself.
    world().input.typed.clear();
    global().player_name = game().config.developer_profile;
    type_digits();
    const Scratch_folder folder;
    for (const auto& file : {folder.write("level.txt", std::string(small_level) + "briefing=soon;"),
                             folder.write("level_a.txt", "room_width(Level_room,1200)")}) {
        ASSERT_TRUE(machine().answer(true, file));
        step();
    }
    step(7);
    EXPECT_EQ(global().level, developer_level);
    // The second file names a width of 1200, yet the level is 800 wide.
    EXPECT_EQ(world().bounds().width, 800);
    EXPECT_EQ(count<Unit>(), 1);
    EXPECT_EQ(the<Bridge>().life, 3);
    EXPECT_TRUE(director().eat_an_apple);
    EXPECT_TRUE(dialog_open(game(), "collect_gold"));
    EXPECT_THAT(machine().dialogs.messages, ElementsAre(testing::HasSubstr("line 26:")));
}

TEST_F(Developer_import, the_lines_skipped_are_said_under_the_file_name_as_it_was_given) {
    import_level(std::string(small_level) + "briefing=soon;", "level#2.txt");
    ASSERT_THAT(machine().dialogs.messages, ElementsAre(testing::HasSubstr("line 26:")));
    // The file name holds a #, and lines splits the message into its lines of text. The heading
    // has to come out whole as the first of them, so the # must not break it.
    const auto lines = fonts::Font_text.lines(machine().dialogs.messages.front());
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(encode_utf8(lines.front()),
                testing::AllOf(testing::StartsWith("Skipped in "), testing::EndsWith("/level#2.txt:")));
}

TEST_F(Developer_import, a_file_too_large_to_read_is_said_to_be_so_with_its_size) {
    using level_bounds::largest_developer_file;
    const std::string level(small_level);
    // The two slashes and the line break make up for the 3 taken off, so level and padding
    // together have exactly 4194304 bytes, the largest size still read. The space added for the
    // second import makes it 4194305.
    const std::string padding = "//" + std::string(largest_developer_file - level.size() - 3, ' ') + "\n";
    import_level(level + padding);
    EXPECT_THAT(machine().dialogs.messages, testing::IsEmpty());
    EXPECT_EQ(count<Unit>(), 1);

    machine().dialogs.messages.clear();
    import_level(level + padding + " ");
    EXPECT_THAT(
        machine().dialogs.messages,
        ElementsAre(testing::EndsWith(":\nthe whole file, which has 4194305 bytes, and a developer's level file "
                                      "may have at most 4194304")));
}

TEST_F(Developer_import, the_file_makes_its_zones_and_objects_in_the_order_of_its_lines_and_sets_their_looks) {
    import_level(R"(with(create(100,240,Node)){
node_id=0;
has_unit=1;
connect_num=1;
connects[1]=1;
}
with(create(300,240,Node)){
node_id=1;
is_exit=1;
connect_num=1;
connects[1]=0;
}
with(create(400,400,Node)){
node_id=3;
}
// Nodes end here
frame=2;
x_scale=-1;
with(create(200,100,Bridge)){
x_scale=-1;
}
create(500,100,Swamp);
with(create(600,300,Node)){
node_id=2;
}
create(700,100,Meat);
// Objects end here
)");
    ASSERT_EQ(global().level, developer_level);
    std::vector<std::string> made;
    // No two x values in the file are alike, so type and x together tell which line made each
    // entity.
    for (const Entity& entity : world().all<Entity>())
        if (const std::string type = type_name(entity);
            type == "Node" || type == "Bridge" || type == "Swamp" || type == "Meat")
            made.push_back(type + " " + number_text(entity.position.x));
    EXPECT_THAT(made,
                ElementsAre("Node 100", "Node 300", "Node 400", "Bridge 200", "Swamp 500", "Node 600", "Meat 700"));

    // No exit frame: the editor's file shows an exit as a clearing like any other.
    EXPECT_EQ(zone(1).frame, 0);
    // frame=2 and x_scale=-1 stand after zone 3's closed block and even after the marker, and
    // still go to that zone, the last one made before them.
    EXPECT_EQ(zone(3).frame, 2);
    EXPECT_EQ(zone(3).scale.x, -1);
    // Zone 2 is made among the objects, after those statements, and takes nothing over from them.
    EXPECT_EQ(zone(2).scale.x, 1);
    EXPECT_EQ(the<Bridge>().scale.x, -1);
}

} // namespace
} // namespace trail
