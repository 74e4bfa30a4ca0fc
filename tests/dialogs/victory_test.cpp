/*
 * Plays victories from the moment a hero leaves the map to the room that follows, and checks
 * points, rubies, saved values and the bonus gauge. The dialog's Result_tally counts tries,
 * rubies, relic and kills; the total then leaves as a Point_add_obj2 for the gauge, and the tests
 * wait for that object to know that the count is over. Rubies and points are settled early, and
 * the count on the screen merely catches up with them. Level state and kills are therefore written
 * before the dialog opens, except where a test changes them during its first frames on purpose.
 */
#include "assets/sounds.h"
#include "dialog_test.h"
#include "dialogs/loss_screen.h"
#include "dialogs/result_tokens.h"
#include "dialogs/tutorial.h"
#include "heroes/exit_button.h"
#include "heroes/hero_test.h"
#include "heroes/unit.h"
#include "support/screen_area.h"

namespace trail {
namespace {

class Victory : public Dialog_test {
protected:
    /// Runs the tally until its total leaves for the gauge, and returns that.
    int counted_total() {
        // An EXPECT and not an ASSERT, because googletest's fatal checks return without a value
        // and can't be used in a function that returns one.
        EXPECT_TRUE(wait_for<Point_add_obj2>(1000));
        return the<Point_add_obj2>().value;
    }
};

// Starts the level with its briefing still open, and from there on uses nothing but taps and
// dialog choices. A first try is worth 5 points and the ruby on the road 3, which makes the 8 that
// are counted and stored.
TEST_F(Victory, ALevelIsPlayedFromItsBriefingToTheWorldMapByPointerAlone) {
    start_fixture(R"(
mission_text = "collect_gold"
roads = ["0-1-2"]
laying_rubies = [{ road = "0-1" }]
[zones]
0 = { at = [550, 240], has_unit = true }
1 = { at = [700, 240], is_exit = true }
2 = { at = [860, 240] }
)",
                  {.level = 4});
    ASSERT_TRUE(wait_for<MessageBox_button>());
    choose(the<MessageBox>(), Slot::yes);
    step(20);
    tap_zone(1);
    ASSERT_TRUE(step_until([this] { return the<Unit>().node_id == 1 && !the<Unit>().moving; }));
    // The first tap on the zone walked the hero there; this second one, with him standing on it,
    // brings up the exit button.
    tap_zone(1);
    step(20);
    tap_in_room(the<Exit_button>().position);

