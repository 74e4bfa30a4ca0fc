#include "levels/level_definition.h"

#include <algorithm>

namespace trail {

const Zone_definition* Level_definition::zone(int node_id) const {
    const auto found = std::ranges::find(zones, node_id, &Zone_definition::node_id);
    return found == zones.end() ? nullptr : &*found;
}

const Polyline* Level_definition::log_path(const std::string& ending) const {
    const auto found = log_paths.find(ending);
    return found == log_paths.end() ? nullptr : &found->second;
}

const Polyline* Level_definition::croc_path(int smaller_seat, int larger_seat) const {
    const auto found = croc_paths.find({smaller_seat, larger_seat});
    return found == croc_paths.end() ? nullptr : &found->second;
}

} // namespace trail
