#include "library/ability_button.h"

#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "frontend/english_box.h"
#include "library/library_layers.h"
#include "library/reading.h"
#include "library/skill_window.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr double selected_lift = 120; ///< in depth: over the other books and the glass
constexpr int reader = 1;             ///< every book is read by the first hero, whichever half it stands in

} // namespace

Ability_button::Ability_button(Skill_window& bookcase, const Book_record& book) : record(book), bookcase_(bookcase) {
    sprite = Book_face::cover_sprite(book);
    frame = book.cover;
    frame_speed = 0;
    scale = shelf_scale;
    depth = (book.special() ? library_layers::special_book : library_layers::book) - book.place;
}

void Ability_button::on_create() {
    face_.emplace(record, game().texts);
    x_start_ = position.x;
    bob_phase_ = random().real(0, 2 * pi);
    refreshing_.start(1);
}

void Ability_button::refresh_all(World& world) {
    for (Ability_button& book : world.all<Ability_button>())
        book.refreshing_.start(1);
}

void Ability_button::refresh_book_state() {
    const Hero_slot& hero = global().slot1;
    reading = record.right_half && hero.reading1 == record.type;
    learned = record.special() ? global().*record.special_skill : hero.*record.skill >= record.number;
    available = record.number <= 1 || hero.*record.skill >= record.number - 1;
    locked = still_locked(global(), level_on_top_bar(world()), record.lock) ? record.lock : 0;
}

void Ability_button::end_step() {
    if (English_box* bar = selected ? first<English_box>() : nullptr)
        bar->ride_up = bar->ride_down = false;
    bob_phase_ += 0.05;
    const double bob = bob_height / 2 * std::sin(bob_phase_) - bob_height / 2; // up to bob_height above its row
    position.y = bookcase_.row_y(record.row) + (tempting() ? bob : 0);
}

bool Ability_button::out_of_reach() const {
    const double lowest = bookcase_.row_y(record.row);
    const double highest = lowest - (tempting() ? bob_height : 0);
    return highest < highest_answering || lowest > lowest_drawn;
}

bool Ability_button::under_pointer() const {
    return box_touches(Area::circle(pointer(), 14));
}

void Ability_button::on_press() {
    if (!under_pointer())
        return;
    press1 = true;
    tap_pos_ = bookcase_.y_grid;
}

void Ability_button::on_release() {
    constexpr double longest_slip = 40;
    constexpr Vec2 caption_reach{80, 50.4};

    if (director().starting() || position.y < highest_answering)
        return;
    if (!bookcase_.book_selected) {
        global().tutorials.clear(Lesson::library);
        if (press1 && under_pointer() && std::abs(tap_pos_ - bookcase_.y_grid) < longest_slip)
            choose();
    } else if (selected && Rect::around(read_caption(), caption_reach).contains(pointer())) {
        try_to_read();
    } else if (selected && Rect::around(close_caption(), caption_reach).contains(pointer())) {
        game().vibrate();
        put_back();
    }
}

void Ability_button::choose() {
    if (bookcase_.book_selected)
        return;
    world().destroy_all<Inscription>();
    game().vibrate();
    if (locked) {
        open_locked_book_dialog(game(), locked);
        return;
    }
    depth -= selected_lift;
    selected = true;
    bookcase_.hold_book();
    animate_ = 1;
}

void Ability_button::deselect() {
    depth += selected_lift;
    selected = bookcase_.book_selected = false;
    animate_ = -1;
}

Ability_button::Offer Ability_button::current_offer() const {
    if (!available)
        return Offer::read_first;
    if (!affordable())
        return Offer::too_dear;
    return global().slot(reader).reading.empty() ? Offer::read : Offer::break_reading;
}

/// The description takes the half of the view that the book leaves free.
double Ability_button::panel_y() const {
    constexpr double low_book = 0.54167 * view_height;
    constexpr double upper_panel = 0.4167 * view_height, lower_panel = 0.8125 * view_height;
    return position.y > low_book ? upper_panel : lower_panel;
}

void Ability_button::try_to_read() {
    // One just read or closed is on its way back until the next frame, and a second tap in this one finds it there.
    if (learned || deselecting_.running())
        return;
    game().vibrate();
    if (!available || !affordable())
        audio().play(sounds::Wrong_sound, 5);
    else if (!global().slot(reader).reading.empty())
        open_break_reading_dialog(game(), *this, reader);
    else
        read();
}

void Ability_button::read() {
    global().ruby -= record.night_cost;
    audio().play(sounds::Gold_sound, 5);
    float_price();
    reading = true;
    put_back();
    game().vibrate();
    show_tutorial(game(), Lesson::close_library, {"close library"});

    Hero_slot& hero = global().slot(reader);
    hero.learn_max = 0;
    finish_book(game(), hero, record, position);
    refresh_all(world());
    audio().stop(sounds::Bookread_sound);
    audio().play(sounds::Bookread_sound, 8);
    save_skills(game());
}

/// Left of the ruby counter, in its line of the bar's panel. Under the counter a price of two digits would reach the
/// panel's rim, and stand so near the caption that the two read as one phrase.
void Ability_button::float_price() {
    constexpr double apart = 20; ///< from the counter, so that the two read as figures of their own
    constexpr double lift = 15;  ///< which a label rises as it comes

    const Font digits = game().font_num();
    const std::string price = "-" + std::to_string(record.night_cost);
    const double counter_left = English_box::ruby_counter.x - digits.width(std::to_string(global().ruby));
    const Vec2 at{counter_left - apart - digits.width(price) / 2, English_box::ruby_counter.y + lift};
    float_label(game(), view().origin() + at, {.text = price, .color = colours::red}).depth = depths::top_bar - 1;
}

void Ability_button::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("type", record.type);
    fields.show("number", record.number);
    fields.show("night_cost", record.night_cost);
    fields.show("learned", learned);
    fields.show("available", available);
    fields.show("locked", locked);
    fields.show("reading", reading);
    fields.show("selected", selected);
    fields.show("x_press", read_caption().x);
    fields.show("y_press", read_caption().y);
    fields.show("close_x", close_caption().x);
    fields.show("close_y", close_caption().y);
}

} // namespace trail
