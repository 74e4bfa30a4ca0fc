/*
 * Keeps the settings and the requested saves in memory and hands their changes to a Commit_writer.
 * Callers edit the Ini objects in place; commit finds the changes by revision number, adds the
 * queued deletions and other files, and submits them together. Once the writer exists, reads of
 * files wait for it first, so that they see what earlier commits wrote. The settings in memory
 * also decide, through the last profile's name, which save is written.
 */
#include "director/state/storage.h"

#include "director/state/commit_writer.h"
#include "director/state/save_mark.h"
#include "runtime/files.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace trail {
namespace {

/// An Ini that knows whether it has changed since it was last handed to the writer.
struct Watched_ini {
    Ini ini;
    // Declared after ini because it starts from the revision of the finished Ini: contents just
    // loaded count as unchanged.
    unsigned long committed_revision = ini.revision();

    bool changed() const { return ini.revision() != committed_revision; }
    bool take_change() { return std::exchange(committed_revision, ini.revision()) != ini.revision(); }
};

struct Kept_save : Watched_ini {
    bool exists = false;
    bool needs_mark = false;
};

// Whether the file exists is passed apart from its contents, since a file may be there and yet not
// be readable; its Ini is then empty.
Kept_save kept_save(const std::optional<std::string>& contents, bool exists) {
    return {{Ini(contents.value_or(""))}, exists};
}

/// The longest profile name whose save and the replacement written beside it the folder can take.
std::size_t longest_profile_name(const Files& files) {
    const std::size_t ending = beside(std::string(save_ext)).size();
    // The max keeps the unsigned subtraction from wrapping and leaves at least one byte: with an
    // ending of 10, a limit of 255 gives 245 and a limit of 6 gives 1.
    return std::max(files.longest_name(), ending + 1) - ending;
}

std::string last_profile_of(const Ini& settings, std::size_t longest) {
    return clean_profile_name(settings.text("Settings", "Username"), longest);
}

Ini settings_on_disk(Files& files) {
    return Ini(read_or_put_aside(files, settings_file).value_or(""));
}

bool is_continuation_byte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// Under the first name with ".unread" that is free, so that nothing put aside before is lost.
void put_aside(Files& files, const std::string& name, std::string_view why) {
    std::string aside = name + ".unread";
    for (int number = 2; files.exists(aside); ++number)
        aside = name + ".unread." + std::to_string(number);
    const auto said = static_cast<int>(why.size());
    // A folder that refuses this refuses the writes that would replace the file as well.
    if (files.rename(name, aside))
        std::fprintf(stderr, "ruby-trail: %s %.*s; it is kept as %s and begun anew\n", name.c_str(), said, why.data(),
                     aside.c_str());
    else
        std::fprintf(stderr, "ruby-trail: %s %.*s, nor put aside\n", name.c_str(), said, why.data());
}

} // namespace

std::optional<std::string> read_or_put_aside(Files& files, const std::string& name, Form_check check) {
    if (auto contents = files.read(name)) {
        const auto fault = check ? check(*contents) : std::nullopt;
        if (!fault)
            return contents;
        put_aside(files, name, "is not as the game writes it: " + *fault);
    } else if (files.exists(name)) {
        put_aside(files, name, "cannot be read in full");
    }
    return {};
}

std::string clean_profile_name(std::string_view name, std::size_t longest) {
    constexpr std::string_view forbidden = "\\/|:?\"<>*;.\x7f";
    std::string clean(name);
    // Compared as unsigned, or the bytes of non-ASCII characters, from 0x80 up, would count as
    // control characters where char is signed.
    std::erase_if(clean, [&](char character) {
        return static_cast<unsigned char>(character) < ' ' || forbidden.find(character) != std::string_view::npos;
    });
    if (clean.size() > longest) {
        // Back to the first byte of the character that the cut would split; a UTF-8 character has at most four.
        std::size_t end = longest;
        // For "aé" and a limit of 2, byte 2 is the second half of é, so the cut moves back to 1
        // and leaves "a".
        for (int back = 0; back < 3 && end > 0 && is_continuation_byte(clean[end]); ++back)
            --end;
        clean.resize(end);
    }
    return clean;
}

struct Storage::State {
    State(Files& folder, int fillers)
        : files(folder), filler_count(fillers),
          longest_profile(longest_profile_name(files)), settings{settings_on_disk(files)},
          writer(files, settings.ini, last_profile_of(settings.ini, longest_profile) + save_ext, filler_count) {}

