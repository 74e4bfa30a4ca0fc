#include "dialogs/message_box.h"

#include "assets/sprites/dialogs.h"
#include "dialogs/dialogs.h"
#include "dialogs/loss_screen.h"
#include "dialogs/result_tokens.h"
#include "dialogs/settings_controls.h"
#include "director/controller.h"
#include "director/utility.h"
#include "frontend/english_box.h"
#include "frontend/gmap_camera.h"
#include "heroes/speed_up_obj.h"
#include "heroes/unit.h"
#include "runtime/fields.h"

namespace trail {

using Family = Dialog_family;

MessageBox::MessageBox(std::string_view kind_name, int build_delay)
    : kind(dialog_kind(kind_name)), build_delay_(build_delay) {
    type = kind_name;
    sprite = sprites::MessageBox_spr;
    frame_speed = 0;
    alpha = 0;
    depth = depths::dialog;
    // Its corners, as its buttons, answer a finger that was down before the dialog came up.
    takes_every_release = true;
}

void MessageBox::on_create() {
    for (Gmap_camera& camera : all<Gmap_camera>())
        camera.inert = 0;
    reset_game_speed(game());
    building_.start(build_delay_);
    settling_.start(1);
}

void MessageBox::settle() {
    if (is_a(Family::settings)) {
        alpha = 1;
    } else if (is_a(Family::retry)) {
        for (MessageBox& other : all<MessageBox>()) {
            if (&other != this) {
                other.freeze_again_in(3);
                covering_.start(1);
            }
        }
    } else if (const English_box* bar = first<English_box>()) {
        my_level1_ = bar->my_level;
    } else if (room() != Room::Menu) {
        my_level1_ = global().level;
    }
}

void MessageBox::freeze() {
    freeze_scene(is_a(Family::victory) ? freeze_plans::victory : freeze_plans::dialog);
    for (const auto& remark : remarks_)
        if (remark)
            remark->activate();

    // What belongs to a dialog beneath must not be pressed through this one.
    for (MessageBox_button& button : all<MessageBox_button>())
        if (!button.master.is(*this))
            button.deactivate();
    for (Money& coin : all<Money>())
        if (!coin.master.is(*this))
            coin.deactivate();
    if (is_a(Family::about))
        director().activate();
}

void MessageBox::freeze_alone() {
    alpha = 1; // The dialog beneath vanishes now, and the scene must not flash up between the two.
    freeze();
    world().deactivate_all_but(*this);
}

void MessageBox::retake_scene() {
    freeze();
    if (built_ && has_settings_button())
        add_settings_button();
}

void MessageBox::adopt(Entity& remark) {
    remark.depth = result_depth;
    std::erase_if(remarks_, [](const Handle<Entity>& gone) { return !gone; });
    remarks_.emplace_back(remark);
}

void MessageBox::close_box() {
    world().destroy_all<Money>();
    Button_box::close_box();
}

void MessageBox::end_step() {
    Button_box::end_step();
    if (world().paused())
        redrawing_.start(2);
    if (picture_lost())
        freeze();

    if (wake("Buy_obj") && is_a(Family::settings))
        close_and_destroy();
    else if (count_down(rest_))
        restart_level();
    else if (count_down(to_glob_))
        leave_for_world_map();
    else if (count_down(gotolib))
        leave_kept(Room::Skill_room);
}

void MessageBox::restart_level() {
    close_box();
    for (Unit& hero : all<Unit>())
        hero.forfeit_for_retry();
    // After a visit to the library the director still expects the old level to go on.
    director().pers_off = 0;
    world().keep_room(false);
    world().restart_room();
}

void MessageBox::leave_for_world_map() {
    global().bonus_playing = false;
    close_box();
    // Asked in the shop or the library, this also gives up the level that waits behind them.
    director().pers_off = 0;
    world().drop_kept_room(static_cast<int>(Room::Level_room));
    game().go_to(Room::Global_map);
}

void MessageBox::leave_kept(Room destination) {
    global().last_room = room();
    world().keep_room(true);
    // The director goes along awake; the scene that it leaves sleeps on.
    director().activate();
    game().go_to(destination);
}

void MessageBox::on_room_start() {
    // Back in the room that it led out of, the scene is asleep as it was left, and the director that went along is
    // put back to sleep with it before the first frame, in which it would otherwise count down what waits in the level.
    if (ready)
        freeze();
}

bool MessageBox::corner_opens_shop() const {
    return is_a(Family::to_global) && room() == Room::Level_room && global().level > vaku_level_start;
}

bool MessageBox::corner_opens_library() const {
    return is_a(Family::to_global) && room() == Room::Level_room && global().level >= lib_level_start;
}

void MessageBox::on_release() {
    constexpr Vec2 corner{80, 70};
    const Vec2 at = pointer() - view().origin();
    if (at.y >= corner.y)
        return;

    if (at.x < corner.x && corner_opens_shop()) {
        global().shop_pic = 1;
        leave_kept(Room::Shop_room);
    } else if (at.x > view_width - corner.x && corner_opens_library()) {
        leave_kept(Room::Skill_room);
    }
}

void MessageBox::on_destroy() {
    Button_box::on_destroy();
    if (pers_off)
        director().expect_return();
    if (is_a(Family::settings))
        store_settings(game());
    if (is_a(Family::language))
        apply_language_choice(game());
    clear_dialog_controls(game());
}

void MessageBox::expose(Fields& fields) {
    Button_box::expose(fields);
    fields.show("text", text);
    fields.show("orange_text", orange_text);
    fields.show("try_text", try_text);
    fields.show("lvnum", lvnum);
    fields.show("lvx", lvx);
    if (tally)
        tally->expose(fields);
}

namespace {

MessageBox& open(Game& game, std::string_view kind, int build_delay = 10) {
    return game.world.create<MessageBox>(game.world.view.centre(), kind, build_delay);
}

bool is_victory(const Dialog_kind& kind) {
    return kind.family == Family::victory || kind.family == Family::bonus_victory;
}

/// Whether a victory may still end the level. Not once a death has lost it, though its loss screen is still to come.
/// What was earned by the frame of nightfall goes before the night's loss: that loss screen, asked for earlier in the
/// same frame, has not been seen yet and is taken back.
bool victory_may_come(Game& game) {
    if (victory_open(game) || game.director().lost_by_death())
        return false;
    const std::vector<Big_monkey*> losses = game.world.including_inactive<Big_monkey>();
    if (!std::ranges::all_of(losses, &Big_monkey::fell_with_the_night_now))
        return false;
    for (Big_monkey* loss : losses)
        loss->destroy();
    return true;
}

} // namespace

void open_dialog(Game& game, std::string_view kind) {
    if (is_victory(dialog_kind(kind)) && !victory_may_come(game))
        return;
    open(game, kind);
}

void open_pause_dialog(Game& game) {
    open(game, "settings", 1);
}

void open_push_dialog(Game& game, std::string text) {
    open(game, "push").text = std::move(text);
}

void open_locked_level_dialog(Game& game, int level) {
    open(game, "locked_level").lvx = level;
}

void open_locked_book_dialog(Game& game, int lock_level) {
    open(game, "locked_book").lvx = lock_level;
}

void open_break_reading_dialog(Game& game, Entity& book, int reader) {
    MessageBox& box = open(game, "break_reading");
    box.book_id = book;
    box.reader = reader;
}

void open_library_behind_dialog(Game& game) {
    open(game, "settings").gotolib = 11;
}

bool dialog_open(Game& game) {
    return game.world.any<MessageBox>();
}

bool dialog_open(Game& game, std::string_view kind) {
    return game.world.first<MessageBox>([kind](const MessageBox& box) { return box.type == kind; }) != nullptr;
}

void ask_pause_question(Game& game, std::string_view kind) {
    const auto is_question = [](const MessageBox* box) {
        return box->kind.family == Family::to_global || box->kind.family == Family::to_menu;
    };
    const std::vector<MessageBox*> asked = game.world.including_inactive<MessageBox>();
    const auto question = std::ranges::find_if(asked, is_question);
    if (question == asked.end()) {
        open(game, kind);
        return;
    }
    // One that a page or an offer covered while it faded in would wait for that box to close.
    if (!(*question)->built())
        (*question)->activate();
}

bool victory_open(Game& game) {
    return std::ranges::any_of(game.world.including_inactive<MessageBox>(),
                               [](const MessageBox* box) { return is_victory(box->kind); });
}

void mark_dialogs_resumed(Game& game) {
    for (MessageBox& box : game.world.all<MessageBox>())
        box.pers_off = true;
}

} // namespace trail
