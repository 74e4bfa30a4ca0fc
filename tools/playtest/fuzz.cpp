// `playtest fuzz`: damaged and hand-edited inputs for every reader of outside input, for a while.

#include "playtest/commands.h"
#include "playtest/fuzzing.h"
#include "runtime/files.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <utility>

namespace trail {
namespace {

/// Cheap inputs read between two looks at the clock.
constexpr int batch = 300;

// The stream is a temporary, so the file is closed when the statement ends and a crash in the
// reader that follows cannot lose buffered bytes.
void write_file(const std::string& file, const std::string& contents) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << contents;
}

} // namespace

int commands::fuzz(Arguments& arguments) {
    const int seconds = arguments.number("--seconds", 60);
    const int seed = arguments.number("--seed", 1);
    const std::string only = arguments.option("--target").value_or("");
    // Written before each input is read, so that the one that crashed the game is there afterwards.
    const std::string last_input = arguments.option("--last").value_or("");
    arguments.finish();

    std::vector<Fuzz_target> targets = fuzz_targets();
    if (!only.empty())
        std::erase_if(targets, [&](const Fuzz_target& target) { return target.name != only; });
    if (targets.empty())
        throw Fatal_error("there is no target \"" + only + "\"");

    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    std::map<std::string, int> counts;
    const auto keep_last = [&](const std::string& input) {
        if (!last_input.empty())
            write_file(last_input, input);
    };
    // The clock is read only between rounds, so a run ends late by as much as its last round
    // takes.
    for (std::uint64_t round = 0; std::chrono::steady_clock::now() < end; ++round) {
        for (const Fuzz_target& target : targets) {
            // A target of cost 150 gets 2 inputs a round and one of cost 20 gets 15; above 300 it
            // still gets 1.
            const int count = std::max(1, batch / target.cost);
            // Seed 1 starts its rounds at 1000003 and seed 2 at 2000006, so neighbouring seeds
            // share no round until a million have passed. The cast comes first to keep the product
            // out of `int`.
            if (const auto failure =
                    fuzz(target, count, static_cast<std::uint64_t>(seed) * 1'000'003 + round, keep_last)) {
                const std::string file = "fuzz-" + target.name + ".input";
                write_file(file, failure->input);
                std::fprintf(stderr, "playtest: %s: %s\nThe input is in %s.\n", target.name.c_str(),
                             failure->fault.c_str(), file.c_str());
                return 1;
            }
            // Reached only when the whole batch passed, so the counts hold no partial batches.
            counts[target.name] += count;
        }
    }
    std::fputs("{", stdout);
    const char* separator = "";
    // The separator is empty for the first entry and a comma from then on; with no round played,
    // the output is {}.
    for (const auto& [name, count] : counts)
        std::printf("%s\"%s\": %d", std::exchange(separator, ", "), name.c_str(), count);
    std::puts("}");
    return 0;
}

} // namespace trail
