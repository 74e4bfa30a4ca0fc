// The ways about the game that the gallery's shoots share as they stage each picture where a player meets it: into the
// map and the library with a profile made for the picture, reading a book, bringing the night, a game launched with a
// config of its own, and closing what a picture leaves open.

#include "dialogs/hint_bubble.h"
#include "dialogs/overlay.h"
#include "dialogs/tutor_box.h"
#include "director/controller.h"
#include "levelmap/night.h"
#include "library/ability_button.h"
#include "playtest/gallery.h"
#include "runtime/files.h"

namespace trail::gallery {

void Studio::enter_map(std::string_view level, const std::function<void(Globals&)>& arrange) {
    driver_.start(level);
    if (arrange)
        arrange(game().global);
    game().go_to(Room::Global_map);
    settle(90);
}

void Studio::enter_library(std::string_view level, const std::function<void(Game&)>& arrange) {
    constexpr int rubies = 100;
    driver_.start(level);
    game().global.ruby = rubies;
    if (arrange)
        arrange(game());
    game().go_to(Room::Skill_room);
    settle(90);
}

void Studio::give_book_in_progress(int points_read) {
    constexpr int points = 10;
    Hero_slot& reader = game().global.slot1;
    reader.reading1 = "sport 1";
    reader.reading = game().texts["Book name " + reader.reading1];
    reader.learn = points_read;
    reader.learn_max = points;
}

bool Studio::in_reach(const Ability_button& book) {
    constexpr double bar = 0.21 * view_height + 20;
    return world().view.contains(book.position) && book.position.y - world().view.y > bar;
}

void Studio::read(const Ability_button& book) {
    // Its description opens on the other half of the view, with the read caption on it.
    const Vec2 read_caption{400, book.position.y - world().view.y < view_height / 2 ? 440.0 : 250.0};
    driver_.tap_in_room(book.position);
    settle(20);
    driver_.tap(read_caption);
}

bool Studio::read_a_book() {
    const auto readable = world().first<Ability_button>([&](const Ability_button& book) {
        return book.available && !book.learned && !book.locked && !book.reading && in_reach(book);
    });
    if (!readable)
        return false;
    read(*readable);
    return true;
}

void Studio::bring_night(const std::string& where) {
    constexpr int twilight = 600;
    game().director().time_x = twilight + 2;
    Dark_night* night = world().first<Dark_night>();
    const bool dark = night && driver_.step_until([&] { return night->night; }, 10) &&
                      (night->alpha = 0.99, driver_.step_until([&] { return !night->evening; }, 30));
    if (!dark)
        problem("the night does not fall", where);
}

void Studio::with_config(std::string_view config, const std::function<void()>& shoot) {
    Driver other(driver_.options());
    if (!Disk_files(other.data_folder()).write("config.ini", config))
        return problem("config.ini cannot be written for a game of its own");
    other.restart();
    driver_.swap(other);
    world().canvas.check_texts = true;
    shoot();
    driver_.swap(other);
}

void Studio::take_page(const std::string& name) {
    const auto pages = world().including_inactive<Tutor_box_freeze>();
    if (pages.empty())
        problem("the page does not open", name + ".png");
    check_boxes(world(), pages.empty() ? nullptr : pages.back(), problems_, name + ".png");
    take(name);
}

void Studio::close_boxes() {
    for (Overlay* box : world().including_inactive<Overlay>())
        box->close_and_destroy();
    driver_.step(2);
}

void Studio::close_pages() {
    for (Tutor_box_freeze* box : world().including_inactive<Tutor_box_freeze>())
        box->close_and_destroy();
    for (Tutor_box_unfreeze* bubble : world().including_inactive<Tutor_box_unfreeze>())
        bubble->destroy();
    driver_.step(2);
}

} // namespace trail::gallery
