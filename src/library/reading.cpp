/*
 * Carries out what follows when a book is finished or put away, and writes the results to the
 * save. Finishing changes only the state in memory and shows the card; save_skills is a separate
 * call that has to come afterwards for the new values to be stored.
 */
#include "library/reading.h"

#include "director/profile.h"
#include "director/state/hero_slot.h"
#include "library/flyup_book.h"

namespace trail {

namespace {

/// What some books change besides the skill itself.
void change_stats(Profile& profile, Hero_slot& reader, std::string_view key) {
    // Digging and search values are set outright, but force_max and smell_speed build on what is
    // there, so finishing such a book twice would count twice. All three sport books add 2 + 3 + 5
    // = 10.
    if (key == "dig 2") {
        reader.digcost = 3;
        reader.digspeed = seconds(15);
    } else if (key == "dig 3") {
        reader.digcost = 2;
        reader.digspeed = seconds(10);
    } else if (key == "sport 1") {
        reader.force_max += 2;
    } else if (key == "sport 2") {
        reader.force_max += 3;
    } else if (key == "sport 3") {
        reader.force_max += 5;
    } else if (key == "search 2") {
        reader.researchcost = practised_search_cost;
        reader.researchspeed = practised_search_frames;
    } else if (key == "hunter 1") {
        reader.smell_speed *= 0.7;
    } else if (key == "hunter 2") {
        reader.smell_speed *= 0.572;
    } else if (key == "common 2") {
        profile.balloon_calls = 5;
    }
}

} // namespace

void finish_book(Game& game, Hero_slot& reader, const Book_record& book, Vec2 card_start) {
    // A record fills just one of the two member pointers, and special() tells which may be
    // followed.
    if (book.special())
        game.global.*book.special_skill = true;
    else
        reader.*book.skill = book.number;
    change_stats(game.global, reader, book.type);
    game.world.create<Flyup_book>(card_start, book);
    put_book_away(reader);
}

void put_book_away(Hero_slot& reader) {
    reader.learn = 0;
    reader.reading.clear();
    reader.reading1.clear();
    reader.reading2 = -1;
}

void save_skills(Game& game) {
    const Globals& global = game.global;
    game.save().write("General", "experience", global.experience);
    game.save().write("General", "ruby", global.ruby);
    save_special_skills(game);
    game.save().write("General", "balloon_calls", global.balloon_calls);
    game.save().write("General", "balloon_reload", 0);
    for (const Hero_slot* slot : {&global.slot1, &global.slot2}) {
        save_slot_learning(game, *slot);
        save_slot_stats(game, *slot);
    }
}

} // namespace trail
