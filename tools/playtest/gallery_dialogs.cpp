// The gallery's pictures of the dialogs, the loss screens and the offers. Those that a level in play may open at any
// moment are shown over level 12; the rest are staged where a player meets them.

#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialogs/dialog_button.h"
#include "dialogs/dialogs.h"
#include "dialogs/loss_screen.h"
#include "dialogs/message_box.h"
#include "director/controller.h"
#include "frontend/level_select.h"
#include "frontend/menu.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/sandbomb.h"
#include "library/ability_button.h"
#include "playtest/gallery.h"
#include "runtime/strings.h"

#include <algorithm>
#include <map>

namespace trail::gallery {
namespace {

constexpr const char* balloon_bonus = "bonus1";
constexpr const char* pirate_bonus = "bonus6";
constexpr const char* vakuas_bonus = "bonus7";

/// The dialog of that kind as it stands once built and settled; the tally of a victory has run its course.
void take_dialog(Studio& studio, const std::string& kind, const std::string& name) {
    constexpr int tally_frames = 290;
    const std::string where = name + ".png";
    MessageBox* box = nullptr;
    const auto built = [&] {
        const auto boxes = studio.world().including_inactive<MessageBox>();
        const auto found = std::ranges::find_if(
            boxes, [&](const MessageBox* shown) { return shown->type == kind && shown->ready && shown->active(); });
        box = found == boxes.end() ? nullptr : *found;
        return box != nullptr;
    };
    if (!studio.driver().step_until(built, box_waiting_frames))
        return studio.problem("the dialog \"" + kind + "\" does not open", where);
    studio.settle(kind == "victory" ? tally_frames : settling_frames);
    check_captions(studio.world(), *box, studio.problems(), where);
    check_boxes(studio.world(), box, studio.problems(), where);
    studio.take(name);
    box->close_and_destroy();
    studio.driver().step(2);
}

/// A notice such as the game's web service sends, in the player's language.
void send_sample_notice(Studio& studio) {
    // Made in its place in the queue: a notice moved in whole trips the compiler's uninitialised-use warning.
    studio.driver().machine().next.notices.emplace_back(
        std::in_place_type<Push_notice>,
        Push_notice{.type = "message",
                    .status = 1,
                    .data = studio.language() == "ru"
                                ? "Островитяне спрятали вдоль тропы новые рубины. Загляните на карту и найдите "
                                  "их раньше гиен!"
                                : "The islanders have hidden new rubies along the trail. Look in on the map and "
                                  "find them before the hyenas do!"});
}

/// Taps the sign in the middle of its hit box, which lies a little right of the sign.
template <class Sign>
void tap_menu_sign(Studio& studio) {
    constexpr Vec2 hit_box_centre{10, 0};
    studio.game().go_to(Room::Menu);
    studio.settle(60);
    if (const Sign* sign = studio.world().first<Sign>())
        studio.driver().tap_in_room(sign->position + hit_box_centre);
}

/// On the map of a profile whose first level still to pass is the given one, taps the marker of the level this
/// many after that one.
void tap_marker(Studio& studio, std::string_view level, int after) {
    studio.enter_map(level);
    if (const Level_select* marker = marker_of(studio.world(), parse_whole(level).value_or(0) + after))
        studio.driver().tap_in_room(marker->position);
}

/// The library of a profile that has not yet come far, where whole families are still locked.
void tap_locked_book(Studio& studio) {
    studio.enter_library("6");
    Driver& driver = studio.driver();
    // The shelves are dragged up, as far as a slow drag of the finger takes them, to the ones still closed.
    constexpr double drag = 15.6, from = 475, to = 160;
    driver.press({view_width / 2, from});
    driver.step();
    for (double y = from - drag; y >= to; y -= drag) {
        driver.move({view_width / 2, y});
        driver.step();
    }
    driver.release({view_width / 2, to});
    studio.settle(60);
    const auto locked = studio.world().first<Ability_button>(
        [&](const Ability_button& book) { return book.locked > 0 && studio.in_reach(book); });
    if (locked)
        driver.tap_in_room(locked->position);
}

/// A book read while the hero has another in progress.
void read_another_book(Studio& studio) {
    constexpr int points_read = 5;
    studio.enter_library(play_level, [&studio](Game&) { studio.give_book_in_progress(points_read); });
    studio.read_a_book();
}

/// A deer runs into the hero, who catches it.
void catch_a_deer(Studio& studio) {
    Deer* deer = studio.world().first<Deer>();
    const Unit* hero = studio.world().first<Unit>();
    if (!deer || !hero)
        return studio.problem("the pirate's level has no deer to catch", "dialog-pirate-victory.png");
    deer->position = hero->position;
}

/// Every creature of the kind that the level has fewest of is bombed from the balloon, and the last of them brings
/// the victory. The plain hyenas count as one kind with all the others, which extend theirs.
void bomb_a_creature(Studio& studio) {
    std::map<std::string, std::vector<Hyena*>> kinds;
    for (Hyena& creature : studio.world().all<Hyena>())
        kinds[type_name(creature)].push_back(&creature);
    if (kinds.size() > 1)
        kinds.erase("Hyena");
    const auto fewest = std::ranges::min_element(kinds, {}, [](const auto& kind) { return kind.second.size(); });
    if (fewest == kinds.end())
        return studio.problem("the balloon level has no creature to bomb", "dialog-balloon-victory.png");
    for (Hyena* target : fewest->second) {
        target->force = 0;
        studio.world().create<Sandbomb>(target->position).height = -1;
    }
}

/// The night, which falls as the level begins, is lived through, and the day breaks.
void break_the_day(Studio& studio) {
    constexpr int dusk = 700;
    constexpr double last_of_the_dawn = 0.03;
    Dark_night* night = studio.world().first<Dark_night>();
    if (!night || !studio.driver().step_until([&] { return night->night && !night->evening; }, dusk))
        return studio.problem("the night does not fall", "dialog-vakuas-victory.png");
    night->night = false;
    night->alpha = last_of_the_dawn;
}

/// The dialogs that open elsewhere than over a level in play, or at a moment of their own. Each is brought about
/// through the game as a player does it, or with the state arranged as the game would have it at that moment, in a
/// fresh start, so that nothing of an earlier picture lies over it.
std::vector<Staged_box> staged_dialogs(Studio& studio) {
    // Every hero has walked off the map, with the ruby that the level asks for, which alone lets them win it.
    const auto leave = [&studio] {
        for (Unit& hero : studio.world().all<Unit>()) {
            hero.left = hero.hidden = true;
            hero.position = {-view_width, -view_height};
        }
        studio.world().first<Unit>()->gold = studio.game().global.gold_collected = 1;
    };
    // Only a level of the developer's own has this mission, and the game plays it as the developer level.
    const auto play_morning_bonus = [&studio] {
        studio.driver().start(play_level);
        studio.game().global.level = developer_level;
        studio.game().director().mission_text = "morning bonus";
    };
    const auto in_play = [&studio](std::string_view level, std::function<void()> then) {
        return [&studio, level, then] {
            studio.driver().start(level);
            studio.driver().skip_to_play();
            then();
        };
    };
    const auto with = [&studio](void (*bring)(Studio&)) { return [&studio, bring] { bring(studio); }; };
    return {
        {"about", "dialog-about", [&studio] { tap_menu_sign<About_game>(studio); }},
        {"to_menu", "dialog-to_menu",
         [&studio] {
             studio.enter_map(map_level);
             studio.driver().type(Key::back);
         }},
        {"locked_level", "dialog-locked_level", [&studio] { tap_marker(studio, map_level, 1); }},
        {"passed_level", "dialog-passed_level", [&studio] { tap_marker(studio, map_level, -1); }},
        {"push", "dialog-push",
         [&studio] {
             studio.enter_map(map_level);
             send_sample_notice(studio);
         }},
        {"locked_book", "dialog-locked_book", with(tap_locked_book)},
        {"break_reading", "dialog-break_reading", with(read_another_book)},
        {"victory", "dialog-victory", in_play(play_level, leave)},
        // No try count lies beyond one digit in play, yet the figure is set for any.
        {"victory", "dialog-victory-12th-try",
         in_play(play_level,
                 [&studio, leave] {
                     studio.game().global.level_try[studio.game().global.level] = 12;
                     leave();
                 })},
        {"balloon bonus", "dialog-balloon-bonus", [&studio] { studio.driver().start(balloon_bonus); }},
        {"balloon victory", "dialog-balloon-victory", in_play(balloon_bonus, with(bomb_a_creature))},
        {"pirate bonus", "dialog-pirate-bonus", [&studio] { studio.driver().start(pirate_bonus); }},
        {"pirate victory", "dialog-pirate-victory", in_play(pirate_bonus, with(catch_a_deer))},
        {"vakuas bonus", "dialog-vakuas-bonus", [&studio] { studio.driver().start(vakuas_bonus); }},
        {"vakuas victory", "dialog-vakuas-victory", in_play(vakuas_bonus, with(break_the_day))},
        {"morning bonus", "dialog-morning-bonus", play_morning_bonus},
        {"morning victory", "dialog-morning-victory",
         [&studio, play_morning_bonus, leave] {
             play_morning_bonus();
             // The back key passes over a bonus briefing.
             const auto ok = [&studio] { return studio.world().first<MessageBox_button>(); };
             if (studio.driver().step_until([&] { return ok() != nullptr; }, settling_frames))
                 studio.driver().tap_in_room(ok()->position);
             studio.driver().skip_to_play();
             leave();
         }},
    };
}

} // namespace

void shoot_dialogs(Studio& studio) {
    const std::vector<Staged_box> staged = staged_dialogs(studio);
    studio.driver().start(play_level);
    studio.driver().skip_to_play();
    for (const std::string& kind : dialog_kinds())
        if (std::ranges::none_of(staged, [&](const Staged_box& dialog) { return dialog.key == kind; })) {
            open_dialog(studio.game(), kind);
            take_dialog(studio, kind, "dialog-" + file_word(kind));
        }
    for (const std::string& kind : loss_kinds()) {
        show_loss_screen(studio.game(), kind);
        studio.settle(60);
        studio.take("loss-" + file_word(kind) + "-1");
        studio.settle(150);
        studio.take("loss-" + file_word(kind) + "-2");
        for (Big_monkey* screen : studio.world().including_inactive<Big_monkey>())
            screen->close_and_destroy();
        studio.driver().step(2);
    }

    // The offers come on the world map, where the player sees them; the promo-code box opens over the menu, with it.
    studio.enter_map("3");
    const std::pair<const char*, void (*)(Game&)> offers[]{{"rating", offer_rating}, {"sharing", offer_sharing}};
    for (const auto& [name, offer] : offers) {
        offer(studio.game());
        studio.settle();
        studio.take(std::string("offer-") + name);
        studio.close_boxes();
    }
    for (const Staged_box& dialog : staged) {
        dialog.bring();
        take_dialog(studio, dialog.key, dialog.picture);
    }
}

} // namespace trail::gallery
