#pragma once

#include "frontend/level_select.h"
#include "support/level_test.h"

namespace trail {

class Front_end_test : public Level_test {
protected:
    explicit Front_end_test(const Driver_options& options = {}) : Level_test(options) {
        world().canvas.check_texts = true;
    }

    /// A profile whose current level is the given one, with no first arrival or lesson due.
    void make_profile(int current_level) {
        play(short_trail);
        for (int level = 1; level <= level_count; ++level) {
            global().level_passed[level] = level < current_level;
            global().level_try[level] = 0;
        }
        global().introship = 0;
    }
    /// Goes to the world map, by default until it takes taps.
    void enter_map(int frames = 23) {
        game().go_to(Room::Global_map);
        step(frames);
    }

    Level_select& marker(int level) { return *marker_of(world(), level); }
    void tap_marker(int level) { tap_in_room(marker(level).position); }

    /// Steps until the condition holds, and tells how many frames that took.
    template <class Condition>
    int frames_until(Condition condition) {
        const long start = world().frame();
        EXPECT_TRUE(step_until(condition, 6000));
        return static_cast<int>(world().frame() - start);
    }
    int frames_until_room(Room room) {
        return frames_until([&] { return game().room() == room; });
    }
};

} // namespace trail
