/*
 * Turns TOML text into checked values for a level reader and reports what it refuses as a
 * `Level_error`. Text enters through `parse_file` or `parse_text`, which limit its size before
 * parsing and hand the parser the name that later faults quote. The `read` overloads then check
 * types, while the `hold` functions check ranges, counts and lengths. `Fields` joins both for one
 * table; its `refuse_other_keys` has to come after the last lookup, since it accepts only the keys
 * found until then.
 */
#include "levels/toml_fields.h"

#include "levels/level_file.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace trail::toml_fields {
namespace {

// The result is empty for a wrong type and also for a number that `Value` cannot hold, so
// 3000000000 read as an int fails although it is an integer. `value` is assigned only after the
// check and keeps its old content when this throws.
template <class Value>
void read_as(const toml::node& node, bool right_type, Value& value, const std::string& what,
             const std::string& wanted) {
    // The type first: the conversion of a float that no whole number can hold is undefined.
    const std::optional<Value> found = right_type ? node.value<Value>() : std::nullopt;
    if (!found)
        fail(node.source(), named(what, "expected " + wanted));
    value = *found;
}

constexpr std::string_view file_kind = "a level file";

} // namespace

std::string entry_of(std::string_view list, std::size_t index) {
    return std::string(list) + "[" + std::to_string(index) + "]";
}

// A region without a path still gives its line, so the message then begins with the colon, as
// ":12: ".
void fail(const toml::source_region& place, const std::string& message) {
    throw Level_error((place.path ? *place.path : "") + ":" + std::to_string(place.begin.line) + ": " + message);
}

toml::table parse_text(std::string_view text, const std::string& name) {
    if (const auto fault = fault_in_size(text.size(), level_bounds::largest_file, file_kind))
        throw Level_error(name + ": the file " + *fault);
    // The parser's own exception ends here, so callers meet a fault of syntax as the same type as
    // a fault of content.
    try {
        return toml::parse(text, std::string_view(name));
    } catch (const toml::parse_error& error) {
        fail(error.source(), std::string(error.description()));
    }
}

toml::table parse_file(const std::string& file) {
    const std::optional<std::string> text = read_file(file, level_bounds::largest_file);
    if (!text) {
        // An empty result does not tell why, so the size is looked at once more: either that is
        // the fault, or the file cannot be read.
        const auto fault = fault_in_size(file, level_bounds::largest_file, file_kind);
        throw Level_error(file + ": the file " + fault.value_or("cannot be read"));
    }
    return parse_text(*text, file);
}

// The name grows on the way down, so a text in the third entry of `roads` is reported as
// "roads[2]". Numbers and booleans match none of the branches and pass.
void hold_texts(const toml::node& node, const std::string& whose) {
    if (const toml::table* table = node.as_table()) {
        for (const auto& [key, value] : *table)
            hold_texts(value, named(whose, level_bounds::shown(key.str())));
    } else if (const toml::array* array = node.as_array()) {
        for (std::size_t i = 0; i < array->size(); ++i)
            hold_texts(*array->get(i), entry_of(whose, i));
    } else if (const auto* text = node.as_string()) {
        const std::size_t characters = level_bounds::characters_in(text->get());
        if (characters > level_bounds::longest_text)
            fail(node.source(), whose + " has " + std::to_string(characters) +
                                    " characters, and a text may have at most " +
                                    std::to_string(level_bounds::longest_text));
    }
}

const toml::table& table_of(const toml::node& node, const std::string& what) {
    if (!node.is_table())
        fail(node.source(), named(what, "expected a table"));
    return *node.as_table();
}

const toml::array& array_of(const toml::node& node, const std::string& what) {
    if (!node.is_array())
        fail(node.source(), named(what, "expected a list"));
    return *node.as_array();
}

void read(const toml::node& node, bool& value, const std::string& what) {
    read_as(node, node.is_boolean(), value, what, "true or false");
}

void read(const toml::node& node, int& value, const std::string& what) {
    // Anything but an integer becomes 0 here, which is in range, so a float or a text gets the
    // plain message. 3000000000 lies above INT_MAX and gets the one with the limits.
    const std::int64_t whole = node.value_exact<std::int64_t>().value_or(0);
    const bool too_large = whole < INT_MIN || whole > INT_MAX;
    read_as(node, node.is_integer(), value, what,
            too_large ? "a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX)
                      : "a whole number");
}

