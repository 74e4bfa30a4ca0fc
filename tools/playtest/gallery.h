// The gallery's studio, where each picture is staged through the game and taken, and the shoots that it runs in turn:
// the rooms, the dialogs, the levels, the lesson pages and bubbles, and the contact sheets.
#pragma once

#include "playtest/driver.h"
#include "playtest/gallery_checks.h"

#include <deque>
#include <functional>
#include <future>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace trail {

class Ability_button;

namespace gallery {

constexpr int settling_frames = 40;                  ///< enough for boxes and pages to fade in
constexpr int box_waiting_frames = 900;              ///< the longest wait for a box or a page that the game brings
constexpr std::string_view night_first_choice = "7"; ///< the level shown at night, if it has nights
constexpr std::string_view calm_level = "1";         ///< no creature comes near the hero early on
/// The level in play over which the boxes that any level may bring are shown, and the first level still to pass of the
/// profiles whose map and library are pictured: far enough for the library, the shop and an offer on the map.
constexpr std::string_view play_level = "12";
constexpr std::string_view map_level = "13"; ///< no offer comes on the map there

/// A file name from a key such as "ads barrier rock".
std::string file_word(std::string_view key);

/// The game under a driver that draws, and the folder that its pictures go to with what went wrong in them.
class Studio {
public:
    Studio(std::string folder, const std::string& language);

    World& world() { return driver_.world(); }
    Game& game() { return driver_.game(); }
    Driver& driver() { return driver_; }
    const std::string& language() const { return language_; }
    const std::string& content() { return game().platform.content_folder; }
    Problems& problems() { return problems_; }
    void problem(std::string text, std::string where = {}) { problems_.add(std::move(text), std::move(where)); }
    /// What the levels may mean to show, which is no fault of a picture.
    void note(std::string text) { notes_.push_back(std::move(text)); }

    void settle(int frames = settling_frames) { driver_.step(frames); }
    /// Writes the last frame and files what went wrong in it under its name.
    void take(const std::string& name);
    /// The whole room, view by view, in one picture.
    void take_whole_room(const std::string& name);
    void write(Pixels picture, const std::string& name);
    /// Waits for the last pictures, says what went wrong and gives the exit status.
    int finish();

    // Ways about the game that more than one shoot takes

    /// Goes to the map from a new profile whose first level still to pass is the given one.
    void enter_map(std::string_view level, const std::function<void(Globals&)>& arrange = {});
    /// Goes to the library from a new profile whose first level still to pass is the given one, with rubies enough for
    /// any book.
    void enter_library(std::string_view level, const std::function<void(Game&)>& arrange = {});
    /// Gives the first hero a book in progress, of which he has read this many points.
    void give_book_in_progress(int points_read);
    /// Where a tap reaches a book: in sight, and below the top bar.
    bool in_reach(const Ability_button& book);
    /// Taps the book where it stands, and then the read caption of its description.
    void read(const Ability_button& book);
    /// Reads a book that can be read; false when no such book is in sight.
    bool read_a_book();
    /// The evening is brought on at once and the dusk cut short, before the creatures have eaten the hero.
    void bring_night(const std::string& where);
    /// Runs `shoot` in a game of its own, launched on files whose config.ini holds `config`, and then goes back to the
    /// gallery's game just as it stood.
    void with_config(std::string_view config, const std::function<void()>& shoot);
    /// A lesson page, which is the one box that stands.
    void take_page(const std::string& name);
    void close_boxes();
    void close_pages();

private:
    /// The checks that every picture passes, and every view of a whole room.
    void check_picture(const std::string& where);
    void remove_old_pictures();
    void wait_for_oldest();
    void note_faults(const std::string& where);

    std::string folder_;
    std::string language_;
    Driver driver_;
    Problems problems_;
    std::vector<std::string> notes_;
    int pictures_ = 0;
    std::deque<std::future<void>> writing_;
};

/// A box that the game opens in a room or at a moment of its own, by its kind or its page's key, the name of its
/// picture, and how the game comes to it.
struct Staged_box {
    std::string key;
    std::string picture;
    std::function<void()> bring;
};

// The shoots, in the order that the gallery runs them

/// The menu, the intro, the choice of heroes, the world map, the library and the shop.
void shoot_rooms(Studio& studio);
/// Every dialog kind, loss screen and offer, each where a player meets it.
void shoot_dialogs(Studio& studio);
/// Every level by day and one at night, with the pages that each brings by itself; gives those pages.
std::set<std::string> shoot_levels(Studio& studio);
/// The lesson pages that the levels did not bring, and the hint bubbles.
void shoot_pages(Studio& studio, const std::set<std::string>& pictured_pages);
/// Every frame of every sprite.
void shoot_sheets(Studio& studio);

} // namespace gallery
} // namespace trail
