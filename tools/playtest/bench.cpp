// `playtest bench`: how fast the game runs and loads.

#include "assets/sprites/levelmap.h"
#include "dialogs/dialogs.h"
#include "director/controller.h"
#include "director/state/texts.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/node.h"
#include "levels/level_file.h"
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/largest_level.h"
#include "runtime/faults.h"
#include "runtime/files.h"
#include "runtime/strings.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <limits>
#include <malloc.h>

namespace trail {
namespace {

constexpr int campaign_levels = 50;
constexpr int bonus_levels = 8;

/// The heap in use, mapped blocks too, in kilobytes.
double heap_in_use() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The most memory that the process has held at once, in megabytes.
double peak_memory() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
}

template <class Work>
double milliseconds_for(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// What a night frame ought to cost on this machine: one full-screen ground, a night mask and 300 sprites.
class Plain_night final : public Entity {
    static constexpr int sprite_count = 300;

    void draw(Canvas& canvas) override {
        const Rect screen{0, 0, view_width, view_height};
        if (!ground_.exists()) {
            ground_ = canvas.make_image(screen.size());
            canvas.draw_into(ground_, {}, [&] { canvas.tiled(sprites::Ground_spr, screen); });
            mask_ = canvas.make_image(screen.size());
            canvas.draw_into(mask_, {}, [&] {
                canvas.clear(colours::black);
                canvas.blend = Blend::erase;
                canvas.ellipse(screen.centre(), {160, 120}, colours::white);
                canvas.blend = Blend::normal;
            });
        }
        const Vec2 origin = world().view.origin();
        canvas.image(ground_, origin);
        Random random(1);
        for (int i = 0; i < sprite_count; ++i)
            canvas.sprite(sprites::Apple_tree_spr,
                          origin + Vec2{random.real(0, view_width), random.real(0, view_height)});
        canvas.image(mask_, origin, {.alpha = 0.9});
    }

    Image ground_, mask_;
};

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

/// The largest level that a file may give: reading it, starting it (the reading, and the frames until it is built) and
/// the slowest of the frames after, each the slowest of a few runs.
void measure_largest_level() {
    constexpr int runs = 5, frames = 100;
    const std::string text = largest_level_text();
    double read = 0, start = 0, worst = 0;
    for (int run = 0; run < runs; ++run) {
        read = std::max(read, milliseconds_for([&] { parse_level(text); }));
        Driver driver;
        start = std::max(start, milliseconds_for([&] { driver.start_fixture(text); }));
        for (int frame = 0; frame < frames; ++frame)
            worst = std::max(worst, milliseconds_for([&] { driver.step(); }));
    }
    std::printf(", \"largest_level_read_ms\": %.1f, \"largest_level_start_ms\": %.1f, "
                "\"largest_level_worst_frame_ms\": %.1f",
                read, start, worst);
}

/// Level after level is started and played a little: what they leave behind must not pile up.
void measure_level_starts() {
    constexpr int starts = 200, frames = 30;
    Driver driver;
    std::fputs(", \"heap_kb_after_level_starts\": {", stdout);
    for (int start = 1; start <= starts; ++start) {
        driver.start({.level = (start - 1) % campaign_levels + 1});
        driver.step(frames);
        driver.game().storage.flush();
        // Each time after the same level, the last one.
        if (start % campaign_levels == 0)
            std::printf("%s\"%d\": %.0f", start == campaign_levels ? "" : ", ", start, heap_in_use());
    }
    std::fputs("}", stdout);
}

/// 200,000 letters without a blank, as a developer level's mission may be.
std::string long_letters() {
    constexpr std::size_t length = 200'000;
    std::string letters;
    while (letters.size() < length)
        letters += "abcdefghijklmnopqrstuvwxyz";
    letters.resize(length);
    return letters;
}

/// The game's Russian texts one after another, whole, in at most 200,000 bytes.
std::string long_russian_text() {
    constexpr std::size_t length = 200'000;
    Faults faults;
    Texts texts(find_content_folder() + "/text", faults);
    texts.fill("ru");
    std::string text;
    for (;;) {
        for (const auto& [key, line] : texts.all()) {
            if (text.size() + line.size() + 1 > length)
                return text;
            text.append(line) += '\n';
        }
    }
}

/// The UTF-8 reader that the game had before it refused characters written too long, surrogates and codes beyond
/// U+10FFFF, kept here only as the yardstick for the speed of the strict one.
std::u32string lenient_decode_utf8(std::string_view text) {
    constexpr char32_t replacement_character = 0xfffd;
    std::u32string codes;
    codes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        if (lead < 0x80) {
            codes += lead;
            continue;
        }
        int missing = lead >= 0xf8 || lead < 0xc2 ? -1 : lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
        char32_t code = lead & (0x3fu >> std::max(missing, 0));
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            code = code << 6 | (text[i++] & 0x3fu);
        codes += missing == 0 ? code : replacement_character;
    }
    return codes;
}

/// The game's UTF-8 reader against the lenient one, on the long letters and on Russian texts: each the best of many
/// runs, the two taking turns, and the ratio of the game's to the lenient one's.
void measure_decoding() {
    constexpr int runs = 50;
    volatile std::size_t kept = 0; // so that no decoding is left out as unused
    const auto measure = [&](const char* name, const std::string& text) {
        double strict = std::numeric_limits<double>::infinity(), lenient = strict;
        for (int run = 0; run < runs; ++run) {
            strict = std::min(strict, milliseconds_for([&] { kept = kept + decode_utf8(text).size(); }));
            lenient = std::min(lenient, milliseconds_for([&] { kept = kept + lenient_decode_utf8(text).size(); }));
        }
        std::printf(", \"utf8_%s_ms\": %.3f, \"utf8_%s_lenient_ms\": %.3f, \"utf8_%s_ratio\": %.2f", name, strict, name,
                    lenient, name, strict / lenient);
    };
    measure("ascii", long_letters());
    measure("russian", long_russian_text());
}

/// A dialog of 200,000 letters without a blank, as a developer level's mission may be, against one of a few words: its
/// slowest frame, the one that fits the text to its box, and the others on average.
void measure_long_text(bool render) {
    constexpr int frames = 60;
    const auto frame_times = [&](const std::string& text) {
        Driver driver({.render = render});
        driver.start({.level = 10});
        driver.skip_to_play();
        open_dialog(driver.game(), text);
        double worst = 0, total = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const double time = milliseconds_for([&] {
                driver.step();
                if (render)
                    driver.finish_drawing();
            });
            worst = std::max(worst, time);
            total += time;
        }
        return std::pair{worst, (total - worst) / (frames - 1)};
    };
    const auto [short_worst, short_frame] = frame_times("A short mission");
    const auto [long_worst, long_frame] = frame_times(long_letters());
    const char* prefix = render ? "drawn_" : "";
    std::printf(", \"%slong_text_frame_ms\": %.2f, \"%slong_text_worst_frame_ms\": %.1f, "
                "\"%slong_text_frame_ratio\": %.1f, \"%slong_text_worst_frame_ratio\": %.1f",
                prefix, long_frame, prefix, long_worst, prefix, long_frame / short_frame, prefix,
                long_worst / short_worst);
}

