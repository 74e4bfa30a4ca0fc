#pragma once

#include "director/game_entity.h"

namespace trail {

/// Picks the level's tune and paints its two images: the ground with roads, river and forest, and the forest by night.
void build_backdrop(Game& game);
/// The painted ground over the whole view, or the bare ground while it is not painted yet.
void draw_ground(Game& game, Canvas& canvas);

/// Shows the ground image under the map, and has it painted again when it is lost.
class Level_back_obj final : public Game_entity {
public:
    Level_back_obj() { depth = depths::ground; }

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
};

} // namespace trail
