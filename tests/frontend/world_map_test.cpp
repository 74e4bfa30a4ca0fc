/*
 * Plays the world map room frame by frame: a test builds a profile at some level, enters the map,
 * sends taps, drags and keys, and reads back the room's objects, the global state and the save.
 * What a test changes in the global state goes between building the profile and entering the map,
 * because the map takes its look and its events from that state as it opens. Many checks count
 * frames, so the steps taken before them are part of the check.
 */
#include "assets/sounds.h"
#include "dialogs/dialogs.h"
#include "dialogs/hint_bubble.h"
#include "dialogs/labels.h"
#include "dialogs/message_box.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "frontend/buy_obj.h"
#include "frontend/comics_obj.h"
#include "frontend/english_box.h"
#include "frontend/front_end_test.h"
#include "frontend/gmap_camera.h"
#include "frontend/gmap_pimp.h"
#include "frontend/gmap_scenery.h"
#include "frontend/zeppelins.h"
#include "library/ability_button.h"
#include "library/skill_window.h"

namespace trail {
namespace {

constexpr Vec2 shop_button{45, 40};
constexpr Vec2 library_button{751, 45};

class World_map_test : public Front_end_test {
protected:
    // A marker takes no tap at first: the 5 frames of the early-tap test are too few and the
    // default 23 are enough. A test that taps a marker should pass fewer only on purpose.
    void open_map(int current_level, int frames = 23) {
        make_profile(current_level);
        enter_map(frames);
    }
    /// Pulls the open sea to the left for some frames.
    void drag(double per_frame, int frames) {
        // The press has a frame to itself and then every frame gets one move, so per_frame is also
        // the speed of the pull at its release. drag(40, 6) goes from x 700 to 460, 240 in all,
        // and takes 8 steps.
        Vec2 at{700, 110};
        press(at);
        step();
        for (int frame = 0; frame < frames; ++frame) {
            move(at -= {per_frame, 0});
            step();
        }
        release(at);
        step();
    }
    bool has_signpost(std::string_view type) {
        return world().first<Gmap_pimp>([&](const Gmap_pimp& post) { return post.type == type; });
    }
};

TEST_F(World_map_test, the_layout_keeps_markers_apart_and_within_reach) {
    open_map(1);
    ASSERT_EQ(count<Level_select>(), 50);
    EXPECT_EQ(count<Gmap_ornament>(), 86);
    EXPECT_EQ(count<Gmap_island>(), 5);
    EXPECT_EQ(count<Gmap_pimp>(), 19);

    // The markers' boxes are widened by this on all sides, for taps that land a little beside
    // them. Boxes more than 2 * 16 = 32 apart have reaches that do not touch.
    constexpr double tap_reach = 16;
    for (int level = 1; level <= 50; ++level) {
        SCOPED_TRACE(level);
        const Level_select& one = marker(level);
        const Rect reach = one.box().box().widened(tap_reach);
        EXPECT_GT(reach.y, the<English_box>().box().box().bottom());
        // A marker 59 units from the edge of the view starts nothing, as a later test shows, so a
        // marker needs 60 units of world to its right.
        EXPECT_LE(one.position.x, world().bounds().width - 60);
        for (int other = level + 1; other <= 50; ++other)
            EXPECT_GT(one.box().distance_to(marker(other).box()), 2 * tap_reach) << other;
        // An ornament with a frame from first_base up may lie at any distance; the others keep 36
        // units away from a marker's position.
        for (const Gmap_ornament& ornament : world().all<Gmap_ornament>())
            EXPECT_TRUE(ornament.frame >= Gmap_ornament::first_base || distance(ornament.position, one.position) >= 36);
        if (level < 50) {
            // The road is longer after levels 10, 20, 30 and 40: from marker 10 to 11 the gap must
            // be 263 to 299, from 11 to 12 it must be 93 to 213.
            const auto [least, most] = level % 10 == 0 ? std::pair{263, 299} : std::pair{93, 213};
            EXPECT_THAT(distance(one.position, marker(level + 1).position),
                        testing::AllOf(testing::Ge(least), testing::Le(most)));
        }
    }
}

TEST_F(World_map_test, markers_show_how_the_levels_went) {
    make_profile(8);
    // One entry for each of levels 1 to 5, picked around the limits: 0 and 2 tries give frame 1, 3
    // and 5 give frame 2, and 6 gives frame 3.
    const int tries[] = {0, 2, 3, 5, 6};
    for (int level = 1; level <= 5; ++level)
        global().level_try[level] = tries[level - 1];
    enter_map();
    EXPECT_THAT((std::vector{marker(1).frame, marker(2).frame, marker(3).frame, marker(4).frame, marker(5).frame}),
                testing::ElementsAre(1, 1, 2, 2, 3));
    EXPECT_FALSE(has_signpost("hyena"));
    EXPECT_TRUE(has_signpost("deer"));

    step(10);
    // Comparing two truths checks both ways: an ornament at the current marker's position must
    // have an alpha below 1, and one anywhere else must not.
    for (const Gmap_ornament& ornament : world().all<Gmap_ornament>())
        EXPECT_EQ(ornament.alpha < 1, ornament.position == marker(8).position);

    global().level_try[8] = 1;
    enter_map();
    EXPECT_FALSE(has_signpost("deer"));
    EXPECT_EQ(count<Gmap_pimp>(), 16);
}

TEST_F(World_map_test, only_the_current_level_starts) {
    open_map(4);
    tap_marker(5);
    EXPECT_TRUE(dialog_open(game(), "locked_level"));
    // Entering the map again leaves behind the dialog of the last tap, which would keep the next
    // tap from its marker.
    enter_map();
    tap_marker(3);
    EXPECT_TRUE(dialog_open(game(), "passed_level"));
    enter_map();
    tap_marker(4);
    step();
    EXPECT_EQ(game().room(), Room::Level_room);
    EXPECT_EQ(global().level, 4);
    EXPECT_EQ(save().whole("General", "last_level"), 4);
}

TEST_F(World_map_test, a_locked_marker_names_its_own_level) {
    open_map(4);
    tap_marker(7);
    const MessageBox* box = world().first<MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type, "locked_level");
    EXPECT_EQ(box->lvx, 7);
}

TEST_F(World_map_test, early_taps_drags_and_markers_at_the_edge_start_nothing) {
    // After 5 frames the map does not take the tap yet. The 20 frames that follow show that it was
    // dropped and not kept for later.
    open_map(4, 5);
    tap_marker(4);
    step(20);

    const Vec2 at = marker(4).position;
    // The press begins 31 units above the marker and the release is right on it: ending on a
    // marker is not enough, a tap must begin there too.
    press(at - Vec2{0, 31});
    step();
    release(at);
    step();

    world().move_view({at.x - 59, 0});
    tap_marker(4);
    step(5);
    EXPECT_EQ(game().room(), Room::Global_map);
}

TEST_F(World_map_test, a_new_island_is_reached_by_airship_once) {
    open_map(11);
    tap_marker(11);
    ASSERT_EQ(the<Zeppelin4>().position, marker(10).position);
    // At level 11 this tap would open the shop, but during the flight it must neither do that nor
    // change the 123 frames until the level starts.
    tap(shop_button);
    EXPECT_EQ(2 + frames_until_room(Room::Level_room), 123);
    EXPECT_EQ(global().level, 11);

    // Level 11 has now been started once, so the same tap leads to it in a single frame, with no
    // flight.
    skip_to_play();
    enter_map();
    tap_marker(11);
    EXPECT_EQ(frames_until_room(Room::Level_room), 1);
}

TEST_F(World_map_test, the_first_arrival_takes_no_input_and_ends_in_level_1) {
    make_profile(1);
    // Set between the profile and the map, this asks for the first arrival; by the time the level
    // starts it is back at 0.
    global().introship = 1;
    enter_map(2);
    ASSERT_TRUE(wait_for<Zeppelin2>(3));
    const long launched = world().frame();
    step(25);
    // Pulling the map and tapping a locked marker are both ignored while the ship flies: the view
    // stays at 0 and the level still starts 92 frames after the launch, however many of them the
    // input used up.
    drag(20, 6);
    tap_marker(2);
    EXPECT_EQ(world().view.x, 0);
    frames_until_room(Room::Level_room);
    EXPECT_EQ(world().frame() - launched, 92);
    EXPECT_EQ(global().introship, 0);
}

TEST_F(World_map_test, a_pause_holds_the_first_arrival_where_it_was) {
    make_profile(1);
    global().introship = 1;
    enter_map(2);
    ASSERT_TRUE(wait_for<Zeppelin2>(3));
    step(30);
    pause();
    ASSERT_TRUE(step_until([&] { return !the<Zeppelin2>().active(); }, 20));
    const Vec2 held = the<Zeppelin2>().position;
    // Longer than a whole flight, so a ship that flew on behind the pause would have reached the
    // level by now.
    step(200);
    EXPECT_EQ(game().room(), Room::Global_map);
    EXPECT_EQ(the<Zeppelin2>().position, held);

    type(Key::back);
    // At least 30 of the 92 frames were flown before the pause, so at most 62 can be left. A
    // flight begun again from the start would take the full 92 and fail.
    const int flown = frames_until_room(Room::Level_room);
    EXPECT_GT(flown, 40);
    EXPECT_LT(flown, 92);
}

TEST_F(World_map_test, a_fling_glides_on_and_a_slow_drag_does_not) {
    open_map(1);
    drag(5, 10);
    step(10);
    EXPECT_EQ(world().view.x, 50);

    drag(40, 6);
    step(100);
    // The glide is 0.7 * 40 * 9 = 252 units after a drag of 6 * 40 = 240, so the view comes to
    // rest near 50 + 240 + 252 = 542. The hundred frames give it time to get there.
    const double glide = 0.7 * 40 * 9;
    EXPECT_NEAR(world().view.x, 50 + 240 + glide, 0.1);
}

// Level 6's marker stands just above the share button, which takes a press as far as 5 units around its picture (from
// y 405 down). A tap there does one thing, with a web service or without: what the button takes is its own, release and
// all, and a release on it ends no tap on the marker.
TEST_F(World_map_test, a_tap_on_the_share_button_or_beside_it_does_one_thing) {
    // 400 is the topmost y that the button takes, and 394 lies clear of it. In the fourth row the
    // press slides off the button before the release and still shares; in the last it starts on
    // the marker, ends on the button and does nothing.
    const struct {
        double pressed, released;
        bool shares, opens_marker;
    } taps[] = {
        {410, 410, true, false}, {404, 404, true, false}, {400, 400, true, false},
        {402, 394, true, false}, {394, 394, false, true}, {394, 406, false, false},
    };
    for (const bool site : {false, true}) {
        for (const auto& tap : taps) {
            SCOPED_TRACE(testing::Message() << (site ? "a site" : "no site") << ", pressed at y " << tap.pressed
                                            << ", released at y " << tap.released);
            start_over_with_config(site ? with_service : "");
            open_map(13);
            machine().web.connected = true;
            world().move_view({marker(6).position.x - 105, 0});
            step();
            press({105, tap.pressed});
            step();
            release({105, tap.released});
            step(2);

            const bool said_unavailable = world().first<Inscription>(
                [this](const Inscription& label) { return label.text == game().texts["IAP error"]; });
            // With a web service a share shows as an opened link, without one as the error label.
            // The saved setting becomes 1 in the first case alone.
            EXPECT_EQ(site ? !machine().web.links.empty() : said_unavailable, tap.shares);
            EXPECT_EQ(game().settings().whole("Settings", "variable5"), site && tap.shares ? 1 : 0);
            EXPECT_EQ(dialog_open(game(), "passed_level"), tap.opens_marker);
        }
    }

    // Nor does the press that it takes drag the map, while one begun beside it drags it on across the button.
    const struct { double from, by; } drags[] = {{105, 50}, {400, -50}};
    // From x 105, on the button, eight moves of 50 go right to 505; from x 400 they go left to 0
    // and pass over the button on the way.
    for (const auto [from, by] : drags) {
        SCOPED_TRACE(testing::Message() << "a drag from x " << from);
        open_map(13);
        const double before = world().view.x;
        Vec2 at{from, 430};
        press(at);
        step();
        for (int frame = 0; frame < 8; ++frame) {
            move(at += {by, 0});
            step();
        }
        release(at);
        step(30);
        if (from < 200)
            EXPECT_EQ(world().view.x, before);
        else
            EXPECT_GT(world().view.x, before + 400) << "it glides on";
    }
}

// The player lets go of a level's last button and touches the screen again before the next room shows, holding it.
TEST_F(World_map_test, a_press_held_into_a_room_moves_its_view_only_by_what_it_moves_there) {
    struct Case {
        Room room;
        std::function<double()> view; ///< where the room's view stands
        Vec2 moved;                   ///< by the pointer after the room began
        double view_moved;
    };
    const auto map_view = [this] { return world().view.x; };
    const auto shelves = [this] { return the<Skill_window>().y_grid; };
    // The two views answer with opposite signs: the map's x grows as the pointer goes left (-60
    // gives 60), while the shelves' y_grid follows the pointer (-50 gives -50).
    const Case rooms[] = {
        {Room::Global_map, map_view, {}, 0},        {Room::Global_map, map_view, {-60, 0}, 60},
        {Room::Global_map, map_view, {90, 0}, -90}, {Room::Skill_room, shelves, {}, 0},
        {Room::Skill_room, shelves, {0, -50}, -50},
    };
    /// Where the view stands while the press is still held.
    const auto enter = [this](const Case& c, std::optional<Vec2> pressed) {
        make_profile(13);
        if (pressed)
            press(*pressed);
        step();
        game().go_to(c.room);
        step(30);
        if (pressed)
            move(*pressed + c.moved);
        step(10);
        // Read before the release, which could set off a glide and move the view further.
        const double view = c.view();
        if (pressed)
            release(*pressed + c.moved);
        step();
        return view;
    };
    for (const Case& c : rooms) {
        SCOPED_TRACE(testing::Message() << "room " << static_cast<int>(c.room) << ", moved by " << c.moved.x << ","
                                        << c.moved.y);
        // A run without a press gives the view's own place in this room at level 13, and the held
        // press is measured against it.
        const double untouched = enter(c, std::nullopt);
        EXPECT_NEAR(enter(c, Vec2{600, 300}), untouched + c.view_moved, 0.01);
    }
}

// From the frame a box is made, what lies under it takes no tap, and one tap opens one box at most.
TEST_F(World_map_test, nothing_under_a_new_box_takes_a_tap) {
    const auto double_tap = [this](Vec2 at) {
        tap_in_room(at);
        step(3);
        tap_in_room(at);
        step(12);
    };
    const auto enter_library = [this] {
        make_profile(6);
        game().go_to(Room::Skill_room);
        step(40);
    };
    // Where a locked book and an open one show, once the shelves have brought a locked one into view.
    const auto books = [this] {
        // Failures are thrown here, since gtest's fatal assertions need a function that returns
        // void and this one returns two positions.
        Ability_button* locked = world().first<Ability_button>([](const Ability_button& one) { return one.locked; });
        if (!locked)
            throw std::logic_error("no locked book");
        // Shifts the shelves so that the locked book lands at y 370: one at y 500 moves them by
        // -130. The step lets the books take their new places before the open one is looked for.
        the<Skill_window>().y_grid += 370 - locked->position.y;
        step();
        const Ability_button* open = world().first<Ability_button>(
            [](const Ability_button& one) { return !one.locked && one.position.y > 150 && one.position.y < 440; });
        if (!open)
            throw std::logic_error("no open book in view");
        return std::pair(locked->position, open->position);
    };
    struct Case {
        const char* taps;
        std::function<void()> act;
        int boxes;
        std::function<bool()> holds;
    };
    const Case cases[] = {
        {"a double tap on a locked marker",
         [&] {
             open_map(13);
             double_tap(marker(15).position);
         },
         1, [this] { return dialog_open(game(), "locked_level"); }},
        {"a double tap on a passed marker",
         [&] {
             open_map(13);
             double_tap(marker(12).position);
         },
         1, [this] { return dialog_open(game(), "passed_level"); }},
        {"a tap in the countdown, the back key, a tap",
         [&] {
             // With 5 frames passed, the first tap comes too early to start the level. The back
             // key then opens the to_menu box, and the second tap on the marker must not get
             // through it.
             open_map(13, 5);
             tap_marker(13);
             step(15);
             type(Key::back);
             tap_marker(13);
             step(12);
         },
         1,
         [this] {
             return game().room() == Room::Global_map && dialog_open(game(), "to_menu") && global().level_try[13] == 0;
         }},
        {"a double tap on a locked book",
         [&] {
             enter_library();
             double_tap(books().first);
         },
         1, [this] { return dialog_open(game(), "locked_book"); }},
        {"a tap on an open book under that dialog",
         [&] {
             enter_library();
             const auto [locked, open] = books();
             tap(locked);
             tap(open);
             step(12);
         },
         1, [this] { return dialog_open(game(), "locked_book") && !the<Skill_window>().book_selected; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        c.act();
        EXPECT_EQ(count<MessageBox>(), c.boxes);
        EXPECT_TRUE(c.holds());
    }
}

TEST_F(World_map_test, the_bar_opens_what_the_level_allows) {
    const struct {
        int level;
        Vec2 button;
        Room opens;
    } cases[] = {{5, library_button, Room::Global_map},
                 {6, library_button, Room::Skill_room},
                 {10, shop_button, Room::Global_map},
                 {11, shop_button, Room::Shop_room}};
    for (const auto& [level, button, opens] : cases) {
        SCOPED_TRACE(level);
        open_map(level);
        tap(button);
        EXPECT_EQ(game().room(), opens);
    }
}

TEST_F(World_map_test, the_map_and_the_shop_each_teach_their_lesson_once_at_its_level) {
    // A lesson comes in one of two kinds of box, so both are looked for; an empty string stands
    // for no lesson.
    const auto lesson_shown = [&] {
        if (const Tutor_box_unfreeze* bubble = world().first<Tutor_box_unfreeze>())
            return bubble->page;
        const Tutor_box_freeze* page = world().first<Tutor_box_freeze>();
        return page ? page->page() : std::string();
    };
    for (const auto& [level, lesson] : {std::pair{5, ""}, {6, "global_2"}, {7, ""}, {11, "vakuas"}, {12, ""}}) {
        SCOPED_TRACE(level);
        make_profile(level);
        // Both lessons are made due at every level here, so the level decides which one shows:
        // global_2 at 6, vakuas at 11, none at 5, 7 and 12.
        global().tutorials.set(Lesson::world_map);
        global().tutorials.set(Lesson::vakuas);
        enter_map(12);
        EXPECT_EQ(lesson_shown(), lesson);
        enter_map(12);
        EXPECT_EQ(lesson_shown(), "");
    }
    // The profile is still the level 12 one from the end of the loop. The shop's lesson is made
    // due once for two visits, and the second shows nothing.
    global().tutorials.set(Lesson::vakuas_shop);
    for (const char* lesson : {"vakuas shop", ""}) {
        game().go_to(Room::Shop_room);
        step(12);
        EXPECT_EQ(lesson_shown(), lesson);
    }
}

TEST_F(World_map_test, each_offer_is_made_once_at_its_level) {
    for (const auto& [level, due] : {std::pair{10, false}, {12, true}, {13, false}, {18, true}, {50, true}}) {
        SCOPED_TRACE(level);
        open_map(level, 33);
        EXPECT_EQ(offer_open(game()), due);
        enter_map(33);
        EXPECT_FALSE(offer_open(game()));
    }
    make_profile(15);
    global().rated_app = 1;
    enter_map(33);
    EXPECT_FALSE(offer_open(game()));
}

TEST_F(World_map_test, the_comic_waits_at_both_captions_and_plays_once_a_run) {
    open_map(46, 400);
    type(Key::back);
    EXPECT_FALSE(dialog_open(game()));
    tap({400, 100});
    // Far longer than the 195 + 29 = 224 frames that the ending takes, so a comic still there is
    // waiting for its second tap.
    step(600);
    ASSERT_TRUE(world().any<Comics_obj>());
    tap({180, 330});
    EXPECT_EQ(frames_until([&] { return !world().any<Comics_obj>(); }), 195 + 29);
    EXPECT_TRUE(world().audio.is_playing(sounds::Main_music));
    EXPECT_FALSE(world().audio.is_playing(sounds::Intro_music));

    step(25);
    enter_map();
    EXPECT_FALSE(world().any<Comics_obj>());
    tap_marker(46);
    EXPECT_EQ(frames_until_room(Room::Level_room), 1);
}

TEST_F(World_map_test, the_campaign_ends_with_a_flight_from_the_last_marker_and_two_pages) {
    // Level 51 is one past the last marker, so the view opens around marker 50 and the first page
    // follows.
    open_map(51, 2);
    EXPECT_TRUE(world().view.contains(marker(50).position));
    EXPECT_EQ(frames_until([&] { return tutorial_open(game()); }), 45);
    for (int page = 0; page < 2; ++page) {
        step(60);
        tap_in_room(the<Tutor_box_freeze>().tap_point());
    }
    EXPECT_LT(frames_until_room(Room::Menu), 60);
}

class World_map_language_test : public World_map_test, public testing::WithParamInterface<const char*> {};

// Texts that leave their place are reported as faults on the way.
TEST_P(World_map_language_test, the_map_the_shop_and_the_closing_pages_fit_their_words) {
    make_profile(11);
    game().texts.fill(GetParam());
    global().tutorials.set(Lesson::vakuas);
    global().tutorials.set(Lesson::vakuas_shop);
    type(key_of('4'));
    enter_map(60);
    ASSERT_TRUE(tutorial_open(game()));
    tap_in_room(the<Tutor_box_freeze>().tap_point());
    step(20);

    tap(shop_button);
    step(30);
    tap_in_room(the<Tutor_box_freeze>().tap_point());
    step(20);
    // The first try to buy is made without a connection and must end in the error text. The same
    // point is tapped again once the connection is back.
    machine().web.connected = false;
    tap({375, 363});
    step(50);
    EXPECT_EQ(the<Buy_obj>().text, game().texts["IAP error"]);
    tap({400, 200});
    machine().web.connected = true;
    tap({375, 363});
    step(10);
    // A purchase event comes first, then an entry in the store's list, then a consumption event
    // for the same product; the text for a finished sale is looked for after all three.
    send(Store_event{Store_event::purchase, 0});
    machine().store.purchases.push_back({0, "snake"});
    step(12);
    send(Store_event{.type = Store_event::consumption, .product = "snake"});
    step(30);
    EXPECT_EQ(the<Buy_obj>().text, game().texts["IAP done"]);

    make_profile(51);
    enter_map(60);
    for (int page = 0; page < 2; ++page) {
        ASSERT_TRUE(tutorial_open(game()));
        step(20);
        tap_in_room(the<Tutor_box_freeze>().tap_point());
    }
    EXPECT_LT(frames_until_room(Room::Menu), 60);
}

INSTANTIATE_TEST_SUITE_P(Languages, World_map_language_test, testing::Values("en", "ru"));

} // namespace
} // namespace trail
