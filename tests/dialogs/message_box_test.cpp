#include "assets/sounds.h"
#include "dialog_test.h"
#include "dialogs/loss_screen.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutorial.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"

#include <chrono>

namespace trail {
namespace {

using Dialogs = Dialog_test;
using testing::ElementsAre;

TEST_F(Dialogs, EveryKindFitsItsBoxInBothLanguagesAndCanBeClosed) {
    world().canvas.check_texts = true;
    for (const char* language : {"en", "ru"}) {
        for (int level : {5, 12}) {
            play(short_trail, {.level = level});
            game().texts.fill(global().language = language);
            for (const std::string& kind : dialog_kinds()) {
                MessageBox& box = show(kind);
                EXPECT_NE(box.button(Slot::yes), nullptr) << kind;
                box.close_and_destroy();
            }
        }
        for (const std::string& kind : loss_kinds()) {
            show_loss_screen(game(), kind);
            step(210);
            the<Big_monkey>().destroy();
        }
    }
}

TEST_F(Dialogs, ABriefingStopsTheLevelAndItsClosingReleaseReachesNothingBeneath) {
    play(R"(
roads = ["0-1"]
[zones]
0 = { at = [400, 240], has_unit = true }
1 = { at = [400, 366] }
)",
         {.level = 12});
    const MessageBox& box = show("collect_gold");
    EXPECT_EQ(box.text, game().texts["Message collect_gold 3"]);
    EXPECT_EQ(box.try_text, "1");
    EXPECT_FALSE(level_runs());

