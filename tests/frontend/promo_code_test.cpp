/*
 * Plays the main menu on a scripted platform and checks the promo-code box from its opener to its
 * closing. A test writes a config, runs the menu, taps fixed places in the view and then reads the
 * outcome from the world, the recorded web requests or the drawn texts. Web answers are fed in by
 * hand, so a request stays unanswered until a test replies to it. The box has to be open and ready
 * before its buttons are pressed, which the shared menu helper waits for.
 */
#include "assets/fonts.h"
#include "dialogs/dialogs.h"
#include "dialogs/offers.h"
#include "dialogs/settings_controls.h"
#include "director/prompt_look.h"
#include "frontend/menu.h"
#include "playtest/driver.h"
#include "runtime/prompts.h"
#include "runtime/strings.h"
#include "support/level_test.h"
#include "support/scratch_folder.h"
#include "support/screen_area.h"

#include <gmock/gmock.h>

namespace trail {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Vec2 opener_place{736, 48};
constexpr Vec2 code_field{400, 255};
constexpr Vec2 palm{706, 400};

/// The main menu of a game whose config.ini holds the given lines.
class Menu_with_config {
public:
    // The config has to be on disk before the driver is made, which is why the driver is an
    // optional filled in here and not in the initializer list. The folder is declared before it
    // and so outlives it.
    explicit Menu_with_config(std::string_view config, const std::string& language = "en", bool render = false) {
        folder_.write("config.ini", std::string(config) + "\n");
        run_.emplace(Driver_options{.data_folder = folder_.path(), .language = language, .render = render});
        run().step();
    }

    Driver& run() { return *run_; }
    Scripted_platform::Scripted_web& web() { return run().machine().web; }
    bool box_open() { return code_box_open(run().game()); }
    // Dereferences the first box found, so call it only while one is open; the wait in open_box
    // tests box_open() first for that reason.
    Code_box& box() { return *run().world().first<Code_box>(); }

