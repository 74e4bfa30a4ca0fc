#include "playtest/solver/pilot.h"

#include "assets/sprites/levelmap.h"
#include "creatures/hyena.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/bombardier2.h"
#include "levelmap/node.h"
#include "levelmap/sandbomb.h"
#include "playtest/solver/forecast.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace trail::solver {
namespace {

constexpr int frames_to_fall = 28;
constexpr int long_press = 14;
constexpr int frames_between_calls = 30;
constexpr int track_step = 6;
/// A forecast works out three frames at once.
constexpr int forecast_step = 3;
constexpr int track_frames = seconds(32);
constexpr int track_count = 3;
// Between the bomb and a walker's centre.
constexpr double sure_hit = 42;
constexpr double sure_miss = 72;
// A blast reaches whatever box comes within 33 of the bomb's; he leaves some room for a walker who does not keep to
// his forecast way, and more for the hero, who may be given another way while the bomb falls.
constexpr double sure_reach = 26;
constexpr double clear_of_blast = 45;
// A course without a hit counts this many frames, and one on which the balloon is lost before he can call it again
// counts twice as many: from then on no call reaches it.
constexpr double balloon_lost = 3 * track_frames;
constexpr int frames_to_call_again = frames_between_calls + long_press + 15;

/// As the balloon loads it.
int bomb_force(const Game& game) {
    return game.global.signal ? 5 : 3;
}

int hits_to_kill(const Hyena& predator) {
    return predator.force / bomb_force(predator.game()) + 1;
}

/// Where the walker will be when a bomb dropped now lands.
Vec2 place_at_impact(const Walker& walker) {
    const Node* goal = walker.moving ? zone_of(walker.game(), walker.move_to) : nullptr;
    if (!goal)
        return walker.position;
    const double way_left = distance(walker.position, goal->position);
    return walker.position + polar(std::min(walker.speed * frames_to_fall, way_left), walker.direction);
}

/// From the box of a bomb dropped now to the walker's box at that place.
double reach_from_bomb(const Walker& walker, Vec2 place, const Bombardier2& balloon) {
    const Shape* shape = sprites::Sandbomb_spr.shape(0);
    const Area bomb = shape ? Area(*shape, balloon.position, Sandbomb::falling_scale, Sandbomb::falling_angle).boxed()
                            : Area(balloon.position);
    return walker.area_at(place).boxed().distance_to(bomb);
}

/// From the box of a bomb dropped now to the walker's box where he will be when it lands.
double reach_at_impact(const Walker& walker, const Bombardier2& balloon) {
    return reach_from_bomb(walker, place_at_impact(walker), balloon);
}

/// Whether a stunned predator would stay in the way of the walking hero, who counted on it moving on: it stands on
/// or walks ahead of him to the zone that he walks to, or comes toward him on his road. One who follows him is held
/// back.
bool in_way_of(const Hyena& predator, const Unit& hero) {
    if (!hero.moving)
        return false;
    const int ahead = hero.move_to;
    if (!predator.moving)
        return predator.node_id == ahead;
    const Node* goal = zone_of(hero.game(), ahead);
    const auto way_left = [goal](const Walker& walker) { return distance(walker.position, goal->position); };
    return (predator.move_to == ahead && goal && way_left(predator) < way_left(hero)) ||
           (predator.last_node == ahead && predator.move_to == hero.last_node);
}

} // namespace

Pilot::Pilot(Driver& driver, const Chart& chart, const Log_timetable& logs, bool trace, std::uint64_t dice)
    : driver_(driver), hands_(driver), chart_(chart), logs_(logs), trace_(trace), began_(driver.world().frame()),
      dice_(1 + dice) {}

bool Pilot::act(int spare_frames) {
    World& world = driver_.world();
    const Bombardier2* balloon = world.first<Bombardier2>();
    if (!driver_.global().bonus_playing || !balloon || !world.any<Unit>() || balloon->patrolling())
        return false;
    const Hyena* target = choose_target();
    if (!target)
        return false;

    if (const int reload = balloon->reload; bomb_would_tell(*balloon, *target) && hands_.drop_bomb(*balloon)) {
        if (trace_)
            std::fprintf(stderr, "%6ld balloon drops a bomb, aimed at the %s of force %d\n", world.frame() - 1 - began_,
                         type_name(*target).c_str(), target->force);
        reloaded_at_ = world.frame() + reload;
        return true;
    }
    if (!balloon->can_call_again || spare_frames < long_press || world.frame() < steers_again_)
        return false;
    steers_again_ = world.frame() + frames_between_calls;
    return steer(*balloon, *target);
}

