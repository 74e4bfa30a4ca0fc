#include "library/skill_window.h"

#include "assets/sprites/library.h"
#include "frontend/english_box.h"
#include "library/ability_button.h"
#include "runtime/fields.h"

namespace trail {

namespace {

constexpr double row_spacing = 0.395833 * view_height;
constexpr double upper_rest = 0.375 * view_height;
constexpr double lower_rest = 0.771 * view_height;

// Across a row: three slots in each half.
constexpr double right_half = 0.6 * view_width;
constexpr double first_slot = 0.075 * view_width;
constexpr double slot_spacing = 0.125 * view_width;

// The block is within bounds while some book reaches above the top band's end and some below the bottom band's start.
constexpr double top_band_end = 160;
constexpr double bottom_band_start = 380;
constexpr double far_away = 10000;
constexpr double arrow_lookout = 250;

constexpr double board_below_books = 47; ///< the board's middle under the middles of its books

double place_x(const Book_record& book) {
    return (book.right_half ? right_half : 0) + first_slot + slot_spacing * (book.place - 1);
}

} // namespace

void furnish_library(Game& game) {
    game.world.create<Skill_window>({});
    game.world.create<English_box>({view_width / 2, English_box::band_height});
}

void Skill_window::on_create() {
    inert = global().skill_inert;
    for (int row = 0; row < shelf_rows; ++row)
        create<Book_polka>({view_width / 2, 0}, *this, row);
    for (const Book_record& book : skill_book_table())
        if (is_in_library_of(book, global().slot1.type))
            create<Ability_button>({place_x(book), row_y(book.row)}, *this, book);
}

double Skill_window::row_y(int row) const {
    return upper_rest + row * row_spacing + y_grid;
}

bool Skill_window::has_books_between(double top, double bottom) const {
    return world().box_touching<Ability_button>(Rect{0, top, view_width, bottom - top}) != nullptr;
}

bool Skill_window::has_books_above() const {
    return has_books_between(-arrow_lookout, 0);
}

bool Skill_window::has_books_below() const {
    return has_books_between(view_height, view_height + arrow_lookout);
}

bool Skill_window::reaches_top() const {
    return has_books_between(-far_away, top_band_end);
}

bool Skill_window::reaches_bottom() const {
    return has_books_between(bottom_band_start, view_height + far_away);
}

void Skill_window::on_hold() {
    constexpr double shelves_top = 83;
    constexpr int frames_before_drag = 3;

    const double y = pointer().y;
    if (y > shelves_top)
        ++press;
    if (book_selected || press < frames_before_drag || (y < shelves_top && !settling()))
        return;

    // Every frame of the drag puts these off, so they follow its last.
    snapping_up_.stop();
    snapping_down_.stop();
    settling_.start(3);
    flinging_.start(2);
    if (!in_bounds())
        return;
    y_grid += y - my_;
    my1_ = std::exchange(my_, y);
}

void Skill_window::hold_book() {
    book_selected = true;
    inert = 0;
    // A short drag that ends on a book chooses it a frame or two before the drag's fling is decided.
    flinging_.stop();
}

void Skill_window::let_go() {
    press = 0;
    for (Ability_button& book : all<Ability_button>())
        book.press1 = false;
}

void Skill_window::decide_fling() {
    constexpr double fastest = 50.4;
    constexpr double one_row = 22;
    constexpr Vec2 arrow_reach{35.2, 35.04};

    const double swipe = pointer().y - my1_;
    if (std::abs(swipe) > 4) {
        inert = above(0.7 * std::abs(swipe), fastest) ? std::copysign(fastest, swipe) : 0.9 * swipe;
        return;
    }
    const English_box& bar = *first<English_box>();
    if (bar.ride_up && Rect::around(English_box::up_arrow, arrow_reach).contains(pointer()))
        inert = one_row;
    if (bar.ride_down && Rect::around(English_box::down_arrow, arrow_reach).contains(pointer()))
        inert = -one_row;
}

void Skill_window::step() {
    if (!in_bounds())
        inert = 0;
    if (std::abs(inert) <= 3)
        return;
    settling_.start(2);
    inert *= 0.9;
    if (std::abs(inert) > 60)
        inert *= 0.5;
    y_grid += inert;
}

void Skill_window::settle() {
    constexpr Vec2 probe{60, 0.573 * view_height};
    near_ = world().nearest<Ability_button>(probe);
    open_requested_book();
    const bool upward = !reaches_top() || (reaches_bottom() && near_->position.y < probe.y);
    (upward ? snapping_up_ : snapping_down_).start(1);
}

void Skill_window::open_requested_book() {
    const std::string key = std::exchange(global().skill_book, {});
    for (Ability_button& book : all<Ability_button>())
        if (book.record.type == key)
            book.choose();
}

void Skill_window::snap_up() {
    snap(upper_rest, snapping_up_);
}

void Skill_window::snap_down() {
    snap(lower_rest, snapping_down_);
}

void Skill_window::snap(double rest, Timer& again) {
    constexpr double long_step = 24.96;
    constexpr double last_step = 4;

    double step = rest - near_->position.y;
    const bool ends = std::abs(step) <= last_step;
    if (!ends) {
        step /= 5;
        again.start(1);
    }
    if (std::abs(step) > long_step)
        settle();
    y_grid += step;
    if (!ends)
        return;
    my_ = pointer().y;
    // Where the last step leaves it: just before, a book bound for below the view may still stand within sight.
    for (Ability_button& book : all<Ability_button>())
        if (book.selected && book.out_of_reach())
            book.put_back();
}

void Skill_window::draw(Canvas& canvas) {
    // The wall goes on beyond either end, where it shows while the block is pulled out of bounds.
    for (int row = -2; row < shelf_rows + 2; ++row) {
        const Vec2 at{view_width / 2, row_y(row)};
        if (view().widened(row_spacing).contains(at))
            canvas.sprite(sprites::Bookcase_wall_spr, at);
    }
}

void Skill_window::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("y_grid", y_grid);
    fields.add("inert", inert);
    fields.show("press", press);
    fields.show("book_selected", book_selected);
}

Book_polka::Book_polka(const Skill_window& bookcase, int row) : bookcase_(bookcase), row_(row) {
    sprite = sprites::Book_polka_spr;
    depth = library_layers::shelf;
}

void Book_polka::on_create() {
    constexpr int first_follow = 3;
    end_step();
    following_.start(first_follow);
}

/// Between its timers and the end of the frame the board rests under the nearest book, bob and all; a dialog that
/// takes its still picture at that moment shows it there.
void Book_polka::follow_nearest_book() {
    constexpr Vec2 lookout{0.15 * view_width, -0.0625 * view_height};
    constexpr double under_book = 0.104167 * view_height;

    if (const Ability_button* book = world().nearest<Ability_button>(position + lookout))
        position.y = book->position.y + under_book;
    following_.start(1);
}

void Book_polka::end_step() {
    position.y = bookcase_.row_y(row_) + board_below_books;
}

void Book_polka::draw(Canvas& canvas) {
    if (below(position.y, 0.1042 * view_height) || above(position.y, 1.333 * view_height))
        return;
    draw_self(canvas);
    canvas.sprite(sprites::Bookcase_curio_spr, position, {.frame = row_});
}

} // namespace trail