    /// Taps the opener and waits until the box has put the menu to sleep and shows its buttons.
    void open_box() {
        run().tap(opener_place);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's
        // later lines still run.
        ASSERT_TRUE(run().step_until([&] { return box_open() && box().ready; }, 10));
    }
    void choose(Slot slot) {
        ASSERT_NE(box().button(slot), nullptr);
        run().tap(box().button(slot)->position);
    }
    void send_code(const std::string& code) {
        // The tap comes first because it raises the text prompt that answer() then fills in.
        run().tap(code_field);
        ASSERT_TRUE(run().machine().answer(true, code));
        run().step();
        choose(Slot::yes);
    }
    void answer_last_request(const std::string& action) {
        // A request is answered by its index in the recorded list: with three requests made, the
        // answer carries 2. At least one request must have been made, or the index would be -1.
        run().send(Web_answer{static_cast<int>(web().requests.size()) - 1, 0, "action:" + action + "\r\n"});
        run().step(4);
    }
    std::vector<std::string> requests_for(std::string_view path) {
        std::vector<std::string> found;
        for (const std::string& request : web().requests)
            if (request.find("/" + std::string(path) + "/") != std::string::npos)
                found.push_back(request);
        return found;
    }

private:
    Scratch_folder folder_;
    std::optional<Driver> run_;
};

TEST(Promo_code, its_opener_stands_on_the_menu_only_while_a_web_service_is_set) {
    const std::pair<std::string_view, bool> cases[] = {
        {"", false},
        {"maker_url = https://example.org/", false},
        {with_service, true},
        {"[Settings]\nsite_url = games.example.org\nmaker_url = https://example.org/", true},
    };
    for (const auto& [config, stands] : cases) {
        SCOPED_TRACE(config);
        Menu_with_config menu(config);
        // Inactive objects are counted too, so a button that was merely put to sleep would still
        // fail the cases that expect none.
        EXPECT_EQ(menu.run().world().including_inactive<Promo_button>().size(), stands ? 1 : 0);
        menu.run().tap(palm); // it only swings, and holds every sign for a while
        menu.run().tap(opener_place);
        menu.run().step(10);
        EXPECT_FALSE(menu.box_open()) << "as a sign, the opener waits while a sign is about to act";
        // These frames let the hold that the palm put on the signs run out, so that the same tap
        // now gets through.
        menu.run().step(40);
        menu.run().tap(opener_place);
        menu.run().step(10);
        EXPECT_EQ(menu.box_open(), stands);
        EXPECT_FALSE(dialog_open(menu.run().game()));
        EXPECT_THAT(menu.web().links, testing::IsEmpty()) << "the maker's link stands elsewhere";
    }
}

class Promo_code_language : public testing::TestWithParam<std::string> {};

TEST_P(Promo_code_language, the_opener_reads_whole_inside_the_view) {
    Menu_with_config menu(with_service, GetParam());
    World& world = menu.run().world();
    world.canvas.check_texts = true;
    menu.run().step();
    const std::string& label = menu.run().game().texts["Button promo code"];
    ASSERT_FALSE(label.empty());
    const auto& drawn = world.canvas.texts_of_last_frame();
    const auto found = std::ranges::find(drawn, label, &Drawn_text::text);
    ASSERT_NE(found, drawn.end());
    // The label is drawn at 0.55 of the font's size: one that is 200 wide in the font has to cover
    // 110. A label narrowed to fit would cover less.
    EXPECT_NEAR(found->covered.width, fonts::Font_button.width(label) * 0.55, 0.01) << "the label is not squeezed";
    const Rect& place = found->covered;
    constexpr Rect view{0, 0, view_width, view_height};
    // Widening by a negative amount shrinks the view, so the label must keep a margin from the
    // edges and not merely fit.
    EXPECT_TRUE(view.widened(-6).contains(place))
        << place.x << ", " << place.y << ", " << place.right() << ", " << place.bottom();
    EXPECT_GT(place.y, opener_place.y) << "it stands under its button";
}

INSTANTIATE_TEST_SUITE_P(Languages, Promo_code_language, testing::Values("en", "ru"));

TEST(Promo_code, a_typed_code_is_sent_and_a_refusal_is_shown_until_a_reward_closes_the_box) {
    Menu_with_config menu(with_service);
    menu.web().connected = true;
    menu.open_box();
    EXPECT_FALSE(menu.run().world().first<Exit_game>()) << "the menu sleeps under the box";
    EXPECT_NE(menu.box().button(Slot::b3), nullptr);

    menu.choose(Slot::b3);
    EXPECT_THAT(menu.requests_for("bonus"), ElementsAre(StartsWith("http://games.example.org/")));
    menu.send_code("JUNGLE 7");
    // The code is the last segment of the address, with its space percent-encoded.
    EXPECT_THAT(menu.requests_for("promo"),
                ElementsAre(testing::AllOf(StartsWith("http://games.example.org/"), testing::EndsWith("/JUNGLE%207"))));

    menu.answer_last_request("-1");
    ASSERT_TRUE(menu.box_open());
    EXPECT_EQ(menu.box().answer, menu.run().game().texts["Code used"]);

    menu.send_code("JUNGLE 8");
    menu.answer_last_request("105");
    EXPECT_FALSE(menu.box_open());
    // The list must hold exactly this one entry, which also shows that the refusal before it
    // queued nothing.
    EXPECT_THAT(menu.run().global().bonus_que, ElementsAre("amulet105"));
    EXPECT_TRUE(menu.run().world().first<Exit_game>()) << "the menu is awake again";
    EXPECT_EQ(menu.run().game().room(), Room::Menu);
}

/// Whether the last frame drew the text on one line, as it was typed.
bool drawn_as_typed(Driver& run, std::string_view typed) {
    const auto& drawn = run.world().canvas.texts_of_last_frame();
    return std::ranges::any_of(drawn, [&](const Drawn_text& text) {
        // Compares the lines that the font makes of a drawn text, not the raw string, so the game
        // may escape characters for drawing. A code broken in two gives two lines and does not
        // match.
        return fonts::Font_text.lines(text.text) == std::vector{decode_utf8(typed)};
    });
}

TEST(Promo_code, a_typed_code_is_drawn_as_it_was_typed_on_one_line_in_the_box_and_in_the_entry) {
    for (const std::string code : {"RT/2026?x y#%", "#", "##1", "a\\#b\\"}) {
        SCOPED_TRACE(code);
        Menu_with_config menu(with_service);
        menu.open_box();
        menu.run().world().canvas.check_texts = true;
        menu.run().tap(code_field);
        ASSERT_TRUE(menu.run().machine().answer(true, code));
        menu.run().step(2);
        EXPECT_TRUE(drawn_as_typed(menu.run(), code)) << "in the box";
        EXPECT_THAT(menu.run().world().faults.list(), testing::IsEmpty());

        // The window's own text entry, as it is drawn after the frame.
        draw_prompt(menu.run().game(), Prompt{1, Prompt::Kind::text, "Code?", code});
        menu.run().step();
        EXPECT_TRUE(drawn_as_typed(menu.run(), code)) << "in the entry";
    }
}

TEST(Promo_code, cancel_the_back_key_and_m_close_the_box_and_only_a_press_on_the_bare_menu_quits) {
    const std::pair<std::string_view, std::function<void(Menu_with_config&)>> closers[] = {
        {"cancel", [](Menu_with_config& menu) { menu.choose(Slot::no); }},
        {"back", [](Menu_with_config& menu) { menu.run().type(Key::back); }},
        {"M", [](Menu_with_config& menu) { menu.run().type(key_of('M')); }},
    };
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        Menu_with_config menu(with_service);
        // Does by hand what open_box does, since the back key has to fall between the tap and the
        // moment the box is ready.
        menu.run().tap(opener_place);
        menu.run().type(Key::back); // before the box is up
        EXPECT_FALSE(menu.run().world().quitting());
        ASSERT_TRUE(menu.run().step_until([&] { return menu.box_open() && menu.box().ready; }, 10));

        close(menu);
        menu.run().step(3);
        EXPECT_FALSE(menu.box_open());
        EXPECT_FALSE(menu.run().world().quitting());
        EXPECT_THAT(menu.requests_for("promo"), testing::IsEmpty());

        // The key that closed the box in the second case now finds the bare menu and quits.
        menu.run().type(Key::back);
        EXPECT_TRUE(menu.run().world().quitting());
    }
}

/// The menu's lower left corner, where the settings cog stands, under an open promo-code box.
std::vector<Colour> cog_corner_under_the_box(bool with_cog) {
    // Rendering is switched on because the result is read from the screen's pixels.
    Menu_with_config menu(with_service, "en", true);
    if (!with_cog)
        menu.run().world().first<Settings_button>()->destroy();
    menu.open_box();
    menu.run().step();
    return colours_in(menu.run().screen(), Rect{20, 395, 65, 70});
}

TEST(Still_menu, keeps_its_settings_cog_under_the_promo_code_box) {
    // The two menus differ only in the cog, so equal pictures would mean that it is not drawn
    // under the box.
    EXPECT_FALSE(cog_corner_under_the_box(true) == cog_corner_under_the_box(false));
}

} // namespace
} // namespace trail
