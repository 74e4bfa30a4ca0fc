/*
 * Steps a World on a scripted platform and checks which entity handlers run, in what order, and
 * what state they leave. A Probe writes to the fixture's log only those handlers that on() has
 * given an action. World_test starts room 0 in its constructor, so a test can create probes at
 * once, feed input through run() or frame(), and compare the log with the expected list. run()
 * hands the log over and empties it, while frame() lets it grow over several frames. Geometry,
 * motion, view and particle tests read the state directly instead.
 */
#include "runtime/scripted/scripted_platform.h"
#include "runtime/strings.h"
#include "runtime/world.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace trail {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;
using Kind = Input_event::Kind;

// The outline begins at x = 0, so the plank's origin lies at one end. Mirroring or turning it
// therefore moves it to another place, which a shape centred on its origin would not show.
constexpr Vec2 plank_outline[] = {{0, -2}, {40, -2}, {40, 2}, {0, 2}};
constexpr Shape ball_shape[] = {Shape::ellipse({}, {10, 10})}, plank_shape[] = {Shape::polygon(plank_outline)};
// The frames hold no data; their number alone matters, for the test that expects an animation to
// end.
constexpr Sprite_frame three_frames[3] = {};
constexpr Sprite_data ball{"ball", {}, three_frames, ball_shape}, plank{"plank", {}, three_frames, plank_shape};

/// Logs the handlers that a test has given something to do.
class Probe : public Entity {
public:
    Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) {
        sprite = Sprite(&ball);
        // A still animation never reaches its end by itself, so a test about "animation end" has
        // to set a speed.
        frame_speed = 0;
    }

    // The order of the two members is the order in which they fire within one frame, whichever was
    // started first.
    Timer first{*this, &Probe::first_fired};
    Timer second{*this, &Probe::second_fired};
    using Entity::first_in_contacts;
    bool claims = false; ///< wherever the pointer is

    // Without an action the handler is only logged. A second call for the same handler replaces
    // its action, which lets a test change the behaviour halfway. The returned reference allows
    // chaining.
    Probe& on(
        const std::string& handler, std::function<void()> action = [] {}) {
        actions_[handler] = std::move(action);
        return *this;
    }
    void draw(Canvas&) override { run("draw"); }

protected:
    void on_create() override;

private:
    void run(const std::string& handler) {
        // A handler without an entry does nothing and leaves no trace, so expected lists name only
        // what a test asked for. The name is logged before the action runs, so it stands ahead of
        // whatever the action causes.
        if (const auto action = actions_.find(handler); action != actions_.end()) {
            log_.push_back(name_ + " " + handler);
            action->second();
        }
    }
    void first_fired() { run("first"); }
    void second_fired() { run("second"); }
    void meet(Probe&) { run("contact"); }
    void meet_special(class Special&) { run("special contact"); }
    void on_destroy() override { run("destroy"); }
    void on_room_start() override { run("room start"); }
    void on_room_end() override { run("room end"); }
    void begin_step() override { run("begin"); }
    bool claims_pointer() const override { return claims; }
    void on_press() override { run("press"); }
    void on_hold() override { run("hold"); }
    void on_release() override { run("release"); }
    void on_press_joined() override { run("join"); }
    void on_press_cancelled() override { run("cancel"); }
    void step() override { run("step"); }
    void on_path_end() override { run("path end"); }
    void on_animation_end() override { run("animation end"); }
    void end_step() override { run("end"); }

    std::string name_;
    Log& log_;
    std::map<std::string, std::function<void()>> actions_;
};

// A second type that is also a Probe, to show how contacts, handles and searches treat a derived
// type.
class Special final : public Probe {
    using Probe::Probe;
};

// A Special fits both handlers, being a Probe as well. The contact test expects that only
// meet_special then runs.
void Probe::on_create() {
    on_contact(&Probe::meet);
    on_contact(&Probe::meet_special);
}

class World_test : public testing::Test, private World_host {
protected:
    // Starting the room calls back into furnish(), which counts. That works here because the
    // members are complete before the constructor's body runs.
    World_test() { world.start(0); }

    template <class T = Probe>
    T& probe(const std::string& name, Vec2 position = {}) {
        return world.create<T>(position, name, log);
    }
    /// What the frames logged.
    Log run(int frames = 1, std::vector<Input_event> input = {}) {
        // The exchange gives the input to the first frame alone; the frames after it get an empty
        // list, so one press is not repeated.
        for (; frames > 0; --frames)
            world.run_frame({.input = std::exchange(input, {})});
        // Emptying the log makes the next result start afresh. What is logged between two runs,
        // such as a timer fired by hand or a destruction, shows up in the next result.
        return std::exchange(log, {});
    }

