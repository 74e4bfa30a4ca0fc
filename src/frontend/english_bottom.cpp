#include "assets/sprites/frontend.h"
#include "frontend/english_box.h"
#include "frontend/zeppelins.h"

namespace trail {

void English_bottom::on_create() {
    depth = room() == Room::Skill_room ? -41 : depths::top_bar + 1;
}

void English_bottom::draw(Canvas& canvas) {
    if (any<Intro_ship>())
        return;
    constexpr Vec2 mark_overhang{25, 0};
    canvas.sprite(sprites::Skill_top_spr, view().origin(), {.frame = room() == Room::Skill_room});
    if (room() == Room::Skill_room)
        canvas.sprite(sprites::Library_mark, view().at(1, 0) + mark_overhang);
    else if (room() == Room::Shop_room)
        canvas.sprite(sprites::Library_mark, view().origin() - mark_overhang, {.scale = {-1, 1}});
}

} // namespace trail
