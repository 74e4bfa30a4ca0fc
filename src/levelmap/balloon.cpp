/*
 * Holds the flight rules that balloons share: a random start outside the room, a circuit around
 * its edges, the drop of a bomb and the shadow. Derived classes decide when each is used. The
 * position is a point on the ground, and bombs start from the body above it.
 */
#include "levelmap/balloon.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "levelmap/sandbomb.h"
#include "runtime/fields.h"

namespace trail {
namespace {

/// How far below the room a balloon must be for its body to be out of sight.
constexpr double bottom_lane = 0.229167 * view_height;

} // namespace

Balloon::Balloon() {
    frame_speed = 0;
    depth = depths::balloon;
}

void Balloon::on_create() {
    clockwise = random().one_in(2);
    if (position != start_mark)
        return;
    const Rect around = world().bounds().widened(50);
    const double along = random().real(0, 1);
    // The body hangs above the position, so below the room a balloon needs more distance than the
    // 50 used on the other sides.
    const Vec2 below_room{around.at(along, 1).x, world().bounds().bottom() + bottom_lane};
    position = random().pick({around.at(along, 0), below_room, around.at(0, along), around.at(1, along)});
}

void Balloon::steer_around_room() {
    const Rect room = world().bounds();
    // The room's diagonals split its surroundings into four sectors. In a room of 800 by 600 the
    // corner is at about 37 degrees, so bearing 10 gives side 0, and a clockwise balloon heads for
    // 270, down the right side.
    const double corner = direction_to({}, {room.width, -room.height});
    const double bearing = direction_to(room.centre(), position);
    double side = 270;
    if (bearing < corner || bearing >= 360 - corner)
        side = 0;
    else if (bearing < 180 - corner)
        side = 90;
    else if (bearing < 180 + corner)
        side = 180;
    else
        position.y = room.bottom() + bottom_lane;
    direction = wrap_angle(side + (clockwise ? -90 : 90));
}

// Clears canshoot but starts no timer: the caller must see to it that load_bomb runs later.
Sandbomb& Balloon::drop_bomb() {
    canshoot = false;
    audio().play(sounds::Bombdrop_sound, 8);
    return create<Sandbomb>(body());
}

void Balloon::draw_shadow(Canvas& canvas, Vec2 radii) const {
    canvas.stretched(sprites::Ground_shadow_spr, Rect::around(position, radii), {.alpha = 0.4 * alpha});
}

void Balloon::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("move_to", move_to);
    fields.add("moving", moving);
    fields.add("ready", ready);
    fields.add("canshoot", canshoot);
    fields.add("clockwise", clockwise);
    fields.add("spd", spd);
}

} // namespace trail
