/*
 * Turns the TOML of one level into a complete Level_definition, or fails at the place in the text
 * where a fault is met. Level_reader works in a fixed order, from settings and river courses
 * through zones, objects and paths to the road and tree tables, because later steps draw on what
 * earlier ones left in `level_`. Files name places by zone ids, so steps_of and roads_of turn
 * chains such as "3-7-12" into pointers to zones, which must exist by then. The free functions at
 * the end find the file of a level and tell the room width that goes with its name.
 */
#include "levels/level_file.h"

#include "levels/backdrop_tables.h"
#include "levels/id_list.h"
#include "levels/level_bounds.h"
#include "levels/toml_fields.h"
#include "levels/tree_planter.h"
#include "levels/waterways.h"
#include "levels/zone_fields.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <variant>

namespace trail {
namespace {

using namespace toml_fields;
using level_bounds::Owner;

// A hive without `node_id` gets this plus its place in the list, counted from 0, so the third hive
// gets 102.
constexpr int first_hive_id = 100;
// A marker without `num` counts up from here by its place in the list: the first is saved under 2,
// the second under 3.
constexpr int first_marker_number = 2;
constexpr int most_road_slots = level_bounds::most_road_slots;

using Step = std::pair<Zone_definition*, Zone_definition*>;
using Steps = std::vector<Step>;

/// The entries of a table in the order of their lines, which is the order in which a reader meets them.
std::vector<std::pair<const toml::key*, const toml::node*>> by_line(const toml::table& table) {
    // A toml::table keeps its entries sorted by key, so "10" comes before "9" wherever they stand
    // in the file. The pointers lead into the table, which must outlive the result.
    std::vector<std::pair<const toml::key*, const toml::node*>> entries;
    for (const auto& [key, node] : table)
        entries.emplace_back(&key, &node);
    std::ranges::sort(entries, {}, [](const auto& entry) {
        const toml::source_position at = entry.first->source().begin;
        return std::pair(at.line, at.column);
    });
    return entries;
}

/// The last point inside the room on the way from a point inside it to any other.
Vec2 clipped(Vec2 inside, Vec2 goal, const Rect& room) {
    // Gives, for one axis, the share of the way at which the border is reached, or 1 when the goal
    // is within it. From x 200 to x 1000 in a room 800 wide that is (800 - 200) / 800 = 0.75. With
    // the start inside, the divisor cannot be zero, since only a goal outside is divided for.
    const auto share = [](double from, double to, double size) {
        return to < 0 || to > size ? (std::clamp(to, 0.0, size) - from) / (to - from) : 1;
    };
    // The smaller share counts, because the line leaves the room at the border that it meets
    // first.
    return between(inside, goal, std::min(share(inside.x, goal.x, room.width), share(inside.y, goal.y, room.height)));
}

/// Turns the TOML of one level into its definition.
class Level_reader {
public:
    Level_reader(const toml::table& file, std::string rivers_file)
        : fields_(file, Owner::level), rivers_file_(std::move(rivers_file)) {}

    // Works once for each reader, since the finished level is moved out. Points on roads need the
    // zones' positions, and log paths start from the river's courses. write_tables still asks for
    // `hex_tables`, `tree_seed` and `unpainted`, so refuse_other_keys follows it.
    Level_definition read_all() {
        hold_all_texts();
        read_settings();
        read_river();
        read_zones();
        read_objects();
        read_log_paths();
        read_croc_paths();
        write_tables();
        fields_.refuse_other_keys();
        return std::move(level_);
    }

private:
    void hold_all_texts() const {
        for (const auto& [key, node] : fields_.table()) {
            // Zones are gone through one by one so that a message can name the zone, as "zone 7",
            // and not just the whole table.
            if (key == "zones" && node.is_table()) {
                for (const auto& [id, zone] : *node.as_table())
                    hold_texts(zone, "zone " + level_bounds::shown(id.str()));
            } else {
                hold_texts(node, std::string(key.str()));
            }
        }
    }

