/*
 * Builds the text of a level whose lists and zone flags run up to the caps in level_bounds, on a
 * grid of zones 20 wide. all_roads lays out the roads as pairs of zone numbers, then
 * largest_level_text writes the settings, the lists and last the table of zones. Many lists take
 * their roads from that one vector by index, so its order decides which road carries what. The
 * lists, the roads and the table must agree on the zone numbers, which run row by row.
 */
#include "playtest/largest_level.h"

#include "levels/level_bounds.h"

#include <vector>

namespace trail {
namespace {

namespace bounds = level_bounds;

// The zones stand in a grid over the wide room.
constexpr int columns = 20;
// Whole division: the cap on zones has to be a multiple of the columns, or the zones of a last,
// partly filled row would be written with no road to them.
constexpr int rows = bounds::most_zones / columns;
constexpr int room_width = 1200;

// Row 2, column 5 is zone 45; the table of zones undoes this with / and %, so both must change
// together.
int id_at(int row, int column) {
    return row * columns + column;
}

// Coordinates lose their fraction here, toward zero, so 63.9 is written as 63.
std::string point(double x, double y) {
    return "[" + std::to_string(static_cast<int>(x)) + ", " + std::to_string(static_cast<int>(y)) + "]";
}

std::string road(int from, int to) {
    return "\"" + std::to_string(from) + "-" + std::to_string(to) + "\"";
}

/// Each square of the grid cut in two, and along the rim every other zone joined past its neighbour, up to as many
/// roads as a level may have.
std::vector<std::pair<int, int>> all_roads() {
    // No pair comes twice: the two numbers of a road differ by 1, 20 or 21 inside the grid, by 2
    // or 40 along the rim, and by 3 in the top-up. Another number of columns could break this.
    std::vector<std::pair<int, int>> roads;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (column + 1 < columns)
                roads.emplace_back(id_at(row, column), id_at(row, column + 1));
            if (row + 1 < rows)
                roads.emplace_back(id_at(row, column), id_at(row + 1, column));
            if (row + 1 < rows && column + 1 < columns)
                roads.emplace_back(id_at(row, column), id_at(row + 1, column + 1));
        }
    }
    for (int column = 0; column + 2 < columns; ++column) {
        roads.emplace_back(id_at(0, column), id_at(0, column + 2));
        roads.emplace_back(id_at(rows - 1, column), id_at(rows - 1, column + 2));
    }
    for (int row = 0; row + 2 < rows; ++row) {
        roads.emplace_back(id_at(row, 0), id_at(row + 2, 0));
        roads.emplace_back(id_at(row, columns - 1), id_at(row + 2, columns - 1));
    }
    // Tops the list up from the upper rim only if the cap is not yet reached; the loop ends by the
    // size of the list, not by the column.
    for (int column = 0; roads.size() < static_cast<std::size_t>(bounds::most("roads")); column += 3)
        roads.emplace_back(id_at(0, column), id_at(0, column + 3));
    // The list is at least as long as the cap by now, so this can only cut roads off its end, the
    // rim's before the grid's.
    roads.resize(static_cast<std::size_t>(bounds::most("roads")));
    return roads;
}

/// The first `count` items of a list, written by `item` for each index.
template <class Item>
std::string list(std::string_view key, int count, Item item) {
    // A comma follows the last item too, and a count of zero still gives a valid empty list.
    std::string text = std::string(key) + " = [\n";
    for (int i = 0; i < count; ++i)
        text += "    " + item(i) + ",\n";
    return text + "]\n";
}

} // namespace

