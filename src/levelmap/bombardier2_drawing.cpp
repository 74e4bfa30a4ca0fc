/*
 * Draws the balloon in layers: shadow, body unless it is patrolling, loading bar and, during a
 * lesson, a finger that shows how to call it. Drawing changes state as well: alpha, the horizontal
 * mirror, the swing phase and the demonstration counter are updated in these calls, and the finger
 * itself sends the balloon off. The snapshot leaves out the bar and the lesson, and the target
 * marks of the balloons are drawn by a separate object.
 */
#include "levelmap/bombardier2.h"

#include "assets/fonts.h"
#include "assets/sprites/levelmap.h"
#include "creatures/hyena.h"
#include "dialogs/tutorial.h"
#include "director/utility.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail {
namespace {

constexpr Vec2 shadow_radii{20, 7};

} // namespace

void Bombardier2::draw(Canvas& canvas) {
    if (!ready)
        return;
    // Leaving by the bottom edge, its body is still in view when the patrol begins.
    alpha = returning_.running() ? 1.0 * returning_.left() / leaving_frames : 1;
    draw_shadow(canvas, shadow_radii);
    if (!patrolling())
        draw_body(canvas);
    draw_gauge(canvas);
    if (demonstrating() && !greeting_.running())
        draw_demonstration(canvas);
    if (global().level == lesson_level && global().tutorials.pending(Lesson::bomb_arrow) &&
        world().touching<Hyena>(Area::circle(position, 30)))
        arrow_.draw(canvas, tap_point(), 60);
}

void Bombardier2::draw_body(Canvas& canvas) {
    enum { east, north, west, south };
    // Each entry covers 45 degrees, counted from 0, and neighbours share a view: 100 / 45 gives
    // entry 2, north, and 330 / 45 gives entry 7, east.
    constexpr int frame_by_octant[] = {east, north, north, west, west, south, south, east};
    const int view_frame = frame_by_octant[static_cast<int>(wrap_angle(direction) / 45) % 8];
    // The side views have frames of their own and must not be mirrored. The other two follow the
    // horizontal velocity, and at zero velocity the last mirroring stays.
    if (view_frame == east || view_frame == west)
        scale.x = 1;
    else if (const int facing = sign(velocity().x))
        scale.x = facing;
    advance_phase(swing_, 0.05);
    canvas.sprite(sprite, body(), {view_frame, scale, 5 * std::sin(swing_), tint, alpha});
}

void Bombardier2::draw_gauge(Canvas& canvas) const {
    const Vec2 at = position - Vec2{0, 96};
    // With half of the reload left, loaded is 0.5 and the green frame is 6; an idle timer gives 1
    // and frame 11.
    const double loaded = reloading_.running() ? 1 - 1.0 * reloading_.left() / reload : 1;
    canvas.sprite(sprites::Fr_bar, at, {.alpha = alpha});
    canvas.sprite(sprites::Fr_bar, at, {.frame = 1 + 10 * loaded, .tint = colours::green, .alpha = alpha});
}

/// A finger fades in, presses on a zone, holds, lets go and fades out; the balloon obeys it.
void Bombardier2::draw_demonstration(Canvas& canvas) {
    constexpr int zone_id = 15;
    constexpr int press_begins = 10;
    constexpr int call_comes = 17;
    constexpr int over = 32;
    // One shift for each whole stage from 10 to 22, farthest at stage 16.
    constexpr double push[] = {1, 2, 4, 6, 8, 10, 12, 10, 8, 6, 4, 2, 1};
    const Node* zone = zone_of(game(), zone_id);
    if (!zone || demonstration_ >= over)
        return;

    const Vec2 base = zone->position - Vec2{20, 0};
    if (!tutorial_open(game())) {
        // Between 16 and 19 the counter runs ten times as slowly, which leaves time to read the
        // text.
        const bool holding = demonstration_ > 16 && demonstration_ < 19;
        demonstration_ += holding ? 0.05 : 0.5;
        if (holding) {
            canvas.text(
                text_of("Balloon hold"), base - Vec2{20, 60},
                {.font = fonts::Font_button, .colour = colours::white, .align = Align{}, .outline = colours::ink});
        }
    }
    // At the slow pace stage 17 lasts about twenty calls, and fly_to is called in each.
    const int stage = static_cast<int>(demonstration_);
    if (stage == call_comes)
        fly_to(zone->position);
    const bool pressing = stage >= press_begins && stage < press_begins + std::ssize(push);
    const double shift = pressing ? push[stage - press_begins] : 0;
    // Stage 5 and stage 27 both give 0.5; the finger is opaque from 10 to 22, the whole of the
    // press.
    const double opacity = std::clamp(std::min(stage, over - stage) / 10.0, 0.0, 1.0);
    canvas.sprite(sprites::Finger_spr, base + Vec2{shift, 0},
                  {.scale = shift > 1 ? 1 - shift / 100 : 1, .angle = 90, .alpha = opacity});
}

void Bombardier2::draw_snapshot(Canvas& canvas) {
    if (!ready)
        return;
    draw_shadow(canvas, shadow_radii);
    if (speed > 0 && !patrolling())
        canvas.sprite(sprite, body());
}

void Bomb_target_show::draw(Canvas& canvas) {
    for (const Bombardier2& balloon : all<Bombardier2>())
        if (canvas.drawing() && balloon.tar_draw && world().touching<Node>(balloon.target))
            canvas.sprite(sprites::Zeppelin_target, balloon.target, {.angle = 35 * std::sin(balloon.tar_img)});
}

} // namespace trail
