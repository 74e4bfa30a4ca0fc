#include "director/developer_level.h"

#include "director/game.h"
#include "levelmap/bombardier.h"
#include "levelmap/bombardier2.h"
#include "levelmap/fruit.h"
#include "levelmap/level_room.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"
#include "levels/zone_fields.h"
#include "runtime/strings.h"

namespace trail {
namespace {

using Extra = Developer_level::Extra;
using Made = Developer_level::Creation::Kind;

constexpr std::string_view creation_call = "create(";
constexpr std::string_view restart_call = "restart_room";
constexpr int most_road_slots = 15;
constexpr int largest_id = 999;
constexpr int most_table_rows = 20000;
constexpr double largest_frame = 999;
constexpr double largest_scale = 100;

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

constexpr std::string_view fields_not_accepted[]{"monkey_roads", "monkey_home", "evil_gru_target", "ruby_dist"};

/// The zone fields that choose from a table, with the largest value of each.
constexpr std::pair<std::string_view, int> bounded_fields[]{
    {"unit_type", hero_type::count - 1}, {"art_image", 4}, {"hint_image", 5}};

template <class Value, std::size_t Size>
const Value* look_up(const std::pair<std::string_view, Value> (&table)[Size], std::string_view name) {
    for (const auto& [key, value] : table)
        if (key == name)
            return &value;
    return nullptr;
}

struct Bad_line {
    std::string reason;
};

double number_in(std::string_view text) {
    if (const auto number = parse_number(text))
        return *number;
    throw Bad_line{"a number was expected"};
}

double number_within(std::string_view text, double lowest, double highest) {
    const double number = number_in(text);
    if (number < lowest || number > highest)
        throw Bad_line{number_text(number) + " is not from " + number_text(lowest) + " to " + number_text(highest)};
    return number;
}

int whole_in(std::string_view text, int lowest, int highest) {
    return to_whole(number_within(text, lowest, highest));
}

/// The text after the first `opening` and before the next `closing`.
std::string_view enclosed(std::string_view text, std::string_view opening, char closing) {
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
        for (const char character : line.substr(std::min(name.size() + 1, line.size()))) {
            if (character == ';' && !quoted)
                break;
            if (character == '\'')
                quoted = !quoted;
            else
                value += character;
        }
    }

    void read(std::string& field) const { field = value; }
    void read(double& field) const { field = number_in(value); }
    void read(int& field) const { field = to_whole(number_in(value)); }
    void read(bool& field) const { field = number_in(value) > 0.5; }
};

/// `create(x,y,Kind);` or `with(create(x,y,Kind)){`
struct Creation_line {
    Vec2 position;
    std::string kind;

    explicit Creation_line(std::string_view line) {
        const auto values = split(enclosed(line, creation_call, ')'), ',');
        if (values.size() != 3)
            throw Bad_line{"create(x,y,Kind) was expected"};
        constexpr double farthest = 100000;
        position = {number_in(values[0]), number_in(values[1])};
        if (length(position) > farthest)
            throw Bad_line{"the position is out of range"};
        kind = values[2];
    }
};

class Parser {
public:
    Developer_level parse(std::string_view text) {
        int number = 0;
        for (std::string& line : split(text, '\n')) {
            ++number;
            if (line.ends_with('\r'))
                line.pop_back();
            try {
                read_line(line);
            } catch (const Bad_line& bad) {
                level_.problems.push_back("line " + std::to_string(number) + ": " + bad.reason);
            }
        }
        // Only the slots that "connect_num" counts are roads.
        for (std::size_t i = 0; i < road_counts_.size(); ++i)
            zones()[i].connects.resize(road_counts_[i], no_road);
        return std::move(level_);
    }

private:
    enum class Phase { zones, objects, tasks };

    std::vector<Zone_definition>& zones() { return level_.definition.zones; }

    void read_line(std::string_view line) {
        if (contains(line, "//")) {
            if (contains(line, "Objects end here"))
                phase_ = Phase::tasks;
            else if (contains(line, "Nodes end here"))
                phase_ = Phase::objects;
            return;
        }
        if (line.empty() || line.starts_with("if ") || line.starts_with('{') || line.starts_with('}'))
            return;

        switch (phase_) {
        case Phase::zones: return read_zone_line(line);
        case Phase::objects: return read_object_line(line);
        case Phase::tasks: return read_task(Statement(line));
        }
    }

    void read_zone_line(std::string_view line) {
        read_level_variables(line);
        if (contains(line, "with")) {
            current_.reset(); // should the line be bad, its fields must not land on the zone before
            add_zone(Creation_line(line).position);
        } else {
            read_zone_field(Statement(line));
        }
    }

    void read_level_variables(std::string_view line) {
        const Statement statement(line);
        Level_definition& level = level_.definition;
        if (contains(line, "time_x"))
            statement.read(level.time_x);
        if (contains(line, "day_time"))
            statement.read(level.day_time);
        if (contains(line, "night_time")) {
            statement.read(level.night_time);
            level_.backdrop = Level_definition{.background = level.background,
                                               .trees = level.trees,
                                               .lines = level.lines,
                                               .line_count = level.line_count};
        }
        if (contains(line, "background"))
            statement.read(level.background);
        if (contains(line, "trees"))
            level.trees = whole_in(statement.value, 0, most_table_rows);
        if (contains(line, "lines"))
            statement.read(level.lines);
        if (contains(line, "line_count"))
            level.line_count = whole_in(statement.value, 0, most_table_rows);
        if (contains(line, "global.mistery"))
            statement.read(level.mistery);
    }

