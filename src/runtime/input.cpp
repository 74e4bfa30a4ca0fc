/*
 * Searches keys_down, so neither order nor duplicates matter.
 */
#include "runtime/input.h"

#include <algorithm>

namespace trail {

bool Input::is_down(Key key) const {
    return std::ranges::count(keys_down, key) > 0;
}

} // namespace trail
