#pragma once

#include <string>
#include <vector>

namespace trail {

/// A road slot that leads nowhere. Every reader skips it.
inline constexpr int no_road = -1;

/// Everything a level says about one zone. In the hero, creature, crocodile and deer groups -1 asks for the default
/// of whoever starts on the zone.
struct Node_record {
    int node_id = 0;
    /// The ids of the zones at the far ends of this zone's roads, or `no_road`.
    std::vector<int> connects;
    /// Roads that only monkeys walk, as "m38;m40;". Such a road may be written at either end.
    std::string monkey_roads;

    int gold = 0; ///< Rubies buried here.
    int apples = 0;
    int hint_image = 0; ///< The hint icon slot, 1 or 2, that this zone answers.
    int art_image = 0;  ///< The kind, 1 to 4, of the art piece buried here.
    int ruby_dist = -1; ///< The digit shown once the zone is discovered.

    bool has_unit = false;
    bool has_enemy = false;
    bool has_night_enemy = false; ///< A creature walks in to this zone at every dawn.
    bool has_croc = false;
    bool has_deer = false;
    bool has_monkey = false;

    bool is_exit = false;
    bool croc_seat = false;
    bool monkey_home = false;
    bool evil_gru_target = false;
    bool discovered = false;
    bool flowered = false;  ///< Hidden under flowers: neither taps nor heroes notice it.
    bool flowered2 = false; ///< A meadow, where deer graze.
    bool quicksand = false;
    bool catacomb = false;
    bool can_hide_unit = false; ///< Shows a cave.
    bool vakuas_camp = false;
    bool question = false;
    bool question2 = false; ///< Pulses when a distance digit is revealed.

    // Where the apple tree and the cave, catacomb or camp stand, relative to the zone.
    double apple_x = 0;
    double apple_y = 0;
    double cave_x = 0;
    double cave_y = 0;
    int apple_mirror = 1;
    int cave_mirror = 1;
    int camp_mirror = 1;

    int water = 0;
    int sector = 0;
    int edge = 0;

    int unit_type = 0;
    int unit_force = -1;
    int unit_researchcost = -1;
    int unit_digcost = -1;
    int unit_digeffect = -1;
    int unit_swampcost = -1;
    double unit_weight = -1;
    double unit_prepare = -1;
    double unit_smell = -1;
    double unit_walkspeed = -1;
    double unit_runspeed = -1;
    double unit_swimspeed = -1;
    double unit_researchspeed = -1; ///< Seconds.
    double unit_digspeed = -1;      ///< Seconds.
    double unit_water = -1;
    double unit_walkdrink = -1;
    double unit_rundrink = -1;

    std::string enemy_type = "hyena";
    std::string enemy_night_type = "hyena";
    std::string enemy_order = "-1"; ///< Zone ids joined by "."; "-1" is a random walk.
    int enemy_force = -1;
    int enemy_difficulty = 0;
    int ai_type = -1;
    double enemy_smell = -1;
    double enemy_walkspeed = -1;
    double enemy_runspeed = -1;
    double enemy_swimspeed = -1;
    double enemy_water = -1;
    double enemy_walkdrink = -1;
    double enemy_rundrink = -1;

    double croc_speed = -1;
    int croc_force = -1;
    double deer_speed = -1;
    int deer_force = -1;
    int monkey_amulet = 0; ///< Rubies that the monkey starting here carries.

    /// The number of road slots, the empty ones included.
    int connect_num() const { return static_cast<int>(connects.size()); }
};

} // namespace trail
