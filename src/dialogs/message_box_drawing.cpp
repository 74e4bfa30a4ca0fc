/*
 * Draws the dialog in two ways: live in every frame, and as a plainer still copy for whatever
 * covers it. Both go through draw_box, which lays the frozen scene, the dimming, the panel and
 * then the contents over one another, and takes a Copy to tell what to leave out. The live path
 * also moves things on: the fade, the tally, the pirate and the shower advance with each call of
 * draw, so their speed hangs on how often it is called. The still path changes nothing in the box.
 */
#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "dialogs/message_box.h"
#include "dialogs/panel.h"
#include "dialogs/shower.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {

using Family = Dialog_family;

namespace {

constexpr std::size_t longest_large_text = 100;
constexpr double ruby_icon_size = 0.6;

/// Without reading a long text through: a letter takes one to four bytes.
bool has_at_most_letters(std::string_view text, std::size_t most) {
    // With a limit of 100, a text of 90 bytes passes and one of 450 fails by size alone; only
    // between 101 and 400 bytes is it decoded and counted.
    return text.size() <= most || (text.size() <= 4 * most && decode_utf8(text).size() <= most);
}

void draw_tag(Canvas& canvas, std::string_view words, Vec2 at, double alpha) {
    canvas.sprite(sprites::Tag_spr, at, {.alpha = alpha});
    draw_fitted_line(canvas, words, Rect::around(at, {35, 15}),
                     {.font = fonts::Font_num_b, .colour = colours::cream, .alpha = alpha, .outline = colours::ink});
}

} // namespace

void MessageBox::draw(Canvas& canvas) {
    // From 0 this takes ten draws, as long as the usual delay before build, which then sets full
    // opacity in any case.
    alpha = std::min(alpha + 0.1, 1.0);
    draw_box(canvas, Copy::live);
    draw_guest(canvas);
    draw_corner_icons(canvas);
    if (tally) {
        tally->advance();
        tally->draw(canvas);
    }
    shower();
}

void MessageBox::draw_snapshot(Canvas& canvas) {
    // A dialog that is still fading in leaves no copy of itself; the tenth step of the fade is the
    // first to pass.
    if (alpha <= 0.9)
        return;
    draw_box(canvas, Copy::still);
    if (tally)
        tally->draw_snapshot(canvas);
}

void MessageBox::draw_box(Canvas& canvas, Copy copy) const {
    draw_frozen_scene(canvas);
    dim_view(canvas, view(), alpha);
    // The rays turn by a quarter of a degree per frame. 1440 frames make 360 degrees, so the wrap
    // from 359.75 back to 0 shows no jump.
    if (is_a(Family::victory) || is_a(Family::bonus_victory))
        canvas.sprite(sprites::Rays_spr, position,
                      {.scale = 2, .angle = 0.25 * static_cast<double>(world().frame() % 1440), .alpha = alpha});
    draw_panel(canvas, position, text_of(kind.title), alpha);
    // Until build has run there is only the empty panel with its title, as the texts are not
    // filled in yet.
    if (!built_)
        return;
    draw_texts(canvas, copy);
    draw_badges(canvas, copy);
    // my_level1_ stays 0 when settle found no level to take, and the bar is then left out.
    if (my_level1_ > 0 && (is_a(Family::victory) || (copy == Copy::live && is_a(Family::to_global))))
        draw_top_bar(canvas, copy);
}

