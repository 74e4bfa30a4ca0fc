/*
 * Keeps a hive that may send out a bee one frame after its creation and that shows in its picture
 * how much honey it holds.
 */
#include "levelmap/bee_home.h"

#include "assets/sprites/levelmap.h"
#include "creatures/spawn.h"
#include "runtime/fields.h"

namespace trail {

BeeHome::BeeHome() {
    sprite = sprites::BeeHome_spr;
    frame_speed = 0;
    depth = depths::landmark;
}

void BeeHome::hatch() {
    if (has_bee && type == "bees")
        spawn_bee(game(), *this);
}

void BeeHome::draw(Canvas& canvas) {
    constexpr int honey_per_frame = 4;
    // Honey 1 to 4 gives frame 1, 5 to 8 frame 2, and 9 or 10 frame 3. Nothing, or a count above
    // max_honey, gives frame 0.
    frame = honey > 0 && honey <= max_honey ? 1 + (honey - 1) / honey_per_frame : 0;
    draw_self(canvas);
}

void BeeHome::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("node_id", node_id);
    fields.add("honey", honey);
    fields.add("has_bee", has_bee);
    fields.add("type", type);
    fields.add("bee_force", bee_force);
    fields.add("bee_speed", bee_speed);
    fields.add("bee_order", bee_order);
}

} // namespace trail