    /// A frame whose handlers are logged on top of those before.
    void frame(std::vector<Input_event> input = {}) { world.run_frame({.input = std::move(input)}); }
    // Logs everything that can be heard of a press, so that a missing or additional call changes
    // the list.
    Probe& pointer_handlers(const std::string& name, bool claims = false) {
        Probe& handlers = probe(name).on("press").on("hold").on("release").on("join").on("cancel");
        handlers.claims = claims;
        return handlers;
    }
    // An entity that keeps its press through all three frames hears press and hold in the first,
    // hold in the second, and release without a hold in the third. The lists in heard are read
    // against that pattern.
    struct Press_case {
        const char* what;
        std::function<void()> arrange, while_held;
        Log heard;
    };
    /// For each case, what a press hears, the case's doings while it is held, one more frame and the release.
    void expect_heard(std::initializer_list<Press_case> cases) {
        for (const Press_case& c : cases) {
            SCOPED_TRACE(c.what);
            log.clear();
            c.arrange();
            frame({{Kind::press}});
            c.while_held();
            frame();
            frame({{Kind::release}});
            EXPECT_THAT(log, testing::ElementsAreArray(c.heard));
            // A case may end in the other room with a persistent probe, so the probes go first and
            // the world then returns to room 0. The frame carries out the change, and run() throws
            // away what was logged meanwhile.
            world.destroy_all<Probe>();
            world.go_to(0);
            run();
        }
    }

    // The order of these members matters: the machine is built on the files and the world on the
    // machine, and the probes refer to the log. Destruction goes the other way round, so the world
    // goes before what it uses.
    Log log;
    int rooms_furnished = 0;
    Disk_files files{std::filesystem::temp_directory_path()};
    Scripted_platform machine{files, 1};
    // The second room has no size of its own and comes out as wide as the view, which the test
    // about leaving a room relies on.
    World world{*this, machine.platform, {{"first", {1200, 480}}, {"second"}}};

private:
    void furnish(int) override { ++rooms_furnished; }
};

TEST_F(World_test, AFrameRunsItsPhasesInOrderAndDrawsByDepth) {
    Probe& a = probe("a");
    for (const char* handler :
         {"begin", "first", "second", "press", "hold", "release", "step", "contact", "animation end", "end", "draw"})
        a.on(handler);
    // Started in the opposite order on purpose: the expected list still has first ahead of second.
    a.second.start(1);
    a.first.start(1);
    // Three pictures at a speed of 3 are through in one frame, so the animation ends in the frame
    // under test.
    a.frame_speed = 3;
    Probe& deep = probe("deep").on("step").on("draw");
    // The greater depth is drawn first, behind the other, though this probe was created later. An
    // alpha of 0 does not spare it the draw call.
    deep.depth = 5;
    deep.alpha = 0;

    EXPECT_THAT(run(1, {{Kind::press}, {Kind::release}}),
                ElementsAre("a begin", "a first", "a second", "a press", "a hold", "a release", "a step", "deep step",
                            "a contact", "a animation end", "a end", "deep draw", "a draw"));
}

TEST_F(World_test, ANewEntityIsDrawnAtOnceAndRunsFromTheNextFrame) {
    for (const char* moment : {"begin", "draw"}) {
        Probe& maker = probe("maker");
        // The maker removes itself, so the second frame shows the new probe alone. Its timer of 1
        // is started in the first frame but fires in the second, as the frame of its creation does
        // not count.
        maker.on(moment, [&] {
            probe("new").on("first").on("step").on("draw").first.start(1);
            maker.destroy();
        });
        EXPECT_THAT(run(), ElementsAre(std::string("maker ") + moment, "new draw"));
        EXPECT_THAT(run(), ElementsAre("new first", "new step", "new draw"));
        world.destroy_all<Probe>();
    }
}

TEST_F(World_test, ATimerCountsWholeFramesWhoeverStartsItAndRestsWhileInactive) {
    Probe& early = probe("early");
    Probe& late = probe("late", {100, 0}).on("first");
    // The early probe fires in frame 1 and starts the other timer at 3. That frame is not counted,
    // so after frames 2 and 3 there is 1 left. Had it counted, late would have fired in frame 3.
    early.on("first", [&] { late.first.start(3); }).first.start(1);
    EXPECT_THAT(run(3), ElementsAre("early first"));

    late.deactivate();
    EXPECT_THAT(run(10), IsEmpty());
    // An inactive probe is left out of the count; only the early one remains.
    EXPECT_EQ(world.count<Probe>(), 1);
    late.activate();
    EXPECT_THAT(run(), ElementsAre("late first"));
    EXPECT_EQ(late.first.left(), Timer::idle);
}

