#pragma once

#include "director/tap_arrow.h"

namespace trail {

class Game;

/// What the director draws over a level: the time bar, the hint icons, the art mark, the trail of puzzle taps, the
/// marker of a balloon beyond the view and the flash of thunder.
class Head_up_display {
public:
    /// The level on which a box explains the hint icons.
    static constexpr int teaching_level = 10;
    static constexpr double hint_spacing = 0.13 * view_width;

    /// Also opens the hint icon under a long press.
    void draw(Game& game, Canvas& canvas);
    /// The part of it that shows behind a dialog.
    void draw_snapshot(Game& game, Canvas& canvas);

private:
    Tap_arrow arrow_;
};

} // namespace trail
