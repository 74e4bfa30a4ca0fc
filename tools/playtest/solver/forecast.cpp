// The hero's side of a forecast: his moves, and what he meets on the way.

#include "playtest/solver/forecast.h"

#include "creatures/figure.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail::solver {
namespace {

// Plays the hero's moves on the forecast's own copies, a few frames at a time. play turns a move
// into standing or travelling, and both advance the clock through run_tick, as do track_of and
// wait_until. run_tick sets the tick's length first, then runs down timers, lands bombs and moves
// the creatures, holding each against the hero right after its step. What befalls him gathers in
// harm_ and hero_.lost, while a fright or a sting clears his digging flag, which is how play
// learns that a dig was broken off.
constexpr int frames_to_send = 1;
constexpr int frames_to_command = 12;
/// A log has to be there this long before and after the hero expects to step on it.
constexpr int log_leeway = 5;
constexpr int longest_stay_in_quicksand = 270;

// Distances between centres.
constexpr double deadly_gap = 21;
constexpr double uneasy_gap = 40;
constexpr double stinging_gap = 19;
constexpr double catching_gap = 14;
constexpr double thieving_gap = 22;
constexpr double clear_of_a_zone = 20;

constexpr double harm_of_unease = 12; ///< in a frame at the deadly gap
constexpr double harm_of_a_sting = 2000;
constexpr double harm_of_a_blast = 2000;
constexpr double harm_of_a_theft = 2500;
constexpr double harm_of_a_bump = 300;
constexpr double harm_of_spent_fruit = 700;

} // namespace

bool Forecast::play(const Move& move) {
    using enum Move::Kind;
    const bool goes_on = (move.kind == eat && hero_.eating) || (move.kind == dig && hero_.digging);
    if (move.kind != wait && !goes_on) {
        // A frightened hero can take no order. The fright runs down inside run_tick, and the loop
        // has to end for a lost hero because stand no longer advances the clock for him.
        while (hero_.fright > 0 && !hero_.lost)
            stand(tick);
        stand(move.kind == Move::Kind::walk || move.kind == tunnel ? frames_to_send : frames_to_command);
    }
    hero_.eating = move.kind == eat;
    hero_.digging = move.kind == dig;

    if (!move.travels())
        stand(move.frames);
    else if (!travel(move))
        return false;
    // The move's result knows nothing of stings and blasts, so the loss is taken off anew after
    // each move: a result of 30 with 4 stung away leaves 26.
    hero_.force = move.result.force - hero_.stung;
    hero_.rubies = std::max(hero_.rubies, move.result.rubies);
    return move.kind != dig || std::exchange(hero_.digging, false);
}

std::vector<Vec2> Forecast::track_of(const Hyena& predator, int step, int frames) {
    const Predator& followed = *std::ranges::find(predators_, &predator, &Predator::real);
    std::vector<Vec2> track;
    // A place is noted only when the clock falls on a multiple of step, so step should be a
    // multiple of the tick: from frame 0, a step of 6 gives 0, 6 and 12, a step of 4 only 0 and
    // 12.
    for (; frame_ <= frames; run_tick(tick))
        if (frame_ % step == 0)
            track.push_back(followed.position);
    return track;
}

void Forecast::wait_until(int frame) {
    while (frame_ < frame)
        run_tick(std::min(frame - frame_, tick));
}

void Forecast::drop_bomb(Vec2 ground, int frames, int force) {
    bombs_.push_back({ground, frames, force});
}

Forecast::Fate Forecast::fate_of(const Hyena& predator) const {
    return std::ranges::find(predators_, &predator, &Predator::real)->fate;
}

void Forecast::stand(int frames) {
    const bool sinking = chart_->zone(hero_.to).node->quicksand;
    for (; frames > 0 && !hero_.lost; frames -= tick) {
        run_tick(std::min(frames, tick));
        hero_.stood += frames_in_tick_;
        hero_.lost |= sinking && hero_.stood > longest_stay_in_quicksand;
    }
}

bool Forecast::travel(const Move& move) {
    const Line& road = chart_->line(hero_.to, move.target);
    // A ford's frame counts from the start of the walk, so what is already walked comes off: at
    // frame 100, with a ford at 40 and 30 walked, he is due at 110 and needs a log at 105 and at
    // 115.
    const auto log_comes = [this](const Move::Ford& ford, int walked) {
        const int due = frame_ + ford.frame - walked;
        return logs_->covered(*ford.water, due - log_leeway) && logs_->covered(*ford.water, due + log_leeway);
    };
    if (!move.fords.empty() && !log_comes(move.fords.front(), 0))
        return false;

    set_off(hero_, move.target);
    hero_.underground = move.kind == Move::Kind::tunnel;
    lay_scent(hero_.underground ? no_zone : hero_.from, hero_.to);
    for (int walked = 0; walked < move.frames && !hero_.lost;) {
        const int frames = std::min(move.frames - walked, tick);
        // A frightened hero stands while the clock runs on, so he may come to a ford later than
        // planned. That is why the log is asked for again in the very tick that would bring him
        // onto it.
        if (hero_.fright == 0) {
            for (const Move::Ford& ford : move.fords)
                if (ford.frame > walked && ford.frame <= walked + frames && !log_comes(ford, walked))
                    return false;
            walked += frames;
            const double along = move.along_at(walked);
            // When the move leads him back along the road, from and to change places once, so that
            // meets and the fruit check see the way he now faces.
            if (along < road.along(hero_.position) && hero_.to == move.target)
                std::swap(hero_.from, hero_.to);
            hero_.position = road.at(along);
        }
        run_tick(frames);
    }

    hero_.from = hero_.to = move.result.zone;
    hero_.moving = hero_.underground = false;
    hero_.stood = 0;
    lay_scent(hero_.to, no_zone);
    return true;
}

