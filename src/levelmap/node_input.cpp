/*
 * Turns presses on a zone into orders. A hold counts frames in `click_time1` and calls the
 * balloon, while a short tap opens the command bar or sends the commanded hero here by road or
 * underground. `long_` links the two: it is set when a hold fires, so that the release that
 * follows is not taken for a tap.
 */
#include "levelmap/node.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "director/controller.h"
#include "director/state/hero_slot.h"
#include "director/utility.h"
#include "heroes/command_bar.h"
#include "heroes/speed_up_obj.h"
#include "heroes/unit.h"
#include "levelmap/bombardier2.h"

namespace trail {
namespace {

constexpr double tap_reach = 24;

} // namespace

bool Node::within(double reach, Vec2 point) const {
    return area().distance_to(point) <= reach;
}

void Node::on_hold() {
    constexpr int long_press_frames = 14;
    constexpr int repeat_frames = 24;
    // Frames spent out of reach or over a `Speed_up_obj` are not counted, but the count so far is
    // kept.
    if (!within(hold_reach, pointer()) || world().touching<Speed_up_obj>(Area::circle(pointer(), 3)))
        return;
    if (++click_time1 < long_press_frames)
        return;
    call_balloon();
    long_ = true;
    // The first call comes at 14 frames. The count then drops to -10, so the next one takes 24
    // more.
    click_time1 = long_press_frames - repeat_frames;
}

void Node::call_balloon() {
    // Tests the reach itself, since it is public and may be called without `on_hold`.
    if (monkey_home || clicked > 0 || !within(hold_reach, pointer()))
        return;
    for (Bombardier2& balloon : all<Bombardier2>())
        balloon.answer_call(*this);
}

/// A press whose release went elsewhere (a box took it, or the level was left) is over all the same.
void Node::on_press_cancelled() {
    click_time1 = 0;
    long_ = false;
}

void Node::on_release() {
    click_time1 = 0;
    // The exchange must come first: it clears `long_` even when the tap is then refused.
    if (std::exchange(long_, false) || !accepts_tap())
        return;
    Unit* hero = commanded_hero(world());
    if (!hero || !hero->takes_orders())
        return;
    if (touching<Unit>()) {
        open_command_bar(game());
        return;
    }
    const Node* from = hero->zone();
    if (!from || from == this)
        return;
    const bool underground = from->catacomb && catacomb;
    // Between two catacombs the fare replaces the road check, even if a road joins them. Paying
    // takes the force at once, so it has to stay the last test before `send`.
    if (underground ? pay_underground_fare(*hero) : from->leads_to(node_id))
        send(*hero, underground);
}

bool Node::accepts_tap() const {
    return within(tap_reach, pointer()) && !flowered && is_in_room(world(), position, 4) && !director().starting() &&
           director().camera_move <= 0 && director().button_clicked <= 0 && !loss_screen_open(game());
}

bool Node::pay_underground_fare(Unit& hero) const {
    const int fare = hero.krot_skill == 1 ? 4 : 2;
    // The first reason that applies is the one shown. With `krot_skill` 1 the fare is 4: a hero
    // with force 3 is refused, and one with exactly 4 passes and is left with 0.
    const char* refusal = hero.krot_skill == 0                                 ? "Inscription no use underground"
                          : hero.gold > 0 && hero.krot_skill < top_skill_level ? "Inscription ruby on hand"
                          : hero.force < fare                                  ? "Inscription no force pass"
                                                                               : nullptr;
    if (refusal) {
        refusal_label(game(), hero.position, refusal);
        return false;
    }
    hero.force -= fare;
    force_loss_label(game(), hero.position + inscript_offset, fare).dir = 180;
    return true;
}

void Node::send(Unit& hero, bool underground) const {
    audio().stop(sounds::Drag_sound);
    audio().play(sounds::Release_sound, 6);
    // The goal and the way of walking are set before `start_walk`, so that they are in place when
    // the walk begins.
    hero.move_to = node_id;
    if (underground)
        hero.catacomb_walk = true;
    hero.start_walk();
}

} // namespace trail
