#pragma once

#include "director/controller.h"
#include "playtest/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trail {

/// A test that plays the game. It fails when the game has reported a fault, such as a missing text.
class Level_test : public testing::Test, public Driver {
protected:
    explicit Level_test(const Driver_options& options = {}) : Driver(options) {}
    void TearDown() override { EXPECT_THAT(world().faults.list(), testing::IsEmpty()); }

    /// Starts the text of a level file and goes on until the heroes take orders.
    void play(std::string_view toml, const Start_options& options = {}) {
        start_fixture(toml, options);
        skip_to_play();
    }

    Controller& director() { return game().director(); }
    Ini& save() { return game().save(); }
    int times_played(Sound sound) { return world().audio.times_played(sound); }

    /// The first entity of the type, frozen or not.
    template <class T>
    T& the() {
        const auto found = world().including_inactive<T>();
        if (found.empty())
            throw std::logic_error(std::string("there is no ") + typeid(T).name());
        return *found.front();
    }
    /// Frozen ones count too.
    template <class T>
    int count() {
        return static_cast<int>(world().including_inactive<T>().size());
    }
    /// Steps until an entity of the type is there.
    template <class T>
    [[nodiscard]] bool wait_for(int limit = 3000) {
        return step_until([this] { return world().any<T>(); }, limit);
    }

    /// Goes on with a new game of the same options in a new folder, whose config.ini holds the lines.
    void start_over_with_config(std::string_view lines) {
        Driver_options fresh_options = options();
        fresh_options.data_folder.clear();
        Driver fresh(fresh_options);
        if (!Disk_files(fresh.data_folder()).write("config.ini", std::string(lines) + "\n"))
            throw std::runtime_error("config.ini cannot be written");
        fresh.restart();
        swap(fresh);
    }

    Vec2 zone_position(int id) { return director().definition.zone(id)->position; }
    void tap_zone(int id, int frames = 1) { tap_in_room(zone_position(id), frames); }
};

/// The config.ini line of a game that has a web service.
inline constexpr std::string_view with_service = "site_url = games.example.org";

/// Three clearings in a row, the hero on the first and the exit on the last.
inline constexpr std::string_view short_trail = R"(
roads = ["0-1-2-3"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [550, 240] }
2 = { at = [700, 240], is_exit = true }
3 = { at = [860, 240] }
)";

} // namespace trail
