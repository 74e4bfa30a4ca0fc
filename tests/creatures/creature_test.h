#pragma once

#include "assets/sounds.h"
#include "creatures/bee.h"
#include "creatures/boar.h"
#include "creatures/crocodile.h"
#include "creatures/monkey.h"
#include "creatures/rat.h"
#include "creatures/scent.h"
#include "creatures/vakuas.h"
#include "creatures/wolf.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "support/level_test.h"

namespace trail {

class Creature_test : public Level_test {
protected:
    /// A level that has scent but no balloon yet.
    static constexpr int plain_level = 4;

    void play(const std::string& toml, Start_options options = {.level = plain_level}) {
        Level_test::play(toml, options);
        global().global_speed = pace();
    }
    /// With a hero who stands apart in a corner, on zone 90. The text has to end in its zones.
    void watch(const std::string& toml, Start_options options = {.level = plain_level}) {
        play(toml + "90 = { at = [760, 440], has_unit = true }\n", std::move(options));
    }
    virtual int pace() const { return 1; }

    template <class Condition>
    int frames_until(Condition condition, int limit = 3000) {
        const long start = world().frame();
        EXPECT_TRUE(step_until(condition, limit));
        return static_cast<int>(world().frame() - start);
    }
    template <class T>
    int frames_until_moving(const T& creature) {
        return frames_until([&] { return creature.moving; });
    }
    template <class T>
    int frames_until_standing(const T& creature) {
        return frames_until([&] { return !creature.moving; });
    }
    /// Lets the walker go its next road, and gives the zone that it has come to.
    int next_stop(const Walker& walker) {
        frames_until_moving(walker);
        frames_until_standing(walker);
        return walker.node_id;
    }
    /// How far the creature gets in the next frame.
    double stride_of(const Entity& creature) {
        const Vec2 before = creature.position;
        step();
        return distance(before, creature.position);
    }
    Hyena& predator_from(int home) {
        return *world().first<Hyena>([home](const Hyena& predator) { return predator.home_node == home; });
    }
    Node& zone(int id) { return *zone_of(game(), id); }
};

/// Runs at normal speed and under fast-forward.
class Creature_pace_test : public Creature_test, public testing::WithParamInterface<int> {
protected:
    int pace() const override { return GetParam(); }

    /// Matches a number of frames that would be from `least` to `most` at normal speed.
    auto lasts(int least, int most) const {
        const int slack = pace() - 1;
        return testing::AllOf(testing::Ge(least / pace() - slack), testing::Le(most / pace() + 3 * slack));
    }
    auto lasts(int frames) const { return lasts(frames, frames); }
    auto moves(double speed) const { return testing::DoubleNear(speed * pace(), 1e-6); }
};

} // namespace trail
