#include "assets/sounds.h"
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialog_test.h"
#include "dialogs/loss_screen.h"
#include "dialogs/settings_controls.h"
#include "dialogs/tutor_box.h"
#include "dialogs/tutorial.h"
#include "frontend/english_box.h"
#include "heroes/speed_up_obj.h"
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
    // He leaves with the ruby that the level asks for.
    const std::function<void()> leave = [this] {
        the<Unit>().gold = global().gold_collected = 1;
        the<Unit>().left = true;
    };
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

TEST_F(Outcomes, EveryLossScreenRunsAtNormalSpeedThoughFastForwardIsHeldThroughIt) {
    struct Case {
        std::string kind;
        std::string mission;
        Start_options options;
        Act lose;
    };
    const Case cases[]{
        {"game_over", "collect_gold", {.level = 12}, [this] { the<Unit>().destroy(); }},
        {"out_of_deers", "catch_a_deer", {.level = 8}, [this] { the<Deer>().destroy(); }},
        {"game_over", "pirate bonus", {.level = 12, .bonus_slot = 6}, [this] { the<Unit>().destroy(); }},
        {"time_over", "pirate bonus", {.level = 12, .bonus_slot = 6}, [this] { fall_night_in(30); }},
        {"time_over", "balloon bonus", {.level = 12, .bonus_slot = 1}, [this] { fall_night_in(30); }},
    };
    const auto hold_fast_forward = [this] { press(world().window_point(the<Speed_up_obj>().position)); };
    const auto at_normal_speed = [this] {
        return global().global_speed == global_speed1 && world().audio.pitch(sounds::Lose_sound) == 1 &&
               world().audio.pitch(sounds::Monkey_snd_sw) == 1;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind + " of a level with the mission " + c.mission);
        start(c.mission, c.options);
        hold_fast_forward();
        step(10);
        ASSERT_EQ(global().global_speed, global_speed2);
        const int speed_used = save().whole("General", "speed_use");

        c.lose();
        ASSERT_TRUE(step_until([this] { return loss_screen_open(game()); }, 300));
        EXPECT_EQ(the<Big_monkey>().type, c.kind);
        int fast_frames = 0;
        for (int frame = 0; frame < 300 && !the<Big_monkey>().button(Slot::no); ++frame) {
            fast_frames += !at_normal_speed();
            step();
        }
        step(30);
        fast_frames += !at_normal_speed();
        EXPECT_EQ(fast_frames, 0) << "frames of the loss screen at double speed or pitch";
        EXPECT_EQ(save().whole("General", "speed_use"), speed_used);

        release(world().window_point(the<Speed_up_obj>().position));
        step();
        if (global().bonus_playing) {
            choose(the<Big_monkey>(), Slot::no);
            EXPECT_TRUE(reach(Room::Global_map, 60));
            EXPECT_EQ(global().global_speed, global_speed1);
            continue;
        }
        choose(the<Big_monkey>(), Slot::yes);
        ASSERT_TRUE(step_until([this] { return world().including_inactive<Big_monkey>().empty(); }, 10));
        skip_to_play();
        hold_fast_forward();
        step(6);
        EXPECT_EQ(global().global_speed, global_speed2) << "a new hold speeds the next try up";
        EXPECT_EQ(save().whole("General", "speed_use"), speed_used + 1);
        release(world().window_point(the<Speed_up_obj>().position));
        step();
        EXPECT_TRUE(at_normal_speed());
    }
}

/// Heroes on the left, each a step from the way out. The first `heroes` zones have one.
std::string heroes_at_the_way_out(int heroes, std::string_view mission) {
    std::string toml =
        "mission_text = \"" + std::string(mission) + "\"\nroads = [\"0-4\", \"1-4\", \"2-4\", \"3-4\"]\n";
    toml += "[zones]\n4 = { at = [250, 240], is_exit = true }\n";
    for (int zone = 0; zone < 4; ++zone)
        toml += std::to_string(zone) + " = { at = [100, " + std::to_string(90 + 100 * zone) + "]" +
                (zone < heroes ? ", has_unit = true" : "") + " }\n";
    return toml;
}

