#pragma once

#include "runtime/geometry.h"

#include <array>
#include <string>
#include <string_view>

namespace trail {

/// The numbers of the hero types, which are also their frames in the sprites that have one for each.
namespace hero_type {
inline constexpr int none = -1;
inline constexpr int jack = 0;
inline constexpr int anna = 1;
inline constexpr int louis = 2;
inline constexpr int doctor = 3;
inline constexpr int count = 4;
/// The text keys of their names.
inline constexpr std::array<std::string_view, count> name_keys{"Character name Jack", "Character name Anna",
                                                               "Character name Louis", "Character name Doctor"};
} // namespace hero_type

/// One of the two heroes that a profile keeps between levels, with the values of a new profile.
/// A stat of -1 is not set: the hero then takes his home zone's value or the built-in one.
struct Hero_slot {
    std::string_view section; ///< of the save

    int type = hero_type::none;
    int force = 8;
    int force_max = 10;
    int gold = -1;
    int gold_max = 20;
    int frbar = 0;
    double smell_speed = 1.3;
    double walkspeed = -1;
    int researchspeed = -1;
    int researchcost = -1;
    int digspeed = -1;
    int digcost = -1;
    int digeffect = -1;

    // Carried, but read by no rule.
    double runspeed = -1;
    double swimspeed = -1;
    double weight = -1;
    double walkdrink = -1;
    double rundrink = -1;
    int swampcost = -1;
    int water = 3;
    int water_max = 5;

    // The book being read.
    int learn = -1;
    int learn_max = 1000;
    std::string reading;  ///< its display name
    std::string reading1; ///< its key
    int reading2 = -1;    ///< its cover frame

    // Skill levels, 0 to 3.
    int digger = 0;
    int rocker = 0;
    int swamp = 0;
    int life = 0;
    int apple = 0;
    int river = 0;
    int sport = 0;
    int krot = 0;
    int hunter = 0;
    int search = 0;
    int regen = 0;
    int shaman = 0;
    int bee = 0;
    int amulet = 0;
};

/// A skill runs from 0, unlearned, up to this level.
inline constexpr int top_skill_level = 3;

/// From the second search book on, a hero searches a zone quicker and for less force.
inline constexpr int practised_search_level = 2;
inline constexpr int practised_search_frames = seconds(20);
inline constexpr int practised_search_cost = 3;

struct Skill_family {
    std::string_view word; ///< as in the book key "dig 2"
    std::string_view save_key;
    int Hero_slot::*level;
};

inline constexpr std::array<Skill_family, 14> skill_families{{
    {"dig", "digger", &Hero_slot::digger},
    {"rock", "rocker", &Hero_slot::rocker},
    {"swamp", "swamp", &Hero_slot::swamp},
    {"life", "life", &Hero_slot::life},
    {"apple", "apple", &Hero_slot::apple},
    {"river", "river", &Hero_slot::river},
    {"sport", "sport", &Hero_slot::sport},
    {"krot", "krot", &Hero_slot::krot},
    {"hunter", "hunter", &Hero_slot::hunter},
    {"search", "search", &Hero_slot::search},
    {"regen", "regen", &Hero_slot::regen},
    {"shaman", "shaman", &Hero_slot::shaman},
    {"bee", "bee", &Hero_slot::bee},
    {"amulet", "amulet", &Hero_slot::amulet},
}};

} // namespace trail
