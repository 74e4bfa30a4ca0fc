#pragma once

#include "levels/level_bounds.h"
#include "levels/level_definition.h"

#include <toml++/toml.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Strict reading of TOML for the level files: every fault is a `Level_error` that names the file and the line, and
/// then what holds the fault, as "zone 7: at" or "swamps[2]: road", before the fault itself. `what` is that name in the
/// functions below.
namespace trail::toml_fields {

[[noreturn]] void fail(const toml::source_region& place, const std::string& message);
using level_bounds::named;
/// The entry of a list, as "roads[2]".
std::string entry_of(std::string_view list, std::size_t index);

/// Each refuses a file larger than a level file may be.
toml::table parse_text(std::string_view text, const std::string& name);
toml::table parse_file(const std::string& file);

/// Refuses a text anywhere in the node, however deep, that is longer than a level's may be. `whose` names the node,
/// as "zone 7" or "roads".
void hold_texts(const toml::node& node, const std::string& whose);

const toml::table& table_of(const toml::node& node, const std::string& what);
const toml::array& array_of(const toml::node& node, const std::string& what);

void read(const toml::node& node, bool& value, const std::string& what);
void read(const toml::node& node, int& value, const std::string& what);
void read(const toml::node& node, double& value, const std::string& what);
void read(const toml::node& node, std::string& value, const std::string& what);
/// A fault in either number is the point's, which is how a level file names it.
void read(const toml::node& node, Vec2& value, const std::string& what);

template <class Element>
void read(const toml::node& node, std::vector<Element>& values, const std::string& what) {
    values.clear();
    for (const toml::node& element : array_of(node, what))
        read(element, values.emplace_back(), what);
}

template <class Value>
Value value_of(const toml::node& node, const std::string& what) {
    Value value{};
    read(node, value, what);
    return value;
}

// A number, a count or a point beyond what a level can be (levels/level_bounds.h) is a fault.
/// `whose` names the owner of the number, as "zone 7"; a setting of the level has none.
void hold(const level_bounds::Range& range, const std::string& whose, const toml::node& node, double value);
void hold_count(std::string_view list, const toml::node& node, std::size_t count, const std::string& whose = {});
/// `what` names the point or the line, as "zone 7: at".
void hold_point(const toml::node& node, Vec2 point, const std::string& what);
/// Of no more points than a line may have, and no longer.
void hold_line(const toml::node& node, const Polyline& line, const std::string& what);
/// No longer than a line may be. `line_name` says which line it is, where that is more than the points at `what`. The
/// length of one that is too long is given rounded up to a tenth, so that it never reads as one within the limit.
void hold_length(const toml::node& node, const Polyline& line, const std::string& what,
                 std::string_view line_name = "this one");
/// A point, read and held.
Vec2 held_point(const toml::node& node, const std::string& what);

/// The keys of one table. It remembers which were asked for, so that a misspelt one can be refused. Given the owner of
/// the table's numbers, it holds every number and point that it reads to what a level can be.
class Fields {
public:
    explicit Fields(const toml::node& node, std::optional<level_bounds::Owner> owner = std::nullopt,
                    std::string whose = {})
        : table_(table_of(node, whose)), owner_(owner), whose_(std::move(whose)) {}

    /// Null when the key is absent.
    const toml::node* find(std::string_view key);
    const toml::node& require(std::string_view key);
    /// The elements of an array, none when the key is absent.
    const toml::array& list(std::string_view key);

    /// Leaves the value as it is when the key is absent.
    template <class Value>
    bool take(std::string_view key, Value& value) {
        const toml::node* node = find(key);
        if (node) {
            // A whole number that an int cannot take is held to its range first, which the message then gives.
            if constexpr (std::is_same_v<Value, int>) {
                if (const std::optional<std::int64_t> whole = node->value_exact<std::int64_t>())
                    hold(key, *node, static_cast<double>(*whole));
            }
            read(*node, value, what(key));
            hold(key, *node, value);
        }
        return node != nullptr;
    }

    /// What `take` reads, when the table's numbers have an owner.
    template <class Value>
    void hold(std::string_view key, const toml::node& node, const Value& value) const {
        if (!owner_)
            return;
        if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
            if (const level_bounds::Range* range = level_bounds::range_of(*owner_, key))
                toml_fields::hold(*range, whose_, node, value);
        } else if constexpr (std::is_same_v<Value, Vec2>) {
            hold_point(node, value, what(key));
        } else if constexpr (std::is_same_v<Value, Polyline>) {
            hold_line(node, value, what(key));
        } else if constexpr (std::is_same_v<Value, std::vector<Polyline>>) {
            hold_count("courses", node, value.size(), whose_);
            // A course's fault names the course, on its own line.
            const toml::array* lines = node.as_array();
            for (std::size_t i = 0; i < value.size(); ++i) {
                const toml::node* line = lines ? lines->get(i) : nullptr;
                hold_line(line ? *line : node, value[i], what(entry_of(key, i)));
            }
        } else if constexpr (std::is_same_v<Value, std::vector<int>>) {
            for (const int element : value)
                hold(key, node, element);
        }
    }

    template <class Value>
    Value get(std::string_view key, Value fallback) {
        take(key, fallback);
        return fallback;
    }

    void refuse_other_keys() const;

    const toml::table& table() const { return table_; }
    const std::string& whose() const { return whose_; }
    /// The key with the owner of the table, for a message.
    std::string what(std::string_view key) const { return named(whose_, key); }

private:
    const toml::table& table_;
    std::optional<level_bounds::Owner> owner_;
    std::string whose_;
    std::vector<const toml::node*> known_;
};

} // namespace trail::toml_fields
