/*
 * Checks night, rain, the shaman's anger and the repainting of lost images. Most tests run a level
 * through the shared fixture, wait for a change of state and then compare darkness, light, sound
 * or creatures with what that state calls for. The picture test instead drives whole games of its
 * own with rendering on and compares their last screens. Flags and clock values are often set
 * directly, to reach a state without playing up to it.
 */
#include "assets/sounds.h"
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialogs/dialogs.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/shaman_home.h"
#include "runtime/desktop/sdl_renderer.h"
#include "support/level_test.h"

namespace trail {
namespace {

using Night = Level_test;
using Hut = Level_test;
using Backdrop = Level_test;

TEST_F(Night, FadesWithTheClockAndBringsCreaturesAtDawnAndADeerAtDaybreak) {
    play(R"(
time_x = 700
night_time = 700
roads = ["1-2", "3-4"]
[zones]
0 = { at = [100, 100], has_unit = true }
1 = { at = [700, 100], has_deer = true }
2 = { at = [840, 100] }
3 = { at = [700, 400], has_night_enemy = true }
4 = { at = [840, 400] }
)",
         {.level = 4});
    auto& dark = the<Dark_night>();
    ASSERT_TRUE(step_until([&] { return dark.night; }));
    // The fade takes 599 steps from the one where night was first seen: evening still holds after
    // 598 and drops on the next. It comes back only when the light has fully returned, which is
    // how the end of the test recognises daybreak.
    step(598);
    EXPECT_TRUE(dark.evening);
    step();
    EXPECT_FALSE(dark.evening);
    EXPECT_EQ(count<Hyena>(), 0);

    ASSERT_TRUE(step_until([&] { return !dark.night; }));
    // The creature comes from zone 3, the one with has_night_enemy, and appears as the night ends,
    // not when it begins.
    EXPECT_EQ(the<Hyena>().move_to, 3);
    // Removes the deer already there, so that the one counted below must have come at daybreak.
    world().destroy_all<Deer>();
    ASSERT_TRUE(step_until([&] { return dark.evening; }, 600));
    EXPECT_EQ(dark.alpha, 0);
    EXPECT_EQ(count<Deer>(), 1);
}

TEST_F(Night, AFadeStopsWhereItsLastStepCarriedIt) {
    play(short_trail, {.level = 4});
    director().time_x = 601;
    auto& dark = the<Dark_night>();
    ASSERT_TRUE(step_until([&] { return dark.night; }));
    step(10);
    // One step short of full darkness at double speed: the step adds more than 0.003, so alpha
    // ends above 1.002. The value is not pulled back to 1, and the later steps must leave it
    // exactly as it is.
    dark.alpha = 0.999;
    global().global_speed = 2;
    step();
    EXPECT_FALSE(dark.evening);
    const double deepest = dark.alpha;
    EXPECT_GT(deepest, 1.002);
    step(30);
    EXPECT_EQ(dark.alpha, deepest);
}

TEST_F(Night, TorchesWidenTheLightUnlessItRains) {
    play(short_trail, {.level = 4, .arrange = [](Globals& global) { global.torches = true; }});
    director().time_x = 601;
    step(100);
    // Torches make the light half as wide again: 124 * 1.5 = 186. While it rains the plain 124
    // applies.
    EXPECT_EQ(the<Unit_light>().reach(), 186);
    the<Dark_rain>().night = true;
    step(100);
    EXPECT_EQ(the<Unit_light>().reach(), 124);

    // A hundred steps are enough for the rain to fade out completely, and the torches count again.
    the<Dark_rain>().night = false;
    step(100);
    EXPECT_EQ(the<Dark_rain>().alpha, 0);
    EXPECT_EQ(the<Unit_light>().reach(), 186);
}

TEST_F(Night, EndsTheBonusLevels) {
    struct Case {
        std::string kind;
        int kills;
        std::string dialog; ///< empty for the loss screen
    };
    // The kinds judge the same kills differently: the balloon level needs one, the pirate level is
    // lost even with one, and the vakuas level is won with none.
    for (const Case& c : {Case{"balloon bonus", 1, "balloon victory"}, Case{"balloon bonus", 0, ""},
                          Case{"pirate bonus", 1, ""}, Case{"vakuas bonus", 0, "vakuas victory"}}) {
        SCOPED_TRACE(c.kind);
        play("time_x = 700\nnight_time = 700\nmission_text = \"" + c.kind + "\"" + std::string(short_trail),
             {.level = 4, .bonus_slot = 1});
        global().kills = c.kills;
        // Waits for either ending, so a wrong one fails the check below instead of running out of
        // steps.
        ASSERT_TRUE(step_until([&] { return dialog_open(game()) || loss_screen_open(game()); }));
        EXPECT_TRUE(c.dialog.empty() ? loss_screen_open(game()) : dialog_open(game(), c.dialog));
    }
}

/// The night repaints its mask only where the lights were and are, and draws the ground and the veil only where the
/// darkness lets them through: after the heroes have walked, the night must look as one painted whole in one go.
TEST(Night_picture, PaintedInPartsLooksAsPaintedWhole) {
    enum class Way { in_parts, whole, before_full_darkness };
    // Plays the same steps whichever way is asked for and differs only just before the last frame.
    // The screens can be compared only as long as that holds, so a step added for one way must be
    // added for all.
    const auto walk_at_night = [](Way way) {
        Driver driver({.render = true});
        // Two heroes close enough for their lights to overlap.
        driver.start_fixture(R"(
trees = 300
roads = ["0-1-2"]
[zones]
0 = { at = [300, 240], has_unit = true }
1 = { at = [420, 240], has_unit = true }
2 = { at = [480, 360] }
)",
                             {.level = 4});
        driver.skip_to_play();
        Dark_night& dark = *driver.world().first<Dark_night>();
        // Jumps straight to full darkness instead of waiting for the fade.
        dark.night = true;
        dark.alpha = 1;
        driver.step(30);
        driver.lose_images(); // the mask is painted before the forest that it shows is painted again
        driver.step(30);
        driver.tap_in_room({480, 360});
        driver.step(200);
        // An exact match of position holds only for a hero who has arrived at zone 2. Without a
        // walk the lights would not have moved, and the comparison would prove nothing about
        // partial repainting.
        const auto has_walked = [](const Unit& hero) { return hero.position == Vec2{480, 360}; };
        EXPECT_TRUE(driver.world().first<Unit>(has_walked)) << "no hero has walked";
        // Repaints the entire mask, so the last frame owes nothing to the partial updates before
        // it.
        if (way == Way::whole)
            dark.create_night_mask();
        else if (way == Way::before_full_darkness)
            dark.alpha = 0.995; // looks the same, but the whole ground and veil are drawn under the mask
        driver.step();
        return driver.screen();
    };
    const Pixels in_parts = walk_at_night(Way::in_parts);
    // Both ways have the same darkness, so every byte must match.
    EXPECT_TRUE(in_parts.bytes == walk_at_night(Way::whole).bytes);
    const Pixels drawn_whole = walk_at_night(Way::before_full_darkness);
    int largest_difference = 0;
    for (std::size_t i = 0; i < in_parts.bytes.size(); ++i)
        largest_difference = std::max(largest_difference, std::abs(in_parts.bytes[i] - drawn_whole.bytes[i]));
    // A veil at 0.995 instead of 1 can shift a byte by about 0.005 * 255 = 1.3, and rounding adds
    // to that, so a small difference is allowed here.
    EXPECT_LE(largest_difference, 3);
}

