/*
 * Lists a zone's state by name for `Fields`, the base entity's fields first, then the record's,
 * then those of the running level. The strings are the names by which a field is known there, so
 * they need not follow a renamed member.
 */
#include "levelmap/node.h"

#include "levels/zone_fields.h"
#include "runtime/fields.h"

namespace trail {

void Node::expose(Fields& fields) {
    Game_entity::expose(fields);
    // Computed by a call, so there is no member to hand to `add`.
    fields.show("connect_num", connect_num());
    fields.add("node_id", node_id);
    fields.add("connects", connects);
    fields.add("monkey_roads", monkey_roads);
    // `zone_fields` pairs a name with a pointer to a member. The members differ in type, hence the
    // variant, and `visit` picks the matching `add`.
    for (const auto& entry : zone_fields)
        std::visit([&](auto field) { fields.add(std::string(entry.first), this->*field); }, entry.second);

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
