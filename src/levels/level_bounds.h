#pragma once

#include "levels/level_definition.h"

#include <climits>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// What a level can be: the range of every number that a level file or a developer's level file gives, and how many
/// of each kind of thing a level may have. A number beyond it would overflow a sum, reach past a table or make a level
/// too large to start at once, so the readers refuse it.
///
/// The rubies of a level are at most those buried in 200 zones, carried by 10 monkeys and lying in twice 14 piles, 9
/// each, the one extra ruby and the 50 that each of two heroes brings along: 2,243, or 6,729 points at three a ruby.
/// So a level's tally stays within the 9,999 points that a save keeps of it, and no sum comes anywhere near the end
/// of an int, also over all the levels that a profile wins, again and again.
namespace trail::level_bounds {

/// Whose number it is.
enum class Owner {
    level, ///< a setting of the level
    count, ///< how many things of a kind a level has
    point, ///< either coordinate of a point, "x" or "y", and the "length" of a line
    zone,
    object, ///< any placed object; the kinds below fall back on it
    pile,   ///< `laying_rubies`, `invisible_rubies`
    marker, ///< `hidden_roads`
    meter,
    stone,
    hive,
    lake,
};

struct Range {
    Owner owner;
    std::string_view key;
    double lowest;
    double highest;
    /// -1 is taken too, which asks for the default of whoever the number is given to.
    bool or_unset = false;

