#pragma once

#include "director/game_entity.h"

namespace trail {

class Level_select;

/// One of the five islands of the world map. The beacon on the last one burns once the campaign is won.
class Gmap_island final : public Game_entity {
public:
    explicit Gmap_island(int picture);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
};

/// A piece of scenery on the world map, or the base under a level marker, which blinks with its marker.
class Gmap_ornament final : public Game_entity {
public:
    static constexpr int first_base = 8; ///< the frames before it are scenery

    Gmap_ornament(int picture, Scale size);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override { settling_.start(2); }
    void find_marker();

    Handle<Level_select> blinks_with_;
    Timer settling_{*this, &Gmap_ornament::find_marker};
};

} // namespace trail
