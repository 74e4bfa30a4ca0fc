#include "runtime/font.h"

#include "runtime/strings.h"

#include <algorithm>

namespace trail {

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

// Each letter is looked at once, and a word is measured again only when it moves to a line of its own, which it does
// once at most: a text takes time in proportion to its length, with or without blanks.
void Font::each_line(std::u32string_view codes, double wrap_width,
                     const std::function<bool(std::u32string_view line)>& take,
                     const std::function<bool(double width)>& overlong) const {
    std::u32string line;
    double width = 0;
    std::size_t last_blank = codes.npos; ///< in the line
    for (std::size_t i = 0; i < codes.size(); ++i) {
        char32_t code = codes[i];
        if (code == U'\r')
            continue;
        if (code == U'#' || code == U'\n') {
            if (!take(line))
                return;
            line.clear();
            width = 0;
            last_blank = codes.npos;
            continue;
        }
        if (code == U'\\' && i + 1 < codes.size() && codes[i + 1] == U'#')
            code = codes[++i];
        if (code == U' ')
            last_blank = line.size();
        line += code;
        width += glyph(code).advance;

        // Too wide: the line is broken at its last blank, if it has one, and the word after it begins the next.
        if (wrap_width > 0 && width > wrap_width && code != U' ' && last_blank != codes.npos) {
            std::u32string word = line.substr(last_blank + 1);
            line.resize(last_blank);
            if (!take(line))
                return;
            line = std::move(word);
            width = line_width(line);
            last_blank = codes.npos;
        }
        // The width is summed letter by letter from the line's start, as `line_width` sums it.
        if (overlong && wrap_width > 0 && width > wrap_width && last_blank == codes.npos && !overlong(width))
            return;
    }
    take(line);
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
