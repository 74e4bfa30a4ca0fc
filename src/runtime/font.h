#pragma once

#include "runtime/sprite.h"

#include <functional>
#include <string>
#include <vector>

namespace trail {

struct Glyph {
    char32_t code;
    double advance;
    Sprite_frame face; ///< placed relative to the pen, at the top of the line
    Sprite_frame edge; ///< the same glyph fattened, for outlined text; may have no page
};

struct Font_data {
    std::string_view name;
    double line_height;
    std::span<const Glyph> glyphs; ///< in code order
};

/// How lines are set; both numbers are in unscaled font units.
struct Wrap {
    /// Lines are broken at blanks to stay within it, but never after a short Russian preposition or conjunction, a
    /// figure or "единиц…", which goes on to the next line with its word (unless the line has no other blank); and a
    /// paragraph's last line of one word alone takes the word before it where both fit and two words stay above, which
    /// never adds a line. 0 for no wrapping.
    double width = 0;
    double spacing = 0; ///< from one line to the next; 0 for the font's own
};

/// A typeface at one size. Its measures are compiled in, so a text is as wide undrawn as drawn.
/// Texts are UTF-8. "#", LF and CR LF break the line, and "\#" is the sign itself.
/// The constants are generated: `fonts::Font_text` in "assets/fonts.h".
class Font {
public:
    constexpr Font() = default;
    constexpr explicit Font(const Font_data* data) : data_(data) {}

    constexpr explicit operator bool() const { return data_ != nullptr; }
    constexpr bool operator==(const Font&) const = default;

    std::string_view name() const { return data_->name; }
    double line_height() const { return data_->line_height; }
    /// Null when the font lacks the character.
    const Glyph* find(char32_t code) const;
    /// A question mark when the font lacks the character.
    const Glyph& glyph(char32_t code) const;

    std::vector<std::u32string> lines(std::string_view text, double wrap_width = 0) const;
    /// Hands the lines over one at a time, for as long as `take` asks for more by returning true. A line that is wider
    /// than the wrap and has no blank to be broken at is shown to `overlong` at every letter that it takes on, with its
    /// width so far: it will be at least that wide when it is handed over, and `overlong` can stop the layout before
    /// then by returning false.
    void each_line(std::u32string_view codes, double wrap_width,
                   const std::function<bool(std::u32string_view line)>& take,
                   const std::function<bool(double width)>& overlong = {}) const;
    double line_width(std::u32string_view line) const;
    /// The size of the text at scale 1.
    Vec2 measure(std::string_view text, Wrap wrap = {}) const;
    /// The size of a text already broken into lines, at scale 1.
    Vec2 block_size(const std::vector<std::u32string>& lines, double spacing = 0) const;
    double width(std::string_view text, Wrap wrap = {}) const { return measure(text, wrap).x; }
    double height(std::string_view text, Wrap wrap = {}) const { return measure(text, wrap).y; }

private:
    const Font_data* data_ = nullptr;
};

/// What a player typed, to be drawn as it stands: each "#" in it is the sign itself, and the text stays on one line.
/// The game's own texts are drawn as they are, with their "#" line breaks. An entry takes no control characters, so
/// it holds no line feed.
std::string as_typed(std::string_view typed);

/// A font of equally wide glyphs: the frames of a sprite, in code order from `first`.
class Sprite_font {
public:
    Sprite_font(Sprite sprite, char32_t first, double separation);
    Sprite_font(const Sprite_font&) = delete;

    Font font() const { return Font(&data_); }

private:
    std::vector<Glyph> glyphs_;
    Font_data data_;
};

} // namespace trail
