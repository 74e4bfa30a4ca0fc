#pragma once

#include "runtime/canvas.h"

namespace trail {

namespace colours {
inline constexpr Colour script = rgb(0x5e3018); ///< writing on parchment
inline constexpr Colour accent = rgb(0xb8480c); ///< the second voice on parchment
inline constexpr Colour cream = rgb(0xfff6dc);
inline constexpr Colour gold = rgb(0xffdc30);
inline constexpr Colour lime = rgb(0x9cf05a);
} // namespace colours

/// The largest scale, going down from `largest` in steps of 0.1, at which the wrapped text fits the room. It gives up
/// at a size that can still be read.
double fitting_scale(Font font, std::string_view text, Vec2 room, double largest, double spacing = 0);

/// Draws the text in the middle of the box, wrapped, at the scale of `look` or as much smaller as it needs.
void draw_fitted(Canvas& canvas, std::string_view text, Rect box, Text_look look);
/// The same on a single line.
void draw_fitted_line(Canvas& canvas, std::string_view text, Rect box, Text_look look);

/// A number in the large digits, centred. One below 0 shows as 0.
void draw_digits(Canvas& canvas, int number, Vec2 centre, Look look);
/// Where draw_digits sets the number's digits, at that centre and scale.
Rect digits_area(int number, Vec2 centre, Scale scale);

/// The sprite over its own shadow.
void draw_with_shadow(Canvas& canvas, Sprite sprite, Vec2 at, const Look& look);

} // namespace trail
