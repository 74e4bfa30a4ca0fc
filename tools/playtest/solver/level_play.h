#pragma once

#include "playtest/solver/guide.h"

namespace trail::solver {

/// The tries that he takes at a level before he counts it lost.
constexpr int most_tries = 12;

struct Result {
    bool won = false;
    int tries = 0;
    long frames = 0;
};

/// Plays the level that has just begun, try after try, until its victory dialog opens or the tries are used up.
/// A bonus level has only one try, and is lost with the loss screen open. A try that he gives up is started again by
/// `try_again` if there is one, and otherwise by the retry of the pause dialog.
Result play_level(Driver& driver, Style style, const std::function<void()>& try_again = {});

} // namespace trail::solver
