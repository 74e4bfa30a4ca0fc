/*
 * Turns what the solver wants done into presses, moves and releases of the pointer, stepping the
 * game after each so that it takes effect before the next. Points come in as room coordinates and
 * lose the view's origin in on_screen, except those for tap_in_room. send and tap_near look for a
 * spot near the goal that is_clear accepts, and fall back on the goal itself when there is none.
 */
#include "playtest/solver/hands.h"

#include "dialogs/message_box.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "heroes/command_bar.h"
#include "heroes/frt_button.h"
#include "heroes/unit.h"
#include "levelmap/bombardier2.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail::solver {
namespace {

constexpr double shortest_drag = 40;
constexpr int longest_gesture = 20;

// The left edge of a view with the point in its middle, held within the room. Near a side wall it
// stops changing, so can_turn_to is false once the view rests there.
double view_x_for(const World& world, Vec2 point) {
    return std::clamp(point.x - view_width / 2, 0.0, world.bounds().width - view_width);
}

} // namespace

bool Hands::sees(Vec2 point) const {
    return world().view.contains(point);
}

bool Hands::can_turn_to(Vec2 point) const {
    return !driver_.global().bonus_playing && std::abs(view_x_for(world(), point) - world().view.x) >= shortest_drag;
}

void Hands::turn_to(Vec2 point) {
    const Controller& director = driver_.game().director();
    (void)driver_.step_until([&] { return director.button_clicked == 0; }, longest_gesture);

    // A drag that begins on a hero does not move the view.
    const double shift = view_x_for(world(), point) - world().view.x;
    // Grip and release lie evenly about the view's middle: for a shift of 300 he presses 150 right
    // of it and lets go 150 left of it.
    Vec2 grip{view_width / 2 + shift / 2, 100};
    while (world().touching<Unit>(Area::circle(grip + world().view.origin(), 40)))
        grip.y += 60;
    driver_.press(grip);
    driver_.step();
    driver_.move(grip - Vec2{shift, 0});
    driver_.step();
    driver_.release(grip - Vec2{shift, 0});
    driver_.step();
}

void Hands::send(const Unit& hero, Vec2 zone) {
    // A press on a hint bubble is the bubble's alone, so one over the hero is tapped away first.
    const bool under_bubble = on_hint_bubble(driver_.game(), hero.position);
    driver_.press(on_screen(hero.position));
    driver_.step();
    // Placed only after the step, by the view as it is then. Under a bubble the release stays on
    // the hero, so no zone is chosen.
    driver_.release(on_screen(under_bubble ? hero.position : clear_point_near(zone).value_or(zone)));
    driver_.step();
}

void Hands::command(const Unit& hero, Button_parent& button) {
    const Handle<Button_parent> wanted = button;
    tap_near(hero.position);
    // The wait also ends when the button has gone, so the handle is tested again before its
    // position is read.
    if (driver_.step_until([&] { return !wanted || sees(wanted->position); }, longest_gesture) && wanted &&
        !world().any<Overlay>())
        driver_.tap_in_room(wanted->position);
}

void Hands::tap_near(Vec2 point, int frames) {
    const Vec2 at = on_screen(clear_point_near(point, frames).value_or(point));
    driver_.press(at);
    for (int held = 0; held < frames; ++held) {
        driver_.step();
        if (world().any<Overlay>()) {
            // Letting go where the press began could answer what has just opened, so the pointer
            // is moved off first, and that move gets a frame of its own.
            const Vec2 lift = lifting_point();
            driver_.move(lift);
            driver_.step();
            driver_.release(lift);
            driver_.step();
            return;
        }
    }
    driver_.release(at);
    driver_.step();
}

/// A point of the view where letting go turns no page and presses no button.
Vec2 Hands::lifting_point() const {
    constexpr Vec2 page_reach{110, 90};
    constexpr double closing_label_below = 180, closing_label_reach = 40, button_reach = 70;
    constexpr Vec2 candidates[] = {{20, 240}, {780, 240}, {400, 20}, {400, 460}};
    for (const Vec2 candidate : candidates) {
        const Vec2 at = candidate + world().view.origin();
        const bool on_page = world().first<Tutor_box_freeze>([&](const Tutor_box_freeze& page) {
            // The second test rules out a band across the whole width: for a tap point at height
            // 100, everything between 240 and 320.
            return Rect::around(page.tap_point(), page_reach).contains(at) ||
                   std::abs(at.y - page.tap_point().y - closing_label_below) < closing_label_reach;
        }) != nullptr;
        const bool on_button = world().first<MessageBox_button>(
            [&](const MessageBox_button& button) { return distance(button.position, at) < button_reach; });
        if (!on_page && !on_button)
            return candidate;
    }
    return candidates[0];
}

bool Hands::shoot_fruit() {
    const Frt_button* button = world().first<Frt_button>();
    if (button)
        driver_.tap_in_room(button->position);
    return button;
}

bool Hands::drop_bomb(const Bombardier2& balloon) {
    constexpr double zone_tap_reach = 25;
    // Nine points 36 apart, the lowest row first and the middle of each row first: around (400,
    // 100) it begins with (400, 136), (364, 136) and (436, 136).
    for (const double down : {36, 0, -36}) {
        for (const double across : {0, -36, 36}) {
            const Vec2 point = balloon.tap_point() + Vec2{across, down};
            if (sees(point) && !world().touching<Node>(Area::circle(point, zone_tap_reach))) {
                driver_.tap_in_room(point);
                return true;
            }
        }
    }
    return false;
}

/// A press held for some frames is let go where a balloon over the map may have come in the meantime, and the release
/// would drop a bomb instead.
bool Hands::is_clear(Vec2 point, int frames) const {
    const Bombardier2* balloon = world().first<Bombardier2>();
    // A balloon that is not patrolling gets a margin for the way it can fly during the hold: speed
    // 3 over 10 frames widens 43 to 73.
    const double drift = balloon && !balloon->patrolling() ? balloon->speed * frames : 0;
    const bool drops_a_bomb = balloon && balloon->canshoot &&
                              Rect::around(balloon->tap_point(), Vec2{43, 43} + Vec2{drift, drift}).contains(point);
    return sees(point) && !drops_a_bomb && !on_hint_bubble(driver_.game(), point) &&
           !world().box_touching<Frt_button>(Area::circle(point, 17));
}

bool Hands::can_tap_near(Vec2 point, int frames) const {
    return clear_point_near(point, frames).has_value();
}

std::optional<Vec2> Hands::clear_point_near(Vec2 point, int frames) const {
    // The point itself comes first, then the rings at 12 and 24, so the nearest reach with a clear
    // spot wins.
    for (const double reach : {0, 12, 24})
        for (int angle = 0; angle < 360; angle += 45)
            if (const Vec2 candidate = point + polar(reach, angle); is_clear(candidate, frames))
                return candidate;
    return std::nullopt;
}

} // namespace trail::solver
