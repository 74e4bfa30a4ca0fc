/*
 * Measures how long floating labels, word bursts and poppers live, in frames, and where they stand
 * after a few steps. The expected numbers are exact, so a change of speed or lifetime in the
 * effects shows up here.
 */
#include "assets/sounds.h"
#include "dialog_test.h"
#include "dialogs/labels.h"
#include "dialogs/party_effects.h"

namespace trail {
namespace {

class Remarks : public Dialog_test {
protected:
    // Steps until the handle turns empty, which happens when the entity is destroyed, and returns
    // the frames that passed.
    long life_of(Handle<Entity> entity) {
        const long born = world().frame();
        EXPECT_TRUE(step_until([&entity] { return !entity; }));
        return world().frame() - born;
    }
};

TEST_F(Remarks, LabelsAndWordsLastTheirTime) {
    EXPECT_EQ(life_of(float_label(game(), {400, 200}, {.text = "hello"})), 47);
    EXPECT_EQ(life_of(float_label(game(), {400, 200}, {.text = "+5", .hold_up = true})), 185);
    EXPECT_EQ(life_of(word_burst(game(), {400, 200}, Word::bleat)), 60);
}

TEST_F(Remarks, ALabelStartsInsideTheViewAndAHeldOneDriftsByItsSign) {
    const Inscription& cornered = float_label(game(), {799, 0}, {.text = "a rather long text"});
    // The minus sign sends it left: from 400 to 398 in ten steps.
    const Inscription& cost = float_label(game(), {400, 200}, {.text = "-5", .hold_up = true});
    step(10);
    EXPECT_LT(cornered.position.x, 750);
    EXPECT_EQ(cornered.position.y, 5);
    EXPECT_NEAR(cost.position.x, 398, 1e-6);
}

TEST_F(Remarks, APopperSlidesInAndFiresOnce) {
    Hlopushka& popper = world().create<Hlopushka>({820, 400});
    step(45);
    EXPECT_EQ(popper.position.x, 740);
    EXPECT_GT(game().effects.confet_effect.count(), 0U);
    // The popper is followed to its end, so a second shot would be counted below.
    life_of(popper);
    EXPECT_EQ(times_played(sounds::Thunder_sound), 1);
}

} // namespace
} // namespace trail
