/*
 * Foretells when logs will cover the water obstacles of the chart. update surveys each path once,
 * keeps the stretches by distance, and turns them into frames by each log's position and speed;
 * covered then only searches those passes, so its answers count from the latest update.
 */
#include "playtest/solver/log_timetable.h"

#include "levelmap/timber.h"

#include <algorithm>

namespace trail::solver {

void Log_timetable::update(World& world) {
    passes_.clear();
    for (const Timber& log : world.all<Timber>()) {
        if (!log.path())
            continue;
        if (!courses_.contains(log.path()))
            courses_[log.path()] = survey_course(log);
        // path_position is a share of the path. At 0.25 of a length of 1000 and speed 2, a stretch
        // from 300 to 340 is covered from frame 25 to 45; one already begun gets a negative start.
        const double travelled = log.path_position * log.path()->length();
        for (const Span& span : courses_[log.path()])
            if (span.to > travelled)
                passes_.push_back(
                    {span.ford, (span.from - travelled) / log.path_speed, (span.to - travelled) / log.path_speed});
    }
}

bool Log_timetable::covered(const Obstacle& ford, double frame) const {
    return std::ranges::any_of(
        passes_, [&](const Span& pass) { return pass.ford == &ford && pass.from <= frame && frame <= pass.to; });
}

std::vector<Log_timetable::Span> Log_timetable::survey_course(const Timber& log) const {
    constexpr double stride = 1;
    const Path& course = *log.path();
    std::vector<Span> spans;
    for (double along = stride; along < course.length(); along += stride) {
        const Vec2 at = course.at(along / course.length());
        const double heading = direction_to(course.at((along - stride) / course.length()), at);
        const Area shape(*log.sprite.shape(log.frame), at, log.scale, heading);
        for (const Obstacle& ford : chart_.obstacles()) {
            if (ford.kind != Obstacle::Kind::water || !shape.touches(ford.position))
                continue;
            // A gap of one missed stride does not split a stretch: touches at 11 and 13 stay
            // together, while 11 and 14 make two.
            if (spans.empty() || spans.back().ford != &ford || spans.back().to < along - 2 * stride)
                spans.push_back({&ford, along, along});
            spans.back().to = along;
        }
    }
    return spans;
}

} // namespace trail::solver
