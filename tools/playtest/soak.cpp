// `playtest soak`: random play in many short episodes, each followed by the search for a way back to the menu.

#include "playtest/soak.h"
#include "director/controller.h"
#include "director/state/commit_writer.h"
#include "director/state/save_mark.h"
#include "playtest/commands.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace trail {
namespace {

// Real seconds allowed for one action of the player, not for an episode: the alarm is set anew
// before each action, which cancels the one before.
constexpr unsigned hang_seconds = 60;
constexpr int leaving_frames = 30'000;

// A signal may arrive in the middle of an allocation or a print, so the handler keeps to calls
// that are allowed there, `write` and `abort`, and stays away from stdio and the heap.
void report_hang(int) {
    constexpr std::string_view message = "playtest: a frame never ended\n";
    [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
    std::abort();
}

/// Straight to the disk, before anything else happens.
void append_line(const std::string& file, std::string_view line) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (descriptor < 0)
        throw Fatal_error("cannot write " + file);
    // Text and newline go out in a single write, and a short write counts as a failure just as an
    // error does.
    const std::string text = std::string(line) + "\n";
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text);
    close(descriptor);
    if (!written)
        throw Fatal_error("cannot write " + file);
}

} // namespace

// The hook captures `this` while the members are still being built. `discard_note_` is declared
// before `driver_`, so a commit during the driver's construction would find an empty path and
// return at once; declared after it, the string would not exist yet.
Soak::Soak(const Options& options)
    : random_(options.seed), driver_({.data_folder = options.data_folder,
                                      .seed = options.seed,
                                      .render = options.render,
                                      .before_commit = [this](Storage& storage) { watch_last_profile(storage); }}),
      player_(driver_, options.seed) {
    // Has to wait for the driver, which knows the folder even when the option is empty and a
    // temporary one is used.
    if (!options.discard_note.empty())
        discard_note_ = driver_.data_folder() + "/" + options.discard_note;
    for (int level = 1; level <= level_count; ++level)
        if (std::filesystem::exists(find_content_folder() + "/levels/" + std::to_string(level) + ".toml"))
            levels_.push_back(level);
}

void Soak::play_episode() {
    begin_somewhere();
    // The end is fixed once, after the start has used up its own frames. With 5000 frames gone and
    // 300 drawn, the loop stops after the first action that reaches 5300, and that action may run
    // past it.
    for (const long end = frames() + random_.whole(300, 9000); frames() < end;) {
        alarm(hang_seconds);
        const long before = frames();
        player_.act();
        note_where_the_frames_went(frames() - before);
    }
    find_way_to_menu();
    check();
}

// The writer may delete a save as soon as it is handed the changes of the frame that gave its profile up, and a kill
// may come before the soak goes on: so the note goes to the disk before the writer is handed them.
void Soak::watch_last_profile(Storage& storage) {
    if (discard_note_.empty())
        return;
    const bool has_profile = storage.has_save(storage.last_profile());
    // `std::exchange` stores the new state and hands back the old one, so only the change from a
    // profile to none writes a note; later commits without a profile add nothing.
    if (std::exchange(had_profile_, has_profile) && !has_profile)
        note_discard();
}

void Soak::note_discard() {
    if (!discard_note_.empty())
        append_line(discard_note_, "given up");
}

std::string Soak::room_name() {
    return driver_.world().plan(driver_.world().room()).name;
}

void Soak::note_where_the_frames_went(long frames) {
    // The room is read after the action, so all its frames count for the room where it ended, even
    // if it began in another.
    frames_by_room_[room_name()] += frames;
    // A bonus level uses its slot up as it is built, and the next slot stands open from then on.
    const Controller& director = driver_.game().director();
    if (driver_.game().room() == Room::Level_room && frames > 0 && director.level_built()) {
        const int slot = director.bonus_slot_built();
        levels_played_.insert(slot > 0 ? "bonus" + std::to_string(slot) : std::to_string(driver_.global().level));
    }
}

void Soak::begin_somewhere() {
    // All draws here come from one seeded sequence: adding, dropping or reordering one changes
    // every later episode of the same seed.
    driver_.machine().web.connected = random_.one_in(2);
    driver_.machine().device.kind =
        random_.one_in(4) ? static_cast<System>(random_.whole(0, 8)) : System::linux_desktop;
    if (random_.one_in(6))
        return driver_.restart();

    const bool bonus = random_.one_in(8);
    Start_options options{.level = bonus ? random_.whole(8, 49) : random_.pick(levels_),
                          .bonus_slot = bonus ? random_.whole(1, 8) : 0,
                          .hero = random_.whole(0, hero_type::count - 1),
                          .arrange = [this](Globals& global) { make_up_a_past(global); }};
    // Starting a level this way throws the last profile away and writes a new one: a kill in between leaves none.
    // Once the new one is on the disk, a profile missing after a kill is a loss again.
    note_discard();
    driver_.start(options);
    // The note goes only once the flush reports success. Otherwise it stays, and a profile missing
    // after a kill still counts as given up.
    if (!discard_note_.empty() && driver_.game().storage.flush())
        std::filesystem::remove(discard_note_);
    if (!bonus && random_.one_in(4))
        driver_.game().go_to(Room::Global_map);
}