    void read_settings() {
        fields_.take("width", level_.width);
        fields_.take("trees", level_.trees);
        // Only a cycle that the file gives is checked; the default "-1" does not pass through
        // fault_in_cycle.
        if (fields_.take("mistery", level_.mistery)) {
            if (const auto fault = level_bounds::fault_in_cycle(level_.mistery))
                fail(fields_.require("mistery").source(), *fault);
        }
        fields_.take("music", level_.music);
        fields_.take("start_music", level_.start_music);
        fields_.take("day_time", level_.day_time);
        fields_.take("night_time", level_.night_time);
        // Must follow `day_time`, whose value is the default here: a file that gives only a
        // day_time of 4000 gets a time_x of 4000 too.
        level_.time_x = fields_.get("time_x", level_.day_time);
        fields_.take("level_type", level_.level_type);
        fields_.take("lay_fruits", level_.lay_fruits);
        fields_.take("extra_ruby_slots", level_.extra_ruby_slots);
        if (fields_.take("oddities", level_.oddities))
            hold_count("oddities", *fields_.find("oddities"), level_.oddities.size());
        if (const toml::node* mission = fields_.find("mission_text"))
            read_mission(*mission);
    }

    void read_mission(const toml::node& node) {
        const std::string& mission = level_.mission_text = value_of<std::string>(node, "mission_text");
        // At most one of the three flags is set. The bonus missions set none and are told apart by
        // mission_text alone; an empty text is accepted too.
        level_.collect_gold = mission == "collect_gold";
        level_.collect_all_gold = mission == "collect_all_gold";
        level_.catch_a_deer = mission == "catch_a_deer";
        const bool bonus = mission == "balloon bonus" || mission == "pirate bonus" || mission == "vakuas bonus";
        if (!(level_.collect_gold || level_.collect_all_gold || level_.catch_a_deer || bonus || mission.empty()))
            fail(node.source(), "mission_text: unknown mission \"" + level_bounds::shown(mission) + "\"");
    }

    void read_river() {
        fields_.take("river_image", level_.river_image);
        if (level_.river_image >= 0 && !rivers_file_.empty()) {
            const toml::table rivers = parse_file(rivers_file_);
            // The frame's number is its key, so river_image 4 reads the table "4". A number
            // without a table fails here, and the level does not go on with a river that has no
            // courses.
            const toml::node* frame = rivers.get(std::to_string(level_.river_image));
            if (!frame)
                fail(fields_.require("river_image").source(), "river_image: no such river in " + rivers_file_);
            Fields river(*frame, Owner::level, "river " + std::to_string(level_.river_image));
            const toml::node& courses = river.require("courses");
            read(courses, level_.river_courses, river.what("courses"));
            river.hold("courses", courses, level_.river_courses);
            river.refuse_other_keys();
        }
        // The level's own courses are read after those of the rivers file and so have the last
        // word. Curving waits until then, so that it is done once and every later step sees the
        // same curves.
        fields_.take("courses", level_.river_courses);
        for (Polyline& course : level_.river_courses)
            course = curve_through(course);
    }

    void read_zones() {
        const toml::table& zones = table_of(fields_.require("zones"), "zones");
        hold_count("zones", zones, zones.size());
        // Zones are made in the order of their ids, but a fault is found as a reader finds it, line by line.
        const auto entries = by_line(zones);
        // Every zone is made before any road or field is read, because a road may name a zone that
        // stands further down in the file.
        for (const auto& [key, node] : entries)
            level_.zones.emplace_back().node_id = zone_id(*key);
        // From here on the vector neither grows nor changes its order, which lets Step and Road
        // hold pointers into it. read_croc_paths also relies on the ascending ids.
        std::ranges::sort(level_.zones, {}, &Zone_definition::node_id);
        // The chains are laid before the zones' own keys are read, because read_zone counts the
        // slots in use when it checks `empty_slots`.
        const toml::array& chains = fields_.list("roads");
        for (std::size_t i = 0; i < chains.size(); ++i)
            lay_roads(*chains.get(i), entry_of("roads", i));
        std::map<std::string_view, int> flagged;
        for (const auto& [key, node] : entries) {
            // zone_id has already accepted this key as a whole number, so the split yields just
            // that one id.
            Zone_definition& read = zone(split_ids(key->str(), '.').front(), *node, "zones");
            const std::string whose = "zone " + std::to_string(read.node_id);
            read_zone(Fields(*node, Owner::zone, whose), read);
            for (const auto& [flag, member] : level_bounds::counted_flags) {
                const int most = level_bounds::most(flag);
                // The count runs over the whole level and fails at the first zone too many: with a
                // limit of 1, at the second flagged zone in the order of lines.
                if (read.*member && ++flagged[flag] > most)
                    fail(node->source(),
                         whose + ": " + std::string(flag) + " is set on more than " + std::to_string(most) + " zones");
            }
        }
        const toml::node* roads = fields_.find("roads");
        // roads() counts a road once even when both ends list it. Zones can add roads through
        // `connects`, so the total is known only after the loop; without a `roads` key the fault
        // points at `zones`.
        hold_count("roads", roads ? *roads : zones, level_.roads().size());
    }

