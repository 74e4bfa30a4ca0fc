#pragma once

#include "director/game_entity.h"
#include "runtime/fields.h"

#include <utility>

namespace trail {

inline constexpr int no_zone = -1;

/// A hero or a creature that walks the roads from zone to zone.
class Walker : public Game_entity {
public:
    int node_id = no_zone;   ///< the zone touched last
    int move_to = no_zone;   ///< the zone walked to
    int last_node = no_zone; ///< the zone walked from; while standing, the zone stood on
    bool moving = false;

    /// Whether touching the other counts as a meeting. Two who both walk pass each other unless they are head-on on
    /// one road or bound for the same zone.
    bool meets(const Walker& other) const {
        const bool head_on = last_node == other.move_to && move_to == other.last_node;
        return !moving || !other.moving || head_on || move_to == other.move_to;
    }

    void turn_back() { std::swap(move_to, last_node); }

    /// The walker's road scent has ended at the water; he lays a new one once he is across.
    virtual void scent_lost_in_water() {}

    void expose(Fields& fields) override {
        Game_entity::expose(fields);
        fields.add("node_id", node_id);
        fields.add("move_to", move_to);
        fields.add("last_node", last_node);
        fields.add("moving", moving);
    }
};

} // namespace trail
