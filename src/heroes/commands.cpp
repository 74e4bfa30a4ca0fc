/*
 * Gives each button of the command bar its rules and its effect. Button_parent asks a button
 * whether the level allows it, whether it serves the selected hero, whether it is offered to him
 * and what face to show, and hands a press to command(). Most commands only pass the press on to
 * the hero, who does the work and pays for it; the islanders' help charges him here and marks
 * zones itself. Buttons with a lesson also name a pupil for the tutorial arrow and clear that
 * lesson once pressed.
 */
#include "heroes/commands.h"

#include "assets/sprites/levelmap.h"
#include "dialogs/labels.h"
#include "director/state/hero_slot.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "heroes/work_badge.h"
#include "levelmap/bee_home.h"
#include "levelmap/node.h"
#include "levelmap/shaman_home.h"

namespace trail {

// Eating

Apple_button::Apple_button() : Button_parent(Side::right, 60, Choosing::both_ways) {
    arrow_angle = 230;
    depth -= 1; // It shares its place with the shaman's, and takes the press.
}

// The nearest hive is found from the hero's position, but the reach of 60 is measured between the
// two boxes. Only that one hive counts: if it is empty, the answer is 0 even with a full one a
// little farther off. No hive at all gives 0 too.
int Apple_button::honey_have(const Unit& hero) const {
    constexpr double reach = 60;
    const BeeHome* hive = world().nearest<BeeHome>(hero.position);
    return hive && at_most(hero.box().distance_to(hive->box()), reach) ? hive->honey : 0;
}

// Both offered() and face() ask this, so the honey icon appears under the same condition that
// offers honey.
bool Apple_button::offers_honey(const Unit& hero) const {
    return hero.bee_skill == top_skill_level && honey_have(hero) > 0;
}

// idle() is tested first, so the zone is looked at only for a hero who is idle.
bool Apple_button::serves(const Unit& hero) const {
    return hero.idle() && (hero.zone()->apples > 0 || hero.zone()->honey1 > 0);
}

// Apples need at least the first level of the apple skill. Honey needs no apple skill, only the
// bee skill at its top level and a hive in reach.
bool Apple_button::offered(const Unit& hero) const {
    return (hero.zone()->apples > 0 && hero.apple_skill > 0) || offers_honey(hero);
}

void Apple_button::command(Unit& hero) {
    global().tutorials.clear(Lesson::eat_arrow);
    hero.eat(honey_have(hero) > 0);
}

Button_parent::Face Apple_button::face(const Unit* hero) const {
    // The icon depends on what the hero can eat here, so without a hero there is none to choose.
    if (!hero)
        return {};
    return {.icon = offers_honey(*hero) ? icons::honey : icons::eat};
}

const Unit* Apple_button::pupil() const {
    // The test must not capture anything, because find_pupil() takes a plain function pointer.
    return find_pupil(Lesson::eat_arrow, [](const Unit&, const Node& zone) { return zone.apples > 0; });
}

void Apple_button::expose(Fields& fields) {
    Button_parent::expose(fields);
    fields.show("honey_have", chosen_hero() ? honey_have(*chosen_hero()) : 0);
}

// Digging and research

Dig_button::Dig_button() : Button_parent(Side::left, 60, Choosing::regularly) {
    arrow_angle = 310;
}

bool Dig_button::possible() const {
    constexpr int first_digging_level = 10;
    return global().level >= first_digging_level && !global().bonus_playing;
}

// Digging and research share the place at the left, row 60. While the research button is in view,
// the press belongs to it. The level may have no such button, hence the null test.
bool Dig_button::yields() const {
    const Research_button* research = first<Research_button>();
    return research && research->vis;
}

void Dig_button::command(Unit& hero) {
    global().tutorials.clear(Lesson::dig_arrow);
    hero.dig();
}

Button_parent::Face Dig_button::face(const Unit* hero) const {
    if (!hero)
        return {};
    // A zone can be dug only once, so the button shows as spent as soon as the zone is discovered.
    return {.icon = icons::dig, .cost = hero->digcost, .spent = hero->zone()->discovered};
}

const Unit* Dig_button::pupil() const {
    return find_pupil(Lesson::dig_arrow,
                      [](const Unit&, const Node& zone) { return zone.question2 && !zone.discovered; });
}

Research_button::Research_button() : Button_parent(Side::left, 60, Choosing::regularly) {
    arrow_angle = 310;
}

// Research follows digging: the zone has to be discovered before the button serves anyone on it.
bool Research_button::serves(const Unit& hero) const {
    return hero.idle() && hero.zone()->discovered;
}

bool Research_button::offered(const Unit& hero) const {
    return hero.search_skill > 0 && hero.zone()->art_image != 0 && global().super_amulet == 0;
}

void Research_button::command(Unit& hero) {
    global().tutorials.clear(Lesson::research_arrow);
    hero.research();
}

// Unlike the dig button, this one keeps its icon without a hero; the cost is then 0 and nothing
// counts as spent.
Button_parent::Face Research_button::face(const Unit* hero) const {
    return {.icon = icons::research,
            .cost = hero ? hero->researchcost : 0,
            .spent = hero && hero->zone()->node_researched > 0};
}

const Unit* Research_button::pupil() const {
    return find_pupil(Lesson::research_arrow, [](const Unit& hero, const Node& zone) {
        return hero.search_skill > 0 && zone.discovered && zone.art_image != 0;
    });
}

// Sleep

bool Sleep_button::offered(const Unit& hero) const {
    // serves() accepts every hero, even one who is walking, so a busy one has to be turned away
    // here.
    return global().tactician && !hero.busy();
}

void Sleep_button::command(Unit& hero) {
    hero.sleep();
}

Button_parent::Face Sleep_button::face(const Unit* hero) const {
    return {.icon = icons::sleep, .spent = hero && hero->has_sleep};
}

// The skills

bool Shaman_button::possible() const {
    return any<ShamanHome>();
}

bool Shaman_button::offered(const Unit& hero) const {
    // The hut is the one nearest to the hero's zone, and it must name that same zone as its
    // near_node. Standing close to a hut on another zone is not enough.
    const ShamanHome* hut = world().nearest<ShamanHome>(hero.zone()->position);
    return hero.shaman_skill > 0 && hut && hut->near_node.is(*hero.zone());
}

void Shaman_button::command(Unit& hero) {
    hero.smoke_with_shaman();
}

Button_parent::Face Shaman_button::face(const Unit*) const {
    // The price is the same for every hero, so the face needs none.
    return {.icon = icons::shaman, .cost = Unit::ritual_cost};
}

bool Camp_button::offered(const Unit& hero) const {
    return hero.hunter_skill == top_skill_level && !hero.smell_block;
}

void Camp_button::command(Unit& hero) {
    hero.take_mud();
}

Button_parent::Face Camp_button::face(const Unit*) const {
    return {.icon = icons::mud, .cost = Unit::mud_cost};
}

bool Howl_button::serves(const Unit& hero) const {
    // There is no idle() test here, which is what lets a hero howl in the middle of his work.
    return hero.life_skill >= top_skill_level;
}

void Howl_button::command(Unit& hero) {
    hero.howl();
}

Button_parent::Face Howl_button::face(const Unit*) const {
    return {.icon = icons::howl, .cost = Unit::howl_cost};
}

bool Palm_button::offered(const Unit& hero) const {
    return hero.shaman_skill == top_skill_level && hero.zone()->full_apples > 0;
}

void Palm_button::command(Unit& hero) {
    hero.climb_palm();
}

Button_parent::Face Palm_button::face(const Unit*) const {
    return {.icon = icons::palm, .cost = Unit::palm_cost};
}

// The islanders' help

void Aborigen_button::command(Unit& hero) {
    // A second request, or one that the hero cannot afford, ends here without cost.
    if (global().vaku_helped > 0 || !hero.can_afford(cost))
        return;
    hero.pay_at_once(cost);
    // The count is raised and saved in one step, so the test above stops the next press.
    save().write("General", "vaku_helped", ++global().vaku_helped);
    reveal_empty_zones();
}

// Gathers the undiscovered zones in the room that hold no gold, relic or monkey home, then marks a
// random share of them as discovered.
void Aborigen_button::reveal_empty_zones() {
    std::vector<Node*> candidates;
    for (Node& zone : all<Node>())
        if (!zone.discovered && zone.gold == 0 && zone.art_image == 0 && !zone.monkey_home &&
            is_in_room(world(), zone.position))
            candidates.push_back(&zone);

    std::size_t revealed = 0;
    // The quota is checked only between passes, so a pass may overshoot it. With 10 candidates, 10
    // / 3 is 3 and passes go on until at least 4 are revealed; with 1 or 2 candidates, until at
    // least 1 is. An empty list has to be ruled out first, because 0 <= 0 would hold for ever.
    while (!candidates.empty() && revealed <= candidates.size() / 3) {
        for (Node* zone : candidates) {
            // Each pass gives a zone one chance in nine, which scatters the revealed ones instead
            // of taking the first in the list. Zones from earlier passes are skipped, so none is
            // counted twice.
            if (zone->discovered || !random().one_in(9))
                continue;
            ++revealed;
            zone->discovered = true;
            save().write("Nodes_bad", std::to_string(zone->node_id), 1);
            float_label(game(), zone->position - Vec2{0, 10},
                        {.text = text_of("Inscription empty"), .color = colours::grey});
        }
    }
}

Button_parent::Face Aborigen_button::face(const Unit*) const {
    // The question mark of the zones, upright. Mirrored, it would read backwards.
    constexpr int upright = 4;
    return {.icon = upright, .cost = cost, .spent = global().vaku_helped > 0, .sheet = sprites::Question_spr};
}

} // namespace trail
