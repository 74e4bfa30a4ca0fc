/*
 * Draws the top bar live, as a still behind dialogs, and as the shop's header, and moves its
 * animations on. draw places the bar first, because most parts are measured from position, then
 * paints the buttons, the panel and, by room, either the hero with force and gauge or the closing
 * caption. The animation counters advance once per draw in pulse, advance_glint, advance_reading
 * and animate_portrait. The const drawing methods only paint the values they find or are given,
 * which lets the still reuse them with fixed ones.
 */
#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "director/controller.h"
#include "director/products.h"
#include "frontend/english_box.h"
#include "heroes/hero_effects.h"
#include "heroes/hero_types.h"

#include <algorithm>

namespace trail {

namespace {

// From the bar's position.
constexpr Vec2 picture_offset{0, -18};
constexpr Vec2 portrait_offset{0, -34};

constexpr int overlay_frame = 4;

namespace icon {
constexpr int shop = 2;
constexpr int library = 3;
constexpr int shop_glow = 4;
constexpr int library_glow = 5;
} // namespace icon

/// The frame at which each hero's gesture is over.
constexpr std::array<double, hero_type::count> gesture_ends{8.8, 6.8, 11.8, 8.9};

} // namespace

void English_box::draw(Canvas& canvas) {
    // Recomputed on each draw so that the bar stays at the top of the view while the map scrolls
    // beneath it.
    position = view().at(0.5, 0) + Vec2{0, band_height};
    pulse(unit1_read || (unit2_read && global().slot2.type != hero_type::none));
    // The count of 60 gives opacity 1, 45 gives 0.5, 30 gives 0, and 0 gives 1 again.
    draw_scroll_arrows(canvas, std::abs(arrow_blink_ - 30) / 30.0);

    const bool pirate_discount = has_pirate_discount(game());
    if (has_shop()) {
        const bool discount = pirate_discount || has_vakuas_discount(game());
        // Both buttons share glow_phase_. When both glow, it advances twice per draw, by 0.2 in
        // all, so they pulse at double speed.
        glow_phase_ += discount ? 0.1 : 0;
        draw_shop_button(canvas, {.notice = discount, .glow = discount, .glint = ruby_frame_});
    }
    if (has_library()) {
        const bool glowing = pirate_discount || (on_map() && my_level == lib_level_start);
        glow_phase_ += glowing ? 0.1 : 0;
        draw_library_button(canvas, glowing);
    }

    // Comes before draw_bar, so the draw that ends the animation already shows the bar at rest.
    if (reading_shown_)
        advance_reading();
    draw_bar(canvas, colours::black);
    if (on_map()) {
        animate_portrait();
        draw_standing_hero(canvas, global().slot1.type, position + portrait_offset, {.frame = portrait_frame_});
        draw_force(canvas);
        draw_gauge(canvas);
    } else {
        draw_caption(canvas);
    }
    if (has_library()) {
        draw_rubies(canvas, global().ruby - ruby_minus, ruby_frame_, true);
        // The shop button's ruby uses the same frame in draw, so the two rubies glint together.
        advance_glint();
    }
}

void English_box::draw_snapshot(Canvas& canvas) {
    position = view().at(0.5, 0) + Vec2{0, band_height};
    pulse(unit1_read || unit2_read);
    draw_scroll_arrows(canvas, 1);
    // In the shop the stall's own still picture carries the shop button.
    if (has_shop() && room() != Room::Shop_room) {
        const bool discount = has_vakuas_discount(game());
        draw_shop_button(canvas, {.notice = discount, .glow = discount});
    }
    if (has_library())
        draw_library_button(canvas, false);
    draw_bar(canvas, colours::grey);
    if (on_map()) {
        draw_with_shadow(canvas, sprites::Unit_button_spr, position + portrait_offset, {.frame = global().slot1.type});
        draw_force(canvas);
        draw_gauge(canvas);
    } else {
        draw_caption(canvas);
    }
    if (has_library())
        draw_rubies(canvas, global().ruby, 0, false);
}

void English_box::draw_shop_header(Canvas& canvas) const {
    if (has_shop())
        draw_shop_button(canvas, {.notice = has_vakuas_discount(game()), .shadowed = false});
    if (has_library())
        draw_library_button(canvas, false);
}

// Off the map the pulse always runs, since the caption fades with it. On the map it runs only
// while someone reads and there is experience to spend; otherwise flash_ keeps its last value. One
// pulse takes about 45 draws (pi / 0.07).
void English_box::pulse(bool reading) {
    if (on_map() && !(reading && global().experience > 0))
        return;
    flash_ = std::abs(std::sin(flash_phase_));
    flash_phase_ += 0.07;
}

void English_box::advance_glint() {
    // Below frame 1 the steps are small and random, so the ruby rests for 34 to 100 draws; then it
    // runs through the glint in about 23. The randomness keeps the glints from coming at a regular
    // beat.
    ruby_frame_ += ruby_frame_ < 1 ? random().real(0.01, 0.03) : 0.3;
    if (ruby_frame_ > 7.7)
        ruby_frame_ = 0;
}

void English_box::advance_reading() {
    // The ramps rise one after another: only the first that is still below 1 moves. Each needs 17
    // steps (17 * 0.06 = 1.02), so all four take 68 draws, and the next one clears them and ends
    // the animation.
    const auto rising = std::ranges::find_if(reading_ramps_, [](double ramp) { return ramp < 1; });
    if (rising != reading_ramps_.end()) {
        *rising += 0.06;
        return;
    }
    reading_ramps_ = {};
    reading_shown_ = false;
}

void English_box::animate_portrait() {
    // A type outside the heroes' range is brought to the nearest valid one, as it indexes the
    // tables below.
    const int type = std::clamp(global().slot1.type, 0, hero_type::count - 1);
    const Hero_traits& hero = hero_traits(type);
    // Creeps at random speed until the rest frame has passed, then plays the gesture at 0.2 a draw
    // up to the hero's end frame.
    portrait_frame_ += portrait_frame_ < hero.rest_frame + 1 ? random().real(0.007, 0.03) : 0.2;
    if (portrait_frame_ >= gesture_ends[type])
        portrait_frame_ = 0;
    // A narrow window makes the effect a short puff. At 0.2 a draw it is hit once or twice per
    // gesture, for instance at 5.1 and 5.3.
    if (portrait_frame_ <= 5 || portrait_frame_ >= 5.4)
        return;

    const Vec2 mouth = position + portrait_offset + hero.mouth;
    if (type == hero_type::jack) {
        // The direction is cleared on a local copy, which leaves the shared particle type as it
        // was.
        Particle_type drop = effects().water_effect1;
        drop.direction = {};
        effects().water_effect.emit(drop, mouth);
    } else if (type == hero_type::doctor) {
        // One less than the bar's depth puts the smoke in front of it.
        create<Unit_smoke>(mouth).depth = depth - 1;
    }
}

void English_box::draw_scroll_arrows(Canvas& canvas, double opacity) const {
    constexpr int arrow = 2;
    if (ride_up)
        canvas.sprite(sprites::Icons_spr, up_arrow, {.frame = arrow, .alpha = opacity});
    if (ride_down)
        canvas.sprite(sprites::Icons_spr, down_arrow, {.frame = arrow, .angle = 180, .alpha = opacity});
}

void English_box::draw_shop_button(Canvas& canvas, const Shop_button_look& look) const {
    const Vec2 at = view().origin() + Vec2{45, 40};
    // Painted from back to front: the glow, the notice, the button and then its ruby.
    if (look.glow)
        canvas.sprite(sprites::Icons3_spr, at, {.frame = icon::shop_glow, .alpha = std::abs(std::sin(glow_phase_))});
    if (look.notice) {
        const Vec2 notice = view().origin() + Vec2{185, 38};
        canvas.sprite(sprites::Discount_notice_spr, notice);
        canvas.text(text_of("Inscription vakuas has discount"), notice,
                    {.font = fonts::Font_intro,
                     .colour = colours::script,
                     .scale = 0.75,
                     .wrap = {200, 22},
                     .align = Align{},
                     .box = sprites::Discount_notice_spr.area().moved(notice)});
    }
    canvas.sprite(sprites::Icons3_spr, at, {.frame = icon::shop});
    const Vec2 ruby = at + Vec2{15, 2};
    const Look ruby_look{.frame = look.glint, .scale = 0.34};
    if (look.shadowed)
        draw_with_shadow(canvas, sprites::Ruby_spr, ruby, ruby_look);
    else
        canvas.sprite(sprites::Ruby_spr, ruby, ruby_look);
}

void English_box::draw_library_button(Canvas& canvas, bool glowing) const {
    const Vec2 at = view().origin() + Vec2{751, 45};
    if (glowing)
        canvas.sprite(sprites::Icons3_spr, at, {.frame = icon::library_glow, .alpha = std::abs(std::sin(glow_phase_))});
    canvas.sprite(sprites::Icons3_spr, at, {.frame = icon::library});
}

void English_box::draw_bar(Canvas& canvas, Colour highlight_off_map) const {
    const auto draw_layer = [&](int layer, double opacity, Colour colour = colours::white) {
        // The cap is needed because a finished reading ramp stands slightly above 1.
        canvas.sprite(sprite, position + picture_offset,
                      {.frame = layer, .scale = scale, .tint = colour, .alpha = std::min(opacity, 1.0)});
    };
    draw_layer(0, 1);
    if (reading_shown_)
        for (int step = 0; step < 4; ++step)
            draw_layer((step + 1) % 4, reading_ramps_[step]);
    draw_layer(overlay_frame, 1);
    // Flashes the overlay while there is experience to spend. Off the map the caller chooses the
    // tint.
    if (global().experience > 0 && !reading_shown_)
        draw_layer(overlay_frame, flash_, on_map() ? colours::white : highlight_off_map);
}

void English_box::draw_force(Canvas& canvas) const {
    const Hero_slot& hero = global().slot1;
    const Vec2 at = position - Vec2{0, 6};
    canvas.sprite(sprites::Force_panel_spr, at, {.scale = {1.75, 1.3}});
    // A negative force is shown as 0.
    canvas.text(std::to_string(std::max(0, hero.force)) + "/" + std::to_string(hero.force_max), at,
                {.font = fonts::Font_num2, .colour = colours::white, .align = Align{}, .outline = colours::ink});
}

void English_box::draw_caption(Canvas& canvas) const {
    const Vec2 at = position - Vec2{0, 29};
    // While closing, the caption is solid yellow; before that it pulses with flash_.
    canvas.text(text_of(closing ? "Global map closing" : "Global map close"), at,
                {.font = fonts::Font_button,
                 .colour = closing ? colours::yellow : colours::script,
                 .alpha = closing ? 1 : flash_,
                 .align = Align{},
                 .outline = closing ? colours::ink : colours::white,
                 .box = Rect::around(at, {112, 22})});
}

bool English_box::inside_panel(const Rect& box, double margin) {
    // The panel is what lies within its rounding of a smaller box. It has no hollows, so it holds the box when it holds
    // the box's corners.
    const Rect core = panel.widened(-panel_rounding);
    // With margin 0 a corner at (292, 11) has (301, 20) as its nearest core point, about 12.7
    // away, so it is inside the limit of 13. With margin 1 the limit is 12 and the box fails. A
    // margin above 13 rejects every box.
    for (const Vec2 corner : {box.at(0, 0), box.at(1, 0), box.at(0, 1), box.at(1, 1)}) {
        const Vec2 nearest{std::clamp(corner.x, core.x, core.right()), std::clamp(corner.y, core.y, core.bottom())};
        if (distance(corner, nearest) > panel_rounding - margin)
            return false;
    }
    return true;
}

void English_box::draw_rubies(Canvas& canvas, int count, double glint, bool shadowed) const {
    const Vec2 counter = view().origin() + ruby_counter;
    // Aligned to the right, the number grows leftward, so the ruby beside it can keep its place
    // however many digits there are.
    canvas.text(std::to_string(count), counter,
                {.font = game().font_num(), .colour = colours::red, .align = Align{Across::right, Down::middle}});
    const Vec2 ruby = counter + Vec2{12, 0};
    const Look ruby_look{.frame = glint, .scale = 0.42};
    if (shadowed)
        draw_with_shadow(canvas, sprites::Ruby_spr, ruby, ruby_look);
    else
        canvas.sprite(sprites::Ruby_spr, ruby, ruby_look);
}

void English_box::draw_gauge(Canvas& canvas) const {
    // Low enough to stay clear of the markers that stand lowest on an island; the dial's foot runs off the view.
    constexpr double number_height = 430;
    // The gauge takes its horizontal place from the bar and its height from the view, so it too
    // stays put while the map scrolls.
    draw_bonus_gauge(canvas, {position.x, view().y + number_height}, director().full_points, director().sel_bonus);
}

} // namespace trail
