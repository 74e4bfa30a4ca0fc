/*
 * Picks a playtest command by its first word and hands it the remaining arguments; its result
 * becomes the exit status. Errors travel as exceptions up to main, which prints them.
 */
#include "playtest/commands.h"
#include "runtime/files.h"

#include <cstdio>

namespace {

using namespace trail;

struct Command {
    std::string_view name;
    const char* usage;
    int (*run)(Arguments&);
};

// Both the lookup and the help read this table, so a new command needs just a row here.
constexpr Command all_commands[] = {
    {"bench", "bench [--level N] [--render]", commands::bench},
    {"soak", "soak --frames N [--seed N] [--data DIR] [--note-discards FILE] [--render]", commands::soak},
    {"fuzz", "fuzz [--seconds N] [--seed N] [--target NAME] [--last FILE]", commands::fuzz},
    {"kills", "kills [--count N] [--seed N] [--data DIR]", commands::kills},
    {"drive", "drive [--data DIR] [--seed N] [--language en|ru] [--render]", commands::drive},
    {"gallery", "gallery DIR [--language en|ru]", commands::gallery},
    {"solve", "solve (--level LEVEL | --campaign) [--hero 0..3] [--seed N] [--exhausted] [--trace]", commands::solve},
};

int run(Arguments arguments) {
    if (arguments.flag("--help")) {
        std::puts("Plays Ruby Trail without a window; see docs/testing.md.");
        for (const Command& command : all_commands)
            std::printf("  playtest %s\n", command.usage);
        return 0;
    }
    // Takes the command's name out first, so that the command itself finds only its own options.
    const std::string name = arguments.word("the command");
    for (const Command& command : all_commands)
        if (command.name == name)
            return command.run(arguments);
    throw Fatal_error("there is no command \"" + name + "\"; see --help");
}

} // namespace

// The try block spans the whole body, so errors in reading the arguments end here as well. Status
// 2 keeps them apart from the 1 that kills returns for a failed check.
int main(int argc, char** argv) try { return run({argc, argv}); } catch (const std::exception& error) {
    std::fprintf(stderr, "playtest: %s\n", error.what());
    return 2;
}
