#pragma once

#include "playtest/solver/chart.h"

namespace trail {
class Timber;
}

namespace trail::solver {

/// When the logs that are afloat will cover the fords.
class Log_timetable {
public:
    explicit Log_timetable(const Chart& chart) : chart_(chart) {}

    /// Frames are counted from this call.
    void update(World& world);
    bool covered(const Obstacle& ford, double frame) const;

private:
    /// A stretch of a log's way, or of time, in which it covers a ford.
    struct Span {
        const Obstacle* ford;
        double from;
        double to;
    };

    std::vector<Span> survey_course(const Timber& log) const;

    const Chart& chart_;
    std::map<const Path*, std::vector<Span>> courses_;
    std::vector<Span> passes_;
};

} // namespace trail::solver