void Soak::make_up_a_past(Globals& global) {
    // One draw sets how far the hero has come: it caps the skills drawn below and gives each
    // special ability that many chances in four. With 0 he gets no special ability, with 3 each
    // comes three times in four.
    const int most_skill = random_.whole(0, 3);
    // The maximum keeps a skill that the start has already set higher than the draw.
    for (const Skill_family& family : skill_families)
        global.slot1.*family.level = std::max(global.slot1.*family.level, random_.whole(0, most_skill));
    for (bool* special :
         {&global.torches, &global.signal, &global.culture, &global.shoes, &global.hyena_learned, &global.tactician})
        *special = random_.whole(1, 4) <= most_skill;
    for (int& flag : global.tutorials.flags)
        flag = random_.one_in(2);
    global.slot1.force = global.slot1.force_max = random_.whole(10, 20);
    global.ruby = random_.whole(0, 200);
    global.level_points[1] = random_.whole(0, 120);
}

void Soak::find_way_to_menu() {
    const long limit = frames() + leaving_frames;
    // Reaching the menu is not enough: while fewer entities are active than exist, something is
    // still inactive and the search goes on.
    while (driver_.game().room() != Room::Menu ||
           driver_.world().count<Entity>() < std::ssize(driver_.world().including_inactive<Entity>())) {
        if (frames() > limit)
            throw Fatal_error("no input leaves " + room_name() + ", where these are active: " + active_types());
        alarm(hang_seconds);
        const long before = frames();
        player_.try_to_leave();
        note_where_the_frames_went(frames() - before);
    }
}

std::string Soak::active_types() {
    std::set<std::string> types;
    for (const Entity& entity : driver_.world().all<Entity>())
        types.insert(type_name(entity));
    std::string list;
    for (const std::string& type : types)
        list += type + " ";
    return list;
}

Marked_save::Marked_save(Game& game) {
    // Flushed first, so that the reads below do not meet files older than the game's own state.
    game.storage.flush();
    const Ini settings(game.platform.files.read(settings_file).value_or(""));
    contents = game.platform.files.read(game.storage.last_profile() + save_ext);
    // Without a save `marked` stays false too, so a caller must look at `contents` first, as
    // `check` does: a missing save is no mismatch.
    marked = contents && mark_matches(settings.text("Settings", hash_var_name), *contents, game.config.filler_count);
}

void Soak::check() {
    if (const Marked_save save(driver_.game()); save.contents && !save.marked)
        throw Fatal_error("the save does not match its mark");
    if (const auto& faults = driver_.world().faults.list(); !faults.empty())
        throw Fatal_error(faults.front());
}

int commands::soak(Arguments& arguments) {
    const int frames = arguments.number("--frames", 100'000);
    const int seed = arguments.number("--seed", 1);
    const bool render = arguments.flag("--render");
    const std::string data_folder = arguments.option("--data").value_or("");
    const std::string discard_note = arguments.option("--note-discards").value_or("");
    arguments.finish();

    // Installed before the first alarm is set, since by default SIGALRM would end the process
    // without the message.
    std::signal(SIGALRM, report_hang);
    Soak soak({.seed = static_cast<std::uint64_t>(seed),
               .render = render,
               .data_folder = data_folder,
               .discard_note = discard_note});
    try {
        // The count is looked at only between episodes, so the last one runs to its end and the
        // total may exceed `--frames`.
        while (soak.frames() < frames)
            soak.play_episode();
    } catch (const std::exception& error) {
        // Errors go to stderr and return before the summary begins, so a failed episode leaves no
        // half-written JSON on standard output.
        std::fprintf(stderr, "playtest: at frame %ld of seed %d: %s\n", soak.frames(), seed, error.what());
        return 1;
    }
    std::printf("{\"frames\": %ld", soak.frames());
    for (const auto& [room, count] : soak.frames_by_room())
        std::printf(", \"%s\": %ld", room.c_str(), count);
    std::printf(", \"levels_played\": %zu", soak.levels_played().size());
    std::puts("}");
    return 0;
}

} // namespace trail