TEST_F(World_test, ATimerIsReArmedFromItsOwnHandlerMovedOrFiredByHand) {
    Probe& a = probe("a");
    // Started again at 2 from its own handler, the timer fires in frames 2, 4 and 6, and has 2
    // left after the last.
    a.on("first", [&] { a.first.start(2); }).first.start(2);
    EXPECT_THAT(run(6), ElementsAre("a first", "a first", "a first"));
    // 2 + 5 gives 7, and taking 7 away leaves nothing, which makes the timer idle without firing
    // it.
    a.first.add(5);
    EXPECT_EQ(a.first.left(), 7);
    a.first.add(-7);
    EXPECT_EQ(a.first.left(), Timer::idle);
    // Firing by hand runs the handler, which arms the timer at 2 again. This is the single entry
    // that the last run returns, since stop() keeps the five frames quiet.
    a.first.fire();
    EXPECT_EQ(a.first.left(), 2);
    a.first.stop();
    EXPECT_THAT(run(5), ElementsAre("a first"));
}

TEST(Numbers, SmallStepsReachTheirMarkAndWholeNumbersPrintBare) {
    double fill = 0;
    // Each step adds 1/300, which binary fractions cannot hold exactly, so the sum may miss 1 by a
    // rounding error. Both comparisons have to forgive that.
    for (int step = 0; step < 300; ++step)
        fill += 2.0 / 600;
    EXPECT_TRUE(at_least(fill, 1));
    EXPECT_FALSE(above(fill, 1));
    const std::pair<double, const char*> printed[] = {{3, "3"}, {-0.0, "0"}, {0.25, "0.25"}, {-1e9, "-1000000000"}};
    for (const auto& [number, text] : printed)
        EXPECT_EQ(number_text(number), text);
}

TEST_F(World_test, TheReleaseThatClosesADialogDoesNotReachWhatItUncovers) {
    Probe& dialog = probe("dialog");
    probe("beneath").on("release").on("step");
    world.deactivate_all_but(dialog);
    // The probe beneath wakes in the middle of the frame, early enough for its step but without
    // hearing the release that woke it.
    dialog.on("release", [&] { world.activate_all(); });
    EXPECT_THAT(run(1, {{Kind::press}, {Kind::release}}), ElementsAre("dialog release", "beneath step"));
}

// A press goes to what it found when it began. What loses it on the way, and what meets it later, hears that it is
// over for them in place of its release, unless it takes every release.
TEST_F(World_test, APressEndsWithoutItsReleaseForWhatLosesItOrMeetsItLateUnlessItTakesEveryRelease) {
    Probe* sleeper = nullptr;
    expect_heard({
        {"it falls asleep and wakes",
         [&] { sleeper = &pointer_handlers("a"); },
         [&] {
             // The sleep costs it the press, hence the cancel. Awake again it joins a press that
             // began without it, so the release reaches it as a second cancel.
             sleeper->deactivate();
             frame();
             sleeper->activate();
         },
         {"a press", "a hold", "a cancel", "a join", "a hold", "a cancel"}},
        {"a cover comes over it, and the cover came late",
         [&] { pointer_handlers("a"); },
         [&] { pointer_handlers("box").covers = true; },
         {"a press", "a hold", "a cancel", "box join", "box hold", "box cancel"}},
        {"a cover that takes every release comes late: it takes this one too, and what it covers still does not",
         [&] { pointer_handlers("a"); },
         [&] {
             Probe& box = pointer_handlers("box");
             box.covers = box.takes_every_release = true;
         },
         {"a press", "a hold", "a cancel", "box join", "box hold", "box release"}},
        {"it lies over the cover",
         [&] { pointer_handlers("a").over_covers = true; },
         [&] { probe("box").covers = true; },
         {"a press", "a hold", "a hold", "a release"}},
        {"it stays behind in the old room, or goes along",
         [&] {
             pointer_handlers("a");
             pointer_handlers("along").persistent = true;
         },
         [&] {
             // The room changes within this frame, and the persistent probe joins the press anew
             // only in the next. That is why two frames give it a single hold.
             world.go_to(1);
             frame();
         },
         {"a press", "along press", "a hold", "along hold", "a cancel", "along cancel", "along join", "along hold",
          "along cancel"}},
    });
}

