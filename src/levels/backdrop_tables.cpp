/*
 * Converts the tree and road tables between rows and two written forms, separated text and a
 * hexadecimal grid. Both directions pass through a list of columns, so the form matters only at
 * the outer step. Reading tries the grid first and falls back to text, then brings the columns to
 * equal height before rows are built from them. painted_strokes works on finished road rows and
 * drops the repeats.
 */
#include "levels/backdrop_tables.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <set>
#include <tuple>

namespace trail {
namespace {

using Column = std::vector<double>;
using Columns = std::vector<Column>;

constexpr std::size_t tree_columns = 6;
constexpr std::size_t road_columns = 4;

// A grid is a header (marker, columns, rows) and then its cells (type tag, value), column by column, little-endian.
constexpr std::uint32_t grid_marker = 601;
constexpr std::uint32_t number_tag = 0;
constexpr std::size_t word_bytes = 4;
// Two digits a byte: the header takes 24 digits, and so does each cell with its tag and double.
constexpr std::size_t header_digits = 2 * 3 * word_bytes;
constexpr std::size_t cell_digits = 2 * (word_bytes + sizeof(double));

// The lowest byte goes first, but within a byte the high digit does: 601, which is 0x259, becomes
// "59020000" in four bytes.
void append_hex(std::string& text, std::uint64_t value, std::size_t bytes) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    for (std::size_t byte = 0; byte < bytes; ++byte, value >>= 8) {
        text += digits[value >> 4 & 0xF];
        text += digits[value & 0xF];
    }
}

// Moves the view past what it reads, so successive calls walk through the grid. The caller must
// make sure that two digits a byte are left. A pair that does not begin with a hexadecimal digit
// counts as 0.
std::uint64_t take_hex(std::string_view& text, std::size_t bytes) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < bytes; ++byte, text.remove_prefix(2)) {
        std::uint64_t digits = 0;
        std::from_chars(text.data(), text.data() + 2, digits, 16);
        value |= digits << 8 * byte;
    }
    return value;
}

std::optional<Columns> read_grid(std::string_view text) {
    // The length is tested first, since take_hex does not test it. The view is this function's own
    // copy, so read_text still gets the whole table after a refusal here.
    if (text.size() < header_digits || take_hex(text, word_bytes) != grid_marker)
        return std::nullopt;
    const std::uint64_t width = take_hex(text, word_bytes);
    const std::uint64_t height = take_hex(text, word_bytes);
    // Capping the width first keeps the product within 64 bits, as the height has only 32. The
    // exact length then guarantees that the loops below find every cell: 4 columns of 2 rows need
    // 192 digits after the header.
    if (width > tree_columns || text.size() != width * height * cell_digits)
        return std::nullopt;
    Columns columns(width);
    for (Column& column : columns) {
        while (column.size() < height) {
            take_hex(text, word_bytes);
            column.push_back(std::bit_cast<double>(take_hex(text, sizeof(double))));
        }
    }
    return columns;
}

std::string write_grid(const Columns& columns) {
    std::string text;
    append_hex(text, grid_marker, word_bytes);
    append_hex(text, columns.size(), word_bytes);
    append_hex(text, columns.front().size(), word_bytes);
    for (const Column& column : columns) {
        for (const double value : column) {
            append_hex(text, number_tag, word_bytes);
            append_hex(text, std::bit_cast<std::uint64_t>(value), sizeof(double));
        }
    }
    return text;
}

Columns read_text(std::string_view text) {
    Columns columns(1);
    while (true) {
        // "1;2A3" gives the columns {1, 2} and {3}. A last piece has no separator and ends at the
        // end of the text; an empty piece still adds a 0, which keeps later values in their rows.
        const std::size_t end = std::min(text.find_first_of("A;"), text.size());
        double value = 0;
        std::from_chars(text.data(), text.data() + end, value, std::chars_format::fixed);
        columns.back().push_back(value);
        if (end == text.size())
            return columns;
        if (text[end] == 'A')
            columns.emplace_back();
        text.remove_prefix(end + 1);
    }
}

