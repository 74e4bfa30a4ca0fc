/*
 * Paints the overlay of a level room: time bar, hint icons, balloon marker and thunder flash,
 * placed relative to the view. The live drawing also does work, since it opens a hint that is
 * being held, burns a tapped trail and fades the flash. The snapshot variant paints a smaller set
 * and takes no taps. Drawing and hit testing of the hint icons share one walk over the slots, so
 * that they agree on the places.
 */
#include "director/head_up_display.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/director.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "heroes/speed_up_obj.h"
#include "levelmap/bombardier.h"
#include "levelmap/bombardier2.h"
#include "levelmap/night.h"
#include "levelmap/puzzle.h"
#include "levelmap/shaman_home.h"

namespace trail {
namespace {

/// The bar shrinks from the left with a skull riding on its end. The night's takes the right half of the day's place.
void draw_time_bar(Game& game, Canvas& canvas) {
    const Dark_night* overlay = game.world.first<Dark_night>();
    if (!overlay)
        return;
    const Controller& director = game.director();
    const bool day = overlay->evening;
    const Sprite bar = day ? sprites::Day_time_bar : sprites::Night_time_bar;
    const Vec2 size = bar.area().size();
    // At least 1, so that a phase of no length does not divide by zero below.
    const int phase = std::max(1, day ? director.day_time : director.night_time);
    // The width already used up. `time_x` is what remains: 250 left of 1000 gives three quarters
    // of the bar, and more left than the phase holds gives 0.
    const double gone = std::clamp(1 - static_cast<double>(director.time_x) / phase, 0.0, 1.0) * size.x;

    const Vec2 middle = game.world.view.at(0.5, 0.9646);
    // The day's bar is centred on the middle and the night's starts there. With a width of 200 and
    // 50 gone, the day's end lies 50 left of the middle and the night's 50 right of it.
    const Vec2 end = middle + Vec2{gone - (day ? size.x / 2 : 0), 0};
    canvas.sprite(sprites::Time_board_spr, middle, {.frame = day ? 0 : 1});
    canvas.sprite_part(bar, {gone, 0, size.x - gone, size.y}, end);
    canvas.sprite(sprites::Skull_spr, end + Vec2{0, 3}, {.scale = 0.7});
}

/// Calls `visit(slot, place)` for the icons that show; they close up to the left.
void for_each_hint(const Game& game, auto visit) {
    Vec2 place = game.world.view.at(0.069, 0.048);
    // Slots count from 1. An empty one does not advance the place, so with slots 1 and 3 filled,
    // slot 3 shows in the second place.
    for (std::size_t slot = 1; slot <= Controller::hint_slots; ++slot) {
        if (game.director().level_hints[slot] == Controller::no_hint)
            continue;
        visit(slot, place);
        place.x += Head_up_display::hint_spacing;
    }
}

void draw_hint_icons(const Game& game, Canvas& canvas) {
    for_each_hint(game, [&](std::size_t slot, Vec2 place) {
        canvas.sprite(sprites::Ruby_hint_spr, place, {.frame = game.director().level_hints[slot]});
    });
}

void open_held_hint(Game& game) {
    constexpr int long_press = 15;
    constexpr int frames_after_opening = 15; ///< in which zone taps and drags are ignored
    constexpr Vec2 reach{0.05 * view_width, 0.063 * view_height};
    Controller& director = game.director();
    // Runs with every drawing, so a finger that stays down would open the page again and again;
    // `button_clicked`, set below, holds that off while it is above zero. The press counts from 16
    // on.
    if (!game.world.input.down || director.long_tap_art <= long_press || director.button_clicked > 0 ||
        tutorial_open(game))
        return;
    for_each_hint(game, [&](std::size_t slot, Vec2 place) {
        if (!Rect::around(place, reach).contains(game.world.pointer()))
            return;
        director.button_clicked = frames_after_opening;
        game.vibrate();
        // This lesson, while pending, is what keeps the teaching box in draw() on the screen.
        game.global.tutorials.clear(Lesson::hint_icons);
        show_hint_page(game, static_cast<int>(slot));
    });
}

void draw_teaching_box(const Game& game, Canvas& canvas) {
    constexpr Vec2 room_for_text{0.3 * view_width, 0.375 * view_height};
    const Vec2 centre = game.world.view.at(0.2, 0.5);
    const std::string& text = game.texts["Tutorial 11_2"];
    // The wrap width is in unscaled font units, so the room is divided by the scale: 300 wide at
    // scale 1.5 wraps at 200.
    const auto wrap_at = [&](double scale) { return Wrap{room_for_text.x / scale, 22}; };
    double scale = 1.5;
    // Shrinks the text in steps of 0.1 until its scaled height fits. The wrap is worked out anew
    // each time, as smaller text gets more on a line. It gives up at about 0.5, even if the text
    // is still too tall.
    while (scale > 0.5 && fonts::Font_text.height(text, wrap_at(scale)) * scale > room_for_text.y)
        scale -= 0.1;

    canvas.sprite(sprites::Speech_box_spr, centre, {.scale = 1.15});
    canvas.text(text, centre,
                {.font = fonts::Font_text,
                 .colour = colours::white,
                 .scale = scale,
                 .wrap = wrap_at(scale),
                 .align = Align{},
                 .box = Rect::around(centre, room_for_text / 2).widened(2)});
}

/// The fast-forward button's box, or none outside a level.
std::optional<Rect> fast_forward_button(Game& game) {
    const Speed_up_obj* button = game.world.first<Speed_up_obj>();
    return button ? std::optional(button->box().box()) : std::nullopt;
}

/// Marks the edge of the view beyond which a patrolling balloon is. The figure in the marker stays upright. Along the
/// bottom and the right edge the marker stops short of the fast-forward button in their corner, which would hide it.
void draw_balloon_marker(Canvas& canvas, const Rect& view, const Balloon& balloon, int frame, bool with_figure,
                         const std::optional<Rect>& button) {
    constexpr double margin = 40;
    constexpr double scale = 0.88;
    constexpr double head_reach = 20; ///< from the marker's line to the outside of its head, with a little room
    if (!balloon.patrolling())
        return;
    const Vec2 at = balloon.position;
    Vec2 last{view.right() - margin, view.bottom() - margin}; ///< on the bottom edge, and on the right edge
    // For a view ending at 960 by 640 and a button whose corner is at 880, 560, the limits drop
    // from 920 and 600 to 860 and 540.
    if (button) {
        last.x = std::min(last.x, button->x - head_reach);
        last.y = std::min(last.y, button->y - head_reach);
    }
    // Keeps the marker 40 clear of the view's corners. The limits shortened for the button apply
    // only when the balloon is past the edge they belong to; elsewhere the plain margin holds.
    const Vec2 held{std::clamp(at.x, view.x + margin, at.y > view.bottom() ? last.x : view.right() - margin),
                    std::clamp(at.y, view.y + margin, at.x > view.right() ? last.y : view.bottom() - margin)};
    const auto mark = [&](Vec2 edge, double angle) {
        // Angles run anticlockwise, with 0 for the bottom edge, so a quarter turn more points into
        // the view: up from the bottom, and left from the right edge at 90.
        const Vec2 inward = polar(1, angle + 90);
        canvas.sprite(sprites::Zeppelin_box_spr, edge + inward * 5, {.frame = frame, .scale = scale, .angle = angle});
        if (with_figure)
            canvas.sprite(sprites::Gru_small_spr, edge + inward * 18, {.frame = frame, .scale = scale});
    };
    // The sides are tested first, so a balloon past both the right and the bottom edge is marked
    // on the right only.
    if (at.x < 0)
        mark({view.x, held.y}, 270);
    else if (at.x > view.right())
        mark({view.right(), held.y}, 90);
    else if (at.y > view.bottom())
        mark({held.x, view.bottom()}, 0);
    else if (at.y < 0)
        mark({held.x, view.y}, 180);
}

void mark_own_balloon(Game& game, Canvas& canvas) {
    constexpr double too_dark = 0.15;
    const Bombardier2* balloon = game.world.first<Bombardier2>();
    if (!balloon || at_least(darkness(game), too_dark))
        return;
    // Frame 0 needs all three: the wait is over, a call is left and the balloon may be called
    // again. Otherwise the marker shows frame 1.
    const bool on_call = balloon->restart <= 0 && game.global.balloon_calls > 0 && balloon->can_call_again;
    draw_balloon_marker(canvas, game.world.view, *balloon, on_call ? 0 : 1, true, fast_forward_button(game));
}

// Drawing is also what fades the flash, so its length depends on the number of drawings: from full
// white, steps of 0.02 take about 50. Each hut keeps its own strength.
void draw_thunder_flash(Game& game, Canvas& canvas, double fading) {
    for (ShamanHome& hut : game.world.all<ShamanHome>()) {
        if (above(hut.thunder_alpha, 0)) {
            canvas.rectangle(game.world.view, colours::white, hut.thunder_alpha);
            hut.thunder_alpha -= fading;
        }
    }
}

} // namespace

void Head_up_display::draw(Game& game, Canvas& canvas) {
    if (game.room() != Room::Level_room)
        return;
    const Controller& director = game.director();
    const Rect& view = game.world.view;

    draw_time_bar(game, canvas);
    draw_hint_icons(game, canvas);
    open_held_hint(game);
    // `show_art` counts from 1, with 0 for nothing to show, while the sprite's frames count from
    // 0.
    if (director.show_art > 0)
        canvas.sprite(sprites::Art_spr, view.at(0.97, 0.052), {.frame = director.show_art - 1, .scale = 0.6});
    if (game.global.level == teaching_level && !game.global.bonus_playing && !director.starting() &&
        game.global.tutorials.pending(Lesson::hint_icons)) {
        draw_teaching_box(game, canvas);
        arrow_.draw(canvas, view.at(0.0625, 0.042), 300, 1);
    }
    // Follows open_held_hint, so `button_clicked` is already set in the frame in which a hint
    // opens.
    burn_tapped_trail(game);
    mark_own_balloon(game, canvas);
    draw_thunder_flash(game, canvas, 0.02);
}

// Leaves out the teaching box, the `show_art` picture and everything that answers the pointer.
void Head_up_display::draw_snapshot(Game& game, Canvas& canvas) {
    if (game.room() != Room::Level_room)
        return;
    draw_time_bar(game, canvas);
    draw_hint_icons(game, canvas);
    if (const Bombardier* balloon = game.world.first<Bombardier>())
        draw_balloon_marker(canvas, game.world.view, *balloon, 0, false, fast_forward_button(game));
    draw_thunder_flash(game, canvas, 0.04);
}

} // namespace trail
