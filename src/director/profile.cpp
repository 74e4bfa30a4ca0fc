#include "director/profile.h"

#include "director/device_settings.h"
#include "director/game.h"
#include "director/products.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "levelmap/shaman_home.h"
#include "library/book_table.h"

namespace trail {
namespace {

constexpr int most_fruit_charge = 5; // that a hero's fruit bar holds, once he has learned of hyenas

/// A value of the profile and its key in the section "General".
template <class T>
struct General_key {
    std::string_view key;
    T Profile::*value;
};

constexpr General_key<bool> special_skills[]{
    {"hyena", &Profile::hyena_learned}, {"torch", &Profile::torches}, {"signal", &Profile::signal},
    {"culture", &Profile::culture},     {"shoes", &Profile::shoes},   {"tactician", &Profile::tactician},
};

// A damaged or edited save must not give a value that play could never make: such values overflow sums or
// bring up absurd loops. So each number read is held within what the game can store.

constexpr int developer_experience = 150;
constexpr int sport_books_force = 2 + 3 + 5;
constexpr int most_force = 12 + sport_books_force; ///< the loader's force cap with every sport book read
constexpr int most_rubies_carried = 50;            ///< a hero's own ruby capacity
constexpr int longest_work = seconds(120);         ///< far above the slowest dig or search
constexpr double fastest_walk = 0.9;               ///< a hero's own pace, which nothing quickens
constexpr double most_unread_stat = 10;            ///< for the stats that no rule reads
constexpr int most_water = 6;
constexpr int most_tutorial_flag = 2;
constexpr int most_level_points = 9'999; ///< far above any tally, and a hundred of them still add up
constexpr int most_balloon_calls = 5;    ///< with the signal book
constexpr int most_amulet_kind = 4;

/// A slot's stat that may be unset (-1): below its least it cannot have been stored, and reads as unset.
template <class T>
T slot_stat(T value, T least, T most) {
    return value < least ? T{-1} : std::min(value, most);
}

/// A whole number of "General" and the least and most that it may be.
struct General_number {
    std::string_view key;
    int Profile::*value;
    int least = 0;
    int most = most_owned;
};

/// A save without one of these keys leaves the value of a new profile.
constexpr General_number general_numbers[]{
    {"experience", &Profile::experience, 0, developer_experience},
    {"ruby", &Profile::ruby},
    {"money", &Profile::money_count},
    {"pirate_level", &Profile::pirate_level_start, 1, level_count},
    {"max_tries", &Profile::max_tries, 1, initial_tries},
    {"balloon_calls", &Profile::balloon_calls, 0, most_balloon_calls},
    {"super_amulet", &Profile::super_amulet, 0, most_amulet_kind},
    {"vaku_helped", &Profile::vaku_helped, 0, 1},
    {"speed_use", &Profile::speed_used},
    {"night_count", &Profile::night_count},
    {"tired_complete", &Profile::tired_complete},
    {"wrong_dig", &Profile::wrongdig_count},
    {"barrier_collide", &Profile::barrier_collide},
    {"units_eaten", &Profile::units_eaten},
    {"fruit_overdose", &Profile::fruit_overdose},
    {"bee_death", &Profile::bee_death},
    {"sandbomb_hit", &Profile::sandbomb_hit},
    {"ach_digger", &Profile::ach_digger},
    {"ach_digger_c", &Profile::ach_digger_count},
    {"ach_life", &Profile::ach_life},
    {"ach_life_c", &Profile::ach_life_count},
};

/// A whole number of "General" that is kept in the save alone: the parts of play that count it read and write it
/// there. The loader holds a stored value within its range in the save itself.
struct Saved_count {
    std::string_view key;
    int least = 0;
    int most = most_owned;
    bool unset_outside = false; ///< a value outside is no value at all, and goes, rather than being held to the edge
};

constexpr int most_bombed = 99; ///< far above the creatures of any balloon run; the count starts again every level

constexpr Saved_count saved_counts[]{
    {"shaman_anger", 0, ShamanHome::max_anger},
    {"shaman_anger_count"},
    {"wrong_way"},
    {"discount_count", 0, most_bombed},
    {"last_level", 0, last_campaign_level, true}, ///< the level last started from its marker
};

/// The lessons that a new profile starts without.
constexpr std::size_t lessons_off[]{3, 6, 8, 9, 11, 13, 17, 18, 21, 22, 37};
constexpr std::size_t lesson_shown_twice = 15;

std::string numbered(std::string_view key, auto number) {
    return std::string(key) + std::to_string(number);
}

void save_levels_passed(Game& game) {
    for (int level = 1; level <= level_count; ++level)
        game.save().write("Levels", numbered("level ", level), game.global.level_passed[level]);
}

void save_bonus_slots(Game& game) {
    for (std::size_t slot = 1; slot <= bonus_count; ++slot)
        game.save().write("Bonus", numbered("bonus ", slot), game.global.bonus[slot]);
}

void equip_developer(Game& game, int levels) {
    Globals& global = game.global;
    for (int level = 1; level <= std::min(levels, level_count); ++level)
        global.level_passed[level] = true;
    save_levels_passed(game);
    global.slot1.force = global.slot2.force = 18;
    global.experience = developer_experience;
    global.ruby = 100;
    global.money_count = 5000;
}

void load_slot(Game& game, Hero_slot& slot, int usual_type) {
    const Ini& save = game.save();
    const auto whole = [&](std::string_view key, int otherwise, int least, int most) {
        return std::clamp(save.whole(slot.section, key, otherwise), least, most);
    };
    const auto stat = [&](std::string_view key, int least, int most) {
        return slot_stat(save.whole(slot.section, key, -1), least, most);
    };
    // A speed of 0 or less cannot have been stored, and reads as unset.
    const auto speed = [&](std::string_view key, double most) {
        const double value = save.number(slot.section, key, -1);
        return value > 0 ? std::min(value, most) : -1;
    };

    slot.type = whole("type", usual_type, hero_type::none, hero_type::count - 1);
    // Force below none is none, rather than unset, which would give the hero his home zone's force afresh.
    const int force = save.whole(slot.section, "force", 2);
    slot.force = force == -1 ? -1 : std::clamp(force, 0, most_force);
    slot.force_max = slot_stat(save.whole(slot.section, "force_max", 12), 1, most_force);
    slot.gold = stat("gold", 0, most_rubies_carried);
    slot.gold_max = slot_stat(save.whole(slot.section, "gold_max", 3), 0, most_rubies_carried);
    slot.water = whole("water", 3, 0, most_water);
    slot.water_max = whole("water_max", 6, 0, most_water);
    slot.frbar = whole("fr", 0, 0, most_fruit_charge);
    slot.researchspeed = stat("researchspeed", 1, longest_work);
    slot.researchcost = stat("researchcost", 0, most_force);
    slot.digspeed = stat("digspeed", 1, longest_work);
    slot.digcost = stat("digcost", 0, most_force);
    slot.digeffect = stat("digeffect", 0, most_rubies_carried);
    slot.swampcost = stat("swampcost", 0, most_force);
    slot.smell_speed = speed("smell_speed", Hero_slot{}.smell_speed); // the hunter's books only slow it
    slot.walkspeed = speed("walkspeed", fastest_walk);
    slot.runspeed = speed("runspeed", most_unread_stat);
    slot.swimspeed = speed("swimspeed", most_unread_stat);
    slot.weight = speed("weight", most_unread_stat);
    slot.walkdrink = speed("walkdrink", most_unread_stat);
    slot.rundrink = speed("rundrink", most_unread_stat);

    const int whole_book = Hero_slot{}.learn_max;
    slot.learn = stat("learn", 0, whole_book);
    slot.learn_max = whole("learn_max", whole_book, 0, whole_book);
    slot.reading1 = save.text(slot.section, "reading1");
    if (!find_book(slot.reading1))
        slot.reading1.clear(); // no such book, as in a damaged save
    slot.reading2 = stat("reading2", 0, static_cast<int>(skill_book_table().size()) - 1);
    slot.reading = slot.reading1.empty() ? "" : game.texts["Book name " + slot.reading1];

    slot.digger = slot.apple = slot.amulet = 1;
    for (const Skill_family& family : skill_families)
        slot.*family.level = whole(family.save_key, slot.*family.level, 0, top_skill_level);
}

void load_progress(const Ini& save, Profile& profile) {
    for (int level = 1; level <= level_count; ++level) {
        profile.level_passed[level] = save.whole("Levels", numbered("level ", level)) > 0;
        profile.level_try[level] = std::clamp(save.whole("Levels", numbered("try level ", level)), 0, initial_tries);
        profile.level_points[level] =
            std::clamp(save.whole("Levels", numbered("points level ", level)), 0, most_level_points);
    }
    profile.introship = std::clamp(save.whole("Tutorials", "intro_ship", profile.introship), 0, Profile{}.introship);
    for (std::size_t flag = 0; flag <= tutorial_count; ++flag)
        profile.tutorials.flags[flag] =
            std::clamp(save.whole("Tutorials", numbered("tutorial ", flag), 1), 0, most_tutorial_flag);
    for (std::size_t slot = 1; slot <= bonus_count; ++slot)
        profile.bonus[slot] = save.whole("Bonus", numbered("bonus ", slot), 1) > 0;
}

void load_general(const Ini& save, Profile& profile) {
    for (const auto& [key, value, least, most] : general_numbers)
        profile.*value = std::clamp(save.whole("General", key, profile.*value), least, most);
    for (const auto& [key, value] : special_skills)
        profile.*value = save.whole("General", key) > 0;
    profile.unit_dead = save.whole("General", "unit_dead") > 0;
    profile.vakuas_discount = save.text("General", "vakuas_discount", "0");
    profile.pirate_discount = save.text("General", "pirate_discount", "0");
}

void hold_saved_counts(Ini& save) {
    for (const auto& [key, least, most, unset_outside] : saved_counts) {
        if (!save.has("General", key))
            continue;
        const int stored = save.whole("General", key);
        if (stored >= least && stored <= most)
            continue;
        if (unset_outside)
            save.erase("General", key);
        else
            save.write("General", key, std::clamp(stored, least, most));
    }
}

void carry_into_slot(Game& game, const Unit& hero) {
    Hero_slot* kept = hero.saved_slot();
    if (!kept)
        return;
    Hero_slot& slot = *kept;
    // A twin of the chosen hero leaves slot 2 without a type, so that the next level's second hero zone names one.
    if (kept == &game.global.slot1 || hero.type != game.global.slot1.type)
        slot.type = hero.type;
    slot.force = hero.force;
    slot.gold = hero.gold;
    slot.smell_speed = hero.smell_speed;
    slot.researchspeed = hero.researchspeed;
    slot.researchcost = hero.researchcost;
    slot.digspeed = hero.digspeed;
    slot.digcost = hero.digcost;
    slot.digeffect = hero.digeffect;

    save_slot_stats(game, slot);
    game.save().write(slot.section, "digeffect", slot.digeffect);
    game.save().write(slot.section, "type", slot.type);
    save_slot_learning(game, slot);
}

} // namespace

bool is_developer(const Game& game) {
    return game.global.player_name == game.config.developer_profile;
}

void reset_profile(Game& game, int developer_levels) {
    Profile& profile = game.global;
    profile = {};
    profile.tutorials.flags.fill(1);
    for (const std::size_t flag : lessons_off)
        profile.tutorials.flags[flag] = 0;
    profile.tutorials.flags[lesson_shown_twice] = 2;
    std::fill(profile.bonus.begin() + 1, profile.bonus.end(), true);

    game.global.just_started = true;
    if (is_developer(game))
        equip_developer(game, developer_levels);
}

bool load_profile(Game& game) {
    Globals& global = game.global;
    global.player_name = game.storage.last_profile();
    if (!game.storage.open_checked_save(global.player_name))
        return false;

    static_cast<Profile&>(global) = {};
    load_slot(game, global.slot1, hero_type::jack);
    load_slot(game, global.slot2, hero_type::anna);
    // Older saves could give slot 2 the chosen hero's type after a level with two of him. That is no second hero.
    if (global.slot2.type == global.slot1.type)
        global.slot2.type = hero_type::none;
    load_progress(game.save(), global);
    load_general(game.save(), global);
    hold_saved_counts(game.save());
    save_date(game);
    global.rated_app = times_rated(game.settings());
    global.just_started = false;
    return true;
}

void save_slot_learning(Game& game, const Hero_slot& slot) {
    const auto write = [&](std::string_view key, const auto& value) { game.save().write(slot.section, key, value); };
    write("learn", slot.learn);
    write("learn_max", slot.learn_max);
    write("reading", slot.reading);
    write("reading1", slot.reading1);
    write("reading2", slot.reading2);
    for (const Skill_family& family : skill_families)
        write(family.save_key, slot.*family.level);
    write("force_max", slot.force_max);
    write("gold_max", slot.gold_max);
    write("water_max", slot.water_max);
}

void save_slot_stats(Game& game, const Hero_slot& slot) {
    const auto write = [&](std::string_view key, double value) { game.save().write(slot.section, key, value); };
    write("force", slot.force);
    write("gold", slot.gold);
    write("smell_speed", slot.smell_speed);
    write("researchspeed", slot.researchspeed);
    write("researchcost", slot.researchcost);
    write("digspeed", slot.digspeed);
    write("digcost", slot.digcost);
}

void save_special_skills(Game& game) {
    for (const auto& [key, value] : special_skills)
        game.save().write("General", key, game.global.*value);
}

void save_levels(Game& game) {
    save_levels_passed(game);
    for (int level = 1; level <= level_count; ++level)
        game.save().write("Levels", numbered("points level ", level), game.global.level_points[level]);
}

void save_tutorials(Game& game) {
    game.save().write("Tutorials", "intro_ship", game.global.introship);
    for (std::size_t flag = 0; flag <= tutorial_count; ++flag)
        game.save().write("Tutorials", numbered("tutorial ", flag), game.global.tutorials.flags[flag]);
}

void save_date(Game& game) {
    const Date_time now = game.platform.device.now();
    Ini& save = game.save();
    save.write("General", "y", now.year);
    save.write("General", "m", now.month);
    save.write("General", "d", now.day);
    save.write("General", "h", now.hour);
    save.write("General", "mn", now.minute);
}

void give_starting_skills(Hero_slot& slot) {
    for (const Skill_family& family : skill_families)
        slot.*family.level = 0;
    slot.digger = slot.apple = slot.amulet = 1;
    const bool climber = slot.type == hero_type::jack || slot.type == hero_type::louis;
    (climber ? slot.rocker : slot.swamp) = 1;
}

void write_first_save(Game& game) {
    Ini& save = game.save();
    save.write("General", "experience", game.global.experience);
    save_special_skills(game);
    save.write("General", "max_tries", game.global.max_tries);
    save_date(game);
    for (const Hero_slot* slot : {&game.global.slot1, &game.global.slot2}) {
        save.write(slot->section, "force", slot->force);
        save.write(slot->section, "type", slot->type);
        save.write(slot->section, "fr", slot->frbar);
        save_slot_learning(game, *slot);
    }
    save_tutorials(game);
    save_levels(game);
    // The developer's discount key, pressed before there was a save.
    if (has_pirate_discount(game)) {
        save.write("General", "discount_count", best_discount_step);
        save.write("General", "pirate_discount", game.global.pirate_discount);
    }
}

void save_progress(Game& game, int points) {
    Globals& global = game.global;
    global.level_passed[global.level] = true;
    global.level_points[global.level] = points;
    global.experience = 0;
    global.money_count = 0;
    constexpr int last_deer_lesson_level = 8;
    if (global.level > last_deer_lesson_level)
        global.tutorials.clear(Lesson::deer);

    for (const Unit& hero : game.world.all<Unit>())
        carry_into_slot(game, hero);
    save_levels(game);
    save_tutorials(game);

    Ini& save = game.save();
    save.write("General", "experience", global.experience);
    save.write("General", "ruby", global.ruby);
    save.write("General", "money", global.money_count);
    save_special_skills(game);
    save.write("General", "pirate_level", global.pirate_level_start);
    save.write("General", "shaman_anger", 0.0);
    save_date(game);
    save_bonus_slots(game);
}

void queue_level_analytics(Game& game, int rubies_carried, int super_amulet) {
    Globals& global = game.global;
    global.analize_que.push_back(
        {"Level tries", numbered("Level ", global.level), static_cast<double>(global.level_try[global.level])});
    const auto add = [&](std::string key, double value) {
        global.analize_que.push_back({numbered("Properties level ", global.level), std::move(key), value});
    };

    add("Amulets", global.ruby);
    add("Money", global.money_count);
    add("Points", global.level_points[global.level]);
    add("Full points", global.total_points());
    add("Amulets here", rubies_carried);
    constexpr int reported_kinds = 3;
    if (super_amulet <= reported_kinds)
        for (int kind = 1; kind <= reported_kinds; ++kind)
            add(numbered("Super ", kind), kind == super_amulet);
    add("Book_Shoes", global.shoes);
    add("Book_Torches", global.torches);
    add("Book_Gru help", global.signal);
    add("Book_Sleep", global.tactician);
    add("Book_Animal life", global.hyena_learned);
    add("Book_Local help", global.culture);

    // The service has names and an order of its own for the skills.
    constexpr std::pair<const char*, int Hero_slot::*> skills[]{
        {"digger", &Hero_slot::digger}, {"rock", &Hero_slot::rocker},   {"apple", &Hero_slot::apple},
        {"swamp", &Hero_slot::swamp},   {"life", &Hero_slot::life},     {"river", &Hero_slot::river},
        {"sport", &Hero_slot::sport},   {"krot", &Hero_slot::krot},     {"hunter", &Hero_slot::hunter},
        {"search", &Hero_slot::search}, {"regen", &Hero_slot::regen},   {"shaman", &Hero_slot::shaman},
        {"bee", &Hero_slot::bee},       {"amulet", &Hero_slot::amulet},
    };
    for (const auto& [name, level] : skills)
        for (const Hero_slot* slot : {&global.slot1, &global.slot2})
            add(std::string(slot->section) + " " + name, slot->*level);
}

} // namespace trail
