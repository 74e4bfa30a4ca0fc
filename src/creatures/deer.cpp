/*
 * Runs an animal that lives on timers between zones: it settles, then eats if the zone has flowers
 * or waits and strolls to a neighbour. Scent, howls, water and other creatures interrupt this by
 * contact or by a call, and mostly turn it back or send it elsewhere. A walk runs from last_node
 * to move_to, and both must stay right for it to turn round. Drawing derives the pose from the
 * same state, with fright coming before a meal and a meal before running.
 */
#include "creatures/deer.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "assets/sprites/heroes.h"
#include "creatures/crocodile.h"
#include "creatures/dust.h"
#include "creatures/hyena.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

constexpr double walk_scale = 0.6;
constexpr double meal_scale = 0.7;
constexpr int idle_pause = 60; ///< frames between two spells of its idle animation

} // namespace

Deer::Deer(double pace) : init_sp(pace), sp(pace) {
    sprite = sprites::Deer_spr;
    scale = stay_scale;
    depth = depths::creature;
    start_fidgeting();
}

void Deer::on_create() {
    on_contact(&Deer::touch_zone);
    on_contact(&Deer::touch_water);
    on_contact(&Deer::meet_deer);
    on_contact(&Deer::meet_hero);
}

void Deer::on_destroy() {
    float_label(game(), position - Vec2{0, 20},
                {.color = colours::red, .spr = sprites::Deer_scared_spr, .uncross = true});
    // Being caught by a hero, a deadly bite and walking out of the room all go through destroy, so
    // they count as losses alike.
    director().deer_lost();
}

void Deer::step() {
    count_down(mee_timer_, game_speed());
    hurry(wandering_, fright_, settling_, grazing_);
    if (moving)
        walk();
    // The walk may have ended outside the room and destroyed the deer, in which case nothing below
    // may act on it.
    if (destroyed())
        return;
    if (!minds_scent())
        smell = false;
    if (smell && !grazing())
        react_to_scent();
    count_down(swim_time_);
    face_motion(*this);
    // Worked out from init_sp at each step, so the halving does not build up in a swamp and ends
    // when it leaves. The walk above has already run, so the new pace counts from the next step.
    sp = touching<Swamp>() ? init_sp / 2 : init_sp;
}

// Resting and wandering

void Deer::touch_zone(Node& zone) {
    // Zones passed on the road update node_id as well, but last_node changes only at rest, since
    // it marks where the walk began.
    node_id = zone.node_id;
    if (moving)
        return;
    if (rests_at(zone))
        last_node = node_id;
    // One timer at a time carries the stay, so repeated contacts must not start another. This also
    // starts the cycle again when a stroll or an escape found nowhere to go.
    if (!wandering_.running() && !settling_.running() && !grazing())
        settling_.start(40);
}

void Deer::settle() {
    if (moving)
        return;
    const Node* zone = zone_of(game(), node_id);
    if (zone && zone->flowered2)
        begin_meal();
    else
        wandering_.start(140);
}

void Deer::begin_meal() {
    frame = frame_speed = 0;
    resize(*this, meal_scale);
    grazing_.start(meal_frames);
    fidgeting_.stop();
}

void Deer::finish_meal() {
    constexpr int well_fed = 3;
    // Eating lifts the strength by 1 up to 3; a deer that already has more keeps it.
    if (force < well_fed)
        ++force;
    resize(*this, stay_scale);
    wandering_.start(150);
    // While this timer runs, on_animation_end does not stop the animation, so this spell is not
    // cut off after three rounds.
    fidgeting_.start(90);
    start_fidgeting();
}

void Deer::start_fidgeting() {
    frame_speed = 0.5;
    animate_eye_ = 3;
}

void Deer::on_animation_end() {
    // From 3 the counter reaches 0 at the third end of the animation, and only then does it stand
    // still for the pause.
    if (--animate_eye_ > 0 || fidgeting_.running())
        return;
    frame = frame_speed = 0;
    fidgeting_.start(idle_pause);
}

std::vector<Node*> Deer::strolls() const {
    return neighbours_in_room(game(), node_id, 0);
}

void Deer::wander() {
    // One that has just smelled danger flees instead, in its step; a monkey without rubies never does.
    if (smell && minds_scent())
        return;
    frame = frame_speed = 0;
    const std::vector<Node*> zones = strolls();
    if (zones.empty()) // Nowhere to go: it stands still a while, as between its rounds of looking about.
        fidgeting_.start(idle_pause);
    walk_to_one_of(zones);
}