/// The weakest predator, unless a hunter is on the hero's scent: the hero cannot outrun him, and a bomb stops him for a
/// while. He counts as on the scent for some seconds after he has last run after it, as he comes to a zone and takes it
/// up again. A bomb that can make the first kill of the level goes before that, since a kill wins the level at
/// nightfall.
const Hyena* Pilot::choose_target() {
    constexpr int hunt_memory = seconds(4);
    World& world = driver_.world();
    const Unit& hero = *world.first<Unit>();
    const Hyena* weakest = nullptr;
    for (const Hyena& predator : world.all<Hyena>())
        if (!weakest || hits_to_kill(predator) < hits_to_kill(*weakest))
            weakest = &predator;
    if (weakest && hits_to_kill(*weakest) == 1 && driver_.global().kills == 0)
        return weakest;

    const auto nearer = [&hero](const Hyena& one, const Hyena& other) {
        return distance(one.position, hero.position) < distance(other.position, hero.position);
    };
    Hyena* hunter = nullptr;
    for (Hyena& predator : world.all<Hyena>())
        if (predator.hunts() && predator.angry && (!hunter || nearer(predator, *hunter)))
            hunter = &predator;
    if (hunter) {
        hunter_ = hunter;
        hunted_until_ = world.frame() + hunt_memory;
    }
    return hunter_ && world.frame() < hunted_until_ ? hunter_.get() : weakest;
}

/// Any predator will do who is as near his end as the target, unless the bomb would also stun one in the hero's way.
bool Pilot::bomb_would_tell(const Bombardier2& balloon, const Hyena& target) const {
    World& world = driver_.world();
    const Unit& hero = *world.first<Unit>();
    const auto gap = [&balloon](const Walker& walker) { return distance(place_at_impact(walker), balloon.position); };
    const auto is_hit = [&](const Hyena& predator) {
        const bool about_to_go =
            !predator.moving && predator.frames_to_move() > 0 && predator.frames_to_move() < frames_to_fall;
        return hits_to_kill(predator) == hits_to_kill(target) &&
               (about_to_go ? gap(predator) < sure_hit / 3 : reach_at_impact(predator, balloon) < sure_reach);
    };
    const auto stuns_in_his_way = [&](const Hyena& predator) {
        return gap(predator) < sure_miss && in_way_of(predator, hero);
    };
    const Hyena* hit = balloon.canshoot && is_in_room(world, balloon.position) ? world.first<Hyena>(is_hit) : nullptr;
    if (!hit || world.first<Hyena>(stuns_in_his_way) || reach_at_impact(hero, balloon) <= clear_of_blast)
        return false;
    const std::vector<Forecast> forecasts = forecasts_of_now();
    return stays_in_reach(balloon, *hit, forecasts) && bomb_pays(balloon, forecasts);
}

std::vector<Forecast> Pilot::forecasts_of_now() const {
    World& world = driver_.world();
    std::vector<Forecast> forecasts;
    for (int i = 0; i < track_count; ++i)
        forecasts.emplace_back(chart_, logs_, *world.first<Unit>(), Quarry::none,
                               static_cast<std::uint64_t>(world.frame()) + i);
    return forecasts;
}

/// The way on that the predator seems to take is only his heading, and one who stands seems to stay. One who has just
/// come to a zone may run on at the hero a few frames later, by sight or by his scent: the forecasts, which know both,
/// must keep him within reach as well.
bool Pilot::stays_in_reach(const Bombardier2& balloon, const Hyena& predator, std::vector<Forecast> forecasts) const {
    return std::ranges::all_of(forecasts, [&](Forecast& forecast) {
        const Vec2 place = forecast.track_of(predator, forecast_step, frames_to_fall).back();
        return reach_from_bomb(predator, place, balloon) < sure_reach;
    });
}

/// Only a bomb's kill counts. A predator whom the bomb leaves too weak for the fight that he is about to have dies in
/// it, and one who is about to eat gets his force back: until the next bomb is loaded, the forecasts must show him
/// weaker for this one, and neither he nor another one killed by a fight that he would have missed.
bool Pilot::bomb_pays(const Bombardier2& balloon, const std::vector<Forecast>& forecasts) const {
    const auto worth = [](const Forecast::Fate& fate) {
        using enum Forecast::Fate::End;
        return fate.end == bomb ? fate.force_max : fate.end == fight ? -fate.force_max : -fate.force;
    };
    const int horizon = balloon.reload + frames_to_fall;
    double gain = 0;
    for (Forecast held : forecasts) {
        Forecast dropped = held;
        dropped.drop_bomb(balloon.position, frames_to_fall, bomb_force(driver_.game()));
        held.wait_until(horizon);
        dropped.wait_until(horizon);
        for (const Hyena& predator : driver_.world().all<Hyena>())
            gain += worth(dropped.fate_of(predator)) - worth(held.fate_of(predator));
    }
    return gain >= track_count;
}

