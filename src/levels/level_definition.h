#pragma once

#include "levels/node_record.h"
#include "runtime/geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trail {

using Polyline = std::vector<Vec2>;

struct Zone_definition : Node_record {
    Vec2 position;

    bool lists_road_to(int zone_id) const;
};

/// Two zones as level files write them: "3-7".
std::string name_of(const Zone_definition& from, const Zone_definition& to);

/// The kinds of placed objects, in the order in which a level creates them.
enum class Object_kind {
    river,
    fruit_cell,
    amulet_meter,
    swamp,
    lake,
    rock,
    block_exit,
    shaman_home,
    bee_home,
    mistery_node,
    laying_ruby,
    invisible_ruby,
    hidden_road,
    liana,
};

/// What the checker and its plans call an object of the kind, as "swamp".
std::string_view label_of(Object_kind kind);

/// The lists of objects in a level file, in the order of creation.
inline constexpr std::pair<std::string_view, Object_kind> object_lists[] = {
    {"strips", Object_kind::river},
    {"fruit_cells", Object_kind::fruit_cell},
    {"meters", Object_kind::amulet_meter},
    {"swamps", Object_kind::swamp},
    {"lakes", Object_kind::lake},
    {"rocks", Object_kind::rock},
    {"blocks", Object_kind::block_exit},
    {"huts", Object_kind::shaman_home},
    {"hives", Object_kind::bee_home},
    {"stones", Object_kind::mistery_node},
    {"laying_rubies", Object_kind::laying_ruby},
    {"invisible_rubies", Object_kind::invisible_ruby},
    {"hidden_roads", Object_kind::hidden_road},
    {"lianas", Object_kind::liana},
};

/// One object on the map. Each kind reads only the fields that name it.
struct Placed_object {
    Object_kind kind = Object_kind::river;
    Vec2 position;
    int x_scale = 1; ///< -1 mirrors a swamp, lake, rock, hut or hive.
    int node_id = 0; ///< A hive's id in bee routes, or a stone's id in the puzzle.
    int num = 1;     ///< The rubies of a pile, or the number under which a hidden-road marker is saved.
    int dst = 0;     ///< The digit that a meter reveals.

    // A lake; the angle turns a liana too.
    int frame = 0;
    double angle = 0;
    double scale = 1;

    // A hive.
    bool has_bee = false;
    std::string type = "bees";
    double bee_speed = -1;
    int bee_force = -1;
    std::string bee_order = "-1";
};

/// A road between two zones of a level.
struct Road {
    const Zone_definition* from;
    const Zone_definition* to;
};

/// A level as the game plays it: plain data, with everything that its file leaves to be derived filled in.
struct Level_definition {
    /// The width of the room that the map was drawn for.
    double width = view_width;

    int river_image = -1;
    std::string background; ///< The tree table; see backdrop_tables.h.
    int trees = 0;
    std::string lines; ///< The road table.
    int line_count = 0;
    std::string mistery = "-1"; ///< The puzzle's cycle of stone ids, joined by ".".
    int music = 5;
    bool start_music = false; ///< The level starts `music` itself, before the backdrop builder picks the tune.
    int time_x = 5400;
    int day_time = 5400;
    int night_time = 1800;
    int level_type = 0;
    int lay_fruits = 0;

    std::vector<Zone_definition> zones; ///< In creation order.
    std::vector<Placed_object> objects; ///< In creation order.

    bool collect_gold = false;
    bool collect_all_gold = false;
    bool catch_a_deer = false;
    std::string mission_text;

    /// Above 0: every try buries one more ruby, in a random zone with this many road slots.
    int extra_ruby_slots = 0;

    /// By the ending of the path's name: "" is the main path, "_1x" the second, and a further "_2" a continuation.
    std::map<std::string, Polyline> log_paths;
    /// By the ids of two seats, the smaller first. A path runs from the centre of that seat to the centre of the other.
    std::map<std::pair<int, int>, Polyline> croc_paths;

    /// The middle lines of the painted river's arms, in the direction of their flow.
    std::vector<Polyline> river_courses;
    /// The findings of the level checker that this level has on purpose.
    std::vector<std::string> oddities;

    Rect room() const { return {0, 0, width, view_height}; }
    /// Every road once, at whichever of its ends it is listed.
    std::vector<Road> roads() const;

    // Each of these gives null when there is none.
    const Zone_definition* zone(int node_id) const;
    const Polyline* log_path(const std::string& ending) const;
    const Polyline* croc_path(int smaller_seat, int larger_seat) const;
};

} // namespace trail
