#include "playtest/solver/campaign.h"

#include "director/controller.h"
#include "director/new_game.h"
#include "frontend/character_select.h"
#include "frontend/english_box.h"
#include "frontend/level_select.h"
#include "levelmap/node.h"
#include "playtest/solver/screens.h"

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

/// The world map centres itself on the marker of the level that is due.
void enter_level(Driver& driver, int level) {
    tap_into(driver, Room::Level_room, "level " + std::to_string(level), [&] {
        return place_of<Level_select>(driver.world(),
                                      [level](const Level_select& marker) { return marker.my_level == level; });
    });
}

/// Until the world map, or a bonus level that follows at once.
void leave_level(Driver& driver) {
    const Handle<Node> old_level = driver.world().first<Node>();
    get_through(driver, "the end of the level", [&] { return !old_level; });
}

/// A won balloon bonus leads on into the shop, which he leaves at once.
void settle_on_world_map(Driver& driver) {
    constexpr int frames_to_settle = seconds(2);
    Game& game = driver.game();
    int calm_frames = 0;
    get_through(
        driver, "the world map", [&] { return calm_frames >= frames_to_settle; },
        [&] {
            calm_frames = game.room() == Room::Global_map && game.director().active() ? calm_frames + 1 : 0;
            if (game.room() == Room::Shop_room)
                driver.type(Key::back);
            driver.step(game.room() == Room::Shop_room ? seconds(0.5) : 1);
        });
}

} // namespace

void play_campaign(Driver& driver, int hero, Style style, const Report& report) {
    const Globals& global = driver.global();
    style.provident = true;
    start_new_game(driver, hero);
    for (int level = 1; level <= last_campaign_level; ++level) {
        settle_on_world_map(driver);
        enter_level(driver, level);
        const Result result = play_level(driver, style);
        report(std::to_string(level), result);
        if (!result.won)
            return;

        const std::string bonus = "bonus" + std::to_string(global.next_bonus_slot());
        leave_level(driver);
        if (global.bonus_playing) {
            report(bonus, play_level(driver, style));
            leave_level(driver);
        }
    }
    get_through(
        driver, "the closing pages", [&] { return driver.game().room() == Room::Menu; },
        [&] {
            if (driver.game().room() == Room::Shop_room)
                driver.type(Key::back);
            driver.step(seconds(0.5));
        });
}

} // namespace trail::solver