    ASSERT_EQ(box.button(Slot::yes)->position, zone_position(1));
    choose(box, Slot::yes);
    EXPECT_TRUE(level_runs());
    EXPECT_FALSE(the<Unit>().moving);
}

TEST_F(Dialogs, ABriefingTakesItsTextsFromItsWholeKind) {
    const std::tuple<const char*, int, const char*> cases[]{
        {"collect_gold", 5, "Message collect_gold"},
        {"hurry_til_night+collect_gold", 5, "Message hurry_til_night+collect_gold"},
        {"hurry_til_night+catch_a_deer", 12, "Message hurry_til_night+catch_a_deer 3"},
    };
    for (const auto& [kind, level, main_key] : cases) {
        play(short_trail, {.level = level});
        MessageBox& box = show(kind);
        EXPECT_EQ(box.text, game().texts[main_key]) << kind;
        EXPECT_EQ(box.orange_text, game().texts["Message " + std::string(kind) + " 2"]) << kind;
        EXPECT_FALSE(box.orange_text.empty()) << kind;
        box.close_and_destroy();
    }
}

TEST_F(Dialogs, TheBackKeyClosesSomeKindsAndOpensNothingBehindThem) {
    play(short_trail);
    const std::pair<const char*, bool> cases[]{
        {"collect_gold", true},       {"to_global", true},    {"retry", true},
        {"settings", true},           {"no such kind", true}, {"push", false},
        {"take_more_than_ai", false}, {"locked_book", false}, {"pirate bonus", false},
    };
    for (const auto& [kind, closes] : cases) {
        MessageBox& box = show(kind);
        type(Key::back);
        ASSERT_EQ(count<MessageBox>(), closes ? 0 : 1) << kind;
        if (!closes)
            choose(box, Slot::yes);
    }
}

TEST_F(Dialogs, DialogsOpenedTogetherTakeTurns) {
    play(short_trail);
    open_dialog(game(), "collect_gold");
    const MessageBox& second = show("catch_a_deer");
    EXPECT_FALSE(second.built());

    choose(the<MessageBox>(), Slot::yes);
    step(2);
    EXPECT_FALSE(level_runs());
    choose(second, Slot::yes);
    EXPECT_TRUE(level_runs());
}

TEST_F(Dialogs, ALostPictureIsDrawnAgainWithItsGroundAndTheLevelStaysFrozen) {
    play(short_trail);
    const MessageBox& box = show("collect_gold");
    lose_images();
    step();
    EXPECT_TRUE(global().back_image.exists());
    EXPECT_FALSE(level_runs());
    choose(box, Slot::yes);
    EXPECT_TRUE(level_runs());
}

TEST_F(Dialogs, RetryAsksFirstAndThenStartsTheNextTryWithoutStrength) {
    play(short_trail, {.level = 3});
    const MessageBox& pause = show("to_global");
    choose(pause, Slot::b3);
    step(10);
    EXPECT_FALSE(pause.button(Slot::yes)->active());

    type(Key::back);
    step(3);
    EXPECT_FALSE(level_runs());
    EXPECT_EQ(count<Settings_button>(), 1);

    choose(pause, Slot::b3);
    step(10);
    choose(*world().first<MessageBox>(), Slot::yes);
    step(3);
    skip_to_play();
    EXPECT_EQ(global().level_try[3], 2);
    EXPECT_EQ(the<Unit>().force, 0);
}

TEST_F(Dialogs, ACogLeftAwakeUnderAnotherDialogOpensTheSettingsInItsPlace) {
    show("about");
    tap_in_room(the<Settings_button>().position);
    step(10);
    EXPECT_EQ(count<MessageBox>(), 1);
    EXPECT_TRUE(dialog_open(game(), "settings"));

    play(short_trail, {.level = 3});
    choose(show("to_global"), Slot::b3);
    step(10);
    tap_in_room(the<Settings_button>().position);
    step(10);
    EXPECT_EQ(count<MessageBox>(), 1);
    EXPECT_TRUE(dialog_open(game(), "settings"));
}

// The menu starts afresh in the language chosen, even when the settings opened over the language box are just
// freezing it: the director must not stay asleep in the new menu.
TEST_F(Dialogs, TheMenuWakesAfterALanguageBoxClosedByTheSettingsOpenedOverIt) {
    show("language");
    tap_in_room(the<Settings_button>().position);
    step(12);
    EXPECT_EQ(game().room(), Room::Menu);
    EXPECT_TRUE(director().active());
    EXPECT_EQ(count<MessageBox>(), 0);
}

TEST_F(Dialogs, AVictoryThatWaitedBehindAPauseOutlastsTheSettingsOpenedFromIt) {
    play(short_trail, {.level = 12});
    open_dialog(game(), "to_global");
    step(5);
    open_dialog(game(), "pirate victory");
    const Handle<MessageBox> victory = *world().including_inactive<MessageBox>().back();
    step(5);
    tap_in_room(the<Settings_button>().position);
    step(10);
    choose(*world().including_inactive<MessageBox>().back(), Slot::yes);

    ASSERT_TRUE(step_until([&victory] { return victory && victory->button(Slot::yes); }, 30));
    choose(*victory, Slot::yes);
    EXPECT_TRUE(reach(Room::Global_map));
    EXPECT_EQ(save().text("General", "pirate_discount"), game().config.pirate_code);
}

TEST_F(Dialogs, ABonusLevelCanBeLeftButNotRetried) {
    play(short_trail, {.level = 9, .bonus_slot = 1});
    const MessageBox& pause = show("to_global");
    EXPECT_EQ(pause.button(Slot::b3), nullptr);
    choose(pause, Slot::yes);
    EXPECT_TRUE(reach(Room::Global_map));
    EXPECT_FALSE(global().bonus_playing);
}

TEST_F(Dialogs, ThePauseCornersOpenTheShopAndTheLibraryOnceTheyAreReached) {
    constexpr Vec2 left{40, 30}, right{760, 30};
    const std::tuple<int, Vec2, Room> cases[]{{5, right, Room::Level_room},
                                              {10, left, Room::Level_room},
                                              {6, right, Room::Skill_room},
                                              {11, left, Room::Shop_room}};
    for (const auto& [level, corner, room] : cases) {
        restart();
        play(short_trail, {.level = level});
        show("to_global");
        tap(corner);
        EXPECT_EQ(game().room(), room) << level;
    }
}

TEST_F(Dialogs, ALevelThatWaitedBehindTheLibraryCanGoOnOrBeRetried) {
    play(short_trail, {.level = 7});
    const auto visit_library = [this] {
        show("to_global");
        tap({760, 30});
        step(20);
        world().create<English_box>({}).close();
        ASSERT_TRUE(reach(Room::Level_room));
        step(20);
    };

    visit_library();
    EXPECT_FALSE(level_runs());
    choose(the<MessageBox>(), Slot::no);
    EXPECT_TRUE(level_runs());
    EXPECT_EQ(global().level_try[7], 1);

    visit_library();
    choose(the<MessageBox>(), Slot::b3);
    step(10);
    choose(*world().first<MessageBox>(), Slot::yes);
    step(40);
    EXPECT_EQ(global().level_try[7], 2);
    EXPECT_EQ(count<Unit>(), 1);
}

TEST_F(Dialogs, LeavingForTheMapFromTheShopOrTheLibraryDropsTheWaitingLevel) {
    struct Case {
        int level;
        Vec2 corner;
        Room room;
        const char* page;
    };
    for (const Case& c :
         {Case{11, {40, 30}, Room::Shop_room, "vakuas shop"}, Case{7, {760, 30}, Room::Skill_room, "close library"}}) {
        restart();
        play(short_trail, {.level = c.level});
        const Handle<Unit> waiting_hero = the<Unit>();
        show("to_global");
        tap(c.corner);
        ASSERT_TRUE(reach(c.room)) << c.page;
        show_tutorial(game(), {c.page});
        step(12);
        type(Key::back);
        step(10);
        choose(the<MessageBox>(), Slot::yes);
        ASSERT_TRUE(reach(Room::Global_map)) << c.page;
        EXPECT_FALSE(waiting_hero) << c.page;

        game().go_to(Room::Level_room);
        step(2);
        EXPECT_EQ(count<MessageBox>(), 0) << c.page;
        EXPECT_EQ(global().level_try[c.level], 2) << c.page;
    }
}

TEST_F(Dialogs, SettingsActAtOnceAndAreStoredWhenTheLanguageDialogTakesOver) {
    play(short_trail);
    show("to_global");
    tap_in_room(the<Settings_button>().position);
    step(10);
    ASSERT_EQ(count<MessageBox>(), 1);

    tap_in_room(the<Volume_bar>().position + Vec2{195, 0});
    tap_in_room(the<Music_bar>().position + Vec2{-5, 0});
    tap_in_room(the<Volume_bar>().position + Vec2{Slider::width, 0});
    tap_in_room(the<Vibro_button>().position);
    EXPECT_DOUBLE_EQ(world().audio.gain(sounds::Jump1), 0.2);
    EXPECT_DOUBLE_EQ(world().audio.gain(sounds::Main_music), 0);

    tap_in_room(the<Language_button>().position);
    step(10);
    const Ini& settings = game().settings();
    EXPECT_EQ(settings.number("Settings", "sound_vol"), 0.5);
    EXPECT_EQ(settings.number("Settings", "music_vol", 1), 0);
    EXPECT_EQ(settings.whole("Settings", "vibro"), 1);

    tap_in_room(the<Language_button2>().position);
    choose(the<MessageBox>(), Slot::yes);
    EXPECT_EQ(settings.text("Settings", "language"), "ru");
    EXPECT_EQ(game().texts["Button back"], "Назад");
    EXPECT_EQ(count<Dialog_control>(), 0);
    EXPECT_TRUE(level_runs());
}

TEST_F(Dialogs, HelpAndTheSocialNetworkAreReached) {
    const MessageBox& about = show("about");
    choose(about, Slot::no);
    EXPECT_THAT(machine().web.links, ElementsAre(testing::HasSubstr("/2/help/linux/en/")));
    choose(about, Slot::yes);

    choose(show("facebook_login"), Slot::yes);
    step(2);
    EXPECT_THAT(machine().social.logins, ElementsAre(ElementsAre("publish_actions")));
    choose(show("facebook_send"), Slot::yes);
    EXPECT_EQ(machine().social.posts.size(), 1U);
    EXPECT_EQ(count<MessageBox>(), 0);
}

TEST_F(Dialogs, TheLossCartoonIsShorterAfterTheFirstTryAndLeadsToARetryOrTheMap) {
    play(short_trail, {.level = 3});
    const auto lose = [this] {
        the<Unit>().destroy();
        EXPECT_TRUE(wait_for<Big_monkey>());
        const long opened = world().frame();
        EXPECT_TRUE(wait_for<MessageBox_button>());
        return world().frame() - opened + 1;
    };

    EXPECT_EQ(lose(), 206);
    type(Key::back);
    choose(the<Big_monkey>(), Slot::yes);
    step(3);
    skip_to_play();
    EXPECT_EQ(global().level_try[3], 2);

    EXPECT_EQ(lose(), 80);
    EXPECT_EQ(times_played(sounds::Monkey_snd_lau), 1);
    EXPECT_EQ(times_played(sounds::Lose_sound), 2);
    choose(the<Big_monkey>(), Slot::no);
    EXPECT_TRUE(reach(Room::Global_map));
}

// A developer level's mission may be of any length. Its box shows it at the smallest size, wrapped and spilling over,
// and measures it while it fits it: every frame of the dialog stays far within a frame's time whatever the text's
// shape.
TEST_F(Dialogs, ALongTextIsLaidOutInTimeWhateverItsShape) {
    constexpr std::size_t letters = 200'000;
    const struct {
        const char* shape;
        std::string start, piece; ///< the piece repeated
    } shapes[] = {{"without a blank", "", "abcdefghijklmnopqrstuvwxyz"},
                  {"without a blank after the first word", "Mission: ", "abcdefghijklmnopqrstuvwxyz"},
                  {"in words of 5000 letters", "", std::string(4999, 'w') + ' '},
                  {"in short words", "", "jungle "},
                  {"in short lines", "", "ruby#"}};
    play(short_trail);
    // The check lays out every text that is drawn, as a drawn frame does.
    world().canvas.check_texts = true;
    for (const auto& [shape, start, piece] : shapes) {
        std::string text = start;
        while (text.size() < letters)
            text += piece;
        open_dialog(game(), text);
        double slowest = 0;
        for (int frame = 0; frame < 15; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            step();
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        EXPECT_TRUE(the<MessageBox>().built()) << shape;
        EXPECT_LT(slowest, 0.25) << shape;
        the<MessageBox>().close_and_destroy();
        step();
        // It spills over its box, as it is meant to.
        world().faults.clear();
    }
}

/// The middle of the "locked_book" dialog, where its level stands, drawn live or under a page that opens over it.
std::vector<Colour> locked_book_middle(int level, bool under_a_page) {
    Driver run({.render = true});
    run.start_fixture(short_trail, {.level = 12});
    run.skip_to_play();
    open_dialog(run.game(), "locked_book");
    run.world().including_inactive<MessageBox>().back()->lvx = level;
    run.step(20);
    if (under_a_page) {
        show_tutorial(run.game(), {"hyena"});
        run.step(30);
    }
    const Pixels shot = run.screen();
    std::vector<Colour> pixels;
    for (int y = 2 * 275; y < 2 * 320; ++y)
        for (int x = 2 * 420; x < 2 * 510; ++x)
            pixels.push_back(shot.at(x, y));
    return pixels;
}

TEST(Still_dialog, KeepsNoLevelOfALockedBook) {
    EXPECT_FALSE(locked_book_middle(6, false) == locked_book_middle(47, false)) << "the level is not drawn there";
    EXPECT_TRUE(locked_book_middle(6, true) == locked_book_middle(47, true)) << "the still copy shows the level";
}

} // namespace
} // namespace trail
