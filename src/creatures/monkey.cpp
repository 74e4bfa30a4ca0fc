/*
 * Runs an animal that carries rubies along roads of its own, built on the movement of Deer. A zone
 * with apples interrupts its walk: touch_zone() keeps the goal in continue_move, settle() begins
 * the meal, and finish_meal() sends it on. Meeting a hero moves rubies one way or the other and
 * updates the saved totals. Two timers drive its calls, one for the long pause between them and
 * one for the cries that follow each. Drawing advances the hop or the sway, from which both the
 * body's pose and the place of the ruby follow.
 */
#include "creatures/monkey.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "assets/sprites/levelmap.h"
#include "creatures/hyena.h"
#include "dialogs/labels.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"
#include "runtime/strings.h"

namespace trail {

namespace {

constexpr int frames_between_calls = 450;
constexpr int frames_between_cries = 11;
constexpr double ruby_height = 30;

/// The ids in a text such as "m38;m40;".
std::vector<int> monkey_road_list(std::string_view text) {
    // The first character of each token is dropped unread, and empty or non-numeric tokens are
    // skipped. So "m38;m40;" gives 38 and 40, and the empty piece after the last semicolon does no
    // harm.
    std::vector<int> ids;
    for (const std::string& token : split(text, ';'))
        if (const auto id = token.empty() ? std::nullopt : parse_whole(token.substr(1)))
            ids.push_back(*id);
    return ids;
}

} // namespace

Monkey::Monkey(double pace, int rubies) : Deer(pace), amulet(rubies) {
    sprite = sprites::Monkey_spr;
    frame_speed = 0;
}

void Monkey::on_create() {
    Deer::on_create();
    on_contact(&Monkey::meet_predator);
    on_contact(&Monkey::swing_on);
    calling_.start(frames_between_calls);
}

// Whatever it still carries falls where it stood, so the rubies are not lost with it.
void Monkey::on_destroy() {
    if (amulet > 0)
        drop_rubies(game(), position, amulet);
}

void Monkey::step() {
    Deer::step();
    hurry(calling_, chattering_);
    fade();
    count_down(unit_collide_);
    // Set to zero again after Deer::step(), because pose_at() works out the frame from the hop or
    // the sway.
    frame_speed = 0;
}

/// It is half hidden among the leaves until it nears its goal.
void Monkey::fade() {
    // Standing still counts as being in the open. Fading from 1.0 to the floor of 0.5 takes 25
    // steps at 0.02 each.
    const Node* goal = moving ? zone_of(game(), move_to) : nullptr;
    const bool in_the_trees = goal && distance(position, goal->position) > 50;
    alpha = std::clamp(alpha + (in_the_trees ? -0.02 : 0.03), 0.5, 1.0);
}

/// Out in the open it can be seen from afar.
void Monkey::swing_on(Liana&) {
    // This outweighs the 0.02 that fade() takes away, so a monkey among the trees gains 0.03 on
    // balance.
    alpha = std::min(alpha + 0.05, 1.0);
}

std::vector<Node*> Monkey::strolls() const {
    std::vector<Node*> zones;
    if (const Node* here = zone_of(game(), node_id))
        for (const int id : monkey_road_list(here->monkey_roads))
            if (Node* zone = zone_of(game(), id))
                zones.push_back(zone);
    // Roads count from either end, so the other zones are searched for this one. The "m" and the
    // semicolon keep ids whole: "m3;" is not found in "m38;", and neither is "m8;".
    const std::string road_to_here = "m" + std::to_string(node_id) + ";";
    for (Node& zone : all<Node>())
        if (contains(zone.monkey_roads, road_to_here))
            zones.push_back(&zone);
    return zones;
}

// Apples

bool Monkey::rests_at(const Node& zone) const {
    return zone.monkey_home;
}

void Monkey::touch_zone(Node& zone) {
    Deer::touch_zone(zone);
    if (zone.apples <= 0) {
        ate_ = false;
        return;
    }
    // Must be noted before the stop, since finish_meal() takes the goal back from here.
    continue_move = move_to;
    // Only the first touch stops it. Without this mark it would be halted again at the same apples
    // as soon as it set off; a zone without apples clears the mark.
    if (std::exchange(ate_, true))
        return;
    moving = false;
    speed = 0;
    position = zone.position;
    settling_.stop();
    wandering_.stop();
    // Has an effect only because moving is already false; settle() returns at once for a walking
    // monkey.
    settle();
}

void Monkey::settle() {
    if (moving)
        return;
    const Node* zone = zone_of(game(), node_id);
    if (zone && zone->apples > 0)
        begin_meal();
    else
        wandering_.start(150);
}

void Monkey::finish_meal() {
    constexpr int apples_in_a_meal = 5;
    resize(*this, stay_scale);
    move_to = continue_move;
    // Without a goal to resume, it stays where it ate.
    moving = move_to != no_zone;
    // A remainder smaller than a meal is eaten up: 7 apples leave 2, and those 2 leave 0.
    if (Node* zone = zone_of(game(), node_id))
        zone->apples = std::max(zone->apples - apples_in_a_meal, 0);
}

// Meetings

void Monkey::meet_predator(Hyena& predator) {
    give_way(predator);
}

void Monkey::meet_hero(Unit& hero) {
    if (unit_collide_ > 0 || !moving || hero.catacomb_walk)
        return;
    // Holds off further meetings for 60 steps. Otherwise lasting contact would swap the same
    // rubies back and forth.
    unit_collide_ = 60;
    bounce_off(hero);
    swap_rubies(hero);

    // Asked after the swap, when the hero has gold only if he took the monkey's; a robbed hero is
    // left with 0.
    if (hero.gold > 0 && hero.force >= 0) {
        create<Ruby_collected_obj>(hero.position - Vec2{0, 15});
        audio().play(hero.traits().cheer, 10);
    }
    // The saved figure is the sum over all monkeys, so it is counted afresh rather than adjusted.
    int carried = 0;
    for (const Monkey& monkey : all<Monkey>())
        carried += monkey.amulet;
    save().write("General", "monkey_a", carried);
}

/// Whoever has none gets the other's. When both have some, the hero gets all.
void Monkey::swap_rubies(Unit& hero) {
    // The total follows the difference, up or down. With 3 on the monkey and 2 on the hero, he
    // ends with 5 and the total rises by 3; if an empty monkey then takes the 5, it falls by 5.
    const int before = hero.gold;
    if (amulet > 0)
        hero.gold += std::exchange(amulet, 0);
    else
        amulet = std::exchange(hero.gold, 0);
    global().gold_collected += hero.gold - before;
    hero.save_gold();
}

// Calls

void Monkey::call() {
    // Restarts its own timer first, so calls go on even when the sound is still playing and this
    // one is skipped.
    calling_.start(frames_between_calls);
    if (!audio().is_playing(sounds::Monkey_sound))
        start_chatter(4);
}

void Monkey::cry_out() {
    start_chatter(6);
}

void Monkey::start_chatter(int priority) {
    audio().play(sounds::Monkey_sound, priority);
    word_burst(game(), position + word_offset, Word::monkey_cry);
    chattering_.start(frames_between_cries);
}

/// The tree that it has come from answers, until three cries hang over it.
void Monkey::chatter() {
    const Node* home = zone_of(game(), last_node);
    // No answer, and no further cry, once the monkey is more than 70 away from that tree.
    if (!home || area().distance_to(home->area()) > 70)
        return;
    const Vec2 crown = home->position + word_offset;
    word_burst(game(), crown, Word::monkey_cry);
    int cries = 0;
    for (const Popup_word& word : all<Popup_word>())
        cries += distance(word.position, crown) <= 20;
    if (cries < 3)
        chattering_.start(frames_between_cries);
}

// Drawing

Picture Monkey::pose_at(double hop) const {
    Picture picture{{sprite}, position, look()};
    if (moving) {
        picture.figure.body = sprites::Monkey_run_spr;
        picture.look.frame = hop;
        Hop(hop).apply(picture);
        return picture;
    }
    if (grazing())
        picture.figure.body = sprites::Monkey_busy_spr;
    // One turn of 2 pi in sway_ plays the whole animation once.
    picture.look.frame = picture.figure.body.frame_count() * sway_ / (2 * pi);
    picture.look.angle = tilt_;
    picture.position.x += sway_offset();
    return picture;
}

void Monkey::draw(Canvas& canvas) {
    if (moving) {
        advance_hop(speed / 2);
    } else {
        sway_ += 0.25 * game_speed();
        // After 8 pi the frame and the tilt have gone through four cycles and sway_offset()
        // through one, so starting again at 0 shows no jump.
        if (sway_ > 8 * pi)
            sway_ = 0;
        tilt_ = 15 * std::sin(sway_);
    }
    const Picture picture = pose();
    draw_body(canvas, picture);
    if (director().starting())
        return;
    // A tilt of 0 puts the ruby straight above the body. While hopping only the height is used, so
    // a tilt left from standing does not push it sideways.
    const Vec2 up = polar(ruby_height, tilt_ + 90);
    draw_ruby(canvas, picture.position + (moving ? Vec2{0, up.y} : up), tilt_);
}

void Monkey::draw_snapshot(Canvas& canvas) {
    Deer::draw_snapshot(canvas);
    draw_ruby(canvas, still_pose().position - Vec2{0, ruby_height}, 0);
}

void Monkey::draw_ruby(Canvas& canvas, Vec2 at, double tilt) const {
    if (amulet > 0)
        canvas.sprite(sprites::Ruby_spr, at, {.scale = 0.45, .angle = tilt, .alpha = alpha});
}

void Monkey::expose(Fields& fields) {
    Deer::expose(fields);
    fields.add("amulet", amulet);
    fields.add("continue_move", continue_move);
    fields.add("ate", ate_);
    fields.add("unit_collide", unit_collide_);
}

Liana::Liana() {
    sprite = sprites::Liana_spr;
    depth = depths::landmark;
}

} // namespace trail