    void add_zone(Vec2 position) {
        made(Made::zone, zones().size());
        zones().emplace_back().position = position;
        road_counts_.push_back(0);
    }

    /// Notes what a creation line has made, which becomes the current entity.
    void made(Made kind, std::size_t index) {
        current_ = level_.creations.size();
        level_.creations.push_back({kind, index});
    }

    /// The entity that field statements go to.
    Developer_level::Creation* current() { return current_ ? &level_.creations[*current_] : nullptr; }

    Zone_definition& zone() {
        const Developer_level::Creation* creation = current();
        if (!creation || creation->kind != Made::zone)
            throw Bad_line{"there is no zone for this field"};
        return zones()[creation->index];
    }

    void read_zone_field(const Statement& statement) {
        const std::string_view name = statement.name;
        if (contains(name, "connects[")) {
            const auto slot = static_cast<std::size_t>(whole_in(enclosed(name, "[", ']'), 1, most_road_slots));
            const int id = whole_in(statement.value, no_road, largest_id);
            zone().connects.resize(most_road_slots, no_road);
            zone().connects[slot - 1] = id;
        } else if (name == "connect_num") {
            zone();
            road_counts_[current()->index] = static_cast<std::size_t>(whole_in(statement.value, 0, most_road_slots));
        } else if (name == "node_id") {
            zone().node_id = whole_in(statement.value, 0, largest_id);
        } else if (const Zone_field* field = look_up(zone_fields, name);
                   field && std::ranges::count(fields_not_accepted, name) == 0) {
            if (const int* largest = look_up(bounded_fields, name))
                whole_in(statement.value, 0, *largest);
            std::visit([&](auto member) { statement.read(zone().*member); }, *field);
            if (name == "hint_image" && zone().hint_image > 0)
                level_.hint_pictures.push_back(zone().hint_image);
        }
    }

    void read_object_line(std::string_view line) {
        if (line.starts_with(creation_call)) {
            const auto before = current_;
            add_object(Creation_line(line));
            current_ = before;
        } else if (contains(line, "with")) {
            current_.reset();
            add_object(Creation_line(line));
        } else {
            read_object_field(Statement(line));
        }
    }

    void add_object(const Creation_line& creation) {
        if (const Object_kind* kind = look_up(object_kinds, creation.kind)) {
            made(Made::object, level_.definition.objects.size());
            level_.definition.objects.push_back({.kind = *kind, .position = creation.position});
        } else if (const auto* create = look_up(extra_kinds, creation.kind)) {
            made(Made::extra, level_.extras.size());
            level_.extras.push_back({*create, creation.position});
        } else if (creation.kind == "Node") {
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
        if (statement.name == "frame")
            creation->frame = number_within(statement.value, 0, largest_frame);
        else if (statement.name == "x_scale")
            creation->x_scale = number_within(statement.value, -largest_scale, largest_scale);
        else if (creation->kind == Made::zone && statement.name == "node_id")
            read_zone_field(statement);
        else if (creation->kind == Made::object)
            read_field_of(level_.definition.objects[creation->index], statement);
        else if (creation->kind == Made::extra && statement.name == "life")
            statement.read(level_.extras[creation->index].life);
    }

    static void read_field_of(Placed_object& object, const Statement& statement) {
        const std::string_view name = statement.name;
        if (name == "node_id")
            object.node_id = whole_in(statement.value, 0, largest_id);
        else if (name == "has_bee")
            statement.read(object.has_bee);
        else if (name == "bee_speed")
            statement.read(object.bee_speed);
        else if (name == "bee_force")
            statement.read(object.bee_force);
        else if (name == "type")
            statement.read(object.type);
        else if (name == "bee_order")
            statement.read(object.bee_order);
    }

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
    std::optional<std::size_t> current_; ///< in `level_.creations`
};

} // namespace

void Developer_level::place(Game& game) const {
    World& world = game.world;
    for (const Creation& creation : creations) {
        Entity* made = nullptr;
        switch (creation.kind) {
        case Made::zone: {
            const Zone_definition& zone = definition.zones[creation.index];
            Node& node = world.create<Node>(zone.position, zone);
            node.take_plain_look();
            made = &node;
            break;
        }
        case Made::object: made = &place_object(world, definition.objects[creation.index]); break;
        case Made::extra: made = &extras[creation.index].create(game, extras[creation.index]); break;
        }
        if (creation.frame)
            made->frame = *creation.frame;
        if (creation.x_scale)
            made->scale.x = *creation.x_scale;
    }
}

Developer_level parse_developer_level(std::string_view text) {
    return Parser().parse(text);
}

Vec2 parse_room_size(std::string_view text, Vec2 size) {
    for (const std::string& line : split(text, '\n')) {
        if (line.starts_with("//") || line.starts_with(restart_call))
            continue;
        if (const auto number = parse_number(enclosed(line, ",", ')')))
            (contains(line, "width") ? size.x : size.y) = *number;
    }
    return size;
}

} // namespace trail
