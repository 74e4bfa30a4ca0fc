/*
 * Drives the skill library the way a player does, with presses, moves and taps at screen points
 * and a counted number of frames between them, and then reads the outcome from the objects in the
 * world, the global state and the save. The fixture gets into the library either through a started
 * level or through an advice request, and finds books by their key. Tests that try several cases
 * call restart() between most of them, because rubies, skills and a chosen book would otherwise
 * carry over. Frame counts matter throughout: a release too soon after a move flings the shelves,
 * and a look taken too early sees them still moving.
 */
#include "assets/sounds.h"
#include "dialogs/dialog_test.h"
#include "dialogs/labels.h"
#include "director/profile.h"
#include "frontend/english_box.h"
#include "heroes/unit.h"
#include "library/ability_button.h"
#include "library/flyup_book.h"
#include "library/skill_window.h"

namespace trail {
namespace {

// A chosen book has its captions on the side away from it. Shelves rest with rows at y 180 and
// 370, so a book at 180 is read at y 440 and one at 370 is read at y 250.
constexpr Vec2 read_below{400, 440}, read_above{400, 250}, close_below{700, 440}, top_bar{400, 50};

// Adds the library's gestures to the dialog fixture. The helpers expect nothing about the outcome,
// so tests of refused purchases can use them as well.
class Library_test : public Dialog_test {
protected:
    using Dialog_test::Dialog_test;

    /// From inside a level, through the corner of the pause dialog.
    void open_library(int level, int rubies, int hero = hero_type::jack) {
        // The level is played first because starting it counts as a try, and the tries decide
        // which families of books are open. Rubies are set afterwards, before the library is
        // entered.
        play(short_trail, {.level = level, .hero = hero});
        global().ruby = rubies;
        show("to_global");
        tap({760, 30});
        step(16);
    }
    /// As an advice page does.
    void open_at(std::string key, double fling) {
        // The request is left in the global state before the room changes, since the library takes
        // it up on entry. The 90 frames let the opening fling run out.
        global().skill_book = std::move(key);
        global().skill_inert = fling;
        game().go_to(Room::Skill_room);
        step(90);
    }

    Skill_window& bookcase() { return the<Skill_window>(); }
    Ability_button& book(std::string_view key) {
        // Inactive books are searched too, so a book can be found while it is scrolled away or a
        // dialog is up. An unknown key throws, which one test uses to prove that a volume is
        // present.
        for (Ability_button* found : world().including_inactive<Ability_button>())
            if (found->record.type == key)
                return *found;
        throw std::logic_error("there is no book " + std::string(key));
    }
    // Chooses the book and taps its read caption, whether or not the sale then goes through. The
    // book has to be within the view already; tests scroll to it first where needed.
    void buy(std::string_view key) {
        // The place is copied before the tap, so the side of the caption is judged from where the
        // book stood on its shelf, not from where choosing it may have moved it.
        const Vec2 at = book(key).position;
        tap(at);
        tap(at.y < 260 ? read_below : read_above);
        step(2);
    }
    void drag(double from, double to) {
        press({400, from});
        // The three frames on each side of the move let the finger come to a stop, so the release
        // does not fling. The last 50 frames let the shelves settle on a row.
        step(3);
        move({400, to});
        step(3);
        release({400, to});
        step(50);
    }
};

TEST_F(Library_test, a_book_bought_inside_a_level_changes_the_hero_and_the_level_goes_on) {
    play(short_trail, {.level = 7});
    tap_zone(1);
    // The hero has to be on his way before the pause. Otherwise finding him in the same place
    // later would prove little.
    ASSERT_TRUE(step_until([&] { return the<Unit>().position.x > 450; }));
    global().ruby = 7;
    show("to_global");
    // A handle can be tested later, so the check after the return shows that the same unit
    // survived the visit to the library and was not made anew.
    const Handle<Unit> hero = the<Unit>();
    const Vec2 stood = hero->position;
    const int clock = director().time_x;

    tap({760, 30});
    step(16);
    // The two volumes cost 7 rubies together, which leaves exactly none.
    buy("sport 1");
    buy("sport 2");
    EXPECT_EQ(global().ruby, 0);
    EXPECT_EQ(count<Flyup_book>(), 2);
    tap(top_bar);
    ASSERT_TRUE(reach(Room::Level_room));
    step(20);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->position, stood);
    EXPECT_EQ(director().time_x, clock);

