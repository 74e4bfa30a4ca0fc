#pragma once

#include <array>

namespace trail {

inline constexpr int tutorial_count = 50;

/// Something that is taught once, by a page, a bubble or a pointing arrow. The number is its flag in the save.
enum class Lesson {
    world_map = 0,
    deer = 1,
    hyena = 2,
    hyena_howl = 3,
    eat_arrow = 4,
    piranha = 6,
    force = 7,
    reading = 8,
    dig_arrow = 10,
    hyena_path = 12,
    library = 13,
    hint_icons = 14,
    exit_arrow = 15, ///< shown twice
    death_player = 18,
    first_night = 19,
    vakuas = 20,
    close_library = 21,
    read_please = 22,
    morning_enemies = 23,
    vakuas_shop = 24,
    pirate_shop = 25,
    quicksand = 26,
    mistery1 = 27,
    research_arrow = 28,
    mistery2 = 29,
    ads_research = 30,
    ads_honey = 31,
    rain_and_torch = 32,
    super1 = 33,
    super2 = 34,
    super3 = 35,
    super4 = 36,
    first_points = 37,
    ads_vakuas = 38,
    speed_up = 39,
    ads_torch = 40,
    balloon_call_arrow = 41,
    fruit_shot_arrow = 42,
    fruit_found = 43,
    fruit_pick_arrow = 44,
    fruit_shot = 45,
    ads_amulet = 46,
    bomb_arrow = 47,
    ads_barrier = 48,
    balloon_back = 49,
    ads_underground = 50,
};

/// Which lessons are still to be shown.
struct Tutorials {
    std::array<int, tutorial_count + 1> flags{};

    bool pending(Lesson lesson) const { return flags[static_cast<std::size_t>(lesson)] > 0; }
    void set(Lesson lesson) { flags[static_cast<std::size_t>(lesson)] = 1; }
    void clear(Lesson lesson) { flags[static_cast<std::size_t>(lesson)] = 0; }
    /// For a lesson that is shown more than once.
    void count_off(Lesson lesson) { flags[static_cast<std::size_t>(lesson)] -= pending(lesson); }
    /// True once: clears a pending lesson.
    bool take(Lesson lesson) {
        const bool was_pending = pending(lesson);
        clear(lesson);
        return was_pending;
    }
};

} // namespace trail
