/*
 * Reads a level written as lines of script into a Developer_level and can then place it in the
 * world. Parser goes through three phases, zones, objects and tasks, switched by marker comments.
 * A creation line adds an entry to creations and usually makes it current, and the name=value
 * lines after it fill that entry. A bad line throws Bad_line, which parse turns into a numbered
 * problem before it goes on. place follows creations in order and looks up each entity's data by
 * index. parse_room_size stands apart and reads only the size of the room.
 */
#include "director/developer_level.h"

#include "director/game.h"
#include "levelmap/bombardier.h"
#include "levelmap/bombardier2.h"
#include "levelmap/fruit.h"
#include "levelmap/level_room.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"
#include "levels/backdrop_tables.h"
#include "levels/level_bounds.h"
#include "levels/zone_fields.h"
#include "runtime/strings.h"

#include <cmath>

namespace trail {
namespace {

using Extra = Developer_level::Extra;
using Made = Developer_level::Creation::Kind;
using level_bounds::Owner;
using level_bounds::Range;

constexpr std::string_view creation_call = "create(";
constexpr std::string_view restart_call = "restart_room";

// Names are matched exactly as the creation line spells them. A kind added here also needs its row
// in object_lists, where add_object finds the name of its limit.
constexpr std::pair<std::string_view, Object_kind> object_kinds[]{
    {"River", Object_kind::river},
    {"Fruit_cell", Object_kind::fruit_cell},
    {"Amulet_meter", Object_kind::amulet_meter},
    {"Swamp", Object_kind::swamp},
    {"Lake", Object_kind::lake},
    {"Rock", Object_kind::rock},
    {"Block_exit", Object_kind::block_exit},
    {"ShamanHome", Object_kind::shaman_home},
    {"BeeHome", Object_kind::bee_home},
    {"Mistery_node", Object_kind::mistery_node},
    {"Laying_ruby", Object_kind::laying_ruby},
    {"Invisible_ruby", Object_kind::invisible_ruby},
    {"Hidden_road", Object_kind::hidden_road},
};

template <class T>
Entity& create_plain(Game& game, const Extra& extra) {
    return game.world.create<T>(extra.position);
}

Entity& create_bridge(Game& game, const Extra& extra) {
    return game.world.create<Bridge>(extra.position, extra.life);
}

// An extra has no definition in the level, only this function, a position and a life. The function
// pointer also serves as the identity of the kind when add_object counts how many there are, so
// two rows that share a function would share one limit.
constexpr std::pair<std::string_view, decltype(Extra::create)> extra_kinds[]{
    {"Bridge", create_bridge},
    {"Bombardier", create_plain<Bombardier>},
    {"Evil_bombardier", create_plain<Evil_bombardier>},
    {"Bombardier2", create_plain<Bombardier2>},
    {"Fruit_lay", create_plain<Fruit_lay>},
    {"Meat", create_plain<Meat>},
};

constexpr std::pair<std::string_view, bool Mission::*> tasks[]{
    {"hurry_til_night", &Mission::hurry_til_night},     {"eat_an_apple", &Mission::eat_an_apple},
    {"eat_all_apples", &Mission::eat_all_apples},       {"collect_gold", &Mission::collect_gold},
    {"collect_all_gold", &Mission::collect_all_gold},   {"catch_a_deer", &Mission::catch_a_deer},
    {"catch_all_deers", &Mission::catch_all_deers},     {"drink_please", &Mission::drink_please},
    {"take_more_than_ai", &Mission::take_more_than_ai},
};

// Names that are passed over without a problem being noted, even where zone_fields knows them.
constexpr std::string_view fields_not_accepted[]{"monkey_roads", "monkey_home", "evil_gru_target", "ruby_dist"};

// Gives null for an unknown name. The pointer leads into the table itself, so it is good for as
// long as the table is.
template <class Value, std::size_t Size>
const Value* look_up(const std::pair<std::string_view, Value> (&table)[Size], std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name)
            return &value;
    return nullptr;
}

// Thrown for a line that cannot be used and caught in Parser::parse, which puts the line number in
// front of the reason.
struct Bad_line {
    std::string reason;
};

/// `what` names the field, as "zone 7: gold".
double number_in(std::string_view text, const std::string& what) {
    if (const auto number = parse_number(text))
        return *number;
    throw Bad_line{what + ": a number was expected"};
}

/// A number held to its range, as a level file's is. `whose` is "zone 7", say, or nothing for a level's setting.
double number_within(std::string_view text, const Range& range, const std::string& whose = {}) {
    const std::string what = level_bounds::named(whose, range.key);
    const double number = number_in(text, what);
    if (!range.holds(number))
        throw Bad_line{what + " must be " + range.text() + ", not " + level_bounds::shown(number)};
    return number;
}

int whole_within(std::string_view text, const Range& range, const std::string& whose = {}) {
    // The range is checked on the number as written, before it becomes whole, so a fraction just
    // outside the range is refused rather than brought back into it.
    return to_whole(number_within(text, range, whose));
}

/// The same for how many there are of a kind, with the one that a line would add.
void check_room_for(std::size_t count, std::string_view list) {
    // count is taken before the new one is added: with a limit of 5, a count of 4 passes and a
    // count of 5 is refused.
    if (count >= static_cast<std::size_t>(level_bounds::most(list)))
        throw Bad_line{std::string(list) + ": there may be at most " + std::to_string(level_bounds::most(list))};
}

// A backdrop table holds what a level file's may: every number of it finite, every point on the map, and no more
// roads than a level may have.

void hold_table_point(Vec2 point, std::string_view table, std::size_t row) {
    // Rows are counted from 0 in the code and from 1 in the message.
    if (const auto fault = level_bounds::fault_in_point(point))
        throw Bad_line{std::string(table) + ": row " + std::to_string(row + 1) + ": " + *fault};
}

void check_road_table(std::string_view table) {
    const std::vector<Road_row> rows = read_road_table(table);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        hold_table_point(rows[row].from, "lines", row);
        hold_table_point(rows[row].to, "lines", row);
    }
    // The limit is on painted strokes, not on table rows, and a stroke that ends where it starts
    // is no road and is left out of the count.
    const auto roads =
        std::ranges::count_if(painted_strokes(rows), [](const Road_row& row) { return row.from != row.to; });
    if (roads > level_bounds::most("roads"))
        throw Bad_line{"lines: its rows paint " + std::to_string(roads) + " roads, and a level may have at most " +
                       std::to_string(level_bounds::most("roads"))};
}

