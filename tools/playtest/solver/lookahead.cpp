#include "playtest/solver/lookahead.h"

#include <algorithm>
#include <deque>
#include <set>

namespace trail::solver {
namespace {

constexpr int horizon = seconds(28);
/// Waits come in short pieces up to this frame, and in pieces twice as long after it.
constexpr int near_future = seconds(6);
constexpr int short_wait = 15;
constexpr double stranded = 8000;       ///< the frames to go from where the errand has become impossible
constexpr double empty_handed = 600;    ///< added to a hunt that has caught nothing by the horizon
constexpr double harm_of_blocking = 4;  ///< in a frame on a zone that the other hero needs
constexpr double harm_of_walking = 0.1; ///< in a frame: with nothing to gain he stays put
constexpr double harm_of_a_point = 150; ///< of force that is spent off the errand
constexpr double harm_of_a_trap = 2000; ///< in setting off for a zone with no way on but past a hunter
constexpr int trials_between_hurries = 150;
/// Getting on counts for more than the time it takes, or he would put every small harm off to beyond the horizon.
constexpr double eagerness = 1.3;

/// A best-first search through sequences of moves. The longer it runs, the less a frame spent counts against a
/// sequence, so that it soon settles for one that at least reaches the horizon alive.
class Search {
public:
    Search(const Errand::Situation& now, std::vector<Forecast> forecasts, const Aim& aim)
        : aim_(aim), share_(1.0 / static_cast<double>(forecasts.size())) {
        expand(branches_.emplace_back(Branch{.situation = &now, .forecasts = std::move(forecasts)}));
    }

    Move run() {
        while (!leads_.empty()) {
            std::ranges::pop_heap(leads_, std::greater{}, score_);
            const Lead lead = leads_.back();
            leads_.pop_back();
            if (lead.move)
                try_move(*lead.branch, *lead.move, *lead.next);
            else if (lead.branch->ended) {
                return first_move_of(*lead.branch);
            } else if (is_new(*lead.branch))
                expand(*lead.branch);
        }
        return wait_in(branches_.front());
    }

private:
    /// A sequence of moves, played out.
    struct Branch {
        const Branch* parent = nullptr;
        const Move* move = nullptr;
        const Errand::Situation* situation = nullptr;
        std::vector<Forecast> forecasts; ///< those in which the hero still lives
        int frame = 0;
        double harm = 0;
        double frames_to_catch = 0;
        bool ended = false;
    };
    /// A branch to be expanded, or a move still to be tried after it.
    struct Lead {
        const Branch* branch;
        const Move* move;
        const Errand::Situation* next;
        int frame;
        double cost; ///< harm done and frames to go
    };

    struct Score {
        double frame_weight = 1;

        double operator()(const Lead& lead) const { return lead.cost + frame_weight * std::min(lead.frame, horizon); }
    };

    void add(const Lead& lead) {
        leads_.push_back(lead);
        std::ranges::push_heap(leads_, std::greater{}, score_);
    }

    /// What lies beyond the horizon is still to go.
    double frames_to_go(const Errand::Situation& situation, int frame) const {
        if (!aim_.on_errand)
            return 0;
        const double here = branches_.front().situation->frames_to_go;
        return eagerness * std::min(situation.frames_to_go, here + stranded) + std::max(frame - horizon, 0);
    }

    static int time_slot(int frame) { return (frame + std::min(frame, near_future)) / (2 * short_wait); }

    bool is_new(const Branch& branch) {
        const Progress& progress = branch.situation->progress;
        return seen_.emplace(progress, time_slot(branch.frame), branch.forecasts.front().pursuit_mark()).second;
    }

    const Move& wait_in(const Branch& branch) {
        const int frames = branch.frame < near_future ? short_wait : 2 * short_wait;
        return waits_.emplace_back(Move{.frames = frames, .result = branch.situation->progress});
    }

