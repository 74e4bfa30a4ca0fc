/*
 * Checks what a tap on a zone does and what dialogs, pages and other boxes do to taps meant for
 * the scene below them. The tests press, hold, move and release at chosen points, let some steps
 * pass, and then look at the hero's orders, the open boxes and the room. The later tests turn to
 * the zones themselves: underground travel, restored finds, hints, exits, extra rubies and road
 * marks. Points on the map must be turned into window points before a raw press, move or release.
 */
#include "dialogs/dialog_button.h"
#include "dialogs/dialogs.h"
#include "dialogs/labels.h"
#include "dialogs/message_box.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "frontend/level_select.h"
#include "heroes/command_bar.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/zone_overlays.h"
#include "support/level_test.h"

namespace trail {
namespace {

class Zones : public Level_test {
protected:
    // The id must belong to a zone of the current level, as the result is dereferenced unchecked.
    Node& zone(int id) { return *zone_of(game(), id); }
};

// No road leads to zone 2, so the hero in zone 0 can reach it only underground.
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
    // Together with the tap further down this pins the reach of a zone: 34 units off the centre
    // misses, 32 still hits.
    tap_in_room(zone_position(1) + Vec2{0, 34});
    EXPECT_FALSE(hero.moving);

    // The limit of a tap lies between these holds: 14 frames are too long, 13 are still a tap.
    tap_zone(1, 14);
    EXPECT_FALSE(hero.moving) << "a long press is no tap";

