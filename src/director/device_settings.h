#pragma once

#include <string>

namespace trail {

class Game;
class Ini;
class Random;

/// Reads what the settings file holds into the globals, the two queues too, and gives a new device its install id.
void read_device_settings(Game& game);

/// How often the player has rated the game ("variable2"), as the settings file tells it.
int times_rated(const Ini& settings);

void store_rewards(Game& game);
void store_analytics(Game& game);

/// An install id: 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string make_guid(Random& random);

} // namespace trail
