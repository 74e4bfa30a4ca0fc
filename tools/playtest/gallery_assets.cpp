// What the gallery checks without drawing: the pictures and sounds that the game's tables name, and its texts.

#include "playtest/gallery_checks.h"

#include "assets/fonts.h"
#include "director/game.h"
#include "director/state/texts.h"
#include "runtime/desktop/page_file.h"
#include "runtime/files.h"
#include "runtime/sound.h"
#include "runtime/strings.h"

#include <filesystem>
#include <optional>
#include <set>

namespace trail::gallery {
namespace {

namespace fs = std::filesystem;

// Both sides must be at most one pixel, so a line one pixel wide but several high still counts as
// drawn.
bool frame_is_empty(const Sprite_frame& frame) {
    return frame.pixels.width <= 1 && frame.pixels.height <= 1;
}

/// The pieces of a frame's ink, a pixel joining the eight around it. A pixel is ink where the glyph covers a quarter of
/// it or more: the faint rims that the smoothing leaves may meet where the dots still read apart.
int ink_parts(const Pixels& page, const Rect& frame) {
    // About a quarter of the alpha range of 0 to 255: a pixel of alpha 64 is ink, one of 63 is
    // not.
    constexpr int ink = 64;
    const int left = static_cast<int>(frame.x), top = static_cast<int>(frame.y);
    const int width = static_cast<int>(frame.width), height = static_cast<int>(frame.height);
    // Takes coordinates within the frame. Whatever lies outside the frame or the page is no ink,
    // so a neighbouring glyph on the same page cannot join this one, and the bounds are tested
    // before the alpha byte is read.
    const auto inked = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height && left + x < page.width && top + y < page.height &&
               page.bytes[4 * (static_cast<std::size_t>(top + y) * page.width + left + x) + 3] >= ink;
    };
    // One flag for each pixel, row by row at y * width + x: in a frame 10 wide, pixel 23 is x 3, y
    // 2.
    std::vector<bool> seen(static_cast<std::size_t>(width * height));
    int parts = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !inked(start % width, start / width))
            continue;
        // Ink that no earlier fill has reached begins a new piece, and the loop below marks all
        // that is joined to it. A frame without ink gives 0.
        ++parts;
        std::vector<int> open{start};
        seen[start] = true;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % width + dx, y = at / width + dy;
                    // The bounds test in `inked` has to come first: at the left edge x is -1, and
                    // the index would fall on the row above or before the first flag.
                    if (inked(x, y) && !seen[y * width + x]) {
                        // Marked when pushed rather than when popped, so that no pixel is put on
                        // the stack twice.
                        seen[y * width + x] = true;
                        open.push_back(y * width + x);
                    }
                }
        }
    }
    return parts;
}

} // namespace

void check_files(const std::string& content, Problems& problems) {
    // Sizes by picture file, so that a page shared by many frames is measured once; a page without
    // a size is remembered too.
    std::map<std::string_view, std::optional<std::pair<int, int>>> pages;
    for (const Sprite sprite : all_sprites()) {
        const std::string name(sprite.name());
        if (sprite.frame_count() == 0) {
            problems.add("the sprite " + name + " has no frames");
            continue;
        }
        for (int i = 0; i < sprite.frame_count(); ++i) {
            const Sprite_frame& frame = sprite.frame(i);
            const std::string which = "frame " + std::to_string(i) + " of " + name;
            if (!pages.contains(frame.page->file))
                pages[frame.page->file] = page_size(content + "/" + std::string(frame.page->file));
            const auto& size = pages[frame.page->file];
            // This test goes first because the last one reads the size. A frame may end exactly at
            // the page's edge: x 60 and width 4 fit a page 64 wide.
            if (!size)
                problems.add("the picture " + std::string(frame.page->file) + " of " + name + " is missing");
            else if (frame_is_empty(frame))
                problems.add(which + " is empty");
            else if (frame.pixels.right() > size->first || frame.pixels.bottom() > size->second)
                problems.add(which + " lies outside its picture");
        }
    }
    for (const Sound sound : all_sounds()) {
        const Sound_data& data = sound.data();
        std::error_code error;
        // On failure `file_size` sets `error` and returns the largest value, not 0, so both tests
        // are needed, with the call before the look at `error`.
        if (fs::file_size(fs::path(content) / data.file, error) == 0 || error)
            problems.add("the sound " + std::string(data.name) + " is missing");
        else if (!(data.seconds > 0))
            problems.add("the sound " + std::string(data.name) + " is silent");
    }
}

// The other language serves as the list of keys to expect. The comparison runs one way: a key that
// only the language in use has is not reported.
void check_tables(Game& game, const std::string& language, Problems& problems) {
    Faults ignored;
    Texts other(game.platform.content_folder + "/text", ignored);
    other.fill(language == "ru" ? "en" : "ru");
    const auto& own = game.texts.all();
    for (const auto& [key, text] : other.all())
        if (!own.contains(key))
            problems.add("missing text \"" + key + "\"", language);
    // Font and character pairs already reported, so each is named once, with the first key that
    // needs it.
    std::set<std::pair<std::string_view, char32_t>> lacking;
    for (const auto& [key, text] : own) {
        // The tables do not tell here which font draws a text, so each text is held against all
        // three.
        for (const Font font : {fonts::Font_text, fonts::Font_button, fonts::Font_intro})
            for (const std::u32string& line : font.lines(text))
                for (const char32_t code : line)
                    if (!font.find(code) && lacking.emplace(font.name(), code).second)
                        problems.add(std::string(font.name()) + " lacks " + encode_utf8({&code, 1}) + " of \"" + key +
                                     "\"");
    }
}

/// The system's italic "…" runs its three dots into one blot; the glyph pages are looked at as the game shows them.
void check_glyphs(const std::string& content, Problems& problems) {
    constexpr int dots = 3;
    for (const Font font : fonts::all) {
        const Glyph* ellipsis = font.find(U'…');
        // A font without the character is passed over here, with no problem added.
        if (!ellipsis)
            continue;
        const std::string file = content + "/" + std::string(ellipsis->face.page->file);
        // A page that fails to load becomes a problem of its font, and the remaining fonts are
        // still checked.
        try {
            if (const int parts = ink_parts(read_page(file), ellipsis->face.pixels); parts != dots)
                problems.add(std::string(font.name()) + "'s \"…\" is not " + std::to_string(dots) +
                             " dots apart: its ink falls into " + std::to_string(parts) +
                             (parts == 1 ? " piece" : " pieces"));
        } catch (const Fatal_error& error) {
            problems.add(std::string(font.name()) + "'s page cannot be read: " + error.what());
        }
    }
}

} // namespace trail::gallery
