/*
 * Lays out four hero panels around a central button and turns a press on that button into a new
 * profile. A pressed panel hands itself to Char_control::choose, the one place here that sets or
 * clears the chosen flags. check_choice polls those flags on a timer and raises ready, which both
 * lights the button and lets it take a press. start_game then copies the chosen types into the
 * profile's slots, resets the progress flags, saves, and leaves for the world map through a second
 * timer.
 */
#include "frontend/character_select.h"

#include "assets/fonts.h"
#include "assets/sprites/frontend.h"
#include "assets/sprites/heroes.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "director/profile.h"
#include "frontend/rooms.h"
#include "runtime/fields.h"

namespace trail {

namespace {

struct Candidate {
    Vec2 place;                       ///< as shares of the view
    std::string_view description_key; ///< the line under the name: what the hero crosses
    const char* analytics_name;
};

// Indexed by hero type: the same number picks the sprite frame, the name key and the analytics
// name, so the rows must keep the order of the hero types.
constexpr std::array<Candidate, hero_type::count> candidates{{
    {{0.24, 0.24}, "Character descript Jack", "Jack"},
    {{0.76, 0.24}, "Character descript Anna", "Anna"},
    {{0.24, 0.76}, "Character descript Louis", "Louis"},
    {{0.76, 0.76}, "Character descript Doctor", "Dr. Vivu"},
}};

constexpr int check_interval = 10;

} // namespace

void furnish_character_select(Game& game) {
    game.world.create<Char_control>(game.world.bounds().centre());
}

void Char_panel::on_press() {
    if (Rect::around(position, {0.16 * view_width, 0.21 * view_height}).contains(pointer()))
        first<Char_control>()->choose(*this);
}

void Char_panel::draw(Canvas& canvas) {
    const double goal = chosen ? 0 : 1;
    // The tolerance stops the fade. Ten steps of 0.1 end near the goal but not exactly on it, and
    // without the margin the veil would keep hopping back and forth across it.
    if (std::abs(goal - veil_) > 0.02)
        veil_ += 0.1 * sign(goal - veil_);

    const Vec2 corner = position - Vec2{208, 120};
    canvas.sprite(sprites::Intro_spr, corner, {.frame = unit_type, .scale = 0.525});
    // A full veil is 0.4 opaque (1 / 2.5), so an unchosen hero stays visible beneath it.
    canvas.rectangle(Rect::spanning(corner, position + Vec2{208, 124.8}), colours::white, veil_ / 2.5);
    if (!chosen)
        canvas.sprite(sprites::Icons_spr, position + Vec2{0, 84}, {.frame = 3});
    draw_name(canvas);
}

void Char_panel::draw_name(Canvas& canvas) const {
    const Candidate& hero = candidates[unit_type];
    // The plate shifts outward, to the left in the left column and to the right in the right one,
    // away from the divider in the middle.
    const Vec2 at = position + Vec2{position.x < view_width / 2 ? -110.0 : 110.0, 84};
    const Rect plate = sprites::Char_name_spr.area().moved(at);
    canvas.sprite(sprites::Char_name_spr, at, {.frame = chosen});
    canvas.text(
        text_of(hero_type::name_keys[unit_type]), at - Vec2{0, 9},
        {.font = fonts::Font_button, .colour = colours::cream, .scale = 0.75, .outline = colours::ink, .box = plate});
    canvas.text(
        text_of(hero.description_key), at + Vec2{0, 12},
        {.font = fonts::Font_text, .colour = colours::cream, .scale = 0.72, .outline = colours::ink, .box = plate});
}

void Char_panel::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("unit_type", unit_type);
    fields.show("im_grey", !chosen);
}

Char_control::Char_control() {
    sprite = sprites::Char_control_spr;
}

void Char_control::on_create() {
    for (int type = 0; type < hero_type::count; ++type)
        create<Char_panel>(view().at(candidates[type].place.x, candidates[type].place.y), type);
    checking_.start(check_interval);
}

int Char_control::chosen_count() const {
    int count = 0;
    for (const Char_panel& panel : all<Char_panel>())
        count += panel.chosen;
    return count;
}

