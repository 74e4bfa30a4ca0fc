// How deer, monkeys, bees and crocodiles move in a forecast.

#include "playtest/solver/forecast.h"

#include "creatures/bee.h"
#include "creatures/crocodile.h"
#include "levelmap/bee_home.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail::solver {
namespace {

constexpr int settling_frames = 40;
constexpr int idling_frames = 145;
constexpr int meal_frames = 300;
constexpr double zone_edge = 17;

} // namespace

void Forecast::step(Grazer& grazer) {
    // A meal shuts out all else: until its count has run out the step ends here, before the look
    // at the scents, so an eating animal is not frightened off.
    if (grazer.grazes_for != off) {
        if (!elapse(grazer.grazes_for))
            return;
        // Ends that differ mean the meal interrupted a walk, which now goes on to the same zone.
        // Equal ends start the idle wait.
        grazer.moving = grazer.from != grazer.to;
        grazer.moves_in = grazer.moving ? off : idling_frames;
    } else if (grazer.moving) {
        walk(grazer);
    } else if (elapse(grazer.settles_in)) {
        const Node& here = *chart_->zone(grazer.to).node;
        if (grazer.monkey ? here.apples > 0 : here.flowered2)
            grazer.grazes_for = meal_frames;
        else
            grazer.moves_in = idling_frames;
    } else if (elapse(grazer.moves_in) && !roads_for(grazer).empty()) {
        set_off(grazer, dice_.pick(roads_for(grazer)));
    }

    const bool shy = grazer.grazes_for == off && (!grazer.monkey || grazer.has_ruby);
    if (shy && std::ranges::any_of(scents_, [&](const Scent& scent) { return smells(scent, grazer); }))
        flee(grazer);
}

void Forecast::walk(Grazer& grazer) {
    const Obstacle* barrier = barrier_under(grazer);
    const bool water = barrier && barrier->kind == Obstacle::Kind::water;
    // Uncovered water turns the grazer back only while the barrier's middle lies more than its
    // radius ahead: with a radius of 20, it turns at 25 and goes on at 15. The swap comes before
    // advance(), so this very step leads back.
    if (water && !logs_->covered(*barrier, frame_) &&
        dot(barrier->position - grazer.position, chart_->line(grazer.from, grazer.to).heading) > barrier->radius)
        std::swap(grazer.from, grazer.to);
    if (advance(grazer, barrier && !water ? grazer.speed / 2 : grazer.speed)) {
        grazer.settles_in = settling_frames;
        grazer.moves_in = off;
        grazer.has_eaten = false;
    }
    if (!grazer.monkey || grazer.has_eaten || !grazer.moving)
        return;
    for (int id = 0; id < chart_->zone_count(); ++id) {
        const Zone& zone = chart_->zone(id);
        if (!zone.node || zone.node->apples == 0 || distance(zone.position, grazer.position) > zone_edge)
            continue;
        // The ends of the road stay as they are, so that step() can resume it after the meal. The
        // mark for having eaten lasts until the next arrival; without it the monkey, still close
        // to the apples, would be stopped here again.
        grazer.position = zone.position;
        grazer.moving = false;
        grazer.has_eaten = true;
        grazer.grazes_for = meal_frames;
    }
}

void Forecast::flee(Grazer& grazer) {
    if (grazer.moving) {
        const auto is_near = [&](int zone) {
            return distance(grazer.position, chart_->zone(zone).position) < zone_edge;
        };
        // On a road the only escape is to turn round, and that takes both something in the way
        // ahead and nothing on the way back. Within 17 of either end the grazer keeps its course.
        if (!is_near(grazer.from) && !is_near(grazer.to) && threatened(grazer.position, grazer.to) &&
            !threatened(grazer.position, grazer.from))
            std::swap(grazer.from, grazer.to);
        return;
    }
    std::vector<int> escapes = roads_for(grazer);
    if (!grazer.monkey)
        std::erase_if(escapes, [&](int zone) { return threatened(grazer.position, zone); });
    if (!escapes.empty())
        set_off(grazer, dice_.pick(escapes));
}

