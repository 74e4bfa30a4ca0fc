/*
 * Spends one experience point on the books being read: spend_reading_point resets the flash, takes
 * the point, hands the slots whose unit flag is set to read_on, and saves once they have been
 * updated.
 */
#include "assets/sounds.h"
#include "dialogs/labels.h"
#include "frontend/english_box.h"
#include "library/book_table.h"
#include "library/reading.h"

namespace trail {

void English_box::spend_reading_point() {
    reading_ramps_ = {};
    flash_ = flash_phase_ = 0;
    global().tutorials.clear(Lesson::reading);
    if (!global().tutorials.pending(Lesson::close_library))
        global().tutorials.clear(Lesson::read_please);
    world().destroy_all<Inscription>();
    --global().experience;
    audio().play(sounds::Gold_sound, 10);

    if (unit1_read)
        read_on(global().slot1, 250);
    if (unit2_read)
        read_on(global().slot2, -200);
    note_readers();
    save_skills(game());
}

// With learn_max 5 and learn 3, one point makes 4 and returns early; the next makes 5 and ends the
// book. A reading1 that find_book does not know is put away instead.
void English_box::read_on(Hero_slot& reader, double card_offset) {
    constexpr int finished_book_vibro = 21;

    if (++reader.learn < reader.learn_max)
        return;
    if (const Book_record* book = find_book(reader.reading1))
        finish_book(game(), reader, *book, view().at(0.5, 0.7) + Vec2{card_offset, 0});
    else
        put_book_away(reader);
    audio().stop(sounds::Bookread_sound);
    audio().play(sounds::Bookread_sound, 3);
    game().vibrate(finished_book_vibro);
}

} // namespace trail
