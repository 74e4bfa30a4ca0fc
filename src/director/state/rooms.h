#pragma once

namespace trail {

/// The screens of the game.
enum class Room { Menu, Intro_room, Character_select, Global_map, Level_room, Skill_room, Shop_room };

} // namespace trail
