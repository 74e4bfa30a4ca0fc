#include "heroes/frt_button.h"

#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

Frt_button::Frt_button() {
    sprite = sprites::Frt_button_spr;
    frame_speed = 0;
    depth = depths::command + 1;
}

void Frt_button::on_create() {
    if (global().level < fruit_lesson_level)
        destroy();
    end_step();
}

void Frt_button::end_step() {
    position = view().origin() + Vec2{36, 452};
}

// It reaches 16 units past its picture, over the sleep button's lower half: a release that ends a press on a command
// button is that button's alone. Whether the gauge shows plays no part: a hero on a road fires while the first stands.
void Frt_button::on_release() {
    if (!box().touches(Area::circle(pointer(), 16)) || director().button_clicked > 0 || touching<Unit>())
        return;
    for (Unit& hero : all<Unit>()) {
        if (!hero.moving || world().touching<Node>(hero.area()))
            continue;
        if (hero.frbar > 0)
            hero.shoot_fruit();
        else if (!global().hyena_learned)
            show_tutorial(game(), {"ads fr"});
    }
}

void Frt_button::draw(Canvas& canvas) {
    constexpr int gauge = 1, first_segment = 2, segment_count = 5;
    constexpr double arrow_angle = 60;

    // The bar is the first hero's: while he stands, it stays away, even when the other one walks.
    const Unit* hero = first<Unit>();
    if (!hero || !hero->moving)
        return;

    canvas.sprite(sprite, position);
    canvas.sprite(sprite, position, {.frame = gauge});
    const int segments = std::min(hero->frbar * segment_count / hero->fr_max, segment_count);
    for (int segment = 0; segment < segments; ++segment)
        canvas.sprite(sprite, position, {.frame = first_segment + segment, .tint = hero->traits().charge_colour});
    canvas.sprite(sprites::Fruit_spr, position, {.scale = 1.35, .alpha = hero->frbar > 0 ? 1 : 0.45});

    if (global().level == fruit_lesson_level && global().tutorials.pending(Lesson::fruit_shot_arrow))
        arrow_.draw(canvas, position + polar(20, arrow_angle), arrow_angle);
}

} // namespace trail
