#include "levels/level_bounds.h"

#include "levels/id_list.h"
#include "runtime/strings.h"

#include <algorithm>
#include <stdexcept>

namespace trail::level_bounds {

std::string Range::text() const {
    return std::string(or_unset ? "-1 or " : "") + "from " + number_text(lowest) + " to " + number_text(highest);
}

const Range* range_of(Owner owner, std::string_view key) {
    const auto found =
        std::ranges::find_if(ranges, [&](const Range& range) { return range.owner == owner && range.key == key; });
    if (found != std::end(ranges))
        return &*found;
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

std::optional<std::string> fault_in_cycle(std::string_view cycle) {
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