/// Every level drawn for a while, with the world map between them: as much as a campaign shows.
void measure_campaign_memory() {
    constexpr int frames = 120;
    Driver driver({.render = true});
    for (int level = 1; level <= campaign_levels + bonus_levels; ++level) {
        const bool bonus = level > campaign_levels;
        driver.start({.level = bonus ? 10 : level, .bonus_slot = bonus ? level - campaign_levels : 0});
        driver.step(frames);
        driver.game().go_to(Room::Global_map);
        driver.step(frames);
    }
    driver.finish_drawing();
    std::printf(", \"campaign_peak_mb\": %.0f", peak_memory());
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
    const auto drawing = [&] {
        for (int frame = 0; frame < frames; ++frame) {
            driver.step();
            driver.finish_drawing();
        }
    };
    const Drawing_counts before = driver.drawing_counts();
    std::printf(", \"night_frame_ms\": %.1f", milliseconds_for(drawing) / frames);
    const Drawing_counts& after = driver.drawing_counts();
    constexpr double screen_pixels = 1600.0 * 960; // the offscreen screen
    std::printf(", \"night_draw_calls\": %.0f, \"night_target_changes\": %.1f, \"night_screens_covered\": %.2f",
                static_cast<double>(after.draw_calls - before.draw_calls) / frames,
                static_cast<double>(after.target_changes - before.target_changes) / frames,
                (after.pixels_covered - before.pixels_covered) / frames / screen_pixels);

    driver.world().deactivate_all_but(driver.world().create<Plain_night>({}));
    driver.step(frames_per_second);
    driver.finish_drawing();
    std::printf(", \"plain_night_frame_ms\": %.1f", milliseconds_for(drawing) / frames);
}

} // namespace

int commands::bench(Arguments& arguments) {
    const int level = arguments.number("--level", 46);
    const bool render = arguments.flag("--render");
    arguments.finish();

    std::fputs("{", stdout);
    measure_play(level);
    measure_loading();
    measure_largest_level();
    measure_level_starts();
    measure_long_text(false);
    measure_decoding();
    if (render) {
        measure_drawing(level);
        measure_long_text(true);
        measure_campaign_memory();
    }
    std::puts("}");
    return 0;
}

} // namespace trail