// Normally one hero may be chosen, so a second press clears the first choice and sets the new one.
// A developer may hold two; a third press clears both and starts again with one. Pressing the sole
// chosen panel at the limit clears it and sets it again, so the choice stands.
void Char_control::choose(Char_panel& panel) {
    const int allowed = is_developer(game()) ? 2 : 1;
    if (chosen_count() >= allowed) {
        // The button goes out until the next check_choice finds the new choice, at most one check
        // interval later.
        ready = false;
        for (Char_panel& other : all<Char_panel>())
            other.chosen = false;
    }
    panel.chosen = true;
}

void Char_control::check_choice() {
    // A check can raise ready but not lower it; choose does that. The timer is started again on
    // each check, which keeps the polling going.
    ready = ready || chosen_count() > 0;
    checking_.start(check_interval);
}

void Char_control::on_press() {
    if (ready && touches(pointer()))
        start_game();
}

void Char_control::start_game() {
    Globals& profile = global();
    // The first chosen panel fills slot 1 as long as that slot has no hero, and a second one then
    // finds it taken and goes to slot 2. The slot is looked up anew on each pass for this reason.
    for (const Char_panel& panel : all<Char_panel>())
        if (panel.chosen)
            profile.slot(profile.slot1.type == hero_type::none ? 1 : 2).type = panel.unit_type;
    game().vibrate();

    profile.hyena_learned = profile.torches = profile.signal = false;
    profile.culture = profile.shoes = profile.tactician = false;
    give_starting_skills(profile.slot1);
    give_starting_skills(profile.slot2);
    // Follows the starting skills, so it reads force_max as they leave it.
    profile.slot2.force = profile.slot2.force_max;
    write_first_save(game());

    report_choice(profile.slot1.type);
    if (is_developer(game()))
        report_choice(profile.slot2.type);
    profile.just_started = false;
    show_loading(game());
    // The room changes in leave, when the timer fires, so the loading sign is asked for before the
    // room goes.
    leaving_.start(1);
}

void Char_control::report_choice(int type) const {
    // A type outside the table, such as that of an empty slot, is reported as "error" instead of
    // being used as an index.
    const bool is_hero = type >= 0 && type < hero_type::count;
    global().analize_que.push_back({"Selected unit", is_hero ? candidates[type].analytics_name : "error", 1});
}

void Char_control::draw(Canvas& canvas) {
    // The same divider is drawn upright and turned by 90 degrees, which makes the cross between
    // the four quarters.
    canvas.sprite(sprites::Char_divider_spr, position, {.angle = 90});
    canvas.sprite(sprites::Char_divider_spr, position);
    canvas.sprite(sprite, position);
    canvas.sprite(sprite, position, {.frame = 1, .alpha = dullness_});

    const Vec2 title{position.x, 20};
    canvas.sprite(sprites::Char_title_spr, title);
    canvas.text(text_of("Character select2"), title,
                {.font = fonts::Font_text,
                 .colour = colours::white,
                 .outline = colours::ink,
                 .box = Rect::around(title, {100, 20})});

    if (ready) {
        // The dull frame fades out over 20 draws and comes back in 10. Resetting the flash below
        // lets the next invitation start from invisible.
        dullness_ = std::max(dullness_ - 0.05, 0.0);
        draw_invitation(canvas);
    } else {
        dullness_ = std::min(dullness_ + 0.1, 1.0);
        flash_ = flash_phase_ = 0;
    }
}

void Char_control::draw_invitation(Canvas& canvas) {
    canvas.sprite(sprite, position, {.frame = 2, .alpha = flash_ / 3});
    canvas.text(text_of("Start game"), position,
                {.font = fonts::Font_button,
                 .colour = colours::white,
                 .alpha = flash_,
                 .scale = {1, 1.2},
                 .outline = colours::ink,
                 .box = Rect::around(position, {62, 62})});
    // Updated after drawing, so the first draw uses 0. The absolute sine gives one pulse about
    // every 29 draws (pi / 0.11).
    flash_ = std::abs(std::sin(flash_phase_));
    flash_phase_ += 0.11;
}

void Char_control::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("ready", ready);
}

} // namespace trail