void check_tree_table(std::string_view table) {
    const std::vector<Tree_row> rows = read_tree_table(table);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Tree_row& tree = rows[row];
        hold_table_point(tree.position, "background", row);
        // The position has been held to the map above; these values have no range here and need
        // only be finite.
        if (!std::isfinite(tree.scale.x) || !std::isfinite(tree.scale.y) || !std::isfinite(tree.visibility))
            throw Bad_line{"background: row " + std::to_string(row + 1) + ": a number was expected"};
    }
}

/// The text after the first `opening` and before the next `closing`.
std::string_view enclosed(std::string_view text, std::string_view opening, char closing) {
    // With "create(" and ")", the text "with(create(10,20,Rock)){" gives "10,20,Rock". Without the
    // opening the result is empty; without the closing it runs to the end of the text.
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos)
        return {};
    text.remove_prefix(start + opening.size());
    return text.substr(0, text.find(closing));
}

/// `name=value;` where a ";" between single quotes belongs to the value.
struct Statement {
    std::string_view name;
    std::string value;

    explicit Statement(std::string_view line) : name(line.substr(0, line.find('='))) {
        bool quoted = false;
        // For mission_text='a;b'; the value is a;b, since the quotes are dropped and only the
        // second ";" ends it. The min is for a line without "=", where name is the whole line and
        // the value stays empty.
        for (const char character : line.substr(std::min(name.size() + 1, line.size()))) {
            if (character == ';' && !quoted)
                break;
            if (character == '\'')
                quoted = !quoted;
            else
                value += character;
        }
    }

