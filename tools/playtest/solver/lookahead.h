#pragma once

#include "playtest/solver/errand.h"
#include "playtest/solver/forecast.h"

namespace trail::solver {

/// What a hero is about just now.
struct Aim {
    /// Without this he hunts the quarry, or only keeps out of harm's way.
    bool on_errand = false;
    Quarry quarry = Quarry::none;
    bool may_leave = false;
    /// The frames that it is worth to avoid certain death.
    double fear = 0;
    /// How much lesser harm counts, up to 1.
    double caution = 1;
    /// Zones that the other hero stands on or walks to, and for how many frames they count as taken.
    std::vector<int> taken_zones;
    int taken_for = 0;
    /// Zones that the other hero wants to pass.
    std::vector<int> zones_to_clear;
    /// A zone that a predator stands on or walks to, and in how many frames it will be there.
    struct Claim {
        int zone;
        int frames;
    };
    /// A hero who only hides does not set off for a claimed zone unless he is there well before the predator, whatever
    /// the forecasts say: a predator that they expect to move on may yet stay, and a wrong guess there is death.
    std::vector<Claim> predator_zones;
    /// Zones with no way on but past a hunter: he sets off for one only when all else looks worse.
    std::vector<int> traps;
};

/// The short view: tries the hero's moves in several forecasts, and gives the first move of the sequence that brings
/// him nearest to his aim at the least risk.
Move choose_move(const Errand::Situation& now, std::vector<Forecast> forecasts, const Aim& aim);

} // namespace trail::solver