void MessageBox::draw_texts(Canvas& canvas, Copy copy) const {
    // What is still free of the writing area. The emblem takes a strip from its left, and each
    // call of take cuts a part from its top.
    Rect room = writing_area.moved(position);
    if (kind.emblem != Emblem::none) {
        constexpr double emblem_width = 128;
        canvas.sprite(sprites::Emblem_spr, {room.x + 56, room.centre().y}, {.frame = static_cast<int>(kind.emblem)});
        room.x += emblem_width;
        room.width -= emblem_width;
    }
    // The share is of what is left, not of the whole. With a story and a footer, the story gets
    // 0.56 of the height, the text 0.64 of the other 0.44, about 0.28, and the footer the last
    // 0.16.
    const auto take = [&room](double share) {
        const Rect part{room.x, room.y, room.width, room.height * share};
        room.y += part.height;
        room.height -= part.height;
        return part;
    };

    if (!bonus_text.empty())
        draw_fitted(canvas, bonus_text, take(0.56), {.font = fonts::Font_text, .colour = colours::script});

    // A short text gets the large font, but only live; the still copy keeps to the plain one at
    // any length.
    const bool big_text = copy == Copy::live && has_at_most_letters(text, longest_large_text);
    // A locked book counts as having a footer even without an orange text, because its level
    // number is drawn there.
    const bool has_footer = !orange_text.empty() || is_a(Family::locked_book);
    draw_fitted(canvas, text, take(has_footer ? 0.64 : 1),
                {.font = big_text ? fonts::Font_button : fonts::Font_text,
                 .colour = bonus_text.empty() ? colours::script : colours::accent,
                 .scale = big_text ? 0.85 : 1.05});

    draw_fitted(canvas, orange_text, room, {.font = fonts::Font_text, .colour = colours::accent});
    // The still copy leaves the level out, and the text keeps its place above where it stood.
    if (is_a(Family::locked_book) && copy == Copy::live) {
        // Two digits are drawn, so level 7 appears as 07 and level 12 as 12. This holds for levels
        // from 0 to 99.
        const Look look{.scale = 1.4, .tint = colours::gold};
        draw_digits(canvas, lvx / 10, room.centre() - Vec2{14, 0}, look);
        draw_digits(canvas, lvx % 10, room.centre() + Vec2{14, 0}, look);
    }
}

void MessageBox::draw_badges(Canvas& canvas, Copy copy) const {
    constexpr Vec2 badge{-212, -122};
    const Vec2 place = position + badge;
    // At level 7 with a try_text of 2 the tag ends in "7-2"; without a try_text only the level is
    // shown. In a bonus the tag is left out.
    if (lvnum && !global().bonus_playing)
        draw_tag(canvas, "\\#" + std::to_string(global().level) + (try_text.empty() ? "" : "-" + try_text), place,
                 alpha);

    if (is_a(Family::about) && copy == Copy::live) {
        draw_tag(canvas, "ID: " + global().user_id, place, alpha);
        // Mirrors the first tag: badge.x is negative, so taking it away puts this one 212 to the
        // right of the middle.
        draw_tag(canvas, RUBY_TRAIL_VERSION, {position.x - badge.x, place.y}, alpha);
    }
}

void MessageBox::draw_top_bar(Canvas& canvas, Copy copy) const {
    const Vec2 corner = view().origin();
    const Hero_slot& hero = global().slot1;
    const Text_look numbers{.font = fonts::Font_num_b, .colour = colours::cream, .scale = 0.8, .outline = colours::ink};
    // The number stands 42 to the right of its icon. A caller who wants the number itself on a
    // given place therefore passes that place less 42.
    const auto draw_count = [&canvas](Sprite icon, double frame, int count, Vec2 at, const Text_look& look) {
        canvas.sprite(icon, at, {.frame = frame, .scale = ruby_icon_size});
        draw_fitted_line(canvas, std::to_string(count), Rect::around(at + Vec2{42, 0}, {26, 14}), look);
    };

    canvas.sprite(sprites::Result_bar_spr, corner + result_places::portrait);
    // A negative type falls back to the first portrait.
    canvas.sprite(sprites::Unit_button_spr, corner + result_places::portrait, {.frame = std::max(hero.type, 0)});
    // While a tally runs, its ruby_minus is held back from the sum: 30 rubies with a ruby_minus of
    // 4 are shown as 26.
    const int rubies = global().ruby - (tally ? tally->ruby_minus : 0);
    const int first_level_with_rubies = room() == Room::Global_map ? 6 : 5;

    if (copy == Copy::still) {
        // The still copy leaves out the hero's force and his rubies, and counts the coins in their place instead.
        constexpr int banknote = 1;
        if (my_level1_ > first_level_with_rubies)
            draw_count(sprites::Ruby_spr, 0, rubies, corner + result_places::ruby_counter, numbers);
        if (my_level1_ >= global().pirate_level_start)
            draw_count(sprites::Money_spr, banknote, global().money_count, corner + result_places::force - Vec2{42, 0},
                       {.font = fonts::Font_num_b, .colour = colours::yellow, .scale = 0.8, .outline = colours::ink});
        return;
    }

    // Set 42 to the left, so that the numbers land on the place of the force itself.
    canvas.sprite(sprites::Force_mark_spr, corner + result_places::force - Vec2{42, 0});
    draw_fitted_line(canvas, std::to_string(std::max(hero.force, 0)) + "/" + std::to_string(hero.force_max),
                     Rect::around(corner + result_places::force, {30, 14}), numbers);
    if (hero.gold > 0)
        canvas.sprite(sprites::Ruby_spr, corner + result_places::carried_ruby, {.scale = 0.4});

    if (my_level1_ >= first_level_with_rubies)
        draw_count(sprites::Ruby_spr, tally ? tally->ruby_frame : 0, rubies, corner + result_places::ruby_counter,
                   numbers);
}

