#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialog_test.h"
#include "dialogs/loss_screen.h"
#include "heroes/unit.h"
#include "levelmap/night.h"
#include "levelmap/sandbomb.h"

#include <functional>

namespace trail {
namespace {

/// The hero on the left; a deer and a hyena each on a clearing of its own on the right, where nothing comes to them.
constexpr std::string_view lonely_clearings = R"(
roads = ["0-1"]
[zones]
0 = { at = [100, 240], has_unit = true }
1 = { at = [250, 240] }
2 = { at = [700, 100], has_deer = true }
3 = { at = [700, 400], has_enemy = true }
)";

enum class End { none, victory, loss };

/// How a level ended, as a player saw it.
struct Ending {
    End end = End::none;
    std::string kind;
    /// Two outcomes stood at once, or a loss screen closed in while a dialog was open.
    bool two_at_once = false;
};

bool is_victory(const MessageBox* box) {
    return box->kind.family == Dialog_family::victory || box->kind.family == Dialog_family::bonus_victory;
}

/// The frames around a level's end, in which two outcomes, or an outcome and a pause, can meet.
class Outcomes : public Dialog_test {
protected:
    /// What a sweep does in one of its frames, just before the frame runs.
    using Act = std::function<void()>;

    void start(std::string_view mission, const Start_options& options) {
        play("mission_text = \"" + std::string(mission) + "\"" + std::string(lonely_clearings), options);
    }
    /// Night falls, or day breaks, in this many frames.
    void fall_night_in(int frames) {
        Dark_night& dark = the<Dark_night>();
        dark.night = true;
        dark.alpha = 1 - frames / 600.0;
    }
    void break_day_in(int frames) {
        Dark_night& dark = the<Dark_night>();
        dark.night = false;
        dark.alpha = frames / 600.0;
    }

    void catch_deer() { the<Deer>().position = the<Unit>().position; }
    /// A bomb that falls on the last creature in the next frame.
    void bomb_last_creature() {
        Hyena& last = the<Hyena>();
        last.force = 0;
        world().create<Sandbomb>(last.position).height = -1;
    }

    using Acts = std::vector<std::pair<int, Act>>;

    /// Runs frames 1, 2, ... up to `last`, each act done just before its frame.
    void run(const Acts& acts, int last) {
        for (int frame = 1; frame <= last; ++frame)
            run_frame(acts, frame);
    }
    /// The same until the condition holds; gives that frame.
    template <class Condition>
    int frame_when(Condition condition, const Acts& acts = {}, int limit = 700) {
        for (int frame = 1; frame <= limit; ++frame) {
            run_frame(acts, frame);
            if (condition())
                return frame;
        }
        ADD_FAILURE() << "it never came";
        return limit;
    }
    int frame_of_victory(const Acts& acts = {}) {
        return frame_when([this] { return victory_open(game()); }, acts);
    }
    int frame_of_loss(const Acts& acts = {}) {
        return frame_when([this] { return loss_screen_open(game()); }, acts);
    }

    /// Runs until the level's outcome can be answered, going on from the pause and from "to_global" as a player does.
    Ending play_to_the_end(int limit = 600) {
        Ending ending;
        for (int frame = 0; frame < limit; ++frame) {
            step();
            const std::vector<MessageBox*> boxes = world().including_inactive<MessageBox>();
            const std::vector<Big_monkey*> losses = world().including_inactive<Big_monkey>();
            const auto victories = std::ranges::count_if(boxes, is_victory);
            const bool loss_closes_in = std::ranges::any_of(losses, &Big_monkey::begun);
            if (victories + std::ssize(losses) > 1 || (loss_closes_in && !boxes.empty()))
                ending.two_at_once = true;

            for (MessageBox* box : boxes) {
                if (!box->built() || !box->active())
                    continue;
                if (is_victory(box) && box->button(Slot::yes))
                    return {End::victory, box->type, ending.two_at_once};
                if (box->type == "settings" || box->type == "to_global") {
                    choose(*box, box->type == "settings" ? Slot::yes : Slot::no);
                    break;
                }
            }
            if (!losses.empty() && losses.front()->button(Slot::no))
                return {End::loss, losses.front()->type, ending.two_at_once};
        }
        return ending;
    }