TEST_F(Backdrop, LostImagesArePaintedAgain) {
    play(short_trail, {.level = 4});
    lose_images();
    step();
    EXPECT_TRUE(global().back_image.exists() && director().dark_image.exists());
}

class Shaman : public Level_test {
protected:
    void SetUp() override {
        play("huts = [[400, 180]]" + std::string(short_trail), {.level = 16});
        step(50);
    }
    // Steps after each rise, so the hut meets every level of anger in turn rather than one jump.
    void dig(int times) {
        for (; times > 0; --times) {
            ++the<ShamanHome>().anger;
            step();
        }
    }
    double music_gain() { return world().audio.gain(director().music); }
};

TEST_F(Shaman, DigsBringRainThenThunderAndARitualEndsBoth) {
    const double normal_gain = music_gain();
    dig(1);
    EXPECT_FALSE(the<Dark_rain>().night);
    dig(1);
    step(400);
    EXPECT_TRUE(the<Dark_rain>().night);
    EXPECT_EQ(times_played(sounds::Thunder_sound), 0);

    dig(2);
    step(200);
    // Four digs have been made by now, yet anger stands at 3, its highest level here. That level
    // brings the thunder, counts as one outburst in the save and turns the music down.
    EXPECT_EQ(the<ShamanHome>().anger, 3);
    EXPECT_EQ(save().whole("General", "shaman_anger_count"), 1);
    EXPECT_EQ(times_played(sounds::Thunder_sound), 1);
    EXPECT_LT(music_gain(), normal_gain);

    // The argument tells the two outcomes apart: false only calms the shaman, while true, used in
    // the hut test below, wins him over.
    the<ShamanHome>().calm(false);
    step(800);
    EXPECT_EQ(times_played(sounds::Thunder_sound), 1);
    EXPECT_NEAR(music_gain(), normal_gain, 1e-6);
    EXPECT_EQ(the<Dark_rain>().alpha, 0);
}

TEST_F(Shaman, AngerOutlastsATryAndFadesWithTime) {
    dig(3);
    world().restart_room();
    step(3);
    skip_to_play();
    step(50);
    EXPECT_EQ(the<ShamanHome>().anger, 3);
    // The restored anger must not be counted as a second outburst.
    EXPECT_EQ(save().whole("General", "shaman_anger_count"), 1);
    EXPECT_EQ(times_played(sounds::Rain_sound), 1) << "one loop serves both tries";
    // Long enough for the anger to drop by one level, and the save must follow it.
    step(2700);
    EXPECT_EQ(save().whole("General", "shaman_anger"), 2);
}

TEST_F(Hut, AShamanWonOverKeepsAnIslanderAtHisDoor) {
    play(R"(
huts = [[600, 180]]
roads = ["1-2"]
[zones]
0 = { at = [100, 100], has_unit = true }
1 = { at = [600, 240], has_enemy = true, enemy_type = "vakuas", enemy_order = "2.1" }
2 = { at = [700, 240] }
)",
         {.level = 4});
    auto& islander = the<Hyena>();
    // The order "2.1" keeps the islander walking between the two zones, so the test waits until he
    // rests at the one by the hut.
    ASSERT_TRUE(step_until([&] { return !islander.moving && islander.node_id == 1; }));
    the<ShamanHome>().calm(true);
    // Running out of steps is the success here: he must not set off once in 4000.
    EXPECT_FALSE(step_until([&] { return islander.moving; }, 4000));
}

} // namespace
} // namespace trail
