/*
 * Draws what lies behind the top bar: its frame, a mark at the edge of the view in the library and
 * the shop, and glass with a numbered lock over each shelf row that is still locked. It keeps no
 * state; the room, the bar's level and the bookcase's scroll are read afresh on each draw.
 */
#include "assets/sprites/frontend.h"
#include "dialogs/lettering.h"
#include "frontend/english_box.h"
#include "frontend/zeppelins.h"
#include "library/book_table.h"
#include "library/library_layers.h"
#include "library/skill_window.h"

namespace trail {

void English_bottom::on_create() {
    // A greater depth lies further back, so outside the library the frame sits just behind the
    // bar.
    depth = room() == Room::Skill_room ? library_layers::bottom_bar : depths::top_bar + 1;
}

void English_bottom::draw(Canvas& canvas) {
    if (any<Intro_ship>())
        return;
    draw_shelf_locks(canvas);
    draw_top_frame(canvas);
    draw_library_mark(canvas);
}

/// Behind a dialog the mark lies under the frame; during the first arrival only the frame is left out.
void English_bottom::draw_snapshot(Canvas& canvas) {
    draw_shelf_locks(canvas);
    draw_library_mark(canvas);
    if (!any<Intro_ship>())
        draw_top_frame(canvas);
}

void English_bottom::draw_top_frame(Canvas& canvas) const {
    // The comparison serves as the frame number: 1 in the library, 0 elsewhere.
    canvas.sprite(sprites::Skill_top_spr, view().origin(), {.frame = room() == Room::Skill_room});
}

void English_bottom::draw_library_mark(Canvas& canvas) const {
    constexpr Vec2 mark_overhang{25, 0};
    if (room() == Room::Skill_room)
        canvas.sprite(sprites::Library_mark, view().at(1, 0) + mark_overhang);
    else if (room() == Room::Shop_room)
        canvas.sprite(sprites::Library_mark, view().origin() - mark_overhang, {.scale = {-1, 1}});
}

void English_bottom::draw_shelf_locks(Canvas& canvas) const {
    // Rooms without a bookcase have no shelves to lock.
    const Skill_window* bookcase = first<Skill_window>();
    if (!bookcase)
        return;
    for (int row = 0; row < shelf_rows; ++row) {
        if (!still_locked(global(), level_on_top_bar(world()), lock_of_row(row)))
            continue;
        // Glass and lock both hang on row_y, so they move with the row. With row_y at 200 the
        // glass is placed at 119 and the lock at 225.
        const Vec2 lock{view_width / 2, bookcase->row_y(row) + 25};
        canvas.sprite(sprites::Library_glass, {0, bookcase->row_y(row) - 81});
        canvas.sprite(sprites::Lock_spr, lock);
        draw_digits(canvas, lock_of_row(row), lock, {});
    }
}

} // namespace trail
