// `playtest bench`: how fast the game runs and loads.

#include "director/controller.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "playtest/commands.h"
#include "playtest/driver.h"

#include <chrono>
#include <cstdio>

namespace trail {
namespace {

constexpr int campaign_levels = 50;

template <class Work>
double milliseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Keeps the hero walking from zone to zone, and begins the level again when it is lost.
void keep_playing(Driver& driver, int level, Random& random) {
    const Unit* hero = driver.world().first<Unit>();
    if (!hero || !driver.game().director().active()) {
        driver.start({.level = level});
        driver.skip_to_play();
    } else if (!hero->moving && random.one_in(frames_per_second)) {
        if (const Node* next = zone_of(driver.game(), random.pick(zone_of(driver.game(), hero->node_id)->connects))) {
            driver.press(next->position - driver.world().view.origin());
            driver.release(next->position - driver.world().view.origin());
        }
    }
}

void measure_play(int level) {
    constexpr int frames = 60'000;
    Driver driver;
    Random random(1);
    double total = 0, worst = 0;
    for (int frame = 0; frame < frames; ++frame) {
        keep_playing(driver, level, random);
        const double time = milliseconds_for([&] { driver.step(); });
        total += time;
        worst = std::max(worst, time);
    }
    std::printf("\"frames_per_second\": %.0f, \"worst_frame_ms\": %.2f", frames / total * 1000, worst);
}

void measure_loading() {
    Driver driver;
    double slowest = 0;
    for (int level = 1; level <= campaign_levels; ++level) {
        driver.game().storage.flush();
        slowest = std::max(slowest, milliseconds_for([&] { driver.start({.level = level}); }));
    }
    std::printf(", \"level_load_ms\": %.1f", slowest);
}

void measure_drawing(int level) {
    constexpr int frames = 240;
    Driver driver({.render = true});
    driver.start({.level = level});
    driver.skip_to_play();
    Dark_night& night = *driver.world().first<Dark_night>();
    night.night = true;
    night.alpha = 1;
    driver.step(frames_per_second);
    driver.finish_drawing();
    const double total = milliseconds_for([&] {
        for (int frame = 0; frame < frames; ++frame) {
            driver.step();
            driver.finish_drawing();
        }
    });
    std::printf(", \"night_frame_ms\": %.1f", total / frames);
}

} // namespace

int commands::bench(Arguments& arguments) {
    const int level = arguments.number("--level", 46);
    const bool render = arguments.flag("--render");
    arguments.finish();

    std::fputs("{", stdout);
    measure_play(level);
    measure_loading();
    if (render)
        measure_drawing(level);
    std::puts("}");
    return 0;
}

} // namespace trail
