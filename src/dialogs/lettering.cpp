#include "dialogs/lettering.h"

#include "assets/sprites/dialogs.h"

#include <algorithm>

namespace trail {

namespace {

constexpr double smallest_scale = 0.4;

void draw_in_box(Canvas& canvas, std::string_view text, Rect box, Text_look look) {
    look.align = Align{};
    look.box = box.widened(1);
    canvas.text(text, box.centre(), look);
}

} // namespace

double fitting_scale(Font font, std::string_view text, Vec2 room, double largest, double spacing) {
    constexpr double step = 0.1;
    double scale = largest;
    for (; at_least(scale - step, smallest_scale); scale -= step) {
        const Vec2 size = font.measure(text, {room.x / scale, spacing}) * scale;
        if (at_most(size.x, room.x) && at_most(size.y, room.y))
            break;
    }
    return scale;
}

void draw_fitted(Canvas& canvas, std::string_view text, Rect box, Text_look look) {
    if (text.empty())
        return;
    const double scale = fitting_scale(look.font, text, box.size(), look.scale.x, look.wrap.spacing);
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
    const std::string digits = std::to_string(std::max(number, 0));
    const double pitch = 20 * look.scale.x;
    Vec2 at = centre - Vec2{pitch * static_cast<double>(digits.size() - 1) / 2, 0};
    for (char digit : digits) {
        look.frame = digit - '0';
        canvas.sprite(sprites::Score_spr, at, look);
        at.x += pitch;
    }
}

void draw_with_shadow(Canvas& canvas, Sprite sprite, Vec2 at, const Look& look) {
    canvas.sprite(sprite, at + Vec2{3, 3}, {look.frame, look.scale, look.angle, colours::black, 0.4 * look.alpha});
    canvas.sprite(sprite, at, look);
}

} // namespace trail
