/*
 * Runs the controls of the settings and language dialogs and carries their values into the globals
 * and the stored settings. The place functions create the controls; sliders and the switch then
 * change the globals directly, while a language flag only marks itself as chosen. Closing takes
 * two kinds of call: store_settings or apply_language_choice saves the outcome, and
 * clear_dialog_controls tidies up. The language has to be applied before the clearing, which
 * destroys the flags that hold the choice.
 */
#include "dialogs/settings_controls.h"

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "director/sound_control.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr int selection_mark = 0;

// Any code other than "ru" gets the second flag. Frame 0 is not a flag but the mark behind the
// chosen one.
int flag_of(std::string_view language) {
    return language == "ru" ? 1 : 2;
}

void draw_caption(Canvas& canvas, std::string_view caption, Vec2 at, double half_width) {
    draw_fitted_line(canvas, caption, Rect::around(at, {half_width, 13}),
                     {.font = fonts::Font_button, .colour = colours::script, .scale = 0.65});
}

template <class Control>
void store_and_remove(Game& game, std::string_view key, double value) {
    // The presence of the control tells whether its dialog was open. Without one nothing is
    // written, so the call does no harm when another dialog closes.
    if (game.world.any<Control>())
        game.settings().write("Settings", key, value);
    game.world.destroy_all<Control>();
}

} // namespace

Dialog_control::Dialog_control() {
    depth = depths::dialog_control;
    frame_speed = 0;
    // Every dialog wakes them again, so no dialog covers them.
    over_covers = true;
}

void Settings_button::on_create() {
    sprite = sprites::Settings_button_spr;
}

void Settings_button::on_press() {
    // The order matters: a press elsewhere ends the test before the exchange and leaves the button
    // armed. After a hit it ignores further presses until clear_dialog_controls resets the flag,
    // so only one dialog opens.
    if (pointer_within(0) && !std::exchange(pressed, true))
        open_dialog(game(), "settings");
}

void Settings_button::draw(Canvas& canvas) {
    const bool in_menu = room() == Room::Menu;
    const std::string& label = text_of("Button settings");
    const Text_look look{.font = fonts::Font_button,
                         .colour = in_menu ? colours::cream : colours::script,
                         .scale = 0.55,
                         .outline = in_menu ? std::optional(colours::ink) : std::nullopt};
    Rect place = Rect::around(position + Vec2{0, 40}, {46, 11});
    // The cog stands on the dialog's corner, and a label centred under it would reach the boards: it moves in as far
    // as its words need.
    if (parchment_) {
        // Shrinks the box to the words before it is moved. A label 60 wide in the box of 92 frees
        // 16 on either side, which the box then need not move in by.
        const double width = std::min(place.width, look.font.width(label) * look.scale.x);
        place = Rect::around(place.centre(), {width / 2, place.height / 2}).kept_within(*parchment_);
    }
    draw_self(canvas);
    draw_fitted_line(canvas, label, place, look);
}

Slider::Slider(double Globals::*volume, std::string_view caption_key, int picture)
    : volume_(volume), caption_key_(caption_key) {
    sprite = sprites::Knob_spr;
    frame = picture;
}

void Slider::on_hold() {
    // The band ends exactly at the slider's width, so the quotient below cannot exceed 1 and needs
    // no clamp; 195 of 390 gives 0.5. On the left it reaches 10 past the end, where the dead zone
    // turns negative offsets into 0 and makes full silence easy to hit.
    constexpr Rect band{-10, -30, width + 10, 60};
    constexpr double dead_zone = 3;

    const Vec2 at = pointer() - position;
    if (!band.contains(at))
        return;
    global().*volume_ = at.x < dead_zone ? 0 : at.x / width;
    apply();
}

void Slider::draw(Canvas& canvas) {
    const double filled = global().*volume_ * width;
    const Rect bar = sprites::Setting_bar_spr.area();

    draw_caption(canvas, text_of(caption_key_), position + Vec2{width / 2, -27}, width / 2);
    canvas.sprite(sprites::Setting_bar_spr, position);
    // The bar's picture starts at bar.x from the slider's position, so a part of this width ends
    // at filled, right where the knob is drawn.
    canvas.sprite_part(sprites::Setting_bar_spr, {bar.x, bar.y, filled - bar.x, bar.height}, position + bar.origin(),
                       {.frame = frame});
    canvas.sprite(sprite, position + Vec2{filled, 0}, {.frame = frame - 1});
}