    ASSERT_TRUE(wait_for<Money>());
    EXPECT_EQ(count<Money>(), 5);
    EXPECT_EQ(counted_total(), 8);
    choose(the<MessageBox>(), Slot::yes);
    EXPECT_TRUE(reach(Room::Global_map));
    EXPECT_TRUE(global().level_passed[4]);
    EXPECT_EQ(global().level_points[4], 8);
    EXPECT_EQ(save().whole("General", "ruby"), 1);
}

TEST_F(Victory, TheCountEndsOnThePointsFixedAtTheStart) {
    struct Case {
        int tries, rubies, relic, hyenas, wolves;
        bool death;
        int points, rubies_won;
    };
    // Five tries and four rubies give 1 + 4 * 3 = 13; a sixth try is still worth 1. A relic adds
    // its number plus two in rubies: relic 4 with one ruby gives 1 + 6 = 7. A death takes 50, but
    // 5 - 50 ends at 0 and not below. Kills of a kind count up to 999, at 3 points each for
    // wolves.
    const Case cases[]{
        {6, 0, 0, 0, 0, false, 1, 0},
        {5, 4, 0, 0, 0, false, 13, 4},
        {2, 1, 4, 3, 1, false, 4 + 3 + 3 + 9, 7},
        {1, 16, 1, 1, 0, true, 5 + 48 - 50 + 3 + 2, 19},
        {1, 0, 0, 0, 0, true, 0, 0},
        {1, 0, 0, 0, 1'000'000'000, false, 5 + 3 * 999, 0}, // an edited save's kills
    };
    for (const Case& c : cases) {
        restart();
        play(short_trail, {.level = 7});
        global().level_try[7] = c.tries;
        global().super_amulet = c.relic;
        the<Unit>().gold = c.rubies;
        // Kept in line with the gold carried, as it would be after collecting the rubies in play.
        director().ruby_points = c.rubies * ruby_one_point;
        save().write("Kills", "hyena", c.hyenas);
        save().write("Kills", "wolf", c.wolves);
        open_dialog(game(), "victory");
        step(9);
        // The hero dies nine frames after the dialog opened, and the points read one frame later
        // already reckon with it. Setting this before the opening would not test that.
        the<Unit>().death = c.death;
        step();

        const Result_tally& tally = *the<MessageBox>().tally;
        EXPECT_EQ(tally.points, c.points);
        // The rubies are credited before the count on the screen has run.
        EXPECT_EQ(global().ruby, c.rubies_won);
        EXPECT_EQ(counted_total(), c.points);
        EXPECT_EQ(tally.ruby_minus, 0);
        EXPECT_FALSE(tally.counter_shown()); // it has gone with the total
    }
}

TEST_F(Victory, TheTryFigureEndsShortOfTheWordsAfterItHoweverManyDigitsItHas) {
    // No try count goes past one digit in play, yet the heading is set for any.
    const std::pair<int, std::string_view> cases[]{{1, "Inscription passed try 1"},
                                                   {4, "Inscription passed try 2"},
                                                   {12, "Inscription passed try 3"},
                                                   {123, "Inscription passed try 3"}};
    for (const char* language : {"en", "ru"})
        for (const auto& [tries, inscription] : cases) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(tries));
            restart();
            play(short_trail, {.level = 12});
            world().canvas.check_texts = true;
            game().texts.fill(global().language = language);
            global().level_try[12] = tries;
            show("victory");
            step();
            const auto& drawn = world().canvas.texts_of_last_frame();
            // The words after the figure give the line; the figure itself is drawn as a text of
            // its own.
            const auto line = std::ranges::find(drawn, game().texts[inscription], &Drawn_text::text);
            ASSERT_NE(line, drawn.end());
            // The same figure may stand in the counters below, but not on the heading's line.
            const auto figure = std::ranges::find_if(drawn, [&](const Drawn_text& one) {
                // Same line means that the vertical centres lie less than the height of the words
                // apart.
                return one.text == std::to_string(tries) &&
                       std::abs(one.inked.box().centre().y - line->covered.centre().y) < line->covered.height;
            });
            ASSERT_NE(figure, drawn.end());
            EXPECT_LT(figure->inked.box().right(), line->inked.box().x);
        }
}

TEST_F(Victory, TheRelicFliesToTheHeroAndOnlyThenShowsItsRubies) {
    play(short_trail, {.level = 12});
    global().super_amulet = 3;
    show("victory");
    const Result_tally& tally = *the<MessageBox>().tally;
    ASSERT_TRUE(wait_for<Super_amulet_add>(1000));
    // Relic 3 is worth five rubies. They stay held back from the display while the relic flies,
    // and ruby_minus falls to 0 on its arrival.
    EXPECT_EQ(tally.ruby_minus, 5);

    Vec2 last{};
    for (int frame = 0; frame < 300 && world().any<Super_amulet_add>(); ++frame) {
        // Noted before each step, since the object is gone once it arrives and its position can't
        // be read then. After the loop this is the last place where it was seen.
        last = the<Super_amulet_add>().position - world().view.origin();
        step();
    }
    EXPECT_LT(distance(last, result_places::portrait), 20);
    EXPECT_EQ(tally.ruby_minus, 0);
}

