/*
 * Plays the opening cards: first the logo, then one card for each hero with a voice and a caption.
 * Timers start the voice, blink the arrow and close the logo. A press on a finished caption sets
 * go on the hand, which moves in, flashes, fades the caption and closes an iris over the hero's
 * face. A closed iris destroys the card, and on_destroy creates whatever follows, so destroying a
 * card is what moves the sequence on. Much of the progress is made in draw.
 */
#include "frontend/intro.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/lettering.h"
#include "dialogs/panel.h"
#include "director/sound_control.h"
#include "frontend/letter.h"
#include "frontend/rooms.h"
#include "runtime/fields.h"

namespace trail {

namespace {

struct Hero_card {
    // The key of the caption in the game's texts.
    std::string_view caption_key;
    Sound voice;
    Vec2 face;
    // Lowers the caption by this much; see rise in draw_caption.
    double caption_drop = 0;
};

// Looked up with card - first_hero, so the order here must follow the card numbers.
const std::array<Hero_card, hero_type::count> hero_cards{{
    {"Intro Jack", sounds::Intro_sound_Jack1, {400, 99.84}},
    {"Intro Anna", sounds::Intro_sound_Anna1, {390, 289.92}, 10},
    {"Intro Louis", sounds::Intro_sound_Louis1, {415.2, 150}},
    {"Intro Doctor", sounds::Intro_sound_Doctor1, {370, 150}},
}};

constexpr Vec2 hand_start{-96, 609.6};
constexpr int blink_frames = 15;
constexpr double open_iris = 18;

/// Narrows the iris by a frame and draws it. True once it is shut.
bool narrow_iris(Canvas& canvas, Vec2 centre, double& size, double factor) {
    // Starting from open_iris, a factor of 0.91 takes 46 calls to shut and 0.87 takes 32. The
    // last, smallest iris is still drawn before this returns true.
    size *= factor;
    draw_iris(canvas, {0, 0, view_width, view_height}, centre, size);
    return size < 0.24;
}

} // namespace

void furnish_intro(Game& game) {
    game.world.create<Intro>({}, Intro::logo);
}

void draw_skip_label(Game& game, Vec2 at, double alpha) {
    constexpr double corner_width = 74; // all of the word has to take a press
    const std::string& word = game.texts["Intro skip"];
    game.world.canvas.text(word, at,
                           {.font = fonts::Font_button,
                            .colour = colours::white,
                            .alpha = alpha,
                            .scale = std::min(0.7, corner_width / fonts::Font_button.width(word)),
                            .align = Align{Across::right, Down::middle},
                            .outline = colours::ink});
}

Intro::Intro(int number) : card(number) {
    alpha = 0;
}

void Intro::on_create() {
    hand_ = create<Intro_hand>(hand_start, *this);
    // The timers start on every card alike; speak and close_logo check for themselves whether the
    // card is the logo.
    speaking_.start(1);
    captioning_.start(61);
    blinking_.start(blink_frames);
    logo_ending_.start(120);
}

void Intro::on_destroy() {
    stop_music(game());
    // The old hand has to go before the next card is created, because that card makes a hand of
    // its own in on_create.
    world().destroy_all<Intro_hand>();
    world().canvas.release_pages();
    if (card == logo)
        create<Intro2>({});
    else if (card < hero_type::count)
        create<Intro>({}, card + 1);
    else
        game().go_to(Room::Character_select);
}

void Intro::speak() {
    stop_music(game());
    if (card != logo)
        audio().play(hero_cards[card - first_hero].voice, music_priority);
}

void Intro::blink_arrow() {
    // Restarted even while the caption is unfinished, so that the blinking can begin as soon as it
    // is complete.
    blinking_.start(blink_frames);
    if (caption_complete())
        arrow_shown_ = !arrow_shown_;
}

void Intro::close_logo() {
    if (card == logo)
        iris_ = open_iris;
}

Vec2 Intro::iris_centre() const {
    // The logo has no entry in hero_cards, so it must be kept from the lookup.
    return card == logo ? world().bounds().centre() : hero_cards[card - first_hero].face;
}

void Intro::on_press() {
    if (card == logo)
        return;
    const Vec2 at = pointer();
    // The top right corner, where the skip label is drawn, wins over the other two cases.
    if (at.x > 0.9 * view_width && at.y < 0.1042 * view_height) {
        game().go_to(Room::Character_select);
    } else if (at.x > 0.81 * view_width && at.y > 0.79 * view_height && !caption_started_) {
        start_caption();
    } else if (caption_complete()) {
        hand_->go = true;
        game().vibrate();
    }
}

void Intro::draw(Canvas& canvas) {
    if (card == logo) {
        draw_logo(canvas);
        return;
    }
    // The card takes 34 draws to reach full opacity.
    alpha = std::min(alpha + 0.03, 1.0);
    canvas.sprite(sprites::Intro_spr, position, {.frame = card - first_hero, .alpha = alpha});
    canvas.sprite(sprites::Intro_glow_spr, position, {.scale = 2});
    if (caption_started_ && !caption_complete())
        caption_fade_ += 0.021;
    draw_caption(canvas);
    if (arrow_shown_ && !hand_->go)
        canvas.sprite(sprites::Intro_next_spr, {752, 451.2});
    draw_skip_label(game(), {790, 10});
}

void Intro::draw_logo(Canvas& canvas) {
    const Rect screen = world().bounds();
    canvas.rectangle(screen, colours::black);
    canvas.sprite(sprites::Logo_spr, screen.centre(), {.frame = global().russian()});
    // iris_ is empty until close_logo fills it, so the logo stays fully visible up to then.
    if (iris_ && narrow_iris(canvas, iris_centre(), *iris_, 0.91))
        destroy();
}

void Intro::draw_caption(Canvas& canvas) const {
    // Three times the fade makes the caption opaque after 16 draws. The hand's move_sin then takes
    // it away: with a fade of 1 it starts to vanish above 2 and is gone at 3.
    const double opacity = std::clamp(3 * caption_fade_ - hand_->move_sin, 0.0, 1.0);
    if (opacity == 0)
        return;
    const Hero_card& hero = hero_cards[card - first_hero];
    const std::string& caption = text_of(hero.caption_key);
    const Vec2 foot{0, view_height};
    // Taller captions are placed higher: a height of 100 with a drop of 10 puts the middle 72.8
    // above the foot of the screen.
    const double rise = 22 + 0.608 * fonts::Font_intro.height(caption, {580, 22}) - hero.caption_drop;
    canvas.sprite(sprites::Intro_caption_spr, foot, {.alpha = opacity});
    canvas.text(caption, foot + Vec2{10, -rise},
                {.font = fonts::Font_intro,
                 .colour = colours::script,
                 .alpha = opacity,
                 .scale = 1.15,
                 .wrap = {640, 24.86},
                 .align = Align{Across::left, Down::middle},
                 .box = Rect{0, 368, 760, 112}});
}

void Intro::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("card", card);
    fields.show("gray_alpha", caption_fade_);
}