    tap_in_room(zone_position(1) + Vec2{0, 32}, 13);
    EXPECT_TRUE(hero.moving);
    step(30);
    // Zone 0 is a neighbour, so only the walk in progress keeps this order from being taken.
    tap_zone(0);
    EXPECT_EQ(hero.move_to, 1) << "a walking hero takes no orders";
}

// A box that opens while a zone is pressed takes the release, and the zone must not carry that press into the first
// tap after the box: neither as the start of a long press nor as the long press that was already made.
TEST_F(Zones, TheFirstTapAfterABoxThatTookAPressIsAnOrdinaryTap) {
    const auto press_button = [this](Slot slot) {
        const MessageBox* box = world().first<MessageBox>();
        // Checks the box and its button before either is used; a failed assertion leaves only this
        // lambda, not the whole test.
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
    // The boxes differ in how they are closed: a dialog by one of its buttons, a page by a tap at
    // its own tap point.
    const Case boxes[] = {
        {"the pause box", [this] { pause(); }, [&] { press_button(Slot::yes); }},
        {"to_global answered no", [this] { open_dialog(game(), "to_global"); }, [&] { press_button(Slot::no); }},
        {"the settings", [this] { open_dialog(game(), "settings"); }, [&] { press_button(Slot::yes); }},
        {"a tutorial page", [this] { show_tutorial(game(), {"hyena"}); }, close_page},
        {"a hint page", [this] { show_hint_page(game(), 1); }, close_page},
    };
    for (const Case& c : boxes) {
        // A press of 8 frames is still short enough for a tap when the box opens, but would pass
        // the limit of 13 during the 14 steps under it (8 + 14 = 22). One of 20 frames is a long
        // press already.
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

            // A leftover press would make this tap look long, and the hero would stay where he is.
            tap_zone(1, 5);
            EXPECT_EQ(the<Unit>().move_to, 1);
        }
    }
}

// A box's buttons and pages take the release over them wherever the press began: before the box came up, on the
// button or elsewhere on the box. A button looks pressed only while a release would press it. Whatever the press, the
// scene under the box takes nothing of it.
TEST_F(Zones, EveryBoxTakesTheReleaseOverItsButtonWhereverThePressBegan) {
    struct Box {
        const char* name;
        int level;
        Room room;
        std::function<void()> open; ///< nothing for an offer, which the map makes by itself
        std::optional<Slot> button; ///< none for a page, which takes a tap at its tap point
        bool leaves = false;        ///< the button leads to the world map
    };
    const Box boxes[] = {
        {"to_global", 12, Room::Level_room, [this] { type(Key::back); }, Slot::no},
        {"to_menu", 3, Room::Global_map, [this] { type(Key::back); }, Slot::no},
        {"a mission briefing", 12, Room::Level_room, [this] { open_dialog(game(), "collect_gold"); }, Slot::yes},
        {"a lesson page", 12, Room::Level_room, [this] { show_tutorial(game(), {"hyena"}); }, {}},
        {"a hint page", 12, Room::Level_room, [this] { show_hint_page(game(), 1); }, {}},
        {"a victory", 12, Room::Level_room, [this] { open_dialog(game(), "victory"); }, Slot::yes, true},
        {"the loss screen", 12, Room::Level_room, [this] { show_loss_screen(game(), "game_over"); }, Slot::no, true},
        {"the rating offer", 12, Room::Global_map, [] {}, Slot::no},
        {"the sharing offer", 18, Room::Global_map, [] {}, Slot::no},
        {"the promo-code box", 3, Room::Global_map, [this] { open_code_box(game()); }, Slot::no},
    };
    enum class Begin { before_the_box, on_the_button, away };
    // What would take a tap if no box lay over it: a clearing beside the hero, or the marker of a level passed, as far
    // from the middle of the view, where the boxes have their buttons, as the map allows.
    const auto sensitive_point = [this] {
        if (game().room() == Room::Level_room)
            return zone_position(1);
        // Shrinks the view by 64 on each side, so a marker at the very edge is not chosen.
        const Rect reachable = world().view.widened(-64);
        std::optional<Vec2> farthest;
        for (const Level_select& marker : world().all<Level_select>())
            if (global().level_passed[marker.my_level] && reachable.contains(marker.position) &&
                (!farthest ||
                 distance(marker.position, world().view.centre()) > distance(*farthest, world().view.centre())))
                farthest = marker.position;
        // Throws when no passed level's marker is in reach, so a map without a usable point cannot
        // pass unnoticed.
        return farthest.value();
    };
    // The box on top, and where its button or its page takes a tap, once it does.
    const auto target = [this](const Box& box) -> std::optional<Vec2> {
        // Asks for inactive overlays too, so a box is found even while it is not active. The last
        // in the list is taken as the topmost.
        const std::vector<Overlay*> open = world().including_inactive<Overlay>();
        if (open.empty())
            return {};
        // Stays empty until the page is ready or the button active, which lets the caller poll it
        // while the box is still appearing. A topmost overlay of another type also gives an empty
        // result, as the cast yields null.
        if (!box.button) {
            const auto* page = dynamic_cast<const Tutor_box_freeze*>(open.back());
            return page && page->ready ? std::optional{page->tap_point()} : std::nullopt;
        }
        const auto* dialog = dynamic_cast<const Button_box*>(open.back());
        const MessageBox_button* button = dialog ? dialog->button(*box.button) : nullptr;
        return button && button->active() ? std::optional{button->position} : std::nullopt;
    };
    const auto button_looks_pressed = [this](const Box& box) {
        // A page has no button, so the answer for it is false and the button is not looked up.
        return box.button && world().first<Button_box>()->button(*box.button)->looks_pressed();
    };

    for (const Box& box : boxes) {
        // Three places to begin and two to end give six runs for each box, 60 in all for the ten
        // boxes.
        for (const Begin begin : {Begin::before_the_box, Begin::on_the_button, Begin::away}) {
            for (const bool over_the_button : {true, false}) {
                SCOPED_TRACE(testing::Message() << box.name << ", pressed "
                                                << (begin == Begin::before_the_box  ? "before it"
                                                    : begin == Begin::on_the_button ? "on the button"
                                                                                    : "away from the button")
                                                << ", released " << (over_the_button ? "over it" : "away"));
                // Each run starts afresh, so a box, room or saved answer from the run before
                // cannot decide this one.
                restart();
                play(short_trail, {.level = box.level});
                if (box.room == Room::Global_map) {
                    game().go_to(Room::Global_map);
                    step(10);
                }
                // Must be found before the box opens, while the room shown is the one whose scene
                // could take the tap.
                const Vec2 away = sensitive_point();
                if (begin == Begin::before_the_box) {
                    press(world().window_point(away));
                    step(2);
                }
                box.open();
                // Some boxes come up on their own after a while, and others take no taps at first;
                // a release before that point would test nothing.
                ASSERT_TRUE(step_until([&] { return target(box).has_value(); }, 400));
                const Vec2 on = *target(box);
                // If both points lay close together, a release "away" would also hit the button
                // and the two cases would merge.
                ASSERT_GT(distance(on, away), 80) << "the scene's point lies on the button";
                // A handle can still be asked after its overlay has been destroyed, which a plain
                // pointer could not; the checks at the end rely on that.
                const Handle<Overlay> opened = world().including_inactive<Overlay>().back();
                if (begin != Begin::before_the_box) {
                    press(world().window_point(begin == Begin::on_the_button ? on : away));
                    step(2);
                }
                const Vec2 end = over_the_button ? on : away;
                // Moves before releasing, so the look of the button is checked with the finger at
                // the end point. Only that point counts: a press begun elsewhere lights the button
                // once it is over it, and one begun on the button goes dark when it leaves.
                move(world().window_point(end));
                step(2);
                EXPECT_EQ(button_looks_pressed(box), box.button && over_the_button);
                release(world().window_point(end));
                step(30);

                if (over_the_button) {
                    EXPECT_FALSE(opened);
                    EXPECT_EQ(game().room(), box.leaves ? Room::Global_map : box.room);
                } else {
                    EXPECT_TRUE(opened);
                    EXPECT_EQ(game().room(), box.room);
                }
                // Counts every active overlay, so a second box opened by the tap on the scene
                // fails even when the first behaved well.
                EXPECT_EQ(count<Overlay>(), over_the_button ? 0 : 1) << "the scene opened a box of its own";
                // Only a level has a hero to look at; on the world map the checks of room and
                // overlays have to do.
                if (game().room() == Room::Level_room) {
                    EXPECT_FALSE(the<Unit>().moving) << "the clearing under the box sent the hero";
                }
            }
        }
    }
}

// A box that comes over a dialog takes the press from its buttons: they no longer look pressed under the finger.
TEST_F(Zones, AButtonThatABoxCameOverLooksPressedNoLonger) {
    play(short_trail, {.level = 12});
    type(Key::back);
    step(10);
    const MessageBox_button& go_on = *the<MessageBox>().button(Slot::no);
    press(world().window_point(go_on.position));
    step(2);
    ASSERT_TRUE(go_on.looks_pressed());
    // The page opens while the finger is still down on the button, so the dialog has to let go of
    // a press it had already accepted.
    show_tutorial(game(), {"hyena"});
    step(2);
    EXPECT_FALSE(go_on.looks_pressed());
    release(world().window_point(go_on.position));
    step(2);
    EXPECT_TRUE(dialog_open(game(), "to_global")) << "the button took the release under the page";
}

TEST_F(Zones, ATapOnTheHerosOwnZoneOpensHisCommands) {
    play(two_catacombs, {.level = 4, .skills = {{"krot", 3}}});
    // The hero stands on a catacomb and has the skill to use it, so an unchanged force shows that
    // tapping his own zone starts no underground walk and costs nothing.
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
    // The fare is 4 at skill 1 (8 to 4) and 2 at skills 2 and 3 (8 to 6). Skill 0 is refused, and
    // so is a force of 3 at skill 1, being below the fare. Carrying a ruby is refused at skill 2
    // but allowed at skill 3.
    for (const Case& c : {Case{0, 0, 8, 8, "Inscription no use underground"},
                          Case{2, 1, 8, 8, "Inscription ruby on hand"}, Case{1, 0, 3, 3, "Inscription no force pass"},
                          Case{1, 0, 8, 4, nullptr}, Case{2, 0, 8, 6, nullptr}, Case{3, 1, 8, 6, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << ", force " << c.force);
        play(two_catacombs, {.level = 4, .skills = {{"krot", c.skill}}});
        auto& hero = the<Unit>();
        hero.gold = c.gold;
        hero.force = c.force;
        tap_zone(2);
        // The second tap comes while the hero is already under way and must not charge him again.
        tap_zone(2);
        EXPECT_EQ(hero.force, c.force_after);
        EXPECT_EQ(hero.moving && hero.catacomb_walk, !c.refusal);
        if (c.refusal) {
            // The newest inscription is the last in the list, and its text must be the one given
            // as the reason for the refusal.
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
    // The level asks for 20 apples, but a zone holds 12 at most.
    EXPECT_EQ(zone(2).full_apples, 12);
    // Marks zone 1 as dug with a find and zone 3 as dug without one, as an earlier try would have
    // left them; both must come back discovered.
    save().write("Nodes_good", "1", 1);
    save().write("Nodes_bad", "3", 1);
    world().restart_room();
    step(3);
    skip_to_play();

    EXPECT_TRUE(zone(1).discovered && zone(3).discovered);
    EXPECT_FALSE(zone(2).discovered);
    EXPECT_EQ(zone(1).gold, 0);
    // The ruby already found in zone 1 still counts towards the total, although the zone itself
    // now holds none.
    EXPECT_EQ(global().all_gold, 2);
    EXPECT_EQ(count<Node_art_showing>(), 2);
    EXPECT_NE(director().level_hints[1], Controller::no_hint);
    // Zones 1 and 2 share hint 1. It outlives the digging of zone 1 and goes only when zone 2, the
    // last to carry it, gives it up.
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
    // No zone of this trail has three slots, so no ruby is added and the total stays at zero.
    play("extra_ruby_slots = 3\n" + std::string(short_trail), {.level = 4});
    EXPECT_EQ(global().all_gold, 0);

    play("extra_ruby_slots = 2\n" + std::string(short_trail), {.level = 4});
    EXPECT_EQ(global().all_gold, 1);
    // Either zone may be chosen, so the sums are checked: one ruby and one hint, whichever of the
    // two has them.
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
    // The third mark has just been pressed, and a second tap releases it. The first was released
    // when the third went down, so only the middle one keeps its 0.3.
    tap({300, 100});
    EXPECT_THAT((std::array{marks[0]->alpha, marks[1]->alpha, marks[2]->alpha}), testing::ElementsAre(0, 0.3, 0));
}

} // namespace
} // namespace trail
