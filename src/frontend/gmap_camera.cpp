/*
 * Scrolls the world map and sends clouds over it. A press records an anchor and the view's origin,
 * step turns the held pointer into drags, and a release turns the last movement into a speed in
 * inert, which step then spends through glide. Drags and glides both go through
 * scroll_with_labels, so that the inscriptions keep up with the view. An open dialog or tutorial
 * suspends all of this. Clouds come from a timer that send_cloud restarts, and remove themselves
 * past the far edge.
 */
#include "frontend/gmap_camera.h"

#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "frontend/english_box.h"
#include "frontend/level_select.h"
#include "frontend/map_layers.h"
#include "frontend/zeppelins.h"
#include "runtime/fields.h"

namespace trail {

namespace {

/// After the campaign the wind turns.
bool wind_from_the_right(World& world) {
    return level_on_top_bar(world) > last_campaign_level;
}

} // namespace

Gmap_camera::Gmap_camera() {
    depth = map_layers::sea;
}

void Gmap_camera::on_create() {
    // Only the first wait is set here; send_cloud sets the later ones itself.
    next_cloud_.start(100);
}

bool Gmap_camera::dialog_in_the_way() const {
    return tutorial_open(game()) || dialog_open(game());
}

void Gmap_camera::on_press() {
    if (dialog_in_the_way())
        return;
    press_position = drag_anchor_ = world().input.window_position;
    inert = 0;
    view_before_drag_ = view().origin();
}

/// A press brought along from another screen, or begun under a box, drags from where it is now; its release is no
/// tap and no fling.
void Gmap_camera::on_press_joined() {
    drag_anchor_ = world().input.window_position;
    view_before_drag_ = view().origin();
}

void Gmap_camera::on_hold() {
    // From the second held frame on, the remembered origin follows the view, so a release measures
    // the latest movement and not the whole drag.
    if (!dialog_in_the_way() && ++frames_held_ >= 2)
        view_before_drag_ = view().origin();
}

void Gmap_camera::on_release() {
    if (dialog_in_the_way() || frames_held_ < 5 || pointer().y < view().y + English_box::band_height ||
        world().touching<Level_select>(Area::circle(pointer(), 5)))
        return;
    frames_held_ = 0;
    const double last_move = distance(view_before_drag_, view().origin());
    if (last_move > 5 && !any<Intro_ship>()) {
        // A last move of 20 gives a speed of 14; from about 143 upwards the cap of 100 applies.
        inert = std::min(100.0, 0.7 * last_move);
        glide_direction_ = direction_to(view_before_drag_, view().origin());
    }
}

void Gmap_camera::step() {
    // inert is left as it is here, so a glide cut short by a box goes on once the box has closed.
    if (dialog_in_the_way())
        return;
    const Input& input = world().input;
    if (holds_press() && may_drag())
        drag();
    constexpr Vec2 key_step{10, 10};
    if (input.is_down(Key::right))
        world().move_view(view().origin() + key_step);
    if (input.is_down(Key::left))
        world().move_view(view().origin() - key_step);
    if (inert > 0)
        glide();
}

bool Gmap_camera::may_drag() const {
    return !any<Intro_ship>() && !world().view_follows && !world().touching<English_box>(pointer());
}

void Gmap_camera::drag() {
    const Vec2 now = world().input.window_position;
    // The view moves against the pointer: from 300 to 280 in the window scrolls it by +20. Window
    // coordinates are used because they do not shift when the view does.
    scroll_with_labels(drag_anchor_ - now);
    drag_anchor_ = now;
}

void Gmap_camera::glide() {
    // The speed shrinks before it is used, so a glide that starts at 14 moves 12.6, then 11.34,
    // and covers at most 126 in all.
    inert *= 0.9;
    scroll_with_labels(polar(inert, glide_direction_));
    if (at_most(view().x, 0) || at_least(view().right(), world().bounds().width))
        inert = 0;
}

void Gmap_camera::scroll_with_labels(Vec2 offset) {
    const Vec2 before = view().origin();
    world().move_view(before + offset);
    // The labels shift by the distance the view really moved, read back after the move, and not by
    // the offset asked for.
    for (Inscription& label : all<Inscription>())
        label.position.x += view().x - before.x;
}

void Gmap_camera::send_cloud() {
    next_cloud_.start(seconds(random().whole(10, 15)));
    int lane = last_lane_;
    // Draws again until the lane differs from the last one, which needs a range of at least two
    // lanes to end.
    while (lane == last_lane_)
        lane = random().whole(0, 3);
    last_lane_ = lane;

    constexpr double margin = 80;
    const double x = wind_from_the_right(world()) ? world().bounds().width + margin : -margin;
    // Lanes lie 0.21 of the view height apart and the random part spans 0.125, so they never
    // overlap: lane 0 covers 0.209 to 0.334, lane 1 covers 0.419 to 0.544.
    create<Gmap_cloud>({x, view_height * (0.167 + 0.21 * lane + random().real(0.042, 0.167))});
}

void Gmap_camera::draw(Canvas& canvas) {
    canvas.sprite(sprites::Gmap_front, view().origin());
}

void Gmap_camera::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("inert", inert);
}

void Gmap_cloud::on_create() {
    sprite = sprites::Gmap_cloud_spr;
    frame_speed = 0;
    frame = random().whole(0, 1);
    scale.x = random().pick({-1, 1});
    // The sign picked before stays, so a mirrored cloud has a negative scale.x; step needs
    // std::abs for that reason.
    scale.x *= random().real(0.85, 1.15);
    speed = random().real(0.3, 0.7);
    direction = wind_from_the_right(world()) ? 180 : 0;
    // Clouds within the same ten units of height share a depth; a y of 234 gives 23 less than
    // highest_cloud.
    depth = map_layers::highest_cloud - std::floor(position.y / 10);
}

void Gmap_cloud::step() {
    const double reach = sprite.area().width / 2 * std::abs(scale.x);
    // Only the edge the cloud is heading for is tested, since it starts outside the opposite one.
    if (direction == 0 ? position.x - reach > world().bounds().width : position.x + reach < 0)
        destroy();
}

void Gmap_cloud::draw_shadow(Canvas& canvas, Scale size, double opacity) const {
    canvas.sprite(sprite, position + Vec2{0, 50},
                  {.frame = frame, .scale = {scale.x * size.x, size.y}, .tint = colours::black, .alpha = opacity});
}

void Gmap_cloud::draw(Canvas& canvas) {
    draw_shadow(canvas, 1.12, 0.25);
    draw_shadow(canvas, {0.95, 0.87}, 0.09);
    draw_self(canvas);
}

void Gmap_cloud::draw_snapshot(Canvas& canvas) {
    draw_shadow(canvas, 1.12, 0.4);
    draw_self(canvas);
}

} // namespace trail
