/*
 * Draws the common dressing of the dialogs: the dimmed scene, the parchment with its ribbon, and a
 * black iris with a round hole. The functions keep no state, so the caller sets the order, with
 * the dimming before the panel it should lie behind.
 */
#include "dialogs/panel.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/lettering.h"

namespace trail {

void dim_view(Canvas& canvas, const Rect& view, double alpha) {
    canvas.stretched(sprites::Dimmer_spr, view.widened(8), {.alpha = alpha});
}

void draw_panel(Canvas& canvas, Vec2 centre, std::string_view title, double alpha) {
    canvas.sprite(sprites::MessageBox_spr, centre, {.alpha = alpha});
    if (title.empty())
        return;
    const Vec2 ribbon = centre + Vec2{0, -126};
    canvas.sprite(sprites::Ribbon_spr, ribbon, {.alpha = alpha});
    draw_fitted_line(canvas, title, Rect::around(ribbon, {118, 20}),
                     {.font = fonts::Font_button, .colour = rgb(0xffe878), .alpha = alpha, .outline = rgb(0x5c1424)});
}

void draw_iris(Canvas& canvas, const Rect& view, Vec2 centre, double circle_scale) {
    const Rect hole = Rect::around(centre, Vec2{45, 45} * circle_scale);
    const Rect all = view.widened(1);
    // A bar turned inside out is skipped, which happens when the hole reaches past the view. With
    // the centre at x 100 and scale 4, the hole starts at -80, so a view starting at 0 needs no
    // left bar.
    const auto black_out = [&canvas](double left, double top, double right, double bottom) {
        if (left < right && top < bottom)
            canvas.rectangle({left, top, right - left, bottom - top}, colours::black);
    };

    canvas.sprite(sprites::Black_circle_spr, centre, {.scale = circle_scale, .tint = colours::black});
    black_out(all.x, all.y, all.right(), hole.y);
    black_out(all.x, hole.bottom(), all.right(), all.bottom());
    black_out(all.x, all.y, hole.x, all.bottom());
    black_out(hole.right(), all.y, all.right(), all.bottom());
}

} // namespace trail
