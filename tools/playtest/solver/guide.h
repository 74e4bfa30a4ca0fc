#pragma once

#include "playtest/solver/hands.h"
#include "playtest/solver/lookahead.h"

#include <memory>

namespace trail::solver {

/// How a level is played, beyond winning it.
struct Style {
    /// Leaves with spare rubies and force when they are not far out of the way, for the sake of later levels.
    bool provident = false;
    /// Tells every decision on the standard error.
    bool trace = false;
    /// Goes into the dice of his forecasts, so that he guesses otherwise what the animals will do, and puts off his
    /// first order by as many moments of thought: the same level then plays out in another way.
    std::uint64_t dice = 0;
};

/// Leads one hero through one try: works out what he should be about, chooses his next move and gives the order.
class Guide {
public:
    Guide(Driver& driver, const Chart& chart, Log_timetable& logs, Unit& hero, Style style);

    /// Gives an order, or shoots or picks a fruit, if it is time to. False when it has done nothing that takes a frame.
    bool act(const Guide* partner);
    /// Whether he has long had no way to finish the level, and none is to be expected.
    bool despairs() const;
    /// For how long he will need no order.
    int spare_frames() const;

private:
    bool on_the_map() const;
    Progress progress() const;
    bool mind_the_road();
    bool hunter_at_heels() const;
    bool look_ahead();

    int rubies_wanted(const Guide* partner) const;
    void review_errand(const Guide* partner);
    Quarry choose_quarry(bool errand_possible) const;
    Aim choose_aim(const Guide* partner);
    void shun_traps(const std::vector<int>& hunted_zones, const std::vector<int>& held_zones, Aim& aim) const;
    void make_room_for(const Guide& partner, Aim& aim) const;
    Move choose(const Aim& aim);
    bool carry_out(const Move& move);
    void trace(const Aim& aim, const Move& move);

    Driver& driver_;
    Game& game_;
    Hands hands_;
    const Chart& chart_;
    Log_timetable& logs_;
    Handle<Unit> hero_;
    Style style_;
    Random dice_;
    std::unique_ptr<Errand> errand_;
    std::vector<int> zones_ahead_; ///< empty while he has nowhere to go
    long began_;
    long thinks_again_;
    long last_hope_;
    long last_headway_;
    double least_to_go_ = Errand::impossible;
};

} // namespace trail::solver
