/*
 * Puts tutorial boxes and hint bubbles before a running level, the world map and the library, then
 * checks their words, pictures, places and answers to taps. A Tutor_box_freeze holds the level
 * still until its last page is tapped away, while a Tutor_box_unfreeze is the bubble shown by
 * show_hint_bubble. Tests set up a game with play, bring a page up through open, advance by
 * counted frames with step and then read the box, the texts drawn in the last frame or the global
 * state. Taps are given in window units, whereas tap points and entity positions are in room
 * units, so the view's origin is added or taken away between the two. A reference from open holds
 * until its box is destroyed.
 */
#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "dialog_test.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "frontend/english_box.h"
#include "frontend/level_select.h"
#include "heroes/commands.h"
#include "heroes/frt_button.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/puzzle.h"
#include "library/ability_button.h"
#include "library/skill_window.h"

#include <map>

namespace trail {
namespace {

using Tutorials = Dialog_test;

/// Opens a box with these pages and waits until it shows the first.
Tutor_box_freeze& open(Dialog_test& test, Game& game, std::initializer_list<std::string> pages) {
    show_tutorial(game, pages);
    // Boxes that wait behind another are inactive, so the search includes them; the one asked for
    // last stands at the back.
    Tutor_box_freeze& box = *game.world.including_inactive<Tutor_box_freeze>().back();
    // Eleven frames bring the first page up. Tests that call show_tutorial directly count their
    // own frames instead.
    test.step(11);
    return box;
}

// Goes through the whole page table and bubble table once per language. Expectations cover
// presence, readiness and non-empty words; whether the words fit is left to the canvas, which
// looks at them while frames are drawn.
TEST_F(Tutorials, EveryPageAndBubbleHasItsWordsInBothLanguagesAndTheyStayInTheirBox) {
    world().canvas.check_texts = true;
    play(short_trail, {.level = 12});
    for (const char* language : {"en", "ru"}) {
        // The assignment inside the call sets the language of the global state and hands the same
        // value to the text table, so the two can't differ.
        game().texts.fill(global().language = language);
        for (const std::string& page : tutor_page_keys()) {
            // The hint pages come with their levels, and a level without the words shows no page.
            if (page.starts_with("art") && !game().texts.has("Tutorial " + page))
                continue;
            Tutor_box_freeze& box = open(*this, game(), {page});
            EXPECT_TRUE(box.ready) << page;
            EXPECT_FALSE(box.text().empty()) << page;
            // The box goes, and a frame passes, before the next page is asked for. Otherwise the
            // next one would queue behind it and not be ready after the eleven frames of open.
            box.close_and_destroy();
            step(1);
        }
        for (const Bubble_text& bubble : hint_bubble_texts()) {
            const std::string page(bubble.key);
            show_hint_bubble(game(), page);
            step(2);
            // Exactly one bubble is expected, which also shows that the one of the previous round
            // has gone.
            EXPECT_EQ(count<Tutor_box_unfreeze>(), 1) << page;
            the<Tutor_box_unfreeze>().destroy();
            step(1);
        }
    }
}

/// On a system of its own, for the pages whose words depend on it.
class Tutorials_on : public Dialog_test, public testing::WithParamInterface<System> {
protected:
    // The parameter is already set when googletest constructs the fixture, so GetParam can be used
    // here, before the game starts on that system.
    Tutorials_on() : Dialog_test({.system = GetParam()}) {}
};
INSTANTIATE_TEST_SUITE_P(Systems, Tutorials_on, testing::Values(System::linux_desktop, System::ios));

TEST_P(Tutorials_on, WordsChosenByHeroExperienceOrSystemStayInTheirBoxInBothLanguages) {
    // Runs every hero with experience 0 and 5, because the words of "2_1" change with the hero and
    // those of "read please" with experience. Each pair gets a level of its own through play.
    for (int hero = 0; hero < hero_type::count; ++hero)
        for (const int experience : {0, 5}) {
            play(short_trail, {.level = 12, .hero = hero, .arrange = [&](Globals& g) { g.experience = experience; }});
            world().canvas.check_texts = true;
            for (const char* language : {"en", "ru"}) {
                game().texts.fill(global().language = language);
                for (const char* page : {"2_1", "read please", "speed up"}) {
                    open(*this, game(), {page}).close_and_destroy();
                    step(1);
                }
            }
        }
}

TEST_F(Tutorials, AClosingLabelLeavesInSightWhatItsPageShowsInBothLanguages) {
    play(short_trail, {.level = 12});
    world().canvas.check_texts = true;
    for (const char* language : {"en", "ru"}) {
        game().texts.fill(global().language = language);
        for (const std::string& page : tutor_page_keys()) {
            // Pages that don't lead to the library are passed over, as this is about the closing
            // label that lets a player leave such a page without going there.
            if (!find_tutor_page(page)->leads_to_library())
                continue;
            Tutor_box_freeze& box = open(*this, game(), {page});
            step(); // with the text table of this language
            const std::string& label = game().texts["Button close"];
            const auto& drawn = world().canvas.texts_of_last_frame();
            // Compares the label with the other texts of the frame. A text counts if this box drew
            // it and its words differ from the label's, so the label is not held against itself.
            for (const Drawn_text& near : drawn)
                for (const Drawn_text& other : drawn)
                    if (near.text == label && other.text != label && other.drawer == box.id()) {
                        EXPECT_FALSE(near.inked.touches(other.inked)) << language << " " << page << ": " << other.text;
                    }
            box.close_and_destroy();
            step(1);
        }
    }
}

TEST_F(Tutorials, AMapPageLeavesTheHerosForceInTheTopBarToBeRead) {
    // The arrow of "read please" points up at the force, and the stars of "first points" stand just under it.
    for (const char* page : {"read please", "first points"}) {
        // Both pages start from a fresh game, so what the first leaves on the map can't affect the
        // second.
        restart();
        play(short_trail, {.level = 12});
        game().go_to(Room::Global_map);
        step(60);
        world().canvas.check_texts = true;
        const Tutor_box_freeze& box = open(*this, game(), {page});
        step();
        // The force is looked for as the top bar writes it, the present value and the greatest
        // joined by a slash: 3 of 10 would be "3/10".
        const std::string force = std::to_string(global().slot1.force) + "/" + std::to_string(global().slot1.force_max);
        // While a page is up, the map beneath it is a still picture, so its texts are asked of the
        // box and not of the last frame, which gives the page's own words.
        const std::vector<Drawn_text>& still = box.read_in_picture();
        const auto figure = std::ranges::find(still, force, &Drawn_text::text);
        // Stops the test when nothing was found, since the lines below read through the iterator.
        ASSERT_NE(figure, still.end()) << page << ": the still picture under the page shows no " << force;
        // The same words might come from elsewhere; the drawer proves that this is the figure of
        // the top bar.
        EXPECT_EQ(figure->drawer, the<English_box>().id()) << page;
        for (const Drawn_text& shown : world().canvas.texts_of_last_frame())
            if (shown.drawer == box.id()) {
                EXPECT_FALSE(shown.inked.touches(figure->inked)) << page << ": " << shown.text;
            }
    }
}

TEST_F(Tutorials, EveryPictureThatAPageShowsIsDrawnOverTheWholeView) {
    // Besides the table's own: the second picture of "2_1" and the catacombs behind the card of the mole book.
    std::vector<int> frames{2, 3, 24};
    // Frames may enter the list twice, for instance when a page uses one of the three named above.
    // That costs a repeated comparison and nothing else.
    for (const std::string& page : tutor_page_keys())
        frames.push_back(find_tutor_page(page)->img);
    for (int frame : frames)
        EXPECT_EQ(sprites::Tutor_spr.frame(frame).place.size(), Vec2(view_width, view_height)) << frame;
}

TEST_F(Tutorials, ASpeechBoxStandsClearOfThePictureWindowBesideIt) {
    // The pictures that show their scene in a window; "2_1" shows either of the climbers.
    const std::map<int, Rect> windows{
        {2, sprites::Tutor_spr_climbers_window},     {3, sprites::Tutor_spr_climbers_window},
        {4, sprites::Tutor_spr_bees_window},         {8, sprites::Tutor_spr_hyena_ring_window},
        {10, sprites::Tutor_spr_crocodile_window},   {11, sprites::Tutor_spr_howling_window},
        {18, sprites::Tutor_spr_deer_caught_window}, {22, sprites::Tutor_spr_shaman_window},
        {23, sprites::Tutor_spr_boar_window},        {28, sprites::Tutor_spr_monkey_window},
        {30, sprites::Tutor_spr_collide_window},     {31, sprites::Tutor_spr_ruby_meter_window},
    };
    constexpr double margin = 12; // about as far as the box's glow spreads
    // Measured at the origin, so that a page's box is this one moved by the page's speech point.
    const Rect speech_box = Area(*sprites::Speech_box_spr.shape(0), {}, 1, 0).box();
    for (const std::string& key : tutor_page_keys()) {
        const Tutor_page page = *find_tutor_page(key);
        const auto window = windows.find(page.img);
        // A picture without an entry has no window to keep clear of. A new picture that shows its
        // scene in a window needs a line in the map above, or its page is passed over here.
        if (window == windows.end())
            continue;
        const Rect box = speech_box.moved(page.speech);
        // Widening the box first turns the wanted gap into a plain overlap test: a box that ends
        // 10 units short of the window would fail with the margin of 12.
        EXPECT_FALSE(box.widened(margin).overlaps(window->second))
            << key << ": the box " << box.x << ", " << box.y << " to " << box.right() << ", " << box.bottom();
    }
}

TEST_F(Tutorials, PagesThatDependOnWhoPlaysChooseTheirPictureAndWords) {
    struct Case {
        int hero;
        int experience;
        std::string page;
        int img;
        std::string text;
    };
    // A bar in the text joins two keys, the speaker's name and the words. The unknown page has to
    // stay last, because its box is left open and used after the loop.
    const Case cases[]{
        {hero_type::louis, 0, "2_1", 2, "Character name Louis|Tutorial 2_1_1"},
        {hero_type::doctor, 0, "2_1", 3, "Character name Doctor|Tutorial 2_1_2"},
        {hero_type::jack, 0, "read please", 12, "Tutorial read cannot"},
        {hero_type::jack, 5, "read please", 12, "Tutorial read please"},
        {hero_type::jack, 0, "no such page", 0, ""},
    };
    for (const Case& c : cases) {
        play(short_trail, {.level = 12, .hero = c.hero, .arrange = [&](Globals& g) { g.experience = c.experience; }});
        const Tutor_box_freeze& box = open(*this, game(), {c.page});
        std::string expected;
        // "Character name Louis|Tutorial 2_1_1" is cut at the bar, both halves are looked up and
        // the results are joined with a space. An empty text is not looked up at all, so the
        // unknown page is expected to say nothing.
        if (const auto bar = c.text.find('|'); bar != std::string::npos)
            expected = game().texts[c.text.substr(0, bar)] + " " + game().texts[c.text.substr(bar + 1)];
        else if (!c.text.empty())
            expected = game().texts[c.text];
        EXPECT_EQ(box.layout().img, c.img) << c.page;
        EXPECT_EQ(box.text(), expected) << c.page;
    }
    // A page that no table knows waits for a tap at the lower right, and the tap closes it.
    const Tutor_box_freeze& box = the<Tutor_box_freeze>();
    // This is the box of the last case, still open. Its tap point is in room units, hence the
    // view's origin.
    EXPECT_EQ(box.tap_point(), world().view.origin() + default_tap_point);
    tap({700, 400});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
}

// The place that takes the tap moves with the page: (200, 270) for "deer_1", (670, 120) for
// "deer_2". Taps elsewhere leave the box as it is.
TEST_F(Tutorials, EachPageMovesTheTapToItsSpeechBoxAndTheLastTapWakesTheLevel) {
    play(short_trail, {.level = 12});
    Tutor_box_freeze& box = open(*this, game(), {"deer_1", "deer_2"});
    EXPECT_FALSE(level_runs());
    EXPECT_EQ(box.tap_point(), world().view.origin() + Vec2(200, 270));

    tap({200 + 99, 270 + 80}); // just inside the reach of the speech box
    EXPECT_EQ(box.page(), "deer_2");
    EXPECT_EQ(box.tap_point(), world().view.origin() + Vec2(670, 120));
    // The point that worked for the first page is out of reach now, so the second page stays.
    tap({200, 270});
    EXPECT_EQ(count<Tutor_box_freeze>(), 1);
    tap({670 - 100, 120}); // a hundred units aside is too far
    EXPECT_EQ(count<Tutor_box_freeze>(), 1);
    // The last page's tap destroys the box, so the reference must not be read from here on.
    tap({670, 120});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    EXPECT_TRUE(level_runs());
}

TEST_F(Tutorials, ABookCardSoundsOnceAndItsClosingLabelOnlyClosesTheBox) {
    play(short_trail, {.level = 12});
    const Tutor_box_freeze& guide = open(*this, game(), {"ads gru"});
    EXPECT_EQ(guide.layout().pers, illustration::guide);
    EXPECT_EQ(times_played(sounds::Tutor_sound), 0);
    // Closes the guide's page, so that the next box doesn't have to wait behind it.
    tap({400, 240});

    const Tutor_box_freeze& advice = open(*this, game(), {"ads research"});
    EXPECT_TRUE(advice.leads_to_library());
    // The count was 0 after the guide's page, so the one sound belongs to this card.
    EXPECT_EQ(times_played(sounds::Tutor_sound), 1);
    tap({600, 240 + 180}); // the label lies under the speech box, at any height within 30
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    // Closing by the label must leave no trace: no dialog, no chosen book, and a level that runs
    // again. A tap on the speech box of this same page leads to the library instead.
    EXPECT_EQ(count<MessageBox>(), 0);
    EXPECT_TRUE(global().skill_book.empty());
    EXPECT_TRUE(level_runs());
}

TEST_F(Tutorials, APageOutlivesALostPictureAndThePauseOpenedAboveIt) {
    play(short_trail, {.level = 12});
    const Tutor_box_freeze& box = open(*this, game(), {"quicksand"});
    // The still picture has to come back after the images are lost, within one frame.
    lose_images();
    step();
    EXPECT_TRUE(box.picture_shown());
    EXPECT_FALSE(level_runs());

    // The back key opens the question about leaving above the page. The page turns inactive but is
    // not destroyed, and the answer no gives it back with the level still held; only the tap on
    // the page lets the level go on.
    type(Key::back);
    step(10);
    ASSERT_EQ(count<MessageBox>(), 1);
    EXPECT_EQ(the<MessageBox>().type, "to_global");
    EXPECT_FALSE(box.active());
    choose(the<MessageBox>(), Slot::no);
    step(2);
    EXPECT_TRUE(box.active());
    EXPECT_FALSE(level_runs());
    tap({400, 240});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    EXPECT_TRUE(level_runs());
}

TEST_F(Tutorials, AdviceGivesWayToADialogAndOtherwiseLeadsToItsBook) {
    play(short_trail, {.level = 12});
    show("settings");
    // Asked for directly and not through open, which would hand back a reference to a box that is
    // gone by then: with a dialog up, advice withdraws within two frames.
    show_tutorial(game(), {"ads research"});
    step(2);
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    the<MessageBox>().close_and_destroy();

    open(*this, game(), {"ads research"});
    // This tap lands on the speech box and not on the label below it, so it leads to the library.
    tap({400, 240});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    ASSERT_TRUE(reach(Room::Skill_room));
    EXPECT_EQ(global().skill_inert, -1000);
}

TEST_F(Tutorials, BoxesAskedForOneAfterTheOtherTakeTurnsAndTheTorchLastsTheLevel) {
    play(short_trail, {.level = 12});
    show_tutorial(game(), {"hyena"});
    step(3);
    show_tutorial(game(), {"quicksand"});
    // Three frames and eight make the eleven that open gives a first page, so the first box is
    // ready for its tap while the second still waits.
    step(8);
    ASSERT_EQ(count<Tutor_box_freeze>(), 2);
    const Tutor_box_freeze& second = *world().including_inactive<Tutor_box_freeze>().back();
    EXPECT_FALSE(second.active());
    tap({400, 160});
    step(4);
    // The second box comes up by itself after the first is tapped away, and the level stays held
    // in between.
    EXPECT_TRUE(second.ready);
    EXPECT_FALSE(level_runs());
    tap({400, 240});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);

