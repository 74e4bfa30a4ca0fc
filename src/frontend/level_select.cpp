/*
 * Shows the campaign levels on the map and turns a tap on one into a dialog, a flight or the level
 * itself. A marker creates its road, and both put off looking for other entities until a timer of
 * 1 has run out, when the rest of the map can be in place. Tries and passed levels come from
 * global(), and the level on the top bar decides which marker blinks. start_level records the
 * choice before it leaves the map.
 */
#include "frontend/level_select.h"

#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/profile.h"
#include "director/utility.h"
#include "frontend/english_box.h"
#include "frontend/gmap_camera.h"
#include "frontend/gmap_pimp.h"
#include "frontend/map_layers.h"
#include "frontend/zeppelins.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr int highest_shown = 100;
constexpr int highest_playable = 500;

// Islands begin at levels 1, 11, 21 and so on.
bool is_first_of_island(int level) {
    return level % 10 == 1;
}

// Up to 2 tries give badge 1, 3 to 5 give badge 2, and more give badge 3.
int badge_for(int tries) {
    return tries <= 2 ? 1 : tries <= 5 ? 2 : 3;
}

} // namespace

Level_select* marker_of(World& world, int level) {
    return world.first<Level_select>([level](const Level_select& marker) { return marker.my_level == level; });
}

Level_select::Level_select(int level, int required_level, int next_level)
    : my_level(level), require(required_level), connect1(next_level) {
    sprite = sprites::Level_select_spr;
    frame_speed = 0;
    depth = map_layers::marker;
}

void Level_select::on_create() {
    create<Level_select_road>(position, connect1);
    settling_.start(1);
}

void Level_select::show_progress() {
    const int tries = global().level_try[my_level];
    const bool passed = global().level_passed[my_level];
    if (tries > 0 || passed)
        if (Gmap_pimp* signpost = world().touching<Gmap_pimp>(Area::circle(position - Vec2{0, 25}, 22)))
            signpost->destroy();
    // Until a level is passed its frame stays 0.
    if (passed && my_level <= highest_playable)
        frame = badge_for(tries);
}

void Level_select::draw(Canvas& canvas) {
    // Has to come first: it draws the halo below the face and updates `alph`, which the face then
    // uses.
    show_as_current(canvas, 0.08, {fonts::Font_text});
    draw_face(canvas, alph);
}

/// Behind a dialog the tries are written in the numbers' font, a slower blink goes on and the digits stand out fully.
void Level_select::draw_snapshot(Canvas& canvas) {
    // The numbers' font is larger; this brings its letters to the height of the live ones.
    constexpr double numeral_scale = 0.8;
    show_as_current(canvas, 0.05, {fonts::Font_num_b, numeral_scale});
    draw_face(canvas, 1);
}

void Level_select::show_as_current(Canvas& canvas, double blink_rate, Numeral_look numeral) {
    if (level_on_top_bar(world()) != my_level)
        return;
    // The sign is centred on the numeral, which starts 40 to the right of the marker. An empty
    // numeral gets no sign.
    if (const std::string tries = num_to_roman(global().level_try[my_level]); !tries.empty()) {
        const Vec2 at = position + Vec2{40, 0};
        canvas.sprite(sprites::Gmap_tries_spr, at + Vec2{numeral.font.width(tries) * numeral.scale / 2, 0});
        canvas.text(tries, at,
                    {.font = numeral.font,
                     .colour = colours::script,
                     .scale = numeral.scale,
                     .align = Align{Across::left, Down::middle}});
    }
    // The halo runs against the digits: it is at full strength when they are at 0.25 and at 0.25
    // when they are solid. It uses the alpha left by the previous drawing.
    canvas.sprite(sprites::Gmap_halo_spr, position, {.alpha = 1.25 - alph});
    if (global().tutorials.pending(Lesson::reading) && global().experience > 0) {
        alph = 1;
    } else {
        blink_ += blink_rate;
        // The absolute sine repeats every pi, so at a rate of 0.08 a blink takes about 39
        // drawings, and at 0.05 about 63.
        alph = std::max(0.25, std::abs(std::sin(blink_)));
    }
}

