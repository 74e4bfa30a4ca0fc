#pragma once

#include "levels/backdrop_tables.h"
#include "levels/map_sizes.h"
#include "runtime/random.h"

namespace trail {

class Canvas;

/// Paints a level's ground and forest from its backdrop tables. The tables say where trees stand and roads run; which
/// tree is drawn, and the grass, ferns and pebbles between them, are left to chance.
class Landscape {
public:
    Landscape(const Level_definition& level, Rect room, std::uint64_t seed);

    void paint_day(Canvas& canvas);
    /// Every tree by moonlight, also those that stand on roads and are never seen by day.
    void paint_night(Canvas& canvas) const;

private:
    struct Tree {
        Vec2 position;
        int frame;
        bool shows_by_day;
    };

    void lay_roads(const Level_definition& level);
    void plant_forest(const Level_definition& level);
    double gap_to_trails(Vec2 point) const;
    double gap_to_water(Vec2 point) const;

    void paint_scent_patches(Canvas& canvas);
    void paint_roads(Canvas& canvas);
    void paint_verges(Canvas& canvas);
    void paint_jetties(Canvas& canvas) const;
    void paint_undergrowth(Canvas& canvas);

    Rect room_;
    int river_image_;
    Random random_;
    std::vector<Road_row> roads_;
    std::vector<Vec2> clearings_;
    std::vector<Vec2> fords_;
    std::vector<map_sizes::Capsule> waters_;
    std::vector<Tree> trees_; ///< from the back to the front
};

} // namespace trail
