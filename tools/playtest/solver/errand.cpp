/*
 * Plans a hero's way through a level as a shortest-path search over situations. Exploring collects
 * each situation reachable by the rules' moves, measuring works out the expected frames from each
 * to the best ending, and the zones ahead follow the cheapest options from there. Results stay in
 * `situations_`, so a progress already met is answered without a new search.
 */
#include "playtest/solver/errand.h"

#include "heroes/unit.h"

#include <algorithm>
#include <queue>
#include <unordered_map>

namespace trail::solver {
namespace {

constexpr int usual_wait_for_a_log = 120;

double expected_frames(const Move& move) {
    // Each ford adds the usual wait: 100 frames with two fords count as 340.
    return move.frames + usual_wait_for_a_log * static_cast<int>(move.fords.size());
}

} // namespace

Errand::Errand(const Chart& chart, Stock stock, const Unit& hero, Wants wants)
    : stock_(std::move(stock)), wants_(wants), hero_(hero), rules_(chart, stock_, hero) {}

Errand::Situation& Errand::situation(const Progress& progress) {
    if (const auto known = situations_.find(progress); known != situations_.end())
        return known->second;
    // Situations from earlier searches are linked to, not explored again, but `measure` resets and
    // recomputes them all.
    Situation& start = explore(progress);
    measure();
    return start;
}

Errand::Situation& Errand::explore(const Progress& start) {
    // Pointers to situations are kept here, in the options and in `endings_`, so the map's
    // elements must stay in place as it grows.
    std::vector<Situation*> unexplored{&(situations_[start] = {start})};
    while (!unexplored.empty()) {
        Situation& here = *unexplored.back();
        unexplored.pop_back();
        for (Move& move : rules_.moves_from(here.progress)) {
            const bool leaves = move.kind == Move::Kind::leave;
            if (leaves && here.progress.rubies < wants_.rubies)
                continue;
            // `move.result` is read here, before the move itself is moved into the options.
            const auto [next, is_new] = situations_.try_emplace(move.result, Situation{move.result});
            if (is_new)
                (leaves ? endings_ : unexplored).push_back(&next->second);
            here.options.push_back({std::move(move), &next->second});
        }
    }
    return situations_[start];
}

/// Works back from the endings, the nearest situations first.
void Errand::measure() {
    using Entry = std::pair<double, Situation*>;
    std::unordered_map<const Situation*, std::vector<Entry>> ways_in;
    for (auto& [progress, situation] : situations_) {
        situation.frames_to_go = impossible;
        for (const Option& option : situation.options)
            ways_in[option.next].emplace_back(expected_frames(option.move), &situation);
    }

    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    // An ending starts with its regret instead of 0, so a slower way out can win if it brings more
    // rubies or force.
    for (Situation* ending : endings_)
        open.emplace(regret(ending->progress), ending);
    while (!open.empty()) {
        const auto [frames, situation] = open.top();
        open.pop();
        // A situation may be queued several times; the cheapest entry comes out first and the
        // later ones are dropped here. This relies on no step having negative frames.
        if (frames >= situation->frames_to_go)
            continue;
        situation->frames_to_go = frames;
        for (const auto& [step, before] : ways_in[situation])
            open.emplace(frames + step, before);
    }
}

double Errand::regret(const Progress& at_the_end) const {
    // Rubies beyond `gold_mx` earn nothing: at a worth of 10, three missing cost 30 frames, three
    // too many cost 0.
    return wants_.ruby_worth * std::max(hero_.gold_mx - at_the_end.rubies, 0) +
           wants_.force_worth * (hero_.force_max - at_the_end.force);
}

std::vector<int> Errand::zones_ahead(const Progress& progress, std::size_t count) {
    const auto frames_by = [](const Option& option) {
        return expected_frames(option.move) + option.next->frames_to_go;
    };
    std::vector<int> zones;
    const Situation* here = &situation(progress);
    // Stops early at an ending, which has no options, or where no ending can be reached, so the
    // list may be shorter than `count`.
    while (zones.size() < count && here->frames_to_go < impossible && !here->options.empty()) {
        const Option& best = *std::ranges::min_element(here->options, {}, frames_by);
        if (best.move.travels())
            zones.push_back(best.move.target);
        here = best.next;
    }
    return zones;
}

} // namespace trail::solver