std::string write_text(const Columns& columns) {
    std::string text;
    for (const Column& column : columns) {
        if (&column != &columns.front())
            text += 'A';
        for (const double& value : column) {
            if (&value != &column.front())
                text += ';';
            char digits[32];
            // The buffer bounds the length: a value whose fixed form needs more than 32
            // characters, such as 1e40, is written as "0".
            const auto [end, error] = std::to_chars(digits, std::end(digits), value, std::chars_format::fixed);
            text += error == std::errc{} ? std::string_view(digits, end) : "0";
        }
    }
    return text;
}

/// Without a count of rows, all that the longest column has.
Columns read_columns(std::string_view table, std::size_t count, std::optional<int> rows) {
    std::optional<Columns> grid = read_grid(table);
    Columns columns = grid ? std::move(*grid) : read_text(table);
    // Surplus columns are dropped and missing ones added empty, to be filled with zeros below.
    // Afterwards all have the same height, which the row builders rely on when they index every
    // column by the first one's size. With four rows asked for, {5, 7} becomes {5, 7, 7, 7}.
    columns.resize(count);
    std::size_t height = 0;
    for (const Column& column : columns)
        height = std::max(height, column.size());
    if (rows)
        height = static_cast<std::size_t>(std::max(*rows, 0));
    for (Column& column : columns)
        column.resize(height, column.empty() ? 0 : column.back());
    return columns;
}

std::vector<Tree_row> tree_rows(std::string_view table, std::optional<int> rows) {
    const Columns cells = read_columns(table, tree_columns, rows);
    std::vector<Tree_row> trees;
    // Column 0, the row's id, only gives the height; its values are not used, and the order of the
    // rows stands for them.
    for (std::size_t row = 0; row < cells.front().size(); ++row)
        trees.push_back({{cells[1][row], cells[2][row]}, {cells[3][row], cells[4][row]}, cells[5][row]});
    return trees;
}

std::vector<Road_row> road_rows(std::string_view table, std::optional<int> rows) {
    const Columns cells = read_columns(table, road_columns, rows);
    std::vector<Road_row> roads;
    for (std::size_t row = 0; row < cells.front().size(); ++row)
        roads.push_back({{cells[0][row], cells[1][row]}, {cells[2][row], cells[3][row]}});
    return roads;
}

std::string write_columns(const Columns& columns, Table_form form) {
    return form == Table_form::hex_grid ? write_grid(columns) : write_text(columns);
}

// The row must not have more values than there are columns, as the iterator is not checked against
// the end.
void append_row(Columns& columns, std::initializer_list<double> row) {
    auto column = columns.begin();
    for (const double value : row)
        (column++)->push_back(value);
}

} // namespace

std::vector<Tree_row> read_tree_table(std::string_view table, int rows) {
    return tree_rows(table, rows);
}

std::vector<Road_row> read_road_table(std::string_view table, int rows) {
    return road_rows(table, rows);
}

std::vector<Tree_row> read_tree_table(std::string_view table) {
    return tree_rows(table, std::nullopt);
}

std::vector<Road_row> read_road_table(std::string_view table) {
    return road_rows(table, std::nullopt);
}

std::vector<Road_row> painted_strokes(const std::vector<Road_row>& rows) {
    const auto ends = [](Vec2 from, Vec2 to) { return std::tuple(from.x, from.y, to.x, to.y); };
    std::set<std::tuple<double, double, double, double>> painted;
    std::vector<Road_row> strokes;
    for (const Road_row& row : rows) {
        // The reverse is looked up before the stroke itself is inserted, so A to B, B to A and A
        // to B again leave one stroke, drawn as first written. A stroke of no length is kept once
        // too. Coordinates must match exactly.
        if (!painted.contains(ends(row.to, row.from)) && painted.insert(ends(row.from, row.to)).second)
            strokes.push_back(row);
    }
    return strokes;
}

std::string write_tree_table(const std::vector<Tree_row>& trees, Table_form form) {
    Columns columns(tree_columns);
    double id = 0;
    for (const Tree_row& tree : trees)
        append_row(columns, {id++, tree.position.x, tree.position.y, tree.scale.x, tree.scale.y, tree.visibility});
    return write_columns(columns, form);
}

std::string write_road_table(const std::vector<Road_row>& roads, Table_form form) {
    Columns columns(road_columns);
    for (const Road_row& road : roads)
        append_row(columns, {road.from.x, road.from.y, road.to.x, road.to.y});
    return write_columns(columns, form);
}

} // namespace trail
