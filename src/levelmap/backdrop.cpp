/*
 * Paints a level's ground into two stored images, one by day and one by night, and then copies the
 * day image to the screen as the level is drawn. build_backdrop makes both from one Landscape,
 * draw_ground falls back to plain tiles while there is no day image, and Level_back_obj::draw has
 * them painted again when it finds that image gone.
 */
#include "levelmap/backdrop.h"

#include "assets/sprites/levelmap.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "levelmap/landscape.h"
#include "levelmap/night.h"

namespace trail {

void build_backdrop(Game& game) {
    Controller& director = game.director();
    stop_music(game);
    director.music = level_tune(5 + game.global.level % 3);

    Canvas& canvas = game.world.canvas;
    const Rect room = game.world.bounds();
    // The painting has a generator of its own, so that play goes the same way whether or not anything is drawn.
    const std::uint64_t seed = game.world.random.next();
    // The night painting creates the landscape and the day painting reuses it, so the night must
    // come first. When the canvas is not drawing, this stays empty and the day is skipped.
    std::optional<Landscape> landscape;
    director.dark_image = canvas.make_image(room.size());
    game.global.back_image = canvas.make_image(room.size());
    canvas.draw_into(director.dark_image, {}, [&] {
        if (canvas.drawing())
            landscape.emplace(director.definition, room, seed).paint_night(canvas);
    });
    if (landscape)
        canvas.draw_into(game.global.back_image, {}, [&] { landscape->paint_day(canvas); });
}

void draw_ground(Game& game, Canvas& canvas) {
    const Image& painted = game.global.back_image;
    if (!painted.exists()) {
        canvas.tiled(sprites::Ground_spr, game.world.view);
        return;
    }
    canvas.blend = Blend::replace;
    canvas.image(painted, {});
    canvas.blend = Blend::normal;
}

void Level_back_obj::draw(Canvas& canvas) {
    const Image& painted = global().back_image;
    const Dark_night* night = world().first<Dark_night>();
    // When the night lists the parts that can be seen through it, copying just those is enough.
    if (const std::vector<Rect>* seen = night ? night->seen_through() : nullptr; seen && painted.exists()) {
        canvas.blend = Blend::replace;
        for (const Rect& part : *seen)
            canvas.image_part(painted, part, part.origin());
        canvas.blend = Blend::normal;
        return;
    }
    const bool was_painted = painted.exists();
    draw_ground(game(), canvas);
    // The tiles serve for this frame. The rebuild also stops the music and picks the tune again.
    if (!was_painted && !director().starting())
        build_backdrop(game());
}

void Level_back_obj::draw_snapshot(Canvas& canvas) {
    draw_ground(game(), canvas);
}

} // namespace trail
