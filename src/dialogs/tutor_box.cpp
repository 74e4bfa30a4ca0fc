/*
 * Carries a modal tutorial box from its creation to the tap that ends it. Timers started on
 * creation drive it: a check after one frame may withdraw an advice box, and after ten frames the
 * scene is frozen and the first page laid out. Laying out a page turns its key into the layout,
 * words and tap point that the drawing and the release handler then read. A release at the tap
 * point brings the next page, or after the last one closes the box and carries out what that
 * page's key asks for. The free functions at the end create the boxes.
 */
#include "dialogs/tutor_box.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "dialogs/message_box.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/speed_up_obj.h"
#include "heroes/unit.h"
#include "levelmap/backdrop.h"
#include "runtime/fields.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {

namespace {

constexpr int blink_frames = 15;
constexpr int tutor_sound_priority = 10;
constexpr Vec2 tap_reach{0.125 * view_width, 0.167 * view_height};
constexpr double closing_label_reach = 30;

} // namespace

Tutor_box_freeze::Tutor_box_freeze(std::vector<std::string> pages, int hint_slot)
    : images(std::move(pages)), hint(hint_slot) {
    // Each draw adds 0.05 to this, so the box is fully opaque after 20 draws.
    alpha = 0;
    depth = depths::tutorial;
    // A page turns when the finger is lifted at its place, also the finger that opened it with a long press.
    takes_every_release = true;
}

void Tutor_box_freeze::on_create() {
    reset_game_speed(game());
    // In other rooms the list stays empty, and icon_place then finds no place for any slot.
    if (room() == Room::Level_room)
        level_hints_.assign(director().level_hints.begin(), director().level_hints.end());
    opening_.start(10);
    blinking_.start(blink_frames);
    advice_check_.start(1);
}

// Runs one frame after creation, well before open at ten frames, so a box that gives way has not
// yet frozen the scene or stopped a sound. The count includes this box, hence the comparison with
// 1.
void Tutor_box_freeze::yield_if_advice() {
    if (contains(page(), "ads") && (world().count<Tutor_box_freeze>() > 1 || dialog_open(game())))
        destroy();
}

void Tutor_box_freeze::blink() {
    arrow_ = !arrow_;
    // The timer is started anew on each call: the arrow shows for 15 frames, then hides for 15.
    blinking_.start(blink_frames);
}

void Tutor_box_freeze::open() {
    for (MessageBox& dialog : all<MessageBox>())
        dialog.freeze_again_in(2);
    stop_sounds(game());
    // The type must be known before show_page, which picks the picture and words of "2_1" by it.
    // With no unit in the room it stays none, and that page gets picture 3 and no name before its
    // text.
    if (const Unit* hero = first<Unit>())
        unit_type_ = hero->type;
    freeze_scene(freeze_plans::tutorial);
    show_page();
}

void Tutor_box_freeze::resume() {
    // A box that the dialog caught before its own freeze has no page to come back to yet.
    if (!ready)
        return;
    if (room() == Room::Level_room && !global().back_image.exists())
        build_backdrop(game());
    world().deactivate_all_but(*this);
}

// Fills everything that depends on the current page, so it must run after each change of
// page_number_. A key that find_tutor_page does not know gives an empty page without text, turned
// at the default tap point.
void Tutor_box_freeze::show_page() {
    layout_ = find_tutor_page(page()).value_or(Tutor_page{});
    tap_point_ = default_tap_point;
    if (layout_.hint_picture) {
        layout_.speech = view().size() / 2;
    } else if (!layout_.text_key.empty()) {
        tap_point_ = layout_.speech;
    }
    // Both flags are only ever switched on here, so once one page of a box sets them they hold for
    // its later pages too.
    draw_closing_ = draw_closing_ || layout_.leads_to_library();
    draw_it1_ = draw_it1_ || layout_.draw_it1;

    std::string prefix;
    if (page() == "2_1") {
        // Jack and Louis climb rocks; Anna and the Doctor wade through swamps.
        const bool climber = unit_type_ == hero_type::jack || unit_type_ == hero_type::louis;
        layout_.img = climber ? 2 : 3;
        layout_.text_key = climber ? "Tutorial 2_1_1" : "Tutorial 2_1_2";
        if (unit_type_ != hero_type::none)
            prefix = text_of(hero_type::name_keys.at(static_cast<std::size_t>(unit_type_))) + " ";
    } else if (page() == "read please" && global().experience <= 0) {
        layout_.text_key = "Tutorial read cannot";
    } else if (page() == "speed up" && game().runs_on(System::ios)) {
        layout_.text_key = "Tutorial speed up ios";
    }
    text_ = layout_.text_key.empty() ? "" : prefix + text_of(layout_.text_key);
    // Measures text_ and looks at layout_.hint_picture, so it has to come after both are final.
    fit_text();

    if (!layout_.book.empty() && !unplay_) {
        audio().play(sounds::Tutor_sound, tutor_sound_priority);
        unplay_ = true;
    }
}

