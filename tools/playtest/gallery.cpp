// `playtest gallery`: a picture of every screen, dialog, lesson page and level, and contact sheets of every sprite
// frame. It fails on what a player would see wrong: a missing picture, frame, sound, glyph or text, a "…" whose dots
// run together, a text that leaves its box, a caption that leaves the parchment of its dialog, a loss screen or
// another box standing over a lesson page, a hint bubble, a dialog or a level, what is to be read lying over something
// else that is to be read or seen, a page that lies over a figure of the top bar, and a picture of the letter that
// comes near its text or its next-page marker as it moves. Each picture is staged as a player meets it.
//
// This file holds the studio that takes and writes the pictures; the staging of each lies in the shoots' own files and
// the ways that they share in gallery_staging.cpp, the checks of a picture in gallery_checks.cpp, the checks made
// without drawing in gallery_assets.cpp and the sheets in contact_sheets.cpp.

#include "playtest/gallery.h"

#include "playtest/commands.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace trail {
namespace gallery {

namespace fs = std::filesystem;

constexpr int view_pixels = 2; ///< screen pixels to a view unit

std::string file_word(std::string_view key) {
    std::string word(key);
    std::ranges::replace_if(
        word, [](char c) { return c == ' ' || c == '/' || c == '\\'; }, '-');
    return word;
}

Studio::Studio(std::string folder, const std::string& language)
    : folder_(std::move(folder)), language_(language), driver_({.seed = 1, .language = language, .render = true}) {
    fs::create_directories(folder_);
    remove_old_pictures();
    world().canvas.check_texts = true;
}

/// Those of an earlier run, which might no longer be made.
void Studio::remove_old_pictures() {
    constexpr std::string_view kinds[]{"room-", "dialog-", "offer-", "loss-", "page-", "bubble-", "level-", "sprites-"};
    for (const auto& entry : fs::directory_iterator(folder_)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".png") && std::ranges::any_of(kinds, [&](auto kind) { return name.starts_with(kind); }))
            fs::remove(entry.path());
    }
}

void Studio::take(const std::string& name) {
    check_picture(name + ".png");
    write(driver_.screen(), name);
}

void Studio::check_picture(const std::string& where) {
    check_overlaps(world(), problems_, where);
    check_top_bar(world(), problems_, where);
}

/// Compressing takes longer than drawing, so a few pictures are written at once while the game goes on.
void Studio::write(Pixels picture, const std::string& name) {
    constexpr std::size_t writers = 3;
    if (writing_.size() >= writers)
        wait_for_oldest();
    writing_.push_back(
        std::async(std::launch::async,
                   [picture = std::move(picture), file = folder_ + "/" + name + ".png"] { picture.write_png(file); }));
    ++pictures_;
    note_faults(name + ".png");
}

void Studio::wait_for_oldest() {
    writing_.front().get();
    writing_.pop_front();
}

void Studio::note_faults(const std::string& where) {
    for (const std::string& fault : world().faults.list())
        problem(fault, where);
    world().faults.clear();
}

void Studio::take_whole_room(const std::string& name) {
    const Rect room = world().bounds();
    const Rect start = world().view;
    const auto offsets = [](double length, double step) {
        std::vector<double> found;
        for (double at = 0; at < length - step; at += step)
            found.push_back(at);
        found.push_back(std::max(0.0, length - step));
        return found;
    };
    const int width = static_cast<int>(std::ceil(room.width)) * view_pixels;
    const int height = static_cast<int>(std::ceil(room.height)) * view_pixels;
    Pixels whole{width, height, std::vector<std::uint8_t>(4 * static_cast<std::size_t>(width * height))};
    for (const double y : offsets(room.height, view_height)) {
        for (const double x : offsets(room.width, view_width)) {
            world().move_view({x, y});
            driver_.step();
            check_picture(name + ".png");
            check_boxes(world(), nullptr, problems_, name + ".png");
            const Pixels part = driver_.screen();
            const int left = static_cast<int>(world().view.x) * view_pixels;
            const int top = static_cast<int>(world().view.y) * view_pixels;
            for (int row = 0; row < part.height && top + row < height; ++row) {
                const int across = std::min(part.width, width - left);
                std::copy_n(&part.bytes[4 * static_cast<std::size_t>(row * part.width)], 4 * across,
                            &whole.bytes[4 * static_cast<std::size_t>((top + row) * width + left)]);
            }
        }
    }
    write(std::move(whole), name);
    world().move_view(start.origin());
}

int Studio::finish() {
    while (!writing_.empty())
        wait_for_oldest();
    problems_.print();
    for (const std::string& note : notes_)
        std::fprintf(stderr, "note: %s\n", note.c_str());
    std::fprintf(stderr, "%d pictures in %s, %zu problems\n", pictures_, folder_.c_str(), problems_.size());
    return problems_.empty() ? 0 : 1;
}

} // namespace gallery

int commands::gallery(Arguments& arguments) {
    const std::string folder = arguments.word("the folder for the pictures");
    const std::string language = arguments.option("--language").value_or("en");
    arguments.finish();
    if (language != "en" && language != "ru")
        throw Fatal_error("the languages are en and ru");
    gallery::Studio studio(folder, language);
    gallery::check_files(studio.content(), studio.problems());
    gallery::check_tables(studio.game(), language, studio.problems());
    gallery::check_glyphs(studio.content(), studio.problems());
    gallery::shoot_rooms(studio);
    gallery::shoot_dialogs(studio);
    gallery::shoot_pages(studio, gallery::shoot_levels(studio));
    gallery::shoot_sheets(studio);
    return studio.finish();
}

} // namespace trail
