/*
 * Works out the geometry of rivers as lists of points: curves, distances, crossings with a
 * straight way, and swims. The constructor of `Water` gathers its courses into one list and notes
 * for each point which others lie within a stroke. `swim_between` then searches that network, with
 * `crawls` pricing the bank at both ends. Strokes, costs and links are indexed by position in that
 * one list, so its order must not change once the strokes are built.
 */
#include "levels/waterways.h"

#include "levels/map_sizes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <queue>

namespace trail {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// A curve has a point about this often.
constexpr double curve_step = 10;

// Runs from `from` at t = 0 to `to` at t = 1; the outer points only shape the slope, which at
// `from` is (to - before) / 2. Neighbouring pieces agree on it and join without a kink.
Vec2 catmull_rom(Vec2 before, Vec2 from, Vec2 to, Vec2 after, double t) {
    const Vec2 cubic = (from - to) * 3 + after - before;
    const Vec2 square = before * 2 - from * 5 + to * 4 - after;
    return from + ((cubic * t + square) * t + to - before) * (t / 2);
}

/// What it costs a crocodile on the bank to reach each point of the water. It crawls no farther than it must.
std::vector<double> crawls(const Polyline& water, Vec2 seat) {
    constexpr double detour = 16;
    constexpr double effort = 1.5;
    double nearest = infinity;
    for (const Vec2 point : water)
        nearest = std::min(nearest, distance(seat, point));
    std::vector<double> costs;
    // With the nearest point 20 away, one at 36 costs 54 and one at 37 is out of reach. Swimming
    // costs 1 a unit, so some extra strokes can pay for a shorter crawl.
    for (const Vec2 point : water)
        costs.push_back(distance(seat, point) <= nearest + detour ? effort * distance(seat, point) : infinity);
    return costs;
}

} // namespace

Polyline curve_through(const Polyline& points) {
    if (points.size() < 2)
        return points;
    Polyline curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 before = points[i == 0 ? 0 : i - 1];
        const Vec2 after = points[std::min(i + 2, points.size() - 1)];
        // Points 25 apart give 3 steps, at t = 0, 1/3 and 2/3; the end is left to the next piece
        // or the last push_back, so no joint comes twice. Equal points give 0 steps and no
        // division.
        const double steps = std::ceil(distance(points[i], points[i + 1]) / curve_step);
        for (int step = 0; step < steps; ++step)
            curve.push_back(catmull_rom(before, points[i], points[i + 1], after, step / steps));
    }
    curve.push_back(points.back());
    return curve;
}

double distance_to_line(Vec2 point, const Polyline& line) {
    double nearest = infinity;
    for (std::size_t i = 1; i < line.size(); ++i)
        nearest = std::min(nearest, distance_to_segment(point, line[i - 1], line[i]));
    return nearest;
}

double distance_to_lines(Vec2 point, const std::vector<Polyline>& lines) {
    double nearest = infinity;
    for (const Polyline& line : lines)
        nearest = std::min(nearest, distance_to_line(point, line));
    return nearest;
}

std::vector<Vec2> river_crossings(const std::vector<Polyline>& courses, Vec2 from, Vec2 to) {
    std::vector<Vec2> crossings;
    for (const Polyline& course : courses) {
        for (std::size_t i = 1; i < course.size(); ++i) {
            const double side_before = cross(to - from, course[i - 1] - from);
            const double side = cross(to - from, course[i] - from);
            // Zero counts as positive, so past this line exactly one value is negative and the
            // divisor below is not zero. Values of -30 and 10 put the crossing at 0.75 of the
            // piece.
            if ((side_before < 0) == (side < 0))
                continue;
            const Vec2 point = between(course[i - 1], course[i], side_before / (side_before - side));
            // Two arms that share a bed are crossed once.
            const auto same_place = [&](Vec2 known) { return distance(known, point) < map_sizes::water; };
            // The signs speak of the endless line through both points; the distance keeps only
            // what lies between them.
            if (about(distance_to_segment(point, from, to), 0) && std::ranges::none_of(crossings, same_place))
                crossings.push_back(point);
        }
    }
    return crossings;
}

Water::Water(const std::vector<Polyline>& courses) {
    for (const Polyline& course : courses)
        points.insert(points.end(), course.begin(), course.end());
    // The points go into squares a stroke wide, so that each is compared with those of the squares around it alone.
    const auto square = [](Vec2 point) {
        return std::pair{std::floor(point.x / map_sizes::water), std::floor(point.y / map_sizes::water)};
    };
    std::map<std::pair<double, double>, std::vector<std::size_t>> squares;
    for (std::size_t i = 0; i < points.size(); ++i)
        squares[square(points[i])].push_back(i);
    strokes.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [column, row] = square(points[i]);
        for (const double x : {column - 1, column, column + 1}) {
            for (const double y : {row - 1, row, row + 1}) {
                const auto found = squares.find({x, y});
                if (found == squares.end())
                    continue;
                for (const std::size_t other : found->second) {
                    if (other != i && distance(points[i], points[other]) < map_sizes::water)
                        strokes[i].push_back(other);
                }
            }
        }
        // The squares are visited column by column, so the indices arrive out of order.
        std::ranges::sort(strokes[i]);
    }
}

Polyline swim_between(const Water& river, Vec2 from, Vec2 to) {
    const Polyline& water = river.points;
    // One past the last index means no point; in `next` it marks where the swimmer leaves the
    // water.
    const std::size_t none = water.size();
    const std::vector<double> crawl_in = crawls(water, from);
    std::vector<double> cost = crawls(water, to);
    std::vector<std::size_t> next(water.size(), none);

    // Dijkstra's search, backward from the goal, over strokes between points that are close together.
    using Entry = std::pair<double, std::size_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (std::size_t i = 0; i < water.size(); ++i) {
        if (cost[i] < infinity)
            open.emplace(cost[i], i);
    }
    std::size_t entry = none;
    double best = infinity;
    // Crawling in never lowers a cost, so once the cheapest open entry reaches `best`, nothing
    // left can beat it.
    while (!open.empty() && open.top().first < best) {
        const auto [so_far, here] = open.top();
        open.pop();
        // A point that became cheaper was queued again; its older, dearer entries are dropped
        // here.
        if (so_far > cost[here])
            continue;
        if (so_far + crawl_in[here] < best) {
            best = so_far + crawl_in[here];
            entry = here;
        }
        for (const std::size_t i : river.strokes[here]) {
            const double stroke = distance(water[here], water[i]);
            if (so_far + stroke < cost[i]) {
                cost[i] = so_far + stroke;
                // The search runs from the goal, so the link points forward along the swim.
                // Strokes hold in both directions, which is what allows searching backward.
                next[i] = here;
                open.emplace(cost[i], i);
            }
        }
    }
    if (entry == none)
        return {};

    Polyline way{from};
    for (std::size_t i = entry; i != none; i = next[i])
        way.push_back(water[i]);
    way.push_back(to);
    return way;
}

} // namespace trail
