// The gallery's pictures of the rooms, each staged where a player meets it: the menu, also with its promo-code box,
// the intro step by step, the choice of heroes, the world map, the library with books read, and the shop.

#include "dialogs/dialogs.h"
#include "dialogs/offers.h"
#include "frontend/english_box.h"
#include "frontend/intro.h"
#include "frontend/letter.h"
#include "frontend/menu.h"
#include "library/ability_button.h"
#include "library/flyup_book.h"
#include "library/skill_window.h"
#include "playtest/gallery.h"

namespace trail::gallery {
namespace {

/// The menu of a game that has a web service to send a promo code to, with the button in its corner, and the box
/// that a tap on the button opens over the menu.
void shoot_promo_code(Studio& studio) {
    constexpr std::string_view with_service = "site_url = games.example.org\n";
    constexpr int waiting_frames = 60;
    studio.with_config(with_service, [&studio] {
        studio.settle(120);
        studio.take("room-menu-promo-code");
        const Promo_button* button = studio.world().first<Promo_button>();
        if (!button)
            return studio.problem("the menu shows no promo-code button", "room-menu-promo-code.png");
        studio.driver().tap_in_room(button->position);
        const auto box = [&studio] {
            return studio.world().first<Code_box>([](const Code_box& shown) { return shown.ready; });
        };
        if (!studio.driver().step_until([&] { return box() != nullptr; }, waiting_frames))
            return studio.problem("the promo-code box does not open", "offer-code.png");
        studio.settle();
        check_boxes(studio.world(), box(), studio.problems(), "offer-code.png");
        studio.take("offer-code");
    });
}

/// The intro as a player goes through it: the logo, the first words, the letter written page by page and turned by a
/// press in the lower right, its fold into the envelope, and the four heroes' cards, each sent off by a press once its
/// caption stands.
void shoot_intro(Studio& studio) {
    constexpr int waiting_frames = 3000;
    constexpr Vec2 turning_point{600, 400}; ///< in the lower right quarter, where a press turns the letter's page
    World& world = studio.world();
    Driver& driver = studio.driver();
    studio.game().go_to(Room::Intro_room);
    studio.settle(90);
    studio.take("room-intro-1");
    // The game's first words, white on black, once the flash that brings them has faded and before the desk shows.
    constexpr int letter_written = 300, flash_frames = 40;
    const auto letter = [&] { return world.first<Intro2>(); };
    int frames = 0;
    for (; !letter() && frames < letter_written - flash_frames; ++frames)
        driver.step();
    studio.settle(flash_frames);
    studio.take("room-intro-opening");
    studio.settle(letter_written - flash_frames - frames);
    studio.take("room-intro-2");
    for (int page = Intro2::address; page <= Intro2::last_page; ++page) {
        const std::string name = page == Intro2::address ? "room-intro-3" : "room-intro-page-" + std::to_string(page);
        if (!driver.step_until([&] { return letter() && letter()->page == page && letter()->available; },
                               waiting_frames))
            return studio.problem("the letter's page " + std::to_string(page) + " is never finished", name + ".png");
        studio.settle(20);
        check_letter_page(world, studio.problems(), name + ".png");
        studio.take(name);
        driver.tap(turning_point);
    }
    for (const auto& [frames, name] :
         {std::pair{15, "room-intro-fold-1"}, {55, "room-intro-fold-2"}, {50, "room-intro-fold-3"}}) {
        studio.settle(frames);
        studio.take(name);
    }
    for (int card = Intro::first_hero; card < Intro::first_hero + hero_type::count; ++card) {
        const std::string name = "room-intro-card-" + std::to_string(card);
        const auto shown = [&] { return world.first<Intro>([&](const Intro& intro) { return intro.card == card; }); };
        if (!driver.step_until([&] { return shown() != nullptr; }, waiting_frames))
            return studio.problem("the hero card " + std::to_string(card) + " does not come", name + ".png");
        studio.settle(110);
        studio.take(name);
        driver.tap({view_width / 2, view_height / 2});
        if (card == Intro::first_hero) {
            // The hand brings the letter, and it flashes open.
            studio.settle(60);
            studio.take(name + "-hand");
        }
    }
    if (!driver.step_until([&] { return studio.game().room() == Room::Character_select; }, waiting_frames))
        studio.problem("the intro does not end in the choice of heroes", "room-intro-card-4.png");
}

void shoot_library_read(Studio& studio, const Ability_button* book, const std::string& name) {
    if (!book)
        return studio.problem("no book can be read", name + ".png");
    World& world = studio.world();
    Driver& driver = studio.driver();
    // The card of a book read before has flown off.
    if (!driver.step_until([&] { return !world.first<Flyup_book>(); }))
        return studio.problem("the card of a book read stays", name + ".png");
    // Its row at the upper rest, in reach wherever it stood.
    constexpr double upper_rest = 180;
    Skill_window& bookcase = *world.first<Skill_window>();
    bookcase.y_grid += upper_rest - bookcase.row_y(book->record.row);
    driver.step(2);
    studio.read(*book);
    studio.settle(10);
    check_price(world, studio.problems(), name + ".png");
    studio.take(name);
}

/// Books read, each with its price shown in the top bar: the first that can be read in sight, and the dearest,
/// whose price has two digits.
void shoot_library_reads(Studio& studio) {
    constexpr int counted_rubies = 100;
    World& world = studio.world();
    studio.game().global.ruby = counted_rubies;
    Ability_button::refresh_all(world);
    studio.driver().step(2);
    const auto readable = [](const Ability_button& book) { return book.available && !book.learned && !book.locked; };
    const Ability_button* in_sight = world.first<Ability_button>(
        [&](const Ability_button& book) { return readable(book) && world.view.contains(book.position); });
    shoot_library_read(studio, in_sight, "room-library-read");
    const Ability_button* dearest = nullptr;
    for (const Ability_button& book : world.all<Ability_button>())
        if (readable(book) && (!dearest || book.record.night_cost > dearest->record.night_cost))
            dearest = &book;
    shoot_library_read(studio, dearest, "room-library-read-dearest");
}

/// The map as it stands, as a first arrival finds it, with the comic and with the closing flight.
void shoot_world_map(Studio& studio) {
    studio.enter_map(play_level);
    if (offer_open(studio.game()))
        studio.take("room-world-map-offer");
    studio.close_boxes();
    studio.take_whole_room("room-world-map");

    studio.enter_map("1", [](Globals& global) { global.introship = 1; });
    studio.take("room-world-map-arrival");
    studio.enter_map(std::to_string(comic_level));
    studio.take("room-world-map-comic-1");
    studio.settle(240);
    studio.take("room-world-map-comic-2");
    studio.enter_map(std::to_string(last_campaign_level + 1));
    studio.settle(120);
    studio.take("room-world-map-ending");
}

} // namespace

void shoot_rooms(Studio& studio) {
    studio.settle(120);
    studio.take("room-menu");
    shoot_promo_code(studio);
    shoot_intro(studio);
    for (const bool first : {true, false}) {
        studio.game().global.just_started = first;
        studio.game().go_to(Room::Character_select);
        studio.settle(90);
        studio.take(first ? "room-character-select" : "room-character-select-second");
    }

    shoot_world_map(studio);
    studio.game().go_to(Room::Skill_room);
    studio.settle(90);
    studio.take("room-library");
    shoot_library_reads(studio);
    studio.game().go_to(Room::Shop_room);
    studio.settle(90);
    studio.take("room-shop");
    studio.game().save().write("Pirate_shop", "Product 2", 1);
    studio.game().go_to(Room::Shop_room);
    studio.settle(90);
    studio.take("room-shop-sold");
}

} // namespace trail::gallery
