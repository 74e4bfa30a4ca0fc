#pragma once

#include "runtime/random.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trail {

/// One reader of outside input, with good inputs to begin from.
struct Fuzz_target {
    std::string name;
    std::vector<std::string> samples;
    /// Reads the input as the game does, and throws Fatal_error when the game mishandles it. A crash is a fault too.
    std::function<void(const std::string&)> read;
    /// About how many cheap inputs one of these costs, to share out a budget.
    int cost = 1;
    /// A change of its own to the input, made now and then besides those of `mutate`.
    std::function<std::string(const std::string&, Random&)> edit = {};
};

/// The settings file, the save, config.ini, stored lists, web answers, developer and level files.
std::vector<Fuzz_target> fuzz_targets();

/// The input changed a little, in the ways that damaged or hand-edited files are changed.
std::string mutate(const std::string& input, Random& random, const std::vector<std::string>& others);

struct Fuzz_failure {
    std::string input;
    std::string fault;
};

/// Reads `count` inputs, each a sample mutated once or more; the first that fails, if any.
std::optional<Fuzz_failure> fuzz(const Fuzz_target& target, int count, std::uint64_t seed,
                                 const std::function<void(const std::string&)>& before_each = {});

} // namespace trail
