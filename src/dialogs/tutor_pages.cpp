/*
 * Turns a page key into the layout that the tutorial box shows. Keys that start with "art" and
 * hold a level number are parsed and their page is built on the spot, while other keys are looked
 * up in a constant table. A key that fits neither gives no page. The list of keys at the end is
 * drawn from the same two sources: the table, then the levels that have hint icons. Nothing here
 * changes at run time, so calls may come in any order.
 */
#include "dialogs/tutor_pages.h"

#include "levels/hint_icons.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace trail {

namespace {

namespace ill = illustration;

// The constant form of a Tutor_page, with views in place of strings so that the table can be built
// at compile time. Rows are filled by position, so a field added or moved in the middle would
// shift the values of the rows below.
struct Row {
    std::string_view key;
    std::string_view text_key;
    int img;
    int pers;
    Vec2 speech;
    bool draw_it1 = false;
    std::string_view book{};
    // Left at no_library, the page does not lead on to the library, whatever book it shows.
    double library_scroll = no_library;
};

constexpr Vec2 middle{400, 240};

/// A page of advice in the middle of the screen, with the card of its book. A page with a scroll speed leads on to
/// the library at that book.
constexpr Row advice(std::string_view key, std::string_view text_key, int card, std::string_view book,
                     double library_scroll = no_library) {
    // The card number goes into pers, where its range decides how the card is placed: 10 to 14
    // beside the speech box, 20 to 29 beside the tap point. The scroll speed is separate from
    // that. "ads regen" has card 24 but no speed, so a tap merely turns its page; "ads bees" has
    // card 28 and speed -600, so a tap leads on to the library.
    return {key, text_key, 0, card, middle, false, book, library_scroll};
}

// The texts of "2_1" and "read please" depend on who plays; the box chooses them.
constexpr auto rows = std::to_array<Row>({
    {"piranha", "Tutorial piranha", 0, ill::nothing, {400, 320}},
    {"2_1", "Tutorial 2_1_2", 3, ill::none, {190, 240}},
    {"3_1", "Tutorial 3_1", 8, ill::none, {500, 270}},
    {"collide_hyena", "Tutorial hyena collide", 30, ill::none, {600, 120}},
    {"time to dig", "Tutorial time to dig", 0, ill::guide, middle, true},
    {"shaman home", "Tutorial shaman home", 22, ill::none, {600, 240}},
    {"5_2", "Tutorial 5_2", 10, ill::none, {610, 380}},
    {"5_1", "Tutorial 5_1_2", 4, ill::none, middle},
    {"20_1", "Tutorial 20_1", 0, ill::none, middle},
    {"boar", "Tutorial boar", 23, ill::none, {800.0 / 3, 320}},
    {"monkey", "Tutorial monkey", 28, ill::none, {130, 380}},
    {"hyena", "Tutorial hyena", 0, ill::none, {400, 160}},
    {"hyena path", "Tutorial hyena path", 11, ill::none, {200, 120}},
    {"hyena howl", "Tutorial hyena howl", 0, ill::none, {400, 360}},
    {"deer_1", "Tutorial deer_1", 0, ill::none, {200, 270}},
    {"deer_2", "Tutorial deer_2", 18, ill::none, {670, 120}},
    {"speed up", "Tutorial speed up", 29, ill::none, {550, 340}},
    {"death player", "Tutorial death player", 0, ill::nothing, {130, 380}},
    {"quicksand", "Tutorial quicksand", 0, ill::none, middle},
    {"rain and torch", "Tutorial rain and torch", 0, ill::nothing, {400, 320}},
    {"mistery1", "Tutorial mistery1", 31, ill::none, {670, 100}},
    {"mistery2", "Tutorial mistery2", 0, ill::none, middle},
    {"super1", "Tutorial super1", 0, ill::relics_from, middle},
    {"super2", "Tutorial super2", 0, ill::relics_from + 1, middle},
    {"super3", "Tutorial super3", 0, ill::relics_from + 2, middle},
    {"super4", "Tutorial super4", 0, ill::relics_from + 3, middle},
    {"frfr", "Tutorial frfr", 0, ill::none, {600, 384}},
    {"frfr 2", "Tutorial frfr 2", 0, ill::none, {600, 384}},
    {"balloon back", "Tutorial balloon back", 0, ill::none, {400, 320}},
    {"vakuas", "Tutorial vakuas", 0, ill::shop_button, {130, 360}},
    {"vakuas shop", "Tutorial vakuas shop", 0, ill::pirate, {130, 360}},
    {"pirate shop", "Tutorial pirate shop", 0, ill::pirate, {130, 360}},
    {"close library", "Tutorial close library", 12, ill::caption_black, {130, 350}},
    {"read please", "Tutorial read please", 12, ill::caption_white, {400, 210}},
    {"first points", "Tutorial first points", 27, ill::none, {400, 270}},
    {"final", "Tutorial final", 0, ill::guide, {500, 340}, true},
    {"continue", "Tutorial continue", 26, ill::none, middle},
    advice("ads torch", "Tutorial ads torch", 10, "common 1"),
    advice("ads regen", "Tutorial ads regen", 24, "regen 1"),
    {"ads gru", "Tutorial ads gru", 0, ill::guide, middle, true},
    advice("ads vakuas", "Book description shaman 2", 26, "shaman 2"),
    // Scroll speeds in units a frame; a negative one turns the bookcase toward its lower shelves.
    advice("ads research", "Tutorial ads research", 20, "search 1", -1000),
    advice("ads shaman", "Book description shaman 1", 29, "shaman 1", -1000),
    advice("ads underground", "Tutorial ads underground", ill::krot_book, "krot 1", -600),
    advice("ads honey", "Book description bee 3", 25, "bee 3", -600),
    advice("ads bees", "Tutorial ads bees", 28, "bee 1", -600),
    advice("ads local help", "Tutorial ads local help", 11, "common 3", -300),
    advice("ads fr", "Tutorial ads fr", 14, "common 5", -300),
    advice("ads balloon", "Tutorial ads balloon", 12, "common 2", -300),
    advice("ads amulet", "Tutorial ads amulet", 27, "amulet 2", -90),
    advice("ads barrier rock", "Tutorial ads barrier", 21, "rock 3", -8),
    advice("ads barrier swamp", "Tutorial ads barrier", 22, "swamp 3", -8),
});

// The campaign's levels, whose hint icons open pages; the older levels have icons, but no pages.
constexpr int last_level_with_hint_pages = 50;
// Second icons that stand in the middle of the strip get the middle frame.
constexpr std::array middle_frame_levels{20, 21, 28, 32, 36, 49};

bool listed(auto& levels, int level) {
    return std::ranges::find(levels, level) != levels.end();
}

/// "art21_2" is the second hint of level 21.
std::optional<Tutor_page> hint_picture_page(std::string_view key) {
    // No key in the table starts with "art", so the two kinds of key cannot be confused.
    if (!key.starts_with("art"))
        return std::nullopt;
    std::string_view rest = key.substr(3);
    // The suffix has to go before the number is read. With "21_2" the parser would stop at the
    // underscore and the key would be refused, which is what happens to a key such as "art21_3".
    const bool second = rest.ends_with("_2");
    if (second)
        rest.remove_suffix(2);
    int level = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), level);
    // The number must fill the whole rest. "art" alone has no digits and "art5x" leaves a letter
    // over; both give no page, as does a number too large for an int. The level is not compared
    // with the campaign's range here.
    if (error != std::errc{} || end != rest.data() + rest.size())
        return std::nullopt;

    // The text key keeps the suffix, as in "Tutorial art21_2". The speech centre stays at its
    // default, since the box puts the text of a hint picture in the middle of the view.
    Tutor_page page{.text_key = "Tutorial " + std::string(key), .hint_picture = true};
    // The drawing turns pers into a frame of the ruby rectangle. For second hints, 36 gives frame
    // 1 and 37 gives frame 2, so "art21_2" gets frame 1 and "art22_2" frame 2. For first hints, 38
    // to 40 give frames 0 to 2, so "art48" gets frame 1, "art15" frame 2 and "art16" frame 0.
    if (second)
        page.pers = listed(middle_frame_levels, level) ? ill::frame_opener_from : ill::frame_opener_to;
    else if (level == 15 || level == 38 || level == 46)
        page.pers = ill::frame_first_to;
    else if (level == 48)
        page.pers = ill::frame_first_from + 1;
    else
        page.pers = ill::frame_first_from;
    return page;
}

} // namespace

