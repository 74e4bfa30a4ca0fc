// `playtest kills`: random play in a process of its own, killed at a random moment, again and again on the same
// files. After every kill, "Continue game" must load the last profile, unless the random player had given it up on
// purpose ("New game", or leaving the intro), which the played process notes down at once.

#include "director/continue_game.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace trail {
namespace {

constexpr int longest_life_ms = 2500;
constexpr int loading_frames = 600;
constexpr char discard_note[] = "given-up-profiles";

std::string own_program() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

/// Starts `playtest soak` on the folder and kills it after the given time. False when it ended by itself.
bool play_and_kill(const std::string& folder, int seed, int life_ms) {
    const std::string program = own_program(), seed_text = std::to_string(seed);
    const char* words[] = {
        program.c_str(), "soak",         "--frames",        "2000000000", "--seed", seed_text.c_str(),
        "--data",        folder.c_str(), "--note-discards", discard_note, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int error = posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(words), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Fatal_error("cannot start " + program);
    std::this_thread::sleep_for(std::chrono::milliseconds(life_ms));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

enum class Found { nothing, loaded, refused };

/// Starts the game on the folder, as a player does after the crash, and chooses "Continue game" if it is offered.
Found continue_game(const std::string& folder, int seed) {
    Driver driver({.data_folder = folder, .seed = static_cast<std::uint64_t>(seed)});
    if (!driver.step_until([&] { return driver.world().any<Continue_game>(); }, loading_frames))
        throw Fatal_error("the menu does not open");
    const Continue_game& sign = *driver.world().first<Continue_game>();
    if (!sign.ready)
        return Found::nothing;
    driver.tap_in_room(sign.position + Vec2{0, 20});
    const bool on_map = driver.step_until([&] { return driver.game().room() == Room::Global_map; }, loading_frames);
    return on_map && driver.machine().dialogs.messages.empty() ? Found::loaded : Found::refused;
}

} // namespace

int commands::kills(Arguments& arguments) {
    const int count = arguments.number("--count", 1000);
    const int seed = arguments.number("--seed", 1);
    std::string folder = arguments.option("--data").value_or("");
    arguments.finish();

    const bool own_folder = folder.empty(); // a folder that the caller named is theirs to keep
    if (own_folder) {
        folder = std::filesystem::temp_directory_path() / "ruby-trail-kills-XXXXXX";
        if (!mkdtemp(folder.data()))
            throw Fatal_error("cannot make the folder " + folder);
    }
    Random random(static_cast<std::uint64_t>(seed));
    int loaded = 0, given_up = 0, ended_alone = 0;
    bool saved_before = false;
    const std::string note = folder + "/" + discard_note;
    for (int kill = 1; kill <= count; ++kill) {
        const int life_ms = random.whole(0, longest_life_ms);
        if (!play_and_kill(folder, seed * 100'000 + kill, life_ms))
            ++ended_alone;
        const bool gave_up = std::filesystem::remove(note);
        const Found found = continue_game(folder, kill);
        if (found == Found::refused || (found == Found::nothing && saved_before && !gave_up)) {
            std::fprintf(stderr, "playtest: the profile in %s is %s after kill %d, %d ms after the start\n",
                         folder.c_str(), found == Found::refused ? "refused" : "lost", kill, life_ms);
            return 1;
        }
        saved_before = found == Found::loaded;
        loaded += saved_before;
        given_up += gave_up;
    }
    std::printf("{\"kills\": %d, \"profiles_loaded\": %d, \"given_up\": %d, \"ended_alone\": %d}\n",
                count - ended_alone, loaded, given_up, ended_alone);
    if (own_folder)
        std::filesystem::remove_all(folder);
    return ended_alone == 0 ? 0 : 1;
}

} // namespace trail