    EXPECT_FALSE(global().temp_torches);
    open(*this, game(), {"ads torch"});
    tap({400, 240});
    EXPECT_TRUE(global().temp_torches);
    EXPECT_TRUE(level_runs());
}

// A tap on a hint bubble sends it away and reaches nothing under it, whether that answers the press, as the command
// buttons do, or the release. Each control is tapped once without the bubble too, to show that it answers there.
TEST_F(Tutorials, ATapOnABubbleSendsItAwayAndReachesNothingUnderIt) {
    // The clearing on the left lies under the bubbles of that side, the fourth stone under that of the first night.
    constexpr std::string_view clearings = R"(
mistery = "1.2.3.4"
roads = ["0-1", "0-2"]
stones = [[100, 120], [220, 120], [340, 120], [480, 355], [580, 120]]
[zones]
0 = { at = [400, 200], has_unit = true, art_image = 3 }
1 = { at = [130, 380] }
2 = { at = [760, 200] }
)";
    // The unit is looked up at each use, since every arrangement plays a new level and a kept
    // reference would point into the old one. The return type is spelled out because a plain auto
    // would return a copy.
    const auto hero = [this]() -> Unit& { return the<Unit>(); };
    const auto in_view = [this](const Entity& control) { return world().window_point(control.position); };
    const auto play_level = [&] {
        play(clearings, {.level = 12, .arrange = [](Globals& g) { g.tactician = g.culture = true; }});
        hero().force = 7;
    };
    const auto open_commands = [&] {
        play_level();
        tap_in_room(hero().position);
        step(20);
    };
    // Found by page, as two bubbles can be up at once in the case of a bubble beneath another.
    // Gives null when no such bubble stands.
    const auto bubble = [this](std::string_view page) {
        return world().first<Tutor_box_unfreeze>([&](const Tutor_box_unfreeze& any) { return any.page == page; });
    };
    struct Case {
        const char* control;
        const char* bubble;
        std::function<Vec2()> arrange; ///< sets the control up and tells where it stands on the screen
        std::function<bool()> answered;
    };
    const Case cases[] = {
        {"the sleep button, on the press", "force",
         [&] {
             open_commands();
             return in_view(the<Sleep_button>());
         },
         [&] { return hero().has_sleep; }},
        {"the islanders' help, on the press", "morning enemies",
         [&] {
             open_commands();
             return in_view(the<Aborigen_button>());
         },
         [&] { return global().vaku_helped > 0; }},
        {"the fruit button, on the release", "force",
         [&] {
             play_level();
             // One is put in before the zone is tapped; the button has answered when frbar is back
             // at 0.
             hero().frbar = 1;
             tap_zone(2);
             return in_view(the<Frt_button>());
         },
         [&] { return hero().frbar == 0; }},
        {"a stone of the puzzle", "first night",
         [&] {
             play_level();
             // Stones count from zero, so node 3 is the one at (480, 355). A lit stone anywhere
             // counts as an answer.
             begin_puzzle(game(), *zone_of(game(), 0));
             return in_view(*world().first<Mistery_node>([](const Mistery_node& stone) { return stone.node_id == 3; }));
         },
         [&] { return world().first<Mistery_node>([](const Mistery_node& stone) { return stone.lit; }) != nullptr; }},
        {"a clearing", "force",
         [&] {
             play_level();
             return in_view(*zone_of(game(), 1));
         },
         [&] { return hero().moving; }},
        {"a bubble beneath", "force",
         [&] {
             play_level();
             // Shown before "force", so it lies beneath when both are up. A tapped bubble still
             // stands one frame after the tap, which is when the answer is read.
             show_hint_bubble(game(), "piranha");
             return in_view(*bubble("piranha"));
         },
         [&] { return bubble("piranha")->tapped(); }},
        {"a marker of the world map", "global_2",
         [&] {
             play(short_trail, {.level = 9});
             game().go_to(Room::Global_map);
             step(23);
             world().move_view({0, 0}); // which brings the marker under the bubble
             // The level played was 9 already. Setting it to 0 makes sure that a 9 found later
             // comes from the tap on the marker.
             global().level = 0;
             return in_view(*marker_of(world(), 9));
         },
         [&] { return global().level == 9; }},
        {"a book of the library", "library",
         [&] {
             play(short_trail, {.level = 7});
             game().go_to(Room::Skill_room);
             step(20);
             const Rect under_bubble = Rect::around({130, 380}, {80, 50});
             const Ability_button* book = world().first<Ability_button>(
                 [&](const Ability_button& any) { return under_bubble.contains(world().window_point(any.position)); });
             // With no book in that part of the window the zero point is returned, which the loop
             // below takes as nothing to tap and stops on.
             return book ? in_view(*book) : Vec2{};
         },
         [&] { return the<Skill_window>().book_selected; }},
    };
    for (const Case& c : cases) {
        // The bare run comes first and shows that the point does reach the control; without it a
        // tap that missed would pass for one held back by the bubble.
        for (const bool covered : {false, true}) {
            SCOPED_TRACE(std::string(c.control) + (covered ? " under the bubble" : ""));
            const Vec2 point = c.arrange();
            ASSERT_NE(point, Vec2{});
            if (covered)
                show_hint_bubble(game(), c.bubble);
            // Both runs wait equally long, so that the bubble is the one difference between them.
            step(20); // while the bubble comes up
            if (covered) {
                // Makes sure the bubble really covers the point. It is asked in room units, so the
                // view's origin is added to the window point.
                ASSERT_TRUE(bubble(c.bubble)->touches(world().view.origin() + point));
            }
            tap(point);
            step();
            EXPECT_EQ(c.answered(), !covered);
            if (covered) {
                // Looked up again after the tap, and checked for null before it is read.
                const Tutor_box_unfreeze* tapped = bubble(c.bubble);
                EXPECT_TRUE(tapped && tapped->tapped());
            }
        }
    }
}

} // namespace
} // namespace trail
