/*
 * Plays the opening as a player would, from the menu through the logo, the letter, the hero cards
 * and the hero choice to the map and level 1. The fixture's helpers build on each other, each
 * going one screen further, so a test starts at the screen it is about. Most waits count frames,
 * and many of the checks are on those counts, so a change of timing in the front end shows up
 * here. Two plain tests run without the fixture, since they need their own data folder or
 * renderer.
 */
#include "assets/fonts.h"
#include "dialogs/dialogs.h"
#include "dialogs/web_buttons.h"
#include "director/continue_game.h"
#include "director/new_game.h"
#include "director/products.h"
#include "frontend/english_box.h"
#include "frontend/front_end_test.h"
#include "frontend/intro.h"
#include "frontend/letter.h"
#include "frontend/menu.h"
#include "frontend/rooms.h"
#include "frontend/zeppelins.h"
#include "playtest/solver/level_play.h"
#include "playtest/solver/screens.h"
#include "runtime/strings.h"
#include "support/scratch_folder.h"

namespace trail {
namespace {

constexpr Vec2 skip_corner{770, 20};
constexpr Vec2 lower_right{700, 420};
// Serves twice: it turns a hero card in the intro, and it is the place of the button that confirms
// the hero choice.
constexpr Vec2 middle{400, 240};
constexpr Vec2 jack_panel{192, 115};
constexpr Vec2 anna_panel{608, 115};
constexpr Vec2 louis_panel{192, 365};

class Opening_test : public Front_end_test {
protected:
    using Front_end_test::Front_end_test;