    bool holds(double value) const { return (or_unset && value == -1) || (value >= lowest && value <= highest); }
    /// As "from 0 to 99", or "-1 or from 0 to 10".
    std::string text() const;
};

/// A key as a message names it, with its owner when there is one: "zone 7: gold", or "gold".
std::string named(const std::string& whose, std::string_view key);
/// A number as a message gives it: in digits, and one too large for them, as 1e+300, with an exponent.
std::string shown(double number);
/// The start of a text that a message repeats, so that a long one does not fill the screen.
std::string shown(std::string_view text);
/// In UTF-8.
std::size_t characters_in(std::string_view text);

inline constexpr int most_zones = 200; // more than a wide room has place for, 67 apart, and those beyond it
inline constexpr int largest_zone_id = 999;
inline constexpr int most_road_slots = 15;    // all that a zone's record holds
inline constexpr int most_rubies = 9;         // in a zone, on a monkey or in a pile
inline constexpr int most_force = 99;         // of a hero or a creature, and what a work costs of it
inline constexpr int most_stones = 14;        // they carry the puzzle ids 0 to 13
inline constexpr int most_objects = 100;      // of one kind
inline constexpr int most_table_rows = 20000; // far more than a room has place for, and still planted in a moment
inline constexpr int longest_phase = 108000;  // frames: an hour
inline constexpr double longest_work = 3600;  // seconds
inline constexpr double fastest = 10;         // design units a frame
inline constexpr int hint_slots = 5;          // of the head-up display; the campaign's hint icons answer 1 and 2
inline constexpr int most_seats = 16;         // of crocodiles, which swim between every two of them
inline constexpr int most_seat_pairs = most_seats * (most_seats - 1) / 2;
inline constexpr int most_strokes = most_zones * most_road_slots; // of a road table: one for each road slot
/// Characters of a text: room for a route or a chain of roads through every zone, where a shipped level's longest
/// text has 41.
inline constexpr std::size_t longest_text = 1000;
/// Bytes of a level file: over twenty times the largest level that the counts allow, which has about 46,000, and three
/// hundred times the largest that the game ships.
inline constexpr std::size_t largest_file = 1 << 20;
/// Bytes of a developer's level file, into which the level editor writes both backdrop tables whole.
inline constexpr std::size_t largest_developer_file = 4 << 20;

inline constexpr double any_number = std::numeric_limits<double>::max();

inline constexpr Range ranges[] = {
    // The settings.
    {Owner::level, "width", view_width, 1200}, // the view's, or the wide room's
    {Owner::level, "trees", 0, most_table_rows},
    {Owner::level, "line_count", 0, most_strokes}, // a developer's level gives it; a level file's follows from it
    {Owner::level, "tree_seed", INT_MIN, INT_MAX},
    {Owner::level, "music", 5, 8},
    {Owner::level, "time_x", 1, longest_phase},
    {Owner::level, "day_time", 1, longest_phase},
    {Owner::level, "night_time", 1, longest_phase},
    {Owner::level, "briefing", 0, longest_phase}, // of a developer's level: frames until the mission shows
    {Owner::level, "level_type", 0, 2},
    {Owner::level, "lay_fruits", 0, most_objects}, // no more than there can be fruit cells
    {Owner::level, "extra_ruby_slots", 0, most_road_slots},
    {Owner::level, "river_image", -1, 11},

    // How many of a kind, by the lists of a level file.
    {Owner::count, "zones", 0, most_zones},
    {Owner::count, "roads", 0, 3 * most_zones - 6}, // all that so many zones can have without two of them crossing
    {Owner::count, "strips", 0, most_objects},
    {Owner::count, "fruit_cells", 0, most_objects},
    {Owner::count, "meters", 0, most_objects},
    {Owner::count, "swamps", 0, most_objects},
    {Owner::count, "lakes", 0, most_objects},
    {Owner::count, "rocks", 0, most_objects},
    {Owner::count, "blocks", 0, most_objects},
    {Owner::count, "huts", 0, most_objects},
    {Owner::count, "hives", 0, 4}, // they carry the ids 100 to 103
    {Owner::count, "stones", 0, most_stones},
    {Owner::count, "laying_rubies", 0, 14}, // all the piles that a retry brings back
    {Owner::count, "invisible_rubies", 0, 14},
    {Owner::count, "hidden_roads", 0, 48}, // they carry the numbers 2 to 49
    {Owner::count, "lianas", 0, most_objects},
    {Owner::count, "courses", 0, 4},                    // of a river
    {Owner::count, "points", 0, 50},                    // of one line: a course, a log's path or a crocodile's way
    {Owner::count, "croc_paths", 0, most_seat_pairs},   // one for every two seats
    {Owner::count, "unpainted", 0, 3 * most_zones - 6}, // one for each road
    {Owner::count, "monkey_roads", 0, most_road_slots}, // of one zone, as many as its road slots
    {Owner::count, "oddities", 0, 100},                 // findings meant, where a shipped level has at most 3
    // Zones that say so, by the key that says it.
    {Owner::count, "has_unit", 0, 4},
    {Owner::count, "has_enemy", 0, 20},
    {Owner::count, "has_night_enemy", 0, 5}, // each sends a creature in at every dawn
    {Owner::count, "has_croc", 0, 10},
    {Owner::count, "has_deer", 0, 10},
    {Owner::count, "has_monkey", 0, 10},
    {Owner::count, "croc_seat", 0, most_seats},

    // Points lie about the widest room, or a little beyond it.
    {Owner::point, "x", -400, 1600},
    {Owner::point, "y", -400, 880},
    {Owner::point, "length", 0, 2400}, // of a line through points: twice across the wide room

    // A zone.
    {Owner::zone, "node_id", 0, largest_zone_id},
    {Owner::zone, "connect_num", 0, most_road_slots},
    {Owner::zone, "connects", no_road, largest_zone_id},
    {Owner::zone, "empty_slots", 0, most_road_slots},
    {Owner::zone, "monkey_roads", 0, largest_zone_id},
    {Owner::zone, "gold", 0, most_rubies},
    {Owner::zone, "monkey_amulet", 0, most_rubies},
    {Owner::zone, "apples", 0, 99}, // the zone's set-up keeps 12 of them
    {Owner::zone, "hint_image", 0, hint_slots},
    {Owner::zone, "art_image", 0, 4},
    {Owner::zone, "ruby_dist", -1, 5},
    {Owner::zone, "apple_x", -100, 100},
    {Owner::zone, "apple_y", -100, 100},
    {Owner::zone, "cave_x", -100, 100},
    {Owner::zone, "cave_y", -100, 100},
    {Owner::zone, "unit_type", -1, 3},
    {Owner::zone, "unit_force", -1, most_force},
    {Owner::zone, "unit_researchcost", -1, most_force},
    {Owner::zone, "unit_digcost", -1, most_force},
    {Owner::zone, "unit_digeffect", -1, 50}, // rubies a dig brings up: a hero carries no more
    {Owner::zone, "unit_swampcost", -1, most_force},
    {Owner::zone, "unit_smell", 0, fastest, true},
    {Owner::zone, "unit_walkspeed", 0, fastest, true},
    {Owner::zone, "unit_runspeed", 0, fastest, true},
    {Owner::zone, "unit_swimspeed", 0, fastest, true},
    {Owner::zone, "unit_researchspeed", 0, longest_work, true},
    {Owner::zone, "unit_digspeed", 0, longest_work, true},
    {Owner::zone, "enemy_force", -1, most_force},
    {Owner::zone, "enemy_difficulty", -1, 2},
    {Owner::zone, "enemy_smell", 0, fastest, true},
    {Owner::zone, "enemy_walkspeed", 0, fastest, true},
    {Owner::zone, "enemy_runspeed", 0, fastest, true},
    {Owner::zone, "enemy_swimspeed", 0, fastest, true},
    {Owner::zone, "enemy_water", 0, 10, true}, // a creature holds 10
    {Owner::zone, "enemy_walkdrink", 0, 10, true},
    {Owner::zone, "enemy_rundrink", 0, 10, true},
    {Owner::zone, "croc_speed", 0, fastest, true},
    {Owner::zone, "croc_force", -1, most_force},
    {Owner::zone, "deer_speed", 0, fastest, true},
    {Owner::zone, "deer_force", -1, most_force},
    // Nothing reads these, so any number will do.
    {Owner::zone, "apple_mirror", INT_MIN, INT_MAX},
    {Owner::zone, "cave_mirror", INT_MIN, INT_MAX},
    {Owner::zone, "camp_mirror", INT_MIN, INT_MAX},
    {Owner::zone, "water", INT_MIN, INT_MAX},
    {Owner::zone, "sector", INT_MIN, INT_MAX},
    {Owner::zone, "edge", INT_MIN, INT_MAX},
    {Owner::zone, "ai_type", INT_MIN, INT_MAX},
    {Owner::zone, "unit_weight", -any_number, any_number},
    {Owner::zone, "unit_prepare", -any_number, any_number},
    {Owner::zone, "unit_water", -any_number, any_number},
    {Owner::zone, "unit_walkdrink", -any_number, any_number},
    {Owner::zone, "unit_rundrink", -any_number, any_number},

    // Placed objects.
    {Owner::object, "along", 0, 1},   // of the road, from the zone named first
    {Owner::object, "frame", 0, 999}, // a developer's level may give any object a frame and an x scale
    {Owner::object, "x_scale", -100, 100},
    {Owner::object, "life", 0, 99}, // the crossings that a developer's bridge bears
    {Owner::pile, "num", 1, most_rubies},
    {Owner::marker, "num", 2, 49}, // its key in the save
    {Owner::meter, "dst", 0, 5},   // the digit it reveals
    {Owner::stone, "node_id", 0, most_stones - 1},
    {Owner::hive, "node_id", 100, 103},
    {Owner::hive, "bee_speed", 0, fastest, true},
    {Owner::hive, "bee_force", -1, most_force},
    {Owner::lake, "frame", 0, 3},
    {Owner::lake, "angle", -360, 360},
    {Owner::lake, "scale", 0.1, 10},
};

/// The flags of a zone that a level may set on only so many zones, as the counts above say.
inline constexpr std::pair<std::string_view, bool Node_record::*> counted_flags[] = {
    {"has_unit", &Node_record::has_unit},
    {"has_enemy", &Node_record::has_enemy},
    {"has_night_enemy", &Node_record::has_night_enemy},
    {"has_croc", &Node_record::has_croc},
    {"has_deer", &Node_record::has_deer},
    {"has_monkey", &Node_record::has_monkey},
    {"croc_seat", &Node_record::croc_seat},
};

/// Null when there is none, as for a text.
const Range* range_of(Owner owner, std::string_view key);
/// One that there must be.
const Range& range(Owner owner, std::string_view key);
/// How many there may be of them, by the name of their list.
int most(std::string_view list);
int most_of(Object_kind kind);

/// The owner of an object's numbers.
Owner owner_of(Object_kind kind);

/// What is wrong with a point that lies beyond the map, as "a point's x must be ..."; nothing when it lies on it.
std::optional<std::string> fault_in_point(Vec2 point);

/// What is wrong with a puzzle's cycle, which is "-1" or at most 14 stone ids joined by "."; nothing when it is right.
std::optional<std::string> fault_in_cycle(std::string_view cycle);

} // namespace trail::level_bounds
