#pragma once

#include "director/state/globals.h"

namespace trail {

inline constexpr int shelf_rows = 8;

/// The figures on a cover's badges. They only inform: no rule reads them.
struct Cover_figures {
    std::string_view force;
    int time = 0;
    int spd = 0;
    bool death = false; ///< the star of a book that lifts a limit
};

/// One book of the library: a level of a skill family, or one of the six special books that serve both heroes.
struct Book_record {
    std::string type; ///< its key, as "dig 2" or "common 5"
    int number = 0;   ///< its level; 0 for a special book
    int Hero_slot::*skill = nullptr;
    bool Profile::*special_skill = nullptr;
    std::optional<int> only_for; ///< the one hero type that has it
    int night_cost = 0;          ///< the price in rubies
    int lock = 0;                ///< the level that opens its family

    int row = 0;
    bool right_half = false;
    int place = 0; ///< 1 to 3, from the left of its half

    int cover = 0;
    Colour color1, color2;
    Cover_figures figures;
    std::optional<int> command; ///< the icon on its bookmark

    bool special() const { return number == 0; }
};

/// All 48: the special books, then each family from its highest level down.
std::span<const Book_record> skill_book_table();
/// Null for a key that no book has.
const Book_record* find_book(std::string_view key);
bool is_in_library_of(const Book_record& book, int hero);

/// The level that opens the row, or 0.
int lock_of_row(int row);
/// What a level opens stays shut until that level has been tried.
bool still_locked(const Profile& profile, int current_level, int lock);

} // namespace trail