// What claims the pointer has a press that begins on it to itself, and a release on it.
TEST_F(World_test, WhatClaimsThePointerHasThePressOrTheReleaseToItself) {
    Probe* late = nullptr;
    expect_heard({
        {"the press",
         [&] {
             pointer_handlers("a");
             pointer_handlers("b", true);
         },
         [] {},
         {"b press", "b hold", "b hold", "b release"}},
        {"only the release",
         [&] {
             // Both hear the press and the holds, because nothing claims the pointer yet. The
             // claim made later counts when the release comes: it goes to b, and a gets a cancel.
             pointer_handlers("a");
             late = &pointer_handlers("b");
         },
         [&] { late->claims = true; },
         {"a press", "b press", "a hold", "b hold", "a hold", "b hold", "a cancel", "b release"}},
        {"the newest of two",
         [&] {
             pointer_handlers("a", true);
             pointer_handlers("b", true);
         },
         [] {},
         {"b press", "b hold", "b hold", "b release"}},
        {"the press, and it goes at once",
         [&] {
             pointer_handlers("a");
             late = &pointer_handlers("b", true);
             // The press stays with its claimer even when that is gone: a hears neither hold nor
             // release.
             late->on("press", [&] { late->destroy(); });
         },
         [] {},
         {"b press"}},
    });
}

TEST_F(World_test, OneTapOpensOneBox) {
    // The box comes up while the release is being handed out, and covers the second probe before
    // its turn. So that one hears a cancel, and one tap cannot open two boxes.
    probe("first").on("release", [&] { probe("box").covers = true; });
    probe("second").on("release").on("cancel");
    EXPECT_THAT(run(1, {{Kind::press}, {Kind::release}}), ElementsAre("first release", "second cancel"));
}

TEST_F(World_test, DestructionIsImmediateAndHappensOnce) {
    Special& victim = probe<Special>("victim");
    const Handle<Probe> handle = victim;
    // Inside the destroy handler the handle still refers to the victim, and the second destroy()
    // has no effect. The log therefore holds one entry.
    victim.on("step").on("destroy", [&] {
        EXPECT_TRUE(handle.is(victim));
        victim.destroy();
    });
    EXPECT_EQ(world.first<Probe>(), &victim);
    EXPECT_TRUE(is_of_type(victim, "Probe"));

    victim.destroy();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(world.any<Probe>());
    EXPECT_THAT(run(), ElementsAre("victim destroy"));
}

