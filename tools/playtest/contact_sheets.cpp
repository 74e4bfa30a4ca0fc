// The gallery's contact sheets: every frame of every sprite, a sheet for each folder of pictures, each frame on a
// checked ground that shows its edges.

#include "assets/fonts.h"
#include "playtest/gallery.h"
#include "runtime/desktop/page_file.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

namespace trail::gallery {
namespace {

/// The sheets of one folder, filled frame by frame and taken as each fills up.
class Sheet {
public:
    Sheet(Studio& studio, std::string name) : studio_(studio), name_(std::move(name)) {}
    // Takes the last sheet, which is seldom full when the frames run out. A Sheet that was given
    // no frame never opened, so it leaves nothing.
    ~Sheet() { finish(); }
    // A copy would take the same open sheet a second time when it is destroyed.
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    /// In the smallest cell that holds the frame at its own size; the largest shrinks what it cannot hold.
    void add(Sprite sprite, int frame) {
        // One unit is left free on each side of the frame and the label's height below it. The
        // first cell, 100 by 96, so holds frames up to 98 by 82; a frame 99 wide goes to the cell
        // of 200 by 160.
        const Rect place = sprite.frame(frame).place;
        const auto holds = [&](Vec2 cell) {
            return place.width <= cell.x - 2 && place.height <= cell.y - label_height - 2;
        };
        const auto fitting = std::ranges::find_if(cells, holds);
        const Vec2 cell = fitting == cells.end() ? cells.back() : *fitting;
        // A row holds cells of one size only, so a change of size starts a new row just as a full
        // row does.
        if (cell != cell_ || at_.x + cell.x > view_width) {
            at_ = {0, at_.y + row_height_};
            row_height_ = 0;
        }
        // This can only come true just after a new row was started, since the cells of a row are
        // equally high. The frame then goes to the top of the next sheet, where begin() sets the
        // place back to the corner.
        if (at_.y + cell.y > view_height)
            finish();
        if (!open_)
            begin();
        cell_ = cell;
        draw(sprite, frame, Rect{at_.x, at_.y, cell.x, cell.y});
        at_.x += cell.x;
        row_height_ = std::max(row_height_, cell.y);
    }

private:
    // Must stay in order from small to large: add() takes the first that fits, and falls back on
    // the last.
    static constexpr std::array<Vec2, 3> cells{{{100, 96}, {200, 160}, {400, 240}}};
    static constexpr double label_height = 12;
    static constexpr double square = 8;

    Canvas& canvas() { return studio_.world().canvas; }

    void begin() {
        open_ = true;
        at_ = {};
        row_height_ = 0;
        canvas().show({0, 0, view_width, view_height});
        canvas().clear(rgb(0x202020));
    }

    // Does nothing when no sheet is open, so add() and the destructor may both call it. The
    // drawing has to be ended and finished before the picture is taken. The count goes up first,
    // so the sheets of a folder are numbered from 1.
    void finish() {
        if (!open_)
            return;
        open_ = false;
        canvas().end_frame();
        studio_.driver().finish_drawing();
        studio_.take(name_ + "-" + std::to_string(++count_));
    }

    void draw(Sprite sprite, int frame, Rect cell) {
        const Rect ground{cell.x + 1, cell.y + 1, cell.width - 2, cell.height - label_height - 2};
        for (double y = ground.y; y < ground.bottom(); y += square)
            for (double x = ground.x; x < ground.right(); x += square) {
                // Column plus row, odd or even, gives the checks. The squares at the right and
                // bottom edges are cut to the ground: one 98 wide has twelve whole squares and a
                // strip of 2.
                const bool light = static_cast<int>((x - ground.x) / square + (y - ground.y) / square) % 2;
                canvas().rectangle({x, y, std::min(square, ground.right() - x), std::min(square, ground.bottom() - y)},
                                   light ? rgb(0x9a9a9a) : rgb(0x5a6e50));
            }
        const Rect place = sprite.frame(frame).place;
        // Never enlarges. In the largest cell the ground is 398 by 226, so a frame of 796 by 226
        // is drawn at half its size.
        const double scale = std::min({1.0, ground.width / place.width, ground.height / place.height});
        // The frame's place is relative to the point the sprite is drawn at, so its scaled centre
        // is taken off to bring the picture itself to the middle.
        canvas().sprite(sprite, ground.centre() - place.centre() * scale, {.frame = frame, .scale = scale});
        // The label shrinks until the name with a two-digit number fits the cell's width, and is
        // never larger than 0.75.
        canvas().text(
            std::string(sprite.name()) + " " + std::to_string(frame), {cell.x + 2, cell.bottom() - label_height / 2},
            {.font = fonts::Font_num2,
             .colour = colours::white,
             .scale = std::min(0.75, (cell.width - 4) / fonts::Font_num2.width(std::string(sprite.name()) + " 00")),
             .align = Align{Across::left, Down::middle}});
    }

    Studio& studio_;
    std::string name_;
    bool open_ = false;
    Vec2 cell_;
    Vec2 at_;
    double row_height_ = 0;
    int count_ = 0;
};

} // namespace

void shoot_sheets(Studio& studio) {
    namespace fs = std::filesystem;
    std::map<std::string, std::vector<Sprite>> folders;
    for (const Sprite sprite : all_sprites()) {
        // The count is tested first because a sprite without frames has no frame 0 to ask for its
        // page. Sprites whose page file gives no size are left out.
        if (sprite.frame_count() == 0 || !page_size(studio.content() + "/" + std::string(sprite.frame(0).page->file)))
            continue;
        const std::string file(fs::path(sprite.frame(0).page->file).filename());
        // The group is the page's file name up to its first hyphen: "trees-2.png" goes under
        // "trees". A name without a hyphen is used whole.
        folders[file.substr(0, file.find('-'))].push_back(sprite);
    }
    for (const auto& [folder, sprites] : folders) {
        // Made anew for each folder, so that its end takes the folder's last sheet before the next
        // folder begins.
        Sheet sheet(studio, "sprites-" + folder);
        for (const Sprite sprite : sprites)
            for (int i = 0; i < sprite.frame_count(); ++i)
                sheet.add(sprite, i);
    }
}

} // namespace trail::gallery
