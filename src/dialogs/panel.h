#pragma once

#include "runtime/canvas.h"

namespace trail {

/// The free parchment between a panel's ribbon and its buttons, from the panel's middle.
inline constexpr Rect writing_area{-204, -88, 408, 178};
/// All of a panel's parchment that lettering may take, from its middle: inside the ragged edge, clear of the boards and
/// their nails.
inline constexpr Rect parchment_area{-212, -112, 424, 226};

/// Darkens the scene behind a box that has faded in so far.
void dim_view(Canvas& canvas, const Rect& view, double alpha = 1);
/// Parchment on boards, with the title on a ribbon unless it is empty.
void draw_panel(Canvas& canvas, Vec2 centre, std::string_view title, double alpha = 1);

/// Blacks out the view but for a round hole, whose radius is 45 units at scale 1.
void draw_iris(Canvas& canvas, const Rect& view, Vec2 centre, double circle_scale);

} // namespace trail
