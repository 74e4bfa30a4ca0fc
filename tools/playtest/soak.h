#pragma once

#include "playtest/random_player.h"

#include <map>
#include <optional>
#include <set>

namespace trail {

/// The last profile's save as it is on disk once the game has flushed, and whether the mark in the settings is its own.
struct Marked_save {
    std::optional<std::string> contents;
    bool marked = false;

    explicit Marked_save(Game& game);
};

/// Random play in many short episodes, each begun somewhere in the game with a made-up past and followed by the
/// search for a way back to the menu. Whatever goes wrong is thrown as a Fatal_error.
class Soak {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool render = false;
        std::string data_folder; ///< empty for a temporary one
        /// Appends a line to this file in the data folder whenever the player gives up the last profile on purpose.
        std::string discard_note;
    };

    explicit Soak(const Options& options);

    /// Plays one episode and checks what it left behind.
    void play_episode();
    /// Gets back to the menu, with nothing left inactive, as a player would; a dead end after a long try throws.
    void find_way_to_menu();
    /// Throws when the save of the last profile is not the one that its mark belongs to, or content went missing.
    void check();

    Driver& driver() { return driver_; }
    Random_player& player() { return player_; }
    long frames() const { return player_.frames(); }
    const std::map<std::string, long>& frames_by_room() const { return frames_by_room_; }
    /// "7" or "bonus3" for every level that was played for at least a frame.
    const std::set<std::string>& levels_played() const { return levels_played_; }

private:
    std::string room_name();
    void begin_somewhere();
    void make_up_a_past(Globals& global);
    void note_where_the_frames_went(long frames);
    std::string active_types();
    /// Notes the last profile given up, before the commit that gives it up.
    void watch_last_profile(Storage& storage);
    void note_discard();

    Random random_;
    std::string discard_note_; ///< the note's whole path, or empty
    bool had_profile_ = false;
    Driver driver_;
    Random_player player_;
    std::vector<int> levels_;
    std::map<std::string, long> frames_by_room_;
    std::set<std::string> levels_played_;
};

} // namespace trail