    choose(the<MessageBox>(), Slot::no);
    // The new strength is waited for, up to 200 frames after the pause dialog closes, and not
    // expected at once.
    EXPECT_TRUE(step_until([&] { return hero->force_max == 15; }, 200));
    EXPECT_EQ(hero->node_id, 1);
    // Still one try: coming back from the library resumes the level and does not start it again.
    EXPECT_EQ(global().level_try[7], 1);
    EXPECT_TRUE(level_runs());

    // After the restart the values can come only from the saved profile, so this part checks that
    // the purchases were written.
    restart();
    ASSERT_TRUE(load_profile(game()));
    EXPECT_EQ(global().slot1.sport, 2);
    EXPECT_EQ(global().slot1.force_max, 15);
    EXPECT_EQ(global().ruby, 0);
}

TEST_F(Library_test, each_hero_has_45_books_with_his_own_third_volume) {
    // Indexed by hero number, so the order here must follow the values of hero_type.
    const std::string_view signatures[]{"hunter 3", "shaman 3", "life 3", "search 3"};
    for (int hero = 0; hero < hero_type::count; ++hero) {
        restart();
        open_library(7, 0, hero);
        EXPECT_EQ(count<Ability_button>(), 45);
        EXPECT_NO_THROW(book(signatures[hero]));
    }
}

TEST_F(Library_test, a_tap_reaches_one_book_and_every_book_reaches_the_bands_that_bound_a_scroll) {
    constexpr double tap_reach = 14;
    open_library(7, 0);
    for (Ability_button& one : world().all<Ability_button>()) {
        SCOPED_TRACE(one.record.type);
        const Rect box = one.box().box();
        // Heights are measured from the book's own position, which lies inside its box: more than
        // 20 above it and more than 22 below.
        EXPECT_GT(one.position.y - box.y, 20);
        EXPECT_GT(box.bottom() - one.position.y, 22);
        EXPECT_THAT(box.width / 2, testing::AllOf(testing::Ge(20), testing::Le(36)));
        for (Ability_button& other : world().all<Ability_button>())
            if (&other != &one && other.record.row == one.record.row) {
                // Each box may be reached from up to 14 away. Two boxes more than 28 apart
                // therefore share no point that would reach both.
                EXPECT_GT(one.box().distance_to(other.box()), 2 * tap_reach) << other.record.type;
            }
    }
}

TEST_F(Library_test, a_book_is_not_sold_twice_out_of_order_or_on_credit) {
    open_library(7, 5);
    // The complaints are a running total, so the order of the cases matters. A book already read
    // stays silent, skipping rock 2 adds the first wrong sound, and a price above 5 rubies adds
    // the second.
    for (const auto& [key, complaints] : {std::pair{"rock 1", 0}, {"rock 3", 1}, {"swamp 1", 2}}) {
        buy(key);
        EXPECT_EQ(times_played(sounds::Wrong_sound), complaints) << key;
        // While one book is chosen, a tap on another must neither choose that one nor put the
        // first back.
        tap(book("apple 2").position);
        EXPECT_TRUE(book(key).selected) << key;
        EXPECT_FALSE(book("apple 2").selected) << key;
        tap(close_below);
        step(12);
    }
    EXPECT_EQ(global().ruby, 5);
    EXPECT_EQ(global().slot1.rocker, 1);
    EXPECT_EQ(global().slot1.swamp, 0);
    EXPECT_EQ(book("rock 1").position.x, 60) << "the wiggle ends at home";
}

TEST_F(Library_test, a_family_opens_with_the_first_try_of_its_level) {
    open_library(9, 9);
    // Rows are 190 apart, so this drag takes the shelves up by exactly one row.
    drag(400, 210);
    buy("dig 2");
    step(10);
    EXPECT_EQ(the<MessageBox>().type, "locked_book");
    // The dialog names the level that opens the family. The second half of the test starts that
    // level, 10, and the same book is then sold.
    EXPECT_EQ(the<MessageBox>().lvx, 10);
    EXPECT_EQ(global().slot1.digger, 1);

    restart();
    open_library(10, 9);
    drag(400, 210);
    buy("dig 2");
    EXPECT_EQ(global().slot1.digger, 2);
    EXPECT_EQ(book("river 1").locked, 12);
}

TEST_F(Library_test, the_shelves_come_to_rest_on_a_row_and_stay_within_their_ends) {
    open_library(7, 0);
    const auto expect_on_top = [&](int row) { EXPECT_NEAR(bookcase().row_y(row), 180, 0.2) << row; };
    // Pulls the shelves down past their upper end; they have to spring back to row 0, where there
    // is nothing further up to ride to.
    drag(150, 450);
    expect_on_top(0);
    EXPECT_FALSE(the<English_box>().ride_up);

    for (int presses = 1; presses <= 8; ++presses) {
        tap(English_box::down_arrow, 4);
        step(50);
        // Row 6 is the last that can stand on top, so presses 7 and 8 change nothing. They must
        // not be stored up either: the single press upwards below has to lead straight to row 5.
        expect_on_top(std::min(presses, 6));
    }
    tap(English_box::up_arrow, 4);
    step(50);
    expect_on_top(5);
}

TEST_F(Library_test, behind_a_dialog_each_shelf_rests_under_its_nearest_book_and_comes_back_after) {
    constexpr Vec2 lookout{120, -30};
    constexpr double under_book = 50;
    open_library(12, 500);
    // Moves the shelves off their opening place, so that coming back to it by default would not
    // pass for coming back to where they were.
    drag(450, 300);
    std::vector<double> live;
    for (Book_polka* shelf : world().including_inactive<Book_polka>())
        live.push_back(shelf->position.y);

    MessageBox& box = show("about");
    const std::vector<Ability_button*> books = world().including_inactive<Ability_button>();
    for (Book_polka* shelf : world().including_inactive<Book_polka>()) {
        // Nearness is measured from a point 120 to the right of the shelf's position and 30 above
        // it, not from the position itself.
        const auto away = [&](const Ability_button* book) {
            return distance(book->position, shelf->position + lookout);
        };
        const Ability_button* nearest = *std::ranges::min_element(books, {}, away);
        EXPECT_NEAR(shelf->position.y, nearest->position.y + under_book, 0.01) << nearest->record.type;
    }

    box.close_and_destroy();
    step(2);
    std::vector<double> after;
    for (Book_polka* shelf : world().including_inactive<Book_polka>())
        after.push_back(shelf->position.y);
    // The heights are compared exactly, without a tolerance, so each shelf must return to its very
    // height from before the dialog.
    EXPECT_EQ(after, live);
}

TEST_F(Library_test, a_drag_neither_selects_a_book_nor_leaves_through_the_top_bar) {
    open_library(12, 0);
    // The first end is among the books and the other three lie in the top bar, where a plain tap
    // would leave the library.
    for (const Vec2 end : {Vec2{160, 300}, Vec2{45, 40}, top_bar, Vec2{750, 40}}) {
        press({160, 370});
        step(3);
        move(end);
        step(2);
        release(end);
        step(50);
        ASSERT_EQ(game().room(), Room::Skill_room) << end.x;
        EXPECT_FALSE(bookcase().book_selected) << end.x;
    }
}

// A short drag that ends on a book is a tap on it. The choice stops only the fling: the shelves still come to rest
// on a row, as after a drag on no book, and a fling decided after the choice does not carry the book away.
TEST_F(Library_test, after_a_drag_the_shelves_rest_on_a_row_whether_a_book_is_chosen_or_not) {
    constexpr Vec2 between_books{400, 370};
    constexpr int any_row = -1;
    // The choice depends on the length of the drag: up to 39 here it still counts as a tap, while
    // 70 does not. Where an unchecked fling decides the row, any_row leaves it open.
    const struct {
        const char* key; ///< the book where the drag begins, or none
        double drag;
        int held; ///< frames between the move and the release; with none the two come together, which flings
        bool chosen;
        // For a drag of -35, row 0 is at 145 and row 1 at 335. Row 0 is 35 from the upper place
        // and row 1 is 155 from it, so the shelves go back to row 0.
        int top_row; ///< the row that comes to rest at the upper place
    } drags[] = {
        {"apple 2", -35, 3, true, 0}, // press 160 370, move 160 335, release 160 335
        {"apple 2", 30, 3, true, 0},  {"sport 3", -39, 3, true, 0},      {"rock 1", 25, 3, true, 0},
        {"sport 1", 6, 3, true, 0},   {"apple 2", -35, 0, true, 0},      {"apple 2", -70, 0, false, any_row},
        {nullptr, -35, 3, false, 0},  {nullptr, -35, 0, false, any_row}, {nullptr, -120, 0, false, any_row},
    };
    for (const auto& [key, drag, held, chosen, top_row] : drags) {
        SCOPED_TRACE(testing::Message() << (key ? key : "no book") << " dragged by " << drag << ", held " << held);
        restart();
        open_library(7, 0);
        const Vec2 from = key ? book(key).position : between_books, to = from + Vec2{0, drag};
        press(from);
        step(3);
        move(to);
        step(held);
        release(to);
        step(90);
        EXPECT_EQ(bookcase().book_selected, chosen);
        int resting = 0; ///< the row nearest to the upper place
        for (int row = 1; row < shelf_rows; ++row)
            if (std::abs(bookcase().row_y(row) - 180) < std::abs(bookcase().row_y(resting) - 180))
                resting = row;
        // Checked even where the row itself is left open: wherever a fling ends, some row must
        // stand at the upper place.
        EXPECT_NEAR(bookcase().row_y(resting), 180, 0.1) << "on a row";
        if (top_row != any_row) {
            EXPECT_EQ(resting, top_row);
        }
        // The cases without a key all end here, so the lookups below are not given a null pointer.
        if (!chosen)
            continue;

        tap(book(key).position.y < 260 ? close_below : Vec2{700, 250});
        step(40);
        EXPECT_FALSE(book(key).selected);
        EXPECT_NEAR(bookcase().row_y(resting), 180, 0.1) << "still on its row once the book is put back";
    }
}

// A book chosen while the shelves settle goes with them to their rest. One that the settle takes out of reach, below
// the view or up behind the bar, goes back to its shelf as the settle ends; the others stay chosen and their captions
// answer. Either way the shelves then take the next drag.
TEST_F(Library_test, a_book_chosen_while_the_shelves_settle_stays_in_reach_or_goes_back) {
    enum class Tapped { nothing, chosen, put_back };
    const struct {
        double drag; ///< slowly up from the foot of the view; the shelves then settle towards the nearer rest
        int row;     ///< of the book tapped as they begin to settle
        Tapped then;
    } taps[] = {
        // Settling down: rows 2, 3 and 4 come to rest at 180, 370 and 560.
        {-468, 2, Tapped::chosen},
        {-468, 3, Tapped::chosen},
        {-468, 4, Tapped::put_back},
        // Settling up: rows 1, 2 and 3 come to rest at -10, 180 and 370. The first is too high to be tapped.
        {-300, 1, Tapped::nothing},
        {-300, 2, Tapped::chosen},
        {-300, 3, Tapped::chosen},
    };
    const auto slow_drag = [&](double by) {
        // Clear of the arrows, where a release that did not move flings by a row.
        constexpr double x = 300, from = 475, fastest = 15.6;
        // Splits the way into equal moves of at most 15.6 a frame: 300 takes 20 moves of 15.
        const int moves = static_cast<int>(std::ceil(std::abs(by) / fastest));
        press({x, from});
        step();
        for (int move_to = 1; move_to <= moves; ++move_to) {
            move({x, from + by * move_to / moves});
            step();
        }
        // Held still, so that the release flings nothing.
        step(4);
        release({x, from + by});
        step(4);
    };
    // The books of one who can pay bob up and down, and the settle must look at each height of the bob.
    for (const int rubies : {0, 500}) {
        for (const auto& [drag, row, then] : taps) {
            SCOPED_TRACE(testing::Message() << rubies << " rubies, dragged by " << drag << ", row " << row);
            restart();
            open_library(25, rubies);
            slow_drag(drag);
            const auto in_row = [&](const Ability_button& one) {
                // With rubies in hand, the book must be one that can still be bought, since those
                // are the ones that bob.
                return one.record.row == row && (rubies == 0 || (one.available && !one.learned));
            };
            Ability_button& tapped = *world().first<Ability_button>(in_row);
            // The finger stays at this point for the whole tap while the shelves move on beneath
            // it.
            const Vec2 at = tapped.position;
            const double at_tap = bookcase().y_grid;
            press(at);
            step();
            release(at);
            step(60);
            // Guards the test itself: if the shelves had already settled before the tap, the case
            // would prove nothing.
            EXPECT_GT(std::abs(bookcase().y_grid - at_tap), 40) << "the tap came as they settled";
            EXPECT_EQ(tapped.selected, then == Tapped::chosen);
            EXPECT_EQ(bookcase().book_selected, then == Tapped::chosen);
            if (then == Tapped::chosen) {
                EXPECT_FALSE(tapped.out_of_reach()) << tapped.position.y;
                tap(tapped.position.y < 260 ? close_below : Vec2{700, 250});
                step(2);
                ASSERT_FALSE(bookcase().book_selected) << "its close caption answers";
            }
            const double resting = bookcase().y_grid;
            slow_drag(-150);
            step(60);
            // The drag alone gives 150, so passing that mark takes the settle as well, which adds
            // the remaining 40 to the next row.
            EXPECT_LT(bookcase().y_grid, resting - 150) << "the next drag takes the shelves on by a row";
        }
    }
}

TEST_F(Library_test, advice_opens_the_library_at_its_book) {
    const std::pair<std::string, double> requests[]{{"search 1", -1000}, {"shaman 1", -1000}, {"krot 1", -600},
                                                    {"common 5", -300},  {"amulet 2", -90},   {"rock 3", -8}};
    for (const auto& [key, fling] : requests) {
        restart();
        play(short_trail, {.level = 25});
        global().ruby = 30;
        // Volumes are sold in order, so the third needs the second to have been read.
        global().slot1.rocker = 2;
        open_at(key, fling);
        // The book is chosen on arrival, without a tap. It may rest in either row, hence the
        // choice of caption below.
        ASSERT_TRUE(book(key).selected) << key;
        tap(book(key).position.y < 260 ? read_below : read_above);
        step(2);
        EXPECT_TRUE(book(key).learned) << key;
    }
}

// Some books change a hero's numbers besides his skill, and those numbers are saved as they are changed.
TEST_F(Library_test, books_that_change_a_hero_s_numbers_change_them_in_memory_and_in_the_save) {
    open_library(25, 100);
    // A leftover value that the readings have to overwrite with 0. The default of -1 in the check
    // below keeps a missing entry from passing as that 0.
    save().write("General", "balloon_reload", 77);
    // Within a family the lower volume comes first, or the next would be refused. Digging starts
    // at volume 2 because the hero already has the first.
    for (const char* key : {"dig 2", "dig 3", "search 1", "search 2", "hunter 1", "hunter 2", "sport 1", "sport 2",
                            "sport 3", "common 2"}) {
        Ability_button& reading = book(key);
        // Shifts the grid by the row's distance from the upper place, for example by -190 for a
        // row at 370. Each book is then read at 180, where its caption is below.
        bookcase().y_grid += 180 - bookcase().row_y(reading.record.row);
        step();
        tap(reading.position);
        tap(read_below);
        step(2);
        ASSERT_TRUE(reading.learned) << key;
    }
    const Hero_slot& hero = global().slot1;
    EXPECT_EQ(global().ruby, 100 - 63);
    // The table is filled after all ten readings, so it holds the final values. The factors of
    // smell_speed multiply to 0.52052.
    const struct {
        const char* key;
        double in_memory, kept;
    } numbers[] = {{"digspeed", static_cast<double>(hero.digspeed), 300},
                   {"digcost", static_cast<double>(hero.digcost), 2},
                   {"researchspeed", static_cast<double>(hero.researchspeed), 600},
                   {"researchcost", static_cast<double>(hero.researchcost), 3},
                   {"smell_speed", hero.smell_speed, 1.3 * 0.7 * 0.572},
                   {"force_max", static_cast<double>(hero.force_max), 20}};
    for (const auto& [key, in_memory, kept] : numbers) {
        EXPECT_NEAR(in_memory, kept, 1e-9) << key;
        // The save is held to a looser tolerance than the value in memory.
        EXPECT_NEAR(save().number("Unit 1", key), kept, 1e-6) << key;
    }
    EXPECT_EQ(global().balloon_calls, 5);
    EXPECT_EQ(save().whole("General", "balloon_calls"), 5);
    EXPECT_EQ(save().whole("General", "balloon_reload", -1), 0);
    EXPECT_EQ(save().whole("General", "signal"), 1);
}

TEST_F(Library_test, a_book_in_progress_has_to_be_dropped_first) {
    open_library(7, 8);
    global().slot1.reading = "Fitness";
    global().slot1.reading1 = "sport 1";
    buy("swamp 1");
    step(10);
    EXPECT_EQ(global().ruby, 8);
    // Agreeing drops the old book but does not buy the new one, which stays chosen and needs a
    // second tap on its caption. The dropped book leaves no skill behind.
    choose(the<MessageBox>(), Slot::yes);
    tap(read_below);
    EXPECT_EQ(global().slot1.swamp, 1);
    EXPECT_EQ(global().slot1.sport, 0);
}

// Every book is read by the first hero, so the question is about his book in progress, whichever half the new one
// stands in; the second hero's is never dropped by a reading. However many taps land on the caption, one reading.
TEST_F(Library_test, a_reading_in_progress_goes_only_when_the_player_drops_it_and_a_book_is_paid_once) {
    const struct {
        const char* key;
        bool first_reads, second_reads;
        int taps; ///< on the read caption, all in one frame
    } cases[] = {{"rock 2", true, false, 1}, {"swamp 1", true, false, 1}, {"rock 2", true, true, 1},
                 {"rock 2", false, true, 1}, {"swamp 1", false, true, 1}, {"swamp 1", false, false, 2},
                 {"rock 2", false, true, 3}, {"rock 2", true, false, 2}};
    for (const auto& [key, first_reads, second_reads, taps] : cases) {
        SCOPED_TRACE(testing::Message() << key << (first_reads ? ", first hero reads" : "")
                                        << (second_reads ? ", second hero reads" : "") << ", taps " << taps);
        restart();
        open_library(7, 20);
        // Puts a half-read book into a slot; its name and the 5 of 10 are what the question has to
        // show.
        const auto in_progress = [](Hero_slot& slot, const char* name, const char* book_key) {
            slot.reading = name;
            slot.reading1 = book_key;
            slot.learn = 5;
            slot.learn_max = 10;
        };
        if (first_reads)
            in_progress(global().slot1, "Fitness", "sport 1");
        if (second_reads)
            in_progress(global().slot2, "Apples", "apple 1");
        const int price = book(key).record.night_cost;
        tap(book(key).position);
        for (int tap = 0; tap < taps; ++tap) {
            // No frame passes between these taps, so all of them reach the library before it can
            // react. Inside the loop the counter hides the tap() method.
            press(read_below);
            release(read_below);
        }
        step(12);

        // Nothing has been paid while the question stands, and several taps have still raised just
        // one dialog. The slot's learn_max goes back to 1000 once the book is dropped.
        if (first_reads) {
            EXPECT_EQ(global().ruby, 20);
            EXPECT_EQ(global().slot1.reading1, "sport 1");
            ASSERT_EQ(count<MessageBox>(), 1);
            EXPECT_THAT(the<MessageBox>().text, testing::HasSubstr("Fitness (5 / 10)"));
            choose(the<MessageBox>(), Slot::yes);
            EXPECT_EQ(global().slot1.reading1, "");
            EXPECT_EQ(global().slot1.learn_max, 1000);
            tap(read_below);
        }
        step(2);
        EXPECT_EQ(count<MessageBox>(), 0);
        EXPECT_EQ(global().ruby, 20 - price);
        // One sound of gold and one flying book show a single sale, even after three taps on the
        // caption.
        EXPECT_EQ(times_played(sounds::Gold_sound), 1);
        EXPECT_EQ(count<Flyup_book>(), 1);
        EXPECT_TRUE(book(key).learned);
        EXPECT_EQ(global().slot2.reading1, second_reads ? "apple 1" : "");
        // An idle slot has -1 here, so the second hero is checked both with a book in progress and
        // without one.
        EXPECT_EQ(global().slot2.learn, second_reads ? 5 : -1);
        EXPECT_EQ(save().text("Unit 2", "reading1"), second_reads ? "apple 1" : "");
    }
}

TEST_F(Library_test, taps_on_the_top_bar_finish_a_book_in_progress_for_experience) {
    play(short_trail, {.level = 7});
    Hero_slot& reader = global().slot1;
    reader.reading = "Fitness";
    reader.reading1 = "sport 1";
    reader.learn = 0;
    // Two steps finish the book. The first tap stores progress without giving the skill, the
    // second completes it, and the third finds nothing to pay for: experience goes from 5 to 3,
    // not to 2.
    reader.learn_max = 2;
    global().experience = 5;
    game().go_to(Room::Global_map);
    step(25);

    tap(top_bar);
    EXPECT_EQ(save().whole("Unit 1", "learn"), 1);
    EXPECT_EQ(reader.sport, 0);
    tap(top_bar);
    tap(top_bar);
    EXPECT_EQ(global().experience, 3);
    EXPECT_EQ(save().whole("Unit 1", "force_max"), 12);
    EXPECT_EQ(save().text("Unit 1", "reading1"), "");
    EXPECT_EQ(count<Flyup_book>(), 1);
}

// Every price that a book has, of one digit or two, with few rubies left or many, in both languages.
TEST_F(Library_test, the_price_of_a_book_read_shows_in_the_bar_clear_of_its_rim_the_ruby_counter_and_the_caption) {
    constexpr double rim_margin = 2, apart = 12;
    world().canvas.check_texts = true;
    // Of that drawer only, since the shelves may show the same figures.
    const auto drawn_as = [&](const std::string& text, int drawer) {
        const auto& drawn = world().canvas.texts_of_last_frame();
        const auto found = std::ranges::find_if(
            drawn, [&](const Drawn_text& one) { return one.text == text && one.drawer == drawer; });
        EXPECT_NE(found, drawn.end()) << text;
        return found == drawn.end() ? Area() : found->inked;
    };
    for (const char* language : {"en", "ru"}) {
        // Each price is tried once per language, with the first book that has it, so the set
        // starts empty again for the second language.
        std::set<int> shown;
        for (int hero = 0; hero < hero_type::count; ++hero) {
            const auto not_yet_shown = [&](const Book_record& record) {
                return is_in_library_of(record, hero) && !shown.contains(record.night_cost);
            };
            // A hero whose books add no new price is passed over before the library is opened for
            // him.
            if (std::ranges::none_of(skill_book_table(), not_yet_shown))
                continue;
            open_library(25, 0, hero);
            game().texts.fill(global().language = language);
            for (const Book_record& record : skill_book_table()) {
                // Asked again for each book, because the prices added in this very loop also count
                // as shown.
                if (!not_yet_shown(record))
                    continue;
                shown.insert(record.night_cost);
                for (const int left : {0, 4321}) {
                    SCOPED_TRACE(testing::Message() << language << ", " << record.type << ", " << left << " left");
                    // Makes the book the next one to be read. Without this the second amount of
                    // rubies would meet a book that the first pass had already bought.
                    if (record.special())
                        global().*record.special_skill = false;
                    else
                        global().slot1.*record.skill = record.number - 1;
                    global().ruby = record.night_cost + left;
                    // Skill and rubies were changed directly, so the books have to take up the new
                    // state before the purchase.
                    Ability_button::refresh_all(world());
                    bookcase().y_grid += 180 - bookcase().row_y(record.row);
                    step(2);
                    buy(record.type);
                    ASSERT_EQ(global().ruby, left);

                    const int bar = the<English_box>().id();
                    const Area price = drawn_as("-" + std::to_string(record.night_cost), the<Inscription>().id());
                    const Area counter = drawn_as(std::to_string(left), bar);
                    const Area caption = drawn_as(game().texts["Global map close"], bar);
                    EXPECT_TRUE(English_box::inside_panel(price.box(), rim_margin));
                    // Not so near the other in its line that the two read as one figure or one phrase.
                    const auto read_apart = [&](const Area& other) {
                        const bool in_its_line =
                            price.box().bottom() > other.box().y && price.box().y < other.box().bottom();
                        return !price.touches(other) && (!in_its_line || price.distance_to(other) > apart);
                    };
                    EXPECT_TRUE(read_apart(counter));
                    EXPECT_TRUE(read_apart(caption));
                }
            }
        }
    }
}

TEST_F(Library_test, every_book_s_words_fit_in_both_languages) {
    // The loop below states no expectation of its own; it brings every text to the screen so that
    // the canvas's check, turned on here, can judge it.
    world().canvas.check_texts = true;
    for (const char* language : {"en", "ru"}) {
        game().texts.fill(language);
        for (int hero = 0; hero < hero_type::count; ++hero) {
            open_library(25, 3, hero);
            for (Ability_button& each : world().all<Ability_button>()) {
                bookcase().y_grid += 180 - bookcase().row_y(each.record.row);
                // Chosen by a direct call, so no tap or price gets in the way. The frame after it
                // draws the words, and the book is put back before the next is chosen.
                each.choose();
                step();
                each.put_back();
                step();
            }
        }
    }
}

} // namespace
} // namespace trail
