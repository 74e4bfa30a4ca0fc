/*
 * Sends heroes along short roads and checks what a walk costs, what stops it and which buttons
 * work meanwhile. A case builds its level anew with play(), then sets gold, force or fruit
 * directly on the hero, and only then taps and steps, since play() replaces the heroes. Results
 * are read from the hero, the globals and the saved profile. The later tests turn to controls that
 * overlap on the screen, where one release may work only one of them, and to the fast-forward
 * button with its held frames.
 */
#include "creatures/scent.h"
#include "dialogs/dialogs.h"
#include "dialogs/message_box.h"
#include "dialogs/tutorial.h"
#include "heroes/frt_button.h"
#include "heroes/hero_effects.h"
#include "heroes/hero_test.h"
#include "heroes/speed_up_obj.h"
#include "levelmap/bombardier2.h"
#include "levelmap/fruit.h"
#include "levelmap/meat.h"
#include "levelmap/puzzle.h"
#include "levelmap/rubies.h"
#include "levelmap/sandbomb.h"
#include "levelmap/terrain.h"
#include "runtime/desktop/sdl_renderer.h"
#include "support/screen_area.h"

namespace trail {
namespace {

using Walking = Hero_test;

// Halfway along the first road of two_clearings, whose zones lie at x 538 and 700: (538 + 700) / 2
// = 619.
constexpr Vec2 mid_road{619, 240};

TEST_F(Walking, takes_longer_under_rubies_until_the_amulet_skill_is_full) {
    struct Case {
        int gold, amulet, frames;
    };
    // The road is 162 units long, about 100 frames at 1.62 units each. With amulet skill 2 a ruby
    // slows him to about 1.3 units a frame, hence 124; at skill 3 he is as quick as with empty
    // hands.
    for (const Case c : {Case{0, 1, 99}, {1, 2, 124}, {1, 3, 99}}) {
        play(two_clearings(), {.level = 3, .skills = {{"amulet", c.amulet}}});
        hero().gold = c.gold;
        step();
        EXPECT_EQ(walk_to(1), c.frames);
        EXPECT_EQ(hero().position, zone_position(1));
    }
}

TEST_F(Walking, makes_one_footstep_a_stride_in_either_gait) {
    for (const int type : {hero_type::jack, hero_type::anna}) {
        play(two_clearings(), {.level = 3, .hero = type});
        const int before = times_played(hero().traits().step);
        walk_to(1);
        // The count is whole, so 5.5 give or take 0.5 accepts exactly 5 or 6 footsteps.
        EXPECT_NEAR(times_played(hero().traits().step) - before, 5.5, 0.5);
    }
}

TEST_F(Walking, a_barrier_is_decided_once_by_skill_load_and_force) {
    struct Case {
        std::string kind, family;
        int skill, gold, force, force_after;
        std::string refusal;
    };
    // Skill is asked first, then load, then force. The last row shows the first step: an unskilled
    // hero with a ruby hears of the missing skill, not of the ruby. Skill 2 does not get a ruby
    // through the swamp, skill 3 does. Rock skill 1 costs 2 force, so force 1 is refused and force
    // 2 ends at 0; the crossings at skill 2 or 3 cost 1, from 8 to 7.
    const Case cases[] = {
        {"swamps", "swamp", 0, 0, 8, 8, "no use swamp"},
        {"rocks", "rock", 0, 0, 8, 8, "no use rock"},
        {"strips", "river", 0, 0, 8, 8, "no use river"},
        {"swamps", "swamp", 2, 1, 8, 8, "ruby on hand"},
        {"rocks", "rock", 1, 0, 1, 1, "no force pass"},
        {"rocks", "rock", 1, 0, 2, 0, ""},
        {"strips", "river", 2, 0, 8, 7, ""},
        {"swamps", "swamp", 3, 1, 8, 7, ""},
        {"swamps", "swamp", 0, 1, 8, 8, "no use swamp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " " + std::to_string(c.skill));
        play(two_clearings(c.kind + " = [\"0-1\"]"), {.level = 3, .skills = {{c.family, c.skill}}});
        hero().gold = c.gold;
        hero().force = c.force;
        tap_zone(1);
        ASSERT_TRUE(wait_for<Inscription>());
        // An inscription is awaited in every case, but its text is compared only where the
        // crossing is refused.
        EXPECT_TRUE(c.refusal.empty() || says("Inscription " + c.refusal));
        ASSERT_TRUE(step_until([this] { return !hero().moving; }, 300));
        EXPECT_EQ(hero().node_id, c.refusal.empty() ? 1 : 0);
        EXPECT_EQ(save().whole("Unit 1", "force"), c.force_after);
        // Only a swamp or rock refused for want of skill or for a ruby in hand counts as a
        // collision; a river or a lack of force does not. The bool compares as 1 or 0 with the
        // saved number.
        const bool counted = c.kind != "strips" && !c.refusal.empty() && c.refusal != "no force pass";
        EXPECT_EQ(save().whole("General", "barrier_collide"), counted);
    }
}

TEST_F(Walking, rubies_do_not_stall_an_unskilled_hero_on_a_barrier) {
    // The rock is paid for, and the swamp right behind it belongs to the same crossing.
    play(two_clearings("rocks = [[610, 240]]\nswamps = [[640, 240]]"), {.level = 3, .skills = {{"rock", 3}}});
    // At a swamp on its own the ruby or the missing swamp skill would turn him back. The rock,
    // passed with skill 3, opens the way through both.
    hero().gold = 1;
    EXPECT_LT(walk_to(1), 300);
    EXPECT_EQ(hero().node_id, 1);
    // He pays once for the whole crossing, from 8 to 7.
    EXPECT_EQ(hero().force, 7);
}

TEST_F(Walking, a_bridge_carries_him_over_for_nothing_and_his_scent_begins_anew) {
    play(two_clearings("strips = [\"0-1\"]"), {.level = 3});
    world().create<Bridge>(mid_road - Vec2{10, 0}, 5);
    tap_zone(1);
    // Past 660 he has left the bridge behind but not yet reached the zone at 700, so the scent is
    // read while he still walks.
    ASSERT_TRUE(step_until([this] { return hero().position.x > 660; }, 80));
    EXPECT_EQ(hero().force, 8);
    // The scent from before the bridge may still be in the world with its death set, so the search
    // passes it over.
    const Road_smell* live = world().first<Road_smell>([](const Road_smell& scent) { return !scent.death; });
    ASSERT_TRUE(live);
    EXPECT_GT(live->rays.at(1).reach, 0);
    // He has come more than 122 units from his start at 538, so a reach below 50 can only have
    // begun on the way.
    EXPECT_LT(live->rays.at(1).reach, 50);
}

TEST_F(Walking, a_blocked_way_turns_him_back_and_is_counted) {
    play(two_clearings("blocks = [\"0-1\"]"), {.level = 3});
    walk_to(1);
    EXPECT_EQ(hero().node_id, 0);
    EXPECT_EQ(save().whole("General", "wrong_way"), 1);
}

TEST_F(Walking, takes_a_pile_whole_and_leaves_the_next_with_full_hands) {
    play(two_clearings(), {.level = 3});
    drop_rubies(game(), mid_road, 3);
    // Dropped hidden, four units past the first pile, so he comes upon it with his hands already
    // full.
    drop_rubies(game(), mid_road + Vec2{4, 0}, 1, true);
    drop_rubies(game(), mid_road + Vec2{50, 0}, 1);
    world().create<Meat>(mid_road);
    hero().force = 1;
    walk_to(1);
    EXPECT_EQ(save().whole("Unit 1", "gold"), 3);
    EXPECT_EQ(director().ruby_points, 9);
    EXPECT_FALSE(save().has("Laying_ruby 1"));
    // Passing by uncovers the hidden pile and saves it as seen, although he cannot take it.
    EXPECT_EQ(save().whole("Laying_ruby 2", "alpha"), 1);
    EXPECT_EQ(save().text("Laying_ruby 3", "alpha"), "1"); // seen, though it was never hidden
    // The meat on the same spot is eaten whatever he carries: 1 + 8 = 9.
    EXPECT_EQ(hero().force, 9);
}

TEST_F(Walking, quicksand_kills_after_ten_seconds_of_standing) {
    play(two_clearings("", "", "quicksand = true"), {.level = 3});
    walk_to(1);
    // Fifty frames short of death. Leaving the zone must clear this time, or the second stay would
    // kill after 50 frames instead of 300.
    step(250);
    walk_to(0);
    walk_to(1);
    EXPECT_EQ(frames_until([this] { return !world().any<Unit>(); }), 300);
}

TEST_F(Walking, a_fruit_is_picked_by_a_tap_and_shot_only_on_the_road) {
    play(two_clearings(), {.level = 12});
    world().create<Fruit_lay>({580, 240});
    tap_zone(1);
    // At 1.62 units a frame, 22 frames bring him from 538 to about 574, close to the fruit at 580.
    // Only then does a tap on him pick it up.
    step(22);
    tap_in_room(hero().position);
    EXPECT_EQ(save().whole("Unit 1", "fr"), 1);

    const double before = hero().position.x;
    tap_in_room(the<Frt_button>().position);
    // The shot pushes him 15 units forward, and the tap's two frames add his ordinary walk of 1.62
    // each. The fruit itself flies the other way, behind him.
    EXPECT_NEAR(hero().position.x - before, 15 + 2 * 1.62, 0.01);
    EXPECT_LT(the<Frrt>().velocity().x, 0);
    EXPECT_EQ(global().slot1.frbar, 0);

    frames_until([this] { return !hero().moving; });
    // He has a fruit again but now stands in a zone, so the same tap must leave it unspent.
    hero().frbar = 1;
    tap_in_room(the<Frt_button>().position);
    EXPECT_EQ(hero().frbar, 1);
}

// The sleep button's lower half lies within the fruit button's reach, 16 units around its picture. A release there that
// ends a press on the sleep button is that button's alone; where no button takes it, the fruit button answers, and so
// it does while its gauge is away, for the second hero on the road while the first stands.
TEST_F(Walking, a_tap_that_a_command_button_takes_fires_no_fruit_and_any_other_in_reach_does) {
    constexpr std::string_view two_long_roads = R"(
roads = ["0-1", "2-3"]
[zones]
0 = { at = [300, 100], has_unit = true }
1 = { at = [750, 100], is_exit = true }
2 = { at = [300, 280], has_unit = true }
3 = { at = [750, 280] }
)";
    for (const std::size_t walker : {0u, 1u}) {
        for (const bool bar_open : {false, true}) {
            for (const double y : {406.0, 412.0, 420.0, 432.0, 444.0}) {
                const bool gauge_shown = walker == 0;
                // The reach begins at 426 - 16 = 410. A release at 406 therefore misses the fruit
                // button, while 412 is above its picture and still fires.
                const bool fires = !bar_open && y > 410; // the fruit button's picture begins at 426
                SCOPED_TRACE(testing::Message() << (gauge_shown ? "the gauge shows" : "the gauge is away") << ", "
                                                << (bar_open ? "the bar is open" : "the bar is closed") << ", y " << y);
                play(two_long_roads, {.level = 48, .arrange = [](Globals& globals) { globals.tactician = true; }});
                const std::size_t stander = 1 - walker;
                hero(0).frbar = hero(1).frbar = 2;
                hero(stander).force = 5;
                // The walk is started directly, without a tap on the zone, along the walker's own
                // road: to zone 1 for the first hero, to zone 3 for the second.
                hero(walker).move_to = walker == 0 ? 1 : 3;
                hero(walker).start_walk();
                step(20);
                if (bar_open)
                    open_commands(stander);
                ASSERT_EQ(the<Sleep_button>().vis, bar_open);
                // A fruit is shot only on the road, so a walker touching a zone would make the
                // case prove nothing. The roads are 450 units long to leave time for opening the
                // bar.
                ASSERT_FALSE(world().touching<Node>(hero(walker).area()));

                tap({35, y});
                EXPECT_EQ(count<Frrt>(), fires ? 1 : 0);
                EXPECT_EQ(hero(walker).frbar, fires ? 1 : 2);
                // With the bar open all five heights work the sleep button, even 406, which is out
                // of the fruit button's reach.
                EXPECT_EQ(hero(stander).has_sleep, bar_open);
            }
        }
    }
}

// A rune stone, a hero who has just brushed past a fruit and the flying balloon answer a release well beside them, and
// each can lie under the sleep button or the fast-forward button. A release that ends a press on such a button is the
// button's alone; where no button takes it, each answers as before.
TEST_F(Walking, a_release_that_a_button_takes_works_nothing_beneath_it) {
    enum class Beneath { stone, hero_at_a_fruit, balloon };
    enum class Button { sleep, fast_forward, none };
    const struct {
        Beneath beneath;
        Button button;
    } rows[] = {
        {Beneath::stone, Button::sleep},          {Beneath::stone, Button::fast_forward},
        {Beneath::stone, Button::none},           {Beneath::hero_at_a_fruit, Button::sleep},
        {Beneath::hero_at_a_fruit, Button::none}, {Beneath::balloon, Button::sleep},
        {Beneath::balloon, Button::none},
    };
    constexpr Vec2 sleep_button{35, 420}, fast_forward{764, 452};
    constexpr int hurrying_hold = 10; // frames, after which the game runs fast and the button has marked the press
    const auto place = [](Vec2 at) { return "[" + std::to_string(at.x) + ", " + std::to_string(at.y) + "]"; };
    for (const auto [beneath, button] : rows) {
        const char* names[] = {"a stone", "a hero at a fruit", "the balloon"};
        SCOPED_TRACE(testing::Message() << names[static_cast<int>(beneath)] << " under "
                                        << (button == Button::sleep          ? "the sleep button"
                                            : button == Button::fast_forward ? "the fast-forward button"
                                                                             : "the closed bar's sleep button"));
        const Vec2 spot = button == Button::fast_forward ? fast_forward : sleep_button;
        // Whichever of the stone and the second hero is not being tried is set well away from the
        // spot, so that it cannot answer in place of the one that is.
        const Vec2 stone = beneath == Beneath::stone ? spot : Vec2{600, 300};
        const Vec2 second_hero = beneath == Beneath::hero_at_a_fruit ? spot : Vec2{450, 300};
        play("mistery = \"0.1\"\nroads = [\"0-1\", \"2-3\"]\nstones = [" + place(stone) + ", [600, 100]]\n" +
                 "[zones]\n0 = { at = [300, 100], has_unit = true, art_image = 3 }\n1 = { at = [450, 100] }\n" +
                 "2 = { at = " + place(second_hero) + ", has_unit = true }\n3 = { at = [300, 300] }\n",
             {.level = 48, .arrange = [](Globals& globals) { globals.tactician = true; }});
        hero(0).force = 5;
        // Starting from none, a fruit picked up by the release shows as 1.
        hero(1).frbar = 0;
        begin_puzzle(game(), zone(0));
        // In the other rows the bar stays closed, so a release at the sleep button's place finds
        // no button to take it.
        if (button == Button::sleep)
            open_commands(0);
        ASSERT_EQ(the<Sleep_button>().vis, button == Button::sleep);
        if (beneath == Beneath::hero_at_a_fruit)
            world().create<Fruit_lay>(hero(1).position);
        // The spot is a place on the screen; adding the view's origin turns it into one in the
        // room.
        if (beneath == Beneath::balloon)
            the<Bombardier2>().position = world().view.origin() + spot + Vec2{10, 55}; // its basket over the spot
        step();

        tap(spot, button == Button::fast_forward ? hurrying_hold : 1);
        const bool answers = button == Button::none;
        EXPECT_EQ(global().mistery_string, answers && beneath == Beneath::stone ? "0." : "");
        EXPECT_EQ(hero(1).frbar, answers && beneath == Beneath::hero_at_a_fruit ? 1 : 0);
        EXPECT_EQ(count<Sandbomb>(), answers && beneath == Beneath::balloon ? 1 : 0);
        EXPECT_EQ(hero(0).has_sleep, button == Button::sleep);
    }
}

class Fruit_gauge : public Hero_test {
protected:
    // The test compares pixels, so this fixture needs a level that is really drawn.
    Fruit_gauge() : Hero_test({.render = true}) {}