    /// The id that a zone's key gives, which is a whole number in range and no other zone's.
    int zone_id(const toml::key& key) const {
        const level_bounds::Range& ids = level_bounds::range(Owner::zone, "node_id");
        const std::string whose = "zone " + level_bounds::shown(key.str());
        // Any whole number is held to the range, however long: only the digits say that it is one.
        const std::string_view text = key.str();
        const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
        // Keeps a key that is no number apart from one out of range: "7a" fails here, while "-5"
        // goes on to be judged by the range.
        if (!is_digits(digits))
            fail(key.source(), whose + ": its key must be its id, a whole number " + ids.text());
        const std::optional<int> id = parse_whole(text);
        if (!id || !ids.holds(*id))
            fail(key.source(), whose + ": its id must be " + ids.text());
        // TOML itself refuses a key written twice, so this catches keys that differ as text but
        // give the same number.
        if (level_.zone(*id))
            fail(key.source(), whose + ": another zone has the id " + std::to_string(*id));
        return *id;
    }

    // Writes each road at both of its ends: "3-7-12" gives zone 3 the slot 7, zone 7 the slots 3
    // and 12, and zone 12 the slot 7. That is why a later "7-3" is refused as the same road.
    void lay_roads(const toml::node& chain, const std::string& what) {
        for (const auto& [from, to] : steps_of(chain, what)) {
            if (from == to || from->lists_road_to(to->node_id))
                fail(chain.source(), what + ": the road " + name_of(*from, *to) + " is a loop or written twice");
            from->connects.push_back(to->node_id);
            to->connects.push_back(from->node_id);
            // Checking straight after the slots are added makes the message point at the very
            // chain that overfilled the zone.
            for (const Zone_definition* end : {from, to})
                check_slot_count(*end, chain, "roads");
        }
    }

    static void check_slot_count(const Zone_definition& zone, const toml::node& place, std::string_view key) {
        if (zone.connect_num() > most_road_slots)
            fail(place.source(), "zone " + std::to_string(zone.node_id) + ": " + std::string(key) + " gives it " +
                                     std::to_string(zone.connect_num()) + " road slots, and a zone has at most " +
                                     std::to_string(most_road_slots));
    }

    static void read_zone(Fields fields, Zone_definition& zone) {
        zone.position = held_point(fields.require("at"), fields.what("at"));
        for (const auto& [key, field] : zone_fields)
            std::visit([&, name = key](auto member) { fields.take(name, zone.*member); }, field);
        if (const toml::node* connects = fields.find("connects")) {
            read(*connects, zone.connects, fields.what("connects"));
            fields.hold("connects", *connects, zone.connects);
            check_slot_count(zone, *connects, "connects");
        }
        if (const toml::node* empty = fields.find("empty_slots")) {
            const int count = value_of<int>(*empty, fields.what("empty_slots"));
            // This has to come before the insert, which would take a negative count as a huge
            // unsigned one. The upper end is what the zone's roads leave free: with 3 slots in
            // use, most_road_slots - 3.
            if (count < 0 || count > most_road_slots - zone.connect_num())
                fail(empty->source(), "zone " + std::to_string(zone.node_id) + ": empty_slots must be from 0 to " +
                                          std::to_string(most_road_slots - zone.connect_num()) +
                                          ", since a zone has at most " + std::to_string(most_road_slots) +
                                          " road slots");
            zone.connects.insert(zone.connects.end(), count, no_road);
        }
        const std::vector<int> monkey_roads = fields.get("monkey_roads", std::vector<int>{});
        if (!monkey_roads.empty())
            hold_count("monkey_roads", *fields.find("monkey_roads"), monkey_roads.size(), fields.whose());
        // The ids 38 and 40 give "m38;m40;". The letter and the semicolon fence each id in, so
        // that a search for "m8;" in read_liana does not hit "m38;".
        for (const int id : monkey_roads)
            zone.monkey_roads += "m" + std::to_string(id) + ";";
        fields.refuse_other_keys();
    }