/// What a player does between a death that loses the level and its loss screen. The first seven go back to the level
/// in the end; the next two end it first; with the last he only waits.
enum class Detour { back_key, retry_then_back, pause, settings_button, page, library, shop, leave, retry, none };

std::string name_of(Detour detour) {
    constexpr std::array names{"the back key",
                               "the retry dialog dismissed",
                               "a pause",
                               "the settings button",
                               "a page leading to the library",
                               "the library",
                               "the shop",
                               "leaving for the map",
                               "a retry",
                               "nothing"};
    return names[static_cast<std::size_t>(detour)];
}

/// The kinds of level in which one death loses the game.
enum class Lost_level { one_hero, both_heroes_dead, carrier_dead, second_of_four_dead };

/// Whatever a player puts between a death that loses the level and its loss screen, in each kind of level.
class Lost_levels : public Outcomes, public testing::WithParamInterface<Lost_level> {
protected:
    struct Level_kind {
        int level;
        std::string toml;
        int heroes;
        std::function<void()> before; ///< in the first frame of play
        std::function<void()> death;  ///< the death that loses the level
    };

    static constexpr int death_frame = 12;
    /// When the death that loses the level comes: in a frame of play, or counted from the first frame in which the
    /// heroes are on the map, while the start countdown may still run.
    struct Death {
        int frame;
        bool in_countdown;
    };
    /// The death arms the game over for this many frames, and the loss screen closes in on the scene 6 frames later.
    static constexpr int game_over_wait = 40;

    Level_kind kind() {
        const std::function<void()> kill = [this] { on_the_map().destroy(); };
        switch (GetParam()) {
        case Lost_level::one_hero: return {12, heroes_at_the_way_out(1, "collect_gold"), 1, [] {}, kill};
        case Lost_level::both_heroes_dead: return {48, heroes_at_the_way_out(2, "collect_gold"), 2, kill, kill};
        case Lost_level::carrier_dead:
            return {48, heroes_at_the_way_out(2, "collect_all_gold"), 2, [this] { walk_off(); },
                    [this] {
                        Unit& carrier = on_the_map();
                        carrier.gold = 2;
                        carrier.destroy();
                    }};
        case Lost_level::second_of_four_dead:
            return {91, heroes_at_the_way_out(4, "collect_gold"), 4,
                    [this] {
                        on_the_map().destroy();
                        walk_off();
                        walk_off();
                    },
                    kill};
        }
        throw std::logic_error("no such level");
    }

