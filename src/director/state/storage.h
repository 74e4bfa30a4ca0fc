#pragma once

#include "runtime/ini.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trail {

class Files;

/// A typed or stored profile name without the characters that a file name must not hold, cut at a character to at
/// most `longest` bytes.
std::string clean_profile_name(std::string_view name, std::size_t longest);

/// Why a text that is read is not in its form, or nothing when it is: a file's contents, in the form in which the game
/// writes it, or a value of a file that a person writes.
using Form_check = std::optional<std::string> (*)(std::string_view text);

/// The file's contents, or nothing when there is none. A file that is there but cannot be read in full, such as one
/// far over the size that is read, or that the check finds damaged, is put aside byte for byte under the name with
/// ".unread" after it, rather than written over, and the error stream says so.
std::optional<std::string> read_or_put_aside(Files& files, const std::string& name, Form_check check = nullptr);

/// The settings file and the save of the current profile, kept in memory.
///
/// The game reads and writes the two Ini objects freely. Whatever changed in a frame is committed as one, with a new
/// save mark, by another thread: a write costs the frame next to nothing and nobody else has to mark the save.
/// The device has one mark, so only the save of the last profile, the one that the settings name, is ever written.
class Storage {
public:
    Storage(Files& files, int filler_count);
    ~Storage();

    Ini& settings();
    /// The profile that a typed or stored name gives: clean, and short enough for every file of its save.
    std::string profile_name(std::string_view name) const;
    /// Empty when there is none.
    std::string last_profile() const;
    void set_last_profile(const std::string& player_name);

    /// The save of the named profile; read from its file when it is first asked for.
    Ini& save(const std::string& player_name);
    bool has_save(const std::string& player_name);
    void delete_save(const std::string& player_name);
    /// Whether the profile's file is the one that the game wrote last. If so, save() is that file from now on.
    [[nodiscard]] bool open_checked_save(const std::string& player_name);
    /// Accepts the profile's file as it is now, and marks it.
    void renew_mark(const std::string& player_name);

    /// For the few small files beside these two. One that cannot be read, or that the check finds damaged, is put
    /// aside, as the settings are.
    std::optional<std::string> read_file(const std::string& name, Form_check check = nullptr);
    void write_file(const std::string& name, std::string contents);

    /// At the end of every frame.
    void commit();
    /// When set, called on the game's thread as each commit begins: what it writes is in the files before anything
    /// of the commit can be.
    std::function<void(Storage&)> before_commit;
    /// Commits, and waits until everything is in the files. False when something could not be written.
    bool flush();
    /// Whether any write of this run has failed. What it held is tried again with the next one.
    bool has_failed() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace trail
