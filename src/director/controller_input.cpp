#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/products.h"
#include "director/utility.h"
#include "frontend/english_box.h"
#include "heroes/command_bar.h"
#include "heroes/unit.h"
#include "levelmap/sandbomb.h"

namespace trail {
namespace {

/// The device has one save mark. In the menu no profile is under way yet, and a mark made for anything but the last
/// profile's save would lose that profile; elsewhere the profile in play is the last one.
bool may_mark_save(Game& game) {
    const std::string& name = game.global.player_name;
    return game.room() != Room::Menu || (name == game.storage.last_profile() && game.storage.has_save(name));
}

/// A new profile has no save until its first hero is chosen. There is nothing to mark then, and marking would leave
/// an empty save for "Continue game" to load.
void renew_save_mark(Game& game) {
    const std::string& name = game.global.player_name;
    if (game.storage.has_save(name))
        game.storage.renew_mark(name);
}

/// Before a new profile's first hero there is no save, and one begun here would be loaded by "Continue game" as a game
/// without a hero. The pirate marker then waits in memory, and the first save takes it.
void grant_best_discount(Game& game) {
    game.global.vakuas_discount = game.config.vakuas_code;
    if (!game.storage.has_save(game.global.player_name)) {
        game.global.pirate_discount = game.config.pirate_code;
        return;
    }
    game.save().write("General", "discount_count", best_discount_step);
    game.save().write("General", "pirate_discount", game.config.pirate_code);
}

} // namespace

void Controller::on_press() {
    if (room() != Room::Level_room || button_clicked > 0)
        return;
    last_press = pointer();
    press_in_window_ = drag_anchor_ = world().input.window_position;
    camera_move = 0;
}

void Controller::on_hold() {
    const Vec2 in_view = pointer() - view().origin();
    const bool on_hint_strip = in_view.y < 0.1 * view_width && in_view.x < hint_slots * Head_up_display::hint_spacing;
    if (on_hint_strip && !pressed_on_hero())
        long_tap_art += game_speed();
}

/// This comes before the zones' turn, one of which may open the bar again.
void Controller::on_release() {
    close_command_bar(game());
}

bool Controller::pressed_on_hero() const {
    constexpr double reach = 30;
    return world().touching<Unit>(Area::circle(last_press, reach)) != nullptr;
}

void Controller::drag_view() {
    constexpr double tap_slack = 20;
    const Input& input = world().input;
    if (button_clicked > 0) {
        if (!input.down) {
            count_down(button_clicked, game_speed());
            long_tap_art = 0;
        }
    } else if (holds_press() && !global().bonus_playing && !pressed_on_hero()) {
        const Vec2 from_press = input.window_position - press_in_window_;
        if (std::abs(from_press.x) + std::abs(from_press.y) > tap_slack)
            camera_move = 10;
        world().move_view(view().origin() + drag_anchor_ - input.window_position);
        drag_anchor_ = input.window_position;
    }
    count_down(camera_move);
}

void Controller::on_key_press(Key key) {
    if (key == Key::back)
        go_back();
    else if (key == key_of('3'))
        create<Sandbomb>(pointer());
    else if (key == key_of('4') && may_mark_save(game()))
        grant_best_discount(game());
    else if (key == key_of('7') && may_mark_save(game()))
        renew_save_mark(game());
}

/// A box's buttons answer the same press on their own. So over the rating offer one press declines it and asks about
/// the menu, and the sharing offer, whose buttons ignore the key, stays under the question; only the promo-code box
/// keeps the question away.
void Controller::go_back() {
    if (sound_slider_shown(game()) || code_box_open(game()) || loss_screen_open(game()))
        return;

    switch (room()) {
    case Room::Level_room:
        if (!starting())
            ask_pause_question(game(), "to_global");
        break;
    case Room::Global_map: ask_pause_question(game(), "to_menu"); break;
    case Room::Skill_room:
    case Room::Shop_room:
        for (English_box& bar : all<English_box>())
            bar.close();
        break;
    case Room::Intro_room:
    case Room::Character_select:
        if (room() == Room::Intro_room || global().just_started)
            game().storage.delete_save(global().player_name);
        game().go_to(Room::Menu);
        break;
    case Room::Menu: break; // the exit sign answers
    }
}

} // namespace trail