    // The overloads share one parameter list, though a text has no use for a range, so that the
    // visitor in read_zone_field can call read for whatever type a field has.
    void read(std::string& field, const Range*, const std::string&) const { field = value; }
    // A flag is written as a number: 1 sets it and 0 clears it. The range is not consulted.
    void read(bool& field, const Range*, const std::string& whose) const { field = number(nullptr, whose) > 0.5; }
    void read(double& field, const Range* range, const std::string& whose) const { field = number(range, whose); }
    void read(int& field, const Range* range, const std::string& whose) const {
        field = to_whole(number(range, whose));
    }
    /// Without a range any number will do.
    double number(const Range* range, const std::string& whose) const {
        // parse_number must accept the text in either case; the range only adds limits, and named
        // puts the owner in front of the field for the message.
        return range ? number_within(value, *range, whose) : number_in(value, level_bounds::named(whose, name));
    }
    /// A setting of the level.
    template <class Field>
    void read(Field& field) const {
        // The empty braces are the owner's name, as a setting of the level belongs to no zone.
        read(field, level_bounds::range_of(Owner::level, name), {});
    }
};

/// `create(x,y,Kind);` or `with(create(x,y,Kind)){`
struct Creation_line {
    Vec2 position;
    std::string kind;

    explicit Creation_line(std::string_view line) {
        // Because the call is looked for anywhere in the line, the bare form and the one inside
        // "with(" are read alike. "create(10,20)" has two values and is refused.
        const auto values = split(enclosed(line, creation_call, ')'), ',');
        if (values.size() != 3)
            throw Bad_line{"create(x,y,Kind) was expected"};
        position = {number_within(values[0], level_bounds::range(Owner::point, "x")),
                    number_within(values[1], level_bounds::range(Owner::point, "y"))};
        kind = values[2];
    }
};

// Holds the state of one parse: the level so far, the phase and the current entity. parse moves
// the level out at the end, so a Parser serves for one text.
class Parser {
public:
    Developer_level parse(std::string_view text) {
        int number = 0;
        for (std::string& line : split(text, '\n')) {
            // Counted before anything is skipped, so blank and comment lines count too and the
            // number in a problem is that of the line in the text.
            ++number;
            if (line.ends_with('\r'))
                line.pop_back();
            // One bad line costs only itself: the phase, the zones and the objects read so far
            // stay, and the next line is read as usual.
            try {
                read_line(line);
            } catch (const Bad_line& bad) {
                level_.problems.push_back("line " + std::to_string(number) + ": " + bad.reason);
            }
        }
        // Only the slots that "connect_num" counts are roads.
        for (std::size_t i = 0; i < road_counts_.size(); ++i)
            zones()[i].connects.resize(road_counts_[i], no_road);
        // level_ is a member and would be copied by a plain return.
        return std::move(level_);
    }

private:
    enum class Phase { zones, objects, tasks };

    std::vector<Zone_definition>& zones() { return level_.definition.zones; }

    void read_line(std::string_view line) {
        // A line with "//" anywhere in it is not read as a statement, so a remark needs a line of
        // its own. The two markers are such remarks, and they alone change the phase.
        if (contains(line, "//")) {
            if (contains(line, "Objects end here"))
                phase_ = Phase::tasks;
            else if (contains(line, "Nodes end here"))
                phase_ = Phase::objects;
            return;
        }
        // Conditions and braces are passed over, not evaluated: the statements inside a block are
        // read as if it were always entered.
        if (line.empty() || line.starts_with("if ") || line.starts_with('{') || line.starts_with('}'))
            return;

        switch (phase_) {
        case Phase::zones: return read_zone_line(line);
        case Phase::objects: return read_object_line(line);
        case Phase::tasks: return read_task(Statement(line));
        }
    }

    void read_zone_line(std::string_view line) {
        // The level's settings have their turn first. A bad one throws and ends the line; a good
        // one goes on to read_zone_field, which ignores names that it does not know.
        read_level_variables(line);
        if (contains(line, "with")) {
            current_.reset(); // should the line be bad, its fields must not land on the zone before
            // The kind is not looked at here: in this phase a "with" line makes a zone whatever it
            // names.
            add_zone(Creation_line(line).position);
        } else {
            read_zone_field(Statement(line));
        }
    }

