#include "dialogs/lettering.h"

#include "assets/sprites/dialogs.h"
#include "runtime/strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace trail {

namespace {

constexpr double smallest_scale = 0.4;

/// Everything that the fit of a text depends on.
std::string fit_key(Font font, std::string_view text, Vec2 room, double largest, double spacing) {
    std::string key(font.name());
    key += '\0';
    for (const double number : {room.x, room.y, largest, spacing}) {
        const auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
        key.append(bytes.data(), bytes.size());
    }
    key += text;
    return key;
}

void draw_in_box(Canvas& canvas, std::string_view text, Rect box, Text_look look) {
    look.align = Align{};
    look.box = box.widened(1);
    canvas.text(text, box.centre(), look);
}

/// Hands each digit of the number, as draw_digits shows it, to `place` with the point that it is drawn at.
template <class Place>
void each_digit(int number, Vec2 centre, Scale scale, Place place) {
    const std::string digits = std::to_string(std::max(number, 0));
    const double pitch = 20 * scale.x;
    Vec2 at = centre - Vec2{pitch * static_cast<double>(digits.size() - 1) / 2, 0};
    for (char digit : digits) {
        place(digit - '0', at);
        at.x += pitch;
    }
}

} // namespace

double fitting_scale(Font font, std::string_view text, Vec2 room, double largest, double spacing) {
    constexpr double step = 0.1;
    if (text.empty())
        return largest;
    const std::u32string codes = decode_utf8(text);
    const double line_spacing = spacing > 0 ? spacing : font.line_height();
    // Laid out only until a line leaves the room, so that a long text is soon given up on at a size too large for it.
    const auto fits = [&](double scale) {
        bool fitting = true;
        int line_number = 0;
        const auto narrow_enough = [&](double width) { return fitting = at_most(width * scale, room.x); };
        font.each_line(
            codes, room.x / scale,
            [&](std::u32string_view line) {
                const double height = font.line_height() + line_number++ * line_spacing;
                return narrow_enough(font.line_width(line)) && (fitting = at_most(height * scale, room.y));
            },
            narrow_enough);
        return fitting;
    };
    double scale = largest;
    while (at_least(scale - step, smallest_scale) && !fits(scale))
        scale -= step;
    return scale;
}

void draw_fitted(Canvas& canvas, std::string_view text, Rect box, Text_look look) {
    if (text.empty())
        return;
    // A text stays as it is for many frames together, and a long one takes a while to fit.
    const double scale = canvas.remembered(fit_key(look.font, text, box.size(), look.scale.x, look.wrap.spacing), [&] {
        return fitting_scale(look.font, text, box.size(), look.scale.x, look.wrap.spacing);
    });
    look.scale = scale;
    look.wrap.width = box.width / scale;
    draw_in_box(canvas, text, box, look);
}

void draw_fitted_line(Canvas& canvas, std::string_view text, Rect box, Text_look look) {
    if (text.empty())
        return;
    look.scale = std::clamp(box.width / look.font.width(text), std::min(smallest_scale, look.scale.x), look.scale.x);
    draw_in_box(canvas, text, box, look);
}

void draw_digits(Canvas& canvas, int number, Vec2 centre, Look look) {
    each_digit(number, centre, look.scale, [&](int digit, Vec2 at) {
        look.frame = digit;
        canvas.sprite(sprites::Score_spr, at, look);
    });
    canvas.note_figure(std::to_string(std::max(number, 0)), digits_area(number, centre, look.scale));
}

Rect digits_area(int number, Vec2 centre, Scale scale) {
    std::optional<Rect> area;
    each_digit(number, centre, scale, [&](int digit, Vec2 at) {
        const Rect place = sprites::Score_spr.frame(digit).place;
        const Rect placed = Rect::spanning(scale(place.at(0, 0)), scale(place.at(1, 1))).moved(at);
        area = area ? area->joined(placed) : placed;
    });
    return *area;
}

void draw_with_shadow(Canvas& canvas, Sprite sprite, Vec2 at, const Look& look) {
    canvas.sprite(sprite, at + Vec2{3, 3}, {look.frame, look.scale, look.angle, colours::black, 0.4 * look.alpha});
    canvas.sprite(sprite, at, look);
}

} // namespace trail