int Pilot::frames_to_reload() const {
    return static_cast<int>(std::max(reloaded_at_ - driver_.world().frame(), 0L));
}

bool Pilot::steer(const Bombardier2& balloon, const Hyena& target) {
    std::vector<Track> tracks;
    for (int i = 0; i < track_count; ++i)
        tracks.push_back(Forecast(chart_, logs_, *driver_.world().first<Unit>(), Quarry::none, dice_.next())
                             .track_of(target, track_step, track_frames + frames_to_fall));

    // Every course ends at the place where the target should be soon after the next bomb is ready.
    const auto best_course_by = [&](Vec2 first) {
        double best = frames_to_a_hit(balloon, {first, track_frames, first}, tracks);
        for (int turn_at = seconds(3); turn_at < seconds(20); turn_at += seconds(3)) {
            const int due = std::max(frames_to_reload(), turn_at + seconds(5));
            best = std::min(best, frames_to_a_hit(balloon, {first, turn_at, tracks[0][due / track_step]}, tracks));
        }
        return best;
    };
    constexpr double trouble_of_a_call = 15;
    const bool under_way = balloon.moving && balloon.move_to != Balloon::straight_on;
    const Vec2 straight_on = balloon.position + polar(1, balloon.direction + 180);
    double best = best_course_by(under_way ? balloon.target : straight_on) - trouble_of_a_call;
    std::optional<Vec2> call;
    for (int id = 0; id < chart_.zone_count(); ++id) {
        const Zone& zone = chart_.zone(id);
        if (!zone.tappable || zone.node->clicked > 0 || !hands_.can_tap_near(zone.position, long_press))
            continue;
        if (const double frames = best_course_by(zone.position); frames < best) {
            best = frames;
            call = zone.position;
        }
    }
    if (call && trace_)
        std::fprintf(stderr,
                     "%6ld balloon called from (%.0f, %.0f) to (%.0f, %.0f), for the %s of force %d at (%.0f, %.0f)\n",
                     driver_.world().frame() - began_, balloon.position.x, balloon.position.y, call->x, call->y,
                     type_name(target).c_str(), target.force, target.position.x, target.position.y);
    if (call)
        hands_.tap_near(*call, long_press);
    return call.has_value();
}

/// On average over the tracks. A miss counts as a long time, and the longer the wider it is.
double Pilot::frames_to_a_hit(const Bombardier2& balloon, const Course& course,
                              const std::vector<Track>& tracks) const {
    constexpr double planned_hit = sure_hit - 12;
    constexpr double frames_for_a_miss = 6; ///< for each unit of its width
    const double speed = balloon.spd * speed_multiplier1;
    Vec2 position = balloon.position;
    double direction = balloon.direction;
    bool passed = false;
    std::vector<double> best(tracks.size(), balloon_lost);

    for (int frame = 0; frame < track_frames; frame += track_step) {
        const Vec2 goal = frame < course.turn_at ? course.first : course.second;
        const double bearing = direction_to(position, goal);
        passed = (passed && frame != course.turn_at) ||
                 (distance(position, goal) < 80 * speed && std::abs(angle_difference(direction, bearing)) > 60);
        if (!passed)
            direction = turn_slow(direction, bearing, track_step);
        else if (!chart_.room().widened(-10).contains(position) && frame < frames_to_call_again)
            return 2 * balloon_lost;
        else if (!chart_.room().widened(-10).contains(position))
            break;
        position += polar(speed * track_step, direction);
        if (frame < frames_to_reload() || !driver_.world().view.contains(position - Vec2{0, 50}))
            continue;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const double miss = distance(position, tracks[i][(frame + frames_to_fall) / track_step]) - planned_hit;
            best[i] = std::min(best[i], frame + (miss > 0 ? seconds(10) + frames_for_a_miss * miss : 0));
        }
    }
    return std::reduce(best.begin(), best.end()) / static_cast<double>(best.size());
}

} // namespace trail::solver