    /// Plays the level from its start: the death comes in its frame, or as soon after as the scene runs, and the detour
    /// begins in frame `at`. Then answers whatever shows, as a player who made the detour, until the level has ended
    /// or the player has left it.
    Ending play_out(const Level_kind& kind, Detour detour, int at, Death death = {death_frame, false}) {
        countdown_at_death_ = 0;
        if (death.in_countdown) {
            start_fixture(kind.toml, {.level = kind.level});
            step(); // the zones put their heroes on the map
        } else {
            play(kind.toml, {.level = kind.level});
        }
        kind.before();
        const long start = world().frame();
        const auto frame = [&] { return static_cast<int>(world().frame() - start) + 1; };
        tries_ = global().level_try[kind.level];
        bool dead = false;
        bool detour_made = false;
        bool library_closed = false;
        bool loss_closed_in = false;
        bool box_was_open = false;
        Ending ending;
        while (frame() < 900) {
            if (frame() == at)
                begin(detour);
            if (frame() == at + 1 && uses_back_key(detour))
                key_up(Key::back);
            // A hero dies in play, not while a dialog holds the scene.
            if (!dead && frame() >= death.frame && on_the_map().active()) {
                countdown_at_death_ = director().time_from_start;
                kind.death();
                dead = true;
            }
            step();
            const std::vector<MessageBox*> boxes = world().including_inactive<MessageBox>();
            const std::vector<Big_monkey*> losses = world().including_inactive<Big_monkey>();
            const auto victories = std::ranges::count_if(boxes, is_victory);
            // A pause may still hold a loss screen that has begun, but none may begin over a box that stood before.
            const bool loss_closes_in = std::ranges::any_of(losses, &Big_monkey::begun);
            const bool box_open = !boxes.empty() || world().any<Tutor_box_freeze>();
            if (victories + std::ssize(losses) > 1 || (loss_closes_in && !loss_closed_in && box_open && box_was_open))
                ending.two_at_once = true;
            loss_closed_in = loss_closes_in;
            box_was_open = box_open;
            if (victories > 0)
                ending.end = End::victory;

            if (game().room() == Room::Global_map || global().level_try[kind.level] != tries_)
                return ending;
            if (game().room() == Room::Skill_room || game().room() == Room::Shop_room) {
                if (!library_closed && world().any<English_box>())
                    the<English_box>().close();
                library_closed = true;
                continue;
            }
            library_closed = false;
            if (!losses.empty() && losses.front()->button(Slot::no))
                return {ending.end == End::none ? End::loss : ending.end, losses.front()->type, ending.two_at_once};
            if (const Tutor_box_freeze* page = world().first<Tutor_box_freeze>(); page && page->ready) {
                tap({400, 240});
                continue;
            }
            const MessageBox* box = world().first<MessageBox>([](const MessageBox& b) { return b.built(); });
            if (!box)
                continue;
            if (is_victory(box) && box->button(Slot::yes))
                return {End::victory, box->type, ending.two_at_once};
            if (box->type == "to_global" && !detour_made) {
                detour_made = true;
                make_detour(*box, detour);
            } else if (box->type == "to_global" || box->type == "retry") {
                choose(*box, detour == Detour::retry ? Slot::yes : Slot::no);
            } else if (box->button(Slot::yes)) {
                choose(*box, Slot::yes);
            }
        }
        return ending;
    }

    /// What the save holds of a try lost by a death, and that the next try starts afresh from the loss screen.
    void expect_lost_and_retried(const Level_kind& kind) {
        EXPECT_EQ(save().whole("General", "unit_dead"), 1);
        expect_not_passed(kind);
        choose(the<Big_monkey>(), Slot::yes);
        ASSERT_TRUE(step_until([this] { return world().including_inactive<Big_monkey>().empty(); }, 10));
        expect_fresh_try(kind);
    }
    void expect_not_passed(const Level_kind& kind) {
        EXPECT_EQ(save().whole("Levels", "level " + std::to_string(kind.level)), 0);
        EXPECT_FALSE(global().level_passed[kind.level]);
    }
    void expect_fresh_try(const Level_kind& kind) {
        skip_to_play();
        EXPECT_EQ(global().level_try[kind.level], tries_ + 1);
        EXPECT_EQ(count<Unit>(), kind.heroes) << "every hero is on the map again";
        EXPECT_TRUE(level_runs());
        step(game_over_wait + 20);
        EXPECT_EQ(count<Big_monkey>(), 0) << "nothing of the lost try reaches the next";
    }

    int countdown_at_death_ = 0; ///< the frames of the start countdown left when the level was lost

private:
    int tries_ = 0; ///< of the level, as it was played out

    static bool uses_back_key(Detour detour) {
        return detour != Detour::pause && detour != Detour::page && detour != Detour::none;
    }

