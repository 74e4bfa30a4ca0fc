/*
 * Turns a press on a dialog's button into what it means for that kind of dialog. Simple kinds
 * close at once, while a yes that changes the room or books a result starts a timer, and act does
 * the work a little later. For the world map and for a restart, act only sets to_glob_ or rest_,
 * which end_step counts down to the real change of room. A won level goes through finish_level,
 * which either restarts the room for a bonus or has dismiss_result close the box.
 */
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/loading.h"
#include "dialogs/message_box.h"
#include "dialogs/web_buttons.h"
#include "director/controller.h"
#include "director/profile.h"
#include "director/sound_control.h"
#include "library/ability_button.h"
#include "library/reading.h"

namespace trail {

using Family = Dialog_family;

void MessageBox::press_dialog_button(Slot slot) {
    switch (slot) {
    case Slot::yes: press_yes(); break;
    case Slot::no:
        // In the about box this slot asks for help and leaves the box open. If no page opens, the
        // remark has to be adopted, or the next freeze of the scene would not wake it again.
        if (!is_a(Family::about))
            close_and_destroy();
        else if (!director().open_service_page("help"))
            adopt(say_unavailable(game(), button(Slot::no)->position + over_button));
        break;
    case Slot::b3: open_dialog(game(), "retry"); break;
    }
}

void MessageBox::press_yes() {
    switch (kind.family) {
    case Family::to_global:
    case Family::to_menu:
    case Family::retry:
        if (launch_coins())
            break;
        acting_.start(1);
        if (is_a(Family::to_global))
            show_loading(game());
        break;
    case Family::victory:
    case Family::bonus_victory:
        acting_.start(1);
        // With the buttons gone, a second press cannot book the same result twice.
        world().destroy_all<MessageBox_button>();
        create<Loading_obj>({}).leads_to_world_map = true;
        break;
    case Family::break_reading:
        // drop_book still reads the member reader after this, so the box has to outlast the call.
        close_and_destroy();
        drop_book();
        break;
    case Family::facebook_login: logging_in_.start(2); break;
    case Family::facebook_send:
        close_and_destroy();
        game().platform.social.post("Test title", "Test caption", "Test message =|");
        break;
    default: close_and_destroy();
    }
}

void MessageBox::act() {
    switch (kind.family) {
    case Family::to_global:
        to_glob_ = 2;
        world().keep_room(false);
        show_loading(game());
        break;
    case Family::to_menu:
        show_loading(game(), 20);
        stop_music(game());
        leaving_for_menu_.start(3);
        break;
    case Family::retry:
        rest_ = 2;
        show_loading(game());
        break;
    case Family::victory: finish_level(); break;
    case Family::bonus_victory: save_discount(); break;
    default: break;
    }
}

void MessageBox::finish_level() {
    Globals& state = global();
    state.bonus_playing = false;
    state.slot1.gold = state.slot2.gold = 0;
    // This closes the box without destroying it: the tally is read right below, and the dismissing
    // timer belongs to the box too.
    close_box();
    save_progress(game(), tally->points);
    queue_level_analytics(game(), tally->rubies_carried, tally->relic_found);

    // Slot 0 and anything from bonus_count up mean that no bonus follows. The range is tested
    // before the slot is used as an index.
    const int slot = state.next_bonus_slot();
    const bool has_level = slot >= 1 && slot < bonus_count;
    if (has_level && state.total_points() >= bonus_point_need[static_cast<std::size_t>(slot)]) {
        --state.level_try[state.level];
        state.bonus_playing = true;
        world().restart_room();
    } else {
        dismissing_.start(1);
    }
}

void MessageBox::save_discount() {
    global().bonus_playing = false;
    // Any other bonus victory takes the second branch, the balloon's included.
    if (type == "pirate victory") {
        global().pirate_discount = game().config.pirate_code;
        save().write("General", "pirate_discount", global().pirate_discount);
    } else {
        global().vakuas_discount = game().config.vakuas_code;
        save().write("General", "vakuas_discount", global().vakuas_discount);
    }
    save().write("General", "experience", global().experience);
    dismissing_.start(1);
}

void MessageBox::dismiss_result() {
    close_and_destroy();
    if (type == "balloon victory")
        director().plan_shop_trip();
}

void MessageBox::go_to_menu() {
    close_box();
    game().go_to(Room::Menu);
}

void MessageBox::log_in() {
    close_and_destroy();
    game().platform.social.log_in({"publish_actions"});
}

Hero_slot& MessageBox::reading_hero() const {
    return global().slot(reader);
}

void MessageBox::drop_book() {
    Hero_slot& slot = reading_hero();
    put_book_away(slot);
    // A fresh slot supplies the default, so that the number is not repeated here.
    slot.learn_max = Hero_slot{}.learn_max;
    Ability_button::refresh_all(world());
}

} // namespace trail
