/*
 * Gives the shared game state names in a Fields table and answers a few questions about the
 * player's progress. Globals::expose is the way in: it passes itself on as a profile and as a try,
 * adds the constants and then names its own members. All of these land in one table, so a name
 * must be unique across the three structs. Members go in through add, while constants and values
 * worked out on the spot go in through show.
 */
#include "director/state/globals.h"

#include "runtime/fields.h"
#include "runtime/strings.h"

namespace trail {
namespace {

/// A slot's values carry its number: force1, force2.
void expose_slot(Fields& fields, Hero_slot& slot, const std::string& number) {
    // The number is appended even where a name already ends in a digit: in slot 1, "reading"
    // becomes "reading1" and "reading1" becomes "reading11", while in slot 2 they become
    // "reading2" and "reading12". The names stay distinct.
    const auto add = [&](std::string_view name, auto& value) { fields.add(std::string(name) + number, value); };
    add("type", slot.type);
    add("force", slot.force);
    add("force_max", slot.force_max);
    add("gold", slot.gold);
    add("gold_max", slot.gold_max);
    add("frbar", slot.frbar);
    add("smell_speed", slot.smell_speed);
    add("walkspeed", slot.walkspeed);
    add("researchspeed", slot.researchspeed);
    add("researchcost", slot.researchcost);
    add("digspeed", slot.digspeed);
    add("digcost", slot.digcost);
    add("digeffect", slot.digeffect);
    add("runspeed", slot.runspeed);
    add("swimspeed", slot.swimspeed);
    add("weight", slot.weight);
    add("walkdrink", slot.walkdrink);
    add("rundrink", slot.rundrink);
    add("swampcost", slot.swampcost);
    add("water", slot.water);
    add("water_max", slot.water_max);
    add("learn", slot.learn);
    add("learn_max", slot.learn_max);
    add("reading", slot.reading);
    add("reading1", slot.reading1);
    add("reading2", slot.reading2);
    // Each family names its own member through a pointer to member, so a family added to the table
    // shows up here without another line.
    for (const Skill_family& family : skill_families)
        add(family.save_key, slot.*family.level);
}

void expose_profile(Fields& fields, Profile& profile) {
    expose_slot(fields, profile.slot1, "1");
    expose_slot(fields, profile.slot2, "2");
    // The index in these three tables is the level itself, from 0 to 100. Entry 0 is the spare
    // slot for numbers that are no level, and the developer level is left out.
    fields.add_table("level_passed", profile.level_passed.numbered());
    fields.add_table("level_try", profile.level_try.numbered());
    fields.add_table("level_points", profile.level_points.numbered());
    // Ten entries for nine slots: entry 0 belongs to no bonus, so that index and slot number
    // agree.
    fields.add_table("bonus", std::span<bool>(profile.bonus));
    fields.add_table("tutorials", std::span<int>(profile.tutorials.flags));
    fields.add("introship", profile.introship);
    fields.add("max_tries", profile.max_tries);
    fields.add("pirate_level_start", profile.pirate_level_start);
    fields.add("ruby", profile.ruby);
    fields.add("money_count", profile.money_count);
    fields.add("experience", profile.experience);
    fields.add("vakuas_discount", profile.vakuas_discount);
    fields.add("pirate_discount", profile.pirate_discount);
    fields.add("torches", profile.torches);
    fields.add("signal", profile.signal);
    fields.add("culture", profile.culture);
    fields.add("shoes", profile.shoes);
    fields.add("hyena_learned", profile.hyena_learned);
    fields.add("tactician", profile.tactician);
    fields.add("balloon_calls", profile.balloon_calls);
    fields.add("super_amulet", profile.super_amulet);
    fields.add("vaku_helped", profile.vaku_helped);
    fields.add("speed_used", profile.speed_used);
    fields.add("unit_dead", profile.unit_dead);
    fields.add("night_count", profile.night_count);
    fields.add("tired_complete", profile.tired_complete);
    fields.add("wrongdig_count", profile.wrongdig_count);
    fields.add("barrier_collide", profile.barrier_collide);
    fields.add("units_eaten", profile.units_eaten);
    fields.add("fruit_overdose", profile.fruit_overdose);
    fields.add("bee_death", profile.bee_death);
    fields.add("sandbomb_hit", profile.sandbomb_hit);
    fields.add("ach_digger", profile.ach_digger);
    fields.add("ach_digger_count", profile.ach_digger_count);
    fields.add("ach_life", profile.ach_life);
    fields.add("ach_life_count", profile.ach_life_count);
}

void expose_try(Fields& fields, Try_state& state) {
    fields.add("apples_eaten", state.apples_eaten);
    fields.add("deers_cought", state.deers_cought);
    fields.add("gold_collected", state.gold_collected);
    fields.add("ruby_left", state.ruby_left);
    fields.add("all_gold", state.all_gold);
    fields.add("kills", state.kills);
    fields.add("search_error", state.search_error);
    fields.add("temp_torches", state.temp_torches);
    fields.add("question_right", state.question_right);
    fields.add("mistery", state.mistery);
}

void show_constants(Fields& fields) {
    fields.show("level_count", level_count);
    fields.show("bonus_count", bonus_count);
    fields.show("tutorial_count", tutorial_count);
    fields.show("initial_tries", initial_tries);
    fields.show("ruby_one_point", ruby_one_point);
    fields.show("lib_level_start", lib_level_start);
    fields.show("vaku_level_start", vaku_level_start);
    fields.show("global_speed1", global_speed1);
    fields.show("global_speed2", global_speed2);
    fields.show("speed_multiplier1", speed_multiplier1);
    fields.show("speed_multiplier2", speed_multiplier2);
    fields.show("click_vibro", click_vibro);
    // Starts with a 0 for the unused slot, so the entry at index 1 is the 100 points needed for
    // slot 1.
    fields.show("bonus_point_need", std::vector<int>(bonus_point_need.begin(), bonus_point_need.end()));
}

} // namespace

// Counts levels 1 to 100 only; points held for the developer level or in the spare slot do not add
// to the total.
int Profile::total_points() const {
    int total = 0;
    for (int level = 1; level <= level_count; ++level)
        total += level_points[level];
    return total;
}

// Stops at the first gap: with 1, 2 and 4 passed it gives 3. Once every level is passed it gives
// 100, the same as when only the last one is open, so the result alone does not tell that the game
// is finished.
int Profile::current_level() const {
    int level = 1;
    while (level < level_count && level_passed[level])
        ++level;
    return level;
}

// Goes by slot number, not by the order of awarding: with 5 and 3 waiting it gives 3. Slot 0 is
// skipped, which leaves 0 free to mean that none is waiting.
int Profile::next_bonus_slot() const {
    for (std::size_t slot = 1; slot < bonus.size(); ++slot)
        if (bonus[slot])
            return static_cast<int>(slot);
    return 0;
}

// The list is kept by hand, so a new member can be reached by name only after it gets a line here.
// The zones, the last room and the purchase records have none.
void Globals::expose(Fields& fields) {
    expose_profile(fields, *this);
    expose_try(fields, *this);
    show_constants(fields);
    fields.add("sound_vol", sound_vol);
    fields.add("music_vol", music_vol);
    fields.add("vibro_on", vibro_on);
    fields.add("rated_app", rated_app);
    fields.add("rated_app2", rated_app2);
    fields.add("language", language);
    fields.add("player_name", player_name);
    fields.add("user_id", user_id);
    fields.add("just_started", just_started);
    fields.add("level", level);
    fields.add("bonus_playing", bonus_playing);
    fields.add("global_speed", global_speed);
    fields.add("use_pitch", use_pitch);
    fields.add("monkey_amulet", monkey_amulet);
    fields.add("amulets_at_level", amulets_at_level);
    fields.add("kills_need", kills_need);
    fields.add("mistery_string", mistery_string);
    fields.add("shop_pic", shop_pic);
    fields.add("checkout_level", checkout_level);
    fields.add("skill_unit", skill_unit);
    fields.add("skill_book", skill_book);
    fields.add("skill_inert", skill_inert);
    fields.add("comics_shown", comics_shown);
    // The queue is joined into one text at the moment of this call, such as "a,b" for two entries.
    // What is queued later is not in that text until expose runs again.
    fields.show("bonus_que", join(bonus_que, ","));
}

} // namespace trail