TEST_F(World_test, LeavingARoomOvertakesLaterTimersAndDestroysNothing) {
    Probe& leaver = probe("leaver").on("second").on("destroy").on("room end");
    // Both timers are due in this frame, but the change of room comes before the second, which
    // never fires. The leaver hears the room's end and no destroy, and yet its handle is empty
    // afterwards.
    leaver.on("first", [&] { world.go_to(1); });
    leaver.first.start(1);
    leaver.second.start(1);
    const Handle<Probe> handle = leaver;
    Probe& director = probe("director", {100, 0}).on("step");
    director.persistent = true;
    // The first start finds the room as wide as the view, widens the plan and restarts. The second
    // finds 2000 and leaves it, so the start is heard twice and does not go round for ever.
    director.on("room start", [&] {
        if (world.bounds().width == view_width) {
            world.plan(1).size.x = 2000;
            world.restart_room();
        }
    });

    EXPECT_THAT(run(), ElementsAre("leaver first", "leaver room end", "director room start", "director room start"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.bounds().width, 2000);
}

TEST_F(World_test, AKeptRoomResumesAsItWasUntilItIsDropped) {
    const Handle<Probe> sleeper = probe("sleeper");
    sleeper->first.start(50);
    sleeper->deactivate();
    world.move_view({900, 0});
    // While the other room is shown, even a search that includes inactive entities must not find
    // those of the kept room.
    const auto visit_other_room = [&](auto meanwhile) {
        world.go_to(1);
        run(5);
        EXPECT_THAT(world.including_inactive<Probe>(), IsEmpty());
        meanwhile();
        world.go_to(0);
        run();
    };

    world.keep_room(true);
    visit_other_room([] {});
    ASSERT_THAT(world.including_inactive<Probe>(), ElementsAre(sleeper.get()));
    EXPECT_FALSE(sleeper->active());
    EXPECT_EQ(sleeper->first.left(), 50);
    // The view is 800 wide and the room 1200, so the asked 900 was held at 1200 - 800 = 400, and
    // this is what comes back.
    EXPECT_EQ(world.view.x, 400);
    // Room 0 at the start and room 1 on the visit; the return to a kept room furnishes nothing.
    EXPECT_EQ(rooms_furnished, 2);

    visit_other_room([&] { world.drop_kept_room(0); });
    EXPECT_FALSE(sleeper);
    EXPECT_EQ(world.view.x, 0);
}

TEST_F(World_test, BothSidesOfAContactAreToldOnceUnlessOneIsDestroyed) {
    Probe& native = probe("native").on("contact").on("special contact");
    // The balls have a radius of 10, so centres 19 apart touch and 21 apart do not.
    Special& hero = probe<Special>("hero", {19, 0});
    hero.first_in_contacts = true;

    hero.on("contact");
    EXPECT_THAT(run(), ElementsAre("hero contact", "native special contact"));
    // The hero's handler moves it out of reach, and the other side is still told of this contact.
    // The second frame finds none.
    hero.on("contact", [&] { hero.position.x = 21; });
    EXPECT_THAT(run(2), ElementsAre("hero contact", "native special contact"));
    hero.position.x = 0;
    // A side destroyed by the first handler is not told any more.
    hero.on("contact", [&] { native.destroy(); });
    EXPECT_THAT(run(), ElementsAre("hero contact"));
}

TEST_F(World_test, ShapesFollowScaleMirrorAndAngle) {
    Probe& a = probe("a", {100, 100});
    // The point is about 12.7 from the centre, outside the circle of 10 but inside its box.
    EXPECT_FALSE(a.touches(Vec2{109, 109}));
    EXPECT_TRUE(a.box_touches(Vec2{109, 109}));
    EXPECT_DOUBLE_EQ(a.area().distance_to(Area::segment({0, 130}, {300, 130})), 20);
    // The half axes become 30 and 10. The point is 28 away along the long one; the circle's top
    // edge at y = 111 misses the lower edge at 110.
    a.scale = {3, 1};
    EXPECT_TRUE(a.touches(Vec2{128, 100}));
    EXPECT_FALSE(a.touches(Area::circle({100, 120}, 9)));

    a.sprite = Sprite(&plank);
    // Scaling by -2 stretches the plank from 0..40 to -80..0, and the turn by 90 degrees points
    // that downwards, so it covers y from 100 to 180.
    a.scale = {-2, 1};
    a.angle = 90;
    EXPECT_TRUE(a.touches(Vec2{100, 179}));
    EXPECT_FALSE(a.touches(Vec2{100, 90}));
    EXPECT_TRUE(a.touches(Area::segment({0, 150}, {300, 150})));
    EXPECT_TRUE(a.touches(Rect{0, 0, 400, 400}));
}

TEST_F(World_test, MotionAndPaths) {
    Probe& a = probe("a").on("path end");
    // Direction 90 is up, towards smaller y. Friction comes off before each move, so the steps are
    // 2, 1 and 0, which makes 3 in all. The direction outlasts the stop.
    a.direction = 90;
    a.speed = 3;
    a.friction = 1;
    run(5);
    EXPECT_EQ(a.position, (Vec2{0, -3}));
    EXPECT_EQ(a.direction, 90);

    const Path path({{0, 0}, {10, 0}, {10, 30}});
    // The path is 40 long and a negative speed runs it from its end. Four frames cover 32 and
    // leave 8 to go, at {8, 0}; the fifth arrives.
    a.follow(path, -8, 1);
    EXPECT_THAT(run(4), IsEmpty());
    EXPECT_NEAR(distance(a.position, {8, 0}), 0, tolerance);
    EXPECT_THAT(run(3), ElementsAre("a path end"));
    EXPECT_EQ(a.position, (Vec2{0, 0}));
}

TEST_F(World_test, ThePointerIsSeenThroughAMovedAndNarrowedView) {
    // The view shows half the window's size, so the point is 100 + 400 / 2 = 300 and 40 + 480 / 2
    // = 280.
    world.view = {100, 40, 400, 240};
    run(1, {{Kind::press, {400, 480}}, {Kind::release, {400, 480}}});
    run();
    EXPECT_EQ(world.pointer(), (Vec2{300, 280}));
    EXPECT_EQ(world.window_point({300, 280}), (Vec2{400, 480})) << "the way back, for a tap on what is seen there";
}

TEST_F(World_test, AParticleKeepsTheTypeItWasEmittedWithAndHandsOverAtItsDeath) {
    const Particle_type spark{.life = {5}};
    Particle_type burst{.life = {2}, .on_death = &spark, .death_count = 3};
    Particle_system& system = world.add_particle_system(0);
    system.emit(burst, {}, 2);
    // Changed after the emission, this must not reach the two living particles: each still leaves
    // 3 sparks, which makes 6.
    burst.on_death = nullptr;
    run(2);
    EXPECT_EQ(system.count(), 6u);
    run(5);
    EXPECT_EQ(system.count(), 0u);
}

} // namespace
} // namespace trail
