#pragma once

namespace trail {

class BeeHome;
class Game;
class Node;

/// Creates whichever of predator, crocodile, deer and monkey start on the zone, in that order.
void spawn_zone_creatures(Game& game, const Node& zone);

/// Sends the dawn predator of a zone with `has_night_enemy` in along the zone's first road from outside the room.
/// Without such a road nobody comes.
void spawn_morning_enemy(Game& game, const Node& marked);

/// Puts a deer on the first zone outside the room that has a road, if there is one.
void spawn_morning_deer(Game& game);

/// Creates the hive's bee.
void spawn_bee(Game& game, const BeeHome& hive);

} // namespace trail
