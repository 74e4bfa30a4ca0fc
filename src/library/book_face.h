#pragma once

#include "library/book_table.h"

#include <optional>

namespace trail {

class Texts;

inline constexpr double shelf_scale = 0.7; ///< of a book that stands in the bookcase

/// A book as it is seen from the front, with its words in the current language.
class Book_face {
public:
    Book_face(const Book_record& book, const Texts& texts);

    const std::string name;
    const std::string firm;        ///< the line above the name
    const std::string description; ///< shown while the book is selected

    /// The picture on the cover, which also has the book's shape.
    static Sprite cover_sprite(const Book_record& book);

    /// Binding, picture, title, level and bookmark. The look gives the scale, the angle and the alpha.
    void draw(Canvas& canvas, Vec2 at, const Look& look) const { draw(canvas, at, look, std::nullopt); }
    /// The same as it stands behind a dialog: the picture sits a little lower and takes the tint, and the title
    /// keeps its own slant whatever the book's angle.
    void draw_still(Canvas& canvas, Vec2 at, const Look& look, Colour picture_tint) const {
        draw(canvas, at, look, picture_tint);
    }
    void draw_figures(Canvas& canvas, Vec2 at, double angle) const;

private:
    void draw(Canvas& canvas, Vec2 at, const Look& look, std::optional<Colour> still_tint) const;

    const Book_record& book_;
};

} // namespace trail
