#include "assets/sounds.h"
#include "assets/sprites/dialogs.h"
#include "dialog_test.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"

#include <map>

namespace trail {
namespace {

using Tutorials = Dialog_test;

/// Opens a box with these pages and waits until it shows the first.
Tutor_box_freeze& open(Dialog_test& test, Game& game, std::initializer_list<std::string> pages) {
    show_tutorial(game, pages);
    Tutor_box_freeze& box = *game.world.including_inactive<Tutor_box_freeze>().back();
    test.step(11);
    return box;
}

TEST_F(Tutorials, EveryPageAndBubbleHasItsWordsInBothLanguagesAndTheyStayInTheirBox) {
    world().canvas.check_texts = true;
    play(short_trail, {.level = 12});
    for (const char* language : {"en", "ru"}) {
        game().texts.fill(global().language = language);
        for (const std::string& page : tutor_page_keys()) {
            // The hint pages come with their levels, and a level without the words shows no page.
            if (page.starts_with("art") && !game().texts.has("Tutorial " + page))
                continue;
            Tutor_box_freeze& box = open(*this, game(), {page});
            EXPECT_TRUE(box.ready) << page;
            EXPECT_FALSE(box.text().empty()) << page;
            box.close_and_destroy();
            step(1);
        }
        for (const Bubble_text& bubble : hint_bubble_texts()) {
            const std::string page(bubble.key);
            show_hint_bubble(game(), page);
            step(2);
            EXPECT_EQ(count<Tutor_box_unfreeze>(), 1) << page;
            the<Tutor_box_unfreeze>().destroy();
            step(1);
        }
    }
}

/// On a system of its own, for the pages whose words depend on it.
class Tutorials_on : public Dialog_test, public testing::WithParamInterface<System> {
protected:
    Tutorials_on() : Dialog_test({.system = GetParam()}) {}
};
INSTANTIATE_TEST_SUITE_P(Systems, Tutorials_on, testing::Values(System::linux_desktop, System::ios));

TEST_P(Tutorials_on, WordsChosenByHeroExperienceOrSystemStayInTheirBoxInBothLanguages) {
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
            if (!find_tutor_page(page)->leads_to_library())
                continue;
            Tutor_box_freeze& box = open(*this, game(), {page});
            step(); // with the text table of this language
            const std::string& label = game().texts["Button close"];
            const auto& drawn = world().canvas.texts_of_last_frame();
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

TEST_F(Tutorials, EveryPictureThatAPageShowsIsDrawnOverTheWholeView) {
    // Besides the table's own: the second picture of "2_1" and the catacombs behind the card of the mole book.
    std::vector<int> frames{2, 3, 24};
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
    const Rect speech_box = Area(*sprites::Speech_box_spr.shape(0), {}, 1, 0).box();
    for (const std::string& key : tutor_page_keys()) {
        const Tutor_page page = *find_tutor_page(key);
        const auto window = windows.find(page.img);
        if (window == windows.end())
            continue;
        const Rect box = speech_box.moved(page.speech);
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
        if (const auto bar = c.text.find('|'); bar != std::string::npos)
            expected = game().texts[c.text.substr(0, bar)] + " " + game().texts[c.text.substr(bar + 1)];
        else if (!c.text.empty())
            expected = game().texts[c.text];
        EXPECT_EQ(box.layout().img, c.img) << c.page;
        EXPECT_EQ(box.text(), expected) << c.page;
    }
    // A page that no table knows waits for a tap at the lower right, and the tap closes it.
    const Tutor_box_freeze& box = the<Tutor_box_freeze>();
    EXPECT_EQ(box.tap_point(), world().view.origin() + default_tap_point);
    tap({700, 400});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
}

TEST_F(Tutorials, EachPageMovesTheTapToItsSpeechBoxAndTheLastTapWakesTheLevel) {
    play(short_trail, {.level = 12});
    Tutor_box_freeze& box = open(*this, game(), {"deer_1", "deer_2"});
    EXPECT_FALSE(level_runs());
    EXPECT_EQ(box.tap_point(), world().view.origin() + Vec2(200, 270));

    tap({200 + 99, 270 + 80}); // just inside the reach of the speech box
    EXPECT_EQ(box.page(), "deer_2");
    EXPECT_EQ(box.tap_point(), world().view.origin() + Vec2(670, 120));
    tap({200, 270});
    EXPECT_EQ(count<Tutor_box_freeze>(), 1);
    tap({670 - 100, 120}); // a hundred units aside is too far
    EXPECT_EQ(count<Tutor_box_freeze>(), 1);
    tap({670, 120});
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    EXPECT_TRUE(level_runs());
}

TEST_F(Tutorials, ABookCardSoundsOnceAndItsClosingLabelOnlyClosesTheBox) {
    play(short_trail, {.level = 12});
    const Tutor_box_freeze& guide = open(*this, game(), {"ads gru"});
    EXPECT_EQ(guide.layout().pers, illustration::guide);
    EXPECT_EQ(times_played(sounds::Tutor_sound), 0);
    tap({400, 240});

    const Tutor_box_freeze& advice = open(*this, game(), {"ads research"});
    EXPECT_TRUE(advice.leads_to_library());
    EXPECT_EQ(times_played(sounds::Tutor_sound), 1);
    tap({600, 240 + 180}); // the label lies under the speech box, at any height within 30
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    EXPECT_EQ(count<MessageBox>(), 0);
    EXPECT_TRUE(global().skill_book.empty());
    EXPECT_TRUE(level_runs());
}

TEST_F(Tutorials, APageOutlivesALostPictureAndThePauseOpenedAboveIt) {
    play(short_trail, {.level = 12});
    const Tutor_box_freeze& box = open(*this, game(), {"quicksand"});
    lose_images();
    step();
    EXPECT_TRUE(box.picture_shown());
    EXPECT_FALSE(level_runs());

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
    show_tutorial(game(), {"ads research"});
    step(2);
    EXPECT_EQ(count<Tutor_box_freeze>(), 0);
    the<MessageBox>().close_and_destroy();

    open(*this, game(), {"ads research"});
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
    step(8);
    ASSERT_EQ(count<Tutor_box_freeze>(), 2);
    const Tutor_box_freeze& second = *world().including_inactive<Tutor_box_freeze>().back();
    EXPECT_FALSE(second.active());
    tap({400, 160});
    step(4);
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

} // namespace
} // namespace trail
