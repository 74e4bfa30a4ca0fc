/*
 * Buttons that lead out of the current screen: to a web page, to a dialog about friends or to the
 * question about returning to the menu. They share one way of taking on a sprite and depth, and
 * each tests the pointer against itself before it acts. The placing functions at the end create
 * them. Those for the world map are created without conditions and destroy themselves on creation
 * where they do not apply.
 */
#include "dialogs/web_buttons.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/lettering.h"
#include "dialogs/result_tokens.h"
#include "director/controller.h"

namespace trail {

namespace {

constexpr int first_level_of_sharing = 12;
constexpr int wobble_period = 100;
constexpr int wobble_length = 20;

void dress(Entity& button, Sprite sprite, int frame) {
    button.sprite = sprite;
    button.frame = frame;
    // Holds the sprite on the frame chosen above.
    button.frame_speed = 0;
    button.depth = depths::top_bar - 1;
}

} // namespace

Inscription& say_unavailable(Game& game, Vec2 at) {
    Inscription& label = float_label(game, at, {.text = game.texts["IAP error"]});
    label.depth = result_depth;
    return label;
}

bool visit_bonus_page(Game& game, Vec2 at) {
    // On failure the player gets a label at the given place, and the visit is not counted.
    if (!game.director().open_service_page("bonus")) {
        say_unavailable(game, at);
        return false;
    }
    // The count is raised first and the new value written, so memory and settings agree: 3 becomes
    // 4 in both.
    game.settings().write("Settings", "variable5", ++game.global.rated_app2);
    return true;
}

void Code_button::on_create() {
    constexpr int blue_face = 5;
    dress(*this, sprites::Dialog_button_spr, blue_face);
    // The button is created without a real place, so it is put in the view at once and then again
    // after each step as the view moves.
    end_step();
    if (global().current_level() < first_level_of_sharing)
        destroy();
}

void Code_button::end_step() {
    position = view().origin() + Vec2{105, 430};
}

bool Code_button::takes(Vec2 point) const {
    // The circle forgives a tap that lands up to 5 units outside the box.
    return box().touches(Area::circle(point, 5));
}

void Code_button::on_press() {
    if (!takes(pointer()))
        return;
    game().vibrate();
    visit_bonus_page(game(), position + over_button);
}

void Code_button::draw(Canvas& canvas) {
    // Below 1 the ruby creeps on by 0.01 to 0.03 a draw, some 50 draws on average. From 1 it goes
    // by 0.3, so about 23 draws pass before it exceeds 7.7 and starts over.
    glint_ += glint_ < 1 ? random().real(0.01, 0.03) : 0.3;
    if (glint_ > 7.7)
        glint_ = 0;
    // The glint moves on only in draw; draw_snapshot shows the state as it stands.
    draw_snapshot(canvas);
}

void Code_button::draw_snapshot(Canvas& canvas) {
    canvas.sprite(sprite, position, {.frame = frame, .scale = 0.7});
    draw_fitted_line(canvas, text_of("Button share"), Rect::around(position, {46, 12}),
                     {.font = fonts::Font_button, .colour = colours::gold, .scale = 0.55, .outline = colours::ink});
    draw_with_shadow(canvas, sprites::Ruby_spr, position + Vec2{55, 12}, {.frame = glint_, .scale = 0.4});
}

void FBinvite::on_create() {
    dress(*this, sprites::Round_button_spr, round_button::chart);
    wobble_.start(wobble_period);
}

void FBinvite::start_wobble() {
    wobbles_ = true;
    wobble_.start(wobble_period);
}

void FBinvite::on_press() {
    if (touches(pointer()))
        game().platform.web.open_link(game().config.maker_url);
}

void FBinvite::draw(Canvas& canvas) {
    // Set back on each draw, or the last random scale of a wobble would remain.
    scale = 0.8;
    // True while 81 to 100 frames are left, the first 20 of each run of 100.
    if (wobbles_ && wobble_.left() > wobble_period - wobble_length)
        scale = {random().real(0.75, 0.85), random().real(0.7, 0.9)};
    draw_snapshot(canvas);
}

void FBinvite::draw_snapshot(Canvas& canvas) {
    draw_self(canvas);
    draw_fitted_line(
        canvas, text_of("Button site"), Rect::around(position + Vec2{60, 0}, {36, 14}),
        {.font = fonts::Font_button, .colour = colours::lime, .scale = 0.8 * scale.x, .outline = colours::ink});
}

Face_button::Face_button() {
    dress(*this, sprites::Round_button_spr, round_button::friends);
}

void Face_button::on_press() {
    if (!touches(Area::circle(pointer(), 10)))
        return;
    game().vibrate();
    // Any status other than this exact word leads to the login dialog.
    open_dialog(game(), game().platform.social.status() == "AUTHORISED" ? "facebook_send" : "facebook_login");
}

void Face_button::draw(Canvas& canvas) {
    draw_self(canvas);
    draw_fitted_line(canvas, "+100", Rect::around(position + Vec2{0, 50}, {30, 12}),
                     {.font = fonts::Font_text, .colour = colours::yellow, .outline = colours::ink});
}

void Gmap_menu_button::on_create() {
    dress(*this, sprites::Round_button_spr, round_button::chart);
    end_step();
    // Only iOS keeps this button.
    if (!game().runs_on(System::ios))
        destroy();
}

void Gmap_menu_button::end_step() {
    position = view().origin() + Vec2{764, 452};
}

void Gmap_menu_button::on_release() {
    if (!touches(pointer()))
        return;
    game().vibrate();
    ask_pause_question(game(), "to_menu");
}

void Gmap_menu_button::draw(Canvas& canvas) {
    const Word_picture word = picture_of(game(), Word::menu);
    // Draws just the word, 10 units below the button's position, and not the round sprite that
    // dress has set.
    canvas.sprite(word.sprite, position + Vec2{0, 10}, {.frame = word.frame, .scale = 0.8});
}

void place_maker_link(Game& game, Vec2 at) {
    // Without an address there is nothing to open, so no button is made.
    if (!game.config.maker_url.empty())
        game.world.create<FBinvite>(at);
}

void place_world_map_buttons(Game& game) {
    game.world.create<Code_button>({});
    game.world.create<Gmap_menu_button>({});
}

} // namespace trail
