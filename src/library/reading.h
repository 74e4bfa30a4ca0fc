#pragma once

#include "runtime/geometry.h"

namespace trail {

class Game;
struct Book_record;
struct Hero_slot;

/// The hero learns the book, and its card flies up from the point. He is reading nothing afterwards.
void finish_book(Game& game, Hero_slot& reader, const Book_record& book, Vec2 card_start);
/// Forgets the book in progress, without learning it.
void put_book_away(Hero_slot& reader);
/// Writes all that reading can change.
void save_skills(Game& game);

} // namespace trail