    void read_objects() {
        // Strips are derived only when the key is absent; a list in the file, even an empty one,
        // stands as written. Laying them before the loop keeps the rivers first in creation order.
        if (!fields_.find("strips"))
            lay_strips();
        for (const auto& [key, kind] : object_lists) {
            const toml::array& list = fields_.list(key);
            hold_count(key, list, list.size());
            for (std::size_t index = 0; index < list.size(); ++index)
                level_.objects.push_back(
                    read_object(*list.get(index), kind, static_cast<int>(index), entry_of(key, index)));
        }
    }

    void lay_strips() {
        int strips = 0;
        for (const Road& road : level_.roads()) {
            for (const Vec2 ford : river_crossings(level_.river_courses, road.from->position, road.to->position)) {
                // A road may leave the room and cross the river out there; such a ford gets no
                // strip and does not count toward the limit.
                if (level_.room().contains(ford)) {
                    level_.objects.push_back({.kind = Object_kind::river, .position = ford});
                    ++strips;
                }
            }
        }
        if (strips > level_bounds::most("strips")) {
            const toml::node* roads = fields_.find("roads");
            // No `strips` key exists to point at, so the message points at the roads, or at the
            // zones when their `connects` are the only source of roads.
            fail((roads ? *roads : fields_.require("zones")).source(),
                 "strips: the roads cross the river " + std::to_string(strips) + " times, and there may be at most " +
                     std::to_string(level_bounds::most("strips")));
        }
    }

    Placed_object read_object(const toml::node& node, Object_kind kind, int index, const std::string& whose) {
        // An object that has nothing to say but its road or its point may be written as just that.
        if (kind == Object_kind::liana && !node.is_string() && !node.is_table())
            fail(node.source(), whose + ": expected a monkey road, such as \"38-40\", or a table with monkey_road and "
                                        "along");
        if (!node.is_string() && !node.is_table() && !node.is_array())
            fail(node.source(), whose + ": expected a road, such as \"3-7\", a point, [x, y], or a table with road, "
                                        "zone or at");
        const toml::table nothing;
        // A bare road or point gets an empty table, so read_details finds no keys and falls back
        // on its defaults. `nothing` is declared first so that it outlives `fields`.
        Fields fields(node.is_table() ? node : nothing, level_bounds::owner_of(kind), whose);
        if (kind == Object_kind::liana)
            return read_liana(node, fields);
        Placed_object object{.kind = kind};
        if (node.is_string())
            object.position = point_on_road(node, 0.5, whose);
        else if (node.is_table())
            object.position = read_place(fields);
        else
            object.position = held_point(node, whose);
        read_details(fields, object, index);
        fields.refuse_other_keys();
        return object;
    }

    /// A liana hangs along a monkey road: "38-40", or a table with `monkey_road` and `along`.
    Placed_object read_liana(const toml::node& node, Fields& fields) {
        const toml::node& road = node.is_string() ? node : fields.require("monkey_road");
        const std::string what = node.is_string() ? fields.whose() : fields.what("monkey_road");
        const Steps steps = steps_of(road, what);
        if (steps.size() != 1)
            fail(road.source(), what + ": expected one monkey road, such as \"38-40\"");
        const auto [from, to] = steps.front();
        const auto writes_road = [](const Zone_definition& at, const Zone_definition& other) {
            return at.monkey_roads.find("m" + std::to_string(other.node_id) + ";") != std::string::npos;
        };
        // A monkey road may be written at either of its zones, so both are asked.
        if (!writes_road(*from, *to) && !writes_road(*to, *from))
            fail(road.source(), what + ": there is no monkey road " + name_of(*from, *to));
        // The order of the ids matters: in "38-40" `along` is measured from zone 38 and the angle
        // points toward 40, and "40-38" turns both round.
        const Placed_object liana{.kind = Object_kind::liana,
                                  .position = between(from->position, to->position, fields.get("along", 0.5)),
                                  .angle = direction_to(from->position, to->position)};
        fields.refuse_other_keys();
        return liana;
    }

