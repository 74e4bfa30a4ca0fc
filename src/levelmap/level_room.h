#pragma once

namespace trail {

class Entity;
class Game;
class World;
struct Level_definition;
struct Placed_object;

/// What the level room holds before any level is built in it.
void furnish_level_room(Game& game);

/// Creates one object of a level's map.
Entity& place_object(World& world, const Placed_object& object);

/// Creates the level's zones and objects, buries its random ruby and sets the logs afloat.
void place_map(Game& game, const Level_definition& level);
/// What follows the zones and objects, however they were made: the random ruby is buried and the logs set afloat.
void finish_map(Game& game, const Level_definition& level);

} // namespace trail
