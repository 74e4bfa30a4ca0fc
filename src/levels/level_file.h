#pragma once

#include "levels/level_definition.h"
#include "runtime/strings.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trail {

/// A fault in a level file. The message begins with the file's name and the line, or for the whole file with its name.
/// What it quotes of the file is printable, whatever the file holds.
struct Level_error : std::runtime_error {
    explicit Level_error(const std::string& message) : std::runtime_error(printable(message)) {}
};

/// Reads a level file (docs/levels.md). Its river comes from the rivers.toml beside it. Throws `Level_error`.
Level_definition read_level(const std::string& file);

/// The level of that number or bonus slot in a folder of level files, or nothing when there is no such level.
std::optional<Level_definition> read_campaign_level(const std::string& folder, int number);
std::optional<Level_definition> read_bonus_level(const std::string& folder, int slot);

/// The width of the room that the game makes for a level of that number, whatever its file says: the wide room for
/// the levels 24 to 50 but 27, the view's width for the others.
double campaign_room_width(int number);
/// How wide the game plays a level file, by the name under which the two readers above find it. A bonus level is
/// played in the room of the level just won, with a view that cannot be dragged, so its players see the view's width.
/// Nothing for a file of another name, which is played only as a fixture, in a room as wide as it says.
std::optional<double> played_width(const std::string& file);

/// Reads a level from text. This is a whole one:
///
///     roads = ["0-1-2"]
///     swamps = [{ road = "0-1" }]
///     [zones]
///     0 = { at = [100, 240], has_unit = true }
///     1 = { at = [700, 240], is_exit = true }
///     2 = { at = [860, 240] }
Level_definition parse_level(std::string_view text);

} // namespace trail