    /// The place that the object is moved to by its offset lies on the map too.
    Vec2 read_place(Fields& fields) {
        const toml::node* offset = fields.find("offset");
        const Vec2 moved_by = fields.get("offset", Vec2{});
        const Vec2 place = read_base(fields) + moved_by;
        if (offset)
            hold_point(*offset, place, fields.what("the place that offset moves it to"));
        return place;
    }

    /// Where the object stands before its offset.
    Vec2 read_base(Fields& fields) {
        // When several keys are given, `road` goes before `zone`, and `zone` before `at`. Only
        // when both others are absent is `at` required.
        if (const toml::node* road = fields.find("road"))
            return point_on_road(*road, fields.get("along", 0.5), fields.what("road"));
        if (const toml::node* id = fields.find("zone"))
            return zone(value_of<int>(*id, fields.what("zone")), *id, fields.what("zone")).position;
        return held_point(fields.require("at"), fields.what("at"));
    }

    static void read_details(Fields& fields, Placed_object& object, int index) {
        const auto read_mirror = [&] { object.x_scale = fields.get("mirror", false) ? -1 : 1; };
        // Every kind has a case and there is no default, so the compiler can warn of a new kind
        // that is left out. A default made from `index` goes by the place in the list: the third
        // stone gets id 2, whatever ids the first two were given.
        switch (object.kind) {
        case Object_kind::river:
        case Object_kind::fruit_cell:
        case Object_kind::block_exit:
        case Object_kind::liana: break;
        case Object_kind::swamp:
        case Object_kind::rock:
        case Object_kind::shaman_home: read_mirror(); break;
        case Object_kind::amulet_meter: fields.take("dst", object.dst); break;
        case Object_kind::mistery_node: object.node_id = fields.get("node_id", index); break;
        case Object_kind::laying_ruby:
        case Object_kind::invisible_ruby: fields.take("num", object.num); break;
        case Object_kind::hidden_road: object.num = fields.get("num", first_marker_number + index); break;
        case Object_kind::lake:
            read_mirror();
            fields.take("frame", object.frame);
            fields.take("angle", object.angle);
            fields.take("scale", object.scale);
            break;
        case Object_kind::bee_home:
            read_mirror();
            object.node_id = fields.get("node_id", first_hive_id + index);
            // Nearly every hive keeps a bee, so a file says so only of a hive that stands empty.
            object.has_bee = fields.get("has_bee", true);
            fields.take("bee_order", object.bee_order);
            fields.take("bee_speed", object.bee_speed);
            fields.take("bee_force", object.bee_force);
            break;
        }
    }

    /// Of a road that leaves the room only the part inside counts.
    Vec2 point_on_road(const toml::node& node, double along, const std::string& what) {
        const Steps steps = roads_of(node, what);
        if (steps.size() != 1)
            fail(node.source(), what + ": expected one road, such as \"3-7\"");
        const Vec2 from = steps.front().first->position;
        const Vec2 to = steps.front().second->position;
        const Rect room = level_.room();
        // An end is clipped only if the other lies inside, since clipped() needs a start within
        // the room; with both outside, the whole road counts. For ends at x 200 and 1000 in a room
        // 800 wide, an `along` of 0.5 gives x 500, the middle of 200 to 800, and not 600.
        return between(room.contains(to) ? clipped(to, from, room) : from,
                       room.contains(from) ? clipped(from, to, room) : to, along);
    }

    void read_log_paths() {
        const std::pair<std::string_view, std::string> paths[] = {{"log_path", ""}, {"second_log_path", "_1x"}};
        std::size_t course = 0;
        for (const auto& [key, ending] : paths) {
            // The first course is the default for the main path and the second for the other. The
            // index moves on even when the file gives a path of its own, so the second path does
            // not slip back to the first course.
            Polyline path = course < level_.river_courses.size() ? level_.river_courses[course++] : Polyline{};
            // Only points from the file are curved here, because read_river has curved the courses
            // already.
            if (fields_.take(key, path))
                path = curve_through(path);
            // Fewer than two points make no way to drift along, so the entry is left out and
            // log_path() gives null for it.
            if (path.size() > 1)
                level_.log_paths[ending] = std::move(path);
        }
    }

