/*
 * Covers the view with a loading picture for a set number of frames, and can switch to the world
 * map on the way. Showing adds an overlay even if one is there already, and hiding removes them
 * all.
 */
#include "dialogs/loading.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"

namespace trail {

Loading_obj::Loading_obj(int frames) : frames_(frames) {
    sprite = sprites::Loading_spr;
    depth = depths::loading;
}

void Loading_obj::on_create() {
    life_.start(frames_);
    leading_.start(2);
}

void Loading_obj::lead_on() {
    // The flag is read on the second frame, so whoever creates the overlay has to set it before
    // then.
    if (leads_to_world_map)
        game().go_to(Room::Global_map);
}

void Loading_obj::draw(Canvas& canvas) {
    const Vec2 at = view().origin() + Vec2{24, 440};
    canvas.stretched(sprite, view().widened(2));
    canvas.text(text_of("Loading"), at,
                {.font = fonts::Font_button,
                 .colour = colours::cream,
                 .align = Align{Across::left},
                 .outline = colours::ink,
                 .box = Rect{at.x - 4, at.y - 22, 400, 44}});
}

void show_loading(Game& game, int frames) {
    game.world.create<Loading_obj>({}, frames);
}

bool loading_shown(Game& game) {
    return game.world.any<Loading_obj>();
}

void hide_loading(Game& game) {
    game.world.destroy_all<Loading_obj>();
}

} // namespace trail
