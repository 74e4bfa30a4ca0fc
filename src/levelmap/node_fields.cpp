#include "levelmap/node.h"

#include "runtime/fields.h"

namespace trail {

void Node::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("connect_num", connect_num());
    fields.add("node_id", node_id);
    fields.add("connects", connects);
    fields.add("monkey_roads", monkey_roads);
    fields.add("gold", gold);
    fields.add("apples", apples);
    fields.add("hint_image", hint_image);
    fields.add("art_image", art_image);
    fields.add("ruby_dist", ruby_dist);
    fields.add("has_unit", has_unit);
    fields.add("has_enemy", has_enemy);
    fields.add("has_night_enemy", has_night_enemy);
    fields.add("has_croc", has_croc);
    fields.add("has_deer", has_deer);
    fields.add("has_monkey", has_monkey);
    fields.add("is_exit", is_exit);
    fields.add("croc_seat", croc_seat);
    fields.add("monkey_home", monkey_home);
    fields.add("evil_gru_target", evil_gru_target);
    fields.add("discovered", discovered);
    fields.add("flowered", flowered);
    fields.add("flowered2", flowered2);
    fields.add("quicksand", quicksand);
    fields.add("catacomb", catacomb);
    fields.add("can_hide_unit", can_hide_unit);
    fields.add("vakuas_camp", vakuas_camp);
    fields.add("question", question);
    fields.add("question2", question2);
    fields.add("apple_x", apple_x);
    fields.add("apple_y", apple_y);
    fields.add("cave_x", cave_x);
    fields.add("cave_y", cave_y);
    fields.add("apple_mirror", apple_mirror);
    fields.add("cave_mirror", cave_mirror);
    fields.add("camp_mirror", camp_mirror);
    fields.add("water", water);
    fields.add("sector", sector);
    fields.add("edge", edge);
    fields.add("unit_type", unit_type);
    fields.add("unit_force", unit_force);
    fields.add("unit_researchcost", unit_researchcost);
    fields.add("unit_digcost", unit_digcost);
    fields.add("unit_digeffect", unit_digeffect);
    fields.add("unit_swampcost", unit_swampcost);
    fields.add("unit_weight", unit_weight);
    fields.add("unit_prepare", unit_prepare);
    fields.add("unit_smell", unit_smell);
    fields.add("unit_walkspeed", unit_walkspeed);
    fields.add("unit_runspeed", unit_runspeed);
    fields.add("unit_swimspeed", unit_swimspeed);
    fields.add("unit_researchspeed", unit_researchspeed);
    fields.add("unit_digspeed", unit_digspeed);
    fields.add("unit_water", unit_water);
    fields.add("unit_walkdrink", unit_walkdrink);
    fields.add("unit_rundrink", unit_rundrink);
    fields.add("enemy_type", enemy_type);
    fields.add("enemy_night_type", enemy_night_type);
    fields.add("enemy_order", enemy_order);
    fields.add("enemy_force", enemy_force);
    fields.add("enemy_difficulty", enemy_difficulty);
    fields.add("ai_type", ai_type);
    fields.add("enemy_smell", enemy_smell);
    fields.add("enemy_walkspeed", enemy_walkspeed);
    fields.add("enemy_runspeed", enemy_runspeed);
    fields.add("enemy_swimspeed", enemy_swimspeed);
    fields.add("enemy_water", enemy_water);
    fields.add("enemy_walkdrink", enemy_walkdrink);
    fields.add("enemy_rundrink", enemy_rundrink);
    fields.add("croc_speed", croc_speed);
    fields.add("croc_force", croc_force);
    fields.add("deer_speed", deer_speed);
    fields.add("deer_force", deer_force);
    fields.add("monkey_amulet", monkey_amulet);

    fields.add("full_apples", full_apples);
    fields.add("initial_gold", initial_gold);
    fields.add("dug", dug);
    fields.add("honey1", honey1);
    fields.add("quiz", quiz);
    fields.add("exit_ok", exit_ok);
    fields.add("exit_dir", exit_dir);
    fields.add("unit_1", unit_1);
    fields.add("unit_2", unit_2);
    fields.add("node_researched", node_researched);
    fields.add("onfire", onfire);
    fields.add("clicked", clicked);
    fields.add("balloon_order", balloon_order);
    fields.add("tutor_light", tutor_light);
    fields.add("tutor_light3", tutor_light3);
    fields.add("click_time1", click_time1);
}

} // namespace trail
