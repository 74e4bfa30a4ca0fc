// What the gallery checks without drawing: the pictures and sounds that the game's tables name, and its texts.

#include "playtest/gallery_checks.h"

#include "assets/fonts.h"
#include "director/game.h"
#include "director/state/texts.h"
#include "runtime/desktop/page_file.h"
#include "runtime/sound.h"
#include "runtime/strings.h"

#include <filesystem>
#include <optional>
#include <set>

namespace trail::gallery {
namespace {

namespace fs = std::filesystem;

bool frame_is_empty(const Sprite_frame& frame) {
    return frame.pixels.width <= 1 && frame.pixels.height <= 1;
}

} // namespace

void check_files(const std::string& content, Problems& problems) {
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
        if (fs::file_size(fs::path(content) / data.file, error) == 0 || error)
            problems.add("the sound " + std::string(data.name) + " is missing");
        else if (!(data.seconds > 0))
            problems.add("the sound " + std::string(data.name) + " is silent");
    }
}

void check_tables(Game& game, const std::string& language, Problems& problems) {
    Faults ignored;
    Texts other(game.platform.content_folder + "/text", ignored);
    other.fill(language == "ru" ? "en" : "ru");
    const auto& own = game.texts.all();
    for (const auto& [key, text] : other.all())
        if (!own.contains(key))
            problems.add("missing text \"" + key + "\"", language);
    std::set<std::pair<std::string_view, char32_t>> lacking;
    for (const auto& [key, text] : own) {
        for (const Font font : {fonts::Font_text, fonts::Font_button, fonts::Font_intro})
            for (const std::u32string& line : font.lines(text))
                for (const char32_t code : line)
                    if (!font.find(code) && lacking.emplace(font.name(), code).second)
                        problems.add(std::string(font.name()) + " lacks " + encode_utf8({&code, 1}) + " of \"" + key +
                                     "\"");
    }
}

} // namespace trail::gallery
