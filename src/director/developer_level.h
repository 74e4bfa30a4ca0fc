#pragma once

#include "director/mission.h"
#include "levels/level_definition.h"

#include <optional>

namespace trail {

class Entity;
class Game;

/// A level in the level editor's statement language (docs/developer-levels.md).
struct Developer_level {
    /// Something that no ordinary level places, such as a bridge.
    struct Extra {
        Entity& (*create)(Game& game, const Extra& extra);
        Vec2 position;
        int life = 1;
    };

    /// What one creation line makes, with the look that the lines after it may give it.
    struct Creation {
        enum class Kind { zone, object, extra };
        Kind kind;
        std::size_t index; ///< in `definition.zones`, `definition.objects` or `extras`
        std::optional<double> frame;
        std::optional<double> x_scale;
    };

    Level_definition definition;
    /// The level as it stood at its last "night_time" line, which is where the backdrop is painted.
    std::optional<Level_definition> backdrop;
    std::vector<Extra> extras;
    std::vector<Creation> creations; ///< in the order of their lines
    Mission mission;
    int briefing = 0;                  ///< frames until the mission is shown; 0 for never
    std::vector<int> hint_pictures;    ///< the hint slots that a picture is to be asked for
    std::vector<std::string> problems; ///< one for each line that was skipped, as "line 12: ..."

    /// Creates the zones and objects in the order of their lines.
    void place(Game& game) const;
};

Developer_level parse_developer_level(std::string_view text);

/// Applies the lines of a room-size file to a size.
Vec2 parse_room_size(std::string_view text, Vec2 size);

} // namespace trail
