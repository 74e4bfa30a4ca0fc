/*
 * Counts up the result of a level and shows the count in steps. The constructor settles the
 * outcome at once: it works out points, banks the rubies and empties the heroes' purses. The rest
 * is a show of it, in which deal_tokens sends out the first tokens and advance walks through
 * numbered phases that change pts or create flying figures. The last phase hands the sum to a
 * Point_add_obj2, and the gauge fills as that lets go of its value. So points is the final figure,
 * while pts is the running one on the counter.
 */
#include "dialogs/result_tally.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/labels.h"
#include "dialogs/lettering.h"
#include "dialogs/message_box.h"
#include "dialogs/result_tokens.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "runtime/fields.h"

#include <algorithm>

namespace trail {

namespace places = result_places;

namespace {

constexpr int loss_penalty = 50;
constexpr int relic_points = 3;
constexpr int term_frames = 45;

// The phases between these are empty, and take a frame each.
constexpr int ruby_phase = 2;
constexpr int loss_phase = 6;
constexpr int relic_phase = 7;
constexpr int kills_phase = 8;
constexpr int total_phase = 10;

struct Kill_kind {
    std::string_view key; ///< in the save's section "Kills"
    int weight;
    Sprite picture;
};

// The order here is the order in which show_kills presents the kinds, and kill_read_ is an index
// into it.
const std::array<Kill_kind, 6> kill_reads{{
    {"hyena", 2, sprites::Hyena_spr},
    {"rat", 1, sprites::Rat_spr},
    {"boar", 2, sprites::Boar_run_spr}, // The standing boar's frames are drawn in layers.
    {"wolf", 3, sprites::Wolf_spr},
    {"vakuas", 3, sprites::Vakuas_spr},
    {"red_vakuas", 3, sprites::Red_vakuas_spr},
}};

int rubies_for_relic(int kind) {
    // Kinds count from 1, so the smallest relic brings 3 rubies.
    return kind + 2;
}

// Tries 1 and 2 give lime, 3 to 5 yellow, and anything else red, 0 included.
Colour colour_of_tries(int tries) {
    if (tries == 1 || tries == 2)
        return colours::lime;
    return tries >= 3 && tries <= 5 ? colours::yellow : colours::red;
}

constexpr double heading_scale = 0.78;
constexpr double figure_scale = 0.95;
constexpr double figure_gap = 8; ///< between the try figure and the words after it
constexpr Vec2 heading_half{180, 18};

} // namespace

Result_tally::Result_tally(MessageBox& box) : box_(box) {
    Globals& global = game().global;
    ruby_points_ = game().director().ruby_points;
    full_points_ = global.total_points();
    // What this level earned before is taken out, so a replay replaces it on the gauge. With 500
    // in all and 80 from this level, the gauge starts at 420.
    other_points_ = full_points_ - global.level_points[global.level];
    sel_bonus_ = global.next_bonus_slot();

    points = ruby_points_ + game().director().deer_points + (global.max_tries < 10 ? tries_term() : 0);
    // This call assigns ruby_minus, so the relic's rubies must be added after it or they would be
    // lost.
    take_rubies_and_losses();
    relic_found = global.super_amulet;
    if (relic_found > 0) {
        points += relic_points;
        ruby_minus += rubies_for_relic(relic_found);
    }
    for (std::size_t kind = 0; kind < kill_reads.size(); ++kind)
        points += kill_reads[kind].weight * kills_of(kind);
    // Fallen heroes can push the sum below zero, so the floor comes after every term has been
    // added.
    points = std::max(points, 0);
    global.ruby += ruby_minus;
}

void Result_tally::take_rubies_and_losses() {
    Globals& global = game().global;
    for (Unit& hero : game().world.all<Unit>()) {
        global.slot(hero.type == global.slot1.type ? 1 : 2).gold = hero.gold;
        // The purse is noted in the hero's slot first and emptied here, so the same rubies can't
        // be collected twice.
        rubies_carried += std::exchange(hero.gold, 0);
        if (hero.death) {
            points -= loss_penalty;
            fallen_hero_ = hero.type;
        }
    }
    ruby_minus = rubies_carried;
}

Game& Result_tally::game() const {
    return box_.game();
}

Vec2 Result_tally::in_room(Vec2 place) const {
    return game().world.view.origin() + place;
}

int Result_tally::tries() const {
    return game().global.level_try[game().global.level];
}

int Result_tally::tries_term() const {
    // At least one point is given however many tries it took: with max_tries at 6, two tries give
    // 4 and eight give 1.
    return std::max(1, game().global.max_tries - tries());
}

int Result_tally::kills_of(std::size_t kind) const {
    constexpr int most_kills = 999; // far above the creatures of any level, whatever an edited save says
    // The save is read again at each call, by the constructor and later by show_kills, so its kill
    // counts must stay in place until the kills have been shown.
    return std::clamp(game().save().whole("Kills", kill_reads[kind].key), 0, most_kills);
}

bool Result_tally::reaches_bonus() const {
    return full_points_ + points >= bonus_point_need[static_cast<std::size_t>(sel_bonus_)];
}

void Result_tally::deal_tokens() {
    constexpr double coin_pitch = 28;
    World& world = game().world;
    const Globals& global = game().global;

    // A level passed before gives no coins. If the tries exceed max_tries the number is negative,
    // and the loop does not run.
    const int coins = global.level_passed[global.level] ? 0 : global.max_tries - tries();
    for (int coin = 0; coin < coins; ++coin)
        world.create<Money>(in_room(places::coins) + Vec2{coin_pitch * ((coins - 1) / 2.0 - coin) - 5, 0}, box_);
    if (global.slot1.type == hero_type::jack)
        world.create<Jack_day>(in_room(places::portrait)).launch_token();
    world.create<Pts_add_obj>(try_figure_place(), box_, tries_term(), colour_of_tries(tries()));
}

// The popped figure takes pts as it stands, so callers change pts first.
void Result_tally::pop_counter() const {
    game().world.create<Point_add_obj>(in_room(places::counter), pts, Point_add_obj::size_over_digits, colours::gold);
}

void Result_tally::advance() {
    // Zero means at rest. Once started, the frame grows by 0.2 a step and drops back to 0 when it
    // would pass 7.7.
    if (ruby_frame > 0)
        ruby_frame = ruby_frame + 0.2 > 7.7 ? 0 : ruby_frame + 0.2;
    advance_phase(relic_spin_, 0.06);

    if (!countdown || total_sent_)
        return;
    // send_total empties pts, so it waits until the last Pts_add_obj is gone.
    if (countphase_ == total_phase && game().world.any<Pts_add_obj>())
        return;
    // A zero count_time_ marks the start of a phase. One that shows something holds for 45 frames,
    // an empty one for a single frame, and then countphase_ moves on.
    if (count_time_ == 0)
        count_time_ = start_phase() ? term_frames : 1;
    if (count_down(count_time_))
        ++countphase_;
}

bool Result_tally::start_phase() {
    switch (countphase_) {
    case ruby_phase: return show_rubies();
    case loss_phase: return show_loss();
    case relic_phase: return show_relic();
    case kills_phase: return show_kills();
    case total_phase: send_total(); return true;
    default: return false;
    }
}

bool Result_tally::show_rubies() {
    if (ruby_points_ == 0)
        return false;
    const Vec2 from = in_room(places::carried_ruby);
    if (rubies_carried > 0)
        game().world.create<Ruby_add_obj>(from, box_, rubies_carried);
    game().world.create<Pts_add_obj>(from, box_, rubies_carried * ruby_one_point, colours::lime);
    // The constructor has already added these rubies to global.ruby, so clearing the slots here
    // loses nothing.
    game().global.slot1.gold = game().global.slot2.gold = 0;
    return true;
}

bool Result_tally::show_loss() {
    if (!fallen_hero_)
        return false;
    // pts may fall below zero here. From relic_phase on, counter_shown then hides the counter
    // until pts is positive again.
    pts -= loss_penalty;
    box_.adopt(float_label(game(), in_room(places::coins) + Vec2{-20, -5},
                           {.spr = sprites::Unit_button_spr, .img = *fallen_hero_, .unsize = true}));
    game().world.audio.play(sounds::Goldminus_sound, 10);
    pop_counter();
    return true;
}

bool Result_tally::show_relic() {
    // Clearing the amulet makes draw stop showing the relic, just as the flying one is created in
    // the same place.
    const int kind = std::exchange(game().global.super_amulet, 0);
    if (kind == 0)
        return false;
    pts += relic_points;
    game().world.create<Super_amulet_add>(in_room(places::relic), box_, rubies_for_relic(kind), kind);
    game().world.audio.play(sounds::Gold_sound, 10);
    pop_counter();
    return true;
}

bool Result_tally::show_kills() {
    // Kinds without kills are passed over within the same frame, so they cause no pause.
    while (kill_read_ < kill_reads.size() && kills_of(kill_read_) <= 0)
        ++kill_read_;
    if (kill_read_ == kill_reads.size())
        return false;

    // The count is read before the next line moves kill_read_ on to the following kind. Three
    // wolves of weight 3 make a token of 9.
    const int count = kills_of(kill_read_);
    const Kill_kind& kind = kill_reads[kill_read_++];
    box_.adopt(float_label(
        game(), in_room(places::coins) + Vec2{0, 12},
        {.text = count > 1 ? std::to_string(count) : "", .spr = kind.picture, .img = 1, .extrasize = true}));
    game().world.create<Pts_add_obj>(box_.position, box_, kind.weight * count, colours::lime);
    // The phase drops from 8 to 7 while this kind is on show, and advance raises it to 8 again.
    // The relic phase does not restart, because count_time_ is not zero in the meantime.
    --countphase_; // The phase comes round again for the next kind.
    return true;
}

void Result_tally::send_total() {
    // Taking pts down to 0 also hides the counter, as the sum now travels in the Point_add_obj2.
    const int total = std::max(std::exchange(pts, 0), 0);
    box_.bring_ok_in(20);
    game().world.create<Point_add_obj2>(in_room(places::counter), box_, total, other_points_ + total);
    total_sent_ = true;
}

const std::string& Result_tally::try_inscription() const {
    // One try or fewer picks text 1, two to four text 2, and five or more text 3.
    const int variant = tries() <= 1 ? 1 : tries() <= 4 ? 2 : 3;
    return game().texts["Inscription passed try " + std::to_string(variant)];
}

/// The figure and the words after it stand together in the middle of the heading's second line, the figure ending
/// short of the words however many digits it has.
Result_tally::Heading_line Result_tally::heading_line() const {
    const std::string& words = try_inscription();
    // The width is capped at 360, the room draw_fitted_line gets in draw_inscription, so long
    // words don't push the figure too far left.
    const double words_width = std::min(fonts::Font_button.width(words) * heading_scale, 2 * heading_half.x);
    const Rect figure = digits_area(tries(), {}, figure_scale);
    // With a figure 20 wide and words 100 wide, the line takes 128: it starts 64 left of the
    // heading's middle, and the words are centred 14 right of it.
    const double left = places::heading.x - (figure.width + figure_gap + words_width) / 2;
    const double words_centre = left + figure.width + figure_gap + words_width / 2;
    // The digits need not begin at their drawing point, so figure.x is taken off to bring their
    // left edge to the start of the line.
    return {.figure = in_room({left - figure.x, places::heading.y}),
            .words = Rect::around(in_room({words_centre, places::heading.y}), heading_half)};
}

Vec2 Result_tally::try_figure_place() const {
    return heading_line().figure;
}

void Result_tally::draw(Canvas& canvas) {
    draw_try_figure(canvas);
    draw_inscription(canvas);
    // The sine squeezes the sprite's width and turns it negative for half of each round, so the
    // relic seems to spin.
    if (const int relic = game().global.super_amulet; relic > 0)
        canvas.sprite(sprites::Art_spr, in_room(places::relic),
                      {.frame = relic - 1, .scale = {std::sin(relic_spin_), 1}});
    draw_counter(canvas);

    // The dial is built anew for each draw, so celebrate must change it before it is drawn. What
    // lasts between draws, such as marker_step_, is kept in the tally.
    Bonus_gauge dial = gauge();
    if (dial.reached())
        celebrate(dial);
    dial.draw(canvas, in_room(places::gauge));
}

void Result_tally::draw_snapshot(Canvas& canvas) const {
    // The still copy keeps the numbers and leaves out the try figure, the relic and the dial: the gauge's sum stands
    // in a box of its own.
    draw_inscription(canvas);
    draw_counter(canvas);
    const Bonus_gauge dial = gauge();
    const Vec2 at = in_room(places::gauge);
    canvas.sprite(sprites::Counter_spr, at);
    if (!dial.number_hidden)
        draw_digits(canvas, dial.progress, at, {.scale = 0.9, .tint = colours::gold});
}

void Result_tally::draw_try_figure(Canvas& canvas) const {
    draw_digits(canvas, tries(), try_figure_place(), {.scale = figure_scale, .tint = colours::gold});
}

void Result_tally::draw_inscription(Canvas& canvas) const {
    draw_fitted_line(canvas, try_inscription(), heading_line().words,
                     {.font = fonts::Font_button, .colour = colours::script, .scale = heading_scale});
}

bool Result_tally::counter_shown() const {
    // It goes with the total, and earlier once a loss has left nothing to count on.
    return countphase_ < relic_phase || pts > 0;
}

void Result_tally::draw_counter(Canvas& canvas) const {
    if (!counter_shown())
        return;
    const Vec2 at = in_room(places::counter);
    canvas.sprite(sprites::Counter_spr, at);
    // The digits stay out while a popped figure covers the place, so two numbers don't overlap.
    if (!Point_add_obj::covers(game().world, at))
        draw_digits(canvas, pts, at, {.scale = 0.9, .tint = colours::gold});
}

Bonus_gauge Result_tally::gauge() const {
    const Point_add_obj2* carrier = game().world.first<Point_add_obj2>();
    // Nothing has arrived before the total is sent. Afterwards, with points at 120 and 50 still
    // held by the carrier, 70 have arrived; with the carrier gone, all 120 count.
    const int arrived = total_sent_ ? points - (carrier ? carrier->value : 0) : 0;
    return {.progress = other_points_ + arrived,
            .slot = sel_bonus_,
            .number_hidden = Point_add_obj::covers(game().world, in_room(places::gauge))};
}

void Result_tally::celebrate(Bonus_gauge& gauge) {
    World& world = game().world;
    const Vec2 at = in_room(places::gauge);

    gauge.shake = {world.random.real(0.95, 1.05), world.random.real(0.9, 1.1)};
    if (world.random.one_in(2))
        game().effects.reward_burst(at + Vec2{0, 15}, 1);
    // This runs at each draw while the dial is full, so the flag keeps the music from being
    // started again, and the check for a Popup_word below keeps the words from piling up.
    if (!std::exchange(happy_playing_, true))
        world.audio.loop(sounds::Happy_music, 10);
    Token_hop::advance(marker_step_);
    gauge.marker_hop = Token_hop::at(marker_step_);
    if (!world.any<Popup_word>())
        box_.adopt(word_burst(game(), at + Bonus_gauge::marker_offset + Vec2{72, 0}, Word::bonus));
}

void Result_tally::expose(Fields& fields) const {
    fields.show("points", points);
    fields.show("pts", pts);
    fields.show("ruby_minus", ruby_minus);
    fields.show("full_points", full_points_);
    fields.show("sel_bonus", sel_bonus_);
    fields.show("countdown", countdown);
    fields.show("countphase", countphase_);
}

} // namespace trail