Intro_hand::Intro_hand(Intro& owner) : card_(owner) {
    sprite = sprites::Intro_hand_spr;
    depth = -10;
}

void Intro_hand::step() {
    if (!go)
        return;
    // The phases follow one another through their counters. In 40 steps the hand glides to (164,
    // 329.6), slowing as the sine nears 1; the flash then takes 40 more.
    if (move_sin < pi / 2) {
        move_sin += 0.04;
        position = hand_start + Vec2{260, -280} * std::sin(move_sin);
    } else if (flash_phase_ < pi) {
        flash_phase_ += 0.08;
    } else if (move_sin < pi) {
        // The same counter now runs on to pi in about 26 steps without moving the hand; it drives
        // the caption's fading in draw_caption.
        move_sin += 0.06;
        alpha = std::max(alpha - 0.08, 0.0);
    } else if (!iris_) {
        iris_ = open_iris;
    }
}

void Intro_hand::draw(Canvas& canvas) {
    if (!go)
        return;
    canvas.sprite(sprite, position);
    // As alpha falls, frame 1 appears over the first picture, which itself stays opaque.
    canvas.sprite(sprite, position, {.frame = 1, .alpha = 1 - alpha});
    canvas.sprite(sprites::Letter_seal_spr, position + Vec2{14, 4}, {.scale = 0.65});
    if (flash_phase_ > 0)
        canvas.sprite(sprites::Letter_flash, position + Vec2{44, -108},
                      {.angle = 40 * flash_phase_, .alpha = std::max(std::sin(flash_phase_), 0.0)});
    if (iris_ && narrow_iris(canvas, card_->iris_centre(), *iris_, 0.87))
        card_->destroy();
}

} // namespace trail
