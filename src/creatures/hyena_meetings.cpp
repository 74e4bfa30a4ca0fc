// What befalls a predator: fights, prey, frights, stuns and death.
#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "creatures/rat.h"
#include "creatures/scent.h"
#include "creatures/vakuas.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/hero_effects.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"

namespace trail {

namespace {

constexpr int meal_force = 8;
constexpr int frames_between_blows = 5;

bool enraged(const Hyena& predator) {
    return predator.angry && predator.is_exactly<Hyena>();
}

} // namespace

void Hyena::meet_predator(Hyena& other) {
    if (is<Vakuas>() || other.is<Vakuas>())
        return;
    node_count = 1;
    if (is<Rat>() || other.is<Rat>())
        return;
    // When the other has just stepped back from this one, the meeting is settled: this one keeps its way, and only
    // shares the fight. Walking back, the other may look as if it were bound for this one's zone, in front of it.
    if (other.turned_from(*this))
        return fight(other);
    if (!meets(other))
        return;
    if (!gives_way_to(other))
        return fight(other);

    recoil_from(other);
    fight(other);
    if (!destroyed())
        record_force(force);
    head_only_for(move_to);
}

/// One that stands holds its ground, and so does the one in front of two bound for the same zone.
bool Hyena::gives_way_to(const Hyena& other) const {
    if (!moving)
        return false;
    const Node* goal = zone_of(game(), move_to);
    const bool same_goal = goal && other.moving && move_to == other.move_to && move_to != last_node;
    return !same_goal || distance(position, goal->position) >= distance(other.position, goal->position);
}

bool Hyena::turned_from(const Hyena& other) const {
    return recoil_ == std::pair{other.id(), world().frame()};
}

void Hyena::recoil_from(const Hyena& other) {
    recoil_ = {other.id(), world().frame()};
    move_outside_object(*this, other, direction + 180, 15);
    turn_back();
    audio().play(sounds::Hit_sound, 4);
    audio().stop(sounds::Shock_sound2);
    audio().play(sounds::Shock_sound2, 7);
    reverse_road_scents(*this);
}

/// Both fighters come here in turn. The first takes the force of both, and each shows its own loss.
void Hyena::fight(Hyena& other) {
    const int loss = enraged(*this) || enraged(other) ? 3 : 1;
    if (!fight_mark_.running()) {
        for (Hyena* fighter : {&other, this}) {
            fighter->fight_mark_.start(frames_between_blows);
            fighter->last_loss_ = loss;
            fighter->lose_force(loss);
        }
    }
    if (last_loss_ > 0)
        force_loss_label(game(), position + inscript_offset, std::exchange(last_loss_, 0));
    for (Hyena* fighter : {&other, this}) {
        fighter->howl_figure_.reset();
        fighter->calming_.start(2);
        fighter->stun();
    }
}

void Hyena::lose_force(int loss) {
    force -= loss;
    if (force < 0)
        destroy();
}

void Hyena::stun() {
    shock = stun_frames;
    angry = false;
}

void Hyena::eat_deer(Deer& deer) {
    if (!deer.is_exactly<Deer>() || !meets(deer))
        return;
    deer.bleat();
    deer.force = -1;
    deer.destroy();
    force = std::min(force + meal_force, force_max);
}

void Hyena::eat_meat(Meat& meat) {
    if (!meat.take(Meat::Eater::predator))
        return;
    force_gain_label(game(), position + inscript_offset, meal_force);
    force = std::min(force + meal_force, force_max);
}

void Hyena::flee_howl(Unit_howl& wave) {
    if (moving) {
        // Its heading is taken afresh, because `direction` lags a frame behind a start or a turn.
        const Node* goal = zone_of(game(), move_to);
        if (goal && dot(goal->position - position, wave.position - position) > 0) {
            turn_back();
            node_count = 0;
            head_only_for(move_to);
        }
        return;
    }
    const std::vector<Node*> refuges = neighbours_in_room(game(), node_id, room_margin);
    if (refuges.empty())
        return;
    const auto safety = [&](const Node* zone) { return distance(zone->position, wave.position); };
    head_only_for(std::ranges::max(refuges, {}, safety)->node_id);
    planning_.stop();
    moving_on_.stop();
    move_on();
}

void Hyena::breathe_spores(Frrt&) {
    if (shock > 0)
        return;
    stun();
    audio().play(sounds::Shock_sound2, 7);
}

void Hyena::hit_by_bomb(int damage) {
    howl_figure_.reset();
    force_loss_label(game(), position + inscript_offset, damage).dir = 180;
    stun();
    if (damage > force)
        count_bomb_kill();
    lose_force(damage);
}

void Hyena::count_bomb_kill() {
    if (!global().bonus_playing || director().mission_text != "balloon bonus")
        return;
    const int bombed = save().whole("General", "discount_count") + 1;
    save().write("General", "discount_count", bombed);
    float_label(
        game(), position + Vec2{-40, -50},
        {.color = colours::red, .spr = sprites::Discount_icon_spr, .img = std::min(bombed - 1, 2), .uncross = true});
    ++global().kills;

    const std::string kind = type_name(*this);
    if (!world().first<Hyena>([&](const Hyena& other) { return &other != this && is_of_type(other, kind); }))
        open_dialog(game(), "balloon victory");
}

void Hyena::on_destroy() {
    const bool in_play = !director().starting();
    if (in_play) {
        float_label(game(), position - Vec2{0, 50}, {.spr = breed_.stunned.body, .uncross = true});
        if (!is<Vakuas>())
            create<Meat>(position);
    }
    if (breed_.death_cry)
        audio().play(*breed_.death_cry, 7);
    if (in_play && !global().bonus_playing)
        save().write("Kills", breed_.kills_key, save().whole("Kills", breed_.kills_key) + 1);
    record_force(-1);
}

} // namespace trail
