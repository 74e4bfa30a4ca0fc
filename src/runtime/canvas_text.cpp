#include "runtime/canvas.h"

#include "runtime/strings.h"

namespace trail {
namespace {

/// 0 for the first of the three alignments, 0.5 for the middle one and 1 for the last.
template <class Alignment>
double share(Alignment alignment) {
    return static_cast<int>(alignment) / 2.0;
}

} // namespace

void Canvas::text(std::string_view text, Vec2 position, const Text_look& look) {
    if (!(drawing_ || check_texts) || text.empty())
        return;
    const Font used = look.font ? look.font : font;
    if (!used)
        return faults_.report("no font is set for \"" + std::string(text) + '"');
    const Align anchor = look.align.value_or(align);
    const Vec2 size = used.measure(text, look.wrap);
    const Vec2 corner{-size.x * share(anchor.across), -size.y * share(anchor.down)};
    if (check_texts) {
        const Rect covered = Rect::spanning(look.scale(corner), look.scale(corner + size)).moved(position);
        check_text(text, used, covered, look.box);
        if (!targets_.back().image)
            frame_texts_.push_back({std::string(text), covered, drawer});
    }
    if (!drawing_)
        return;

    const auto lines = used.lines(text, look.wrap.width);
    const auto draw_layer = [&](Sprite_frame Glyph::*layer, Colour tint) {
        Vec2 pen = corner;
        for (const std::u32string& line : lines) {
            pen.x = -used.line_width(line) * share(anchor.across);
            for (const char32_t code : line) {
                const Glyph& glyph = used.glyph(code);
                Sprite_frame placed = glyph.*layer;
                placed.place = placed.place.moved(pen);
                frame(placed, position, {.scale = look.scale, .angle = look.angle, .tint = tint, .alpha = look.alpha});
                pen.x += glyph.advance;
            }
            pen.y += look.wrap.spacing > 0 ? look.wrap.spacing : used.line_height();
        }
    };
    if (look.outline)
        draw_layer(&Glyph::edge, *look.outline);
    draw_layer(&Glyph::face, look.colour.value_or(colour));
}

void Canvas::check_text(std::string_view text, Font used, Rect covered, const std::optional<Rect>& box) {
    const std::string quoted = '"' + std::string(text) + '"';
    for (const std::u32string& line : used.lines(text))
        for (const char32_t code : line)
            if (!used.find(code))
                faults_.report(std::string(used.name()) + " lacks " + encode_utf8({&code, 1}) + " of " + quoted);
    if (box && !box->widened(1).contains(covered))
        faults_.report(quoted + " leaves its box");
}

} // namespace trail
