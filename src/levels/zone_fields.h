#pragma once

#include "levels/node_record.h"

#include <string_view>
#include <utility>
#include <variant>

namespace trail {

using Zone_field =
    std::variant<bool Node_record::*, int Node_record::*, double Node_record::*, std::string Node_record::*>;

/// The fields of a zone by the names that files give them.
inline constexpr std::pair<std::string_view, Zone_field> zone_fields[] = {
    {"gold", &Node_record::gold},
    {"apples", &Node_record::apples},
    {"hint_image", &Node_record::hint_image},
    {"art_image", &Node_record::art_image},
    {"ruby_dist", &Node_record::ruby_dist},
    {"has_unit", &Node_record::has_unit},
    {"has_enemy", &Node_record::has_enemy},
    {"has_night_enemy", &Node_record::has_night_enemy},
    {"has_croc", &Node_record::has_croc},
    {"has_deer", &Node_record::has_deer},
    {"has_monkey", &Node_record::has_monkey},
    {"is_exit", &Node_record::is_exit},
    {"croc_seat", &Node_record::croc_seat},
    {"monkey_home", &Node_record::monkey_home},
    {"evil_gru_target", &Node_record::evil_gru_target},
    {"discovered", &Node_record::discovered},
    {"flowered", &Node_record::flowered},
    {"flowered2", &Node_record::flowered2},
    {"quicksand", &Node_record::quicksand},
    {"catacomb", &Node_record::catacomb},
    {"can_hide_unit", &Node_record::can_hide_unit},
    {"vakuas_camp", &Node_record::vakuas_camp},
    {"question", &Node_record::question},
    {"question2", &Node_record::question2},
    {"apple_x", &Node_record::apple_x},
    {"apple_y", &Node_record::apple_y},
    {"cave_x", &Node_record::cave_x},
    {"cave_y", &Node_record::cave_y},
    {"apple_mirror", &Node_record::apple_mirror},
    {"cave_mirror", &Node_record::cave_mirror},
    {"camp_mirror", &Node_record::camp_mirror},
    {"water", &Node_record::water},
    {"sector", &Node_record::sector},
    {"edge", &Node_record::edge},
    {"unit_type", &Node_record::unit_type},
    {"unit_force", &Node_record::unit_force},
    {"unit_researchcost", &Node_record::unit_researchcost},
    {"unit_digcost", &Node_record::unit_digcost},
    {"unit_digeffect", &Node_record::unit_digeffect},
    {"unit_swampcost", &Node_record::unit_swampcost},
    {"unit_weight", &Node_record::unit_weight},
    {"unit_prepare", &Node_record::unit_prepare},
    {"unit_smell", &Node_record::unit_smell},
    {"unit_walkspeed", &Node_record::unit_walkspeed},
    {"unit_runspeed", &Node_record::unit_runspeed},
    {"unit_swimspeed", &Node_record::unit_swimspeed},
    {"unit_researchspeed", &Node_record::unit_researchspeed},
    {"unit_digspeed", &Node_record::unit_digspeed},
    {"unit_water", &Node_record::unit_water},
    {"unit_walkdrink", &Node_record::unit_walkdrink},
    {"unit_rundrink", &Node_record::unit_rundrink},
    {"enemy_type", &Node_record::enemy_type},
    {"enemy_night_type", &Node_record::enemy_night_type},
    {"enemy_order", &Node_record::enemy_order},
    {"enemy_force", &Node_record::enemy_force},
    {"enemy_difficulty", &Node_record::enemy_difficulty},
    {"ai_type", &Node_record::ai_type},
    {"enemy_smell", &Node_record::enemy_smell},
    {"enemy_walkspeed", &Node_record::enemy_walkspeed},
    {"enemy_runspeed", &Node_record::enemy_runspeed},
    {"enemy_swimspeed", &Node_record::enemy_swimspeed},
    {"enemy_water", &Node_record::enemy_water},
    {"enemy_walkdrink", &Node_record::enemy_walkdrink},
    {"enemy_rundrink", &Node_record::enemy_rundrink},
    {"croc_speed", &Node_record::croc_speed},
    {"croc_force", &Node_record::croc_force},
    {"deer_speed", &Node_record::deer_speed},
    {"deer_force", &Node_record::deer_force},
    {"monkey_amulet", &Node_record::monkey_amulet},
};

} // namespace trail