std::optional<Tutor_page> find_tutor_page(std::string_view key) {
    if (key.empty())
        return std::nullopt;
    if (auto page = hint_picture_page(key))
        return page;
    // The match is exact and the first row wins, so a second row with the same key would not be
    // reached.
    const auto row = std::ranges::find(rows, key, &Row::key);
    if (row == rows.end())
        return std::nullopt;
    // The page is a copy that the box may alter: show_page replaces the picture, text key or
    // speech centre of some pages, and the table stays as it was. The book remains a view, which
    // is sound because the rows point at string literals that last as long as the program.
    return Tutor_page{.text_key = std::string(row->text_key),
                      .img = row->img,
                      .pers = row->pers,
                      .speech = row->speech,
                      .draw_it1 = row->draw_it1,
                      .book = row->book,
                      .library_scroll = row->library_scroll};
}

// Table keys come first in table order, then the hint pages level by level, the first hint before
// the second.
std::vector<std::string> tutor_page_keys() {
    std::vector<std::string> keys;
    for (const Row& row : rows)
        if (!row.key.empty())
            keys.emplace_back(row.key);
    for (int level = 1; level <= last_level_with_hint_pages; ++level) {
        // Each slot is asked for separately, so a level adds no key, one or two. The keys have the
        // same form as those that show_hint_page builds.
        if (hint_frame(level, 1))
            keys.push_back("art" + std::to_string(level));
        if (hint_frame(level, 2))
            keys.push_back("art" + std::to_string(level) + "_2");
    }
    return keys;
}

} // namespace trail
