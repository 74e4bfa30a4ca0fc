/*
 * Settles what happens when a hero runs into a predator, a bee, a monkey or another hero. Fights
 * set force against force in fight(), which writes the enemy's remainder back through a reference,
 * while a sting goes through pay() and interrupt_work() and may kill too. On the road give_way()
 * decides whether he turns back, and step_past() then gets him clear of the other body. The flags
 * bee_collide_ and unit_collide_ outlast the single call and hold until end_meetings() clears
 * them.
 */
#include "assets/sounds.h"
#include "creatures/bee.h"
#include "creatures/crocodile.h"
#include "creatures/hyena.h"
#include "creatures/monkey.h"
#include "creatures/scent.h"
#include "creatures/vakuas.h"
#include "creatures/wolf.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/state/hero_slot.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

namespace {

constexpr int sting_vibro = 28;
constexpr int fright_vibro = 29;
constexpr int fight_vibro = 73;

} // namespace

void Unit::meet_predator(Hyena& predator) {
    if (!meets(predator))
        return;
    fight(predator, predator.force);
    // Once the hero is gone the islander's own side of the meeting never comes.
    if (destroyed() && predator.is<Vakuas>())
        static_cast<Vakuas&>(predator).show_himself();
}

void Unit::meet_crocodile(Crocodile& crocodile) {
    fight(crocodile, crocodile.force);
}

// With 5 against 3 the hero keeps 2 and the enemy, left at -2, is destroyed. With 3 against 5 the
// enemy goes on with 2 and the hero, at -2, is destroyed. Equal forces destroy both, and
// note_defeat() is then not called.
void Unit::fight(Entity& enemy, int& enemy_force) {
    if (catacomb_walk)
        return;
    if (!global().shoes) {
        destroy();
        return;
    }

    force -= enemy_force;
    enemy_force = -force;
    game().vibrate(fight_vibro);
    if (enemy_force <= 0)
        enemy.destroy();
    if (force < 0)
        note_defeat(enemy);
    if (force <= 0)
        destroy();
}

void Unit::note_defeat(const Entity& enemy) {
    if (enemy.is_exactly<Vakuas>())
        show_tutorial(game(), Lesson::ads_vakuas, {"ads vakuas"});
    if (enemy.is_exactly<Hyena>() || enemy.is_exactly<Wolf>())
        save().write("General", "units_eaten", ++global().units_eaten);
}

void Unit::meet_bee(Bee&) {
    if (catacomb_walk || bee_collide_)
        return;
    bee_collide_ = true;
    meeting_cooldown_.start(sting_cooldown);
    audio().play(sounds::Bee_sound, 9);
    game().vibrate(sting_vibro);

    // The clamp keeps a skill beyond either end of the table from indexing outside it.
    const Sting sting = sting_by_skill[std::clamp(bee_skill, 0, top_skill_level)];
    if (sting.stun > 0)
        shock = sting.stun;
    pay(sting.cost);
    interrupt_work();
    audio().play(traits().breath, 9);
    groan();
    exclaim(Word::buzz, colours::orange, -1);

    // A sting that leaves him exactly 0 is survived, whereas a fight that leaves 0 is not.
    if (force >= 0)
        return;
    save().write("General", "bee_death", ++global().bee_death);
    if (global().bee_death % 3 == 0 && bee_skill == 0)
        show_tutorial(game(), {"ads bees"});
    destroy();
}

bool Unit::scare() {
    if (catacomb_walk || life_skill > 0 || fright_.running())
        return false;
    // While this is set, walk() takes no step towards the target.
    scared = true;
    fright_.start(100);
    game().vibrate(fright_vibro);
    audio().play(sounds::Shock_hyena, 8);
    selected = false;
    speed = 0;
    interrupt_work();
    return true;
}

void Unit::meet_monkey(Monkey& monkey) {
    if (!busy() && !hidden && !catacomb_walk && give_way(monkey))
        step_past(monkey);
}

void Unit::meet_hero(Unit& other) {
    // One below ground and one above pass each other unseen.
    if (busy() || hidden || catacomb_walk != other.catacomb_walk)
        return;
    meeting_cooldown_.start(10);
    if (moving && !give_way(other))
        return;

    // Whoever answers the bump first makes its one puff.
    other.unit_collide_ = true;
    if (!unit_collide_)
        create<Collider_obj>(between(position, other.position));
    if (moving)
        step_past(other);
}

// True only if he has turned back; when merely pushed aside he gets false. Of two walkers bound
// for the same node the nearer keeps going: at 40 and 60 from it, the one at 60 turns.
bool Unit::give_way(const Walker& other) {
    constexpr double step_back = 5;

    const Node* target = zone_of(game(), move_to);
    const bool on_a_road = move_to != last_node;
    if (!moving || !target)
        return false;
    if (other.moving) {
        const bool ahead = move_to == other.move_to &&
                           distance(position, target->position) < distance(other.position, target->position);
        if (!meets(other) || !on_a_road || ahead)
            return false;
    }

    move_outside_object(*this, other, direction + 180, step_back);
    if (!on_a_road)
        return false;
    turn_back();
    audio().play(sounds::Hit_sound, 4);
    return true;
}

void Unit::step_past(const Walker& other) {
    const Node* target = zone_of(game(), move_to);
    // The sidestep is needed only if the other stands across the way to the target; otherwise his
    // road scents are reversed and he stays where he is.
    if (!target || !other.touches(Area::segment(position, target->position))) {
        reverse_road_scents(*this);
        return;
    }
    position += polar(5, direction);
    move_outside_object(*this, other, direction, 25);
}

void Unit::end_meetings() {
    bee_collide_ = unit_collide_ = false;
}

} // namespace trail
