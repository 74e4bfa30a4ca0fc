#pragma once

#include "playtest/solver/hands.h"
#include "playtest/solver/log_timetable.h"
#include "runtime/random.h"

namespace trail {
class Bombardier2;
class Hyena;
} // namespace trail

namespace trail::solver {

class Forecast;

/// Flies the balloon of a balloon bonus. It takes several bombs to kill, and calls are answered only until the balloon
/// first leaves the map, so he keeps it circling over the weakest predator.
class Pilot {
public:
    /// With `trace`, tells every bomb and call on the standard error. Other `dice` make his forecasts guess otherwise.
    Pilot(Driver& driver, const Chart& chart, const Log_timetable& logs, bool trace = false, std::uint64_t dice = 0);

    /// Drops a bomb, or calls the balloon to a zone if the hero can spare the pointer. False when he has done neither.
    bool act(int spare_frames);

private:
    /// Where a predator will be, every few frames from now.
    using Track = std::vector<Vec2>;
    /// To one point, and from a frame on to another.
    struct Course {
        Vec2 first;
        int turn_at;
        Vec2 second;
    };

    const Hyena* choose_target();
    bool bomb_would_tell(const Bombardier2& balloon, const Hyena& target) const;
    /// What the game may come to, from where it is now; a bomb is judged by them.
    std::vector<Forecast> forecasts_of_now() const;
    /// Plays the forecasts on, so he takes copies.
    bool stays_in_reach(const Bombardier2& balloon, const Hyena& predator, std::vector<Forecast> forecasts) const;
    bool bomb_pays(const Bombardier2& balloon, const std::vector<Forecast>& forecasts) const;
    bool steer(const Bombardier2& balloon, const Hyena& target);
    double frames_to_a_hit(const Bombardier2& balloon, const Course& course, const std::vector<Track>& tracks) const;
    int frames_to_reload() const;

    Driver& driver_;
    Hands hands_;
    const Chart& chart_;
    const Log_timetable& logs_;
    bool trace_;
    long began_;
    Random dice_;
    long reloaded_at_ = 0;
    long steers_again_ = 0;
    Handle<Hyena> hunter_;
    long hunted_until_ = 0;
};

} // namespace trail::solver