void read(const toml::node& node, double& value, const std::string& what) {
    // TOML can write inf and nan, and both count as numbers, hence the separate test for a finite
    // value.
    read_as(node, node.is_number() && std::isfinite(node.value_or(0.0)), value, what, "a number");
}

void read(const toml::node& node, std::string& value, const std::string& what) {
    read_as(node, node.is_string(), value, what, "a text in quotes");
}

void read(const toml::node& node, Vec2& value, const std::string& what) {
    const toml::array* pair = node.as_array();
    if (!pair || pair->size() != 2)
        fail(node.source(), named(what, "expected a point, [x, y]"));
    // x is stored before y is read, so a fault in y leaves `value` half changed.
    read((*pair)[0], value.x, what);
    read((*pair)[1], value.y, what);
}

void hold_point(const toml::node& node, Vec2 point, const std::string& what) {
    if (const auto fault = level_bounds::fault_in_point(point))
        fail(node.source(), what + ": " + *fault);
}

Vec2 held_point(const toml::node& node, const std::string& what) {
    const Vec2 point = value_of<Vec2>(node, what);
    hold_point(node, point, what);
    return point;
}

void hold_line(const toml::node& node, const Polyline& line, const std::string& what) {
    // The count comes first, so a line with too many points is refused before any of them is
    // looked at.
    hold_count("points", node, line.size(), what);
    for (const Vec2 point : line)
        hold_point(node, point, what);
    hold_length(node, line, what);
}

void hold_length(const toml::node& node, const Polyline& line, const std::string& what, std::string_view line_name) {
    double length = 0;
    // Starting at 1 gives a line of no points or one point the length 0.
    for (std::size_t i = 1; i < line.size(); ++i)
        length += distance(line[i - 1], line[i]);
    const level_bounds::Range& longest = level_bounds::range(level_bounds::Owner::point, "length");
    constexpr double tenths = 10;
    // With a limit of 100, for example, a length of 100.01 is 1000.1 tenths, raised to 1001 and
    // shown as 100.1; rounding to the nearest tenth would show 100.
    if (!longest.holds(length))
        fail(node.source(), what + ": a line's length must be " + longest.text() + ", and " + std::string(line_name) +
                                " is " + number_text(std::ceil(length * tenths) / tenths) + " long");
}

void hold(const level_bounds::Range& range, const std::string& whose, const toml::node& node, double value) {
    if (!range.holds(value))
        fail(node.source(), named(whose, range.key) + " must be " + range.text());
}

void hold_count(std::string_view list, const toml::node& node, std::size_t count, const std::string& whose) {
    const int most = level_bounds::most(list);
    if (count > static_cast<std::size_t>(most))
        fail(node.source(), named(whose, list) + ": there are " + std::to_string(count) +
                                ", and there may be at most " + std::to_string(most));
}

// What is remembered is the node's address inside the table, so the table must outlive this
// object. An absent key leaves no trace.
const toml::node* Fields::find(std::string_view key) {
    const toml::node* node = table_.get(key);
    if (node)
        known_.push_back(node);
    return node;
}

const toml::node& Fields::require(std::string_view key) {
    const toml::node* node = find(key);
    // An absent key has no place of its own, so the fault points at its table.
    if (!node)
        fail(table_.source(), what("\"" + std::string(key) + "\" is missing"));
    return *node;
}

const toml::array& Fields::list(std::string_view key) {
    // Static because the caller gets a reference, which must stay valid after the return.
    static const toml::array nothing;
    const toml::node* node = find(key);
    return node ? array_of(*node, what(key)) : nothing;
}

void Fields::refuse_other_keys() const {
    for (const auto& [key, node] : table_) {
        // Matches by address, which works because the loop binds to the table's own nodes; with
        // copied entries every key would look unknown.
        if (std::ranges::find(known_, &node) == known_.end())
            fail(key.source(), what("unknown key \"" + level_bounds::shown(key.str()) + "\""));
    }
}

} // namespace trail::toml_fields