std::string largest_level_text() {
    const std::vector<std::pair<int, int>> roads = all_roads();
    // The index is not checked, so the cap of a list plus its offset must stay within the number
    // of roads.
    const auto road_at = [&](int i) { return road(roads[i].first, roads[i].second); };
    const auto most = [](std::string_view key) { return bounds::most(key); };
    std::string text = "width = " + std::to_string(room_width) +
                       "\ntrees = " + std::to_string(bounds::most_table_rows) + "\nmission_text = \"collect_gold\"\n";
    text += "lay_fruits = " + std::to_string(bounds::most_objects) + "\nextra_ruby_slots = 15\n";
    // Joins the numbers of all stones with dots: three stones would give "0.1.2".
    std::string cycle;
    for (int stone = 0; stone < bounds::most_stones; ++stone)
        cycle += (stone == 0 ? "" : ".") + std::to_string(stone);
    text += "mistery = \"" + cycle + "\"\n";

    // Four courses across the room, each of as many points as a line may have.
    text += list("courses", most("courses"), [&](int course) {
        std::string line = "[";
        // The points are spread evenly from x = 0 to exactly the room's width; the 1.0 keeps the
        // division from being whole. Odd points lie 20 lower, so course 1 zigzags between y = 170
        // and 190.
        for (int i = 0; i < most("points"); ++i)
            line +=
                (i == 0 ? "" : ", ") + point(room_width * i / (most("points") - 1.0), 60 + 110 * course + i % 2 * 20);
        return line + "]";
    });
    text += list("roads", static_cast<int>(roads.size()), road_at);
    text += list("strips", most("strips"), road_at);
    text += list("fruit_cells", most("fruit_cells"), road_at);
    text += list("meters", most("meters"), [&](int i) { return "{ road = " + road_at(i) + ", dst = 5 }"; });
    text += list("swamps", most("swamps"), road_at);
    text += list("lakes", most("lakes"), [&](int i) {
        return "{ at = " + point(30 + 12 * i, 30 + 4 * i) + ", frame = 3, angle = 360, scale = 1 }";
    });
    text += list("rocks", most("rocks"), road_at);
    text += list("blocks", most("blocks"), [&](int i) { return "{ zone = " + std::to_string(i) + " }"; });
    text += list("huts", most("huts"), [&](int i) { return "{ zone = " + std::to_string(i) + " }"; });
    text += list("hives", most("hives"), [&](int i) { return "{ zone = " + std::to_string(i) + " }"; });
    text += list("stones", most("stones"), [&](int i) { return "{ zone = " + std::to_string(100 + i) + " }"; });
    text +=
        list("laying_rubies", most("laying_rubies"), [&](int i) { return "{ road = " + road_at(i) + ", num = 9 }"; });
    // Starts 100 roads further on than the laying rubies, as the hidden roads start at 200, so
    // that the lists begin on different roads.
    text += list("invisible_rubies", most("invisible_rubies"),
                 [&](int i) { return "{ road = " + road_at(100 + i) + ", num = 9 }"; });
    text += list("hidden_roads", most("hidden_roads"), [&](int i) { return "{ road = " + road_at(200 + i) + " }"; });
    // A monkey's roads join his home to the ten zones that follow it.
    text += list("lianas", most("lianas"), [&](int i) {
        // Ten roads to a home, and a home at every twentieth zone: item 13 belongs to home 20 and
        // gives the road "20-24". The monkey_roads in the table below must name the same zones.
        const int home = 20 * (i / 10);
        return road(home, home + 1 + i % 10);
    });

    // The lists have to come before this header, since what follows it belongs to the table.
    text += "\n[zones]\n";
    const char* creatures[] = {"wolf", "boar", "rat", "vakuas", "redvakuas"};
    for (int id = 0; id < bounds::most_zones; ++id) {
        const int row = id / columns, column = id % columns;
        text += std::to_string(id) + " = { at = " + point(30 + 60 * column, 24 + 48 * row) + ", gold = 9, apples = 99";
        if (id < most("has_unit"))
            text += ", has_unit = true";
        // Each flag covers a run of zones as long as its cap, from a start of its own. The
        // creatures take turns by zone number: 180 gets a wolf, 183 a vakuas.
        if (id >= 180 && id < 180 + most("has_enemy"))
            text += ", has_enemy = true, enemy_force = 99, enemy_type = \"" + std::string(creatures[id % 5]) + "\"";
        if (id >= 40 && id < 40 + most("has_night_enemy"))
            text += ", has_night_enemy = true";
        if (id >= 60 && id < 60 + most("croc_seat"))
            text += ", croc_seat = true";
        if (id >= 60 && id < 60 + most("has_croc"))
            text += ", has_croc = true";
        if (id >= 80 && id < 80 + most("has_deer"))
            text += ", has_deer = true";
        // Only the first zone of a row can be a home, so the ten zones after it lie in the same
        // row.
        if (id % 20 == 0 && id / 20 < most("has_monkey")) {
            text += ", has_monkey = true, monkey_amulet = 9, monkey_home = true, monkey_roads = [";
            for (int i = 1; i <= 10; ++i)
                text += (i == 1 ? "" : ", ") + std::to_string(id + i);
            text += "]";
        }
        text += " }\n";
    }
    return text;
}

} // namespace trail