TEST_F(Victory, NeitherAnEarlyPauseNorAnEarlyOkLosesPointsOrRubies) {
    play(short_trail, {.level = 12});
    global().super_amulet = 2;
    the<Unit>().gold = 1;
    open_dialog(game(), "victory");
    step(2);
    // The pause falls into the second frame and ok into the tenth, well before a count would end.
    // Still, 5 + 3 points and 1 + 4 rubies must reach the map and the save.
    pause();
    step(8);
    choose(the<MessageBox>(), Slot::yes);
    ASSERT_TRUE(reach(Room::Global_map));
    EXPECT_EQ(global().level_points[12], 8);
    EXPECT_EQ(save().whole("General", "ruby"), 5);
}

TEST_F(Victory, AReachedBonusWithholdsOkThroughAPauseAndThenStartsItsLevel) {
    play(short_trail, {.level = 9});
    // The 5 points won here lift 96 to 101, enough for the bonus, so the dialog holds back ok
    // until the gauge has been filled.
    global().level_points[1] = 96;
    const MessageBox& box = show("victory");
    EXPECT_EQ(box.button(Slot::yes), nullptr);

    pause();
    lose_images();
    EXPECT_EQ(counted_total(), 5);
    EXPECT_EQ(times_played(sounds::Happy_music), 0);
    // Has to stop on the very frame in which the total arrives, because the wait is measured from
    // there: after 29 frames nothing has happened, and the thirtieth starts the music.
    ASSERT_TRUE(step_until([this] { return !world().any<Point_add_obj2>(); }, 60));
    step(29);
    EXPECT_EQ(box.button(Slot::yes), nullptr);
    step();
    EXPECT_EQ(times_played(sounds::Happy_music), 1);

    choose(box, Slot::yes);
    step(10);
    EXPECT_EQ(game().room(), Room::Level_room);
    EXPECT_TRUE(global().bonus_playing);
}

TEST_F(Victory, BonusVictoriesSaveTheirMarkerAndTheBalloonsLeadsToTheShop) {
    play(short_trail, {.level = 12});
    choose(show("pirate victory"), Slot::yes);
    step(20);
    EXPECT_EQ(game().room(), Room::Global_map);
    // Compared with the configuration, so the test holds for whatever code is set there.
    EXPECT_EQ(save().text("General", "pirate_discount"), game().config.pirate_code);

    play(short_trail, {.level = 12});
    choose(show("balloon victory"), Slot::yes);
    EXPECT_TRUE(reach(Room::Shop_room));
    EXPECT_EQ(save().text("General", "vakuas_discount"), game().config.vakuas_code);
}

/// What a page that opens over a counted victory keeps of the gauge in its still picture.
struct Still_gauge {
    std::vector<Colour> dial;   ///< where the dial stands under the number on the dialog itself
    std::vector<Colour> number; ///< the box that holds the sum
};

// Wins level 7 with the given points already standing on level 3, lets the total arrive, then
// opens a page above the dialog and reads two parts of the screen. The sum in the gauge is
// other_points + 5.
Still_gauge still_gauge(Driver& run, int other_points) {
    run.start_fixture(short_trail, {.level = 7});
    run.skip_to_play();
    run.global().level_points[3] = other_points;
    open_dialog(run.game(), "victory");
    // The total has to be seen first. Waiting only for its absence would succeed at once, before
    // the count had begun.
    EXPECT_TRUE(run.step_until([&run] { return run.world().any<Point_add_obj2>(); }));
    EXPECT_TRUE(run.step_until([&run] { return !run.world().any<Point_add_obj2>(); }));
    run.step(30);
    show_tutorial(run.game(), {"hyena"});
    run.step(30);

    const Pixels shot = run.screen();
    return {colours_in(shot, {360, 446, 80, 32}), colours_in(shot, {370, 405, 60, 30})};
}

// Two games differ only in their earlier points. The number must differ, which also proves that
// the right part of the screen is read, while the dial must be alike, since needles for 5 and 65
// would stand at different angles. Rendering is on because pixels are compared.
TEST(Still_victory, KeepsTheSumOfTheGaugeInABoxButNotItsDial) {
    Driver near_the_start({.render = true});
    Driver further_on({.render = true});
    const Still_gauge start = still_gauge(near_the_start, 0);
    const Still_gauge on = still_gauge(further_on, 60);
    EXPECT_NE(start.number, on.number) << "the sums 5 and 65 look alike";
    EXPECT_EQ(start.dial, on.dial) << "a needle stands in the still picture";
}

