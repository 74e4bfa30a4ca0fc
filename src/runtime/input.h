#pragma once

#include "runtime/geometry.h"

#include <string>
#include <vector>

namespace trail {

/// A named key, or the key of an ASCII character: `key_of('M')`.
enum class Key : int { back = 8, space = ' ', left = 256, right };

constexpr Key key_of(char character) {
    return static_cast<Key>(character >= 'a' && character <= 'z' ? character - 'a' + 'A' : character);
}

struct Input_event {
    enum class Kind { press, move, release, key_down, key_up, typed };

    Kind kind;
    Vec2 position; ///< in window coordinates, which are 800 x 480 whatever the window's size
    Key key{};
    std::string text;
};

/// The pointer and the keys as the current frame sees them.
struct Input {
    Vec2 window_position; ///< stays where it was after a release
    bool down = false;
    bool pressed = false;  ///< went down in this frame
    bool released = false; ///< went up in this frame
    std::vector<Key> keys_down;
    std::string typed; ///< the latest typed text; a reader may empty it

    bool is_down(Key key) const;
};

} // namespace trail
