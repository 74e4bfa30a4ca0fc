#include "heroes/unit.h"

#include "assets/sounds.h"
#include "assets/sprites/heroes.h"
#include "creatures/bee.h"
#include "creatures/crocodile.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/mission.h"
#include "director/state/hero_slot.h"
#include "director/utility.h"
#include "levelmap/fruit.h"
#include "levelmap/meat.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

// Ties a skill of the hero to its source in the save slot and to its name in expose(). read_slot()
// and expose() both walk the table, so a skill missing from it is neither loaded nor shown.
struct Skill {
    const char* name;
    int Unit::*level;
    int Hero_slot::*source;
};

constexpr Skill skills[] = {
    {"dig_skill", &Unit::dig_skill, &Hero_slot::digger},
    {"rock_skill", &Unit::rock_skill, &Hero_slot::rocker},
    {"swamp_skill", &Unit::swamp_skill, &Hero_slot::swamp},
    {"life_skill", &Unit::life_skill, &Hero_slot::life},
    {"apple_skill", &Unit::apple_skill, &Hero_slot::apple},
    {"river_skill", &Unit::river_skill, &Hero_slot::river},
    {"sport_skill", &Unit::sport_skill, &Hero_slot::sport},
    {"krot_skill", &Unit::krot_skill, &Hero_slot::krot},
    {"hunter_skill", &Unit::hunter_skill, &Hero_slot::hunter},
    {"search_skill", &Unit::search_skill, &Hero_slot::search},
    {"regen_skill", &Unit::regen_skill, &Hero_slot::regen},
    {"shaman_skill", &Unit::shaman_skill, &Hero_slot::shaman},
    {"bee_skill", &Unit::bee_skill, &Hero_slot::bee},
    {"amulet_skill", &Unit::amulet_skill, &Hero_slot::amulet},
};

/// The first of a slot's and a zone's value that is not -1, or else the built-in one.
template <class T>
T first_set(T of_slot, T of_zone, T built_in) {
    // Only -1 means unset. A saved 0 is a value: a slot with 0 wins over a zone with 12.
    return of_slot != -1 ? of_slot : of_zone != -1 ? of_zone : built_in;
}

// A zone gives its durations in seconds, the slot in frames. The -1 has to pass unconverted, or
// first_set() would no longer know it as unset.
int frames_or_unset(double duration) {
    return duration == -1 ? -1 : seconds(duration);
}

} // namespace

Unit::Unit(int home_zone) : home_node(home_zone) {
    node_id = home_zone;
    mask = sprites::Unit_button_spr;
    sprite = sprites::Unit_button_spr;
    frame_speed = 0;
    scale = stay_scale;
    depth = depths::hero;
    first_in_contacts = true;
}

void Unit::on_create() {
    on_contact(&Unit::meet_predator);
    on_contact(&Unit::meet_crocodile);
    on_contact(&Unit::meet_bee);
    on_contact(&Unit::meet_monkey);
    on_contact(&Unit::meet_hero);
    on_contact(&Unit::touch_meat);
    on_contact(&Unit::touch_fruit);
    on_contact(&Unit::touch_block);
    on_contact(&Unit::touch_rubies);
    on_contact(&Unit::touch_river);
    on_contact(&Unit::touch_swamp);
    on_contact(&Unit::touch_zone);

    // A count of 1 gives number 1, of 4 gives 4, and of 5 gives 1 again. The number decides which
    // slot he reads and whether he may write to it.
    unit_number = (world().count<Unit>() - 1) % 4 + 1;
    // Gives drop_rubies_here() a place to fall back on before he has reached any zone.
    last_foothold_ = position;
    tracks_.fill(position);
    create<Unit_light>(position, *this);
    select();
    setting_up_.start(1);
}

// Odd numbers read slot 1 and even ones slot 2, so hero 3 shares with 1, and 4 with 2.
Hero_slot& Unit::hero_slot() const {
    return global().slot(unit_number % 2 == 1 ? 1 : 2);
}

Hero_slot* Unit::saved_slot() const {
    // A third or fourth hero reads a slot that the first or second already keeps. Of two heroes of the chosen type,
    // the second keeps to slot 2, from which he was read, rather than to the chosen hero's slot.
    constexpr int keepers = 2;
    return unit_number <= keepers ? &hero_slot() : nullptr;
}