    void read_croc_paths() {
        // The river's strokes are worked out only for a level whose crocodiles have seats to swim between.
        std::optional<Water> water;
        for (auto from = level_.zones.begin(); from != level_.zones.end(); ++from) {
            for (auto to = from + 1; to != level_.zones.end(); ++to) {
                // The zones are sorted by id, so `from` has the smaller one, as the keys of
                // croc_paths demand.
                if (!from->croc_seat || !to->croc_seat)
                    continue;
                if (!water)
                    water.emplace(level_.river_courses);
                // When no way is found the pair stays out of the map, and croc_path() gives null
                // for it.
                if (Polyline way = swim_between(*water, from->position, to->position); !way.empty())
                    level_.croc_paths[{from->node_id, to->node_id}] = std::move(way);
            }
        }
        // Paths from the file are read after the derived ones, so that they replace those between
        // the same seats.
        const toml::array& paths = fields_.list("croc_paths");
        hold_count("croc_paths", paths, paths.size());
        for (std::size_t i = 0; i < paths.size(); ++i)
            read_croc_path(Fields(*paths.get(i), Owner::level, entry_of("croc_paths", i)));
    }

    void read_croc_path(Fields fields) {
        const toml::node& seats = fields.require("seats");
        const Steps steps = steps_of(seats, fields.what("seats"));
        // steps_of returns at least one step or fails, so the front can be read before the count
        // is checked.
        const auto [from, to] = steps.front();
        if (steps.size() != 1 || from->node_id >= to->node_id)
            fail(seats.source(), fields.what("seats: expected two seats, the smaller id first"));
        // `via` lists only the points between the seats, and both centres are added around them:
        // two points make a way of four, and no `via` a way of two.
        Polyline way = fields.get("via", Polyline{});
        way.insert(way.begin(), from->position);
        way.push_back(to->position);
        // The way is as long as a line may be from seat to seat, not only between the points that it passes.
        const toml::node* via = fields.find("via");
        hold_length(via ? *via : seats, way, fields.what("via"),
                    "the way from seat " + std::to_string(from->node_id) + " to seat " + std::to_string(to->node_id));
        level_.croc_paths[{from->node_id, to->node_id}] = curve_through(way);
        fields.refuse_other_keys();
    }

    void write_tables() {
        const Table_form form = fields_.get("hex_tables", false) ? Table_form::hex_grid : Table_form::text;
        // `lines` and `line_count` must agree, so both are taken from this one list.
        const std::vector<Road_row> strokes = road_strokes();
        level_.lines = write_road_table(strokes, form);
        level_.line_count = static_cast<int>(strokes.size());
        // Without a `tree_seed` the number of trees serves as the seed. plant_trees is given the
        // whole level, so this stays behind the steps that fill in its zones, objects and paths.
        level_.background = write_tree_table(plant_trees(level_, fields_.get("tree_seed", level_.trees)), form);
    }

    /// One stroke for each road slot in use. That of a slot which names no zone has no length.
    std::vector<Road_row> road_strokes() {
        const toml::array& chains = fields_.list("unpainted");
        hold_count("unpainted", chains, chains.size());
        // The pairs have a direction: "3-7" drops only the stroke that zone 3 draws toward 7. The
        // one from 7 to 3 goes with "7-3", or both with "3-7-3".
        std::set<std::pair<const Zone_definition*, const Zone_definition*>> unpainted;
        for (std::size_t i = 0; i < chains.size(); ++i)
            std::ranges::copy(roads_of(*chains.get(i), entry_of("unpainted", i)),
                              std::inserter(unpainted, unpainted.end()));
        std::vector<Road_row> strokes;
        // A road that both zones list gives two strokes, one from each end, so line_count can be
        // twice the number of roads.
        for (const Zone_definition& from : level_.zones) {
            for (const int id : from.connects) {
                // This finds the same element of `zones` that roads_of pointed at, which is why
                // comparing addresses in `unpainted` works.
                const Zone_definition* to = level_.zone(id);
                if (id != no_road && !unpainted.contains({&from, to}))
                    strokes.push_back({from.position, to ? to->position : from.position});
            }
        }
        return strokes;
    }

