#include "levels/tree_planter.h"

#include "levels/map_sizes.h"
#include "runtime/random.h"

#include <algorithm>
#include <cmath>

namespace trail {
namespace {

using map_sizes::Capsule;

// A tree stands on its point, with its crown above it. The crown's ragged edge may hang over what is kept clear.
constexpr Vec2 crown_offset{0, -19};
constexpr double crown_radius = 13;
constexpr double foot_radius = 3;

constexpr double longest_sidestep = 16;

Capsule disc(Vec2 centre, double radius) {
    return {centre, centre, radius};
}

/// The room that an object's picture needs.
Capsule glade_of(const Placed_object& object) {
    const Vec2 at = object.position;
    switch (object.kind) {
    case Object_kind::lake: return map_sizes::lake(object);
    case Object_kind::swamp:
    case Object_kind::rock: return {at - Vec2{7, 0}, at + Vec2{7, 0}, 18};
    case Object_kind::shaman_home: return disc(at, 27);
    case Object_kind::bee_home: return disc(at, 13);
    default: return disc(at, map_sizes::marker);
    }
}

std::vector<Capsule> open_ground(const Level_definition& level) {
    constexpr double bank = 5;
    constexpr double prop = 13;
    std::vector<Capsule> open;
    for (const Road& road : level.roads())
        open.push_back({road.from->position, road.to->position, map_sizes::road});
    for (const Zone_definition& zone : level.zones) {
        const Vec2 at = zone.position;
        open.push_back({at - Vec2{6, 0}, at + Vec2{6, 0}, map_sizes::clearing - 3});
        if (zone.apples > 0)
            open.push_back(disc(at + Vec2{zone.apple_x, zone.apple_y}, prop));
        if (zone.catacomb || zone.can_hide_unit || zone.vakuas_camp)
            open.push_back(disc(at + Vec2{zone.cave_x, zone.cave_y}, prop));
    }
    for (const Polyline& course : level.river_courses) {
        for (const Vec2 point : course)
            open.push_back(disc(point, map_sizes::water + bank));
    }
    for (const Placed_object& object : level.objects) {
        // Puzzle stones float over the forest; a gap in it would give them away.
        if (object.kind != Object_kind::mistery_node)
            open.push_back(glade_of(object));
    }
    return open;
}

bool leaves_room(const Capsule& ground, Vec2 tree) {
    return ground.gap_to(tree + crown_offset) >= crown_radius && ground.gap_to(tree) >= foot_radius;
}

/// Every place tried for a tree lies within the longest sidestep of its spot, and rounding moves it less than a unit
/// more.
constexpr double farthest_try = longest_sidestep + 1;

/// What a tree planted at a spot may meet lies within this of the spot.
const double planting_reach = longest_sidestep + length(crown_offset) + crown_radius;

/// The open ground of a plot, laid out in squares, so that a tree planted in one meets only what lies near it.
class Ground_map {
public:
    Ground_map(std::vector<Capsule> open, const Rect& area)
        : open_(std::move(open)), area_(area), columns_(static_cast<int>(std::ceil(area.width / square_side))),
          rows_(static_cast<int>(std::ceil(area.height / square_side))),
          squares_(static_cast<std::size_t>(std::max(columns_ * rows_, 0))) {
        for (std::size_t i = 0; i < open_.size(); ++i) {
            const Rect box = reach_of(open_[i]);
            for (int row = std::max(row_of(box.y), 0); row <= std::min(row_of(box.bottom()), rows_ - 1); ++row) {
                for (int column = std::max(column_of(box.x), 0);
                     column <= std::min(column_of(box.right()), columns_ - 1); ++column)
                    squares_[static_cast<std::size_t>(row * columns_ + column)].push_back(i);
            }
        }
    }