Node* Unit::zone() const {
    return zone_of(game(), node_id);
}

// The sprite itself is the state: whoever changes it, as stand() does, also ends the busy state.
bool Unit::busy() const {
    return sprite == sprites::Unit_busy_spr;
}

void Unit::select() {
    for (Unit& hero : all<Unit>())
        hero.selected = false;
    selected = true;
    // Remembered so that commanded_hero() can fall back on the hero selected last.
    selected_in_ = world().frame();
}

// The selected hero, unless he is hidden; otherwise the visible one who was selected last. On a
// tie the later in the list wins. Null when no hero is visible.
Unit* commanded_hero(World& world) {
    Unit* latest = nullptr;
    for (Unit& hero : world.all<Unit>()) {
        if (hero.hidden)
            continue;
        if (hero.selected)
            return &hero;
        if (!latest || hero.selected_in_ >= latest->selected_in_)
            latest = &hero;
    }
    return latest;
}

void Unit::init_hero_stats() {
    // Reading the stats anew would change speeds and costs in the middle of a walk or a work, so
    // it is put off until he is free.
    if (moving || working()) {
        setting_up_.start(3);
        return;
    }

    // What a hero without a slot of his own carries is nowhere but in him.
    const int own_force = force, own_gold = gold, own_frbar = frbar;
    read_slot();
    if (set_up_ && !saved_slot()) {
        force = own_force;
        gold = own_gold;
        frbar = own_frbar;
    }
    last_force_ = force;
    // Rubies brought into the level enter its totals once. Without the set_up_ test, every later
    // reading of the slot would add them again and regenerate him again.
    if (director().starting() && !set_up_) {
        global().gold_collected += gold;
        director().ruby_points += gold * ruby_one_point;
        regenerate();
        move_to = home_node;
    }
    set_up_ = true;

    fr_max = global().hyena_learned ? 5 : 2;
    if (global().level == fruit_lesson_level)
        frbar = fr_max;

    // A hidden hero must neither draw the view to himself nor leave a scent.
    if (!hidden) {
        if (!is_in_view(world(), position))
            world().centre_view(position);
        lay_scent();
    }
    stand();
}

// Every value comes from the slot if set there, else from the home zone, else from the built-in
// number. Where the zone has no say, as with force_max or gold, -1 is passed in its place. The
// skills are read before the dig and search values that depend on them are settled.
void Unit::read_slot() {
    const Hero_slot& saved = hero_slot();
    const Node* home_zone = zone_of(game(), home_node);
    const Node_record home = home_zone ? Node_record(*home_zone) : Node_record{};

    force = first_set(saved.force, home.unit_force, 8);
    force_max = first_set(saved.force_max, -1, 8);
    walkspeed = first_set(saved.walkspeed, home.unit_walkspeed, 0.9);
    researchspeed = first_set(saved.researchspeed, frames_or_unset(home.unit_researchspeed), 1200);
    researchcost = first_set(saved.researchcost, home.unit_researchcost, 6);
    digspeed = first_set(saved.digspeed, frames_or_unset(home.unit_digspeed), 600);
    digcost = first_set(saved.digcost, home.unit_digcost, 4);
    digeffect = first_set(saved.digeffect, home.unit_digeffect, 10);
    gold_max = first_set(saved.gold_max, -1, 50);
    type = first_set(saved.type, home.unit_type, hero_type::jack);
    gold = first_set(saved.gold, -1, 0);
    frbar = first_set(saved.frbar, -1, 0);

    // The clamp turns an unset -1 into 0 and bounds the levels that index the tables here and in
    // regenerate(). Those have three entries, for levels 1 to 3.
    for (const Skill& skill : skills)
        this->*skill.level = std::clamp(saved.*skill.source, 0, top_skill_level);

    // A dig skill replaces whatever slot or zone said: level 2 digs in 360 frames at a cost of 3.
    if (dig_skill > 0) {
        constexpr int frames_by_skill[] = {450, 360, 240};
        constexpr int cost_by_skill[] = {4, 3, 2};
        digspeed = frames_by_skill[dig_skill - 1];
        digcost = cost_by_skill[dig_skill - 1];
    }
    if (search_skill >= practised_search_level) {
        researchspeed = practised_search_frames;
        researchcost = practised_search_cost;
    }
    // Without the amulet skill the value is still 1; from level 1 on it equals the level.
    gold_mx = std::max(amulet_skill, 1);
}

