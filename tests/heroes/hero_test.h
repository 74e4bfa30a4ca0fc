#pragma once

#include "assets/sounds.h"
#include "dialogs/labels.h"
#include "heroes/commands.h"
#include "heroes/exit_button.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "support/level_test.h"

namespace trail {

/// Plays the heroes as a player does.
class Hero_test : public Level_test {
protected:
    using Level_test::Level_test;

    Unit& hero(std::size_t index = 0) { return *world().including_inactive<Unit>().at(index); }
    Node& zone(int id) { return *zone_of(game(), id); }

    /// Taps the zone and returns the frames until the first hero stands again, there or wherever he was turned back to.
    int walk_to(int id) {
        tap_zone(id);
        return frames_until([this] { return !hero().moving; });
    }

    template <class Condition>
    int frames_until(Condition condition) {
        const long start = world().frame();
        EXPECT_TRUE(step_until(condition));
        return static_cast<int>(world().frame() - start);
    }

    /// Taps a hero and lets the buttons glide in.
    void open_commands(std::size_t index = 0) {
        step(6); // After a button, taps are ignored for a moment.
        tap_in_room(hero(index).position);
        step(20);
    }

    /// The work has run for two frames when this returns: that of the press and that of the release.
    template <class Button>
    void command(std::size_t index = 0) {
        open_commands(index);
        ASSERT_TRUE(the<Button>().vis) << type_name(the<Button>()) << " is not offered";
        tap_in_room(the<Button>().position);
    }

    bool says(std::string_view text_key) {
        return world().first<Inscription>(
            [&](const Inscription& label) { return label.text == game().texts[text_key]; });
    }
};

/// Two clearings and a way out. The first text goes before the zones, the others into the two clearings.
inline std::string two_clearings(std::string_view settings = "", std::string_view home = "",
                                 std::string_view next = "") {
    const auto fields = [](std::string_view text) { return text.empty() ? "" : ", " + std::string(text); };
    return std::string(settings) + "\nroads = [\"0-1-2\"]\n[zones]\n0 = { at = [538, 240], has_unit = true" +
           fields(home) + " }\n1 = { at = [700, 240], is_exit = true" + fields(next) + " }\n2 = { at = [860, 240] }\n";
}

/// Two heroes of one type, each a step from the exit between them.
inline std::string two_heroes(std::string_view mission = "") {
    return std::string(mission) + R"(
roads = ["0-1-2", "1-3"]
[zones]
0 = { at = [700, 100], has_unit = true }
1 = { at = [700, 240], is_exit = true }
2 = { at = [700, 370], has_unit = true }
3 = { at = [860, 240] }
)";
}

/// Two heroes, each a step from an exit of his own, and a road between the two exits.
inline constexpr std::string_view two_ways_out = R"(
roads = ["0-1-2", "3-4-5", "1-4"]
[zones]
0 = { at = [560, 120], has_unit = true }
1 = { at = [700, 120], is_exit = true }
2 = { at = [860, 120] }
3 = { at = [560, 360], has_unit = true }
4 = { at = [700, 360], is_exit = true }
5 = { at = [860, 360] }
)";

} // namespace trail