    bool allowed(const Branch& branch, const Move& move) const {
        if (move.kind == Move::Kind::leave || move.kind == Move::Kind::dig)
            return aim_.on_errand && (move.kind == Move::Kind::dig || aim_.may_leave);
        constexpr int lead_over_a_predator = seconds(2);
        const auto claims_it = [&move](const Aim::Claim& claim) {
            return claim.zone == move.target && claim.frames < move.frames + lead_over_a_predator;
        };
        if (move.travels() && !branch.parent && std::ranges::any_of(aim_.predator_zones, claims_it))
            return false;
        return !move.travels() || branch.frame >= aim_.taken_for ||
               std::ranges::count(aim_.taken_zones, move.target) == 0;
    }

    void expand(const Branch& branch) {
        const auto offer = [&](const Move& move, const Errand::Situation& next) {
            const int frame = branch.frame + move.frames;
            const double hunt_left = std::max(branch.frames_to_catch - move.frames, 0.0);
            add({&branch, &move, &next, frame,
                 branch.harm + effort(branch, move) + frames_to_go(next, frame) + hunt_left});
        };
        offer(wait_in(branch), *branch.situation);
        for (const Errand::Option& option : branch.situation->options)
            if (allowed(branch, option.move))
                offer(option.move, *option.next);
    }

    double effort(const Branch& branch, const Move& move) const {
        double harm = move.travels() && !aim_.on_errand ? harm_of_walking * move.frames : 0;
        if (move.kind != Move::Kind::dig && std::ranges::count(aim_.zones_to_clear, move.result.zone) > 0)
            harm += harm_of_blocking * move.frames;
        if (move.travels() && !branch.parent && std::ranges::count(aim_.traps, move.target) > 0)
            harm += harm_of_a_trap;
        if (!aim_.on_errand)
            harm += harm_of_a_point * std::max(branch.situation->progress.force - move.result.force, 0);
        return harm;
    }

    /// A death far ahead is less to be feared: the guess may be wrong, and there is time to think again.
    double fear_at(int frame) const { return aim_.fear * std::max(1 - 0.8 * frame / horizon, 0.2); }

    void try_move(const Branch& before, const Move& move, const Errand::Situation& next) {
        if (++trials_ % trials_between_hurries == 0) {
            score_.frame_weight -= 0.3;
            std::ranges::make_heap(leads_, std::greater{}, score_);
        }
        Branch branch{&before, &move, &next, {}, horizon, before.harm + effort(before, move)};
        branch.forecasts.reserve(before.forecasts.size());
        for (Forecast forecast : before.forecasts) {
            const double harm_before = forecast.harm();
            if (!forecast.play(move) && !forecast.hero_lost())
                return;
            branch.harm += share_ * (aim_.caution * (forecast.harm() - harm_before) +
                                     (forecast.hero_lost() ? fear_at(forecast.frame()) : 0));
            branch.frames_to_catch += forecast.frames_to_catch() / static_cast<double>(before.forecasts.size());
            if (!forecast.hero_lost())
                branch.forecasts.push_back(std::move(forecast));
        }

        const bool dead = branch.forecasts.empty();
        if (!dead)
            branch.frame = branch.forecasts.front().frame();
        branch.ended = branch.frame >= horizon || move.kind == Move::Kind::leave;
        double cost =
            branch.harm + branch.frames_to_catch + frames_to_go(dead ? *before.situation : next, branch.frame);
        if (branch.ended && branch.frames_to_catch > 0)
            cost += std::min(branch.frames_to_catch, empty_handed);
        // Whoever has left is safe up to the horizon, and has saved the rest of the time.
        if (branch.ended && branch.frame < horizon)
            cost -= horizon - std::exchange(branch.frame, horizon);
        const Branch& kept = branches_.emplace_back(std::move(branch));
        add({&kept, nullptr, nullptr, kept.frame, cost});
    }

    static const Move& first_move_of(const Branch& branch) {
        return branch.parent->parent ? first_move_of(*branch.parent) : *branch.move;
    }

    const Aim& aim_;
    const double share_; ///< of one forecast
    Score score_;
    int trials_ = 0;
    std::deque<Branch> branches_;
    std::deque<Move> waits_;
    std::vector<Lead> leads_; ///< a heap
    std::set<std::tuple<Progress, int, std::uint64_t>> seen_;
};

} // namespace

Move choose_move(const Errand::Situation& now, std::vector<Forecast> forecasts, const Aim& aim) {
    return Search(now, std::move(forecasts), aim).run();
}

} // namespace trail::solver
