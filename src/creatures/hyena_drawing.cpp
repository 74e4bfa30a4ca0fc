/*
 * Turns a predator's state into pictures. pose() chooses the figure and frame without changing
 * anything, then draw() or draw_snapshot() adjusts that picture for the gait and passes it to
 * draw_body(), which layers shadow, rage, body and eyes. Only draw() adds dust, stars and resting
 * signs, and it advances the footfall and the snore as it goes. The route preview comes first in
 * both, so it lies beneath the creature.
 */
#include "assets/sprites/creatures.h"
#include "creatures/companions.h"
#include "creatures/dust.h"
#include "creatures/hyena.h"
#include "creatures/wolf.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

namespace {

/// A line with paw prints that lead along it.
void draw_track(Canvas& canvas, Vec2 from, Vec2 to, Colour colour, double alpha) {
    constexpr double pace = 17;
    const double heading = direction_to(from, to);
    canvas.line(from, to, 4, colour, alpha);
    double side = 4.5;
    // Prints stop half a pace short of the end. A road of 60 gets them at 17, 34 and 51, on
    // alternating sides.
    for (double along = pace; along < distance(from, to) - pace / 2; along += pace, side = -side)
        canvas.sprite(sprites::Paw_print_spr, from + turned({along, side}, heading),
                      {.angle = heading, .alpha = alpha});
}

} // namespace

Picture Hyena::pose() const {
    Picture picture{breed_.standing, position, look()};
    // The order decides which state shows: stun hides walking, and walking hides a howl.
    if (shock > 0) {
        picture.figure = breed_.stunned;
        picture.look.frame = shock_img_ / 2;
        add_stun_wobble(picture.look, shock);
    } else if (moving) {
        picture.figure = breed_.walking;
        picture.look.frame = gait_;
    } else if (howl_figure_) {
        const int frames = howl_figure_->body.frame_count();
        picture.figure = *howl_figure_;
        // Multiplying first keeps the integer division from dropping to 0. With 12 frames and 30
        // left to wait, this gives frame 6. The clamp covers a wait longer than the howl, and the
        // -1 of a stopped timer, which would give 12.
        picture.look.frame = std::clamp(frames * (howl_frames - frames_to_move()) / howl_frames, 0, frames - 1);
    }
    return picture;
}

void Hyena::draw(Canvas& canvas) {
    draw_route_preview(canvas, colours::grey);

    const Hop hop(gait_);
    Picture picture = pose();
    if (shock == 0)
        hop.apply(picture);
    // For a kind that raises no dust, lands() is asked only in mid-air, where it returns false, so
    // no puff appears.
    if ((hop.airborne() || raises_dust()) && footfall_.lands(hop.airborne()))
        create<Dust_obj>(position);
    draw_body(canvas, picture);
    draw_stars(canvas, position);
    if (!moving)
        draw_resting_signs(canvas, snores());
}

void Hyena::draw_snapshot(Canvas& canvas) {
    draw_route_preview(canvas, colours::red);
    Picture picture = pose();
    if (shock == 0)
        keep_gait(picture);
    draw_body(canvas, picture);
}

void Hyena::draw_body(Canvas& canvas, const Picture& picture) {
    // scale.y carries no facing sign, so the length stays positive. A hyena of length 42 running
    // at scale 0.8 casts a shadow of 33.6.
    draw_shadow(canvas, position, breed_.length * scale.y, alpha);
    if (angry) {
        Look rage = picture.look;
        rage.frame = is<Wolf>() ? 1 : 0;
        canvas.sprite(sprites::Angry_hyena_spr, picture.position, rage);
    }
    if (picture.figure.over_still_frame) {
        Look still = picture.look;
        still.frame = 0;
        canvas.sprite(picture.figure.body, picture.position, still);
    }
    canvas.sprite(picture.figure.body, picture.position, picture.look);
    if (eyes_)
        eyes_->sit_on(picture);
}

void Hyena::draw_stars(Canvas& canvas, Vec2 over) const {
    if (shock > 0)
        draw_stun_stars(canvas, over - Vec2{0, breed_.headroom}, shock_img_);
}

void Hyena::draw_resting_signs(Canvas& canvas, bool snoring) {
    if (snoring)
        snore_.draw(canvas, position - Vec2{0, breed_.headroom}, my_color);
    draw_force_panel(canvas, position, force);
}

/// With every pulse of the howl the announced roads appear one after the other, and fade together.
void Hyena::draw_route_preview(Canvas& canvas, Colour colour) const {
    // The second road shows once the radius passes 30, the third once it passes 60. At 75 all are
    // at half strength, and at 150 they are gone.
    const double pulse = howl_radius / 150;
    if (!howling() || pulse >= 1 || !canvas.drawing())
        return;
    Vec2 from = position;
    for (int road = 0; road < roads_previewed() && (road == 0 || pulse > 0.2 * road); ++road) {
        const Node* to = zone_of(game(), announced[static_cast<std::size_t>(road)]);
        // Each road starts where the last one ended, so a missing zone ends the preview.
        if (!to)
            return;
        draw_track(canvas, from, to->position, colour, 1 - pulse);
        from = to->position;
    }
}

/// A hero on the map who knows wildlife reads one road more from a howl.
int Hyena::roads_previewed() const {
    const int skill_needed = is<Wolf>() ? 2 : 1;
    const auto knows = [&](const Unit& hero) { return hero.on_map() && hero.life_skill >= skill_needed; };
    // One such hero is enough. Even 3 stays within the four announced zones that the preview
    // indexes.
    return world().first<Unit>(knows) ? 3 : 2;
}

} // namespace trail