    /// The pairs of neighbours in a chain of zones such as "3-7-12". There is at least one.
    Steps steps_of(const toml::node& chain, const std::string& what) {
        const std::vector<int> ids = split_ids(value_of<std::string>(chain, what), '-');
        if (ids.size() < 2)
            fail(chain.source(), what + ": expected zone ids joined by \"-\"");
        Steps steps;
        // The chain "3-7-12" gives the steps 3 to 7 and 7 to 12, so there is one step fewer than
        // there are ids.
        for (std::size_t i = 1; i < ids.size(); ++i)
            steps.emplace_back(&zone(ids[i - 1], chain, what), &zone(ids[i], chain, what));
        return steps;
    }

    /// The same for a chain that must follow roads.
    Steps roads_of(const toml::node& chain, const std::string& what) {
        const Steps steps = steps_of(chain, what);
        for (const auto& [from, to] : steps) {
            // Only the first zone of a step is asked. A road that just one zone lists in its
            // `connects` must therefore be written from that zone.
            if (!from->lists_road_to(to->node_id))
                fail(chain.source(), what + ": there is no road " + name_of(*from, *to));
        }
        return steps;
    }

    /// `what` names the place that mentions it.
    Zone_definition& zone(int id, const toml::node& mention, const std::string& what) {
        const auto found = std::ranges::find(level_.zones, id, &Zone_definition::node_id);
        if (found == level_.zones.end())
            fail(mention.source(), what + ": there is no zone " + std::to_string(id));
        return *found;
    }

    Fields fields_;
    std::string rivers_file_;
    Level_definition level_;
};

// Only a missing file gives nothing; one that exists but has a fault still fails in read_level.
std::optional<Level_definition> read_if_present(const std::string& file) {
    return std::filesystem::exists(file) ? std::optional(read_level(file)) : std::nullopt;
}

} // namespace

Level_definition read_level(const std::string& file) {
    const toml::table table = parse_file(file);
    // The rivers file is looked for beside the level: "maps/12.toml" goes with "maps/rivers.toml".
    // The table is a local of its own so that it outlives the reader.
    return Level_reader(table, std::filesystem::path(file).replace_filename("rivers.toml")).read_all();
}

std::optional<Level_definition> read_campaign_level(const std::string& folder, int number) {
    return read_if_present(folder + "/" + std::to_string(number) + ".toml");
}

std::optional<Level_definition> read_bonus_level(const std::string& folder, int slot) {
    return read_if_present(folder + "/bonus" + std::to_string(slot) + ".toml");
}

double campaign_room_width(int number) {
    constexpr double wide_width = 1200;
    // Levels 26 and 28 get 1200, while 27, 23 and 51 get view_width.
    const bool wide = number >= 24 && number <= 50 && number != 27;
    return wide ? wide_width : view_width;
}

std::optional<double> played_width(const std::string& file) {
    constexpr std::string_view bonus_word = "bonus";
    const std::string name = std::filesystem::path(file).stem();
    const bool bonus = name.starts_with(bonus_word);
    const std::optional<int> number = parse_whole(bonus ? name.substr(bonus_word.size()) : name);
    // Building the name again from its number admits only the spelling that the campaign and bonus
    // readers would open: "24" and "bonus3" pass, while a name with a leading zero, such as "024",
    // gives nothing.
    if (!number || *number < 0 || name != std::string(bonus ? bonus_word : "") + std::to_string(*number))
        return std::nullopt;
    // The wide range is for campaign numbers alone, so "bonus30" has view_width while "30" has
    // 1200.
    return bonus ? view_width : campaign_room_width(*number);
}

Level_definition parse_level(std::string_view text) {
    const toml::table table = parse_text(text, "level");
    // With no rivers file to look in, a river_image is kept as a number, and the courses come only
    // from the text itself.
    return Level_reader(table, "").read_all();
}

} // namespace trail