    Unit& on_the_map() {
        for (Unit* hero : world().including_inactive<Unit>())
            if (!hero->left)
                return *hero;
        throw std::logic_error("every hero has left the map");
    }
    void walk_off() {
        Unit& hero = on_the_map();
        hero.left = hero.hidden = true;
        hero.position = {-1000, -1000};
    }
    void begin(Detour detour) {
        if (detour == Detour::pause)
            pause();
        else if (detour == Detour::page)
            show_tutorial(game(), {"ads balloon"});
        else if (detour != Detour::none)
            key_down(Key::back);
    }
    void make_detour(const MessageBox& box, Detour detour) {
        switch (detour) {
        case Detour::retry_then_back:
        case Detour::retry: choose(box, Slot::b3); break;
        case Detour::settings_button: tap_in_room(the<Settings_button>().position); break;
        case Detour::library: tap({760, 30}); break;
        case Detour::shop: tap({40, 30}); break;
        case Detour::leave: choose(box, Slot::yes); break;
        default: choose(box, Slot::no);
        }
    }
};

TEST_P(Lost_levels, EndInTheirLossScreenWhateverComesBetweenTheDeathAndIt) {
    const Level_kind lost = kind();
    // From a few frames before the death to a few after its loss screen has closed in on the scene.
    for (const Detour detour : {Detour::back_key, Detour::retry_then_back, Detour::pause, Detour::settings_button,
                                Detour::page, Detour::library, Detour::shop}) {
        for (int frame = -3; frame <= game_over_wait + 6 + 3; ++frame) {
            SCOPED_TRACE(name_of(detour) + " " + std::to_string(frame) + " frames after the death");
            const Ending ending = play_out(lost, detour, death_frame + frame);
            EXPECT_EQ(ending.end, End::loss);
            EXPECT_FALSE(ending.two_at_once);
            if (ending.end == End::loss) {
                EXPECT_EQ(ending.kind, "game_over");
                expect_lost_and_retried(lost);
            }
        }
    }
}

TEST_P(Lost_levels, EndAsThePlayerChoosesWhenHeLeavesOrRetriesFirst) {
    const Level_kind lost = kind();
    for (const Detour detour : {Detour::leave, Detour::retry}) {
        // Once the loss screen is there, the back key opens nothing; in the frame of the game over it comes too late.
        for (int frame = 0; frame < game_over_wait - 1; ++frame) {
            SCOPED_TRACE(name_of(detour) + " " + std::to_string(frame) + " frames after the death");
            const Ending ending = play_out(lost, detour, death_frame + frame);
            EXPECT_EQ(ending.end, End::none);
            EXPECT_EQ(count<Big_monkey>(), 0);
            expect_not_passed(lost);
            if (detour == Detour::leave)
                EXPECT_EQ(game().room(), Room::Global_map);
            else
                expect_fresh_try(lost);
        }
    }
}

TEST_P(Lost_levels, EndInTheirLossScreenWhenTheDeathComesInTheStartCountdown) {
    const Level_kind lost = kind();
    int last_countdown_frame = 0;
    // From the heroes' first frame on the map to the last frame of the countdown.
    for (int frame = 1; frame < 100; ++frame) {
        SCOPED_TRACE("the death in frame " + std::to_string(frame) + " of the heroes on the map");
        const Ending ending = play_out(lost, Detour::none, 0, {.frame = frame, .in_countdown = true});
        if (countdown_at_death_ <= 0)
            break;
        last_countdown_frame = countdown_at_death_;
        EXPECT_EQ(ending.end, End::loss);
        EXPECT_EQ(ending.kind, "game_over");
        EXPECT_FALSE(ending.two_at_once);
        if (ending.end == End::loss)
            expect_lost_and_retried(lost);
    }
    EXPECT_EQ(last_countdown_frame, 1) << "the sweep reaches the countdown's last frame";
}

std::string kind_name(const testing::TestParamInfo<Lost_level>& info) {
    constexpr std::array names{"OneHero", "BothHeroesDead", "OneWalkedOffAndTheCarrierDead", "TheSecondOfFourDead"};
    return names[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Kinds, Lost_levels,
                         testing::Values(Lost_level::one_hero, Lost_level::both_heroes_dead, Lost_level::carrier_dead,
                                         Lost_level::second_of_four_dead),
                         kind_name);

} // namespace
} // namespace trail
