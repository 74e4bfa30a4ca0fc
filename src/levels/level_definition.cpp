/*
 * Answers lookups on a level's plain data. Roads are not stored as such: each zone keeps the ids
 * of its neighbours, and roads() derives the list from those. The pointers handed out lead into
 * the level itself, so they hold only while it lives and its zones and paths are not altered.
 */
#include "levels/level_definition.h"

#include <algorithm>

namespace trail {

bool Zone_definition::lists_road_to(int zone_id) const {
    return std::ranges::find(connects, zone_id) != connects.end();
}

std::string name_of(const Zone_definition& from, const Zone_definition& to) {
    return std::to_string(from.node_id) + "-" + std::to_string(to.node_id);
}

std::string_view label_of(Object_kind kind) {
    switch (kind) {
    case Object_kind::river: return "strip";
    case Object_kind::fruit_cell: return "fruit";
    case Object_kind::amulet_meter: return "meter";
    case Object_kind::swamp: return "swamp";
    case Object_kind::lake: return "lake";
    case Object_kind::rock: return "rock";
    case Object_kind::block_exit: return "block";
    case Object_kind::shaman_home: return "hut";
    case Object_kind::bee_home: return "hive";
    case Object_kind::mistery_node: return "stone";
    case Object_kind::laying_ruby: return "ruby";
    case Object_kind::invisible_ruby: return "unseen ruby";
    case Object_kind::hidden_road: return "marker";
    case Object_kind::liana: return "liana";
    }
    // The switch names every kind and has no default, so the compiler can warn of a kind without a
    // label.
    return {};
}

std::vector<Road> Level_definition::roads() const {
    std::vector<Road> found;
    for (auto from = zones.begin(); from != zones.end(); ++from) {
        // Starting behind `from` meets each pair once, so a road that zones 3 and 7 both list is
        // found once.
        for (auto to = from + 1; to != zones.end(); ++to) {
            if (from->lists_road_to(to->node_id) || to->lists_road_to(from->node_id))
                found.push_back({&*from, &*to});
        }
    }
    return found;
}

const Zone_definition* Level_definition::zone(int node_id) const {
    const auto found = std::ranges::find(zones, node_id, &Zone_definition::node_id);
    return found == zones.end() ? nullptr : &*found;
}

const Polyline* Level_definition::log_path(const std::string& ending) const {
    const auto found = log_paths.find(ending);
    return found == log_paths.end() ? nullptr : &found->second;
}

const Polyline* Level_definition::croc_path(int smaller_seat, int larger_seat) const {
    // Asking for (7, 3) misses a path kept under {3, 7}.
    const auto found = croc_paths.find({smaller_seat, larger_seat});
    return found == croc_paths.end() ? nullptr : &found->second;
}

} // namespace trail
