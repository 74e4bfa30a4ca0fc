#pragma once

#include "director/game_entity.h"
#include "library/library_layers.h"

namespace trail {

class Ability_button;

void furnish_library(Game& game);

/// The library's bookcase. It sets out the shelves and the hero's books and scrolls them as one block: by a drag, a
/// fling or a tap on an arrow. After every movement it brings two rows to rest in the view.
class Skill_window final : public Game_entity {
public:
    Skill_window() { depth = library_layers::bookcase; }

    double y_grid = 0; ///< added to the height of every book and shelf; below 0 for the lower rows
    double inert = 0;  ///< the speed of the fling
    int press = 0;     ///< frames for which the pointer has been held over the shelves
    bool book_selected = false;

    /// A book has been chosen. The shelves fling no further while it is out, but they still come to rest on a row,
    /// and a snap that takes the book out of reach puts it back.
    void hold_book();

    /// The height at which the middles of a row's books are now.
    double row_y(int row) const;
    bool settling() const { return settling_.running(); }
    /// Whether the books go on beyond the top of the room, or beyond its bottom.
    bool has_books_above() const;
    bool has_books_below() const;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override { my_ = my1_ = pointer().y; }
    void on_hold() override;
    void on_release() override { letting_go_.start(1); }
    /// A press brought along from another screen drags from where it is now.
    void on_press_joined() override { on_press(); }
    void on_press_cancelled() override { let_go(); }
    void step() override;

    bool has_books_between(double top, double bottom) const;
    bool reaches_top() const;
    bool reaches_bottom() const;
    bool in_bounds() const { return reaches_top() && reaches_bottom(); }

    void let_go();
    void decide_fling();
    void settle();
    void open_requested_book();
    void snap_up();
    void snap_down();
    void snap(double rest, Timer& again);

    double my_ = 0;  ///< the pointer's height at the last step of the drag
    double my1_ = 0; ///< and at the step before
    Handle<Ability_button> near_;

    Timer letting_go_{*this, &Skill_window::let_go};
    Timer flinging_{*this, &Skill_window::decide_fling};
    Timer settling_{*this, &Skill_window::settle};
    Timer snapping_up_{*this, &Skill_window::snap_up};
    Timer snapping_down_{*this, &Skill_window::snap_down};
};

/// The board under a row of books, with the curio that stands in its middle.
class Book_polka final : public Game_entity {
public:
    Book_polka(const Skill_window& bookcase, int row);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    void on_create() override;
    void end_step() override;
    void follow_nearest_book();

    const Skill_window& bookcase_;
    int row_;

    Timer following_{*this, &Book_polka::follow_nearest_book};
};

} // namespace trail
