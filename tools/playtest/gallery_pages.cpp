// The gallery's pictures of the lesson pages and the hint bubbles. Those whose moment or room is known are staged
// there, as a player meets them; the rest are shown over a level in play.

#include "creatures/hyena.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutor_pages.h"
#include "dialogs/tutorial.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "playtest/gallery.h"

#include <algorithm>

namespace trail::gallery {
namespace {

/// A lesson page and the texts that it can show.
struct Lesson_page {
    std::string page;
    std::vector<std::string> texts;
    bool bubble = false;
};

/// The pages whose box chooses another text of its own, by who plays or on which system.
constexpr std::pair<std::string_view, std::string_view> other_texts[] = {
    {"2_1", "Tutorial 2_1_1"}, {"read please", "Tutorial read cannot"}, {"speed up", "Tutorial speed up ios"}};

/// Every page and bubble of the game but the hint pages, which come with their levels.
const std::vector<Lesson_page>& lesson_pages() {
    static const std::vector<Lesson_page> pages = [] {
        std::vector<Lesson_page> all;
        for (const std::string& key : tutor_page_keys()) {
            if (key.starts_with("art"))
                continue;
            Lesson_page& page = all.emplace_back(Lesson_page{key, {find_tutor_page(key)->text_key}});
            for (const auto& [other_key, text] : other_texts)
                if (other_key == key)
                    page.texts.emplace_back(text);
        }
        for (const Bubble_text& bubble : hint_bubble_texts())
            all.push_back({std::string(bubble.key), {std::string(bubble.text_key)}, true});
        return all;
    }();
    return pages;
}

/// The pages that the game asks for in a room or at a moment of its own.
std::vector<Staged_box> staged_pages(Studio& studio) {
    const std::string after_the_campaign = std::to_string(last_campaign_level + 1);
    // Back on the map from the library with a book in progress. Only the developer's profile has reading points to go
    // on with it.
    constexpr int developer_points = 150;
    const auto reading_on_the_map = [&studio](int points) {
        return [&studio, points] {
            studio.enter_map(map_level, [&studio, points](Globals& global) {
                studio.give_book_in_progress(0);
                global.experience = points;
                global.tutorials.set(Lesson::read_please);
            });
        };
    };
    return {
        {"read please", "page-read-please", reading_on_the_map(0)},
        {"read please", "page-read-please-developer", reading_on_the_map(developer_points)},
        {"first points", "page-first-points",
         [&studio] {
             studio.enter_map("2", [](Globals& global) {
                 constexpr int first_level_points = 5;
                 global.level_points[1] = first_level_points;
                 global.tutorials.set(Lesson::first_points);
             });
         }},
        {"vakuas", "page-vakuas",
         [&studio] {
             studio.enter_map(std::to_string(vaku_level_start + 1),
                              [](Globals& global) { global.tutorials.set(Lesson::vakuas); });
         }},
        {"vakuas shop", "page-vakuas-shop",
         [&studio] {
             constexpr Vec2 shop_button{40, 40};
             studio.enter_map(map_level, [](Globals& global) { global.tutorials.set(Lesson::vakuas_shop); });
             studio.driver().tap(shop_button);
         }},
        {"close library", "page-close-library",
         [&studio] {
             studio.enter_library(play_level, [](Game& game) { game.global.tutorials.set(Lesson::close_library); });
             if (!studio.read_a_book())
                 studio.problem("no book in sight can be read", "page-close-library.png");
         }},
        {"death player", "page-death-player",
         [&studio] {
             studio.driver().start(play_level);
             studio.driver().skip_to_play();
             studio.game().global.tutorials.set(Lesson::death_player);
             // A hyena stronger than the hero catches him where he stands.
             Hyena* hyena = studio.world().first<Hyena>();
             const Unit* hero = studio.world().first<Unit>();
             if (hyena && hero)
                 hyena->position = hero->position;
         }},
        {"final", "page-final", [&studio, after_the_campaign] { studio.enter_map(after_the_campaign); }},
        {"continue", "page-continue",
         [&studio, after_the_campaign] {
             studio.enter_map(after_the_campaign);
             const auto final_page = [&studio] {
                 return studio.world().first<Tutor_box_freeze>(
                     [](const Tutor_box_freeze& box) { return box.ready && box.page() == "final"; });
             };
             if (studio.driver().step_until([&] { return final_page() != nullptr; }, box_waiting_frames))
                 studio.driver().tap_in_room(final_page()->tap_point());
         }},
    };
}

/// The page that the game has asked for, once it stands.
void take_requested_page(Studio& studio, const std::string& key, const std::string& name) {
    const auto page = [&] {
        return studio.world().first<Tutor_box_freeze>(
            [&](const Tutor_box_freeze& box) { return box.ready && box.page() == key; });
    };
    if (!studio.driver().step_until([&] { return page() != nullptr; }, box_waiting_frames))
        return studio.problem("the page \"" + key + "\" does not come", name + ".png");
    studio.settle();
    studio.take_page(name);
    studio.close_pages();
}

/// A bubble over the play where a player meets it. Those that the scene brings by itself are waited for; the rest,
/// whose moment no script brings about in a few frames, are shown over the first level at its start, where nothing
/// comes near the hero for a long while.
void shoot_bubble(Studio& studio, const std::string& key) {
    Driver& driver = studio.driver();
    const std::string name = "bubble-" + file_word(key);
    const auto bubble = [&](std::string_view page) {
        return studio.world().first<Tutor_box_unfreeze>(
            [&](const Tutor_box_unfreeze& shown) { return shown.page == page && !shown.tapped(); });
    };
    bool brought = true;
    if (key == "comics1" || key == "comics2") {
        // The comic plays only once, and the pictures of the rooms have played it.
        studio.enter_map(std::to_string(comic_level), [](Globals& global) { global.comics_shown = false; });
        if (key == "comics2" && driver.step_until([&] { return bubble("comics1") != nullptr; }, box_waiting_frames))
            driver.tap_in_room(bubble("comics1")->position);
    } else if (key == "global_2") {
        studio.enter_map(std::to_string(lib_level_start),
                         [](Globals& global) { global.tutorials.set(Lesson::world_map); });
    } else if (key == "library") {
        driver.start(calm_level);
        studio.game().global.tutorials.set(Lesson::library);
        studio.game().go_to(Room::Skill_room);
    } else if (key == "second unit") {
        driver.start(calm_level);
        studio.game().global.just_started = false;
        studio.game().go_to(Room::Character_select);
    } else if (key == "first night") {
        driver.start(night_first_choice);
        driver.skip_to_play();
        studio.game().global.tutorials.set(Lesson::first_night);
        studio.bring_night(name + ".png");
    } else {
        driver.start(calm_level);
        driver.skip_to_play();
        show_hint_bubble(studio.game(), key);
        brought = false;
    }
    if (brought && !driver.step_until([&] { return bubble(key) != nullptr; }, box_waiting_frames))
        studio.problem("the bubble \"" + key + "\" does not come", name + ".png");
    studio.settle();
    check_boxes(studio.world(), nullptr, studio.problems(), name + ".png");
    studio.take(name);
    studio.close_pages();
}

} // namespace

void shoot_pages(Studio& studio, const std::set<std::string>& pictured_pages) {
    const std::vector<Staged_box> staged = staged_pages(studio);
    studio.driver().start(play_level);
    studio.driver().skip_to_play();
    for (const Lesson_page& lesson : lesson_pages()) {
        for (const std::string& key : lesson.texts)
            if (!studio.game().texts.has(key))
                studio.problem("missing text \"" + key + "\"", "the page \"" + lesson.page + '"');
        if (lesson.bubble || pictured_pages.contains(lesson.page) ||
            std::ranges::any_of(staged, [&](const Staged_box& page) { return page.key == lesson.page; }))
            continue;
        show_tutorial(studio.game(), {lesson.page});
        studio.settle();
        studio.take_page("page-" + file_word(lesson.page));
        studio.close_pages();
    }
    for (const Staged_box& page : staged) {
        page.bring();
        take_requested_page(studio, page.key, page.picture);
    }
    for (const Lesson_page& lesson : lesson_pages())
        if (lesson.bubble)
            shoot_bubble(studio, lesson.page);
}

} // namespace trail::gallery
