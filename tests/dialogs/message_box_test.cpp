/*
 * Plays the game's dialogs, offers, tutorial pages and loss screens by tap, key and app pause,
 * frame by frame, and checks which boxes stand and whether the level beneath them runs. A test
 * usually starts a level, opens a box by its kind, steps until its buttons exist, answers with
 * choose and then reads the room, the boxes left or the stored values. A box covered by another
 * goes to sleep but stays in the world, so it is looked up with including_inactive. The last test
 * renders runs of its own and compares colours on the screen.
 */
#include "assets/sounds.h"
#include "dialog_test.h"
#include "dialogs/loss_screen.h"
#include "dialogs/offers.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "dialogs/web_buttons.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "runtime/strings.h"
#include "support/screen_area.h"

#include <chrono>

namespace trail {
namespace {

using Dialogs = Dialog_test;
using testing::ElementsAre;

TEST_F(Dialogs, EveryKindFitsItsBoxInBothLanguagesAndCanBeClosed) {
    world().canvas.check_texts = true;
    for (const char* language : {"en", "ru"}) {
        // A briefing picks its text by level: collect_gold uses its plain text at 5 and the one
        // ending in 3 at 12, so both get laid out.
        for (int level : {5, 12}) {
            play(short_trail, {.level = level});
            // The assignment yields the language it has just set, so the global state and the
            // texts cannot differ.
            game().texts.fill(global().language = language);
            for (const std::string& kind : dialog_kinds()) {
                MessageBox& box = show(kind);
                EXPECT_NE(box.button(Slot::yes), nullptr) << kind;
                box.close_and_destroy();
            }
        }
        for (const std::string& kind : loss_kinds()) {
            show_loss_screen(game(), kind);
            // Long enough for the longest cartoon timed in this file, 206 frames, so its buttons
            // and texts have been drawn too.
            step(210);
            the<Big_monkey>().destroy();
        }
    }
}

TEST_F(Dialogs, ABriefingStopsTheLevelAndItsClosingReleaseReachesNothingBeneath) {
    // Zone 1 lies under the box's yes button, and a road joins it to the hero's zone. A tap that
    // leaked through the closing box would therefore set the hero walking.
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

    // If the button or the zone moved, the tap would miss the zone and the last check would prove
    // nothing.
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
    // A kind joined with a plus is one key, not two: its orange text is looked up under the whole
    // name followed by 2, whatever the level.
    for (const auto& [kind, level, main_key] : cases) {
        play(short_trail, {.level = level});
        MessageBox& box = show(kind);
        EXPECT_EQ(box.text, game().texts[main_key]) << kind;
        EXPECT_EQ(box.orange_text, game().texts["Message " + std::string(kind) + " 2"]) << kind;
        // Without this, a text missing on both sides would compare equal and pass.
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
        // Zero boxes means both that this one closed and that the same press opened no question
        // behind it.
        ASSERT_EQ(count<MessageBox>(), closes ? 0 : 1) << kind;
        // A box that ignores the key is answered by hand, or it would still stand when the next
        // kind is opened.
        if (!closes)
            choose(box, Slot::yes);
    }
}

/// The back key's questions that stand, asleep under another box or not.
int pause_questions(Dialog_test& test) {
    const auto boxes = test.world().including_inactive<MessageBox>();
    return static_cast<int>(std::ranges::count_if(
        boxes, [](const MessageBox* box) { return box->type == "to_global" || box->type == "to_menu"; }));
}

TEST_F(Dialogs, HoweverOftenThePlayerAsksToStopOverABoxOneContinueReturnsToTheLevel) {
    enum class Box { first_try_page, hint_page, briefing, settings };
    struct Case {
        Box box;
        bool app_pause; ///< the presses are app pauses, not the back key
        int presses;
        // Over the settings, one press leaves no question, the second brings one up and the third
        // takes it away. The number is also how many times the player must then choose Continue.
        int questions; ///< standing once the presses are over
    };
    const Case cases[]{
        {Box::first_try_page, false, 1, 1}, {Box::first_try_page, false, 2, 1}, {Box::first_try_page, false, 3, 0},
        {Box::hint_page, false, 1, 1},      {Box::hint_page, false, 2, 1},      {Box::hint_page, false, 3, 0},
        {Box::briefing, false, 1, 1},       {Box::briefing, false, 2, 1},       {Box::briefing, false, 3, 0},
        {Box::settings, false, 1, 0},       {Box::settings, false, 2, 1},       {Box::settings, false, 3, 0},
        {Box::first_try_page, true, 3, 0},  {Box::hint_page, true, 3, 0},       {Box::briefing, true, 3, 0},
        {Box::settings, true, 3, 0},
    };
    // Indexed by the value of Box, so the order must match the enum.
    constexpr std::array box_names{"first-try page", "hint page", "briefing", "settings"};
    for (const Case& c : cases) {
        const std::string name = box_names[static_cast<std::size_t>(c.box)] +
                                 std::string(c.app_pause ? " paused x" : " x") + std::to_string(c.presses);
        // The presses begin while the box is still on its way, as a player who wants to stop does not wait for it.
        switch (c.box) {
        // The fixture is only started, not skipped ahead to play, so the page of the first try is
        // still to come when the presses begin.
        case Box::first_try_page: start_fixture(short_trail, {.level = 13}); break;
        case Box::hint_page:
            play(short_trail, {.level = 12});
            show_hint_page(game(), 1);
            break;
        case Box::briefing:
            play(short_trail, {.level = 12});
            open_dialog(game(), "collect_gold");
            break;
        case Box::settings: // as an app pause opens it
            play(short_trail, {.level = 12});
            pause();
            step();
            break;
        }
        for (int press = 0; press < c.presses; ++press) {
            if (c.app_pause)
                pause();
            else
                type(Key::back);
            step(12);
        }
        EXPECT_EQ(pause_questions(*this), c.questions) << name;
        // Sleeping boxes are counted too, so settings stacked by repeated app pauses would be
        // found.
        EXPECT_LE(std::ranges::count(world().including_inactive<MessageBox>(), "settings", &MessageBox::type), 1)
            << name;

        // Then the player answers whatever shows, until the level goes on.
        int continues = 0;
        // At most one box is answered in a turn. The bound of six makes a question that keeps
        // coming back fail the checks below and not hang the test.
        for (int turn = 0; turn < 6; ++turn) {
            step(12);
            // A built dialog is answered before a tutorial page, which gets its tap only when no
            // such dialog is awake.
            if (const MessageBox* box =
                    world().first<MessageBox>([](const MessageBox& shown) { return shown.built(); })) {
                // On the pause question no means going on with the level; the other boxes here are
                // closed with yes.
                const bool question = box->type == "to_global";
                choose(*box, question ? Slot::no : Slot::yes);
                continues += question;
            } else if (const Tutor_box_freeze* page = world().first<Tutor_box_freeze>()) {
                tap_in_room(page->tap_point());
            }
        }
        // A higher number would mean that questions had been piled on one another and the player
        // had to say Continue to each.
        EXPECT_EQ(continues, c.questions) << name;
        EXPECT_EQ(count<MessageBox>() + count<Tutor_box_freeze>(), 0) << name;
        EXPECT_TRUE(level_runs()) << name;
    }
}

/// The boxes that stand, oldest first: dialogs, offers and the loss screen by their kinds, a tutorial page as "page";
/// the room in brackets first when it is no longer the one given, and "quit" last once the game is quitting.
std::string standing(Dialog_test& test, Room room) {
    std::vector<std::string> state;
    // An empty result therefore means that no box stands and the room is unchanged, while
    // "[Global_map] to_menu" means that the room changed and a question stands there.
    if (test.game().room() != room)
        state.push_back("[" + test.world().plan(static_cast<int>(test.game().room())).name + "]");
    for (const Overlay* box : test.world().including_inactive<Overlay>())
        state.push_back(box->type.empty() ? std::string("page") : box->type);
    if (test.world().quitting())
        state.emplace_back("quit");
    return join(state, " ");
}

// "M" is the back key of a keyboard: each row holds for both keys.
TEST_F(Dialogs, TheBackKeyAndTheKeyMDoTheSameOverEveryBoxOfEveryScreen) {
    struct Case {
        Room room;
        /// A dialog's kind, an offer's, "page", "bubble", "game_over", "retry", "share_us over to_menu" or nothing.
        std::string box;
        std::string after_one;
        std::optional<std::string> after_two; ///< none where the first press quits the game
        // A second press after 12 frames closes the question the first one opened. After 2 frames
        // it must neither close it nor open another, so to_global is expected both times.
        int between = 12;                     ///< frames after the first press, to what is seen and the second press
    };
    const Case cases[]{
        {Room::Level_room, "", "to_global", ""},
        {Room::Level_room, "", "to_global", "to_global", 2},
        {Room::Level_room, "collect_gold", "", "to_global"},
        {Room::Level_room, "to_global", "", "to_global"},
        {Room::Level_room, "retry", "to_global", ""},
        {Room::Level_room, "settings", "", "to_global"},
        {Room::Level_room, "push", "push", "push"},
        {Room::Level_room, "page", "page to_global", "page"},
        {Room::Level_room, "bubble", "to_global", ""},
        {Room::Level_room, "game_over", "game_over", "game_over"},
        {Room::Global_map, "", "to_menu", ""},
        {Room::Global_map, "", "to_menu", "to_menu", 2},
        // The offer's "no" takes the press, and the map asks about the menu all the same.
        {Room::Global_map, "rate_us", "to_menu", ""},
        {Room::Global_map, "rate_us", "to_menu", "to_menu", 2},
        {Room::Global_map, "share_us", "share_us to_menu", "share_us"},
        {Room::Global_map, "share_us", "share_us to_menu", "share_us to_menu", 2},
        {Room::Global_map, "share_us over to_menu", "to_menu share_us", "share_us"},
        {Room::Global_map, "code_submit", "", "to_menu"},
        {Room::Global_map, "page", "page to_menu", "page"},
        {Room::Global_map, "locked_level", "", "to_menu"},
        {Room::Global_map, "to_menu", "", "to_menu"},
        {Room::Skill_room, "", "[Global_map]", "[Global_map] to_menu"},
        {Room::Skill_room, "page", "page to_global", "page"},
        {Room::Skill_room, "locked_book", "locked_book", "locked_book"},
        {Room::Shop_room, "", "[Global_map]", "[Global_map] to_menu"},
        {Room::Shop_room, "page", "page to_global", "page"},
        {Room::Menu, "", "quit", std::nullopt},
        {Room::Menu, "about", "", "quit"},
        {Room::Menu, "settings", "", "quit"},
        {Room::Menu, "language", "", "quit"},
        {Room::Intro_room, "", "[Menu]", "[Menu] quit"},
        {Room::Character_select, "", "[Menu]", "[Menu] quit"},
    };
    for (const Case& c : cases) {
        // Both keys share one expected result, so a row fails by name for the key that differs.
        for (const auto& [key, key_name] : {std::pair(Key::back, " back"), std::pair(key_of('M'), " M")}) {
            const std::string name = world().plan(static_cast<int>(c.room)).name + " " + c.box + key_name +
                                     (c.between < 12 ? " quickly" : "");
            // Boxes, room and quitting are left over from the previous run, so every row and key
            // begins with a new game.
            restart();
            play(short_trail, {.level = 7});
            global().last_room = Room::Global_map;
            game().go_to(c.room);
            step(60);

            // The retry box is reached through the pause question and not by its kind, because
            // that changes the result: the back key then returns to to_global, whereas a retry
            // opened alone closes to nothing.
            if (c.box == "page")
                show_tutorial(game(), {"quicksand"});
            else if (c.box == "bubble")
                show_hint_bubble(game(), "force");
            else if (c.box == "rate_us")
                offer_rating(game());
            else if (c.box == "share_us")
                offer_sharing(game());
            else if (c.box == "share_us over to_menu") {
                // The offer freezes the question before it is built.
                open_dialog(game(), "to_menu");
                step(2);
                offer_sharing(game());
            } else if (c.box == "code_submit")
                open_code_box(game());
            else if (c.box == "game_over")
                show_loss_screen(game(), c.box);
            else if (c.box == "retry")
                choose(show("to_global"), Slot::b3);
            else if (!c.box.empty())
                open_dialog(game(), c.box);
            // Gives the box time to be built; the quick rows shorten only the wait between the two
            // presses.
            step(12);

            type(key);
            step(c.between);
            EXPECT_EQ(standing(*this, c.room), c.after_one) << name;
            // No second press is made once the game is quitting.
            if (!c.after_two)
                continue;
            type(key);
            step(12);
            EXPECT_EQ(standing(*this, c.room), *c.after_two) << name;
        }
    }
}

class Dialogs_on_ios : public Dialog_test {
protected:
    Dialogs_on_ios() : Dialog_test({.system = System::ios}) {}
};

// With no back key, the world map has a button for its question.
TEST_F(Dialogs_on_ios, TheMapsMenuButtonAsksOnceHoweverOftenItIsTapped) {
    play(short_trail, {.level = 3});
    game().go_to(Room::Global_map);
    step(60);
    tap_in_room(the<Gmap_menu_button>().position);
    // The second tap comes only three frames after the first, while the question is still
    // arriving.
    step(3);
    tap_in_room(the<Gmap_menu_button>().position);
    step(10);
    // A second question asleep under the first would be counted here as well.
    EXPECT_EQ(pause_questions(*this), 1);
}

TEST_F(Dialogs, DialogsOpenedTogetherTakeTurns) {
    play(short_trail);
    open_dialog(game(), "collect_gold");
    const MessageBox& second = show("catch_a_deer");
    // It exists but waits its turn, so it has no buttons to choose yet.
    EXPECT_FALSE(second.built());

    choose(the<MessageBox>(), Slot::yes);
    step(2);
    // The level must not run in the gap between the first box closing and the second being built.
    EXPECT_FALSE(level_runs());
    choose(second, Slot::yes);
    EXPECT_TRUE(level_runs());
}

TEST_F(Dialogs, ALostPictureIsDrawnAgainWithItsGroundAndTheLevelStaysFrozen) {
    play(short_trail);
    const MessageBox& box = show("collect_gold");
    // The level under a dialog is shown from a stored picture. After a loss it has to be drawn
    // again, and waking the level for that must not leave it running.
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
    // The pause stays beneath the retry question with its buttons asleep, so a tap cannot answer
    // both.
    EXPECT_FALSE(pause.button(Slot::yes)->active());

    type(Key::back);
    step(3);
    EXPECT_FALSE(level_runs());
    // Going back from the question restores the pause with its one cog and does not add a second.
    EXPECT_EQ(count<Settings_button>(), 1);

    choose(pause, Slot::b3);
    step(10);
    // The pause is still in the world but asleep, so first finds the retry question on top of it.
    choose(*world().first<MessageBox>(), Slot::yes);
    step(3);
    skip_to_play();
    EXPECT_EQ(global().level_try[3], 2);
    // A retry counts as the second try and gives the hero no strength to start with.
    EXPECT_EQ(the<Unit>().force, 0);
}

// The cog belongs to the dialog beneath and still takes taps. First it is tapped with only the
// about box open, then with the retry question lying over the pause. Both times the settings must
// end up as the only box, not as one more on the pile.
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
    // Covers the settings opening, the language box closing under them and the menu starting
    // again.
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
    // A handle, unlike a reference, turns empty if the box is destroyed, so the wait below can
    // tell a lost victory from a late one.
    const Handle<MessageBox> victory = *world().including_inactive<MessageBox>().back();
    step(5);
    tap_in_room(the<Settings_button>().position);
    step(10);
    // The newest box is last in the list, and here that is the settings.
    choose(*world().including_inactive<MessageBox>().back(), Slot::yes);

