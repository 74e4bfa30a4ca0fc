#pragma once

/// The layers of the library. Greater depths are drawn first.
namespace trail::library_layers {

inline constexpr double bookcase = 100;
inline constexpr double shelf = 50;
/// Less the book's place on its shelf, so that the books further along lie over the ones before.
inline constexpr double book = 3;
inline constexpr double special_book = -7; ///< the special books, over the others
inline constexpr double bottom_bar = -41;

} // namespace trail::library_layers
