/*
 * Checks what the game remembers about rubies between tries of a level, and how the stone puzzle
 * judges a run of taps. The ruby tests change the world or the save, restart the room through a
 * shared helper and look at what was rebuilt. The puzzle tests open the puzzle on the hero's zone,
 * turn strings of digits into taps on stones, and read the outcome from the save, the global state
 * or the puzzle's own node.
 */
#include "assets/sounds.h"
#include "heroes/unit.h"
#include "levelmap/markers.h"
#include "levelmap/node.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "support/level_test.h"

namespace trail {
namespace {

class Rubies : public Level_test {
protected:
    // Returns once the hero stands still, so a following walk is not refused because he is still
    // on his way.
    void walk_to(int zone) {
        tap_zone(zone);
        ASSERT_TRUE(step_until([this] { return !the<Unit>().moving; }));
    }
    // Restarts the room but keeps the save, so whatever differs from a first start comes from the
    // saved records. The steps around the skip let the new room build its objects before a test
    // counts them.
    void try_again() {
        world().restart_room();
        step(3);
        skip_to_play();
        step(5);
    }
};

TEST_F(Rubies, MarkersOfWalkedRoadsStayGoneAndTheRestGoWithTheLastPile) {
    play(R"(
roads = ["0-1-2", "0-3"]
invisible_rubies = [{ road = "1-2", along = 0.7 }]
hidden_roads = ["0-1", "0-3", "0-3"]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [250, 240] }
2 = { at = [400, 240] }
3 = { at = [100, 100] }
)",
         {.level = 4});
    step(5);
    EXPECT_EQ(count<Hidden_road>(), 2) << "of two on one spot only one stays";
    walk_to(1);
    try_again();
    EXPECT_TRUE(the<Ruby_laying_obj>().hidden());
    ASSERT_EQ(count<Hidden_road>(), 1);
    EXPECT_EQ(the<Hidden_road>().num, 4);

    // The hidden pile lies 0.7 along the road from zone 1 to zone 2, at x = 250 + 0.7 * 150 = 355,
    // so the hero passes it on this second walk. No one has walked the road 0-3, so its marker can
    // only go because the last pile did.
    walk_to(1);
    walk_to(2);
    step(62);
    EXPECT_EQ(the<Unit>().gold, 1);
    EXPECT_EQ(count<Hidden_road>(), 0);
    EXPECT_FALSE(save().has("Laying_ruby 1"));
}

TEST_F(Rubies, TakingAPileLeavesItsNeighbourInTheSave) {
    play(short_trail, {.level = 4});
    // The two piles lie one unit apart, so taking the first must remove its own record and not the
    // one of a pile close by.
    auto& first = drop_rubies(game(), {100, 100}, 1);
    drop_rubies(game(), {101, 100}, 2, true).reveal();
    first.take();
    try_again();
    ASSERT_EQ(count<Ruby_laying_obj>(), 1);
    EXPECT_EQ(the<Ruby_laying_obj>().num, 2);
    EXPECT_FALSE(the<Ruby_laying_obj>().hidden());
}

TEST_F(Rubies, AnEditedPileComesBackOnTheMapAndWithinReason) {
    play(short_trail, {.level = 4});
    drop_rubies(game(), {100, 100}, 1);
    // Each value is far out of range and must be brought to its nearest limit: num to 99, X to 0,
    // Y to the bottom of the room and alpha to 1.
    for (const auto& [key, value] : {std::pair{"num", 1e9}, {"X", -1e300}, {"Y", 1e300}, {"alpha", 7.0}})
        save().write("Laying_ruby 1", key, value);
    try_again();
    const Ruby_laying_obj& pile = the<Ruby_laying_obj>();
    EXPECT_EQ(pile.num, 99);
    EXPECT_EQ(pile.position, Vec2(0, world().bounds().bottom()));
    EXPECT_EQ(pile.alpha, 1);
}

TEST_F(Rubies, AMeterRevealsItsDigitAndDoesSoSilentlyOnLaterTries) {
    play("meters = [{ zone = 1, dst = 3 }]" + std::string(short_trail), {.level = 4});
    EXPECT_FALSE(zone_of(game(), 1)->discovered);
    walk_to(1);
    try_again();
    EXPECT_EQ(zone_of(game(), 1)->ruby_dist, 3);
    EXPECT_EQ(count<Amulet_meter>(), 0);
    // The count covers both tries: the sound belongs to the first reveal, and the rebuilt zone
    // shows its digit without it.
    EXPECT_EQ(times_played(sounds::Bubble_sound), 1);
}

class Puzzle : public Level_test {
protected:
    void begin(int search_skill) {
        play(R"(
mistery = "1.2.3.4"
roads = ["0-1"]
stones = [[100, 120], [220, 120], [340, 120], [460, 120], [580, 120]]
[zones]
0 = { at = [400, 340], has_unit = true, art_image = 3 }
1 = { at = [550, 340] }
)",
             {.level = 4, .skills = {{"search", search_skill}}});
        begin_puzzle(game(), *zone_of(game(), 0));
    }
    void tap_stones(std::string_view ids) {
        // A digit is the index of a stone in the row, so '3' taps x = 100 + 120 * 3 = 460. Stone 0
        // is not part of the cycle.
        for (const char id : ids)
            tap({100 + 120.0 * (id - '0'), 120});
        step(2);
    }
};

TEST_F(Puzzle, IsSolvedByTheCycleFromAnyStoneInEitherDirection) {
    struct Case {
        std::string_view taps;
        int skill;
        bool won, still_shown;
    };
    // A win needs the closing tap on the first stone: 34123 wins, while 1234 leaves the puzzle
    // open. In 1121341 the repeated taps on 1 do no harm. The run 123141 jumps from 3 to 1, which
    // ends the puzzle at skill 1 but is forgiven at skill 3; 12310 is lost even at skill 3.
    for (const Case& c : {Case{"34123", 1, true, false}, Case{"21432", 1, true, false}, Case{"1234", 1, false, true},
                          Case{"1121341", 1, true, false}, Case{"0", 1, false, false}, Case{"123141", 1, false, false},
                          Case{"123141", 3, true, false}, Case{"12310", 3, false, false}}) {
        SCOPED_TRACE(c.taps);
        begin(c.skill);
        tap_stones(c.taps);
        // The prize is the zone's art_image, 3 in this level.
        EXPECT_EQ(save().whole("General", "super_amulet"), c.won ? 3 : 0);
        EXPECT_EQ(the<Mistery_node>().shown, c.still_shown);
    }
}

TEST_F(Puzzle, EndsWhenTheHeroWalksAway) {
    begin(1);
    step(60);
    EXPECT_TRUE(the<Mistery_node>().shown);
    tap_zone(1);
    step(30);
    // These taps would win an open puzzle, so a zero shows that they no longer count.
    tap_stones("12341");
    EXPECT_EQ(global().super_amulet, 0);
}

TEST_F(Puzzle, TheArrowLeadsThroughTheCycleAndGoes) {
    begin(1);
    world().create<Mistery_taps>({});
    step();
    EXPECT_EQ(the<Mistery_taps>().n_id, 1);
    tap_stones("12");
    EXPECT_EQ(the<Mistery_taps>().n_id, 3);
    tap_stones("34");
    // The arrow is gone after the fourth stone, before the tap that would close the cycle.
    EXPECT_EQ(count<Mistery_taps>(), 0);
}

} // namespace
} // namespace trail
