/*
 * Draws a dialog in layers: a dimming rectangle, the panel, the question, the entry field if the
 * prompt has one, then one or two buttons. Later layers cover earlier ones, so the order of the
 * calls matters. The helpers take their places from the prompt and from fixed window coordinates,
 * and share the game's canvas.
 */
#include "director/prompt_look.h"

#include "assets/fonts.h"
#include "assets/sprites/director.h"
#include "director/game.h"
#include "runtime/prompts.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {
namespace {

constexpr Colour brown = rgb(0x5e3014);
constexpr Colour selection = rgb(0xe8a33c);
constexpr Rect entry_box = Rect::around({400, 262}, {160, 19});
constexpr int accept_frame = 0, refuse_frame = 1;

// The question gets 100 units of height above an entry field, or 166 without one.
void draw_question(Canvas& canvas, const Prompt& prompt) {
    const Rect box{230, 134, 340, prompt.has_entry() ? 100.0 : 166.0};
    // The wrap width is divided by the scale because the font measures unscaled text: at 1.2, a
    // width of 340 wraps at about 283 font units, and the height is scaled back up.
    const auto height_at = [&](double scale) {
        return fonts::Font_text.height(prompt.text, {box.width / scale}) * scale;
    };
    double scale = 1.2;
    // Shrinking ends near 0.6 even when the text is still too high, which bounds the loop.
    while (scale > 0.6 && height_at(scale) > box.height)
        scale -= 0.1;
    canvas.text(prompt.text, box.centre(),
                {.font = fonts::Font_text, .colour = brown, .scale = scale, .wrap = {box.width / scale}, .box = box});
}

/// As much of the end of the entry as fits, with a blinking caret.
void draw_entry(Canvas& canvas, const Prompt& prompt, long frame) {
    constexpr double padding = 12;
    // Decoded to whole code points, so that trimming from the front cannot split a multi-byte
    // character.
    std::u32string shown = decode_utf8(prompt.entry);
    while (fonts::Font_text.line_width(shown) > entry_box.width - 2 * padding)
        shown.erase(0, 1);
    const Vec2 start = entry_box.at(0, 0.5) + Vec2{padding, 0};
    // Measured after trimming, since the selection and the caret must match the text that is
    // drawn.
    const double width = fonts::Font_text.line_width(shown);
    canvas.sprite(sprites::Prompt_entry_spr, entry_box.centre());
    // A default that the first key replaces is shown selected.
    if (prompt.preset_ready)
        canvas.rectangle(Rect{start.x - 2, start.y - 11, width + 4, 22}, selection, 0.45);
    canvas.text(as_typed(encode_utf8(shown)), start,
                {.font = fonts::Font_text, .colour = brown, .align = Align{Across::left}});
    // Shown in the first half of each second: at 60 frames a second, frames 0 to 29 of every 60.
    if (frame % frames_per_second < frames_per_second / 2)
        canvas.rectangle(Rect::around(start + Vec2{width + 2, 0}, {0.8, 10}), brown);
}

void draw_button(Canvas& canvas, Rect place, int frame, const std::string& label) {
    canvas.sprite(sprites::Prompt_button_spr, place.centre(), {.frame = frame});
    canvas.text(
        label, place.centre(),
        {.font = fonts::Font_button, .colour = colours::white, .scale = 0.8, .outline = colours::ink, .box = place});
}

} // namespace

void draw_prompt(Game& game, const Prompt& prompt) {
    Canvas& canvas = game.world.canvas;
    // The canvas is shared, so its alignment is set to the default here and put back at the end.
    const Align align_before = std::exchange(canvas.align, {});
    canvas.rectangle(canvas.shown(), rgb(0x081828), 0.62);
    canvas.sprite(sprites::Prompt_panel_spr, {});
    draw_question(canvas, prompt);
    if (prompt.has_entry())
        draw_entry(canvas, prompt, game.world.frame());
    const bool yes_no = prompt.kind == Prompt::Kind::yes_no;
    draw_button(canvas, prompt.accept_button(), accept_frame, game.texts[yes_no ? "Prompt yes" : "Prompt ok"]);
    if (prompt.can_refuse())
        draw_button(canvas, Prompt::refuse_button, refuse_frame, game.texts[yes_no ? "Prompt no" : "Prompt cancel"]);
    canvas.align = align_before;
}

} // namespace trail
