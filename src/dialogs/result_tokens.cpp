/*
 * Moves and draws the pieces that fly over a victory dialog and feeds what they carry into its
 * Result_tally. A flying token speeds toward its target, destroys itself on arrival and then calls
 * land, which changes the tally's numbers. A coin hops in place until it is pulled away or swept,
 * and as it is destroyed it counts its point and asks another coin to go. The dialog is held by a
 * handle that is tested before use, so pieces may outlive it.
 */
#include "dialogs/result_tokens.h"

#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "dialogs/message_box.h"

#include <algorithm>

namespace trail {

namespace {

constexpr double overlap_reach = 20;
constexpr double top_edge = 0.031 * view_height;

/// Of two tokens on one spot only the newer shows.
template <class Token>
void displace_others(Token& newer) {
    for (Token& other : newer.world().template all<Token>())
        if (&other != &newer && distance(other.position, newer.position) < overlap_reach)
            other.destroy();
}

} // namespace

Result_piece::Result_piece() {
    depth = result_depth;
    frame_speed = 0;
}

Flying_token::Flying_token(MessageBox& box, int worth, Vec2 target, double acceleration, std::optional<double> spin)
    : pts(worth), box_(box), spin_(spin.value_or(0)), target_(target), acceleration_(acceleration),
      spins_at_random_(!spin) {}

void Flying_token::on_create() {
    last_view_ = view().origin();
    // At least 1, because step divides by this length and a token may start on its target.
    flight_length_ = std::max(distance(position, last_view_ + target_), 1.0);
    if (spins_at_random_)
        spin_ = random().pick({-1, 1});
}

void Flying_token::step() {
    // The target is fixed in view units, so when the view scrolls the token is shifted by the same
    // amount and keeps its place on the screen.
    position += view().origin() - std::exchange(last_view_, view().origin());
    const Vec2 target = view().origin() + target_;
    const double left = distance(position, target);

    // Opaque for the first fifth of the way, then fading: 0.7 at the halfway point and about 0.2
    // on arrival.
    alpha = std::min(left / flight_length_ + 0.2, 1.0);
    move_towards(target, speed + acceleration_);
    angle += spin_ * speed;
    // A step longer than the distance left would overshoot, so that counts as arrival.
    if (left >= speed)
        return;

    effects().reward_burst(position, 6);
    audio().play(sounds::Gold_sound, 10);
    destroy();
    if (box_)
        land(*box_->tally);
}

Pts_add_obj::Pts_add_obj(MessageBox& box, int worth, Colour colour)
    : Flying_token(box, worth, result_places::counter, 0.18, -0.25) {
    tint = colour;
}

void Pts_add_obj::step() {
    Flying_token::step();
    if (box_)
        box_->watch_coins_in(15);
}

void Pts_add_obj::land(Result_tally& tally) {
    // Where there are coins, they are this token's worth.
    if (!any<Money>())
        tally.pts += pts;
    // Each coin adds its own point as it is destroyed. Adding pts as well would count them twice:
    // three coins and a token of 3 must give 3, not 6.
    for (Money& coin : all<Money>())
        coin.sweep();
    tally.pop_counter();
}

void Pts_add_obj::draw(Canvas& canvas) {
    draw_digits(canvas, pts, position, {.scale = 0.9, .tint = tint, .alpha = alpha});
}

Ruby_add_obj::Ruby_add_obj(MessageBox& box, int rubies) : Flying_token(box, rubies, result_places::ruby_counter, 0.25) {
    sprite = sprites::Ruby_spr;
    scale = 0.5;
}

void Ruby_add_obj::land(Result_tally& tally) {
    tally.ruby_minus -= pts;
    tally.ruby_frame = 1;
}

void Ruby_add_obj::draw(Canvas& canvas) {
    draw_with_shadow(canvas, sprite, position, look());
}

Super_amulet_add::Super_amulet_add(MessageBox& box, int rubies, int kind)
    : Flying_token(box, rubies, result_places::portrait, 0.25) {
    sprite = sprites::Art_spr;
    // Kinds count from 1 and frames from 0, so kind 3 shows frame 2. Kind 0 stands for no relic
    // and has no frame here.
    frame = kind - 1;
}

void Super_amulet_add::on_create() {
    Flying_token::on_create();
    displace_others(*this);
}

void Super_amulet_add::land(Result_tally& tally) {
    tally.ruby_minus -= pts;
}

void Hopping_token::on_create() {
    hop_step_ = random().whole(0, Token_hop::steps - 1);
}

void Hopping_token::step() {
    // Both values follow from the speed alone. A coin vanishes at speed 10, so at 5 it is half
    // faded and turned by -40; at rest it is opaque and upright.
    alpha = 1 - speed / vanishing_speed_;
    angle = -8 * speed;
    if (at_most(alpha, 0))
        destroy();
}

void Hopping_token::pull_toward(Vec2 place, double strength) {
    // The direction is taken once, so the pull does not follow a view that scrolls later.
    gravity = strength * game_speed();
    gravity_direction = direction_to(position, view().origin() + place);
}

void Hopping_token::draw(Canvas& canvas) {
    if (speed > 0) {
        draw_self(canvas);
        return;
    }
    Token_hop::advance(hop_step_);
    Token_hop::at(hop_step_).draw(canvas, sprite, position, look());
}

Money::Money(MessageBox& box) : Hopping_token(10), master(box) {
    sprite = sprites::Money_spr;
}

void Money::launch_token() {
    if (speed == 0)
        departure_.start(1);
}

void Money::step() {
    Hopping_token::step();
    // Replaces the wait of 1 that launch_token may have set, which is why a coin whose steps are
    // running does not leave on that request.
    departure_.start(100);
}

void Money::depart() {
    pull_toward({360, 70 - top_edge}, 0.7);
}

void Money::sweep() {
    depart();
    destroy();
}

void Money::on_destroy() {
    // Reached by a coin that faded out and by a swept one alike, so the point is counted here for
    // both.
    if (master) {
        ++master->tally->pts;
        master->watch_coins_in(30);
        master->tally->pop_counter();
    }
    // This coin is left out of the search, or it could pass the launch to itself instead of to one
    // that remains.
    if (Money* next = world().first<Money>([this](const Money& coin) { return &coin != this; }))
        next->launch_token();
}

Jack_day::Jack_day() : Hopping_token(7) {
    sprite = sprites::Day_token_spr;
    alpha = 0;
}

void Jack_day::launch_token() {
    if (speed > 0)
        return;
    alpha = 1;
    pull_toward({view_width / 2 - 70, top_edge}, 0.4);
}

Point_add_obj::Point_add_obj(int shown, double size, Colour colour) : number(shown), size_(size) {
    tint = colour;
}

void Point_add_obj::on_create() {
    displace_others(*this);
}

bool Point_add_obj::covers(World& world, Vec2 point) {
    return world.first<Point_add_obj>(
               [point](const Point_add_obj& pop) { return distance(pop.position, point) < overlap_reach; }) != nullptr;
}

void Point_add_obj::draw(Canvas& canvas) {
    draw_digits(canvas, number, position, {.scale = shrinking_ * size_ * 0.7, .tint = tint});
    // Shrinks with each draw, not each step. The ninth draw brings the factor to 0.63, below the
    // limit, and ends the pop. At size 2 the drawn scale runs from 1.4 down to about 0.93.
    shrinking_ *= 0.95;
    if (shrinking_ < 0.65)
        destroy();
}

Point_add_obj2::Point_add_obj2(MessageBox& box, int total, int full_sum)
    : value(total), box_(box), full_sum_(full_sum) {
    // Direction 90 is up: the total first rises out of the counter, until gravity turns it back
    // toward the gauge.
    direction = 90;
    speed = 4;
    gravity = 0.5;
}

void Point_add_obj2::on_create() {
    displace_others(*this);
}

void Point_add_obj2::step() {
    const Vec2 target = view().origin() + result_places::gauge;
    size_ += 0.025;
    if (box_)
        box_->bring_ok_in(30);
    if (target.y - position.y >= speed)
        return;

    effects().reward_burst(position, 15);
    audio().play(sounds::Gold_sound, 8);
    create<Point_add_obj>(target, full_sum_, Point_add_obj::size_over_digits, colours::lime);
    destroy();
}

void Point_add_obj2::draw(Canvas& canvas) {
    draw_digits(canvas, value, position, {.scale = size_ * 0.8, .tint = colours::gold});
}

} // namespace trail
