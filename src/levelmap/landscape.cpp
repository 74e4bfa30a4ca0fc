/*
 * Turns a level's tables into a painted map, taking every free choice from one seeded generator.
 * The constructor must collect the waters, roads and clearings before it plants, because the row
 * of a tree depends on its gaps to all of them. paint_day then works from the ground upwards,
 * measuring with the same gap methods, and keeps drawing from the generator, so an added or
 * dropped random call changes everything painted after it. paint_night only reads the planted
 * trees.
 */
#include "levelmap/landscape.h"

#include "assets/sprites/levelmap.h"
#include "runtime/canvas.h"

#include <algorithm>
#include <ranges>

namespace trail {
namespace {

// Gaps are measured from the crown, 19 units above the point where the tree stands, since y grows
// downwards.
constexpr Vec2 crown_offset{0, -19};
constexpr double crown_radius = 13;
constexpr Vec2 clearing_radii{25, 19};

/// The tree sprites hold rows of variants, from the low and bright ones of the wayside to those of the deep thicket.
constexpr int tree_rows = 4;
/// The room around its crown that a tree needs to be drawn from each row.
constexpr double room_for_row[tree_rows] = {0, 16, 21, 30};

// The layers of Road_spr and Road_end_spr, in the order of painting.
enum Road_layer { grass, rim, earth, road_layers };

int any_frame(Sprite sprite, Random& random) {
    return random.whole(0, sprite.frame_count() - 1);
}

/// A frame from one of the equally long rows of a sprite.
int frame_in_row(Sprite sprite, int row, int rows, Random& random) {
    // With 12 frames in 4 rows there are 3 variants, and row 2 yields a frame from 6 to 8.
    const int variants = sprite.frame_count() / rows;
    return row * variants + random.whole(0, variants - 1);
}

/// Calls `visit` with evenly spaced points of the road, about `spacing` apart.
template <class Visit>
void walk_along(const Road_row& road, double spacing, Visit visit) {
    // A road of 100 at spacing 22 gets 4 steps, thus 5 points 25 apart. The lower limit of 1
    // prevents a division by zero on very short roads, and both ends are visited either way.
    const int steps = std::clamp(static_cast<int>(distance(road.from, road.to) / spacing), 1, 400);
    for (int i = 0; i <= steps; ++i)
        visit(between(road.from, road.to, 1.0 * i / steps));
}

} // namespace

Landscape::Landscape(const Level_definition& level, Rect room, std::uint64_t seed)
    : room_(room), river_image_(level.river_image), random_(seed) {
    for (const Polyline& course : level.river_courses) {
        // Four sections of a course are merged into one capsule. Ten points give the pieces 0 to
        // 4, 4 to 8 and 8 to 9; the min keeps the last piece inside the course.
        constexpr std::size_t stride = 4;
        for (std::size_t i = 0; i < course.size(); i += stride)
            waters_.push_back({course[i], course[std::min(i + stride, course.size() - 1)], map_sizes::water});
    }
    for (const Placed_object& object : level.objects) {
        if (object.kind == Object_kind::lake)
            waters_.push_back(map_sizes::lake(object));
        else if (object.kind == Object_kind::river)
            fords_.push_back(object.position);
    }
    lay_roads(level);
    plant_forest(level);
}

void Landscape::lay_roads(const Level_definition& level) {
    roads_ = painted_strokes(read_road_table(level.lines, level.line_count));
    // A zone with a monkey home gets no clearing, so it neither holds back trees nor has a road
    // end painted.
    for (const Zone_definition& zone : level.zones)
        if (!zone.monkey_home)
            clearings_.push_back(zone.position);
}

void Landscape::plant_forest(const Level_definition& level) {
    const std::vector<Tree_row> table = read_tree_table(level.background, level.trees);
    // Shifts the pattern of groves by up to a little more than a full wave in each direction.
    const Vec2 drift{random_.real(0, 7), random_.real(0, 7)};
    // trees_ has to run from back to front, so the table is read from its end.
    for (const Tree_row& tree : table | std::views::reverse) {
        const Vec2 crown = tree.position + crown_offset;
        const double room = std::min(gap_to_trails(crown), gap_to_water(crown));
        // Starts at the deepest row and steps down until the room suffices: a room of 18 fails 30
        // and 21 and stops at row 1. Row 0 takes whatever is left, even a negative room.
        int row = tree_rows - 1;
        while (row > 0 && room < room_for_row[row])
            --row;
        // Sunlit groves break up a large thicket.
        const double sunlight = std::sin(crown.x / 47 + drift.x) * std::cos(crown.y / 39 + drift.y);
        // Only the deepest row is broken up, into row 2 or 1. Where sunlight is negative this
        // cannot happen.
        if (row == tree_rows - 1 && sunlight > random_.real(0, 1))
            row -= random_.whole(1, 2);
        trees_.push_back(
            {tree.position, frame_in_row(sprites::Tree_spr, row, tree_rows, random_), tree.shows_by_day()});
    }
}

// Negative inside a road or clearing. The result is capped at 60 and distant roads are skipped by
// their box, which suffices because callers compare with 30 at most.
double Landscape::gap_to_trails(Vec2 point) const {
    constexpr double far = 60;
    double gap = far;
    for (const Road_row& road : roads_)
        if (Rect::spanning(road.from, road.to).widened(far).contains(point))
            gap = std::min(gap, distance_to_segment(point, road.from, road.to) - map_sizes::road);
    for (const Vec2 centre : clearings_) {
        const Vec2 offset = point - centre;
        // Squeezes the ellipse into a circle of radius 19: a point 25 to the side becomes 19 and
        // has gap 0. Sideways gaps are therefore in squeezed units, and 50 to the side gives 19,
        // not 25.
        gap = std::min(gap, length({offset.x * clearing_radii.y / clearing_radii.x, offset.y}) - clearing_radii.y);
    }
    return gap;
}

double Landscape::gap_to_water(Vec2 point) const {
    // Without any water the width of the room stands in as the gap.
    double gap = room_.width;
    for (const map_sizes::Capsule& water : waters_)
        gap = std::min(gap, water.gap_to(point));
    return gap;
}

void Landscape::paint_night(Canvas& canvas) const {
    for (const Tree& tree : trees_)
        canvas.sprite(sprites::Night_tree_spr, tree.position, {.frame = tree.frame});
}

void Landscape::paint_day(Canvas& canvas) {
    canvas.tiled(sprites::Ground_spr, room_);
    paint_scent_patches(canvas);
    paint_roads(canvas);
    paint_verges(canvas);
    // A negative image number means that the level has no river picture.
    if (river_image_ >= 0)
        canvas.sprite(sprites::River_spr, {}, {.frame = river_image_});
    paint_jetties(canvas);
    paint_undergrowth(canvas);
    for (const Tree& tree : trees_)
        if (tree.shows_by_day)
            canvas.sprite(sprites::Tree_spr, tree.position, {.frame = tree.frame});
    canvas.stretched(sprites::Daylight_spr, room_);
}

void Landscape::paint_scent_patches(Canvas& canvas) {
    constexpr int patches = 5;
    constexpr int tries = 20;
    const auto clear = [this](Vec2 spot) {
        return std::ranges::none_of(trees_, [spot](const Tree& tree) {
            return tree.shows_by_day && distance(spot, tree.position + crown_offset) < crown_radius + 14;
        });
    };
    for (int patch = 0; patch < patches; ++patch) {
        // After twenty failures the patch is given up, so a dense forest may show fewer than five.
        for (int tried = 0; tried < tries; ++tried) {
            const Vec2 spot = room_.at(random_.real(0, 1), random_.real(0, 1));
            if (clear(spot)) {
                const Scale mirror{random_.pick({1.0, -1.0}), random_.pick({1.0, -1.0})};
                canvas.sprite(sprites::Smell_texture, spot, {.scale = mirror, .alpha = 0.15});
                break;
            }
        }
    }
}

/// Roads and clearings share each layer, so that they melt into one worn surface.
void Landscape::paint_roads(Canvas& canvas) {
    // The layer is the outer loop so that no road's grass or rim covers the earth of another where
    // they cross.
    for (int layer = 0; layer < road_layers; ++layer) {
        for (const Road_row& road : roads_) {
            const double heading = direction_to(road.from, road.to);
            walk_along(road, layer == grass ? 22 : 11, [&](Vec2 point) {
                canvas.sprite(
                    sprites::Road_spr, point,
                    {.frame = frame_in_row(sprites::Road_spr, layer, road_layers, random_), .angle = heading});
            });
        }
        for (const Vec2 centre : clearings_)
            canvas.sprite(sprites::Road_end_spr, centre,
                          {.frame = frame_in_row(sprites::Road_end_spr, layer, road_layers, random_)});
    }
    for (const Road_row& road : roads_)
        canvas.line(road.from, road.to, 4, rgb(0xfff4cc), 0.4);
}

void Landscape::paint_verges(Canvas& canvas) {
    // Checks the spot against all trails, not only the one being lined, which keeps tufts of one
    // road off another that crosses it.
    const auto strew = [&](Sprite sprite, Vec2 spot, double least_gap) {
        if (gap_to_trails(spot) > least_gap)
            canvas.sprite(sprite, spot, {.frame = any_frame(sprite, random_)});
    };
    for (const Road_row& road : roads_) {
        const double across = direction_to(road.from, road.to) + 90;
        walk_along(road, 7, [&](Vec2 point) {
            const double side = random_.pick({1, -1});
            strew(sprites::Tuft_spr, point + polar(side * (map_sizes::road + random_.real(0, 2)), across), -1);
        });
    }
    for (const Vec2 centre : clearings_) {
        // Uneven steps keep the ring from looking regular. At 1.04 radii the gap is 19 * 0.04 =
        // 0.76, just above the required 0.5, so a spot fails only where another trail comes close.
        for (double bearing = random_.real(0, 20); bearing < 360; bearing += random_.real(14, 32)) {
            const Vec2 spot = centre + Scale(clearing_radii.x, clearing_radii.y)(polar(1.04, bearing));
            strew(random_.one_in(4) ? sprites::Tuft_spr : sprites::Pebble_spr, spot, 0.5);
        }
    }
}

void Landscape::paint_jetties(Canvas& canvas) const {
    for (const Vec2 ford : fords_) {
        // A ford belongs to the first road passing within 2 units of it; without one it gets no
        // jetty.
        const auto road = std::ranges::find_if(
            roads_, [ford](const Road_row& row) { return distance_to_segment(ford, row.from, row.to) < 2; });
        if (road == roads_.end())
            continue;
        for (const Vec2 end : {road->from, road->to}) {
            const double ashore = direction_to(ford, end);
            // Walks from the ford towards the road's end, a unit at a time, and puts the jetty at
            // the first point more than 1 unit from all water. It stops short of the end by a
            // clearing's radius, and that side then goes without.
            for (double reach = map_sizes::water; reach < distance(ford, end) - clearing_radii.y; ++reach) {
                const Vec2 bank = ford + polar(reach, ashore);
                if (gap_to_water(bank) > 1) {
                    canvas.sprite(sprites::Jetty_spr, bank, {.angle = ashore + 180});
                    break;
                }
            }
        }
    }
}

/// Ferns and flowers fill what the trees leave open beside the trails and the water.
void Landscape::paint_undergrowth(Canvas& canvas) {
    constexpr double spacing = 10;
    for (double y = 0; y < room_.bottom() + spacing; y += spacing) {
        for (double x = 0; x < room_.right(); x += spacing) {
            // Jitter hides the grid. Both numbers are drawn before the gap is tested, for rejected
            // spots too.
            const Vec2 spot{x + random_.real(0, spacing), y + random_.real(-3, 3)};
            const Vec2 middle = spot - Vec2{0, 4};
            // The 3 taken off keeps plants 9.5 units from water but 6.5 from trails; the upper
            // limit leaves the deep forest bare.
            const double gap = std::min(gap_to_trails(middle), gap_to_water(middle) - 3);
            if (gap > 6.5 && gap < 26)
                canvas.sprite(sprites::Undergrowth_spr, spot, {.frame = any_frame(sprites::Undergrowth_spr, random_)});
        }
    }
}

} // namespace trail