void Deer::walk_to_one_of(const std::vector<Node*>& zones) {
    if (zones.empty())
        return;
    move_to = random().pick(zones)->node_id;
    moving = true;
    frame = frame_speed = 0;
}

void Deer::walk() {
    const Node* target = zone_of(game(), move_to);
    if (!target)
        return;
    fidgeting_.stop();
    const double stride = sp * game_speed();
    // It moves only from at least 1.2 strides away, so a step cannot carry it past the zone. With
    // a stride of 2 it arrives once nearer than 2.4.
    if (distance(position, target->position) < 1.2 * stride)
        return arrive(*target);
    // A frightened deer is held on the road, but keeps its goal and walks on when the fright ends.
    if (!scared)
        move_towards(target->position, stride);
    resize(*this, walk_scale);
}

void Deer::arrive(const Node& zone) {
    moving = false;
    speed = 0;
    position = zone.position;
    // Both ends of the finished walk become this zone, so that the next one starts from here.
    node_id = last_node = move_to;
    smell = false;
    frame = hop_ = 0;
    start_fidgeting();
    resize(*this, stay_scale);
    // Roads may lead off the map; a deer that arrives out there is gone for good.
    if (!is_in_room(world(), position, tolerance))
        destroy();
}

// Fleeing

void Deer::react_to_scent() {
    constexpr int last_level_with_lesson = 8;
    // The scent is used up here, so one whiff causes one reaction, and a new one has to set the
    // flag again.
    smell = false;
    if (global().level <= last_level_with_lesson)
        show_tutorial(game(), Lesson::deer, {"deer_1", "deer_2"});
    // The cry is held back for 70 frames, while the flight itself is not.
    if (mee_timer_ == 0) {
        mee_timer_ = 70;
        cry_out();
    }
    if (moving)
        flee_on_road();
    else
        flee_from_zone();
}

void Deer::cry_out() {
    audio().play(sounds::Meee, 6);
    word_burst(game(), position + word_offset, Word::bleat);
}

void Deer::bleat() {
    if (audio().is_playing(sounds::Meee))
        return;
    audio().play(sounds::Meee, 5);
    word_burst(game(), position + word_offset, Word::bleat);
}

bool Deer::threatened(const Node* far_end) const {
    if (!far_end)
        return false;
    // Danger is judged along the straight line to the zone, not just at its end, so a beast
    // standing on the road counts as well.
    const Area road = Area::segment(position, far_end->position);
    return world().touching<Unit>(road) || world().touching<Hyena>(road) || world().touching<Crocodile>(road);
}

void Deer::flee_on_road() {
    // Turning back pays only when the danger lies ahead and not behind. With danger on both sides
    // it walks on, and while it touches a zone it does not turn.
    if (touching<Node>() || threatened(zone_of(game(), last_node)) || !threatened(zone_of(game(), move_to)))
        return;
    turn_back();
    wandering_.stop();
}

std::vector<Node*> Deer::escapes() const {
    std::vector<Node*> zones = neighbours_in_room(game(), node_id, 5);
    std::erase_if(zones, [this](const Node* zone) { return threatened(zone); });
    return zones;
}

void Deer::flee_from_zone() {
    walk_to_one_of(escapes());
    // Stopped even if no way out was found, so that it does not stroll off into the danger when
    // the old timer ends.
    wandering_.stop();
}

void Deer::hear_howl(const Walker& wolf) {
    if (grazing())
        return;
    if (moving) {
        // A wolf's ring calls this at each drawing while the deer is inside. Without the check on
        // scared, a walking deer would be turned round each time. One that left the same zone as
        // the wolf keeps on, as turning would lead it back there.
        if (scared || last_node == wolf.last_node)
            return;
        turn_back();
        speed = 0;
        bleat();
    }
    scared = true;
    // A standing deer gets the full 90 frames again with each call, so its fright lasts beyond the
    // ring's last touch.
    fright_.start(90);
}

// Meetings

void Deer::give_way(Walker& other) {
    if (moving && meets(other))
        bounce_off(other);
}

void Deer::bounce_off(const Entity& other) {
    // It is moved clear before it turns, or the two could still overlap at the next step and turn
    // it once more.
    move_outside_object(*this, other, direction + 180, 15);
    turn_back();
    audio().play(sounds::Hit_sound, 4);
}

