/*
 * Runs the balloon that the player calls to a zone and taps for bombs. A call, a new target, the
 * opening flight and the bonus all set target and a move_to value, after which steer turns the
 * balloon towards it. Once the target is passed, the balloon coasts, flies straight on out of the
 * room and returns to patrol. Calls depend on shared state: restart must have run down to 0, calls
 * must be left, and it must not be too dark.
 */
#include "levelmap/bombardier2.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/utility.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "runtime/fields.h"

namespace trail {
namespace {

// Values of `move_to` that tell what began a flight.
constexpr int bonus_flight = 1;
constexpr int redirected_flight = 100;
// Flight values must differ from patrol and straight_on, the two that step treats apart. The rest
// are all steered alike, by target.
constexpr int called_flight = 1000;

constexpr double too_dark_to_call = 0.15;
constexpr double crossing_target_distance = 200;

/// How the balloon serves, without the signal and with it.
struct Service {
    int reload;  ///< frames from one bomb to the next
    int restart; ///< frames until the calls come back, once they are used up
    int calls;
};
constexpr Service plain_service{540, 1200, 3};
constexpr Service signal_service{270, 300, 5};

const Service& service(bool with_signal) {
    return with_signal ? signal_service : plain_service;
}

} // namespace

Bombardier2::Bombardier2() {
    sprite = sprites::Bombardier2_spr;
    spd = 0.42;
}

void Bombardier2::on_create() {
    Balloon::on_create();
    reload = service(global().signal).reload;
    restart1 = service(global().signal).restart;
    // However an edited save puts it, the calls come back within the longest wait.
    restart = std::clamp(save().whole("General", "balloon_reload"), 0, plain_service.restart);
    readying_.start(5);
    greeting_.start(25);
}

double Bombardier2::flight_speed() const {
    return spd * game_speed() * speed_multiplier1 * spd_mult;
}

bool Bombardier2::in_balloon_bonus() const {
    return global().bonus_playing && director().mission_text == "balloon bonus";
}

bool Bombardier2::demonstrating() const {
    return global().level == lesson_level && !global().bonus_playing && global().level_try[lesson_level] == 1;
}

void Bombardier2::fly_to(Vec2 point) {
    target = point;
    move_to = called_flight;
    tar_draw = true;
}

void Bombardier2::start_opening_flight() {
    fly_to(position + polar(crossing_target_distance, random().real(0, 360)));
    // Points the balloon at the target at once, whereas steer would only turn it there little by
    // little.
    move_towards(target, flight_speed());
}

void Bombardier2::greet() {
    if (demonstrating()) {
        show_tutorial(game(), {"ads gru"});
        direction = 135;
    }
    if (in_balloon_bonus())
        flying_in_.start(30);
}

void Bombardier2::step() {
    hurry(coasting_, flying_in_, reloading_, returning_);
    reload_calls();
    advance_phase(tar_img, 0.1);
    if (!patrolling()) {
        // Drops the corner boost that circle_room may have left behind.
        spd_mult = 1;
        speed = flight_speed();
    }
    if (moving && move_to == straight_on) {
        direction = last_dir;
        // Without the running check each step outside would restart the timer, and the balloon
        // would never return.
        if (!is_in_room(world(), position, 30) && !returning_.running())
            returning_.start(leaving_frames);
    } else if (moving && !patrolling()) {
        steer();
    }
    // Cleared after steer, so that the flag holds just for the first steering after a new target
    // was given.
    just_retargeted_ = false;
    if (patrolling() && ready)
        circle_room();
}

void Bombardier2::reload_calls() {
    // The wait runs down only on patrol and while it is light enough.
    if (restart < game_speed() || !patrolling() || darkness(game()) >= too_dark_to_call)
        return;
    restart -= game_speed();
    if (restart == 0)
        global().balloon_calls = service(global().signal).calls;
    // At game speed 1 the wait is saved every 90 frames, and also at 0, just after the calls were
    // refilled.
    if (restart % 90 == 0) {
        save_calls();
        save().write("General", "balloon_reload", restart);
    }
}

void Bombardier2::save_calls() const {
    save().write("General", "balloon_calls", global().balloon_calls);
}

void Bombardier2::steer() {
    constexpr double coasting_distance = 80;
    const double bearing = direction_to(position, target);
    last_dir = direction = wrap_angle(turn_slow(direction, bearing, 1));
    // A balloon that turns slowly may never hit the point exactly. The target counts as passed
    // when it is within 80 steps and more than 60 degrees off the course; at speed 0.42 that is
    // within 33.6 pixels.
    const bool passed = distance(position, target) < speed * 80 && std::abs(angle_difference(direction, bearing)) > 60;
    tar_draw = !passed;
    if (!passed)
        return;
    // A new target that counts as passed at once lies too far off the course to be reached, so the
    // player is told.
    if (just_retargeted_) {
        audio().play(sounds::Balloon_wrong_snd, 9);
        if (!tutorial_open(game()))
            show_tutorial(game(), Lesson::balloon_back, {"balloon back"});
    }
    moving = false;
    // Turns the distance into frames: at speed 0.42, 80 pixels take 190. The speed must not be 0
    // here; step sets it before it steers.
    coasting_.start(static_cast<int>(std::lround(coasting_distance / speed)));
}

void Bombardier2::circle_room() {
    const Rect sides = world().bounds().widened(-40);
    // At a corner the position is beyond the inner bounds both across and down. There the balloon
    // flies eight times as fast, so that it is soon back along a side, where come_to_edge can use
    // it.
    const bool at_corner =
        (position.x < sides.x || position.x > sides.right()) && (position.y < sides.y || position.y > sides.bottom());
    spd_mult = at_corner ? 8 : 1;
    speed = flight_speed();
    steer_around_room();
}

void Bombardier2::fly_straight_on() {
    move_to = straight_on;
    moving = true;
}

void Bombardier2::return_to_patrol() {
    if (patrolling())
        return;
    move_to = patrol;
    clockwise = random().one_in(2);
    canshoot = true;
    // After a flight, further calls are taken only with the signal.
    can_call_again = global().signal;
    save_calls();
    save().write("General", "balloon_reload", 0.0);
    speed = flight_speed();
    if (in_balloon_bonus()) {
        // The short wait lets reload_calls refill the calls, and the timer begins the next
        // crossing, so the bonus flights repeat.
        restart = 4;
        flying_in_.start(10);
    }
}

/// Moves a patrolling balloon to just out of sight, and gives the direction that leads into the room from there.
/// Nothing while it is too near a corner.
std::optional<double> Bombardier2::come_to_edge(double side_margin, double top_margin, double bottom_margin) {
    const Rect room = world().bounds();
    // Patrol moves up or down beside the room and across above or below it, so the direction tells
    // which edge the balloon is at.
    const bool along_a_side =
        std::abs(angle_difference(direction, 90)) <= 5 || std::abs(angle_difference(direction, 270)) <= 5;
    if (along_a_side) {
        if (position.y < top_margin || position.y > room.bottom() - bottom_margin)
            return std::nullopt;
        position.x = position.x < 0 ? -35 : room.right() + 35;
        // Reads the position just set: -35 is left of the room and leads to 0, rightwards; the
        // other side leads to 180.
        return position.x < 0 ? 0 : 180;
    }
    if (position.x < side_margin || position.x > room.right() - side_margin)
        return std::nullopt;
    position.y = position.y < 0 ? -10 : room.bottom() + 100;
    return position.y < 0 ? 270 : 90;
}

void Bombardier2::fly_in() {
    // Taken first, because come_to_edge moves the balloon.
    const Vec2 from = position;
    const std::optional<double> inward = come_to_edge(40, 80, 60);
    if (!inward) {
        flying_in_.start(30);
        return;
    }
    target = from + polar(crossing_target_distance, *inward);
    move_to = bonus_flight;
}

void Bombardier2::answer_call(Node& zone) {
    if (!can_call_again || (patrolling() && restart != 0)) {
        advertise_signal();
    } else if (!patrolling()) {
        // Looks up the zone under the pointer by itself and does not use the one passed in.
        retarget_balloon();
    } else if (darkness(game()) <= too_dark_to_call && global().balloon_calls > 0 && come_to_edge(45, 96, 72)) {
        fly_to(zone.position);
        move_towards(target, flight_speed());
        audio().play(sounds::Balloon_call_snd, 8);
        zone.balloon_order = Node::ring_frames;
        save_calls();
        global().tutorials.clear(Lesson::balloon_call_arrow);
    }
}

void Bombardier2::advertise_signal() const {
    if (!global().signal && global().level >= signal_advert_level && !tutorial_open(game()))
        show_tutorial(game(), {"ads balloon"});
}

void Bombardier2::retarget_balloon() {
    if (!can_call_again || global().balloon_calls == 0 || restart != 0 || darkness(game()) >= too_dark_to_call)
        return;
    Node* zone = world().touching<Node>(Area::circle(pointer(), Node::hold_reach));
    if (!zone || zone->clicked > 0 || zone->click_time1 <= 12)
        return;
    // Holding on to the same zone does not repeat the sound.
    if (distance(zone->position, target) > 20)
        audio().play(sounds::Balloon_call_snd, 8);
    fly_to(zone->position);
    // Must follow fly_to, which sets called_flight.
    move_to = redirected_flight;
    moving = true;
    // If the old target was already passed, this timer would otherwise send the balloon straight
    // on and drop the new target.
    coasting_.stop();
    just_retargeted_ = true;
    zone->balloon_order = Node::ring_frames;
    save_calls();
    if (global().balloon_calls <= 0)
        save().write("General", "balloon_reload", restart1);
}

// Over the map it may fly under a command button, whose tap drops no bomb.
void Bombardier2::on_release() {
    if (director().button_clicked > 0)
        return;
    // A tap must end in the square around tap_point and less than 30 from where the press began.
    // Any other release during a flight is taken as a wish for a new target.
    const bool tapped = Rect::around(tap_point(), {40, 40}).contains(pointer()) && is_in_room(world(), position, 5) &&
                        distance(pointer(), press_) < 30;
    if (tapped && canshoot) {
        drop_bomb();
        reloading_.start(reload);
        global().tutorials.clear(Lesson::bomb_arrow);
    } else if (!tapped && !patrolling()) {
        retarget_balloon();
    }
}

void Bombardier2::expose(Fields& fields) {
    Balloon::expose(fields);
    fields.add("target_x", target.x);
    fields.add("target_y", target.y);
    fields.add("tar_draw", tar_draw);
    fields.add("reload", reload);
    fields.add("restart", restart);
    fields.add("can_call_again", can_call_again);
}

} // namespace trail
