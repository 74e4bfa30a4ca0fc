#include "dialogs/dialog_button.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/message_box.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "heroes/command_bar.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/zone_overlays.h"
#include "support/level_test.h"

namespace trail {
namespace {

class Zones : public Level_test {
protected:
    Node& zone(int id) { return *zone_of(game(), id); }
};

constexpr std::string_view two_catacombs = R"(
roads = ["0-1"]
[zones]
0 = { at = [200, 240], has_unit = true, catacomb = true }
1 = { at = [300, 240] }
2 = { at = [600, 240], catacomb = true }
)";

TEST_F(Zones, OnlyATapNearANeighbourSendsTheHero) {
    play(short_trail, {.level = 4});
    auto& hero = the<Unit>();
    tap_zone(2);
    tap_in_room(zone_position(1) + Vec2{0, 34});
    EXPECT_FALSE(hero.moving);

    tap_zone(1, 14);
    EXPECT_FALSE(hero.moving) << "a long press is no tap";

    tap_in_room(zone_position(1) + Vec2{0, 32}, 13);
    EXPECT_TRUE(hero.moving);
    step(30);
    tap_zone(0);
    EXPECT_EQ(hero.move_to, 1) << "a walking hero takes no orders";
}

// A box that opens while a zone is pressed takes the release, and the zone must not carry that press into the first
// tap after the box: neither as the start of a long press nor as the long press that was already made.
TEST_F(Zones, TheFirstTapAfterABoxThatTookAPressIsAnOrdinaryTap) {
    const auto press_button = [this](Slot slot) {
        const MessageBox* box = world().first<MessageBox>();
        ASSERT_TRUE(box && box->button(slot));
        tap_in_room(box->button(slot)->position);
    };
    const auto close_page = [this] {
        const Tutor_box_freeze* page = world().first<Tutor_box_freeze>();
        ASSERT_TRUE(page);
        tap_in_room(page->tap_point());
    };
    struct Case {
        const char* box;
        std::function<void()> open, close;
    };
    const Case boxes[] = {
        {"the pause box", [this] { pause(); }, [&] { press_button(Slot::yes); }},
        {"to_global answered no", [this] { open_dialog(game(), "to_global"); }, [&] { press_button(Slot::no); }},
        {"the settings", [this] { open_dialog(game(), "settings"); }, [&] { press_button(Slot::yes); }},
        {"a tutorial page", [this] { show_tutorial(game(), {"hyena"}); }, close_page},
        {"a hint page", [this] { show_hint_page(game(), 1); }, close_page},
    };
    for (const Case& c : boxes) {
        for (const int held : {8, 20}) {
            SCOPED_TRACE(testing::Message() << c.box << ", held " << held << " frames");
            play(short_trail, {.level = 46});
            press(world().window_point(zone_position(1)));
            step(held);
            c.open();
            step(14);
            ASSERT_TRUE(dialog_open(game()) || tutorial_open(game()));
            release({400, 470});
            step(2);
            c.close();
            step(15);
            ASSERT_FALSE(dialog_open(game()) || tutorial_open(game()));

            tap_zone(1, 5);
            EXPECT_EQ(the<Unit>().move_to, 1);
        }
    }
}

TEST_F(Zones, ATapOnTheHerosOwnZoneOpensHisCommands) {
    play(two_catacombs, {.level = 4, .skills = {{"krot", 3}}});
    const int force = the<Unit>().force;
    tap_zone(0);
    EXPECT_TRUE(the<Button_parent>().open);
    EXPECT_FALSE(the<Unit>().moving);
    EXPECT_EQ(the<Unit>().force, force);
}

TEST_F(Zones, TheUndergroundFareDependsOnSkillAndLoadAndIsPaidOnce) {
    struct Case {
        int skill, gold, force, force_after;
        const char* refusal;
    };
    for (const Case& c : {Case{0, 0, 8, 8, "Inscription no use underground"},
                          Case{2, 1, 8, 8, "Inscription ruby on hand"}, Case{1, 0, 3, 3, "Inscription no force pass"},
                          Case{1, 0, 8, 4, nullptr}, Case{2, 0, 8, 6, nullptr}, Case{3, 1, 8, 6, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", force " << c.force);
        play(two_catacombs, {.level = 4, .skills = {{"krot", c.skill}}});
        auto& hero = the<Unit>();
        hero.gold = c.gold;
        hero.force = c.force;
        tap_zone(2);
        tap_zone(2);
        EXPECT_EQ(hero.force, c.force_after);
        EXPECT_EQ(hero.moving && hero.catacomb_walk, !c.refusal);
        if (c.refusal) {
            EXPECT_EQ(world().including_inactive<Inscription>().back()->text, game().texts[c.refusal]);
        }
    }
}

TEST_F(Zones, ALaterTryRestoresDugZonesAndDropsAHintWithItsLastZone) {
    play(R"(
roads = ["0-1-2-3"]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [200, 240], gold = 1, hint_image = 1 }
2 = { at = [300, 240], gold = 1, hint_image = 1, apples = 20 }
3 = { at = [400, 240], ruby_dist = 2 }
)",
         {.level = 11});
    EXPECT_EQ(zone(2).full_apples, 12);
    save().write("Nodes_good", "1", 1);
    save().write("Nodes_bad", "3", 1);
    world().restart_room();
    step(3);
    skip_to_play();

    EXPECT_TRUE(zone(1).discovered && zone(3).discovered);
    EXPECT_FALSE(zone(2).discovered);
    EXPECT_EQ(zone(1).gold, 0);
    EXPECT_EQ(global().all_gold, 2);
    EXPECT_EQ(count<Node_art_showing>(), 2);
    EXPECT_NE(director().level_hints[1], Controller::no_hint);
    zone(2).consume_hint();
    EXPECT_EQ(director().level_hints[1], Controller::no_hint);
}

TEST_F(Zones, TheExitPointsOutOfTheRoomAndTurnsGreenWithTheMission) {
    play(R"(
mission_text = "collect_gold"
roads = ["0-1"]
[zones]
0 = { at = [400, 100], has_unit = true, is_exit = true, connects = [-1, 1, 77] }
1 = { at = [400, -40] }
)",
         {.level = 4});
    EXPECT_DOUBLE_EQ(zone(0).exit_dir, 90);
    EXPECT_FALSE(zone(0).exit_ok);
    global().gold_collected = 1;
    step(80);
    EXPECT_TRUE(zone(0).exit_ok);
}

TEST_F(Zones, TheExtraRubyGoesToAZoneWithThatManySlotsOrNowhere) {
    play("extra_ruby_slots = 3\n" + std::string(short_trail), {.level = 4});
    EXPECT_EQ(global().all_gold, 0);

    play("extra_ruby_slots = 2\n" + std::string(short_trail), {.level = 4});
    EXPECT_EQ(global().all_gold, 1);
    EXPECT_EQ(zone(1).gold + zone(2).gold, 1);
    EXPECT_EQ(zone(1).hint_image + zone(2).hint_image, 1);
}

TEST_F(Zones, AThirdPressedRoadMarkReleasesTheFirst) {
    play(short_trail, {.level = 4});
    std::vector<Road_press*> marks;
    for (const double x : {100, 200, 300}) {
        marks.push_back(&world().create<Road_press>({x, 100}));
        tap({x, 100});
    }
    tap({300, 100});
    EXPECT_THAT((std::array{marks[0]->alpha, marks[1]->alpha, marks[2]->alpha}), testing::ElementsAre(0, 0.3, 0));
}

} // namespace
} // namespace trail
