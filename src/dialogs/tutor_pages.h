#pragma once

#include "runtime/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trail {

/// What goes with a tutorial page's text.
namespace illustration {
inline constexpr int none = -1;
inline constexpr int nothing = 0; ///< not even the full-screen picture
inline constexpr int guide = 1;
inline constexpr int pirate = 3;
inline constexpr int special_books_from = 10, special_books_to = 14;
inline constexpr int library_books_from = 20, library_books_to = 29;
inline constexpr int krot_book = 23; ///< shown over its own picture
inline constexpr int frame_opener_from = 36, frame_opener_to = 37;
inline constexpr int frame_first_from = 38, frame_first_to = 40;
inline constexpr int shop_button = 42;
inline constexpr int caption_white = 43, caption_black = 44;
inline constexpr int relics_from = 45, relics_to = 48;
} // namespace illustration

/// The scroll speed of a page that does not lead to the library.
inline constexpr double no_library = 0;

/// One page of the tutorial box, as it is laid out on the screen.
struct Tutor_page {
    std::string text_key; ///< empty: no text
    int img = 0;          ///< frame of the full-screen picture
    int pers = illustration::none;
    Vec2 speech{0, 0}; ///< centre of the speech box, from the view's corner
    bool draw_it1 = false;
    bool hint_picture = false; ///< the parchment of a hint icon
    std::string_view book;     ///< the book whose card the page shows; empty: none
    /// A tap on the page opens the library at `book`, the bookcase turning from this speed; a label under the page
    /// only closes it.
    double library_scroll = no_library;

    bool leads_to_library() const { return library_scroll != no_library; }
};

/// Where a tap turns a page that has no speech box of its own.
inline constexpr Vec2 default_tap_point{700, 400};

/// The page of a key; none for a key that no page has.
std::optional<Tutor_page> find_tutor_page(std::string_view key);

/// Every page key that the game can show, the hint picture pages included.
std::vector<std::string> tutor_page_keys();

} // namespace trail
