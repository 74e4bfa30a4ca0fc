// How the hyena and its kin move in a forecast.

#include "playtest/solver/forecast.h"

#include "creatures/figure.h"
#include "creatures/rat.h"

#include <algorithm>

namespace trail::solver {
namespace {

// Takes predators through a round of resting, planning and walking, though boars and islanders
// skip the planning. rest starts a timer on arrival, plan draws the zones ahead and starts a
// wolf's howl, move_on sends the predator off and walk carries it to its next rest. The zones
// ahead stand in announced, nearest first, unless a route replaces them. follow_scent lets hyenas
// and wolves break out of this round and run, and settle_fights and share_meat deal with all
// predators together once their steps are done.
constexpr int howl_frames = 60;
constexpr int long_rest = 240;
constexpr int islander_stand = 150;
constexpr double zone_edge = 18; ///< a walker this far from a zone's centre no longer touches it
constexpr double touching = 17;  ///< between the centres of two who meet, or of one and a piece of meat

} // namespace

void Forecast::step(Predator& predator) {
    if (predator.stun > 0) {
        predator.stun = std::max(predator.stun - frames_in_tick_, 0);
        return;
    }
    if (predator.moving)
        walk(predator);
    else if (elapse(predator.plans_in))
        plan(predator);
    else if (elapse(predator.moves_in))
        move_on(predator);
    if (predator.hunts())
        follow_scent(predator);
}

void Forecast::walk(Predator& predator) {
    constexpr double thirst = 0.015;
    constexpr double boar_gain = 1.2;
    double speed = predator.speed;
    if (const Obstacle* barrier = barrier_under(predator)) {
        // A barrier takes away the run itself, so the predator only walks on from the far side.
        // The swimming speed is kept in the local and holds for this tick alone.
        predator.speed = predator.walk_speed;
        speed = logs_->covered(*barrier, frame_) ? predator.walk_speed : predator.swim_speed;
    }
    predator.rat_water -= thirst * frames_in_tick_;
    if (predator.kind == Predator::Kind::boar && !predator.sped_up &&
        distance(predator.position, chart_->zone(predator.from).position) > zone_edge) {
        // A boar speeds up once on each road of its charge, with no pause between the two: from a
        // walking speed of 1 it goes at 1.2, then at 1.44, and with charge_roads at 0 rest gives
        // it the long pause. The gain is felt from the next tick, as the local speed is already
        // taken.
        predator.sped_up = true;
        predator.speed *= boar_gain;
        predator.charge_roads = std::max(predator.charge_roads - 1, 0);
    }

    // Read before advance, which on arrival makes from the same as to and so loses the road.
    const Vec2 heading = chart_->line(predator.from, predator.to).heading;
    if (!advance(predator, speed))
        return;
    predator.last_stood = predator.to;
    predator.angry = false;
    if (predator.kind == Predator::Kind::boar)
        predator.announced[0] = straightest_road(predator.to, heading);
    for (Swimmer& crocodile : crocodiles_)
        if (crocodile.seat == predator.to && crocodile.moves_in != off)
            crocodile.moves_in = tick;
    rest(predator);
}

/// It has come to stand on a zone.
void Forecast::rest(Predator& predator) {
    using enum Predator::Kind;
    if (predator.kind != boar || predator.charge_roads == 0)
        predator.speed = predator.walk_speed;
    switch (predator.kind) {
    case hyena: predator.plans_in = dice_.whole(60, 70); break;
    case wolf: predator.plans_in = long_rest; break;
    case boar: predator.moves_in = predator.charge_roads == 0 ? long_rest : 0; break;
    case rat:
        plan(predator);
        // plan has drawn the zones, but its moves_in is overwritten here or cleared by move_on. A
        // thirsty rat goes on without a stop until its water is below 0: 10 at 0.015 a frame lasts
        // for about 667 frames of walking.
        if (predator.rat_difficulty != Rat::thirsty) {
            predator.moves_in = (predator.rat_difficulty == Rat::hasty ? 30 : 180) + dice_.whole(-10, 10);
        } else if (predator.rat_water < 0) {
            predator.moves_in = long_rest + dice_.whole(-10, 10);
            predator.rat_water = 10;
        } else {
            move_on(predator);
        }
        break;
    case islander:
        const int here = predator.to;
        const bool hero_hidden = hero_.underground || !chart_->room().contains(chart_->zone(hero_.to).position);
        // The partner's zone is the one read at the start. He draws the islander only when he is
        // strictly nearer by road, so a tie goes to the hero, and he does so even while the hero
        // is hidden.
        const bool partner_nearer = partner_zone_ != no_zone &&
                                    chart_->road_distance(here, partner_zone_) < chart_->road_distance(here, hero_.to);
        predator.announced[0] = partner_nearer ? chart_->next_towards(here, partner_zone_)
                                : hero_hidden  ? stroll_from(here, no_zone)
                                               : chart_->next_towards(here, hero_.to);
        predator.moves_in = islander_stand;
        break;
    }
}

void Forecast::plan(Predator& predator) {
    predator.moves_in = howl_frames;
    predator.howling = predator.kind == Predator::Kind::wolf;
    if (predator.route)
        return;
    std::array<int, 4>& zones = predator.announced;
    // A scent or a fight fills all four places with one zone, which shows here as two equal ones,
    // and the chain is drawn afresh. Otherwise only the last place needs a zone: move_on has made
    // 7 9 2 2 out of 4 7 9 2, and the new last zone is drawn from 2, not back to 9.
    if (zones[0] == no_zone || zones[0] == zones[1]) {
        zones[0] = stroll_from(predator.to, no_zone);
        zones[1] = stroll_from(zones[0], predator.to);
        zones[2] = stroll_from(zones[1], zones[0]);
    }
    zones[3] = stroll_from(zones[2], zones[1]);
}

int Forecast::stroll_from(int zone, int not_back_to) {
    if (!chart_->has_zone(zone) || chart_->zone(zone).inner_roads.empty())
        return no_zone;
    const std::vector<int>& roads = chart_->zone(zone).inner_roads;
    int next = dice_.pick(roads);
    // Differing ends tell that there is more than one way on. Without that test a dead end, whose
    // single road leads back, would draw for ever.
    while (next == not_back_to && roads.front() != roads.back())
        next = dice_.pick(roads);
    return next;
}

int Forecast::straightest_road(int zone, Vec2 heading) const {
    const std::vector<int>& roads = chart_->zone(zone).inner_roads;
    const auto straightness = [&](int next) { return dot(chart_->line(zone, next).heading, heading); };
    return roads.empty() ? no_zone : std::ranges::max(roads, {}, straightness);
}

void Forecast::move_on(Predator& predator) {
    constexpr int roads_in_a_charge = 2;
    int next = predator.announced[0];
    if (predator.route) {
        predator.route_position = (predator.route_position + 1) % static_cast<int>(predator.route->size());
        next = (*predator.route)[static_cast<std::size_t>(predator.route_position)];
    } else {
        std::shift_left(predator.announced.begin(), predator.announced.end(), 1);
    }
    // A scent can send it off with a timer still pending, which would otherwise fire at a later
    // stop.
    predator.plans_in = predator.moves_in = off;
    predator.howling = predator.sped_up = false;
    if (predator.charge_roads == 0)
        predator.charge_roads = roads_in_a_charge;
    set_off(predator, chart_->has_zone(next) ? next : predator.to);
}

void Forecast::follow_scent(Predator& predator) {
    constexpr double too_near_a_zone = 33;
    // It smells only in every second tick. The loop has no break, so the last scent that reaches
    // it decides, and read_scents puts the hero's own living one at the end.
    if (frame_ / tick % 2 == 0) {
        for (const Scent& scent : scents_) {
            if (!smells(scent, predator))
                continue;
            predator.has_smell = true;
            predator.announced.fill(scent.to != no_zone && predator.last_stood == scent.from ? scent.to : scent.from);
        }
    }
    if (!predator.has_smell || predator.angry)
        return;

    predator.has_smell = false;
    const auto is_near = [&](int zone) {
        return distance(predator.position, chart_->zone(zone).position) < too_near_a_zone;
    };
    // Near either end of a road the smell is dropped and a new one is needed to enrage it, but
    // announced keeps the zone that the scent pointed to.
    if (predator.moving && (is_near(predator.from) || is_near(predator.to)))
        return;
    predator.route = nullptr;
    predator.angry = true;
    predator.speed = predator.run_speed;
    if (!predator.moving && chart_->has_zone(predator.announced[0]) &&
        chart_->room().contains(chart_->zone(predator.announced[0]).position))
        move_on(predator);
}

/// Two who meet are both stunned and lose force, three points when one of them is a hyena on a scent and one
/// otherwise. Whoever ran into the other turns back; of two who ran into each other, the one whose meeting the game
/// settles first, and the other keeps his way.
void Forecast::settle_fights() {
    constexpr double recoil = 15;
    constexpr int loss = 1, enraged_loss = 3;
    const auto fights = [](const Predator& predator) {
        return predator.alive() && (predator.hunts() || predator.kind == Predator::Kind::boar);
    };
    const auto enraged = [](const Predator& predator) {
        return predator.angry && predator.kind == Predator::Kind::hyena;
    };
    const auto way_left = [this](const Predator& predator) {
        return distance(predator.position, chart_->zone(predator.to).position);
    };
    for (auto one = predators_.begin(); one != predators_.end(); ++one) {
        for (auto other = one + 1; other != predators_.end(); ++other) {
            const Vec2 gap = one->position - other->position;
            // A pair is left alone only while both are stunned, so that one clash is not counted
            // again in each tick. One who is stunned can still be run into by a third.
            if (dot(gap, gap) > touching * touching || !fights(*one) || !fights(*other) || !one->meets(*other) ||
                (one->stun > 0 && other->stun > 0))
                continue;
            const bool same_goal = one->to == other->to;
            const Predator* in_front = !same_goal ? nullptr : way_left(*one) < way_left(*other) ? &*one : &*other;
            const int blow = enraged(*one) || enraged(*other) ? enraged_loss : loss;
            const auto gives_way = [&](const Predator& fighter) { return fighter.moving && &fighter != in_front; };
            if (Predator* turner = gives_way(*one) ? &*one : gives_way(*other) ? &*other : nullptr) {
                // After the swap the heading points back the way it came, so the push takes it 15
                // away from the zone it was making for.
                std::swap(turner->from, turner->to);
                turner->position += chart_->line(turner->from, turner->to).heading * recoil;
                turner->route = nullptr;
                turner->announced.fill(turner->to);
            }
            for (Predator* fighter : {&*one, &*other}) {
                lose_force(*fighter, blow, Fate::End::fight);
                fighter->stun = stun_frames;
                fighter->angry = fighter->howling = false;
                fighter->charge_roads = 1;
            }
        }
    }
}

/// Whoever touches a piece of meat first eats it, stunned or not, and a predator gains force by it.
void Forecast::share_meat() {
    constexpr int meal = 8;
    // The predators are asked first, in the order of their list, and then the hero, who gains
    // nothing from it here but takes it from the others. A meal stops at the maximum: 5 of 10
    // becomes 10, not 13.
    std::erase_if(meat_, [&](Vec2 meat) {
        const auto eats = [&](const Predator& predator) {
            return predator.alive() && distance(predator.position, meat) < touching;
        };
        if (const auto eater = std::ranges::find_if(predators_, eats); eater != predators_.end()) {
            eater->fate.force = std::min(eater->fate.force + meal, eater->fate.force_max);
            return true;
        }
        return !hero_.underground && distance(hero_.position, meat) < touching;
    });
}

} // namespace trail::solver
