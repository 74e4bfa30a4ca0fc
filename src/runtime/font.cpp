#include "runtime/font.h"

#include "runtime/strings.h"

#include <algorithm>

namespace trail {
namespace {

/// The Russian prepositions, conjunctions and negations of one or two letters, and the prepositions of three. A careful
/// typesetter never leaves one at the end of a line: it goes to the next line with the word that it belongs to. The
/// pronoun "я" is a word of its own and may end a line, and "ли", "же" and "бы" belong to the word before them.
constexpr std::u32string_view clinging_words[]{
    U"а",  U"в",  U"и",  U"к",  U"о",  U"с",  U"у",  U"во",  U"да",  U"до",  U"за",  U"из",  U"ко",  U"на",
    U"не", U"ни", U"но", U"об", U"от", U"по", U"со", U"без", U"для", U"над", U"под", U"при", U"про",
};

/// Words that belong to the word after them in every ending: "3 единицы сил" is one measure.
constexpr std::u32string_view clinging_stems[]{U"единиц"};

char32_t lower_case(char32_t code) {
    if (code >= U'А' && code <= U'Я')
        return code + (U'а' - U'А');
    return code == U'Ё' ? U'ё' : code;
}

bool is_russian_letter(char32_t code) {
    return (code >= U'а' && code <= U'я') || code == U'ё';
}

/// Whether the line may not be broken after this word: a short word above, a measure word, or a figure, which goes
/// with what it counts ("за 2 секунды", "gives 1 strength"). An opening bracket or quote before it is no part of it,
/// and a sign after it, as in "3," or "единиц.", ends the phrase.
bool clings_to_next(std::u32string_view word) {
    constexpr std::u32string_view openings = U"(«„“\"'";
    word.remove_prefix(std::min(word.find_first_not_of(openings), word.size()));
    if (word.empty())
        return false;
    if (std::ranges::all_of(word, [](char32_t code) { return code >= U'0' && code <= U'9'; }))
        return true;
    if (std::ranges::any_of(clinging_words, [&](std::u32string_view short_word) {
            return std::ranges::equal(word, short_word, {}, lower_case);
        }))
        return true;
    return std::ranges::any_of(clinging_stems, [&](std::u32string_view stem) {
        return word.size() >= stem.size() && std::ranges::equal(word.substr(0, stem.size()), stem, {}, lower_case) &&
               std::ranges::all_of(word.substr(stem.size()),
                                   [](char32_t code) { return is_russian_letter(lower_case(code)); });
    });
}

/// The last blank of the line that it may be broken at, or none.
std::size_t last_break_in(std::u32string_view line) {
    for (std::size_t blank = line.rfind(U' '); blank != std::u32string_view::npos && blank > 0;
         blank = line.rfind(U' ', blank - 1)) {
        const std::size_t word_start = line.rfind(U' ', blank - 1);
        if (!clings_to_next(line.substr(word_start + 1, blank - word_start - 1)))
            return blank;
    }
    return std::u32string_view::npos;
}

/// A paragraph's last line of one word alone takes the last word of the line before it, with the short words and the
/// figure that cling to that word, where they fit beside it and leave two words or more behind. Two lines stay two
/// lines, each within the wrap, so the paragraph is as tall as before and no wider than its wrap.
void pull_down_lone_word(Font font, std::u32string& before, std::u32string& last, double wrap_width) {
    if (last.empty() || last.find(U' ') != std::u32string::npos)
        return;
    const std::size_t at = last_break_in(before);
    if (at == std::u32string::npos || before.find(U' ') == at)
        return;
    std::u32string joined = before.substr(at + 1);
    joined += U' ';
    joined += last;
    if (font.line_width(joined) > wrap_width)
        return;
    before.resize(at);
    last = std::move(joined);
}

} // namespace

const Glyph* Font::find(char32_t code) const {
    const std::span<const Glyph> glyphs = data_->glyphs;
    if (glyphs.empty() || code < glyphs.front().code)
        return nullptr;
    // The codes run without gaps from the first one on for a while, and a glyph of that run is found at once.
    if (const std::size_t place = code - glyphs.front().code; place < glyphs.size() && glyphs[place].code == code)
        return &glyphs[place];
    const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
    return found != glyphs.end() && found->code == code ? &*found : nullptr;
}

const Glyph& Font::glyph(char32_t code) const {
    static constexpr Glyph blank{};
    const Glyph* found = find(code);
    if (!found)
        found = find(U'?');
    return found ? *found : blank;
}

double Font::line_width(std::u32string_view line) const {
    double width = 0;
    for (const char32_t code : line)
        width += glyph(code).advance;
    return width;
}

std::vector<std::u32string> Font::lines(std::string_view text, double wrap_width) const {
    std::vector<std::u32string> lines;
    each_line(decode_utf8(text), wrap_width, [&lines](std::u32string_view line) {
        lines.emplace_back(line);
        return true;
    });
    return lines;
}

// Each letter is looked at once, and a word, with the short words that cling to it, is measured again only when it
// moves to the next line, which it does once at most, and when it joins a paragraph's last word: a text takes time in
// proportion to its length, with or without blanks. Each line is held back until the one after it is done or leaves
// the wrap, so that a paragraph's last line can still take a word from the line before it.
void Font::each_line(std::u32string_view codes, double wrap_width,
                     const std::function<bool(std::u32string_view line)>& take,
                     const std::function<bool(double width)>& overlong) const {
    constexpr std::size_t none = std::u32string::npos;
    std::u32string line, held;
    bool holding = false; // `held` is the line before `line`, in the same paragraph, and not yet handed over
    double width = 0;
    // In the line: its last blank, and the last one that the line may be broken at, which no short word comes before.
    std::size_t last_blank = none, last_break = none;
    const auto let_go = [&] {
        if (!holding)
            return true;
        holding = false;
        return take(held);
    };
    const auto end_paragraph = [&] {
        if (holding)
            pull_down_lone_word(*this, held, line, wrap_width);
        return let_go() && take(line);
    };
    for (std::size_t i = 0; i < codes.size(); ++i) {
        char32_t code = codes[i];
        if (code == U'\r')
            continue;
        if (code == U'#' || code == U'\n') {
            if (!end_paragraph())
                return;
            line.clear();
            width = 0;
            last_blank = last_break = none;
            continue;
        }
        if (code == U'\\' && i + 1 < codes.size() && codes[i + 1] == U'#')
            code = codes[++i];
        if (code == U' ') {
            const std::size_t word_start = last_blank == none ? 0 : last_blank + 1;
            if (!clings_to_next(std::u32string_view(line).substr(word_start)))
                last_break = line.size();
            last_blank = line.size();
        }
        line += code;
        width += glyph(code).advance;

        // Too wide: the line is broken at its last blank that no short word comes before, or else at its last blank,
        // and what follows begins the next line. Every blank that moves on has a short word before it.
        if (wrap_width > 0 && width > wrap_width && code != U' ' && last_blank != none) {
            const std::size_t at = last_break != none ? last_break : last_blank;
            if (!let_go())
                return;
            held.assign(line, 0, at);
            holding = true;
            line.erase(0, at + 1);
            width = line_width(line);
            last_blank = line.rfind(U' ');
            last_break = none;
        }
        // The width is summed letter by letter from the line's start, as `line_width` sums it. A line wider than the
        // wrap takes no word from the line before it, which is handed over first.
        if (overlong && wrap_width > 0 && width > wrap_width && last_blank == none && !(let_go() && overlong(width)))
            return;
    }
    end_paragraph();
}

std::string as_typed(std::string_view typed) {
    return join(split(typed, '#'), "\\#");
}

Vec2 Font::measure(std::string_view text, Wrap wrap) const {
    return text.empty() ? Vec2{} : block_size(lines(text, wrap.width), wrap.spacing);
}

Vec2 Font::block_size(const std::vector<std::u32string>& lines, double spacing) const {
    Vec2 size{0, line_height() + static_cast<double>(lines.size() - 1) * (spacing > 0 ? spacing : line_height())};
    for (const std::u32string& line : lines)
        size.x = std::max(size.x, line_width(line));
    return size;
}

Sprite_font::Sprite_font(Sprite sprite, char32_t first, double separation) {
    const Rect cell = sprite.area();
    for (int i = 0; i < sprite.frame_count(); ++i) {
        Sprite_frame face = sprite.frame(i);
        face.place = face.place.moved(Vec2{separation / 2, 0} - cell.origin());
        glyphs_.push_back({first++, cell.width + separation, face, {}});
    }
    data_ = {sprite.name(), cell.height, glyphs_};
}

} // namespace trail
