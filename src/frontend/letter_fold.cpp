/*
 * Folds the finished last page into an envelope and sends it away. start_fold moves `page` past
 * the last one, which makes Intro2::draw call draw_fold and then advance_fold. Each stage runs
 * fold_phase_ from 0 to a quarter turn, and its sine makes the movements start fast and end
 * gently. The first two stages work on images of the page's halves, the later ones on sprites
 * alone.
 */
#include "assets/sprites/frontend.h"
#include "frontend/hand_writing.h"
#include "frontend/letter.h"

namespace trail {

namespace {

constexpr Vec2 envelope_place{170, 330};
constexpr double fold_rate = 0.065;

namespace envelope {
// The values are frame numbers of Letter_spr, so their order has to match the sprite.
enum Picture { back, front, filled, closed, sealed };
}

void draw_envelope(Canvas& canvas, envelope::Picture picture, double alpha = 1, Vec2 at = envelope_place) {
    canvas.sprite(sprites::Letter_spr, at, {.frame = static_cast<double>(picture), .alpha = alpha});
}

void draw_folded_sheet(Canvas& canvas, Vec2 at, Vec2 size, double angle) {
    canvas.sprite(sprites::Letter_paper_spr, at, {.scale = {size.x, size.y}, .angle = angle});
}

/// What the half that is being turned over casts on the other.
void draw_fold_shadow(Canvas& canvas, double left, double width) {
    canvas.stretched(sprites::Letter_shadow_spr, {left, 76, width, 328}, {.alpha = 0.4});
}

} // namespace

void Intro2::start_fold() {
    ++page;
    pen_->leave();
    // Kept for the whole fold, because the view widens from now on and a later repaint still needs
    // the original area. The right half gets the same size, starting at the crease.
    left_area_ = {view().x, view().y, centre.x - view().x, view().height};
    paint_halves(world().canvas);
}

void Intro2::paint_halves(Canvas& canvas) {
    const auto paint = [&](Vec2 origin) {
        Image half = canvas.make_image(left_area_.size());
        canvas.draw_into(half, origin, [&] { draw_page(canvas, last_page); });
        return half;
    };
    left_half_ = paint(left_area_.origin());
    right_half_ = paint({centre.x, left_area_.y});
}

/// The left half at a share of its width, or not at all for 0, and both moved left by `slide`.
void Intro2::draw_halves(Canvas& canvas, double squeeze, double slide) {
    // Paints the halves again if either image is gone.
    if (!left_half_.exists() || !right_half_.exists())
        paint_halves(canvas);
    const Vec2 crease{centre.x - slide, left_area_.y};
    canvas.image(right_half_, crease);
    // The right edge stays on the crease while the half shrinks: at 330 wide and a squeeze of 0.5
    // it starts 165 to the left of it.
    if (squeeze > 0)
        canvas.image(left_half_, crease - Vec2{left_area_.width * squeeze, 0}, {.scale = {squeeze, 1}});
}

void Intro2::draw_fold(Canvas& canvas) {
    const double done = std::sin(fold_phase_);
    switch (fold_) {
    case Fold::over:
        draw_halves(canvas, std::max(0.03, 1 - done), 20 * done);
        draw_fold_shadow(canvas, centre.x - 20 * done, 250 - 220 * done);
        break;
    case Fold::flat:
        // Takes over where the previous stage ended: the slide goes on from 20 and the shadow from
        // a width of 30.
        draw_halves(canvas, 0, 20 + 20 * done);
        draw_fold_shadow(canvas, centre.x - 20 - 20 * done, 30 + 220 * done);
        draw_folded_sheet(canvas, between({390, 244}, {505, 244}, done), {0.66, 0.76 * done}, 90);
        break;
    case Fold::to_envelope:
        // The sheet is drawn between the envelope's back and front, so it appears to slip inside.
        // The next stage keeps this order.
        draw_envelope(canvas, envelope::back, done);
        draw_folded_sheet(canvas, between({520, 243}, {105, 203}, done), between({0.66, 0.76}, {0.35, 0.41}, done),
                          90 + 120 * done);
        draw_envelope(canvas, envelope::front, done);
        break;
    case Fold::into_envelope:
        draw_envelope(canvas, envelope::back);
        draw_folded_sheet(canvas, between({105, 200}, {139, 279}, done), {0.35, 0.4}, 210);
        draw_envelope(canvas, envelope::front);
        break;
    case Fold::sealing:
        draw_envelope(canvas, envelope::filled);
        draw_envelope(canvas, envelope::closed, done);
        canvas.sprite(sprites::Letter_seal_spr, between({300, 240}, {190, 330}, done),
                      {.scale = 1 - 0.25 * done, .alpha = done});
        break;
    case Fold::leaving: draw_envelope(canvas, envelope::sealed, 1, envelope_place + Vec2{-200, 200} * done); break;
    case Fold::gone: break;
    }
}

void Intro2::advance_fold() {
    // A stage takes 25 drawings at the usual rate (25 * 0.065 = 1.625, just past pi / 2) and 35 on
    // the way to the envelope.
    fold_phase_ += fold_ == Fold::to_envelope ? 0.045 : fold_rate;
    if (fold_phase_ < pi / 2)
        return;
    fold_phase_ = 0;
    // Stages follow one another in the order in which Fold declares them, so a new one has to be
    // inserted at its place in time, before `gone`.
    fold_ = static_cast<Fold>(static_cast<int>(fold_) + 1);
    if (fold_ == Fold::to_envelope) {
        // Only the stages `over` and `flat` draw the halves, so nothing paints them again after
        // this.
        left_half_.free();
        right_half_.free();
    } else if (fold_ == Fold::gone) {
        world().canvas.rectangle(world().bounds(), colours::white, 0.1);
        // on_destroy then creates the first hero's card.
        destroy();
    }
}

} // namespace trail
