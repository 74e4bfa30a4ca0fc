#pragma once

#include "runtime/ini.h"

#include <memory>

namespace trail {

struct Config;
struct Platform;

/// The settings file and the save of the current profile, kept in memory.
///
/// The game reads and writes the two Ini objects freely. Whatever changed in a frame is committed as one, with a new
/// save mark, by another thread: a write costs the frame next to nothing and nobody else has to mark the save.
class Storage {
public:
    Storage(Platform& platform, const Config& config);
    ~Storage();

    Ini& settings();
    /// The save of the named profile; read from its file when the name differs from the last one asked for.
    Ini& save(const std::string& player_name);

    bool has_save(const std::string& player_name);
    void delete_save(const std::string& player_name);
    /// Whether the profile's file is the one that the game wrote last. If so, save() is that file from now on.
    [[nodiscard]] bool open_checked_save(const std::string& player_name);
    /// Has the save written and marked again although nothing changed.
    void renew_mark(const std::string& player_name);

    /// At the end of every frame.
    void commit();
    /// Commits, and waits until everything is in the files.
    void flush();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace trail
