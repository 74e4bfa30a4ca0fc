/*
 * Decides when a hero's scent is laid at a node or along a road and when it ends, with his
 * hunter's skill delaying it and smell_block holding it back.
 */
#include "creatures/scent.h"
#include "heroes/unit.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

/// For how many frames a hunter's skill holds his scent back.
int hunters_delay(int skill) {
    return seconds(std::min(skill, 2));
}

} // namespace

void Unit::lay_scent() {
    if (!smell_block && !left)
        scent_zone();
    end_road_scents(*this);
}

void Unit::scent_zone() {
    // Skill 0 gives 1 frame here and 2 on a road; skill 1 gives one second, and one frame more on
    // a road.
    lay_zone_scent(*this, smell_speed, std::max(hunters_delay(hunter_skill), 1));
}

void Unit::scent_road() {
    lay_road_scent(*this, smell_speed, std::max(hunters_delay(hunter_skill) + 1, 2));
}

void Unit::end_scent() {
    end_zone_scents(*this);
    end_road_scents(*this);
}

void Unit::lay_scent_after_water() {
    if (touching<River>())
        scent_after_water_.start(2);
    else
        lay_road_scent(*this, smell_speed);
}

void Unit::end_smell_block() {
    smell_block = false;
    // A hero underground or hidden gets no scent here.
    if (moving && !catacomb_walk)
        scent_road();
    else if (!moving && !hidden)
        scent_zone();
}

} // namespace trail
