/*
 * Expands two compact constexpr tables into the full list of Book_records and answers questions
 * about it. A table entry's position decides much of the record: the index of a special book gives
 * its key, place and cover, and the index of a family together with the level gives the cover. The
 * list is built on the first request and never changes afterwards, so pointers and references into
 * it stay good while the game runs. The lock functions at the end work from a row or level alone
 * and do not touch the list.
 */
#include "library/book_table.h"

#include "heroes/work_badge.h"

#include <algorithm>

namespace trail {

namespace {

// Indexed by row, with 0 for a row that is open from the start. The 0 of row 4 is not read for the
// special books, since special_book leaves their lock at its default of 0.
constexpr std::array<int, shelf_rows> row_locks{0, 0, 10, 12, 0, 15, 17, 20};
constexpr int common_shelf = 4;

enum Half { left, right };
// Fills the death field of Cover_figures, so that {"1", 0, 0, star} reads as force 1, no time, no
// spd and a star.
constexpr bool star = true;

struct Volume {
    int price;
    Cover_figures figures;
    std::optional<int> command;
};

struct Family {
    std::string_view word;
    int row;
    Half half;
    Colour color1, color2;
    // Level 1 comes first, so level n is volumes[n - 1].
    std::array<Volume, 3> volumes;
    std::optional<int> signature_of; ///< the hero who alone has its third volume
};

// In the order of the cover pictures.
// clang-format off
constexpr Family families[] = {
    {"dig", 2, left, {255, 144, 79}, {226, 86, 64},
     {{{3, {"4", 15}, icons::dig}, {3, {"3", 12}, icons::dig}, {4, {"2", 8}, icons::dig}}}},
    {"apple", 1, left, {255, 255, 0}, {255, 144, 0},
     {{{2, {"1", 2}, icons::eat}, {3, {"1", 1}, icons::eat}, {6, {"2", 1}, icons::eat}}}},
    {"rock", 0, left, {192, 192, 192}, {129, 129, 129},
     {{{8, {"2", 0, 4}}, {1, {"1", 0, 2}}, {4, {"1", 0, 0, star}}}}},
    {"life", 5, left, {242, 73, 65}, {138, 0, 0},
     {{{2, {"", 0, 3}}, {3, {"", 0, 3}}, {6, {"5"}, icons::howl}}}, hero_type::louis},
    {"swamp", 0, right, {154, 237, 129}, {109, 164, 126},
     {{{8, {"2", 0, 4}}, {1, {"1", 0, 2}}, {4, {"1", 0, 0, star}}}}},
    {"river", 3, right, {13, 218, 220}, {63, 255, 248},
     {{{8, {"2", 0, 4}}, {3, {"1", 0, 2}}, {5, {"1", 0, 0, star}}}}},
    {"sport", 1, right, {255, 157, 160}, {110, 29, 79},
     {{{3, {"+2"}}, {4, {"+3"}}, {7, {"+5"}}}}},
    {"krot", 6, right, {157, 157, 157}, {205, 204, 182},
     {{{4, {"4"}}, {3, {"2"}}, {5, {"2", 0, 0, star}}}}},
    {"search", 7, right, {102, 242, 255}, {36, 140, 173},
     {{{5, {"6", 40}, icons::research}, {5, {"3", 20}, icons::research}, {6, {"", 0, 0, star}, icons::research}}},
     hero_type::doctor},
    {"hunter", 5, right, {233, 177, 0}, {218, 176, 0},
     {{{4, {"", 1}}, {3, {"", 2}}, {6, {"5", 15}, icons::mud}}}, hero_type::jack},
    {"regen", 3, left, {133, 236, 138}, {89, 176, 81},
     {{{4, {"+1"}}, {3, {"+2"}}, {5, {"+4"}}}}},
    {"shaman", 7, left, {188, 134, 205}, {173, 36, 159},
     {{{5, {"5"}, icons::shaman}, {5, {"5"}, icons::shaman}, {5, {"7", 20}, icons::palm}}}, hero_type::anna},
    {"bee", 6, left, {234, 252, 25}, {255, 178, 45},
     {{{2, {"2", 3}}, {3, {"1"}}, {6, {"1", 2}, icons::eat}}}},
    {"amulet", 2, right, {255, 184, 71}, {235, 216, 75},
     {{{3, {"1", 0, 0, star}}, {2, {"2", 0, 0, star}}, {8, {"3", 0, 0, star}}}}},
};
// clang-format on

struct Special {
    bool Profile::*skill;
    int price;
    Cover_figures figures;
};

// The order matters beyond the shelf: keys are numbered from it, and change_stats looks for
// "common 2", which is the signal entry. Moving entries would give that effect to another book.
constexpr Special specials[] = {
    {&Profile::torches, 30}, {&Profile::signal, 25, {"5", 15}}, {&Profile::culture, 20, {"5"}},
    {&Profile::shoes, 20},   {&Profile::hyena_learned, 20},     {&Profile::tactician, 25},
};

// Leaves number at 0, which is what makes special() true. Index 4 becomes "common 5" in the right
// half at place 4 % 3 + 1 = 2.
Book_record special_book(int index) {
    const Special& special = specials[index];
    return {.type = "common " + std::to_string(index + 1),
            .special_skill = special.skill,
            .night_cost = special.price,
            .row = common_shelf,
            .right_half = index >= 3,
            .place = index % 3 + 1,
            .cover = index,
            .figures = special.figures};
}

// The level must be 1 to 3. Covers run three to a family: "apple 3" has index 1, so its cover is 3
// * 1 + 3 - 1 = 5. Special books count their covers from 0 as well, so a cover number means
// something only together with special().
Book_record family_book(int index, int level) {
    const Family& family = families[index];
    const Volume& volume = family.volumes[level - 1];
    return {.type = std::string(family.word) + " " + std::to_string(level),
            .number = level,
            .skill = std::ranges::find(skill_families, family.word, &Skill_family::word)->level,
            .only_for = level == 3 ? family.signature_of : std::nullopt,
            .night_cost = volume.price,
            .lock = lock_of_row(family.row),
            .row = family.row,
            .right_half = family.half == right,
            .place = level,
            .cover = 3 * index + level - 1,
            .color1 = family.color1,
            .color2 = family.color2,
            .figures = volume.figures,
            .command = volume.command};
}

// 6 special books and 14 families of 3 make the 48. The list starts with "common 6" and goes down
// to "common 1", then "dig 3", "dig 2", "dig 1", "apple 3" and so on.
std::vector<Book_record> list_books() {
    std::vector<Book_record> books;
    for (int index = std::ssize(specials) - 1; index >= 0; --index)
        books.push_back(special_book(index));
    for (int index = 0; index < std::ssize(families); ++index)
        for (int level = 3; level >= 1; --level)
            books.push_back(family_book(index, level));
    return books;
}

} // namespace

std::span<const Book_record> skill_book_table() {
    static const std::vector<Book_record> books = list_books();
    return books;
}

const Book_record* find_book(std::string_view key) {
    const auto books = skill_book_table();
    const auto found = std::ranges::find(books, key, &Book_record::type);
    return found == books.end() ? nullptr : &*found;
}

// A book with no only_for compares the hero with himself and passes. "hunter 3" passes for
// hero_type::jack alone, while "hunter 1" passes for any valid hero. Special books are accepted
// before the hero's number is looked at.
bool is_in_library_of(const Book_record& book, int hero) {
    return book.special() || (hero >= 0 && hero < hero_type::count && book.only_for.value_or(hero) == hero);
}

// The row is not checked; it must lie from 0 to shelf_rows - 1.
int lock_of_row(int row) {
    return row_locks[row];
}

// With lock 10, the row is shut up to and including level 10 while that level is untried. It opens
// on the first try of level 10, or once the current level is 11 or more. A lock of 0 returns
// before level_try is read.
bool still_locked(const Profile& profile, int current_level, int lock) {
    return lock > 0 && current_level <= lock && profile.level_try[lock] == 0;
}

} // namespace trail
