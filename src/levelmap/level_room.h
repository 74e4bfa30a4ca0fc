#pragma once

namespace trail {

class Game;
struct Level_definition;

/// What the level room holds before any level is built in it.
void furnish_level_room(Game& game);

/// Creates the level's zones and objects, buries its random ruby and sets the logs afloat.
void place_map(Game& game, const Level_definition& level);

} // namespace trail
