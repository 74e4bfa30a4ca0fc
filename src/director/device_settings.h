#pragma once

#include <cstddef>
#include <string>

namespace trail {

class Game;
class Ini;
class Random;

/// A device that is never online must not grow its settings file beyond what can be read back.
inline constexpr std::size_t most_stored_events = 10'000;
/// Enough to fill a purse to the most that a save keeps, and with a full analytics queue beside it the settings file
/// is still well within what is read back.
inline constexpr std::size_t most_queued_rewards = 10'000;

/// Reads what the settings file holds into the globals, the two queues too, and gives a new device its install id.
void read_device_settings(Game& game);

/// How often the player has rated the game ("variable2"), as the settings file tells it.
int times_rated(const Ini& settings);

void store_rewards(Game& game);
void store_analytics(Game& game);

/// An install id: 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
std::string make_guid(Random& random);

} // namespace trail
