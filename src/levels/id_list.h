#pragma once

#include "runtime/strings.h"

#include <string_view>
#include <vector>

namespace trail {

/// The ids in a text such as "3.7.12" or "3-7-12". Empty when any piece is not an id, as for the text "-1".
inline std::vector<int> split_ids(std::string_view text, char separator) {
    std::vector<int> ids;
    for (const std::string& piece : split(text, separator)) {
        ids.push_back(parse_whole(piece).value_or(-1));
        if (ids.back() < 0)
            return {};
    }
    return ids;
}

} // namespace trail
