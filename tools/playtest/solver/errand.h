#pragma once

#include "playtest/solver/moves.h"

namespace trail::solver {

/// What a hero is to leave the map with.
struct Wants {
    int rubies = 0;
    /// The frames that it is worth going out of his way for one more ruby, and for one more point of force.
    int ruby_worth = 0;
    int force_worth = 0;

    bool operator==(const Wants&) const = default;
};

/// The long view: every situation that a hero can get into, and how far each is from leaving the map with what he
/// wants. It knows force, tolls, food and rubies, but no creatures.
class Errand {
public:
    static constexpr double impossible = 1e9;

    struct Option;
    struct Situation {
        Progress progress;
        std::vector<Option> options;
        double frames_to_go = impossible;
    };
    struct Option {
        Move move;
        Situation* next;
    };

    Errand(const Chart& chart, Stock stock, const Unit& hero, Wants wants);
    Errand(const Errand&) = delete;

    bool made_for(const Stock& stock, const Wants& wants) const { return stock == stock_ && wants == wants_; }
    const Wants& wants() const { return wants_; }
    const Move_rules& rules() const { return rules_; }
    Situation& situation(const Progress& progress);
    /// The first zones of the quickest way on.
    std::vector<int> zones_ahead(const Progress& progress, std::size_t count);

private:
    Situation& explore(const Progress& start);
    void measure();
    double regret(const Progress& at_the_end) const;

    const Stock stock_;
    const Wants wants_;
    const Unit& hero_;
    const Move_rules rules_;
    std::map<Progress, Situation> situations_;
    std::vector<Situation*> endings_;
};

} // namespace trail::solver