    // The first step lets the menu come up, so that there is a New_game sign to find and tap.
    void start_new_game() {
        step();
        tap(the<New_game>().position);
        frames_until_room(Room::Intro_room);
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the first failure
    // reported is the one to look at.
    void reach_letter() {
        start_new_game();
        ASSERT_TRUE(wait_for<Intro2>());
    }
    void reach_hero_selection() {
        reach_letter();
        tap(skip_corner);
        ASSERT_EQ(game().room(), Room::Character_select);
    }
    // Gives -1 when no Intro exists, so a wait on the card number can run on across a change of
    // room, where the<Intro>() would find nothing to read.
    int card() { return world().any<Intro>() ? the<Intro>().card : -1; }
};

TEST_F(Opening_test, the_palm_never_quits_but_holds_the_other_signs) {
    step();
    tap(the<Exit_game>().position - Vec2{0, 70});
    // This tap comes while the palm is still answering, so it must be lost. The 45 frames prove
    // it, since an accepted tap opens the dialog after 30, as the end of the test shows.
    tap(the<About_game>().position);
    step(45);
    EXPECT_FALSE(dialog_open(game()));
    EXPECT_FALSE(world().quitting());

    tap(the<About_game>().position);
    EXPECT_EQ(frames_until([&] { return dialog_open(game(), "about"); }), 30);
}

TEST_F(Opening_test, the_back_key_closes_a_dialog_before_it_quits) {
    step();
    tap(the<About_game>().position);
    // Well past the 30 frames that the dialog takes to open, so the first back key finds it open
    // and the second finds only the menu.
    step(60);
    type(Key::back);
    step(10);
    EXPECT_FALSE(dialog_open(game()));
    EXPECT_FALSE(world().quitting());

    type(Key::back);
    EXPECT_TRUE(world().quitting());
}

TEST_F(Opening_test, no_tap_reaches_two_signs) {
    for (double x = 10; x < view_width; x += 20)
        for (double y = 10; y < view_height; y += 20) {
            // The menu is entered afresh for every point, so that a sign still busy from the last
            // tap is not counted for this one.
            game().go_to(Room::Menu);
            step(2);
            tap({x, y});
            // An open dialog counts as one answer and each busy sign as one more, so a tap that
            // hits two overlapping signs gives 2.
            int answers = dialog_open(game());
            for (const Menu_sign& sign : world().all<Menu_sign>())
                answers += sign.busy();
            ASSERT_LE(answers, 1) << x << ", " << y;
        }
}

TEST(Maker_link, stands_on_the_menu_while_a_web_address_is_set_and_opens_exactly_that) {
    constexpr Vec2 link_place{52, 336};
    // Pairs of config text and the link expected from it; an empty link means that no button may
    // exist. The key counts both before any section and under [Settings], and the address is kept
    // whole, with its own = and & signs.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"maker_url = https://example.org/games?from=menu&lang=en", "https://example.org/games?from=menu&lang=en"},
        {"[Settings]\nmaker_url = http://example.org/", "http://example.org/"},
        // A browser is sent to web pages only.
        {"maker_url = file:///etc/passwd", ""},
        {"maker_url = javascript:alert(1)", ""},
        {"maker_url = example.org", ""},
        // Nor to one that the opener would take as more than one word.
        {"maker_url = https://example.org/a b", ""},
    };
    for (const auto& [config, link] : cases) {
        SCOPED_TRACE(config);
        const Scratch_folder folder;
        folder.write("config.ini", config + "\n");
        Driver run({.data_folder = folder.path()});
        run.step();
        // Inactive buttons are included, so one that is merely switched off still fails the cases
        // without a link.
        const auto buttons = run.world().including_inactive<FBinvite>();
        ASSERT_EQ(buttons.size(), link.empty() ? 0 : 1);
        if (!link.empty()) {
            EXPECT_EQ(buttons.front()->position, link_place);
        }
        // Tapped in every case: without a link the same spot must open nothing, and with one the
        // list must hold it exactly once.
        run.tap(link_place);
        run.step(40);
        EXPECT_EQ(run.machine().web.links, link.empty() ? std::vector<std::string>{} : std::vector{link});
        EXPECT_FALSE(dialog_open(run.game()));
        EXPECT_EQ(run.game().room(), Room::Menu);
    }
}

TEST_F(Opening_test, the_logo_cannot_be_skipped) {
    start_new_game();
    tap(skip_corner);
    // The tap must not shorten the logo: 163 more frames are waited for, and the 2 added for the
    // tap make 165.
    EXPECT_EQ(2 + frames_until([&] { return world().any<Intro2>(); }), 165);
}

TEST_F(Opening_test, a_page_turns_only_when_it_is_finished_and_pressed_in_the_lower_right) {
    reach_letter();
    Intro2& letter = the<Intro2>();
    frames_until([&] { return letter.letter == 5; });
    tap(lower_right, 3);
    EXPECT_TRUE(letter.hurried());
    // From 5 to 9 is four characters in the four frames that pass; hurrying must not make the
    // letter type faster.
    EXPECT_EQ(letter.letter, 9) << "one character a frame, hurried or not";

    frames_until([&] { return letter.available; });
    EXPECT_NEAR(world().view.width, 670, 0.01);
    // As low as lower_right but far to the left, so it is the horizontal place alone that keeps
    // this press from turning the page.
    tap({200, 420});
    step(60);
    EXPECT_EQ(letter.page, Intro2::address);

    tap(lower_right);
    step(44);
    EXPECT_EQ(letter.page, 1);
    EXPECT_FALSE(letter.available);
}

TEST_F(Opening_test, a_card_waits_for_its_caption_and_then_for_a_press) {
    reach_letter();
    // Held down rather than tapped: one long press carries the letter through all its pages to the
    // first card.
    press(lower_right);
    frames_until([&] { return card() == 1; });
    release(lower_right);
    step(70);
    // Too early, as the caption is not finished after 70 frames. The press is dropped, not
    // remembered: 300 frames later the card is still there, though an accepted press turns it in
    // about 138.
    tap(middle);
    step(300);
    ASSERT_EQ(card(), 1);

    tap(middle);
    EXPECT_NEAR(frames_until([&] { return card() == 2; }), 106 + 32, 3);

    // The arrow's corner brings the caption at once.
    tap(lower_right);
    step(20);
    tap(middle);
    EXPECT_TRUE(the<Intro_hand>().go);
}

TEST_F(Opening_test, the_last_pressed_hero_makes_the_first_save) {
    reach_hero_selection();
    // Set beforehand so that the 0 expected for the torch below shows that a new game does not
    // inherit it.
    global().torches = true;
    step(20);
    // No hero is picked yet, so this press of the button must lead nowhere.
    tap(middle);
    tap(jack_panel);
    step(10);
    tap(anna_panel);
    tap(middle);
    ASSERT_TRUE(global().just_started) << "a new choice takes the button away for a moment";

    step(10);
    tap(middle);
    EXPECT_EQ(game().room(), Room::Global_map);
    EXPECT_FALSE(global().just_started);
    EXPECT_EQ(save().whole("Unit 1", "type"), hero_type::anna);
    EXPECT_EQ(save().whole("Unit 1", "swamp"), 1);
    // The fallback of -1 tells a stored 0 from a key that was never written; the torch is read the
    // same way.
    EXPECT_EQ(save().whole("Unit 1", "rocker", -1), 0);
    EXPECT_EQ(save().whole("Unit 2", "type"), hero_type::none);
    EXPECT_EQ(save().whole("General", "torch", -1), 0);
    // One entry, for Anna: Jack, pressed first and then replaced, must leave no trace.
    ASSERT_EQ(global().analize_que.size(), 1u);
    EXPECT_EQ(global().analize_que.front().key, "Anna");
}

TEST_F(Opening_test, the_developer_chooses_two_heroes) {
    reach_hero_selection();
    // Under this profile name a second pick does not replace the first: the heroes fill the two
    // slots in the order pressed.
    global().player_name = game().config.developer_profile;
    step();
    tap(anna_panel);
    tap(louis_panel);
    step(10);
    tap(middle);
    EXPECT_EQ(global().slot1.type, hero_type::anna);
    EXPECT_EQ(global().slot2.type, hero_type::louis);
    EXPECT_EQ(global().slot2.rocker, 1);
    EXPECT_EQ(global().analize_que.size(), 2u);
}

// The player's very first road, by pointer alone, and back again on the next day.
TEST_F(Opening_test, a_new_game_comes_back_from_level_1_to_the_map_and_continues_there_after_a_quit) {
    reach_hero_selection();
    step();
    tap(louis_panel);
    step(10);
    tap(middle);
    // Nothing is tapped after the choice is confirmed, so the map has to lead a new player into
    // level 1 by itself.
    frames_until_room(Room::Level_room);
    ASSERT_EQ(global().level, 1);

    ASSERT_TRUE(solver::play_level(*this, {}).won);
    solver::get_through(*this, "the world map", [&] { return game().room() == Room::Global_map; });
    step(25);
    EXPECT_EQ(the<English_box>().my_level, 2);
    EXPECT_FALSE(world().any<Intro_ship>());

    // From here on, the hero and the level reached have to come out of the save.
    restart();
    step();
    ASSERT_TRUE(the<Continue_game>().ready);
    tap(the<Continue_game>().position);
    frames_until_room(Room::Global_map);
    step(25);
    EXPECT_EQ(global().slot1.type, hero_type::louis);
    EXPECT_EQ(the<English_box>().my_level, 2);
    tap_marker(2);
    // A single frame: the second level opens straight from its marker, with nothing shown in
    // between.
    EXPECT_EQ(frames_until_room(Room::Level_room), 1);
    EXPECT_EQ(global().level, 2);
}

// The developer's discount key in the intro, pressed as a new player might: it begins no save, and the first save
// takes the discount.
TEST_F(Opening_test, the_discount_key_before_the_first_hero_waits_for_the_first_save) {
    start_new_game();
    type(key_of('4'));
    restart();
    step();
    EXPECT_FALSE(the<Continue_game>().ready);
    // With no save the sign is not ready, and a tap on it must leave the player in the menu.
    tap(the<Continue_game>().position);
    step(20);
    EXPECT_EQ(game().room(), Room::Menu);

    reach_hero_selection();
    type(key_of('4'));
    step();
    tap(anna_panel);
    step(10);
    tap(middle);
    frames_until_room(Room::Global_map);
    // Restarting before the checks makes the discount come from the save and not from what the key
    // left in memory.
    restart();
    step();
    tap(the<Continue_game>().position);
    frames_until_room(Room::Global_map);
    EXPECT_EQ(global().slot1.type, hero_type::anna);
    EXPECT_EQ(global().pirate_discount, game().config.pirate_code);
    EXPECT_EQ(discount_step(game()), best_discount_step);
}

class Opening_language_test : public Opening_test, public testing::WithParamInterface<const char*> {
protected:
    Opening_language_test() : Opening_test({.language = GetParam()}) {}
};

// Texts that leave their place are reported as faults on the way.
TEST_P(Opening_language_test, the_pointer_alone_leads_through_the_whole_story_into_level_1) {
    reach_letter();
    press(lower_right);
    // The page number runs past the last page while the letter still exists, so the images are
    // lost in the middle of the passage to the cards.
    frames_until([&] { return the<Intro2>().page > Intro2::last_page; });
    lose_images();
    frames_until([&] { return card() == 1; });
    release(lower_right);
    EXPECT_EQ(world().view, world().bounds());

    // Cards are numbered like the heroes, from 1. After the last one the room changes and card()
    // gives -1, which ends the final wait too.
    for (int hero = 1; hero <= hero_type::count; ++hero) {
        ASSERT_EQ(card(), hero);
        step(90);
        tap(middle);
        frames_until([&] { return card() != hero; });
    }
    ASSERT_EQ(game().room(), Room::Character_select);
    step();
    tap(louis_panel);
    step(30);
    tap(middle);
    frames_until_room(Room::Level_room);
    EXPECT_EQ(global().level, 1);
    EXPECT_EQ(global().introship, 1);
}

TEST_P(Opening_language_test, the_letter_keeps_clear_of_its_pictures_and_the_pen_can_follow_it) {
    // The most lines that each text may take, with # between lines; a limit of 1 therefore allows
    // no # at all.
    const std::pair<const char*, std::size_t> limits[] = {
        {"Intro address", 6}, {"Intro page1", 4},   {"Intro page2", 4},   {"Intro page3", 4},
        {"Intro page4", 3},   {"Intro page5_1", 8}, {"Intro page5_2", 1},
    };
    for (const auto& [key, most_lines] : limits) {
        const auto lines = split(game().texts[key], '#');
        EXPECT_LE(lines.size(), most_lines) << key;
        EXPECT_THAT(lines, testing::Each(testing::Ne(""))) << key;
        // The pen follows the typed characters, so no line may be wrapped.
        for (const std::string& line : lines)
            EXPECT_LE(fonts::Font_intro.width(line), view_width / 1.5) << key << ": " << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Opening_language_test, testing::Values("en", "ru"));

/// Draws nothing, and remembers the pages that it is asked for.
struct Page_log final : Renderer {
    // Pages are compared by address and in any order, but a page loaded twice is listed twice and
    // fails the match.
    std::vector<const Page*> loaded;

    std::unique_ptr<Texture> load(const Page& page) override {
        loaded.push_back(&page);
        return make_target({});
    }
    std::unique_ptr<Texture> make_target(Vec2) override {
        auto texture = std::make_unique<Texture>();
        texture->pixels = {256, 256};
        return texture;
    }
    void set_target(Texture*) override {}
    void clear(Colour, double) override {}
    void draw_triangles(Texture*, std::span<const Vertex>, Blend) override {}
};

TEST(Menu_pages, are_the_pages_that_the_menu_draws_as_it_opens) {
    const Scratch_folder folder;
    // The profile named here is the one whose system.dat is written next; both must exist before
    // the game starts.
    folder.write("settings.ini", "[Settings]\nUsername=system\n");
    folder.write("system.dat", "[General]\nruby=1\n"); // so that Continue_game shows its lettering
    // Each object is handed to a later one, so this order of declaration keeps the folder, files
    // and renderer alive until the game is gone.
    Disk_files files(folder.path());
    Page_log renderer;
    Scripted_platform machine(files, 1, &renderer);
    Game game(machine.platform, {});
    game.run_frame({});
    // Without a ready sign its lettering would not be drawn, and the list of pages would be
    // compared for the wrong menu.
    ASSERT_TRUE(game.world.first<Continue_game>()->ready);
    EXPECT_THAT(renderer.loaded, testing::UnorderedElementsAreArray(menu_pages()));
}

} // namespace
} // namespace trail
