#pragma once

#include "director/game_entity.h"
#include "library/book_face.h"

namespace trail {

class Skill_window;

/// A book on a shelf of the library. It bobs while the player can afford it. A tap selects it and opens its
/// description, from where it is read for rubies: the first hero learns it at once.
class Ability_button final : public Game_entity {
public:
    Ability_button(Skill_window& bookcase, const Book_record& book);

    const Book_record& record;
    bool learned = false;
    bool available = false; ///< the volume before it has been read
    int locked = 0;         ///< the level that will open its family; 0 when that is open
    bool reading = false;   ///< it is the hero's book in progress
    bool selected = false;
    bool press1 = false; ///< the current press began on it

    /// Selects it, or tells the player that it is locked.
    void choose();
    void put_back() { deselecting_.start(1); }
    /// Drawn nowhere, its description neither.
    bool out_of_sight() const { return position.y < 0 || position.y > lowest_drawn; }
    /// Whether, on its row where the shelves hold it now, some moment of its bob would take it out of sight, or so high
    /// that its captions would not answer.
    bool out_of_reach() const;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

    /// Every book looks again at what the hero knows.
    static void refresh_all(World& world);

private:
    enum class Offer { read, break_reading, too_dear, read_first };

    static constexpr double lowest_drawn = 1.1667 * view_height;
    static constexpr double highest_answering = 0.21 * view_height; ///< a book above this ignores releases
    static constexpr double bob_height = 12;

    // ability_button.cpp
    void on_create() override;
    void on_press() override;
    void on_release() override;
    void end_step() override;
    void refresh_book_state();
    void deselect();
    bool under_pointer() const;
    bool affordable() const { return global().ruby >= record.night_cost; }
    /// It bobs to draw the eye while it can be read now.
    bool tempting() const { return available && !locked && !learned && affordable(); }
    Offer current_offer() const;
    double panel_y() const;
    Vec2 read_caption() const { return {400, panel_y() + 50}; }
    Vec2 close_caption() const { return {700, panel_y() + 50}; }
    void try_to_read();
    void read();
    void float_price();

    // ability_button_drawing.cpp
    void wiggle();
    /// Under the book: its home on the shelf when live, where it stands when still.
    void draw_price_plate(Canvas& canvas, Vec2 book) const;
    void draw_price(Canvas& canvas, Vec2 at, double size) const;
    void draw_description(Canvas& canvas, bool still) const;
    void draw_captions(Canvas& canvas, bool still) const;

    Skill_window& bookcase_;
    std::optional<Book_face> face_;
    double x_start_ = 0;
    double tap_pos_ = 0; ///< where the shelves stood when it was pressed
    double bob_phase_ = 0;
    int animate_ = 0; ///< the wiggle: 1 on selection, -1 on the way back
    double wiggle_frame_ = 0;

    Timer refreshing_{*this, &Ability_button::refresh_book_state};
    Timer deselecting_{*this, &Ability_button::deselect};
};

} // namespace trail