void Tutor_box_freeze::end_step() {
    position = view().origin();
    if (picture_lost())
        freeze_scene(freeze_plans::tutorial);
}

void Tutor_box_freeze::on_release() {
    // Until the first page is laid out, tap_point_ is {10000, 1000}, far from the view, so an
    // early release turns nothing.
    if (Rect::around(tap_point(), tap_reach).contains(pointer())) {
        game().vibrate();
        turn_page();
    } else if (draw_closing_ && std::abs(pointer().y - (tap_point() + closing_label_offset).y) < closing_label_reach) {
        close_and_destroy();
    }
}

void Tutor_box_freeze::turn_page() {
    if (page_number_ + 1 < images.size()) {
        ++page_number_;
        show_page();
        return;
    }
    close_box();
    // Still reads page() and layout_, so it goes before destroy. Only the last page's key has an
    // effect: earlier pages return above.
    act_on_closing();
    destroy();
}

void Tutor_box_freeze::act_on_closing() {
    if (page() == "ads torch") {
        global().temp_torches = true;
    } else if (page() == "final" || page() == "continue") {
        game().go_to(Room::Menu);
    } else if (layout_.leads_to_library()) {
        global().skill_inert = layout_.library_scroll;
        global().skill_book = layout_.book;
        open_library_behind_dialog(game());
    }
}

void Tutor_box_freeze::on_key_press(Key key) {
    if (key == Key::back)
        ask_pause_question(game(), room() == Room::Global_map ? "to_menu" : "to_global");
}

void Tutor_box_freeze::expose(Fields& fields) {
    Overlay::expose(fields);
    fields.show("page", page());
    fields.show("position", static_cast<int>(page_number_));
    fields.show("tap_x", tap_point().x);
    fields.show("tap_y", tap_point().y);
    fields.show("draw_closing", draw_closing_);
    fields.show("draw_it1", draw_it1_);
    fields.show("img", layout_.img);
    fields.show("pers", layout_.pers);
    fields.show("text1", text_);
    fields.show("unplay", unplay_);
}

void show_tutorial(Game& game, std::initializer_list<std::string> pages) {
    // A box needs at least one page, because page() indexes the list without a check.
    if (pages.size() > 0)
        game.world.create<Tutor_box_freeze>(game.world.view.origin(), pages);
}

bool show_tutorial(Game& game, Lesson lesson, std::initializer_list<std::string> pages) {
    // The lesson is taken even when the list of pages is empty; the result is then true though no
    // box appears.
    const bool due = game.global.tutorials.take(lesson);
    if (due)
        show_tutorial(game, pages);
    return due;
}

void show_hint_page(Game& game, int slot) {
    // Level 21 gives "art21" for slot 1 and "art21_2" for slot 2, the forms that find_tutor_page
    // parses.
    const std::string page = "art" + std::to_string(game.global.level) + (slot == 1 ? "" : "_" + std::to_string(slot));
    // The levels outside the campaign have icons, but no pages.
    if (game.texts.has("Tutorial " + page))
        game.world.create<Tutor_box_freeze>(game.world.view.origin(), std::vector{page}, slot);
}

bool tutorial_open(Game& game) {
    return game.world.any<Tutor_box_freeze>();
}

} // namespace trail