    void read_level_variables(std::string_view line) {
        // The tests below look for a setting's name anywhere in the line, not only as the whole
        // name before "=", so a line with something in front of the name is still found. The value
        // is what follows the first "=".
        const Statement statement(line);
        Level_definition& level = level_.definition;
        const auto read_setting = [&](std::string_view name, int& field) {
            field = whole_within(statement.value, level_bounds::range(Owner::level, name));
        };
        if (contains(line, "time_x"))
            read_setting("time_x", level.time_x);
        if (contains(line, "day_time"))
            read_setting("day_time", level.day_time);
        if (contains(line, "night_time")) {
            read_setting("night_time", level.night_time);
            // Takes a copy of the four backdrop settings as they stand when night_time is read.
            // Those that come later in the text change only the definition, so the place of the
            // night_time line decides what backdrop holds.
            level_.backdrop = Level_definition{.background = level.background,
                                               .trees = level.trees,
                                               .lines = level.lines,
                                               .line_count = level.line_count};
        }
        if (contains(line, "background")) {
            // Checked before it is stored, so that a bad table leaves the earlier one in the
            // definition.
            check_tree_table(statement.value);
            statement.read(level.background);
        }
        if (contains(line, "trees"))
            read_setting("trees", level.trees);
        if (contains(line, "lines")) {
            check_road_table(statement.value);
            statement.read(level.lines);
        }
        if (contains(line, "line_count"))
            read_setting("line_count", level.line_count);
        if (contains(line, "global.mistery")) {
            // A fault is thrown before the read, and the level keeps the mistery value it had.
            if (const auto fault = level_bounds::fault_in_cycle(statement.value))
                throw Bad_line{*fault};
            statement.read(level.mistery);
        }
    }

    void add_zone(Vec2 position) {
        // Throws before anything is added, so that zones, creations and road_counts_ stay in step.
        check_room_for(zones().size(), "zones");
        // The size before the zone is added is the index that the new zone will get.
        made(Made::zone, zones().size());
        zones().emplace_back().position = position;
        // With no connect_num line the count stays 0, and parse then cuts away whatever roads the
        // zone was given.
        road_counts_.push_back(0);
    }

    /// Notes what a creation line has made, which becomes the current entity.
    void made(Made kind, std::size_t index) {
        // An index rather than a pointer, because creations may move its entries when it grows.
        current_ = level_.creations.size();
        level_.creations.push_back({kind, index});
    }

    /// The entity that field statements go to.
    Developer_level::Creation* current() { return current_ ? &level_.creations[*current_] : nullptr; }

    // Throws when nothing is current, and also when the current entity is an object or an extra.
    // The reference holds only until the next zone is added, which may move the others.
    Zone_definition& zone() {
        const Developer_level::Creation* creation = current();
        if (!creation || creation->kind != Made::zone)
            throw Bad_line{"there is no zone for this field"};
        return zones()[creation->index];
    }

    /// The range of a field of a zone.
    static const Range& zone_range(std::string_view name) { return level_bounds::range(Owner::zone, name); }

    void read_zone_field(const Statement& statement) {
        const std::string_view name = statement.name;
        if (contains(name, "connects[")) {
            const Range& slots = zone_range("connect_num");
            // Messages name the zone by its node_id as known so far, so a node_id line placed
            // first makes them easier to follow.
            const std::string whose = "zone " + std::to_string(zone().node_id);
            const auto slot = static_cast<std::size_t>(to_whole(
                number_within(enclosed(name, "[", ']'), Range{Owner::zone, "connects", 1, slots.highest}, whose)));
            const int id = whole_within(statement.value, zone_range("connects"), whose);
            // Opened to full length so that slots may come in any order, with no_road in the gaps;
            // a second resize to the same length changes nothing. For connects[2]=7; slot is 2 and
            // the 7 goes to index 1. If connect_num is 1, parse later cuts that road off.
            zone().connects.resize(static_cast<std::size_t>(slots.highest), no_road);
            zone().connects[slot - 1] = id;
        } else if (name == "connect_num") {
            // Kept apart from the zone until the end, so that connect_num may stand before or
            // after the connects lines. The right side of the assignment is evaluated first, so a
            // missing zone throws in zone() before current() is dereferenced.
            road_counts_[current()->index] = static_cast<std::size_t>(
                whole_within(statement.value, zone_range(name), "zone " + std::to_string(zone().node_id)));
        } else if (name == "node_id") {
            // No zone is named in a problem here, since its number is the very thing being read.
            zone().node_id = whole_within(statement.value, zone_range(name));
        } else if (const Zone_field* field = look_up(zone_fields, name);
                   field && std::ranges::count(fields_not_accepted, name) == 0) {
            Zone_definition& target = zone();
            const Range* range = level_bounds::range_of(Owner::zone, name);
            const std::string whose = "zone " + std::to_string(target.node_id);
            // The table entry holds a pointer to a member of one of several types, and the visit
            // picks the read overload for that type. range is null for a field without limits.
            std::visit([&](auto member) { statement.read(target.*member, range, whose); }, *field);
            // Comes after the read, because the count in it has to include the flag just set.
            check_flag_count(name, target, whose);
            if (name == "hint_image" && target.hint_image > 0)
                level_.hint_pictures.push_back(target.hint_image);
        }
    }

