/*
 * Lays out texts, draws their glyphs and keeps notes of what was drawn. Layout works in
 * coordinates relative to position, before scale and turn, and each glyph in sight is passed to
 * frame. Checking and drawing are independent, so texts can be checked without a renderer. Notes
 * go to the current target, while remembered figures pass from one frame's map to the next, with
 * end_frame moving the maps on.
 */
#include "runtime/canvas.h"

#include "runtime/strings.h"

#include <array>
#include <optional>

namespace trail {
namespace {

/// 0 for the first of the three alignments, 0.5 for the middle one and 1 for the last.
template <class Alignment>
double share(Alignment alignment) {
    // Relies on the enumerators counting 0, 1, 2 in order.
    return static_cast<int>(alignment) / 2.0;
}

/// Where the letters of lines set from `corner` lie, their outlines included when they have them.
Area inked_area(Font font, const std::vector<std::u32string>& lines, Vec2 corner, Across across, double pitch,
                const Text_look& look, Vec2 position) {
    // Stays empty until a glyph has a picture, so that the origin does not get joined in for
    // nothing.
    std::optional<Rect> inked;
    Vec2 pen = corner;
    for (const std::u32string& line : lines) {
        // Each line is placed by its own width, as in draw_layer below; the two must agree for the
        // noted area to match the letters.
        pen.x = -font.line_width(line) * share(across);
        for (const char32_t code : line) {
            const Glyph& glyph = font.glyph(code);
            for (const Sprite_frame* layer : {&glyph.face, look.outline ? &glyph.edge : nullptr})
                if (layer && layer->place.width > 0 && layer->place.height > 0) {
                    const Rect placed = layer->place.moved(pen);
                    inked = inked ? inked->joined(placed) : placed;
                }
            pen.x += glyph.advance;
        }
        pen.y += pitch;
    }
    if (!inked)
        return {};
    const std::array corners{inked->at(0, 0), inked->at(1, 0), inked->at(1, 1), inked->at(0, 1)};
    return {Shape::polygon(corners), position, look.scale, look.angle};
}

} // namespace

void Canvas::text(std::string_view text, Vec2 position, const Text_look& look) {
    if (!(drawing_ || check_texts) || text.empty())
        return;
    const Font used = look.font ? look.font : font;
    if (!used)
        return faults_.report("no font is set for \"" + std::string(text) + '"');
    const Align anchor = look.align.value_or(align);
    const auto lines = used.lines(text, look.wrap.width);
    const Vec2 size = used.block_size(lines, look.wrap.spacing);
    // A block of 200 by 60, centred both ways, starts at (-100, -30) from position.
    const Vec2 corner{-size.x * share(anchor.across), -size.y * share(anchor.down)};
    const double pitch = look.wrap.spacing > 0 ? look.wrap.spacing : used.line_height();
    if (check_texts) {
        // Takes in the scale but not the angle; inked_area carries both.
        const Rect covered = Rect::spanning(look.scale(corner), look.scale(corner + size)).moved(position);
        check_text(text, used, covered, look.box);
        note_drawn({std::string(text), covered, drawer,
                    inked_area(used, lines, corner, anchor.across, pitch, look, position)});
    }
    if (!drawing_)
        return;

    // A line far off the target is passed over whole, and so is each glyph of a line that reaches far beyond it. A
    // glyph, placed from the pen at the line's top, stays within a line's height of its advance.
    const Vec2 across = turned({look.scale.x, 0}, look.angle), down = turned({0, look.scale.y}, look.angle);
    const auto in_sight = [&](Vec2 pen, double width) {
        const double height = used.line_height();
        const Vec2 middle = pen + Vec2{width, height} / 2;
        // Half the width or height reaches from the middle to the edge, and one more height each
        // way allows for glyphs that stick out.
        const double reach = (width / 2 + height) * std::abs(look.scale.x) + 1.5 * height * std::abs(look.scale.y);
        return shown().widened(reach).contains(position + across * middle.x + down * middle.y);
    };
    const auto draw_layer = [&](Sprite_frame Glyph::*layer, Colour tint) {
        Vec2 pen = corner;
        for (const std::u32string& line : lines) {
            const double width = used.line_width(line);
            pen.x = -width * share(anchor.across);
            if (in_sight(pen, width))
                for (const char32_t code : line) {
                    const Glyph& glyph = used.glyph(code);
                    // A copy, since moving the place must not change the font's own glyph.
                    Sprite_frame placed = glyph.*layer;
                    placed.place = placed.place.moved(pen);
                    if (in_sight(pen, glyph.advance))
                        frame(placed, position,
                              {.scale = look.scale, .angle = look.angle, .tint = tint, .alpha = look.alpha});
                    pen.x += glyph.advance;
                }
            pen.y += pitch;
        }
    };
    // All edges go down before any face, so that an outline does not cover the letter beside it.
    if (look.outline)
        draw_layer(&Glyph::edge, *look.outline);
    draw_layer(&Glyph::face, look.colour.value_or(colour));
}

void Canvas::note_figure(std::string_view name, Rect covered) {
    if (check_texts)
        note_drawn({std::string(name), covered, drawer, Area(covered)});
}

void Canvas::note_drawn(Drawn_text drawn) {
    Target& target = targets_.back();
    (target.image ? target.noted : frame_texts_).push_back(std::move(drawn));
}

double Canvas::remembered(std::string key, const std::function<double()>& work) {
    if (const auto known = figures_.find(key); known != figures_.end())
        return known->second;
    // Taking the entry over keeps it for another frame; what is not asked for is dropped by
    // end_frame. An old result comes back for a known key, so the key must hold everything that
    // `work` depends on.
    if (auto kept = last_frame_figures_.extract(key))
        return figures_.insert(std::move(kept)).position->second;
    return figures_.emplace(std::move(key), work()).first->second;
}

void Canvas::check_text(std::string_view text, Font used, Rect covered, const std::optional<Rect>& box) {
    const std::string quoted = '"' + std::string(text) + '"';
    for (const std::u32string& line : used.lines(text))
        for (const char32_t code : line)
            if (!used.find(code))
                faults_.report(std::string(used.name()) + " lacks " + encode_utf8({&code, 1}) + " of " + quoted);
    // One unit of slack lets rounding pass.
    if (box && !box->widened(1).contains(covered))
        faults_.report(quoted + " leaves its box");
}

} // namespace trail
