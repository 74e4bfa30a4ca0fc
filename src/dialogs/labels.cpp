/*
 * Puts up the short-lived signs over the scene: floating labels with a text or an icon, comic
 * words and the puff of a bump. The free functions create labels and words in the world and hand
 * back a reference; after that each sign runs by itself and ends itself. A label measures its text
 * and settles its position one frame after creation, and stays undrawn until then.
 */
#include "dialogs/labels.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "runtime/fields.h"

#include <algorithm>

namespace trail {

namespace {

constexpr double plain_text_size = 0.5;

Inscription& force_label(Game& game, Vec2 at, Sprite icons, int points) {
    // Frame 0 stands for one point: 3 points give frame 2, 0 or fewer give frame 0, and more than
    // the sheet holds give its last frame.
    const int frame = std::clamp(points, 1, icons.frame_count()) - 1;
    return float_label(game, at, {.spr = icons, .img = frame, .uncross = true, .unsize = true});
}

} // namespace

Inscription::Inscription(Label label) : Label(std::move(label)) {
    depth = depths::top_bar - 10; // Rewards and prices are shown right on the bar.
}

void Inscription::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("text", text);
    fields.add("img", img);
    fields.show("spr", std::string(spr.name()));
}

// Works from the fields as they stand when the timer fires, so a text changed through the returned
// reference before then still counts.
void Inscription::place() {
    constexpr double lift = 15;
    constexpr double margin = 5;

    in_number_font_ = !unnumber && text.find_first_of("0123456789") != std::string::npos;
    text_width_ = in_number_font_ ? game().font_num().width(text) : fonts::Font_button.width(text) * plain_text_size;

    const double reach = text_width_ / 2;
    // Taking the minimum first lets the left edge win when the text is wider than the view;
    // std::clamp does not allow its bounds to cross. A text 100 wide in a view from 0 to 800 keeps
    // its middle between 50 and 750.
    position.x = std::max(std::min(position.x, view().right() - reach), view().x + reach);
    position.y = std::clamp(position.y - lift, view().y + margin, view().bottom() - margin);

    if (text.starts_with('-'))
        dir = 180;
    else if (text.starts_with('+'))
        dir = 0;
    if (!in_number_font_)
        color = colours::ink;
    placed_ = true;
}

void Inscription::draw(Canvas& canvas) {
    constexpr double faintest = 0.54;
    if (!placed_)
        return;

    if (hold_up)
        position += polar(0.2, dir);
    draw_text(canvas);
    // Opacity is also the clock: from 1 down to 0.54 takes about 46 draws at 0.01 and 184 at
    // 0.0025.
    alpha -= hold_up ? 0.0025 : 0.01;
    draw_icon(canvas);
    if (below(alpha, faintest))
        destroy();
}

void Inscription::draw_text(Canvas& canvas) const {
    if (text.empty())
        return;
    const double size = (in_number_font_ ? 1 : plain_text_size) * (extrasize ? 1.8 : 1);
    canvas.text(text, extrasize ? position + Vec2{42, -42} : position,
                {.font = in_number_font_ ? game().font_num() : fonts::Font_button,
                 .colour = color,
                 .alpha = alpha,
                 .scale = size,
                 .align = Align{},
                 .outline = in_number_font_ ? std::nullopt : std::optional(colours::white)});
}

void Inscription::draw_icon(Canvas& canvas) const {
    if (!spr)
        return;
    const Vec2 at = extrasize ? position : position + Vec2{20 + text_width_ / 3, 0};
    const double size = 0.7 + (unsize ? 0.3 : 0) + (extrasize ? 0.56 : 0);
    canvas.sprite(spr, at, {.frame = img, .scale = size, .alpha = alpha});
    if (!uncross && !extrasize)
        canvas.sprite(sprites::Zword_spr, at, {.frame = 1, .scale = 1.4, .tint = colours::red, .alpha = alpha});
}

Inscription& float_label(Game& game, Vec2 at, Label label) {
    return game.world.create<Inscription>(at, std::move(label));
}

Inscription& refusal_label(Game& game, Vec2 refuser, std::string_view key) {
    return float_label(game, refuser - Vec2{0, 10}, {.text = game.texts[key]});
}

Inscription& force_loss_label(Game& game, Vec2 at, int points) {
    return force_label(game, at, sprites::Minus_spr, points);
}

Inscription& force_gain_label(Game& game, Vec2 at, int points) {
    return force_label(game, at, sprites::Plus_spr, points);
}

Word_picture picture_of(const Game& game, Word word) {
    // Taken first because it comes after `yum` and would otherwise be looked up on the second
    // sheet.
    if (word == Word::snore)
        return {sprites::Zword_spr, 0};

    // A sheet holds its words in English and then in Russian.
    const bool second_sheet = word >= Word::yum;
    const Sprite sheet = second_sheet ? sprites::Word2_spr : sprites::Word_spr;
    // `ouch` comes one after `yum`, so its index is 1; in Russian, a sheet of 6 frames would make
    // that frame 4.
    const int index = static_cast<int>(word) - (second_sheet ? static_cast<int>(Word::yum) : 0);
    return {sheet, index + (game.global.russian() ? sheet.frame_count() / 2 : 0)};
}

Popup_word::Popup_word(Word word, const Burst& burst) : word_(word), burst_(burst), size_(burst.start_size) {
    tint = burst.tint;
    depth = burst.depth;
    frame_speed = 0;
}

void Popup_word::on_create() {
    const Word_picture picture = picture_of(game(), word_);
    sprite = picture.sprite;
    frame = picture.frame;
    angle = burst_.tilt ? *burst_.tilt : random().real(-30, 30);
    fronting_.start(4);
}

// A lower depth is nearer the viewer, so the word goes one below the lowest of them all. Without a
// dialog or a top bar to clear, it is held back at `depths::word_burst`, so that successive words
// do not creep ever further forward.
void Popup_word::come_to_front() {
    for (const Popup_word& other : all<Popup_word>())
        depth = std::min(depth, other.depth);
    depth -= 1;

    const bool has_top_bar = room() == Room::Global_map || room() == Room::Skill_room || room() == Room::Shop_room;
    if (!dialog_open(game()) && !has_top_bar)
        depth = std::max(depth, depths::word_burst);
}

void Popup_word::step() {
    static constexpr std::array pulse{0.9, 0.8, 0.7, 0.8, 0.8, 0.9, 0.8, 0.7, 0.8, 0.8, 0.9, 0.8};

    switch (phase_) {
    case Phase::pop:
        position.y -= 2;
        size_ += 0.05;
        if (above(size_, 0.8))
            phase_ = Phase::pulse;
        break;
    case Phase::pulse:
        // The phase changes on the step that uses the last size, so the index never runs past the
        // array.
        size_ = pulse[pulse_step_++];
        if (pulse_step_ == pulse.size())
            phase_ = Phase::fade;
        break;
    case Phase::fade:
        alpha -= 0.025;
        if (below(alpha, 0))
            destroy();
        break;
    }
}

void Popup_word::draw(Canvas& canvas) {
    scale = size_ * burst_.scale;
    draw_self(canvas);
}

Popup_word& word_burst(Game& game, Vec2 at, Word word, const Burst& burst) {
    return game.world.create<Popup_word>(at, word, burst);
}

Collider_obj::Collider_obj() {
    sprite = sprites::Bump_spr;
    frame_speed = 0.8;
    alpha = 0.8;
    depth = depths::word_burst;
}

} // namespace trail