void MessageBox::draw_corner_icons(Canvas& canvas) const {
    constexpr int shop_icon = 2;
    constexpr int library_icon = 3;
    const Vec2 corner = view().origin();

    // The same tests decide in on_release whether a corner answers, so an icon appears just where
    // a touch does something. Its place must stay within the corner of 80 by 70 that is tested
    // there.
    if (corner_opens_shop()) {
        canvas.sprite(sprites::Icons3_spr, corner + Vec2{42, 38}, {.frame = shop_icon, .alpha = alpha});
        canvas.sprite(sprites::Ruby_spr, corner + Vec2{62, 54}, {.scale = 0.34, .alpha = alpha});
    }
    if (corner_opens_library())
        canvas.sprite(sprites::Icons3_spr, corner + Vec2{view_width - 42, 38}, {.frame = library_icon, .alpha = alpha});
}

void MessageBox::draw_guest(Canvas& canvas) {
    const Vec2 left = position + Vec2{-312, 222};
    const Vec2 right = position + Vec2{312, 222};

    switch (kind.guest) {
    case Guest::nobody: break;
    case Guest::hero: {
        // The sprite holds one picture per hero type, followed by a second set for the victory:
        // type 1 uses frame 1, or count + 1 after a win.
        const int pose = is_a(Family::victory) ? hero_type::count : 0;
        canvas.sprite(sprites::Guest_hero_spr, left,
                      {.frame = pose + std::max(global().slot1.type, 0), .alpha = alpha});
        break;
    }
    // The negative horizontal scale mirrors the picture.
    case Guest::captain: canvas.sprite(sprites::Gru_free_spr, left, {.scale = {-1, 1}, .alpha = alpha}); break;
    case Guest::islander: canvas.sprite(sprites::Toviman_spr, left, {.alpha = alpha}); break;
    case Guest::pirate:
        // The frame swings to and fro. It climbs in steps of 0.35 until it reaches 4.55, the first
        // value not below 4.4, then falls to 0.35, the first not above 0.6, and climbs again.
        pirate_frame_ += pirate_up_ ? 0.35 : -0.35;
        pirate_up_ = pirate_up_ ? pirate_frame_ < 4.4 : pirate_frame_ <= 0.6;
        canvas.sprite(sprites::Pirate_spr, right, {.frame = pirate_frame_, .alpha = alpha});
        break;
    }
}

void MessageBox::shower() {
    // Money falls on average once in 26 draws, the other kinds once in 11.
    if (kind.shower == Shower::nothing || !random().one_in(kind.shower == Shower::money ? 26 : 11))
        return;
    // Each piece starts in one of two columns, left or right, and 30 above the upper edge of the
    // view, so that it falls into sight.
    const Vec2 at = view().origin() + Vec2{random().pick({120.0, 680.0}), -30};
    if (kind.shower == Shower::confetti)
        create<Confetti>(at);
    else if (kind.shower == Shower::rubies)
        create<Falling_ruby>(at);
    else
        create<Falling_money>(at);
}

} // namespace trail
