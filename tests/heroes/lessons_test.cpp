/*
 * Checks at which moments the tutorial pages open and when they stay away. The tests build a level
 * of two clearings, set the flag or counter that makes a lesson due, and then act as the player or
 * the level would. The name of the first page to open within a limit of frames is compared with
 * the expected one, an empty name standing for no box at all.
 */
#include "creatures/bee.h"
#include "dialogs/tutor_box.h"
#include "heroes/frt_button.h"
#include "heroes/hero_test.h"
#include "levelmap/fruit.h"

namespace trail {
namespace {

class Hero_lessons : public Hero_test {
protected:
    /// The page of the first tutorial box that opens within that many frames; empty when none does.
    std::string page_within(int frames) {
        return wait_for<Tutor_box_freeze>(frames) ? the<Tutor_box_freeze>().images.front() : "";
    }
};

TEST_F(Hero_lessons, come_at_their_moment_and_only_while_pending) {
    struct Case {
        std::string page;
        Lesson lesson;
        int level;
        std::string toml;
        // Runs after the level of its case is built, so it looks up the hero when called and must
        // not hold on to one from an earlier level.
        std::function<void()> act;
    };
    const auto walk = [this] { tap_zone(1); };
    const auto dig = [this] { command<Dig_button>(); };
    const Case cases[] = {
        {"quicksand", Lesson::quicksand, 3, two_clearings("", "", "quicksand = true"), walk},
        {"frfr", Lesson::fruit_shot, 11, two_clearings(), walk},
        {"frfr 2", Lesson::fruit_found, 11, two_clearings(), [this] { world().create<Fruit_lay>(hero().position); }},
        {"death player", Lesson::death_player, 3, two_clearings(), [this] { hero().destroy(); }},
        {"ads amulet", Lesson::ads_amulet, 12, two_clearings("", "gold = 2"), dig},
        {"ads research", Lesson::ads_research, 12, two_clearings("", "art_image = 1"), dig},
        {"ads honey", Lesson::ads_honey, 17, two_clearings("", "apples = 1"), [this] { command<Apple_button>(); }},
        {"ads barrier swamp", Lesson::ads_barrier, 3, two_clearings("swamps = ['0-1']"),
         [this] {
             // One assignment gives him a ruby and sets the collision count to 1 before he walks
             // into the swamp.
             hero().gold = global().barrier_collide = 1;
             tap_zone(1);
         }},
        {"ads vakuas", Lesson::ads_vakuas, 3, two_clearings("", "", "has_enemy = true, enemy_type = 'vakuas'"),
         [this] { global().shoes = true; }},
    };
    for (const Case& c : cases) {
        for (const bool pending : {true, false}) {
            SCOPED_TRACE(c.page);
            play(c.toml, {.level = c.level});
            if (pending)
                global().tutorials.set(c.lesson);
            c.act();
            EXPECT_EQ(page_within(460), pending ? c.page : "");
            // In the pending pass the showing itself must clear the flag; in the other pass the
            // act must not raise it.
            EXPECT_FALSE(global().tutorials.pending(c.lesson));
        }
    }
}

TEST_F(Hero_lessons, every_third_wrong_way_and_deadly_sting_brings_advice) {
    for (const int before : {1, 2}) {
        play(two_clearings("blocks = ['0-1']"), {.level = 7});
        // The counter is preset to spare the earlier walks: from 1 this is the second wrong way
        // and brings nothing, from 2 it is the third and brings the page.
        save().write("General", "wrong_way", before);
        tap_zone(1);
        EXPECT_EQ(page_within(100), before == 2 ? "ads local help" : "");

        play(two_clearings(), {.level = 7});
        global().bee_death = before;
        hero().force = 3;
        world().create<Bee>(hero().position);
        EXPECT_EQ(page_within(5), before == 2 ? "ads bees" : "");
    }
}

TEST_F(Hero_lessons, an_empty_fruit_button_offers_the_book_until_it_is_read) {
    for (const bool read : {false, true}) {
        play(two_clearings(), {.level = 12});
        global().hyena_learned = read;
        tap_zone(1);
        step(30);
        tap_in_room(the<Frt_button>().position);
        EXPECT_EQ(page_within(5), read ? "" : "ads fr");
    }
}

TEST_F(Hero_lessons, the_exit_arrow_is_shown_for_two_presses) {
    // The clearing he starts on is itself an exit, so the button is offered without a walk.
    play(two_clearings("mission_text = 'collect_gold'", "is_exit = true"), {.level = 3});
    // The flag counts down: after the first press the lesson is still pending, after the second it
    // is not.
    global().tutorials.flags[static_cast<std::size_t>(Lesson::exit_arrow)] = 2;
    for (const bool still_pending : {true, false}) {
        command<Exit_button>();
        skip_to_play();
        EXPECT_EQ(global().tutorials.pending(Lesson::exit_arrow), still_pending);
    }
}

} // namespace
} // namespace trail