void Deer::touch_water(River& water) {
    // A log opens the water for 60 steps, during which the checks below are skipped, so the deer
    // is not turned back halfway over.
    if (swim_time_ == 0 && water.has_log())
        swim_time_ = 60;
    if (swim_time_ > 0 || !water.is_exactly<River>() || move_to == last_node)
        return;
    // One that is already on its way out must not be turned round again, or it would never leave the bank.
    const Node* goal = zone_of(game(), move_to);
    // The dot product is positive when the water lies on the goal's side. With the goal at (10, 0)
    // from the deer, water at (5, 3) gives 50 and turns it, while water at (-5, 3) gives -50 and
    // lets it walk on.
    if (!goal || dot(goal->position - position, water.position - position) <= 0)
        return;
    turn_back();
    audio().play(sounds::Hit_sound, 4);
}

void Deer::meet_hero(Unit& hero) {
    constexpr int venison = 8;
    constexpr int catch_vibration = 36;
    if (hero.catacomb_walk || !meets(hero))
        return;
    bleat();
    game().vibrate(catch_vibration);
    destroy();
    // The gain stops at the hero's maximum: 15 of 20 becomes 20, though the label below still
    // shows 8.
    hero.force = std::min(hero.force + venison, hero.force_max);
    ++global().deers_cought;
    if (global().bonus_playing && director().mission_text == "pirate bonus")
        open_dialog(game(), "pirate victory");
    word_burst(game(), hero.position + word_offset, Word::yum, {.tint = colours::green});
    force_gain_label(game(), hero.position + Vec2{-65, 25}, venison).dir = 0;
}

// Drawing

Picture Deer::pose_at(double hop) const {
    Picture picture{{sprite}, position, look()};
    if (scared) {
        picture.figure.body = sprites::Deer_scared_spr;
    } else if (grazing()) {
        picture.figure.body = sprites::Deer_busy_spr;
        picture.look.frame = meal_time() / 5.0;
    } else if (moving) {
        picture.figure.body = sprites::Deer_run_spr;
        picture.look.frame = hop;
        Hop(hop).apply(picture);
    }
    return picture;
}

/// The still picture catches a running deer a little further on in its leap, and leaves the leap where it was.
Picture Deer::still_pose() const {
    return pose_at(hop_after(hop_, speed / 2));
}

void Deer::draw(Canvas& canvas) {
    // The leap advances with the drawing, not in step, and in proportion to speed, so a deer that
    // stands still stays at the same point of it.
    advance_hop(speed / 3);
    if (footfall_.lands(Hop(hop_).airborne()))
        create<Dust_obj>(position);

    Picture picture = pose();
    if (scared) {
        picture.position.x += random().whole(-tremble, tremble);
        picture.position.y += random().whole(-tremble, tremble);
    }
    draw_body(canvas, picture);
    constexpr Vec2 over_antlers{0, -13};
    if (!moving && !grazing())
        snore_.draw(canvas, position + over_antlers, bgr(16762624));
}

/// A frightened deer trembles in the still picture too. Its shake comes from the frame and the deer itself, so that
/// drawing the picture leaves the game's dice, and so the rest of the level, as they were.
void Deer::draw_snapshot(Canvas& canvas) {
    Picture picture = still_pose();
    if (scared) {
        // The frame fills the upper 32 bits and the id the lower ones. The same deer in the same
        // frame thus shakes alike however often it is drawn, while two deer shake differently.
        Random shake(static_cast<std::uint64_t>(world().frame()) << 32 ^ static_cast<std::uint64_t>(id()));
        picture.position.x += shake.whole(-tremble, tremble);
        picture.position.y += shake.whole(-tremble, tremble);
    }
    draw_body(canvas, picture);
}

void Deer::draw_body(Canvas& canvas, const Picture& picture) const {
    // The shadow follows the body sideways but keeps the deer's own y, so it stays on the ground
    // during a leap.
    draw_shadow(canvas, {picture.position.x, position.y}, 40 * scale.y, alpha);
    canvas.sprite(picture.figure.body, picture.position, picture.look);
    // The bar's frame runs from 0 to 60 over the meal, so halfway through it is 30.
    if (grazing())
        canvas.sprite(sprites::Progressbar_spr, {picture.position.x, position.y - 26},
                      {.frame = 60.0 * meal_time() / meal_frames, .scale = 0.35, .tint = colours::yellow});
}

void Deer::expose(Fields& fields) {
    Walker::expose(fields);
    fields.add("sp", sp);
    fields.add("init_sp", init_sp);
    fields.add("force", force);
    fields.add("smell", smell);
    fields.add("scared", scared);
    fields.add("mee_timer", mee_timer_);
    fields.add("swim_time", swim_time_);
    fields.show("grazing", grazing());
    fields.show("frames_to_move", frames_to_move());
}

} // namespace trail
