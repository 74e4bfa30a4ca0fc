/*
 * Runs the scene in which the letter is typed, illustrated and turned. After the opening fade the
 * pen is sent to a line, and it answers through pen_reached_line, which lets step type one
 * character at a time. When a text ends, the pen goes to rest or moves on to the picture, where
 * pen_drew raises the opacity. A resting pen makes the page available, and a hold in the lower
 * right quarter then turns it or, on the last page, starts the fold.
 */
#include "frontend/letter.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "director/sound_control.h"
#include "director/utility.h"
#include "frontend/hand_writing.h"
#include "frontend/intro.h"
#include "runtime/fields.h"
#include "runtime/strings.h"

namespace trail {

namespace {

// Indexed by page number, with the address at 0. The last entry is only the first part of page 5;
// pen_drew takes the second part once the picture is complete.
constexpr std::array<std::string_view, Intro2::last_page + 1> page_keys{
    "Intro address", "Intro page1", "Intro page2", "Intro page3", "Intro page4", "Intro page5_1"};

constexpr int blink_frames = 15;
constexpr Vec2 marker_place{590, 365};
constexpr Look marker_look{.frame = 2};
constexpr double zoom_rate = 10.0 / 3;
constexpr double zoomed_width = 670;

} // namespace

Intro2::Intro2() {
    sprite = sprites::Intro_desk_spr;
}

void Intro2::on_create() {
    pen_ = create<Hand_writing>({view_width, view_height}, *this);
    take_text(page_keys[address]);
    opening_.start(70);
    blinking_.start(blink_frames);
}

void Intro2::on_destroy() {
    create<Intro>({}, Intro::first_hero);
    pen_->destroy();
    stop_music(game());
}

void Intro2::open_scene() {
    audio().loop(sounds::Intro_music, music_priority);
    scene_opening_ = true;
}

// Restarts itself for as long as the letter lives, shown marker or not. The flag flips as the
// timer refills, so the two ramps in draw meet: fading ends at 0 and the next ramp starts at 1 -
// 15/15 = 0.
void Intro2::blink() {
    marker_fading_ = !marker_fading_;
    blinking_.start(blink_frames);
}

// Decoded to whole code points, so that `letter` counts characters and draw_page can cut the text
// anywhere without splitting one.
void Intro2::take_text(std::string_view key) {
    text_ = decode_utf8(text_of(key));
    letter = 0;
}

void Intro2::on_hold() {
    const Vec2 at = pointer();
    const Vec2 skip_corner = view().at(0.8, 0.16);
    if (at.x > skip_corner.x && at.y < skip_corner.y) {
        game().go_to(Room::Character_select);
        return;
    }
    if (at.x < view().centre().x || at.y < view().centre().y)
        return;
    if (pen_->can_hurry())
        hurry_ = 40;
    // Clears the flag while testing it, so a hold that goes on cannot turn a second page.
    // pen_rests does not set it again while turn_ has a value.
    if (!std::exchange(available, false))
        return;
    if (page < last_page)
        turn_ = 0;
    else
        start_fold();
}

void Intro2::step() {
    count_down(hurry_);
    // The alpha grows only while the scene opens. The 13th step brings 1.04, which is clamped to
    // 1, and the pen is sent off exactly once.
    if (scene_opening_ && (scene_alpha_ += 0.08) > 1) {
        scene_opening_ = false;
        scene_alpha_ = 1;
        pen_->start_page(3);
    }
    if (typing_)
        type();
    if (turn_)
        advance_turn();
    if (at_least(picture_alpha_, 1))
        motion_.advance(page);
    // Zooming in belongs to the address and page 1 and starts when the pen first reaches a line.
    // During the fold the view widens again until resize_view caps it.
    if (zooming_ && page <= 1 && above(view().width, zoomed_width))
        resize_view(-zoom_rate);
    if (page > last_page)
        resize_view(zoom_rate);
    clock_hand_ = wrap_angle(clock_hand_ - 0.5);
}

void Intro2::pen_reached_line() {
    typing_ = zooming_ = true;
}

// Types one character and moves the pen on by its width. With "ab" left, the first step sees two
// characters and goes on; the second sees one, writes it and finishes. A line break stops typing
// until the pen reports the next line. If the break was the last character, the rest is then empty
// and the text finishes without counting further.
void Intro2::type() {
    const std::u32string_view rest = std::u32string_view(text_).substr(letter);
    if (!rest.empty()) {
        ++letter;
        pen_->position.x += fonts::Font_intro.glyph(rest.front()).advance;
    }
    if (rest.starts_with('#') || rest.starts_with(U"\r\n")) {
        typing_ = false;
        pen_->next_line();
    } else if (rest.size() <= 1) {
        finish_text();
    }
}

void Intro2::finish_text() {
    typing_ = false;
    if (page == address || signing_)
        pen_->rest();
    else
        pen_->go_to_picture(page == last_page ? Vec2{540, 170} : Vec2{370, 280});
}

// The picture is complete only when the sum exceeds 1. On the last page that starts the signature:
// take_text replaces the text and resets `letter`, while signing_ tells draw_page to write the
// first part in full and finish_text to let the pen rest afterwards.
void Intro2::pen_drew(double amount) {
    picture_alpha_ += amount;
    if (picture_alpha_ <= 1)
        return;
    picture_alpha_ = 1;
    if (page < last_page) {
        pen_->rest();
        return;
    }
    signing_ = true;
    take_text("Intro page5_2");
    pen_->go_to_line(Hand_writing::signature_line);
}

void Intro2::advance_turn() {
    if ((*turn_ += 0.07) <= pi)
        return;
    // By now the loose sheet lies at the centre again, over the old page, so text and picture
    // change out of sight. The turn has to be cleared before the pen can rest, or the new page
    // would never become available.
    turn_.reset();
    take_text(page_keys[++page]);
    picture_alpha_ = 0;
    zooming_ = false;
    pen_->start_page(1);
}

/// About the middle of the room, which the view never outgrows.
void Intro2::resize_view(double change) {
    // The height follows from the width, which keeps the proportions. Only the upper limit is kept
    // here; step checks the lower one before it calls.
    const double width = std::min(view().width + change, view_width);
    world().view = Rect::around(world().bounds().centre(), Vec2{width, width * view_height / view_width} / 2);
}

void Intro2::draw(Canvas& canvas) {
    draw_self(canvas);
    if (turn_ && *turn_ <= pi / 2)
        draw_loose_sheet(canvas);
    canvas.sprite(sprites::Intro_second_arrow_spr, {99, 160}, {.angle = clock_hand_});
    if (page <= last_page)
        draw_page(canvas, page);
    else
        draw_fold(canvas);
    if (available) {
        const double left = static_cast<double>(blinking_.left()) / blink_frames;
        Look blinking = marker_look;
        blinking.alpha = marker_fading_ ? left : 1 - left;
        canvas.sprite(sprites::Price_spr, marker_place, blinking);
    }
    draw_opening(canvas);
    // The loose sheet slides out from under the page in the first half of the turn and returns on
    // top of it in the second. It changes sides at pi / 2, where it is farthest out.
    if (turn_ && *turn_ > pi / 2)
        draw_loose_sheet(canvas);
    draw_skip_label(game(), view().at(0.9875, 0) + Vec2{0, scene_alpha_ < 1 ? 24 : 9.6}, scene_alpha_);
    canvas.stretched(sprites::Intro_glow_spr, view(), {.frame = 1});
    // The fold advances with each drawing and not in step. It comes last because it may free the
    // halves that were just drawn or destroy the letter.
    if (page > last_page)
        advance_fold();
}

Area Intro2::marker_area() const {
    return available ? drawn_area(sprites::Price_spr, marker_place, marker_look) : Area();
}

void Intro2::draw_opening(Canvas& canvas) {
    if (scene_alpha_ >= 1)
        return;
    const Rect screen = world().bounds();
    canvas.rectangle(screen, colours::black, 1 - scene_alpha_);
    canvas.text(
        text_of("Intro once upon"), screen.centre(),
        {.font = fonts::Font_intro, .colour = colours::white, .alpha = 1 - flash_, .scale = 1.5, .box = screen});
    canvas.rectangle(screen, colours::white, flash_);
    flash_ = std::max(flash_ - 0.05, 0.0);
}

void Intro2::draw_loose_sheet(Canvas& canvas) const {
    const double out = std::sin(*turn_);
    canvas.sprite(sprites::Letter_paper_spr, centre + Vec2{430, -110} * out, {.angle = -70 * out});
}

void Intro2::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("page", page);
    fields.show("letter", letter);
    fields.show("available", available);
    fields.show("hurry", hurry_);
}

} // namespace trail