void Volume_bar::apply() {
    apply_sound_volume(game());
    // A sample at the new volume. The test keeps it from starting over each time the held slider
    // applies a value.
    if (!audio().is_playing(sounds::Ruby_sound1))
        audio().play(sounds::Ruby_sound1, 6);
}

void Music_bar::apply() {
    music_volgain(game(), true, 0);
}

Vibro_button::Vibro_button() {
    sprite = sprites::Switch_spr;
}

void Vibro_button::on_press() {
    // Only the global changes here; store_settings writes it when the dialog is done.
    if (pointer_within(15))
        global().vibro_on = !global().vibro_on;
}

void Vibro_button::draw(Canvas& canvas) {
    const bool on = global().vibro_on;
    canvas.sprite(sprite, position, {.frame = on ? 1 : 0});
    draw_caption(canvas, text_of(on ? "Setting vibro on" : "Setting vibro off"), position + Vec2{26, 0}, 72);
}

void Language_button::on_create() {
    sprite = sprites::Flag_spr;
    frame = flag_of(global().language);
    scale = 0.5;
}

void Language_button::on_press() {
    // This flag is not reset anywhere. The button is destroyed by clear_dialog_controls, and
    // place_settings_controls makes a fresh one.
    if (!pointer_within(0) || std::exchange(pressed_, true))
        return;
    game().vibrate();
    open_dialog(game(), "language");
}

void Language_button2::on_create() {
    sprite = sprites::Flag_spr;
    frame = flag_of(lang);
    // The current language starts out chosen, so confirming without touching a flag changes
    // nothing.
    selected = lang == global().language;
}

void Language_button2::on_press() {
    if (!pointer_within(12))
        return;
    // Clears the other flags in the same pass that sets this one, so no more than one stays
    // chosen.
    for (Language_button2& choice : all<Language_button2>())
        choice.selected = &choice == this;
}

void Language_button2::draw(Canvas& canvas) {
    if (selected)
        canvas.sprite(sprite, position, {.frame = selection_mark});
    draw_self(canvas);
    draw_fitted_line(canvas, lang, Rect::around(position + Vec2{0, 28}, {30, 13}),
                     {.font = fonts::Font_button, .colour = colours::white, .scale = 0.65, .outline = colours::ink});
}

void Language_button2::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("lang", lang);
    fields.show("selected", selected);
}

void place_settings_button(Game& game, Vec2 at) {
    // Like the one on a dialog it stays in front of the frozen scene, because it still opens the settings from under
    // any dialog of the menu.
    game.world.create<Settings_button>(at);
}

bool sound_slider_shown(Game& game) {
    return game.world.any<Volume_bar>();
}

void place_settings_controls(Game& game, Vec2 centre) {
    game.world.create<Language_button>(centre + Vec2{166, -68});
    game.world.create<Vibro_button>(centre + Vec2{-100, -68});
    // A slider's position is its left end, so half its width is taken off to centre it: around 400
    // it runs from 205 to 595.
    game.world.create<Volume_bar>(centre + Vec2{-Slider::width / 2, 0});
    game.world.create<Music_bar>(centre + Vec2{-Slider::width / 2, 64});
}

void place_language_choices(Game& game, Vec2 centre) {
    game.world.create<Language_button2>(centre + Vec2{-95, -12}, "ru");
    game.world.create<Language_button2>(centre + Vec2{95, -12}, "en");
}

void store_settings(Game& game) {
    store_and_remove<Volume_bar>(game, "sound_vol", game.global.sound_vol);
    store_and_remove<Music_bar>(game, "music_vol", game.global.music_vol);
    store_and_remove<Vibro_button>(game, "vibro", game.global.vibro_on);
}

// With no flag chosen the global keeps its value, and that is what gets written and loaded again.
void apply_language_choice(Game& game) {
    for (const Language_button2& choice : game.world.all<Language_button2>())
        if (choice.selected)
            game.global.language = choice.lang;
    game.settings().write("Settings", "language", game.global.language);
    game.texts.fill(game.global.language);
    // The restart comes after the texts are filled, so the menu is built again with the new
    // language in place.
    if (game.room() == Room::Menu)
        game.world.restart_room();
}

void clear_dialog_controls(Game& game) {
    for (Settings_button& button : game.world.all<Settings_button>()) {
        // The menu's own cog outlives the dialog and must be armed again. In other rooms the cog
        // belongs to a dialog and goes with it.
        button.pressed = false;
        if (game.room() != Room::Menu)
            button.destroy();
    }
    game.world.destroy_all<Language_button>();
    game.world.destroy_all<Language_button2>();
}

} // namespace trail