void Unit::regenerate() {
    if (regen_skill == 0)
        return;
    constexpr int bonus_by_skill[] = {1, 2, 4};
    const int bonus = bonus_by_skill[regen_skill - 1];
    // Never above the maximum: with skill 3, a force of 6 and a maximum of 8, 6 + 4 is cut to 8.
    force = std::min(force + bonus, force_max);
    float_label(game(), position + Vec2{-22, -50},
                {.text = text_of("Inscription regen"), .color = colours::dark_green, .dir = 0});
    float_label(game(), position + Vec2{22, -48}, {.text = "+" + std::to_string(bonus)});
    save_force();
}

void Unit::on_destroy() {
    // The death picture is left out in a plain river; a type derived from River does not count as
    // one.
    const River* water = touching<River>();
    if (!water || !water->is_exactly<River>())
        float_label(game(), position - Vec2{0, 50}, {.spr = sprites::Unit_death_spr, .img = type, .uncross = true});
    audio().play(sounds::Death_sound, 7);
    show_tutorial(game(), Lesson::death_player, {"death player"});
    end_scent();

    force = 0;
    save_force();
    // A death in a bonus level leaves the saved record of deaths untouched.
    if (!global().bonus_playing) {
        global().unit_dead = true;
        global().ach_life_count = 0;
        save().write("General", "unit_dead", 1);
        save().write("General", "ach_life_c", 0);
    }

    // With nobody left in play, what has gone off the map or is on its way is all that the level can still be won by.
    // A hero on the road out no longer counts: he does not come back for the rubies that fall here.
    const bool anyone_in_play =
        world().first<Unit>([](const Unit& other) { return !other.left && !other.bound_off_the_map(); });
    // Has to be worked out before the drop, which brings gold down to 0.
    const bool rubies_lost = gold > 0 && director().collect_all_gold;
    drop_rubies_here(gold);
    const bool task_lost = !anyone_in_play && (rubies_lost || !mission_met(game()));

    const bool second_death = world().first<Unit>([](const Unit& other) { return other.death; });
    if (task_lost || second_death || !any<Unit>())
        director().arm_game_over();
    else
        leave_stand_in();
}

// Puts a hidden hero without force or rubies far outside the map in the dead one's place. His
// number is set before read_slot(), which picks the slot by it, and his type after, since the slot
// may name another. Being hidden, he is passed over by commanded_hero().
void Unit::leave_stand_in() {
    Unit& stand_in = create<Unit>({-1000, -1000}, home_node);
    stand_in.setting_up_.stop();
    stand_in.set_up_ = true;
    stand_in.unit_number = unit_number;
    stand_in.read_slot();
    stand_in.type = type;
    stand_in.frame = type;
    stand_in.force = stand_in.gold = 0;
    stand_in.node_id = stand_in.move_to = node_id;
    stand_in.left = stand_in.hidden = stand_in.death = true;
}

void Unit::forfeit_for_retry() {
    // Nothing of a work under way is charged to the force that he gives up.
    cost_ticks_ = gain_ticks_ = {};
    force = 0;
    save_force();
    drop_rubies_here(gold);
}

void Unit::drop_rubies_here(int count) {
    if (count <= 0)
        return;
    // Off the map nobody could ever pick them up again, nor on a road out of it, which a hero takes only once he may
    // leave: they lie on the exit zone instead.
    const bool on_road_out = moving && (off_the_map(move_to) || off_the_map(last_node));
    drop_rubies(game(), is_in_room(world(), position) && !on_road_out ? position : last_foothold_, count);
    // Rubies on the ground belong to nobody: dropping 3 takes 3 from the hero and from the level's
    // total, and their points with them.
    gain_rubies(-count);
}

// A number without a zone counts as on the map.
bool Unit::off_the_map(int zone) const {
    const Node* end = zone_of(game(), zone);
    return end && !is_in_room(world(), end->position);
}

// The count may be negative. The hero's rubies, the level's total and the points have to move
// together, so changes during play should go through here.
void Unit::gain_rubies(int count) {
    gold += count;
    global().gold_collected += count;
    director().ruby_points += count * ruby_one_point;
    save_gold();
}