void Forecast::run_tick(int frames) {
    frames_in_tick_ = frames;
    frame_ += frames;
    hero_.fright = std::max(hero_.fright - frames, 0);
    spread_scents();

    // Bombs land before the predators step, so a stun holds already in this tick. A spent bomb
    // stays in the list with its timer off and does not fire again.
    for (Blast& bomb : bombs_)
        if (elapse(bomb.lands_in))
            land(bomb);
    for (Predator& predator : predators_) {
        if (!predator.alive())
            continue;
        step(predator);
        face_predator(predator);
    }
    settle_fights();
    share_meat();
    for (Swimmer& crocodile : crocodiles_) {
        step(crocodile);
        face_danger(distance(crocodile.position, hero_.position) - 2, true);
    }
    for (Flyer& bee : bees_) {
        step(bee);
        face_bee(bee);
    }
    for (Grazer& grazer : grazers_) {
        if (grazer.gone)
            continue;
        step(grazer);
        face_grazer(grazer);
    }
}

/// A bomb that is on its way stuns whoever it lands near: a predator stays where the hero may have thought it gone, and
/// the hero himself loses force and stands.
void Forecast::land(const Blast& bomb) {
    constexpr double blast_reach = 50;
    if (!hero_.underground && distance(hero_.position, bomb.target) < blast_reach)
        hurt_hero(bomb.force, stun_frames, harm_of_a_blast);
    for (Predator& predator : predators_) {
        if (!predator.alive() || distance(predator.position, bomb.target) >= blast_reach)
            continue;
        predator.stun = stun_frames;
        predator.angry = predator.howling = false;
        lose_force(predator, bomb.force, Fate::End::bomb);
    }
}

/// One who dies leaves his meat where he fell, unless he is a native.
void Forecast::lose_force(Predator& predator, int loss, Fate::End cause) {
    predator.fate.force -= loss;
    // Force 0 still lives: 3 points lost from 3 leave the predator alive, from 2 they kill it.
    if (predator.fate.force >= 0)
        return;
    predator.fate.end = cause;
    if (predator.kind != Predator::Kind::islander)
        meat_.push_back(predator.position);
}

void Forecast::face_predator(Predator& predator) {
    constexpr double howl_reach = 200, howl_speed = 7;
    constexpr int howl_frames = 60, fright_frames = 100;
    const double gap = distance(predator.position, hero_.position);
    if (gap > howl_reach || hero_.underground)
        return;

    // The howl spreads as a circle whose age is read from moves_in, which plan sets to the same
    // 60: with 45 frames left it is 15 frames old and reaches 105. It leaves a hero alone whose
    // life_skill is not 0, or who is still frightened or stunned.
    if (predator.howling && real_hero_->life_skill == 0 && hero_.fright == 0 &&
        gap < howl_speed * (howl_frames - predator.moves_in)) {
        hero_.fright = fright_frames;
        hero_.digging = hero_.eating = false;
    }
    if (gap < spore_reach && hero_.fruit > 0 && hero_.moving && predator.moving && predator.stun == 0 &&
        predator.to == hero_.to) {
        const Line& road = chart_->line(hero_.from, hero_.to);
        const double along = road.along(hero_.position);
        if (predator.from == hero_.from && road.along(predator.position) < along &&
            along < road.length - clear_of_a_zone) {
            --hero_.fruit;
            harm_ += harm_of_spent_fruit;
            predator.stun = stun_frames;
            predator.angry = false;
        }
    }
    // Still asked after a fruit was thrown: the spores stun the predator but do not widen the gap,
    // so below 21 he is lost all the same.
    face_danger(gap, predator.meets(hero_));
}

void Forecast::face_danger(double gap, bool deadly) {
    if (gap >= uneasy_gap || hero_.underground)
        return;
    hero_.lost |= deadly && gap < deadly_gap;
    // Rises in a straight line from nothing at 40 to the full 12 a frame at 21: a gap of 30.5 for
    // a tick of 3 frames costs 18. It counts even when the two cannot meet.
    harm_ += harm_of_unease * frames_in_tick_ * (uneasy_gap - gap) / (uneasy_gap - deadly_gap);
}

