/*
 * Feeds damaged inputs to the fuzz target whose name is the test parameter and, on a failure,
 * prints the fault with the input that caused it.
 */
#include "playtest/fuzzing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trail {
namespace {

/// A few thousand cheap inputs a reader, fewer where each one starts the game.
constexpr int budget = 3000;

class Reader_fuzz : public testing::TestWithParam<std::string> {};

TEST_P(Reader_fuzz, takes_damaged_inputs_in_its_stride) {
    for (const Fuzz_target& target : fuzz_targets()) {
        if (target.name != GetParam())
            continue;
        // Cost 1 gives 3000 inputs and cost 100 gives 30; above cost 300 the floor of 10 takes
        // over.
        const auto failure = fuzz(target, std::max(budget / target.cost, 10), 1);
        EXPECT_FALSE(failure) << failure->fault << "\nfrom the input:\n" << failure->input;
        return;
    }
    // Reached when a listed name matches no target, so a misspelt or renamed one fails instead of
    // passing without a run.
    FAIL() << "there is no reader " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Readers, Reader_fuzz,
                         testing::Values("ini", "list", "level-file", "save", "settings", "config", "web-answer",
                                         "developer-level", "developer-level-size"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest does not accept a dash in a test name, so level-file
                             // becomes level_file.
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
} // namespace trail
