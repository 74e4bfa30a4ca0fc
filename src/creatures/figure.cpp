/*
 * Shared arithmetic for posing creatures and for drawing the marks around them. The sign of
 * scale.x holds the way a creature faces, so resizing and the stun wobble leave that sign alone,
 * while face_motion sets it. A negative y offset lifts a picture.
 */
#include "creatures/figure.h"

#include "assets/fonts.h"
#include "assets/sprites/creatures.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "director/utility.h"
#include "runtime/canvas.h"
#include "runtime/entity.h"

namespace trail {

void resize(Entity& creature, double size) {
    creature.scale = {std::copysign(size, creature.scale.x), size};
}

void face_motion(Entity& creature) {
    // Without sideways motion the sign is 0, and the creature keeps facing the way it did.
    if (const int side = sign(creature.velocity().x))
        creature.scale.x = std::copysign(creature.scale.x, side);
}

void Hop::apply(Picture& picture) const {
    // Phases 1 to 4 lift the picture and 5 to 7 sink it by 3. A gait of 13.5 gives phase 5, which
    // is both sunk and squashed.
    constexpr double heights[phases]{0, -4, -7, -7, -3, 3, 3, 3};
    picture.position.y += heights[phase];
    squash(picture);
}

void Hop::squash(Picture& picture) const {
    if (phase == 5 || phase == 6)
        picture.look.scale.y -= 0.15;
}

void Snore_sign::draw(Canvas& canvas, Vec2 sleeper, Colour colour) {
    advance_phase(z_sin_, 0.075);
    const double sway = 30 * std::sin(z_sin_);
    canvas.sprite(sprites::Zword_spr, sleeper + polar(30, 90 + sway), {.scale = 0.75, .angle = sway, .tint = colour});
}

void draw_stun_stars(Canvas& canvas, Vec2 creature, double frame) {
    canvas.sprite(sprites::Stars_spr, creature - Vec2{0, 20}, {.frame = frame});
}

void add_stun_wobble(Look& look, int shock) {
    // At most a sixth of the width is added or taken, so the sign cannot flip: -1 sways between
    // about -1.17 and -0.83.
    look.scale.x += std::abs(look.scale.x) * std::sin(shock / 5.0) / 6;
}

void draw_shadow(Canvas& canvas, Vec2 creature, double length, double alpha) {
    constexpr Vec2 to_feet{1, 10};
    const double size = length / sprites::Creature_shadow_spr.area().width;
    canvas.sprite(sprites::Creature_shadow_spr, creature + to_feet, {.scale = {size, 0.8}, .alpha = alpha});
}

void draw_force_panel(Canvas& canvas, Vec2 creature, int force) {
    if (!canvas.drawing())
        return;
    canvas.sprite(sprites::Force_panel_spr, creature + Vec2{0, 22}, {.frame = 5});
    canvas.text(
        std::to_string(force), creature + Vec2{0, 23},
        {.font = fonts::Font_num2, .colour = colours::white, .scale = 0.85, .align = Align{}, .outline = colours::ink});
}

} // namespace trail
