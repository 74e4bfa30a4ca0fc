#pragma once

#include "runtime/ini.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace trail {

class Files;

inline constexpr char settings_file[] = "settings.ini";
inline constexpr char save_ext[] = ".dat";
inline constexpr char hash_var_name[] = "do_not_change";

/// Where a save's replacement is written until it counts.
std::string beside(const std::string& save_file);

/// The changes of one or more frames that go to the disk together.
struct Commit {
    struct Save {
        std::string file;
        std::string contents;
    };

    std::set<std::string> deleted_saves;
    std::optional<Save> save;
    std::optional<Ini> settings;
    std::map<std::string, std::string> other_files;

    bool empty() const { return deleted_saves.empty() && !save && !settings && other_files.empty(); }
    void absorb(Commit later);
};

/// Writes commits on a thread of its own, so that a save and its mark agree whenever the process dies.
///
/// The new save is first written beside the old one. Replacing the settings file, which holds the mark, is the moment
/// at which it counts; then it takes the old save's place. If that last step is missed, the next start makes up for it.
class Commit_writer {
public:
    /// `settings` are those on the disk, and `last_save` is the file that their mark belongs to.
    Commit_writer(Files& files, Ini settings, const std::string& last_save, int filler_count);
    ~Commit_writer();

    /// Also tries again whatever could not be written before.
    void submit(Commit commit);
    /// Waits for the thread, after which the files may be read. False when something is still unwritten.
    bool wait();
    bool has_failed() const { return failed_; }

    /// Where the save of that name is to be read from. Only after wait().
    std::string place_of(const std::string& save_file) const;

private:
    void run();
    bool write(Commit& commit);
    bool write_save_and_settings(const Commit& commit);
    bool put_save_in_place();

    Files& files_;
    const int filler_count_;

    // The thread's own.
    Ini settings_;
    std::string mark_;
    std::string misplaced_save_; ///< counts already, but still lies beside the old one

    std::mutex mutex_;
    std::condition_variable changed_;
    Commit waiting_;
    bool due_ = false;
    bool writing_ = false;
    bool closing_ = false;
    std::atomic<bool> failed_ = false;
    std::thread thread_;
};

} // namespace trail
