/*
 * Sets up the main menu and draws its moving pictures. furnish_menu creates the entities at fixed
 * places, and from then on they run on their own. The backdrop, the signs and the shark swing by a
 * phase that their draw functions move on, so their speed depends on how often they are drawn. A
 * busy sign swings faster, and the promo button ignores presses meanwhile. menu_pages stands apart
 * from this: it only gathers pages of pictures to be read ahead.
 */
#include "frontend/menu.h"

#include "assets/fonts.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/frontend.h"
#include "dialogs/dialogs.h"
#include "dialogs/lettering.h"
#include "dialogs/web_buttons.h"
#include "director/continue_game.h"
#include "director/new_game.h"
#include "director/utility.h"
#include "frontend/rooms.h"

namespace trail {

namespace {
// Radians added to a resting swing at each draw, so a full turn of 2 pi takes about 209 draws.
constexpr double idle_swing = 0.03;
}

// The backdrop is given an empty position because it draws at coordinates of its own.
void furnish_menu(Game& game) {
    game.world.create<Menu_back_obj>({});
    game.world.create<New_game>({118, 186});
    game.world.create<Continue_game>({432, 392});
    game.world.create<About_game>({688, 186});
    game.world.create<Exit_game>({706, 470});
    game.world.create<Menu_shark>({162, 444});
    place_settings_button(game, {52, 420});
    place_maker_link(game, {52, 336}); // between the new-game sign and the settings button, clear of both
    // A code is checked by the game's web service, so without one there is nothing to send it to.
    if (!game.config.site_url.empty())
        game.world.create<Promo_button>({736, 48}); // in the corner above the airship, clear of its reach
}

// A page gets into the result only through this list or the letter below, so a new picture in a
// draw function does not bring its page along.
std::vector<const Page*> menu_pages() {
    // In the order that the menu draws them; the lettering of Continue_game shows only once there is a save.
    constexpr Sprite pictures[] = {
        sprites::Menu_back,           sprites::Menu_img57,        sprites::Menu_img58,     sprites::Menu_img56,
        sprites::Menu_img55,          sprites::Menu_back12,       sprites::Menu_back2,     sprites::New_game_spr,
        sprites::Menu_img111,         sprites::Menu_img7,         sprites::Menu_img52,     sprites::Menu_img141,
        sprites::Menu_img51,          sprites::Menu_img53,        sprites::About_game_spr, sprites::Menu_img121,
        sprites::Exit_game_spr,       sprites::Menu_img54,        sprites::Menu_front,     sprites::Menu_shark_spr,
        sprites::Settings_button_spr, sprites::Continue_game_spr,
    };
    // Pictures can share a page. The search keeps each page once, at the place of its first use,
    // and a picture without a page is skipped.
    std::vector<const Page*> pages;
    const auto add = [&](const Page* page) {
        if (page && std::ranges::find(pages, page) == pages.end())
            pages.push_back(page);
    };
    for (const Sprite picture : pictures)
        for (int frame = 0; frame < picture.frame_count(); ++frame)
            add(picture.frame(frame).page);
    const Glyph& letter = fonts::Font_button.glyph(U'a'); // the settings button's label; a font is one page
    add(letter.face.page);
    add(letter.edge.page);
    return pages;
}

void Menu_back_obj::draw(Canvas& canvas) {
    advance_phase(swell_, 0.02);
    // One lift moves three layers together, by at most 2.2 either way: Menu_back, for one, travels
    // between -6.2 and -1.8.
    const double lift = 2.2 * std::sin(swell_);
    canvas.sprite(sprites::Menu_back, {0, lift - 4});
    // The length given to polar changes sign, so the picture drifts along a straight line up to 20
    // to either side of {360, 180}.
    canvas.sprite(sprites::Menu_img57, Vec2{360, 180} + polar(20 * std::sin(swell_ / 2), 170), {.alpha = 0.5});
    canvas.sprite(sprites::Menu_img58, {110, 59});
    canvas.sprite(sprites::Menu_img58, {646, 59}, {.frame = 1});
    canvas.sprite(sprites::Menu_img56, {320, 75}, {.angle = 1.1 * std::sin(swell_)});
    canvas.sprite(sprites::Menu_img55, {330, 55}, {.frame = global().russian(), .angle = 0.7 * std::cos(swell_)});
    canvas.sprite(sprites::Menu_back12, {0, lift - 5});
    canvas.sprite(sprites::Menu_back2, {-20, lift + 98});
}

About_game::About_game() : Menu_sign({10, 0}, {90, 60}, 30) {
    sprite = sprites::About_game_spr;
}

void About_game::act() {
    open_dialog(game(), "about");
}

void About_game::draw(Canvas& canvas) {
    const double tilt = 6 * std::sin(ang_sin);
    const Vec2 at = position + Vec2{0, 5 * std::cos(ang_sin)};
    // The lettering has two frames for each language: 2 and 3 for Russian, 0 and 1 otherwise.
    const double lit = global().russian() ? 2 : 0;
    canvas.sprite(sprite, at, {.angle = tilt});
    canvas.sprite(sprites::Menu_img121, at, {.frame = lit, .angle = tilt, .alpha = busy() ? 1 : glint(ang_sin)});
    // The phase moves on only after the tilt and the place have been worked out, so the hull and
    // both letterings are drawn from the same values.
    ang_sin += busy() ? 0.2 : idle_swing;
    canvas.sprite(sprites::Menu_img121, at, {.frame = lit + 1, .angle = tilt});
    // Adding the tilt to the angle of 135 keeps this part at its place on the hull while the hull
    // rocks.
    canvas.sprite(sprites::Menu_img51, at + polar(76, tilt + 135), {.frame = 1, .angle = 9 * ang_sin});
    canvas.sprite(sprites::Menu_img53, at + Vec2{-4.8, 99.84}, {.angle = -tilt / 5});
}

Exit_game::Exit_game() : Menu_sign({10, -70}, {90, 140}, 45) {
    sprite = sprites::Exit_game_spr;
}

// On iOS the back key does nothing here.
void Exit_game::on_key_press(Key key) {
    // The promo-code box puts the menu to sleep only a few frames after it opens; until then the key must not quit
    // from under it.
    if (key == Key::back && !code_box_open(game()) && !game().runs_on(System::ios))
        world().quit();
}

void Exit_game::draw(Canvas& canvas) {
    const double bob = std::cos(ang_sin);
    canvas.sprite(sprite, position + Vec2{0, 2 * bob}, {.angle = 3 * std::sin(ang_sin)});
    ang_sin += busy() ? 0.13 : idle_swing;

    // The leaves sway at half the pace of the trunk. Their height comes from view_height, so they
    // stay at the bottom edge whatever the height of the view.
    const double rustle = std::sin(ang_sin / 2);
    canvas.sprite(sprites::Menu_img54, {position.x + 120 + 15 * rustle, view_height + 10},
                  {.scale = {-1, 1}, .angle = 1.5 * rustle});
    // The frames are parts of one foreground, not an animation: all are drawn at every call, at
    // the same place and angle.
    for (int corner = 0; corner < sprites::Menu_front.frame_count(); ++corner)
        canvas.sprite(sprites::Menu_front, {22, -10}, {.frame = corner, .angle = bob / 3});
}

void Promo_button::on_create() {
    sprite = sprites::Round_button_spr;
    // The frame picks one picture from a sheet of buttons, and the zero speed keeps it there.
    frame = round_button::chest;
    frame_speed = 0;
}

void Promo_button::on_press() {
    // As a sign does, it waits while another sign is about to act.
    if (any_menu_sign_busy(world()) || !touches(pointer()))
        return;
    game().vibrate();
    open_code_box(game());
}

void Promo_button::draw(Canvas& canvas) {
    draw_self(canvas);
    draw_fitted_line(canvas, text_of("Button promo code"), Rect::around(position + Vec2{0, 40}, {50, 11}),
                     {.font = fonts::Font_button, .colour = colours::cream, .scale = 0.55, .outline = colours::ink});
}

Menu_shark::Menu_shark() {
    sprite = sprites::Menu_shark_spr;
}

void Menu_shark::on_press() {
    constexpr int bite_vibro = 40;
    // The area that reacts is centred to the right of the shark's position and above it, not on
    // the position itself.
    if (!Rect::around(position + Vec2{20, -30}, {70, 50}).contains(pointer()))
        return;
    game().vibrate(bite_vibro);
    wriggling_.start(30);
}

void Menu_shark::draw(Canvas& canvas) {
    canvas.sprite(sprite, position, {.angle = 2 * std::sin(swing_)});
    // The second frame trails the first by 0.8 radians, which makes the shark seem to bend. That
    // is about 27 draws at rest and 4 while it wriggles.
    canvas.sprite(sprite, position, {.frame = 1, .angle = 2 * std::sin(swing_ - 0.8)});
    swing_ += wriggling_.running() ? 0.2 : idle_swing;
}

} // namespace trail
