#include "runtime/font.h"

#include "runtime/strings.h"

#include <algorithm>

namespace trail {

const Glyph* Font::find(char32_t code) const {
    const auto found = std::ranges::lower_bound(data_->glyphs, code, {}, &Glyph::code);
    return found != data_->glyphs.end() && found->code == code ? &*found : nullptr;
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
    const std::u32string codes = decode_utf8(text);
    std::vector<std::u32string> lines(1);
    double width = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        char32_t code = codes[i];
        if (code == U'\r')
            continue;
        if (code == U'#' || code == U'\n') {
            lines.emplace_back();
            width = 0;
            continue;
        }
        if (code == U'\\' && codes[i + 1] == U'#')
            code = codes[++i];
        lines.back() += code;
        width += glyph(code).advance;

        const bool too_wide = wrap_width > 0 && width > wrap_width && code != U' ';
        if (const auto space = too_wide ? lines.back().rfind(U' ') : codes.npos; space != codes.npos) {
            std::u32string word = lines.back().substr(space + 1);
            lines.back().resize(space);
            width = line_width(word);
            lines.push_back(std::move(word));
        }
    }
    return lines;
}

Vec2 Font::measure(std::string_view text, Wrap wrap) const {
    if (text.empty())
        return {};
    const auto all = lines(text, wrap.width);
    Vec2 size{0,
              line_height() + static_cast<double>(all.size() - 1) * (wrap.spacing > 0 ? wrap.spacing : line_height())};
    for (const std::u32string& line : all)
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
