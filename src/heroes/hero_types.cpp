/*
 * Keeps the table of the heroes' looks and sounds, and draws a standing hero from it in layers.
 */
#include "heroes/hero_types.h"

#include "assets/sounds.h"
#include "assets/sprites/heroes.h"
#include "director/state/hero_slot.h"
#include "runtime/canvas.h"

namespace trail {

const Hero_traits& hero_traits(int type) {
    using namespace sprites;
    using namespace sounds;
    // The row number is the hero type, so the order of the rows must match the type numbers.
    static const std::array<Hero_traits, hero_type::count> traits{{
        {bgr(13746033), colours::aqua, Unit1_stay, Unit1_spr, 1, true, {11, -21}, Yes1, Breath1, Jump1, Eat_sound},
        {bgr(10907391), bgr(10907391), Unit2_stay, Unit2_spr, 1, false, {6, -19}, Yes2, Breath2, Jump2, Eat_sound2},
        {bgr(62975), bgr(62975), Unit3_stay, Unit3_spr, 2, true, {6, -14}, Yes3, Breath3, Jump3, Eat_sound},
        {bgr(52992), bgr(52992), Unit4_stay, Unit4_spr, 1, false, {13, -26}, Yes4, Breath4, Jump4, Eat_sound},
    }};
    // The range is tested before the cast, which would turn a negative type into a huge index.
    return traits[type > 0 && type < hero_type::count ? static_cast<std::size_t>(type) : 0];
}

void draw_standing_hero(Canvas& canvas, int type, Vec2 position, Look look) {
    const Hero_traits& hero = hero_traits(type);
    // Read before the loop overwrites look.frame. With a rest_frame of 2, frame 0 draws layers 0
    // and 1 and then 2, while frame 5 draws 0, 1 and then 5.
    const double gesture = std::max<double>(hero.rest_frame, look.frame.number);
    for (int layer = 0; layer < hero.rest_frame; ++layer) {
        look.frame = layer;
        canvas.sprite(hero.standing, position, look);
    }
    look.frame = gesture;
    canvas.sprite(hero.standing, position, look);
}

} // namespace trail