    Kept_save& save(const std::string& player_name) {
        auto found = saves.find(player_name);
        if (found == saves.end()) {
            // The writer may still be busy with this file, so it has to finish before the file is
            // looked up and read.
            writer.wait();
            const std::string place = writer.place_of(player_name + save_ext);
            found = saves.emplace(player_name, kept_save(files.read(place), files.exists(place))).first;
        }
        return found->second;
    }

    std::optional<std::string> read_save(const std::string& player_name) const {
        return files.read(writer.place_of(player_name + save_ext));
    }

    // Members are initialised in this order: the writer, declared last, is built from the files,
    // the name limit and the settings, and is destroyed before them.
    Files& files;
    const int filler_count;
    const std::size_t longest_profile;
    Watched_ini settings;
    std::map<std::string, Kept_save> saves;
    Commit next;
    Commit_writer writer;
};

Storage::Storage(Files& files, int filler_count) : state_(std::make_unique<State>(files, filler_count)) {}

Storage::~Storage() {
    flush();
}

Ini& Storage::settings() {
    return state_->settings.ini;
}

std::string Storage::profile_name(std::string_view name) const {
    return clean_profile_name(name, state_->longest_profile);
}

std::string Storage::last_profile() const {
    return last_profile_of(state_->settings.ini, state_->longest_profile);
}

void Storage::set_last_profile(const std::string& player_name) {
    settings().write("Settings", "Username", player_name);
}

Ini& Storage::save(const std::string& player_name) {
    return state_->save(player_name).ini;
}

bool Storage::has_save(const std::string& player_name) {
    if (player_name.empty())
        return false;
    const Kept_save& kept = state_->save(player_name);
    // A new profile that has no file yet counts as well, but only while it is the one whose save a
    // commit would write.
    return kept.exists || (kept.changed() && player_name == last_profile());
}

void Storage::delete_save(const std::string& player_name) {
    // An empty entry stays in the map, so that save() does not read the old file again before the
    // deletion is committed.
    state_->saves[player_name] = {};
    state_->next.deleted_saves.insert(player_name + save_ext);
}

bool Storage::open_checked_save(const std::string& player_name) {
    const bool all_written = flush();
    const auto contents = state_->read_save(player_name);
    // The mark is taken from the settings file, not from the settings in memory, so that mark and
    // contents are both what is on disk.
    const Ini on_disk(state_->files.read(settings_file).value_or(""));
    if (!contents || !mark_matches(on_disk.text("Settings", hash_var_name), *contents, state_->filler_count))
        return false;
    // While the disk refuses writes, the save in memory is the newer one.
    if (all_written)
        state_->saves[player_name] = kept_save(contents, true);
    // Makes the next commit write the save of the last profile even when nothing in it has
    // changed.
    state_->save(player_name).needs_mark = true;
    return true;
}

void Storage::renew_mark(const std::string& player_name) {
    if (flush())
        if (const auto contents = state_->read_save(player_name))
            state_->saves[player_name] = kept_save(contents, true);
    state_->save(player_name).needs_mark = true;
}

std::optional<std::string> Storage::read_file(const std::string& name, Form_check check) {
    // An earlier commit could still be replacing this file. What write_file has queued since the
    // last commit is not seen here.
    state_->writer.wait();
    return read_or_put_aside(state_->files, name, check);
}

void Storage::write_file(const std::string& name, std::string contents) {
    state_->next.other_files[name] = std::move(contents);
}

void Storage::commit() {
    if (before_commit)
        before_commit(*this);
    Commit& next = state_->next;
    for (auto& [name, kept] : state_->saves) {
        // Both flags are taken before the test and for each profile, so a change is written only
        // if its profile is the last one by the commit that follows it.
        const bool changed = kept.take_change();
        const bool needs_mark = std::exchange(kept.needs_mark, false);
        if ((changed || needs_mark) && !name.empty() && name == last_profile()) {
            next.save = {name + save_ext, kept.ini.file_contents()};
            kept.exists = true;
        }
    }
    if (state_->settings.take_change())
        next.settings = settings();
    if (!next.empty())
        state_->writer.submit(std::exchange(next, {}));
}

bool Storage::flush() {
    commit();
    if (state_->writer.wait())
        return true;
    // An empty commit, which commit() would not submit, gives the writer one more try at what it
    // could not write.
    state_->writer.submit({});
    return state_->writer.wait();
}

bool Storage::has_failed() const {
    return state_->writer.has_failed();
}

} // namespace trail
