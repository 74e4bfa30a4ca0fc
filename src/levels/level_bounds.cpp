/*
 * Looks up the limits of a level's numbers and words the messages for values beyond them. Lookups
 * go by owner and key: range_of answers null for an unknown pair, where range throws. The fault
 * functions return nothing for good input, and otherwise a sentence made from the same Range that
 * they tested, so message and rule cannot drift apart.
 */
#include "levels/level_bounds.h"

#include "levels/id_list.h"
#include "runtime/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace trail::level_bounds {

std::string Range::text() const {
    return std::string(or_unset ? "-1 or " : "") + "from " + shown(lowest) + " to " + shown(highest);
}

std::string named(const std::string& whose, std::string_view key) {
    return (whose.empty() ? "" : whose + ": ") + std::string(key);
}

std::string shown(double number) {
    constexpr double most_digits = 1e15;
    if (std::abs(number) < most_digits)
        return number_text(number);
    char digits[32];
    // Without a format, to_chars picks the shortest form that reads back as the same number, which
    // fits the buffer for any double.
    return {digits, std::to_chars(digits, std::end(digits), number).ptr};
}

namespace {

/// Any byte but those that continue a character begins one.
bool begins_character(char byte) {
    // Continuation bytes have the top bits 10. "é" is C3 A9 in UTF-8: C3 counts, A9 does not,
    // which makes one character.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

} // namespace

std::string shown(std::string_view text) {
    constexpr std::size_t most_shown = 40;
    return shortened(text, most_shown);
}

std::size_t characters_in(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, begins_character));
}

const Range* range_of(Owner owner, std::string_view key) {
    const auto found =
        std::ranges::find_if(ranges, [&](const Range& range) { return range.owner == owner && range.key == key; });
    if (found != std::end(ranges))
        return &*found;
    // Relies on the enum's order: owners declared after object fall back on it, so a hive's
    // "along" finds the object's range. The recursion ends there, because object is not greater
    // than itself.
    return owner > Owner::object ? range_of(Owner::object, key) : nullptr;
}

const Range& range(Owner owner, std::string_view key) {
    if (const Range* found = range_of(owner, key))
        return *found;
    throw std::logic_error("no range for " + std::string(key));
}

int most(std::string_view list) {
    return static_cast<int>(range(Owner::count, list).highest);
}

int most_of(Object_kind kind) {
    // The kind must have an entry in object_lists, as the one found is read directly.
    const auto list = std::ranges::find(object_lists, kind, &std::pair<std::string_view, Object_kind>::second);
    return most(list->first);
}

Owner owner_of(Object_kind kind) {
    switch (kind) {
    case Object_kind::laying_ruby:
    case Object_kind::invisible_ruby: return Owner::pile;
    case Object_kind::hidden_road: return Owner::marker;
    case Object_kind::amulet_meter: return Owner::meter;
    case Object_kind::mistery_node: return Owner::stone;
    case Object_kind::bee_home: return Owner::hive;
    case Object_kind::lake: return Owner::lake;
    default: return Owner::object;
    }
}

std::optional<std::string> fault_in_point(Vec2 point) {
    const Range &x = range(Owner::point, "x"), &y = range(Owner::point, "y");
    if (x.holds(point.x) && y.holds(point.y))
        return std::nullopt;
    return "a point's x must be " + x.text() + ", and its y " + y.text() + ", not [" + shown(point.x) + ", " +
           shown(point.y) + "]";
}

std::optional<std::string> fault_in_cycle(std::string_view cycle) {
    // Has to come before the split, which returns an empty list for "-1" just as it does for
    // malformed text.
    if (cycle == "-1")
        return std::nullopt;
    const Range& stone = range(Owner::stone, "node_id");
    const std::vector<int> ids = split_ids(cycle, '.');
    if (ids.empty() || !std::ranges::all_of(ids, [&](int id) { return stone.holds(id); }))
        return "mistery must be -1, or stone ids " + stone.text() + " joined by \".\"";
    if (ids.size() > static_cast<std::size_t>(most_stones))
        return "mistery: there are " + std::to_string(ids.size()) + " stones, and there may be at most " +
               std::to_string(most_stones);
    return std::nullopt;
}

} // namespace trail::level_bounds