    /// A flag that only so many zones may have is taken back from the one too many.
    void check_flag_count(std::string_view name, Zone_definition& target, const std::string& whose) {
        // flag points to a table entry that is itself a pointer to a member, hence the two stars.
        // With a limit of 1 and one zone already flagged, the count here is 2, so the new flag is
        // cleared and the problem reported; the earlier zone keeps its flag.
        const auto* flag = look_up(level_bounds::counted_flags, name);
        const int most = flag ? level_bounds::most(name) : 0;
        if (!flag || !(target.**flag) || std::ranges::count(zones(), true, *flag) <= most)
            return;
        target.** flag = false;
        throw Bad_line{whose + ": " + std::string(name) + " is set on more than " + std::to_string(most) + " zones"};
    }

    void read_object_line(std::string_view line) {
        if (line.starts_with(creation_call)) {
            // A bare create line has no fields of its own. The entity that was current is put
            // back, so that the lines after it go on filling that one.
            const auto before = current_;
            add_object(Creation_line(line));
            current_ = before;
        } else if (contains(line, "with")) {
            // Emptied first, so that the fields after a bad creation line are reported instead of
            // changing the object before it.
            current_.reset();
            add_object(Creation_line(line));
        } else {
            read_object_field(Statement(line));
        }
    }

    void add_object(const Creation_line& creation) {
        // The kind is looked for among the objects, then the extras, and last as "Node"; anything
        // else is a problem. In each branch the limit is checked before made is called, so a
        // refused line leaves no entry in creations.
        if (const Object_kind* kind = look_up(object_kinds, creation.kind)) {
            const auto same = std::ranges::count(level_.definition.objects, *kind, &Placed_object::kind);
            const auto list = std::ranges::find(object_lists, *kind, &std::pair<std::string_view, Object_kind>::second);
            check_room_for(static_cast<std::size_t>(same), list->first);
            made(Made::object, level_.definition.objects.size());
            level_.definition.objects.push_back({.kind = *kind, .position = creation.position});
        } else if (const auto* create = look_up(extra_kinds, creation.kind)) {
            // Extras are counted by their function, as they carry no kind, and share one limit
            // that applies to each kind separately.
            if (std::ranges::count(level_.extras, *create, &Extra::create) >= level_bounds::most_objects)
                throw Bad_line{"there may be at most " + std::to_string(level_bounds::most_objects) + " of a kind"};
            made(Made::extra, level_.extras.size());
            level_.extras.push_back({*create, creation.position});
        } else if (creation.kind == "Node") {
            // This is a zone like those of the first phase, with its own road count, but
            // read_object_field lets only its frame, x_scale and node_id through.
            add_zone(creation.position);
        } else {
            throw Bad_line{"unknown kind"};
        }
    }