void Level_select::draw_face(Canvas& canvas, double digit_alpha) const {
    if (my_level > highest_shown)
        return;
    // The place before the current level picks the badge; the current level and later ones show
    // their number.
    if (my_level < level_on_top_bar(world())) {
        canvas.sprite(sprite, position, {frame, scale, angle, tint, alph});
        return;
    }
    const auto draw_digit = [&](int digit, Vec2 offset) {
        canvas.sprite(sprites::Gmap_nums, position + offset, {.frame = digit, .scale = 0.6, .alpha = digit_alpha});
    };
    // Two digits stand side by side, as in 27 with the 2 at -8 and the 7 at +5; a single digit is
    // centred.
    if (my_level > 9)
        draw_digit(my_level / 10, {-8, 0});
    draw_digit(my_level % 10, {my_level > 9 ? 5.0 : 0.0, -2.88});
}

// Movement since the press is measured in the window, because dragging moves the view under the
// finger; beyond 30 it no longer counts as a tap. Markers within 60 of the view's sides do not
// react, nor does any marker while a level is starting or a flight is on. Without a camera nothing
// is tapped.
bool Level_select::is_tapped() const {
    constexpr double dead_margin = 60;
    const Gmap_camera* camera = first<Gmap_camera>();
    return box().touches(Area::circle(pointer(), 16)) && at_least(position.x, view().x + dead_margin) &&
           at_most(position.x, view().right() - dead_margin) && camera &&
           at_most(distance(world().input.window_position, camera->press_position), 30) &&
           my_level <= highest_playable && !director().starting() && !any<Intro_ship>() && !any<Zeppelin4>();
}

// Either required level opens the marker. The checks for values above 0 also keep the -1 of a
// level without a requirement from being used as an index.
bool Level_select::is_locked() const {
    return require > 0 && !global().level_passed[require] && !(require2 > 0 && global().level_passed[require2]);
}

void Level_select::on_release() {
    if (!is_tapped())
        return;
    game().vibrate();
    if (is_locked())
        open_locked_level_dialog(game(), my_level);
    else if (global().level_passed[my_level] && !is_developer(game()))
        open_dialog(game(), "passed_level");
    else
        start_level();
}

void Level_select::start_level() {
    // Read before it is overwritten, because the test for the flight below needs the previous
    // value.
    const int last_level = save().whole("General", "last_level");
    const bool remembered = global().experience <= 0 || my_level >= comic_level;
    save().write("General", "last_level", remembered ? my_level : last_level);
    global().level = my_level;

    const Level_select* previous = marker_of(world(), require);
    // The flight leads to an island's first level, for example from 10 to 11. It is left out if
    // that level was also the last one remembered, so a repeated start goes straight to loading.
    if (previous && is_first_of_island(my_level) && my_level != last_level) {
        create<Zeppelin4>(previous->position, position, my_level);
        return;
    }
    show_loading(game());
    // The room changes when the timer runs out and not in this call, which lets the loading
    // picture appear first.
    leaving_.start(1);
}

void Level_select::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("my_level", my_level);
    fields.show("require", require);
    fields.show("connect1", connect1);
    fields.add("require2", require2);
    fields.show("alph", alph);
}

Level_select_road::Level_select_road(int next_level) : next_level_(next_level) {
    depth = map_layers::road;
}

// The end stays empty, and no road is drawn, when there is no next marker or it begins another
// island.
void Level_select_road::survey() {
    const Level_select* next = marker_of(world(), next_level_);
    if (next && !is_first_of_island(next_level_))
        end_ = next->position;
}

void Level_select_road::draw(Canvas& canvas) {
    if (!end_ || !canvas.drawing())
        return;
    constexpr int dot_gap = 18;
    const double length = distance(position, *end_);
    const double heading = direction_to(position, *end_);
    const double slope = std::fmod(heading, 180);
    // Steep roads keep 13 clear at each end and flatter ones 28. The limit depends on the
    // direction: a heading of 130 counts as steep, but 310, which has the same slope, does not.
    const double margin = slope > 35 && slope < (heading < 180 ? 145 : 125) ? 13 : 28;
    // At least 1, since a very short road would otherwise divide by zero below.
    const int quarter = std::max(static_cast<int>(length) / 4, 1);
    for (int along = dot_gap; along < length - 2 * margin; along += dot_gap) {
        // The frame rises towards the upper end of the road, whichever way it runs, and stays
        // within 0 to 3. A road of 200 with margins of 28 has seven dots, with frames 3, 3, 2, 2,
        // 2, 1, 1 when it leads down.
        const int size = position.y < end_->y ? 3 - along / quarter : along / quarter;
        canvas.sprite(sprites::Gmap_line_spr, position + polar(along + margin, heading),
                      {.frame = size, .angle = heading});
    }
}

} // namespace trail
