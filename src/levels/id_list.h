#pragma once

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace trail {

/// The ids in a text such as "3.7.12" or "3-7-12". Empty when any piece is not an id, as for the text "-1".
inline std::vector<int> split_ids(std::string_view text, char separator) {
    std::vector<int> ids;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        int id = -1;
        if (std::from_chars(text.data() + start, text.data() + end, id).ptr != text.data() + end || id < 0)
            return {};
        ids.push_back(id);
        start = end + 1;
    }
    return ids;
}

} // namespace trail
