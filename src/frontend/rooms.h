#pragma once

namespace trail {

class Game;

// Each creates the entities that one screen starts with.
void furnish_menu(Game& game);
void furnish_intro(Game& game);
void furnish_character_select(Game& game);
void furnish_world_map(Game& game);
void furnish_shop(Game& game);

} // namespace trail
