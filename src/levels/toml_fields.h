#pragma once

#include "levels/level_definition.h"

#include <toml++/toml.h>

#include <string>
#include <string_view>
#include <vector>

/// Strict reading of TOML for the level files: every fault is a `Level_error` that names the file and the line.
namespace trail::toml_fields {

[[noreturn]] void fail(const toml::source_region& place, const std::string& message);

toml::table parse_text(std::string_view text, const std::string& name);
toml::table parse_file(const std::string& file);

const toml::table& table_of(const toml::node& node);
const toml::array& array_of(const toml::node& node);

void read(const toml::node& node, bool& value);
void read(const toml::node& node, int& value);
void read(const toml::node& node, double& value);
void read(const toml::node& node, std::string& value);
void read(const toml::node& node, Vec2& value);

template <class Element>
void read(const toml::node& node, std::vector<Element>& values) {
    values.clear();
    for (const toml::node& element : array_of(node))
        read(element, values.emplace_back());
}

template <class Value>
Value value_of(const toml::node& node) {
    Value value{};
    read(node, value);
    return value;
}

/// The keys of one table. It remembers which were asked for, so that a misspelt one can be refused.
class Fields {
public:
    explicit Fields(const toml::node& node) : table_(table_of(node)) {}

    /// Null when the key is absent.
    const toml::node* find(std::string_view key);
    const toml::node& require(std::string_view key);
    /// The elements of an array, none when the key is absent.
    const toml::array& list(std::string_view key);

    /// Leaves the value as it is when the key is absent.
    template <class Value>
    bool take(std::string_view key, Value& value) {
        const toml::node* node = find(key);
        if (node)
            read(*node, value);
        return node != nullptr;
    }

    template <class Value>
    Value get(std::string_view key, Value fallback) {
        take(key, fallback);
        return fallback;
    }

    void refuse_other_keys() const;

private:
    const toml::table& table_;
    std::vector<const toml::node*> known_;
};

} // namespace trail::toml_fields
