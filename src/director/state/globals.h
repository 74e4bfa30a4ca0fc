#pragma once

#include "director/state/hero_slot.h"
#include "director/state/rooms.h"
#include "director/state/tutorials.h"
#include "runtime/canvas.h"
#include "runtime/entity.h"

#include <map>
#include <optional>

namespace trail {

class Node;

inline constexpr int level_count = 100;
inline constexpr int developer_level = 1000;
inline constexpr int bonus_count = 9;
inline constexpr int initial_tries = 6;
inline constexpr int ruby_one_point = 3;
inline constexpr int lib_level_start = 6;   ///< the library is open from this level on
inline constexpr int vaku_level_start = 10; ///< the shop is open above this level
/// The total of level points at which each bonus slot is awarded.
inline constexpr std::array<int, bonus_count + 1> bonus_point_need{0, 100, 200, 300, 400, 500, 600, 700, 800, 9990};

inline constexpr int global_speed1 = 1;
inline constexpr int global_speed2 = 2;          ///< while fast-forward is held
inline constexpr double speed_multiplier1 = 1.8; ///< on heroes, balloons and scent
inline constexpr double speed_multiplier2 = 1.8; ///< on creatures
inline constexpr int click_vibro = 2;

/// A value for each of the levels 1 to 100 and the developer level. Other numbers share one spare slot.
template <class T>
class By_level {
public:
    T& operator[](int level) { return values_[slot(level)]; }
    const T& operator[](int level) const { return values_[slot(level)]; }
    /// Indexed by the level, up to 100.
    std::span<T> numbered() { return std::span(values_).first(level_count + 1); }

private:
    static std::size_t slot(int level) {
        if (level == developer_level)
            return level_count + 1;
        return level >= 1 && level <= level_count ? static_cast<std::size_t>(level) : 0;
    }

    std::array<T, level_count + 2> values_{};
};

/// What belongs to the player's profile, with the values of a new one.
struct Profile {
    Hero_slot slot1{.section = "Unit 1"};
    Hero_slot slot2{.section = "Unit 2", .force = 10};
    Hero_slot& slot(int number) { return number == 1 ? slot1 : slot2; }

    By_level<bool> level_passed;
    By_level<int> level_try;
    By_level<int> level_points;
    std::array<bool, bonus_count + 1> bonus{}; ///< slots 1 to 9; set while still to be played
    Tutorials tutorials;
    int introship = 2;
    int max_tries = initial_tries;
    int pirate_level_start = 7;

    int ruby = 0;
    int money_count = 0;
    int experience = 0;
    std::string vakuas_discount = "0";
    std::string pirate_discount = "0";

    // The special skills, which serve both heroes.
    bool torches = false;
    bool signal = false;
    bool culture = false;
    bool shoes = false;
    bool hyena_learned = false;
    bool tactician = false;
    int balloon_calls = 3;

    // Carried from try to try of a level.
    int super_amulet = 0;
    int vaku_helped = 0;
    int speed_used = 0;
    bool unit_dead = false;

    // Mishaps, counted to know when advice is due.
    int night_count = 0;
    int tired_complete = 0;
    int wrongdig_count = 0;
    int barrier_collide = 0;
    int units_eaten = 0;
    int fruit_overdose = 0;
    int bee_death = 0;
    int sandbomb_hit = 0;

    int ach_digger = 0;
    int ach_digger_count = 0;
    int ach_life = 0;
    int ach_life_count = 0;

    int total_points() const;
    /// The first level that is not passed.
    int current_level() const;
    /// The first bonus slot still to be played, or 0.
    int next_bonus_slot() const;
};

/// What has happened in the current try of a level; cleared at every level start.
struct Try_state {
    int apples_eaten = 0;
    int deers_cought = 0;
    int gold_collected = 0;
    int ruby_left = 0;
    int all_gold = 0;
    int kills = 0;
    bool search_error = false;
    bool temp_torches = false;
    bool question_right = false;
    std::string mistery = "-1";
};

struct Analytics_triple {
    std::string event;
    std::string key;
    double value;
};

/// A pack that has been paid for, and whose rubies the player has not had yet.
struct Pending_purchase {
    std::string store_id;
    bool consumed = false;
    /// Its own in the record of purchases, which no other purchase there has. None for an entry of a record written
    /// before purchases had numbers, which keeps its bare store id.
    std::optional<int> number;
};

/// The state that all parts of the game share.
struct Globals : Profile, Try_state {
    // From the settings file.
    double sound_vol = 1;
    double music_vol = 0.5;
    bool vibro_on = false;
    int rated_app = 0;
    int rated_app2 = 0;
    std::string language;
    bool russian() const { return language == "ru"; }

    std::string player_name;
    std::string user_id = "-1";
    bool just_started = false; ///< from the start of a new game until its first hero is chosen

    int level = 0;
    bool bonus_playing = false;
    int global_speed = global_speed1;
    bool use_pitch = true;
    int monkey_amulet = 0;
    int amulets_at_level = 0; ///< all rubies of the level at its start, wherever they are
    int kills_need = 0;
    std::string mistery_string;
    Image back_image;
    /// The zones by id. Ids may be skipped, so read it through zone_of().
    std::map<int, Handle<Node>> nodes;

    Room last_room = Room::Global_map; ///< where the library and the shop return to
    int shop_pic = 1;
    int checkout_level = 0;
    int skill_unit = hero_type::jack;
    std::string skill_book; ///< the book at which the library opens
    double skill_inert = 0;
    bool comics_shown = false;

    std::vector<std::string> bonus_que;
    std::vector<Analytics_triple> analize_que;
    std::map<std::string, bool> purchaseMap;
    std::vector<Pending_purchase> pending_purchases;
    int purchases_recorded = 0;      ///< the number that the next purchase gets, while they last
    std::vector<int> purchases_seen; ///< the store's numbers for those of this run

    /// Names every global for the test driver.
    void expose(Fields& fields);
};

} // namespace trail