// Writes both the slot in memory and the file, so that a later read_slot() finds the current
// value. For a third or fourth hero it does nothing.
void Unit::save_gold() {
    if (Hero_slot* slot = saved_slot()) {
        slot->gold = gold;
        save().write(slot->section, "gold", gold);
    }
}

void Unit::save_force() {
    if (Hero_slot* slot = saved_slot()) {
        slot->force = force;
        save().write(slot->section, "force", force);
    }
}

void Unit::save_fruit() {
    if (Hero_slot* slot = saved_slot()) {
        slot->frbar = frbar;
        save().write(slot->section, "fr", frbar);
    }
}

void Unit::stand() {
    // On a road he keeps his stride, whatever else is over.
    if (moving) {
        sprite = traits().walking;
        return;
    }
    sprite = traits().standing;
    frame = 0;
}

void Unit::breathe() {
    audio().play(traits().breath, 7);
}

void Unit::groan() {
    exclaim(Word::ouch, rgb(0xff7a62));
}

// A side of 1 puts the word 34 units to the right of him, and -1 as far to the left.
void Unit::exclaim(Word word, Colour colour, double side) {
    // Beside his head, where it hides neither his face nor his badge.
    word_burst(game(), position + Vec2{34 * side, -12}, word, {.tint = colour, .scale = 0.7});
}

// Members go through add(), values worked out on the spot through show(). Some names differ from
// the member behind them, such as amulet_collide for ruby_contact_, so renaming a member does not
// change its field.
void Unit::expose(Fields& fields) {
    Walker::expose(fields);
    fields.add("type", type);
    fields.add("unit_number", unit_number);
    fields.add("home_node", home_node);
    fields.add("selected", selected);
    fields.add("left", left);
    fields.add("right", right);
    fields.add("hidden", hidden);
    fields.add("death", death);
    fields.show("busy", busy());

    fields.add("force", force);
    fields.add("force_max", force_max);
    fields.add("gold", gold);
    fields.add("gold_max", gold_max);
    fields.add("gold_mx", gold_mx);
    fields.add("frbar", frbar);
    fields.add("fr_max", fr_max);
    fields.add("digspeed", digspeed);
    fields.add("digcost", digcost);
    fields.add("digeffect", digeffect);
    fields.add("researchspeed", researchspeed);
    fields.add("researchcost", researchcost);
    fields.add("walkspeed", walkspeed);
    fields.add("smell_speed", smell_speed);
    fields.add("sp", sp_);
    fields.add("last_force", last_force_);
    for (const Skill& skill : skills)
        fields.add(skill.name, this->*skill.level);

    fields.add("catacomb_walk", catacomb_walk);
    fields.add("shock", shock);
    fields.add("scared", scared);
    fields.add("smell_block", smell_block);
    fields.add("swim_time", swim_time_);
    fields.add("sinksand", sinksand_);
    fields.add("fruit_here", fruit_here_);
    // No fruit is shown as 0.
    fields.show("fruit_id", fruit_ ? fruit_->id() : 0);
    fields.add("bee_collide", bee_collide_);
    fields.add("unit_collide", unit_collide_);
    fields.add("collide_swamp_rock", collide_swamp_rock_);
    fields.add("amulet_collide", ruby_contact_);

    fields.add("force_minus", cost_ticks_.left);
    fields.add("force_minus1", cost_ticks_.period);
    fields.add("force_plus", gain_ticks_.left);
    fields.add("force_plus1", gain_ticks_.period);
    fields.add("eat_time", eat_time_);
    fields.add("sleeping", sleeping_);
    fields.add("snoring", snoring_);
    fields.add("has_sleep", has_sleep);
    fields.add("taking_mud", taking_mud_);
    fields.add("howling", howling_);
    fields.add("shaman_process", shaman_process_);
    fields.add("going_on_palm", going_on_palm_);
    fields.add("palm_hide", palm_hide);
    fields.add("palm_x", palm_position.x);
    fields.add("palm_y", palm_position.y);
    fields.add("start_fire", start_fire_);
    fields.add("drop_ruby", drop_ruby_);
    fields.show("eating", eating_.left());
    fields.show("researching", researching_.left());
    fields.show("digging", digging_.left());
}

} // namespace trail
