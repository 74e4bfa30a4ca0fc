#pragma once

#include <algorithm>

namespace trail {

class Game;
struct Hero_slot;

/// The most that a profile keeps of its rubies, its coins and each of its counters: the loader cuts a save's down to
/// it.
inline constexpr int most_owned = 999'999;
/// Rubies or coins after a gain, which stops at what the profile keeps.
constexpr int owned_after(int owned, int gain) {
    return std::min(owned + gain, std::max(owned, most_owned));
}

bool is_developer(const Game& game);

/// Gives every value of the profile its start, in memory. The developer's also has its first levels passed.
void reset_profile(Game& game, int developer_levels = 0);
/// Makes the last profile the current one. False, with nothing loaded, when its save does not match the mark.
[[nodiscard]] bool load_profile(Game& game);

// These write parts of the save from the globals.

/// The book being read, the fourteen skills and the three caps.
void save_slot_learning(Game& game, const Hero_slot& slot);
/// Force, rubies, scent speed, and the speeds and costs of research and digging.
void save_slot_stats(Game& game, const Hero_slot& slot);
void save_special_skills(Game& game);
void save_levels(Game& game);
void save_tutorials(Game& game);
void save_date(Game& game);

/// Gives a slot the skills that its hero type begins with.
void give_starting_skills(Hero_slot& slot);
/// Everything that a new profile stores once its hero is chosen.
void write_first_save(Game& game);

/// The full write after a won campaign level. It takes the heroes' state, so they must be active.
void save_progress(Game& game, int points);
/// Queues what is told about a won campaign level; `super_amulet` is the kind found there, or 0.
void queue_level_analytics(Game& game, int rubies_carried, int super_amulet);

} // namespace trail
