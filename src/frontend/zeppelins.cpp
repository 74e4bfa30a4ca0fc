/*
 * Flies the airship over the world map, for a new profile and between levels. Both airships call
 * fly at each step until arrived holds, then leave for the level; Intro_ship launches the first of
 * them.
 */
#include "frontend/zeppelins.h"

#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "frontend/map_layers.h"

namespace trail {

Map_zeppelin::Map_zeppelin() {
    sprite = sprites::Zeppelin_spr;
    scale = 0.75;
    depth = map_layers::zeppelin;
}

void Map_zeppelin::fly(Vec2 course, double pace) {
    // The height of the scale is read because its width is negative on flights to the left.
    double size = scale.y;
    if (size < 1.35 && phase_ > 1) {
        size += 0.005 * pace;
        height_ += 0.6 * pace;
    }
    if (phase_ > 0) {
        phase_ -= 0.0085 * pace;
        // The phase falls from pi / 2 to 0, so the covered share grows from 0 to 1, slowly at
        // first.
        position = start_ + course * (1 - std::sin(phase_));
    }
    if (phase_ < 0.7) {
        size -= 0.0028 * pace;
        height_ -= 0.45 * pace;
    }
    scale = {course.x < 0 ? -size : size, size};
}

void Map_zeppelin::draw(Canvas& canvas) {
    canvas.ellipse(position, {12 - height_ / 7, 5 - height_ / 12}, colours::black, 0.4);
    canvas.sprite(sprite, position - Vec2{0, height_}, look());
}

void Zeppelin2::step() {
    fly({0.275 * view_width, 0}, 2);
    if (arrived()) {
        global().level = 1;
        game().go_to(Room::Level_room);
    }
}

void Zeppelin4::on_create() {
    // The base class notes the start here, which fly needs.
    Map_zeppelin::on_create();
    course_ = target_ - position;
}

void Zeppelin4::step() {
    const bool was_there = arrived();
    fly(course_, pace_);
    // arrived stays true, so only the step that first reaches it may act.
    if (arrived() && !was_there) {
        global().level = level_;
        show_loading(game());
        leaving_.start(1);
    }
}

Intro_ship::Intro_ship() {
    sprite = sprites::Intro_ship_spr;
    depth = map_layers::ship;
}

void Intro_ship::step() {
    if (std::exchange(launched_, true))
        return;
    position.y += 63.65;
    create<Zeppelin2>(position);
}

void Intro_ship::draw(Canvas& canvas) {
    rocking_ += 0.075;
    canvas.sprite(sprite, position + Vec2{0, 2 * std::cos(rocking_)}, {.angle = 2 * std::sin(rocking_)});
}

} // namespace trail