/// A sting costs force and breaks off his work, and the less he knows of bees, the longer it stuns him.
void Forecast::face_bee(const Flyer& bee) {
    if (hero_.underground || frame_ < hero_.safe_from_bees_until ||
        distance(bee.position, hero_.position) > stinging_gap)
        return;
    const Unit::Sting sting = Unit::sting_by_skill[std::clamp(real_hero_->bee_skill, 0, top_skill_level)];
    hero_.safe_from_bees_until = frame_ + Unit::sting_cooldown;
    hurt_hero(sting.cost, sting.stun, harm_of_a_sting);
}

/// A sting or a blast: it costs him force, which may be his last, stands him for a while and breaks off his work.
void Forecast::hurt_hero(int loss, int stun, double harm) {
    hero_.lost |= hero_.force < loss;
    hero_.force -= loss;
    hero_.stung += loss;
    hero_.fright = std::max(hero_.fright, stun);
    hero_.digging = hero_.eating = false;
    harm_ += harm;
}

void Forecast::face_grazer(Grazer& grazer) {
    const double gap = distance(grazer.position, hero_.position);
    if (gap > thieving_gap || hero_.underground)
        return;
    // A deer, or a monkey that has a ruby, can be caught nearer than 14: the monkey only while it
    // moves, the deer when the two meet. A monkey without a ruby robs him at up to 22 and is then
    // gone, so that harm falls due once.
    if (!grazer.monkey || grazer.has_ruby) {
        grazer.gone = gap < catching_gap && (grazer.monkey ? grazer.moving : grazer.meets(hero_));
        if (grazer.gone && quarry_ == (grazer.monkey ? Quarry::monkey : Quarry::deer))
            quarry_ = Quarry::none;
    } else {
        grazer.gone = true;
        harm_ += hero_.rubies > 0 ? harm_of_a_theft : harm_of_a_bump;
    }
}

/// A deer that is not grazing runs from whoever comes nearer than two roads, so there is no use in coming nearer.
double Forecast::frames_to_catch() const {
    constexpr double hero_speed = 1.6;
    constexpr double stalking_frames = 180, usual_wait = 400, lost_quarry = 1500;
    if (quarry_ == Quarry::none)
        return 0;
    double least = lost_quarry;
    for (const Grazer& grazer : grazers_) {
        if (grazer.gone || (quarry_ == Quarry::monkey ? !grazer.has_ruby : grazer.monkey))
            continue;
        const double way =
            grazer.monkey ? distance(hero_.position, grazer.position) : chart_->road_distance(hero_.to, grazer.to);
        const double frames = way / hero_speed;
        // If he can be there before it stops grazing, only the way counts; otherwise the usual
        // wait is added and the way counts for at least 180. A way of 320 takes 200 frames: the
        // guess is 200 if it grazes for 240, but 600 if for 150.
        least = std::min(least, frames < grazer.grazes_for ? frames : usual_wait + std::max(frames, stalking_frames));
    }
    return least + 1;
}

std::uint64_t Forecast::pursuit_mark() const {
    std::uint64_t mark = quarry_ == Quarry::none;
    for (const Predator& predator : predators_)
        if (predator.hunts() || predator.kind == Predator::Kind::islander)
            mark = mark * 131 + static_cast<std::uint64_t>(predator.to * 2 + predator.angry);
    return mark;
}

bool Forecast::elapse(int& timer) const {
    if (timer == off)
        return false;
    timer -= frames_in_tick_;
    // Fires in the tick that ends nearest to the wanted frame: with ticks of 3, a timer of 10
    // fires after 9 frames and one of 11 after 12. One that keeps running has at least 2 left, so
    // it is not mistaken for off.
    if (timer > tick / 2)
        return false;
    timer = off;
    return true;
}

void Forecast::set_off(Body& body, int zone) const {
    body.from = std::exchange(body.to, zone);
    body.moving = true;
}

bool Forecast::advance(Body& body, double speed) const {
    const Vec2 goal = chart_->zone(body.to).position;
    const double left = distance(body.position, goal);
    const double stride = speed * frames_in_tick_;
    // Whoever is within one more frame of the centre is put on it: at speed 1 and a tick of 3, 4
    // left is an arrival and 5 is not.
    if (left > stride + speed) {
        body.position = between(body.position, goal, stride / left);
        return false;
    }
    body = {goal, body.to, body.to, false};
    return true;
}

const Obstacle* Forecast::barrier_under(const Body& body) const {
    constexpr double walking_radius = 8;
    for (const Obstacle* obstacle : chart_->line(body.from, body.to).obstacles)
        if (obstacle->kind != Obstacle::Kind::block && obstacle->touches(body.position, walking_radius))
            return obstacle;
    return nullptr;
}

} // namespace trail::solver