    /// The open ground within reach of a spot that may leave no room at one of the places tried there, in the order
    /// in which it was given. False when some of it leaves room at none of them.
    bool find_near(Vec2 spot, std::vector<Capsule>& near) const {
        near.clear();
        bool room_somewhere = true;
        const auto take = [&](std::size_t i) {
            const Capsule& ground = open_[i];
            const double foot_gap = ground.gap_to(spot);
            if (foot_gap >= planting_reach)
                return;
            const double crown_gap = ground.gap_to(spot + crown_offset);
            if (foot_gap < foot_radius + farthest_try || crown_gap < crown_radius + farthest_try)
                near.push_back(ground);
            if (foot_gap < foot_radius - farthest_try || crown_gap < crown_radius - farthest_try)
                room_somewhere = false;
        };
        const int column = column_of(spot.x), row = row_of(spot.y);
        if (column >= 0 && column < columns_ && row >= 0 && row < rows_) {
            for (const std::size_t i : squares_[static_cast<std::size_t>(row * columns_ + column)])
                take(i);
        } else {
            for (std::size_t i = 0; i < open_.size(); ++i)
                take(i);
        }
        return room_somewhere;
    }

private:
    /// Smaller than the reach, so that most of what a square lists is near a spot in it.
    static constexpr double square_side = 12;

    /// The spots at which the ground may leave no room at one of the places tried, and a little more.
    static Rect reach_of(const Capsule& ground) {
        const Rect span = Rect::spanning(ground.from, ground.to);
        const Rect crown = span.widened(ground.radius + crown_radius + farthest_try + 1).moved(-crown_offset);
        return crown.joined(span.widened(ground.radius + foot_radius + farthest_try + 1));
    }

    // One before the first or one past the last for a place beyond the area.
    int column_of(double x) const { return square_of(x - area_.x, columns_); }
    int row_of(double y) const { return square_of(y - area_.y, rows_); }
    static int square_of(double offset, int count) {
        return static_cast<int>(std::clamp(std::floor(offset / square_side), -1.0, static_cast<double>(count)));
    }

    std::vector<Capsule> open_;
    Rect area_;
    int columns_;
    int rows_;
    std::vector<std::vector<std::size_t>> squares_; ///< by row, then column: the open ground that reaches into each
};

/// Whether a tree has room at a place. The ground that leaves none comes first in the list after, since it mostly
/// leaves none at the next place tried beside it either.
bool has_room(Vec2 tree, std::vector<Capsule>& near) {
    const auto blocking =
        std::ranges::find_if_not(near, [&](const Capsule& ground) { return leaves_room(ground, tree); });
    if (blocking == near.end())
        return true;
    std::iter_swap(near.begin(), blocking);
    return false;
}

/// `near` is room for the open ground near the spot, kept from tree to tree.
Tree_row plant_near(Vec2 spot, const Ground_map& ground, Random& random, std::vector<Capsule>& near) {
    const bool room_somewhere = ground.find_near(spot, near);
    const Tree_row nowhere{.position = {std::round(spot.x), std::round(spot.y)}, .visibility = 0};

    // The places tried wind outward from the spot like the seeds of a sunflower.
    constexpr int tries = 24;
    constexpr double golden_angle = 137.5;
    const double first_angle = random.real(0, 360);
    // Ground so near that it leaves no room at any place tried needs no tries.
    if (!room_somewhere)
        return nowhere;
    for (int i = 0; i < tries; ++i) {
        const Vec2 tried = spot + polar(longest_sidestep * std::sqrt(1.0 * i / tries), first_angle + i * golden_angle);
        const Vec2 whole{std::round(tried.x), std::round(tried.y)};
        if (has_room(whole, near))
            return {.position = whole};
    }
    return nowhere;
}

} // namespace

std::vector<Tree_row> plant_trees(const Level_definition& level, int seed) {
    constexpr double jitter = 6;
    // The last row stands below the room, so that its crowns cover the bottom edge.
    const Rect plot{-8, 0, level.width + 16, view_height + 34};
    const Ground_map open(open_ground(level), plot.widened(jitter));
    const int rows = static_cast<int>(std::ceil(std::sqrt(level.trees * plot.height / plot.width)));
    Random random(seed);

    std::vector<Tree_row> trees;
    std::vector<Capsule> near;
    for (int row = 0; row < rows; ++row) {
        const int in_row = level.trees * (row + 1) / rows - level.trees * row / rows;
        const double stagger = row % 2 == 0 ? 0.25 : 0.75;
        for (int i = 0; i < in_row; ++i) {
            const Vec2 spot = plot.at((i + stagger) / in_row, (row + 0.5) / rows);
            const Vec2 stray{random.real(-jitter, jitter), random.real(-jitter, jitter)};
            trees.push_back(plant_near(spot + stray, open, random, near));
        }
    }
    std::ranges::stable_sort(trees, std::greater{}, [](const Tree_row& tree) { return tree.position.y; });
    return trees;
}

} // namespace trail
