#include "levels/toml_fields.h"

#include "levels/level_file.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cmath>

namespace trail::toml_fields {
namespace {

template <class Value>
void read_as(const toml::node& node, bool right_type, Value& value, const std::string& wanted) {
    // The type first: the conversion of a float that no whole number can hold is undefined.
    const std::optional<Value> found = right_type ? node.value<Value>() : std::nullopt;
    if (!found)
        fail(node.source(), "expected " + wanted);
    value = *found;
}

} // namespace

void fail(const toml::source_region& place, const std::string& message) {
    throw Level_error((place.path ? *place.path : "") + ":" + std::to_string(place.begin.line) + ": " + message);
}

toml::table parse_text(std::string_view text, const std::string& name) {
    try {
        return toml::parse(text, std::string_view(name));
    } catch (const toml::parse_error& error) {
        fail(error.source(), std::string(error.description()));
    }
}

toml::table parse_file(const std::string& file) {
    try {
        return toml::parse_file(file);
    } catch (const toml::parse_error& error) {
        fail(error.source(), std::string(error.description()));
    }
}

const toml::table& table_of(const toml::node& node) {
    if (!node.is_table())
        fail(node.source(), "expected a table");
    return *node.as_table();
}

const toml::array& array_of(const toml::node& node) {
    if (!node.is_array())
        fail(node.source(), "expected a list");
    return *node.as_array();
}

void read(const toml::node& node, bool& value) {
    read_as(node, node.is_boolean(), value, "true or false");
}

void read(const toml::node& node, int& value) {
    read_as(node, node.is_integer(), value, "a whole number");
}

void read(const toml::node& node, double& value) {
    read_as(node, node.is_number() && std::isfinite(node.value_or(0.0)), value, "a number");
}

void read(const toml::node& node, std::string& value) {
    read_as(node, node.is_string(), value, "a text in quotes");
}

void read(const toml::node& node, Vec2& value) {
    const toml::array* pair = node.as_array();
    if (!pair || pair->size() != 2)
        fail(node.source(), "expected a point, [x, y]");
    read((*pair)[0], value.x);
    read((*pair)[1], value.y);
}

void hold_point(const toml::node& node, Vec2 point) {
    using namespace level_bounds;
    const Range &x = range(Owner::point, "x"), &y = range(Owner::point, "y");
    if (!x.holds(point.x) || !y.holds(point.y))
        fail(node.source(), "a point's x must be " + x.text() + ", and its y " + y.text());
}

Vec2 held_point(const toml::node& node) {
    const Vec2 point = value_of<Vec2>(node);
    hold_point(node, point);
    return point;
}

void hold_line(const toml::node& node, const Polyline& line) {
    hold_count("points", node, line.size());
    double length = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        hold_point(node, line[i]);
        length += i > 0 ? distance(line[i - 1], line[i]) : 0;
    }
    const level_bounds::Range& longest = level_bounds::range(level_bounds::Owner::point, "length");
    if (!longest.holds(length))
        fail(node.source(), "a line's length must be " + longest.text() + ", and this one is " +
                                number_text(std::round(length)) + " long");
}

void hold(const level_bounds::Range& range, const std::string& whose, const toml::node& node, double value) {
    if (!range.holds(value))
        fail(node.source(), (whose.empty() ? "" : whose + ": ") + std::string(range.key) + " must be " + range.text());
}

void hold_count(std::string_view list, const toml::node& node, std::size_t count) {
    const int most = level_bounds::most(list);
    if (count > static_cast<std::size_t>(most))
        fail(node.source(), std::string(list) + ": there are " + std::to_string(count) + ", and there may be at most " +
                                std::to_string(most));
}

const toml::node* Fields::find(std::string_view key) {
    const toml::node* node = table_.get(key);
    if (node)
        known_.push_back(node);
    return node;
}

const toml::node& Fields::require(std::string_view key) {
    const toml::node* node = find(key);
    if (!node)
        fail(table_.source(), "\"" + std::string(key) + "\" is missing");
    return *node;
}

const toml::array& Fields::list(std::string_view key) {
    static const toml::array nothing;
    const toml::node* node = find(key);
    return node ? array_of(*node) : nothing;
}

void Fields::refuse_other_keys() const {
    for (const auto& [key, node] : table_) {
        if (std::ranges::find(known_, &node) == known_.end())
            fail(key.source(), "unknown key \"" + std::string(key.str()) + "\"");
    }
}

} // namespace trail::toml_fields
