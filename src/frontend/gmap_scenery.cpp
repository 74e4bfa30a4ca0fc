/*
 * Draws the islands of the world map and the ornaments on it. An ornament whose frame is a marker
 * base looks, once settled, for the level marker it touches, and from then on copies that marker's
 * alph before it is drawn.
 */
#include "frontend/gmap_scenery.h"

#include "assets/sprites/frontend.h"
#include "frontend/english_box.h"
#include "frontend/level_select.h"
#include "frontend/map_layers.h"
#include "runtime/fields.h"

namespace trail {

Gmap_island::Gmap_island(int picture) {
    sprite = sprites::Gmap_island_spr;
    frame = picture;
    frame_speed = 0;
    depth = map_layers::island;
}

void Gmap_island::draw(Canvas& canvas) {
    // Each island is a large picture, which is not loaded before it comes into view.
    if (!Area(sprite.area().moved(position)).touches(view()))
        return;
    draw_self(canvas);
    // The beacon belongs to the last frame of the island sprite, so adding a picture behind it
    // would move the beacon.
    if (frame == sprite.frame_count() - 1 && level_on_top_bar(world()) > last_campaign_level)
        canvas.sprite(sprites::Gmap_beacon_spr, position);
}

Gmap_ornament::Gmap_ornament(int picture, Scale size) {
    sprite = sprites::Gmap_ornament_spr;
    frame = picture;
    frame_speed = 0;
    scale = size;
    depth = map_layers::ornament;
}

void Gmap_ornament::find_marker() {
    if (frame < first_base)
        return;
    // Only a marker that is already below full opacity at this moment is followed; the search is
    // not repeated by this method.
    if (Level_select* marker = touching<Level_select>(); marker && marker->alph < 1)
        blinks_with_ = marker;
}

void Gmap_ornament::draw(Canvas& canvas) {
    if (blinks_with_)
        alpha = blinks_with_->alph;
    draw_self(canvas);
}

void Gmap_ornament::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("blink", static_cast<bool>(blinks_with_));
}

} // namespace trail