bool Forecast::threatened(Vec2 position, int zone) const {
    constexpr double body_radius = 8;
    const auto in_the_way = [&](const Body& body) {
        return distance_to_segment(body.position, position, chart_->zone(zone).position) < body_radius;
    };
    return in_the_way(hero_) || std::ranges::any_of(predators_, in_the_way);
}

const std::vector<int>& Forecast::roads_for(const Grazer& grazer) const {
    const Zone& here = chart_->zone(grazer.to);
    return grazer.monkey ? here.monkey_roads : here.inner_roads;
}

void Forecast::step(Flyer& bee) {
    constexpr int rest_in_a_hive = 150, rest_on_a_zone = 90;
    if (bee.moves_in == off) {
        const double left = distance(bee.position, bee.goal);
        const double stride = bee.bee->sp * frames_in_tick_;
        // The last stride lands on the goal itself: 10 away at a stride of 4, the bee covers 4,
        // then 4 of the remaining 6, then the whole 2. At no distance the share is 1, so nothing
        // is divided by zero.
        bee.position = between(bee.position, bee.goal, left > stride ? stride / left : 1);
        if (left <= stride)
            bee.moves_in = bee.next_rest;
        return;
    }
    if (!elapse(bee.moves_in))
        return;

    int stop = no_zone;
    if (const std::vector<int>& route = bee.bee->route; !route.empty()) {
        bee.route_position = (bee.route_position + 1) % static_cast<int>(route.size());
        stop = route[static_cast<std::size_t>(bee.route_position)];
    }
    std::vector<Vec2> hives;
    // Without a route any hive farther off than 17 will do, which rules out the one the bee sits
    // at. With a route only hives at the stop count; failing those, the bee rests at the stop's
    // zone.
    for (const BeeHome& hive : bee.bee->world().all<BeeHome>())
        if (stop == no_zone ? distance(hive.position, bee.position) > zone_edge : hive.node_id == stop)
            hives.push_back(hive.position);
    bee.goal = !hives.empty() ? dice_.pick(hives) : chart_->has_zone(stop) ? chart_->zone(stop).position : bee.position;
    bee.next_rest = hives.empty() ? rest_on_a_zone : rest_in_a_hive;
}

void Forecast::step(Swimmer& crocodile) {
    constexpr int basking_frames = 240;
    constexpr double last_share = 0.02;
    if (crocodile.path) {
        const double stride = crocodile.crocodile->sp * frames_in_tick_ / crocodile.path->length();
        crocodile.path_position += crocodile.backward ? -stride : stride;
        // What is left is measured from the end being swum to: 0.985 forwards and 0.015 backwards
        // both fall within the last 0.02, and the crocodile is put on its seat.
        if ((crocodile.backward ? crocodile.path_position : 1 - crocodile.path_position) > last_share) {
            crocodile.position = crocodile.path->at(crocodile.path_position);
            return;
        }
        crocodile.position = chart_->zone(crocodile.seat).position;
        crocodile.path = nullptr;
        crocodile.moves_in = basking_frames;
    } else if (elapse(crocodile.moves_in)) {
        std::vector<int> seats;
        for (const auto& [one, other] : crocodile.crocodile->level_paths)
            if ((one == crocodile.seat || other == crocodile.seat) && chart_->crocodile_path(one, other))
                seats.push_back(one == crocodile.seat ? other : one);
        if (seats.empty())
            return;
        const int next = dice_.pick(seats);
        crocodile.path = chart_->crocodile_path(crocodile.seat, next);
        // The path is taken to run from the lower zone number to the higher: a swim from 3 to 5
        // starts at 0, one from 5 to 3 at 1.
        crocodile.backward = next < crocodile.seat;
        crocodile.path_position = crocodile.backward ? 1 : 0;
        // The seat names the goal from the moment of departure, and the arrival above relies on
        // that.
        crocodile.seat = next;
    }
}

} // namespace trail::solver
