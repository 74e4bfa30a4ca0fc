/*
 * Keeps ruby piles on the map and in the save in step, and shows rubies being gained. Each pile
 * carries the name of its save section, which drop_rubies picks and take erases. A planned pile
 * goes through drop_rubies on the first try of a level; restore_rubies rebuilds what the save
 * still holds when no pile is on the map. Visibility is held as alpha in both places, with a
 * missing value in the save meaning visible.
 */
#include "levelmap/rubies.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "director/utility.h"
#include "levelmap/markers.h"
#include "runtime/fields.h"

namespace trail {
namespace {

/// Piles are looked for up to this number, even past gaps that picked-up ones have left.
constexpr int numbered_piles = 14;

std::string pile_section(int number) {
    return "Laying_ruby " + std::to_string(number);
}

} // namespace

// With piles 1, 3, 15, 16 and 18 saved, the result holds 1, 3, 15 and 16: the gap at 2 is passed
// over, but the one at 17 ends the search.
std::vector<std::string> pile_sections(const Ini& save) {
    std::vector<std::string> sections;
    for (int number = 1; number <= numbered_piles || save.has(pile_section(number)); ++number)
        if (save.has(pile_section(number)))
            sections.push_back(pile_section(number));
    return sections;
}

Ruby_laying_obj::Ruby_laying_obj(int rubies, std::string save_section)
    : num(rubies), section_(std::move(save_section)) {
    sprite = sprites::Ruby_spr;
    frame_speed = 0;
    depth = depths::pickup;
}

// On the map only this pile's alpha changes; its neighbours are marked in the save. The distance
// is taken on each axis by itself, so a pile 4 units off in both X and Y still counts.
void Ruby_laying_obj::reveal() {
    // Piles dropped at one spot, as by a hero who dies where he could not pick one up, are seen together.
    constexpr double same_spot = 5;
    alpha = 1;
    for (const std::string& section : pile_sections(save()))
        if (at_most(std::abs(save().number(section, "X") - position.x), same_spot) &&
            at_most(std::abs(save().number(section, "Y") - position.y), same_spot))
            save().write(section, "alpha", "1");
}

// Erasing the section keeps restore_rubies from bringing the pile back, and frees its number for
// the next drop.
void Ruby_laying_obj::take() {
    save().erase(section_);
    destroy();
}

void Ruby_laying_obj::draw(Canvas& canvas) {
    advance_phase(bob_, 0.08 * game_speed());
    // The first frame is held at a slow rate, drawn anew in each call so that piles do not glint
    // in unison; the other frames run at 0.3.
    frame_speed = frame < 1 ? random().real(0.01, 0.04) : 0.3;
    draw_snapshot(canvas);
}

// Changes no state, so a snapshot neither moves the bobbing on nor alters the animation. The dark
// copy, offset by 3 units, is the shadow and has to be drawn first.
void Ruby_laying_obj::draw_snapshot(Canvas& canvas) {
    const Vec2 at = position + Vec2{0, 6 * std::sin(bob_)};
    canvas.sprite(sprite, at + Vec2{3, 3}, {.scale = 0.5, .tint = colours::black, .alpha = 0.4 * alpha});
    canvas.sprite(sprite, at, {.frame = frame, .scale = 0.5, .alpha = alpha});
}

void Ruby_laying_obj::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("num", num);
}

// Takes the lowest free number: with 1 and 3 in use, the new pile becomes 2.
Ruby_laying_obj& drop_rubies(Game& game, Vec2 at, int rubies, bool hidden) {
    Ini& save = game.save();
    int number = 1;
    while (save.has(pile_section(number)))
        ++number;
    const std::string section = pile_section(number);
    save.write(section, "X", at.x);
    save.write(section, "Y", at.y);
    save.write(section, "num", rubies);
    auto& pile = game.world.create<Ruby_laying_obj>(at, rubies, section);
    if (hidden) {
        // Written for hidden piles alone, as restore_rubies reads a missing alpha as 1.
        save.write(section, "alpha", 0.0);
        pile.alpha = 0;
    }
    return pile;
}

void restore_rubies(Game& game) {
    constexpr int most_restored = 14;
    // Restoring beside piles that already lie here could create a second object for the same
    // section.
    if (game.global.bonus_playing || game.world.any<Ruby_laying_obj>())
        return;
    const Ini& save = game.save();
    for (int number = 1; number <= most_restored; ++number) {
        const std::string section = pile_section(number);
        if (!save.has(section))
            continue;
        // What an edited save says is kept within the room and within what a pile can hold.
        constexpr int most_in_pile = 99;
        const Rect room = game.world.bounds();
        const Vec2 at{std::clamp(save.number(section, "X"), room.x, room.right()),
                      std::clamp(save.number(section, "Y"), room.y, room.bottom())};
        const int rubies = std::clamp(save.whole(section, "num", 1), 1, most_in_pile);
        auto& pile = game.world.create<Ruby_laying_obj>(at, rubies, section);
        pile.alpha = std::clamp(save.number(section, "alpha", 1), 0.0, 1.0);
    }
}

// On later tries nothing is laid, or a pile already taken would return; restore_rubies brings back
// those left. The placeholder goes in both cases.
void Planned_pile::lay() {
    if (global().level_try[global().level] == 1)
        drop_rubies(game(), position, num, hidden_);
    destroy();
}

void Planned_pile::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("num", num);
}

Ruby_collected_obj::Ruby_collected_obj() {
    sprite = sprites::Ruby_spr;
    frame = 1;
    frame_speed = 0;
    scale = 0.35;
    friction = 0.25;
    depth = depths::label;
}

// The starting speed is a 25th of the way: from 250 units off it sets out at 10.
void Ruby_collected_obj::on_create() {
    move_towards(view().centre(), distance(position, view().centre()) / 25);
}

// Drawing also swells and fades it, so the number of draws sets its lifetime: about 50 from full
// alpha at the usual `spd`, and about 100 at the 0.01 that a relic is given.
void Ruby_collected_obj::draw(Canvas& canvas) {
    draw_self(canvas);
    scale = scale.x + 0.03;
    alpha -= spd;
    if (below(alpha, 0))
        destroy();
}

void Ruby_collected_obj::on_destroy() {
    effects().reward_burst(position - Vec2{0, 15}, 11);
    audio().play(sounds::Ruby_sound1, 10);
    // Once the last pile is gone, the hidden road markers pop in, each with its own random number.
    // A pile that is still unseen counts as lying here and holds them back.
    if (!any<Ruby_laying_obj>())
        for (Hidden_road& marker : all<Hidden_road>())
            marker.pop_in(random().whole(1, 11));
}

} // namespace trail
