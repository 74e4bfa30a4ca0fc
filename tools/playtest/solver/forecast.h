#pragma once

#include "playtest/solver/log_timetable.h"
#include "playtest/solver/moves.h"
#include "runtime/random.h"

#include <array>

namespace trail {
class Bee;
class Crocodile;
class Deer;
class Hyena;
class Sandbomb;
} // namespace trail

namespace trail::solver {

enum class Quarry { none, deer, monkey };

/// The spores of a fruit stop a predator who is behind a walking hero and this near.
inline constexpr double spore_reach = 42;

/// One way in which the next half minute may go: a small copy of the hero and the creatures that follows their rules
/// closely enough to see a meeting coming. Where a creature decides by chance it guesses, with dice of its own.
///
/// It is cheap to copy, and good only until the game runs another frame.
class Forecast {
public:
    /// A hero who walks is taken to have arrived.
    Forecast(const Chart& chart, const Log_timetable& logs, const Unit& hero, Quarry quarry, std::uint64_t seed);

    /// Lets the hero make the move. False when he could not: no log comes, or a wolf breaks off his work.
    bool play(const Move& move);

    /// Lets the time pass whatever befalls the hero, and gives the predator's place now and after every step.
    std::vector<Vec2> track_of(const Hyena& predator, int step, int frames);
    /// Lets the time pass until that frame, whatever befalls the hero.
    void wait_until(int frame);
    /// A bomb of that force that lands on the ground point in so many frames.
    void drop_bomb(Vec2 ground, int frames, int force);

    /// How a predator stands at the end: his force, or how he died.
    struct Fate {
        enum class End { alive, fight, bomb };
        End end = End::alive;
        int force = 0;
        int force_max = 0;
    };
    Fate fate_of(const Hyena& predator) const;

    int frame() const { return frame_; }
    bool hero_lost() const { return hero_.lost; }
    /// Stings, thefts, spent fruit and narrow escapes, as the frames that it would be worth to avoid them.
    double harm() const { return harm_; }
    /// A guess at how long the hunt will still take; 0 once it is over or when there is none.
    double frames_to_catch() const;
    /// Differs between forecasts in which the hero has drawn the predators different ways.
    std::uint64_t pursuit_mark() const;

private:
    /// The frames that are worked out at once.
    static constexpr int tick = 3;
    static constexpr int off = -1;
    static constexpr int never = 1 << 30;

    /// Whoever stands on a zone or walks from one to another.
    struct Body {
        Vec2 position;
        int from = no_zone;
        int to = no_zone; ///< the same as `from` while standing
        bool moving = false;

        bool meets(const Body& other) const {
            return !moving || !other.moving || to == other.to || (from == other.to && to == other.from);
        }
    };
    struct Hero : Body {
        bool underground = false;
        bool eating = false;
        bool digging = false;
        bool lost = false;
        int force = 0;
        int rubies = 0;
        int fruit = 0;
        int fright = 0; ///< frames for which he stands, frightened or stunned
        int stood = 0;  ///< frames on this zone
        int safe_from_bees_until = 0;
        int stung = 0; ///< force lost to stings and blasts, which the moves do not know of
    };
    struct Predator : Body {
        enum class Kind { hyena, wolf, rat, boar, islander };

        const Hyena* real = nullptr;
        Kind kind = Kind::hyena;
        Fate fate;
        int last_stood = no_zone;
        double speed = 0, walk_speed = 0, run_speed = 0, swim_speed = 0;
        int plans_in = off;
        int moves_in = off;
        int stun = 0;
        std::array<int, 4> announced{no_zone, no_zone, no_zone, no_zone};
        const std::vector<int>* route = nullptr;
        int route_position = 0;
        bool angry = false;
        bool has_smell = false;
        bool howling = false;
        int charge_roads = 0; ///< a boar's
        bool sped_up = false; ///< a boar, on this road
        int rat_difficulty = 0;
        double rat_water = 0;

        bool hunts() const { return kind == Kind::hyena || kind == Kind::wolf; }
        bool alive() const { return fate.end == Fate::End::alive; }
    };
    struct Grazer : Body {
        bool monkey = false;
        bool has_ruby = false;
        bool has_eaten = false;
        bool gone = false;
        double speed = 0;
        int settles_in = off;
        int grazes_for = off;
        int moves_in = off;
    };
    struct Flyer {
        const Bee* bee;
        Vec2 position;
        Vec2 goal;
        int moves_in;
        int next_rest;
        int route_position;
    };
    struct Swimmer {
        const Crocodile* crocodile;
        Vec2 position;
        int seat; ///< that it rests on or swims to
        int moves_in;
        const Path* path;
        double path_position;
        bool backward;
    };
    /// A bomb on its way down from the balloon.
    struct Blast {
        Vec2 target;
        int lands_in;
        int force;
    };
    /// A hero's scent around a zone, or along a road from `near` to `far`.
    struct Scent {
        int from;
        int to = no_zone;
        int laid = 0;
        int ended = never;
        double near = 0;
        double far = 0;
    };

    /// Runs a timer down by this tick, and tells whether it has fired.
    bool elapse(int& timer) const;
    void set_off(Body& body, int zone) const;
    /// True when it has arrived.
    bool advance(Body& body, double speed) const;
    const Obstacle* barrier_under(const Body& body) const;

    // forecast_reading.cpp
    Body read_body(const Walker& walker) const;
    void read_predator(const Hyena& real);
    void expect_dawn_predators(Game& game);
    void read_grazer(const Deer& real);
    void read_bee(const Bee& real);
    void read_bomb(const Sandbomb& real);
    void read_scents(World& world);

    // forecast.cpp
    void stand(int frames);
    bool travel(const Move& move);
    void run_tick(int frames);
    void face_predator(Predator& predator);
    void face_danger(double gap, bool deadly);
    void face_bee(const Flyer& bee);
    void hurt_hero(int loss, int stun, double harm);
    void face_grazer(Grazer& grazer);
    void land(const Blast& bomb);
    void lose_force(Predator& predator, int loss, Fate::End cause);

    // forecast_scent.cpp
    void lay_scent(int from, int to);
    void spread_scents();
    bool smells(const Scent& scent, const Body& body) const;
    bool smells_on_road(const Scent& scent, int from, int to, Vec2 position) const;

    // forecast_predators.cpp
    void step(Predator& predator);
    void walk(Predator& predator);
    void rest(Predator& predator);
    void plan(Predator& predator);
    int stroll_from(int zone, int not_back_to);
    int straightest_road(int zone, Vec2 heading) const;
    void move_on(Predator& predator);
    void follow_scent(Predator& predator);
    void settle_fights();
    void share_meat();

    // forecast_wildlife.cpp
    void step(Grazer& grazer);
    void walk(Grazer& grazer);
    void flee(Grazer& grazer);
    bool threatened(Vec2 position, int zone) const;
    const std::vector<int>& roads_for(const Grazer& grazer) const;
    void step(Flyer& bee);
    void step(Swimmer& crocodile);

    const Chart* chart_;
    const Log_timetable* logs_;
    const Unit* real_hero_;
    Quarry quarry_;
    Random dice_;
    int frame_ = 0;
    int frames_in_tick_ = tick;
    double harm_ = 0;
    int partner_zone_ = no_zone;
    Hero hero_;
    std::vector<Predator> predators_;
    std::vector<Grazer> grazers_;
    std::vector<Flyer> bees_;
    std::vector<Swimmer> crocodiles_;
    std::vector<Blast> bombs_;
    std::vector<Vec2> meat_;
    std::vector<Scent> scents_;
};

} // namespace trail::solver
