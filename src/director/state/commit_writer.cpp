#include "director/state/commit_writer.h"

#include "director/state/save_mark.h"
#include "runtime/files.h"

#include <algorithm>
#include <utility>

namespace trail {

std::string beside(const std::string& save_file) {
    return save_file + ".new";
}

void Commit::absorb(Commit later) {
    if (save && later.deleted_saves.contains(save->file))
        save.reset();
    deleted_saves.merge(later.deleted_saves);
    if (later.save)
        save = std::move(later.save);
    if (later.settings)
        settings = std::move(later.settings);
    for (auto& [name, contents] : later.other_files)
        other_files[name] = std::move(contents);
}

Commit_writer::Commit_writer(Files& files, Ini settings, const std::string& last_save, int filler_count)
    : files_(files), filler_count_(filler_count), settings_(std::move(settings)),
      mark_(settings_.text("Settings", hash_var_name)) {
    if (const auto left_over = files_.read(beside(last_save));
        left_over && mark_matches(mark_, *left_over, filler_count_)) {
        misplaced_save_ = last_save;
        put_save_in_place();
    }
    thread_ = std::thread(&Commit_writer::run, this);
}

Commit_writer::~Commit_writer() {
    {
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void Commit_writer::submit(Commit commit) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.absorb(std::move(commit));
        due_ = true;
    }
    changed_.notify_all();
}

bool Commit_writer::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !due_ && !writing_; });
    return waiting_.empty();
}

std::string Commit_writer::place_of(const std::string& save_file) const {
    return save_file == misplaced_save_ ? beside(save_file) : save_file;
}

void Commit_writer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return due_ || closing_; });
        if (!due_)
            return;
        Commit commit = std::exchange(waiting_, {});
        due_ = false;
        writing_ = true;

        lock.unlock();
        const bool written = write(commit);
        lock.lock();

        if (!written) {
            commit.absorb(std::move(waiting_));
            waiting_ = std::move(commit);
            failed_ = true;
        }
        writing_ = false;
        changed_.notify_all();
    }
}

/// Leaves in the commit what is still to be done.
bool Commit_writer::write(Commit& commit) {
    // A save that will not go, or not into its place, holds back only the settings that name its profile. Once they
    // name another, it is left where it lies: the profile that it belonged to was given up.
    const Ini& next_settings = commit.settings ? *commit.settings : settings_;
    const auto is_named = [&](const std::string& file) {
        return next_settings.text("Settings", "Username") + save_ext == file;
    };
    if (!put_save_in_place()) {
        if (is_named(misplaced_save_))
            return false;
        misplaced_save_.clear();
        failed_ = true;
    }

    // Before the settings can name a new profile, any older save of that name has to be gone. One that is written
    // anew in this commit is replaced by the last rename instead, so that a kill in between leaves the old one.
    std::erase_if(commit.deleted_saves, [&](const std::string& file) {
        const bool replaced = commit.save && commit.save->file == file;
        return files_.remove(beside(file)) && (replaced || files_.remove(file));
    });
    if (std::ranges::any_of(commit.deleted_saves, is_named))
        return false;
    if (!commit.deleted_saves.empty())
        failed_ = true;
    commit.deleted_saves.clear();

    if ((commit.save || commit.settings) && !write_save_and_settings(commit))
        return false;
    commit.save.reset();
    commit.settings.reset();

    std::erase_if(commit.other_files, [this](const auto& file) { return files_.write(file.first, file.second); });
    return commit.empty();
}

bool Commit_writer::write_save_and_settings(const Commit& commit) {
    if (commit.save && !files_.write(beside(commit.save->file), commit.save->contents))
        return false;

    if (commit.settings)
        settings_ = *commit.settings;
    const std::string mark = commit.save ? mark_of(commit.save->contents, filler_count_) : mark_;
    if (!mark.empty())
        settings_.write("Settings", hash_var_name, mark);
    if (!files_.write(settings_file, settings_.file_contents()))
        return false;

    mark_ = mark;
    if (commit.save)
        misplaced_save_ = commit.save->file;
    return put_save_in_place();
}

bool Commit_writer::put_save_in_place() {
    if (!misplaced_save_.empty() && !files_.rename(beside(misplaced_save_), misplaced_save_))
        return false;
    misplaced_save_.clear();
    return true;
}

} // namespace trail