    void read_object_field(const Statement& statement) {
        Developer_level::Creation* creation = current();
        if (!creation)
            throw Bad_line{"there is no object for this field"};
        // Every kind has a frame and a scale; the other fields are read by those that have them.
        const bool object = creation->kind == Made::object;
        // Ranges may differ between kinds of object; zones and extras are held to the general ones
        // for objects.
        const Owner owner =
            object ? level_bounds::owner_of(level_.definition.objects[creation->index].kind) : Owner::object;
        // Frame and scale are kept in the creation and not in the definition, since place applies
        // them to the finished entity whatever its kind.
        if (statement.name == "frame")
            creation->frame = number_within(statement.value, level_bounds::range(owner, "frame"));
        else if (statement.name == "x_scale")
            creation->x_scale = number_within(statement.value, level_bounds::range(owner, "x_scale"));
        else if (creation->kind == Made::zone && statement.name == "node_id")
            read_zone_field(statement);
        else if (object)
            read_field_of(level_.definition.objects[creation->index], owner, statement);
        else if (creation->kind == Made::extra && statement.name == "life")
            level_.extras[creation->index].life = whole_within(statement.value, level_bounds::range(owner, "life"));
    }

    // Takes the fields that go into the definition. A name that is not listed is ignored without a
    // problem, and a field without a range accepts any number.
    static void read_field_of(Placed_object& object, Owner owner, const Statement& statement) {
        const std::string_view name = statement.name;
        const Range* range = level_bounds::range_of(owner, name);
        if (name == "node_id")
            statement.read(object.node_id, range, {});
        else if (name == "has_bee")
            statement.read(object.has_bee, range, {});
        else if (name == "bee_speed")
            statement.read(object.bee_speed, range, {});
        else if (name == "bee_force")
            statement.read(object.bee_force, range, {});
        else if (name == "type")
            statement.read(object.type, range, {});
        else if (name == "bee_order")
            statement.read(object.bee_order, range, {});
    }

    // Task names lead straight to flags of Mission, so hurry_til_night=1; sets the member of that
    // name, and a new task needs only a row in tasks. The two texts are no flags and are matched
    // by hand; other names are ignored.
    void read_task(const Statement& statement) {
        if (const auto* task = look_up(tasks, statement.name))
            statement.read(level_.mission.**task);
        else if (statement.name == "mission_text")
            statement.read(level_.definition.mission_text);
        else if (statement.name == "briefing")
            statement.read(level_.briefing);
    }

    Developer_level level_;
    std::vector<std::size_t> road_counts_; ///< of each zone
    Phase phase_ = Phase::zones;
    // Empty until the first creation and again after a bad "with" line; a field that needs an
    // entity is then a problem.
    std::optional<std::size_t> current_; ///< in `level_.creations`
};

} // namespace

// Changes nothing in the level itself, so the same level can be placed again. The indices in
// creations refer to the zones, objects and extras as parsed, so those lists must not be reordered
// in between.
void Developer_level::place(Game& game) const {
    World& world = game.world;
    for (const Creation& creation : creations) {
        Entity* made = nullptr;
        switch (creation.kind) {
        case Made::zone: {
            const Zone_definition& zone = definition.zones[creation.index];
            Node& node = world.create<Node>(zone.position, zone);
            // Done before the frame and the scale are applied below, so that values given in the
            // text have the last word.
            node.take_plain_look();
            made = &node;
            break;
        }
        case Made::object: made = &place_object(world, definition.objects[creation.index]); break;
        // The function gets its own entry back as an argument, from which it takes the position
        // and, for a bridge, the life.
        case Made::extra: made = &extras[creation.index].create(game, extras[creation.index]); break;
        }
        // Tests whether a frame was given, not its value, so a frame of 0 is applied as well.
        if (creation.frame)
            made->frame = *creation.frame;
        if (creation.x_scale)
            made->scale.x = *creation.x_scale;
    }
}

Developer_level parse_developer_level(std::string_view text) {
    return Parser().parse(text);
}

// size comes in as the default, and a dimension that no line sets is returned unchanged. When
// several lines set the same one, the last counts.
Vec2 parse_room_size(std::string_view text, Vec2 size) {
    for (const std::string& line : split(text, '\n')) {
        if (line.starts_with("//") || line.starts_with(restart_call))
            continue;
        // The number stands between the first comma and the next bracket: a line that holds
        // "width" and "(room,2400)" sets x to 2400. A number found in a line without "width" is
        // taken as the height.
        if (const auto number = parse_number(enclosed(line, ",", ')')))
            (contains(line, "width") ? size.x : size.y) = *number;
    }
    return size;
}

} // namespace trail
