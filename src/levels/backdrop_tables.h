#pragma once

#include "runtime/geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace trail {

/// A row of the tree table. The first row is drawn on top.
struct Tree_row {
    Vec2 position;
    Vec2 scale{1, 1};
    double visibility = 1;

    /// The other trees are only part of the night's darkness.
    bool shows_by_day() const { return visibility >= 0.95; }
};

/// A row of the road table: one stroke.
struct Road_row {
    Vec2 from;
    Vec2 to;
};

enum class Table_form {
    text,     ///< Columns joined by "A", their values by ";".
    hex_grid, ///< A binary grid of doubles, written as hexadecimal digits.
};

/// The first `rows` rows of a table in either form. A short column repeats its last value; what is no number reads 0.
std::vector<Tree_row> read_tree_table(std::string_view table, int rows);
std::vector<Road_row> read_road_table(std::string_view table, int rows);
/// Every row that a table holds, as many as its longest column has.
std::vector<Tree_row> read_tree_table(std::string_view table);
std::vector<Road_row> read_road_table(std::string_view table);

/// The strokes that the rows of a road table paint: each one once, whichever way and however often it is written.
std::vector<Road_row> painted_strokes(const std::vector<Road_row>& rows);

std::string write_tree_table(const std::vector<Tree_row>& trees, Table_form form);
std::string write_road_table(const std::vector<Road_row>& roads, Table_form form);

} // namespace trail