    // The victory was opened behind the pause and then behind the settings; its yes button appears
    // only when its turn comes.
    ASSERT_TRUE(step_until([&victory] { return victory && victory->button(Slot::yes); }, 30));
    choose(*victory, Slot::yes);
    EXPECT_TRUE(reach(Room::Global_map));
    // The code is stored through the victory's own answer, so it would be missing had the box been
    // dropped on the way.
    EXPECT_EQ(save().text("General", "pirate_discount"), game().config.pirate_code);
}

TEST_F(Dialogs, ABonusLevelCanBeLeftButNotRetried) {
    play(short_trail, {.level = 9, .bonus_slot = 1});
    const MessageBox& pause = show("to_global");
    // The retry button is not there at all, which differs from the sleeping button of a covered
    // pause.
    EXPECT_EQ(pause.button(Slot::b3), nullptr);
    choose(pause, Slot::yes);
    EXPECT_TRUE(reach(Room::Global_map));
    EXPECT_FALSE(global().bonus_playing);
}

TEST_F(Dialogs, ThePauseCornersOpenTheShopAndTheLibraryOnceTheyAreReached) {
    constexpr Vec2 left{40, 30}, right{760, 30};
    // The levels lie on either side of each limit: the right corner does nothing at 5 and leads to
    // Skill_room at 6, the left does nothing at 10 and leads to Shop_room at 11.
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
    // Goes from the pause into the library by the right corner and comes back by closing a box
    // made for the purpose. The assertion inside returns only from this lambda, so the test itself
    // would go on after a failure.
    const auto visit_library = [this] {
        show("to_global");
        tap({760, 30});
        step(20);
        world().create<English_box>({}).close();
        ASSERT_TRUE(reach(Room::Level_room));
        step(20);
    };

    visit_library();
    // The pause question is still waiting after the visit, and it keeps the level frozen.
    EXPECT_FALSE(level_runs());
    choose(the<MessageBox>(), Slot::no);
    EXPECT_TRUE(level_runs());
    // Still the first try: the level that waited went on and was not started anew.
    EXPECT_EQ(global().level_try[7], 1);

    visit_library();
    choose(the<MessageBox>(), Slot::b3);
    step(10);
    choose(*world().first<MessageBox>(), Slot::yes);
    step(40);
    EXPECT_EQ(global().level_try[7], 2);
    // One hero only, so the level that had been waiting was cleared away before the new try began.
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
        // Follows the hero of the paused level into the other room; it turns empty when that level
        // is dropped.
        const Handle<Unit> waiting_hero = the<Unit>();
        show("to_global");
        tap(c.corner);
        ASSERT_TRUE(reach(c.room)) << c.page;
        // In these rooms the back key alone goes straight to the map. With a page open it asks the
        // to_global question, which is the way out tested here.
        show_tutorial(game(), {c.page});
        step(12);
        type(Key::back);
        step(10);
        choose(the<MessageBox>(), Slot::yes);
        ASSERT_TRUE(reach(Room::Global_map)) << c.page;
        EXPECT_FALSE(waiting_hero) << c.page;

        // Entering again must start a new try, the second. If the old level had survived, its
        // pause box would stand here and the count would still be 1.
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
    // The gains are read while the settings box is still open: the sliders act on the audio at
    // once, before the box is left.
    EXPECT_DOUBLE_EQ(world().audio.gain(sounds::Jump1), 0.2);
    EXPECT_DOUBLE_EQ(world().audio.gain(sounds::Main_music), 0);

    tap_in_room(the<Language_button>().position);
    step(10);
    const Ini& settings = game().settings();
    EXPECT_EQ(settings.number("Settings", "sound_vol"), 0.5);
    // The fallback of 1 would be returned if nothing had been stored, so 0 proves that silence
    // itself was written.
    EXPECT_EQ(settings.number("Settings", "music_vol", 1), 0);
    EXPECT_EQ(settings.whole("Settings", "vibro"), 1);

    tap_in_room(the<Language_button2>().position);
    choose(the<MessageBox>(), Slot::yes);
    // The name settings refers to the live store, so it also sees what was written after it was
    // bound.
    EXPECT_EQ(settings.text("Settings", "language"), "ru");
    EXPECT_EQ(game().texts["Button back"], "Назад");
    // No slider or button of the settings may outlive its box, even though another dialog took
    // over from it.
    EXPECT_EQ(count<Dialog_control>(), 0);
    EXPECT_TRUE(level_runs());
}

// Needs a configuration with a service and a connected machine, set before the about box opens.
// Its no button opens the help, whose address carries the system and the language, and leaves the
// box standing for the yes button to close.
TEST_F(Dialogs, HelpAndTheSocialNetworkAreReached) {
    start_over_with_config(with_service);
    machine().web.connected = true;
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
    // Removes the hero to lose the level and returns the length of the cartoon, from its opening
    // to the first button. One is added so that the opening frame counts as well.
    const auto lose = [this] {
        the<Unit>().destroy();
        EXPECT_TRUE(wait_for<Big_monkey>());
        const long opened = world().frame();
        EXPECT_TRUE(wait_for<MessageBox_button>());
        return world().frame() - opened + 1;
    };

    EXPECT_EQ(lose(), 206);
    // The back key does nothing on the loss screen, so the retry button can still be chosen
    // afterwards.
    type(Key::back);
    choose(the<Big_monkey>(), Slot::yes);
    step(3);
    skip_to_play();
    EXPECT_EQ(global().level_try[3], 2);

    EXPECT_EQ(lose(), 80);
    // The counts run over both losses: the losing sound is heard in each, the laugh in only one.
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
        // Whole pieces are added until the limit is reached or passed: 7693 alphabets of 26 give
        // 200,018 letters, while 40 words of 5000 give exactly 200,000.
        while (text.size() < letters)
            text += piece;
        // A text that is no known kind is shown as the message itself.
        open_dialog(game(), text);
        double slowest = 0;
        for (int frame = 0; frame < 15; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            step();
            // The slowest frame is kept, not the average, so a single long layout among 15 frames
            // is not hidden by the quick ones.
            slowest =
                std::max(slowest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        // Makes sure the box was built within the timed frames; otherwise the layout would have
        // escaped the measurement.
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
    // Has a driver of its own that renders, since colours are read back from the screen.
    Driver run({.render = true});
    run.start_fixture(short_trail, {.level = 12});
    run.skip_to_play();
    open_dialog(run.game(), "locked_book");
    // The level is set before the frames in which the box is built and drawn, so the number
    // appears from the start.
    run.world().including_inactive<MessageBox>().back()->lvx = level;
    run.step(20);
    if (under_a_page) {
        // The page freezes the dialog, which from then on is seen as a still copy.
        show_tutorial(run.game(), {"hyena"});
        run.step(30);
    }
    return colours_in(run.screen(), Rect{420, 275, 90, 45});
}

TEST(Still_dialog, KeepsNoLevelOfALockedBook) {
    // Proves first that the rectangle really covers the number: 6 and 47 must look different when
    // drawn live. Without this, the comparison under the page would pass even if it looked at an
    // empty spot.
    EXPECT_FALSE(locked_book_middle(6, false) == locked_book_middle(47, false)) << "the level is not drawn there";
    EXPECT_TRUE(locked_book_middle(6, true) == locked_book_middle(47, true)) << "the still copy shows the level";
}

} // namespace
} // namespace trail