    /// Takes the outcome's way out of the level and tells whether the bonus's discount was saved.
    bool leave_and_find_discount(const Ending& ending, std::string_view key, const std::string& marker) {
        if (ending.end == End::victory)
            choose(*world().first<MessageBox>([](const MessageBox& box) { return is_victory(&box); }), Slot::yes);
        else if (ending.end == End::loss)
            choose(the<Big_monkey>(), Slot::no);
        EXPECT_TRUE(reach(Room::Global_map, 60));
        EXPECT_FALSE(global().bonus_playing);
        return save().text("General", key) == marker;
    }

private:
    void run_frame(const Acts& acts, int frame) {
        for (const auto& [at, act] : acts)
            if (at == frame)
                act();
        step();
    }
};

TEST_F(Outcomes, APauseInAnyFrameOfAVictorysBuildPutsItOffAndLosesNothing) {
    struct Case {
        std::string victory;
        std::string mission;
        int bonus_slot;
        std::function<void()> earn;
    };
    const std::function<void()> leave = [this] { the<Unit>().left = true; };
    const Case cases[]{
        {"victory", "collect_gold", 0, leave},
        // Only a level of the developer's own can be a morning bonus.
        {"morning victory", "vakuas bonus", 1,
         [this] {
             director().mission_text = "morning bonus";
             the<Unit>().left = true;
         }},
        {"pirate victory", "pirate bonus", 6, [this] { catch_deer(); }},
        {"balloon victory", "balloon bonus", 1, [this] { bomb_last_creature(); }},
        {"balloon victory", "balloon bonus", 1,
         [this] {
             global().kills = 1;
             fall_night_in(20);
         }},
        {"vakuas victory", "vakuas bonus", 7, [this] { break_day_in(20); }},
    };
    constexpr int earned_before = 5;
    for (const Case& c : cases) {
        const Start_options options{.level = 12, .bonus_slot = c.bonus_slot};
        start(c.mission, options);
        const int made = frame_of_victory({{earned_before, c.earn}});
        for (int frame = -1; frame <= 10; ++frame) {
            SCOPED_TRACE(c.victory + " with the pause in frame " + std::to_string(frame) + " of its build");
            start(c.mission, options);
            run({{earned_before, c.earn}, {made + frame, [this] { pause(); }}}, std::max(made + frame, earned_before));

            const Ending ending = play_to_the_end();
            EXPECT_EQ(ending.end, End::victory);
            EXPECT_EQ(ending.kind, c.victory);
            EXPECT_FALSE(ending.two_at_once);
            if (c.bonus_slot == 0) {
                leave_and_find_discount(ending, "", "");
                EXPECT_TRUE(global().level_passed[12]);
            } else {
                const bool pirate = c.mission == "pirate bonus";
                EXPECT_TRUE(leave_and_find_discount(ending, pirate ? "pirate_discount" : "vakuas_discount",
                                                    pirate ? game().config.pirate_code : game().config.vakuas_code));
            }
        }
    }
}

TEST_F(Outcomes, AVictoryEarnedByTheNightfallFrameWinsAndOneEarnedAfterItIsLost) {
    struct Case {
        std::string bonus;
        int bonus_slot;
        std::string key;
        std::function<void()> earn; ///< in the next frame
    };
    const Case cases[]{
        {"pirate bonus", 6, "pirate_discount", [this] { catch_deer(); }},
        {"balloon bonus", 1, "vakuas_discount", [this] { bomb_last_creature(); }},
    };
    constexpr int dusk = 30;
    for (const Case& c : cases) {
        const Start_options options{.level = 12, .bonus_slot = c.bonus_slot};
        start(c.bonus, options);
        fall_night_in(dusk);
        const int nightfall = frame_of_loss();
        for (int frame = -6; frame <= 3; ++frame) {
            SCOPED_TRACE(c.bonus + " won " + std::to_string(frame) + " frames after nightfall");
            start(c.bonus, options);
            fall_night_in(dusk);
            run({{nightfall + frame, c.earn}}, nightfall + std::max(frame, 0));
            const Ending ending = play_to_the_end();
            EXPECT_EQ(ending.end, frame <= 0 ? End::victory : End::loss);
            EXPECT_FALSE(ending.two_at_once);
            const std::string& marker =
                c.key == "pirate_discount" ? game().config.pirate_code : game().config.vakuas_code;
            EXPECT_EQ(leave_and_find_discount(ending, c.key, marker), frame <= 0);
        }
    }
}

TEST_F(Outcomes, ADeathBeforeDaybreakLosesTheNightOfTheNatives) {
    const Start_options options{.level = 12, .bonus_slot = 7};
    constexpr int dawn = 60;
    const auto begin_dawn = [&] {
        start("vakuas bonus", options);
        break_day_in(dawn);
    };
    const Act kill_hero = [this] { the<Unit>().destroy(); };
    start("vakuas bonus", options);
    const int death_to_game_over = frame_of_loss({{1, kill_hero}});
    begin_dawn();
    const int daybreak = frame_of_victory();

    // Deaths, in frames after daybreak: those whose loss screen comes from 6 frames before daybreak to 3 after it,
    // and those in the last frames of the night and the first of the day.
    std::vector<int> deaths;
    for (int game_over = -6; game_over <= 3; ++game_over)
        deaths.push_back(game_over - death_to_game_over + 1);
    for (int death = -3; death <= 3; ++death)
        deaths.push_back(death);
    for (const int death : deaths) {
        SCOPED_TRACE("the hero killed " + std::to_string(death) + " frames after daybreak");
        begin_dawn();
        run({{daybreak + death, kill_hero}}, daybreak + std::max(death, 0));
        const Ending ending = play_to_the_end();
        EXPECT_EQ(ending.end, death <= 0 ? End::loss : End::victory);
        EXPECT_FALSE(ending.two_at_once);
        EXPECT_EQ(leave_and_find_discount(ending, "vakuas_discount", game().config.vakuas_code), death > 0);
    }
}

TEST_F(Outcomes, TheLossOfTheDeerWaitsForThePauseAndIsRetriedWithTheForceKept) {
    const Start_options options{.level = 8};
    start("catch_a_deer", options);
    const int lost = frame_of_loss({{1, [this] { the<Deer>().destroy(); }}});
    for (int frame = -12; frame <= 2; ++frame) {
        SCOPED_TRACE("the back key " + std::to_string(frame) + " frames after the loss was due");
        start("catch_a_deer", options);
        const int force = the<Unit>().force;
        run({{1, [this] { the<Deer>().destroy(); }},
             {lost + frame, [this] { key_down(Key::back); }},
             {lost + frame + 1, [this] { key_up(Key::back); }}},
            lost + frame + 1);
        const Ending ending = play_to_the_end();
        EXPECT_EQ(ending.end, End::loss);
        EXPECT_EQ(ending.kind, "out_of_deers");
        EXPECT_FALSE(ending.two_at_once);

        choose(the<Big_monkey>(), Slot::yes);
        step(3);
        skip_to_play();
        EXPECT_EQ(the<Unit>().force, force) << "the loss screen's retry keeps the hero's force";
    }
}

} // namespace
} // namespace trail
