/*
 * Draws the dial for the points gathered toward a bonus level, and holds the hop that its marker
 * shares with other tokens. The needle's angle is worked out anew from `progress` and `slot` at
 * each call, and `reached` judges by that same angle, so the picture and the answer agree.
 */
#include "dialogs/bonus_gauge.h"

#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "director/state/globals.h"

#include <algorithm>

namespace trail {

namespace {

// Rows 0 to 9 hop to the right and rows 10 to 17 go back through rows 8 to 1, so the loop closes
// without a jump.
constexpr std::array<Token_hop, Token_hop::steps> hop_table{{
    {{0, 1}, -10, 0.7},
    {{2, -5}, -10, 0.85},
    {{3, -9}, -8},
    {{4, -11}, -4},
    {{5, -12}},
    {{6, -12}},
    {{7, -11}, 4},
    {{8, -9}, 8},
    {{9, -5}, 10, 0.85},
    {{11, 1}, 10, 0.7},
    {{9, -5}, 10, 0.85},
    {{8, -9}, 8},
    {{7, -11}, 4},
    {{6, -12}},
    {{5, -12}},
    {{4, -11}, -4},
    {{3, -9}, -8},
    {{2, -5}, -10, 0.85},
}};

constexpr double start_angle = 142;
constexpr double goal_angle = 38;
constexpr int highest_shown_goal = 9899;
constexpr Vec2 pivot{0, 46}; ///< where the needle turns, with the dial's scale just clear of the plate

int need_of(int slot) {
    return bonus_point_need[static_cast<std::size_t>(std::clamp(slot, 0, bonus_count))];
}

} // namespace

const Token_hop& Token_hop::at(double step) {
    // `step` has to lie from 0 up to, but not including, 18; `advance` keeps it there.
    return hop_table[static_cast<std::size_t>(step)];
}

void Token_hop::advance(double& step) {
    // Half a row per frame: each row shows for two frames and the dance takes 36, with 17.5
    // wrapping to 0.
    step = std::fmod(step + 0.5, steps);
}

void Token_hop::draw(Canvas& canvas, Sprite sprite, Vec2 ground, Look look) const {
    // The shadow follows the hop sideways only, so it stays on the ground.
    canvas.ellipse(ground + Vec2{offset.x, 11}, {8, 2.5}, colours::ink, 0.4 * look.alpha);
    look.angle += angle;
    look.scale.y *= squash;
    canvas.sprite(sprite, ground + offset, look);
}

double Bonus_gauge::needle_angle() const {
    const int band_start = need_of(std::max(slot, 1) - 1);
    // If the band runs from 100 to 200, 150 points give a share of 0.5 and an angle of 142 - 52 =
    // 90. Points below the band rest at 142; points beyond it carry the needle past 38.
    const double share = static_cast<double>(progress - band_start) / (need_of(std::max(slot, 1)) - band_start);
    return std::min(start_angle, start_angle - share * (start_angle - goal_angle));
}

bool Bonus_gauge::reached() const {
    return at_most(needle_angle(), goal_angle);
}

void Bonus_gauge::draw(Canvas& canvas, Vec2 at) const {
    canvas.sprite(sprites::Weigher_spr, at + pivot, {.scale = shake});
    canvas.sprite(sprites::Weightarrow_spr, at + pivot, {.angle = needle_angle()});
    // Drawn after the dial and needle, to cover the pivot.
    canvas.sprite(sprites::Gauge_plate_spr, at);
    marker_hop.value_or(Token_hop{}).draw(canvas, sprites::Bonus_node_spr, at + marker_offset, {});

    if (need_of(slot) <= highest_shown_goal) {
        const Look small{.scale = {0.6 * shake.x, 0.6 * shake.y}, .tint = colours::lime};
        canvas.sprite(sprites::Slash_spr, at + Vec2{36, 1}, small);
        draw_digits(canvas, need_of(slot), at + Vec2{62, 2}, small);
    }
    if (!number_hidden)
        draw_digits(canvas, progress, at, {.scale = 0.9, .tint = colours::lime});
}

void draw_bonus_gauge(Canvas& canvas, Vec2 at, int progress, int slot) {
    Bonus_gauge{progress, slot}.draw(canvas, at);
}

} // namespace trail
