// The gallery's pictures of the levels: each level whole by day, opened on its first try as a player opens it with the
// pages that it brings by itself, its hint pages, and one level at night.

#include "dialogs/dialog_button.h"
#include "dialogs/dialogs.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "levels/hint_icons.h"
#include "playtest/gallery.h"
#include "runtime/strings.h"

#include <algorithm>
#include <filesystem>

namespace trail::gallery {
namespace {

constexpr int campaign_levels = 50;

std::vector<std::string> level_names(Studio& studio) {
    std::vector<std::pair<int, std::string>> names;
    for (const auto& entry : std::filesystem::directory_iterator(studio.content() + "/levels")) {
        // "7.toml" and "bonus3.toml", and no other file
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".toml"))
            continue;
        const std::string name = file.substr(0, file.size() - 5);
        const bool bonus = name.starts_with("bonus");
        const std::string digits = bonus ? name.substr(5) : name;
        if (is_digits(digits))
            names.emplace_back((bonus ? 1000 : 0) + std::stoi(digits), name);
    }
    std::ranges::sort(names);
    std::vector<std::string> sorted;
    for (auto& [order, name] : names)
        sorted.push_back(std::move(name));
    return sorted;
}

/// Plays the opening of a level on its first try as a player does, up to a little of undisturbed play, and pictures
/// each page that it brings by itself, before the briefing or in the first moments of play, the first time one comes.
/// A page is closed by a tap on it, or on its closing label where it has one; a briefing by its button or the back
/// key.
void open_level(Studio& studio, const std::string& where, std::set<std::string>& pictured_pages) {
    Game& game = studio.game();
    World& world = studio.world();
    Driver& driver = studio.driver();
    const Controller& director = game.director();
    const auto box_open = [&game] { return dialog_open(game) || tutorial_open(game); };
    int undisturbed = 0;
    for (int frames = 0; undisturbed < settling_frames; ++frames) {
        if (frames > seconds(60))
            return studio.problem("the level's opening boxes do not close", where);
        const Tutor_box_freeze* page = world.first<Tutor_box_freeze>();
        if (director.active() || !box_open() || (page && !page->ready)) {
            driver.step();
            undisturbed = director.starting() || box_open() ? 0 : undisturbed + 1;
        } else if (page) {
            const std::string name = "page-" + file_word(page->page());
            if (pictured_pages.insert(page->page()).second) {
                studio.settle();
                studio.take_page(name);
            }
            driver.tap_in_room(page->tap_point() +
                               (page->leads_to_library() ? Tutor_box_freeze::closing_label_offset : Vec2{}));
        } else if (const auto* button = world.first<MessageBox_button>(); button && game.global.bonus_playing) {
            driver.tap_in_room(button->position); // a bonus level's briefing ignores the back key
        } else {
            driver.type(Key::back);
        }
    }
}

/// The picture pages of the level's hint icons, each of which needs its text. An icon that the hint table or the
/// texts expect but no zone of the level carries is noted.
void shoot_hint_pages(Studio& studio, const std::string& level) {
    const int number = parse_whole(level).value_or(0);
    if (number < 1 || number > campaign_levels)
        return;
    Game& game = studio.game();
    const Controller& director = game.director();
    for (int slot = 1; slot <= Controller::hint_slots; ++slot) {
        const std::string page = "art" + level + (slot == 1 ? "" : "_" + std::to_string(slot));
        const bool shown = director.level_hints[static_cast<std::size_t>(slot)] != Controller::no_hint;
        const bool due = hint_frame(number, slot).has_value() || game.texts.has("Tutorial " + page);
        if (!shown && due)
            studio.note("level " + level + " shows no hint icon " + std::to_string(slot) + " for the page " + page);
        if (!shown)
            continue;
        if (!game.texts.has("Tutorial " + page)) {
            studio.problem("missing text \"Tutorial " + page + "\"", "hint icon " + std::to_string(slot));
            continue;
        }
        show_hint_page(game, slot);
        studio.settle();
        studio.take_page("page-" + page);
        studio.close_pages();
    }
}

void shoot_night(Studio& studio, const std::string& name) {
    studio.bring_night(name + ".png");
    studio.settle(30);
    studio.take_whole_room(name);
}

} // namespace

std::set<std::string> shoot_levels(Studio& studio) {
    std::set<std::string> pictured_pages;
    std::string night_level;
    for (const std::string& level : level_names(studio)) {
        try {
            studio.driver().start(level);
        } catch (const std::invalid_argument&) {
            continue;
        }
        open_level(studio, "level-" + level + ".png", pictured_pages);
        studio.take_whole_room("level-" + level);
        shoot_hint_pages(studio, level);
        if (studio.game().director().night_time > 0 && (night_level.empty() || level == night_first_choice))
            night_level = level;
    }
    if (night_level.empty()) {
        studio.problem("no level has a night");
        return pictured_pages;
    }
    studio.driver().start(night_level);
    studio.driver().skip_to_play();
    shoot_night(studio, "level-" + night_level + "-night");
    return pictured_pages;
}

} // namespace trail::gallery
