/*
 * Shows hints in speech bubbles while play goes on. A bubble is created with a page key, looks up
 * its text and place in a fixed table, fades in as it is drawn and waits for a tap. The tap sets
 * one flag that hands the opacity over from draw() to step(), which fades the bubble out and
 * destroys it.
 */
#include "dialogs/hint_bubble.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/lettering.h"
#include "dialogs/tutorial.h"
#include "frontend/comics_obj.h"
#include "runtime/fields.h"

#include <algorithm>

namespace trail {

namespace {

struct Bubble_page {
    std::string_view key;
    std::string_view text_key;
    Vec2 place;
};

constexpr std::array<Bubble_page, 9> bubble_pages{{
    {"comics1", "Comics1", {400, 100}},
    {"comics2", "Comics2", {180, 330}},
    {"global_2", "Tutorial global_2", {600, 197}},
    {"piranha", "Tutorial piranha", {130, 380}},
    {"morning enemies", "Tutorial morning enemies", {130, 300}},
    {"force", "Tutorial force", {130, 380}},
    {"library", "Tutorial library", {130, 380}},
    {"first night", "Tutorial first night", {480, 355}},
    {"second unit", "Tutorial second unit", {400, 240}}, // between the hero cards
}};

constexpr double fade_rate = 0.05;

} // namespace

Tutor_box_unfreeze::Tutor_box_unfreeze(std::string page_key) : page(std::move(page_key)) {
    sprite = sprites::Speech_box_spr;
    frame_speed = 0;
    alpha = 0;
    depth = depths::hint_bubble;
}

std::vector<Bubble_text> hint_bubble_texts() {
    std::vector<Bubble_text> texts;
    for (const Bubble_page& bubble : bubble_pages)
        texts.push_back({bubble.key, bubble.text_key});
    return texts;
}

void Tutor_box_unfreeze::on_create() {
    // A key without a row, such as "comics3", destroys the bubble at once, before it has a text or
    // a place.
    const auto row = std::ranges::find(bubble_pages, page, &Bubble_page::key);
    if (row == bubble_pages.end()) {
        destroy();
        return;
    }
    text_key_ = row->text_key;
    place_ = row->place;
    position = view().origin() + place_;
}

// Only the first tap counts: a second one on a fading bubble neither vibrates nor moves the comic
// on again.
void Tutor_box_unfreeze::on_release() {
    if (tapped_ || !touches(pointer()))
        return;
    game().vibrate();
    tapped_ = true;
    if (page.starts_with("comics"))
        for (Comics_obj& comic : all<Comics_obj>())
            comic.caption_tapped();
}

void Tutor_box_unfreeze::step() {
    if (!tapped_)
        return;
    alpha -= fade_rate;
    if (below(alpha, 0))
        destroy();
}

void Tutor_box_unfreeze::draw(Canvas& canvas) {
    if (!tapped_)
        alpha = std::min(alpha + fade_rate, 1.0);
    // The view may have moved since the last frame, so the place is added to its corner afresh and
    // the bubble stays put on the screen.
    position = view().origin() + place_;
    // The phase runs from 0 to pi and starts over, so its sine swells from 0 to 1 and back without
    // going negative.
    glow_phase_ = glow_phase_ + 0.05 > pi ? 0 : glow_phase_ + 0.05;

    draw_self(canvas);
    canvas.sprite(sprite, position, {.frame = 1, .alpha = std::sin(glow_phase_) * alpha});
    // A text key that the game's texts lack shows the page key instead.
    if (canvas.drawing() || canvas.check_texts)
        draw_fitted(canvas, game().texts.has(text_key_) ? text_of(text_key_) : page, speech_text_room().moved(position),
                    {.font = fonts::Font_text,
                     .colour = colours::white,
                     .alpha = alpha,
                     .scale = 1.1,
                     .wrap = {.spacing = 22}});
}

void Tutor_box_unfreeze::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("page", page);
    fields.show("death", tapped_);
}

void show_hint_bubble(Game& game, std::string page) {
    game.world.create<Tutor_box_unfreeze>({}, std::move(page));
}

// Nothing is created unless take() returns true, and the caller learns which it was.
bool show_hint_bubble(Game& game, Lesson lesson, std::string page) {
    const bool due = game.global.tutorials.take(lesson);
    if (due)
        show_hint_bubble(game, std::move(page));
    return due;
}

bool on_hint_bubble(Game& game, Vec2 room_point) {
    return game.world.touching<Tutor_box_unfreeze>(room_point) != nullptr;
}

} // namespace trail