TEST(Bonus_gauge, TheNeedleRunsThroughTheBandOfItsSlot) {
    // The extra brackets keep the preprocessor from splitting the macro's arguments at the comma
    // inside the braces.
    EXPECT_DOUBLE_EQ((Bonus_gauge{95, 1}.needle_angle()), 43.2);
    EXPECT_DOUBLE_EQ((Bonus_gauge{150, 3}.needle_angle()), 142);
    // The bonus of slot 3 is reached at exactly 300.
    EXPECT_FALSE((Bonus_gauge{299, 3}.reached()));
    EXPECT_TRUE((Bonus_gauge{300, 3}.reached()));
}

TEST_F(Victory, ALevelThatAsksForARubyIsWonOnlyByOneCarriedOffTheMap) {
    struct Case {
        std::string_view mission;
        int first_carries; ///< the hero who leaves while the other stands on his exit with a ruby
        int last_carries;  ///< the other, when he dies there
        std::string_view ending;
    };
    // The first element names its type so that the list's type can be deduced; the others are then
    // plain braces.
    for (const Case c : {Case{"collect_gold", 0, 1, "game_over"},
                         {"collect_gold", 0, 0, "game_over"}, // a monkey took his ruby after the other had gone
                         {"collect_gold", 1, 0, "victory"},
                         {"collect_gold", 1, 1, "victory"},
                         {"collect_all_gold", 0, 1, "game_over"},
                         {"", 0, 0, "victory"}}) {
        SCOPED_TRACE(std::string(c.mission) + ", " + std::to_string(c.first_carries) + " rubies carried off, " +
                     std::to_string(c.last_carries) + " left with the dead");
        play("mission_text = \"" + std::string(c.mission) + "\"" + std::string(two_ways_out), {.level = 48});
        Unit& first = *world().including_inactive<Unit>().at(0);
        Unit& last = *world().including_inactive<Unit>().at(1);
        // Confirms which of the two units is which before they are sent to their exits.
        ASSERT_EQ(last.home_node, 3);
        first.gold = c.first_carries;
        last.gold = 1;
        // The collected sum must match what the two carry, as the test sets the gold by hand.
        global().gold_collected = first.gold + last.gold;

        // The second hero goes to his own exit first and waits there, ruby in hand, while the
        // first one leaves the map.
        last.select();
        tap_zone(4);
        ASSERT_TRUE(step_until([&] { return last.node_id == 4 && !last.moving; }));
        first.select();
        tap_zone(1);
        ASSERT_TRUE(step_until([&] { return first.node_id == 1 && !first.moving; }));
        step(6);
        tap_in_room(first.position);
        step(20);
        tap_in_room(the<Exit_button>().position);
        ASSERT_TRUE(step_until([&] { return first.left; }, 200));

        // Takes a stolen ruby out of the sum as well: with last_carries 0 it falls by one, with 1
        // it stays. This comes before the death, so that the ending is judged on the changed
        // values.
        global().gold_collected -= last.gold - c.last_carries;
        last.gold = c.last_carries;
        last.destroy();
        // Waits for either ending, so a wrong one shows up in the checks below and not as a
        // timeout.
        ASSERT_TRUE(step_until([this] { return dialog_open(game(), "victory") || loss_screen_open(game()); }, 300));
        step(30);
        EXPECT_EQ(dialog_open(game(), "victory"), c.ending == "victory");
        // Big_monkey is read only when a loss screen is open. Both checks compare in both
        // directions, so the ending that isn't expected must be absent too.
        EXPECT_EQ(loss_screen_open(game()) && the<Big_monkey>().type == "game_over", c.ending == "game_over");
    }
}

} // namespace
} // namespace trail
