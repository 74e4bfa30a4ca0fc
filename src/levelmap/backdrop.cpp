#include "levelmap/backdrop.h"

#include "director/controller.h"
#include "director/sound_control.h"
#include "levelmap/landscape.h"

namespace trail {

void build_backdrop(Game& game) {
    Controller& director = game.director();
    stop_music(game);
    director.music = level_tune(5 + game.global.level % 3);

    Canvas& canvas = game.world.canvas;
    const Rect room = game.world.bounds();
    // The painting has a generator of its own, so that play goes the same way whether or not anything is drawn.
    const std::uint64_t seed = game.world.random.next();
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

void Level_back_obj::draw(Canvas& canvas) {
    if (global().back_image.exists())
        draw_snapshot(canvas);
    else if (!director().starting())
        build_backdrop(game());
}

void Level_back_obj::draw_snapshot(Canvas& canvas) {
    canvas.blend = Blend::replace;
    canvas.image(global().back_image, {});
    canvas.blend = Blend::normal;
}

} // namespace trail
