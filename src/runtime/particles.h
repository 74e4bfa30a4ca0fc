#pragma once

#include "runtime/random.h"
#include "runtime/sprite.h"

#include <vector>

namespace trail {

class Canvas;

/// A number that each particle draws between `low` and `high`, and that changes by `change` a frame.
/// `wiggle` swings it that far to either side without adding up.
struct Drift {
    double low = 0;
    double high = low;
    double change = 0;
    double wiggle = 0;
};

/// Up to three values that a particle passes through evenly during its life.
template <class T>
struct Ramp {
    T stops[3];
    int count;

    constexpr Ramp(T only) : stops{only, only, only}, count(1) {}
    constexpr Ramp(T first, T last) : stops{first, last, last}, count(2) {}
    constexpr Ramp(T first, T middle, T last) : stops{first, middle, last}, count(3) {}
};

/// A kind of particle. A particle copies it when it is emitted, so an emitter may change a copy freely.
struct Particle_type {
    Sprite sprite;
    Scale scale;
    Drift size{1};
    Ramp<Colour> colour{colours::white};
    Ramp<double> alpha{1};
    Drift life{100};
    Drift speed;
    Drift direction;
    double gravity = 0;
    double gravity_direction = 270;
    Drift angle;
    bool along_motion = false; ///< the angle counts from the direction of motion
    bool additive = false;
    const Particle_type* on_death = nullptr; ///< must outlive the particle
    int death_count = 1;
};

/// Particles that are drawn together at one depth among the entities. They move on while the scene is frozen.
class Particle_system {
public:
    Particle_system(double drawn_at, Random& random) : depth(drawn_at), random_(random) {}

    const double depth;

    void emit(const Particle_type& type, Vec2 position, int count = 1);
    void clear() { particles_.clear(); }
    std::size_t count() const { return particles_.size(); }

    void advance();
    void draw(Canvas& canvas) const;

private:
    struct Particle {
        Particle_type type;
        Vec2 position;
        double size, speed, direction, angle;
        int age, life, wiggle_phase;

        double swing() const;
    };

    Random& random_;
    std::vector<Particle> particles_;
};

} // namespace trail
