#include "playtest/solver/campaign.h"

#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/new_game.h"
#include "frontend/character_select.h"
#include "frontend/english_box.h"
#include "frontend/level_select.h"
#include "levelmap/node.h"
#include "library/ability_button.h"
#include "library/skill_window.h"
#include "playtest/solver/screens.h"

#include <cstdio>

namespace trail::solver {
namespace {

/// Taps whatever point the function gives, twice a second, until the game has come to the room.
void tap_into(Driver& driver, Room room, std::string_view name, const std::function<std::optional<Vec2>()>& where) {
    const auto arrived = [&] { return driver.game().room() == room; };
    get_through(driver, name, arrived, [&] {
        if (const std::optional<Vec2> point = where())
            driver.tap_in_room(*point);
        (void)driver.step_until(arrived, seconds(0.5));
    });
}

template <class T, class Test>
std::optional<Vec2> place_of(World& world, Test test) {
    const T* entity = world.first<T>(test);
    return entity ? std::optional(entity->position) : std::nullopt;
}

/// Until the world map, or a bonus level that follows at once.
void leave_level(Driver& driver) {
    const Handle<Node> old_level = driver.world().first<Node>();
    get_through(driver, "the end of the level", [&] { return !old_level; });
}

/// The shop and the library lead back to the world map.
bool off_the_map(const Game& game) {
    return game.room() == Room::Shop_room || game.room() == Room::Skill_room;
}

/// A won balloon bonus leads on into the shop, and a page of advice may open the library: he leaves either at once.
void settle_on_world_map(Driver& driver) {
    constexpr int frames_to_settle = seconds(2);
    Game& game = driver.game();
    int calm_frames = 0;
    get_through(
        driver, "the world map", [&] { return calm_frames >= frames_to_settle; },
        [&] {
            calm_frames = game.room() == Room::Global_map && game.director().active() ? calm_frames + 1 : 0;
            const bool leaving = off_the_map(game);
            if (leaving)
                driver.type(Key::back);
            driver.step(leaving ? seconds(0.5) : 1);
        });
}

/// The books he saves up for, one after the other. Level 47 has him carry two rubies; and since his force goes with
/// him from level to level, a hero who has spent it all gets some back at every try only by regeneration. From
/// level 17 on the hives have bees, whose stings the bee books make cheaper and shorter.
constexpr std::string_view wanted_books[] = {"amulet 1", "amulet 2", "regen 1", "regen 2", "regen 3", "bee 1", "bee 2"};

const Ability_button* next_purchase(Driver& driver) {
    for (const std::string_view key : wanted_books) {
        const Ability_button* book =
            driver.world().first<Ability_button>([key](const Ability_button& any) { return any.record.type == key; });
        if (book && !book->learned)
            return book->available && !book->locked && driver.global().ruby >= book->record.night_cost ? book : nullptr;
    }
    return nullptr;
}

/// Whether the library will sell him a wanted book; read from the table, as a player knows the prices.
bool can_buy_a_book(const Globals& global, int level) {
    for (const std::string_view key : wanted_books) {
        const Book_record* book = find_book(key);
        if (global.slot1.*book->skill >= book->number)
            continue;
        return global.slot1.*book->skill == book->number - 1 && global.ruby >= book->night_cost &&
               !still_locked(global, level, book->lock);
    }
    return false;
}

void wait_for_shelves(Driver& driver) {
    (void)driver.step_until(
        [&] {
            const Skill_window* bookcase = driver.world().first<Skill_window>();
            return bookcase && !bookcase->settling() && std::abs(bookcase->inert) <= 3 && !dialog_open(driver.game());
        },
        seconds(3));
    driver.step(seconds(0.3));
}

/// Scrolls the shelves by their arrows until the book stands clear of the top bar and the bottom edge.
void bring_into_view(Driver& driver, const Ability_button& book) {
    constexpr double highest = 150, lowest = 400;
    constexpr int arrow_hold = 6;
    for (int taps = 0; taps < 2 * shelf_rows && (book.position.y < highest || book.position.y > lowest); ++taps) {
        driver.tap(book.position.y > lowest ? English_box::down_arrow : English_box::up_arrow, arrow_hold);
        wait_for_shelves(driver);
    }
}

/// Buys with the rubies he has won the wanted books that are on sale, then goes back to the world map.
void visit_library(Driver& driver) {
    constexpr Vec2 library_button{760, 30}, top_bar{400, 50};
    Game& game = driver.game();
    get_through(
        driver, "the library", [&] { return game.room() == Room::Skill_room; },
        [&] {
            driver.tap(library_button);
            (void)driver.step_until([&] { return game.room() == Room::Skill_room; }, seconds(0.5));
        });
    for (int purchases = 0; purchases < std::ssize(wanted_books); ++purchases) {
        get_through(driver, "the shelves", [&] { return !dialog_open(game); });
        wait_for_shelves(driver);
        const Ability_button* book = next_purchase(driver);
        if (!book)
            break;
        bring_into_view(driver, *book);
        driver.tap(book->position);
        if (!driver.step_until([&] { return book->selected; }, seconds(1)))
            break;
        driver.step(seconds(0.5));
        // The description opens in the half of the view that the book leaves free, with the read caption on it.
        driver.tap(book->position.y > 260 ? Vec2{400, 250} : Vec2{400, 440});
        (void)driver.step_until([&] { return !book->selected; }, seconds(1));
    }
    get_through(
        driver, "the way back from the library", [&] { return game.room() == Room::Global_map; },
        [&] {
            driver.tap(top_bar);
            (void)driver.step_until([&] { return game.room() == Room::Global_map; }, seconds(1));
        });
}

/// The game offers a bonus level a single try. He plays it as often as a campaign level, each time from its start
/// and with other dice (`Style::dice`): a second game, the understudy, follows the first frame for frame, and when he
/// loses a try the understudy takes the game's place where the level began. Tries and frames count them all.
Result play_bonus_level(Driver& driver, std::unique_ptr<Driver>& understudy, Style style) {
    Result total;
    for (style.dice = 0;; ++style.dice) {
        if (!understudy)
            understudy = std::make_unique<Driver>(driver.options());
        understudy->catch_up(driver);
        const Result result = play_level(driver, style);
        total = {result.won, total.tries + 1, total.frames + result.frames};
        if (result.won || total.tries == most_tries)
            return total;
        if (style.trace)
            std::fprintf(stderr, "back to the start of the bonus level\n");
        driver.swap(*understudy);
        understudy.reset(); // it has the lost try
    }
}

} // namespace

void start_new_game(Driver& driver, int hero) {
    constexpr Vec2 skip_label{view_width - 30, 20};
    World& world = driver.world();
    tap_into(driver, Room::Intro_room, "the intro",
             [&] { return place_of<New_game>(world, [](const New_game& sign) { return !sign.busy(); }); });
    tap_into(driver, Room::Character_select, "the hero selection", [&] { return skip_label; });
    tap_into(driver, Room::Global_map, "the world map", [&] {
        const auto start = place_of<Char_control>(world, [](const Char_control& button) { return button.ready; });
        return start ? start : place_of<Char_panel>(world, [hero](const Char_panel& panel) {
            return panel.unit_type == hero && !panel.chosen;
        });
    });
}

// The world map centres itself on the marker of the level that is due.
void enter_level(Driver& driver, int level) {
    tap_into(driver, Room::Level_room, "level " + std::to_string(level), [&] {
        return place_of<Level_select>(driver.world(),
                                      [level](const Level_select& marker) { return marker.my_level == level; });
    });
}

void try_again_by_world_map(Driver& driver, int level) {
    ask_for_world_map(driver);
    settle_on_world_map(driver);
    if (can_buy_a_book(driver.global(), level)) {
        visit_library(driver);
        settle_on_world_map(driver);
    }
    enter_level(driver, level);
}

void play_campaign(Driver& driver, int hero, Style style, const Report& report) {
    style.provident = true;
    std::unique_ptr<Driver> understudy;
    start_new_game(driver, hero);
    for (int level = 1; level <= last_campaign_level; ++level) {
        settle_on_world_map(driver);
        if (can_buy_a_book(driver.global(), level)) {
            visit_library(driver);
            settle_on_world_map(driver);
        }
        enter_level(driver, level);
        const Result result = play_level(driver, style, [&] { try_again_by_world_map(driver, level); });
        report(std::to_string(level), result);
        if (!result.won)
            return;

        const std::string bonus = "bonus" + std::to_string(driver.global().next_bonus_slot());
        leave_level(driver);
        if (driver.global().bonus_playing) {
            report(bonus, play_bonus_level(driver, understudy, style));
            leave_level(driver);
        }
    }
    get_through(
        driver, "the closing pages", [&] { return driver.game().room() == Room::Menu; },
        [&] {
            if (off_the_map(driver.game()))
                driver.type(Key::back);
            driver.step(seconds(0.5));
        });
}

} // namespace trail::solver