    /// The bottom left corner of the screen, where the fruit button shows its gauge.
    std::vector<Colour> corner() {
        constexpr double size = 80;
        // The picture must be drawn once more, or the colours would be those from before the last
        // change.
        step();
        return colours_in(screen(), Rect{0, view_height - size, size, size});
    }
    void send_off(std::size_t index) {
        // Zone 1 lies between the two heroes of two_heroes, so it is a valid goal for either.
        hero(index).move_to = 1;
        hero(index).start_walk();
        step(5);
    }
};

TEST_F(Fruit_gauge, shows_only_while_the_first_hero_walks) {
    play(two_heroes(), {.level = 48});
    // Taken while both heroes stand, as the picture of a corner without a gauge. The second hero
    // has to set off before the first, whose gauge would otherwise already be there.
    const std::vector<Colour> bare = corner();
    send_off(1);
    // Comparing inside EXPECT_TRUE keeps a failure from printing every colour of the corner.
    EXPECT_TRUE(corner() == bare) << "the gauge follows the second hero";
    send_off(0);
    EXPECT_FALSE(corner() == bare) << "no gauge for the first hero";
}

TEST_F(Walking, fast_forward_needs_six_held_frames_and_ends_with_the_release) {
    play(two_clearings(), {.level = 3});
    const Vec2 button = the<Speed_up_obj>().position;
    // One frame short of the six: the hold neither counts as a use nor opens a dialog.
    tap(button, 5);
    EXPECT_EQ(global().speed_used, 0);
    EXPECT_FALSE(dialog_open(game()));

    tap_zone(1);
    press(button);
    step(20);
    // Twice the ordinary 1.62 units a frame.
    EXPECT_DOUBLE_EQ(hero().speed, 3.24);
    EXPECT_EQ(world().audio.pitch(sounds::Jump1), 1.5);
    EXPECT_EQ(save().whole("General", "speed_use"), 1);

    release(button);
    step();
    EXPECT_EQ(global().global_speed, 1);
    EXPECT_EQ(world().audio.pitch(sounds::Jump1), 1);
}

TEST_F(Walking, fast_forward_stops_for_a_dialog_or_a_page_and_a_hold_that_outlasts_it_counts_afresh) {
    struct Case {
        std::string box;
        std::function<void()> open;
        bool closes_with_back_key;
    };
    const Case cases[]{
        {"dialog", [this] { open_dialog(game(), "collect_gold"); }, true},
        {"page", [this] { show_tutorial(game(), {"ads balloon"}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        play(two_clearings(), {.level = 3});
        press(the<Speed_up_obj>().position);
        step(10);
        ASSERT_EQ(global().global_speed, 2);

        c.open();
        step();
        EXPECT_EQ(global().global_speed, 1);
        EXPECT_EQ(world().audio.pitch(sounds::Jump1), 1);
        // The button is still held from before the box opened. Thirty frames are far more than
        // six, yet the hold must not start the game running fast again behind the box.
        step(30);
        EXPECT_EQ(global().global_speed, 1);
        EXPECT_EQ(global().speed_used, 1);
        if (!c.closes_with_back_key)
            continue;
        type(Key::back); // the dialog closes in the key's first frame, and both frames count as held
        ASSERT_FALSE(dialog_open(game()));
        // With the key's two frames this makes five held frames, one too few; the next step is the
        // sixth and speeds the game up.
        step(3);
        EXPECT_EQ(global().global_speed, 1) << "the hold counts afresh from the dialog's close";
        step();
        EXPECT_EQ(global().global_speed, 2);
        EXPECT_EQ(global().speed_used, 2);
    }
}

class Fast_forward_on_ios : public Hero_test {
protected:
    Fast_forward_on_ios() : Hero_test({.system = System::ios}) {}
};

TEST_F(Fast_forward_on_ios, a_short_tap_stands_in_for_the_back_key) {
    // Six frames are the longest press that still counts as a tap here; with seven it is a hold
    // and asks nothing.
    for (const int frames : {1, 6, 7}) {
        play(two_clearings(), {.level = 3});
        tap(the<Speed_up_obj>().position, frames);
        EXPECT_EQ(dialog_open(game(), "to_global"), frames <= 6) << frames;
        // Tapped again while the question fades in, it asks nothing more.
        tap(the<Speed_up_obj>().position, frames);
        // Leaves time for a second box to appear, so that the count of one means the second tap
        // opened none.
        step(10);
        EXPECT_EQ(count<MessageBox>(), frames <= 6 ? 1 : 0) << frames;
    }
}

} // namespace
} // namespace trail
