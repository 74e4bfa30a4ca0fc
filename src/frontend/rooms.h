#pragma once

#include <vector>

namespace trail {

class Game;
struct Page;

// Each creates the entities that one screen starts with.
void furnish_menu(Game& game);
void furnish_intro(Game& game);
void furnish_character_select(Game& game);
void furnish_world_map(Game& game);
void furnish_shop(Game& game);

/// The pages of pictures that the menu shows as it opens, for a platform that reads them ahead.
std::vector<const Page*> menu_pages();

} // namespace trail
