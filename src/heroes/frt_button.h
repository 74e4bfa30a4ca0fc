#pragma once

#include "director/game_entity.h"
#include "director/tap_arrow.h"

namespace trail {

/// The fruit button in the bottom left corner, from level 11 on. A tap makes every hero on a road spend a fruit
/// charge; while the first hero walks, it shows how many he has.
class Frt_button final : public Game_entity {
public:
    Frt_button();

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas&) override {}

private:
    void on_create() override;
    void on_release() override;
    void end_step() override;

    Tap_arrow arrow_;
};

} // namespace trail
