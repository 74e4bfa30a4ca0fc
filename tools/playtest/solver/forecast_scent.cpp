// Where the hero's scent lies in a forecast.

#include "playtest/solver/forecast.h"

#include <algorithm>

namespace trail::solver {
namespace {

constexpr double scent_speed = 1.3 * speed_multiplier1;
constexpr double nose_reach = 11;
constexpr int longest_lingering = 130;

} // namespace

/// Ends the hero's scent and lays a new one: on a road, on a zone when `to` is no zone, or none when `from` is.
void Forecast::lay_scent(int from, int to) {
    if (!scents_.empty())
        scents_.back().ended = std::min(scents_.back().ended, frame_);
    std::erase_if(scents_, [this](const Scent& scent) { return frame_ - scent.ended > longest_lingering; });
    if (from != no_zone)
        scents_.push_back({.from = from, .to = to, .laid = frame_});
}

/// The scent on a road fills the stretch between the barriers that the hero is on, and draws back once he has left.
void Forecast::spread_scents() {
    const double stride = scent_speed * frames_in_tick_;
    for (Scent& scent : scents_) {
        if (scent.to == no_zone)
            continue;
        if (scent.ended != never) {
            scent.far -= stride;
            continue;
        }
        const Line& road = chart_->line(scent.from, scent.to);
        const double hero_along = road.along(hero_.position);
        scent.far = std::min(std::max(scent.far, hero_along) + stride, road.length);
        for (const Obstacle* barrier : road.obstacles) {
            const double along = road.along(barrier->position);
            if (along > hero_along)
                scent.far = std::min(scent.far, along - nose_reach);
            else
                scent.near = std::max(scent.near, along + nose_reach);
        }
    }
}

bool Forecast::smells(const Scent& scent, const Body& body) const {
    constexpr double longest_road = 340;
    const Vec2 offset = body.position - chart_->zone(scent.from).position;
    if (dot(offset, offset) > longest_road * longest_road)
        return false;
    if (scent.to != no_zone)
        return smells_on_road(scent, scent.from, scent.to, body.position);
    for (const int end : {body.from, body.to})
        if (chart_->joined(scent.from, end) && smells_on_road(scent, scent.from, end, body.position))
            return true;
    return false;
}

bool Forecast::smells_on_road(const Scent& scent, int from, int to, Vec2 position) const {
    const Line& road = chart_->line(from, to);
    if (std::abs(cross(position - road.start, road.heading)) > nose_reach)
        return false;

    double near = scent.near, far = scent.far;
    if (scent.to == no_zone) {
        near = scent_speed * std::max(frame_ - scent.ended, 0);
        far = std::min(scent_speed * (frame_ - scent.laid), road.length);
        for (const Obstacle* barrier : road.obstacles)
            far = std::min(far, road.along(barrier->position) - barrier->radius);
    }
    // A hunter senses only a band that is longer than the scent's stride: one laid by a hero who stopped on a zone
    // for a frame or two passes it by.
    const double along = road.along(position);
    return far - near > scent_speed && along > near - nose_reach && along < far + nose_reach;
}

} // namespace trail::solver
