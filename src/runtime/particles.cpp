/*
 * Creates, moves and draws particles. emit draws starting values from the ranges of a type and
 * stores them with a copy of it; advance applies one frame of change, removes the dead and emits
 * what they leave behind; draw looks up colour and alpha by the share of life lived. Wiggle is
 * worked out from the age when needed and is not stored, so it cannot build up.
 */
#include "runtime/particles.h"

#include "runtime/canvas.h"

#include <algorithm>

namespace trail {
namespace {

// Frames in one full swing. emit gives each particle a random phase within it, so that they do not
// swing in step.
constexpr int wiggle_period = 24;

double mix(double a, double b, double share) {
    return a + (b - a) * share;
}

// With three stops and a share of 0.75, place is 1.5, so the result lies halfway between stops 1
// and 2. Capping stop at 1 keeps stop + 1 inside the array when share is 1. Shorter ramps work
// because their constructors repeat the last value.
template <class T>
T value_at(const Ramp<T>& ramp, double share) {
    const double place = share * (ramp.count - 1);
    const int stop = std::min(static_cast<int>(place), 1);
    return mix(ramp.stops[stop], ramp.stops[stop + 1], place - stop);
}

} // namespace

/// Runs evenly from -1 to 1 and back.
double Particle_system::Particle::swing() const {
    // With age plus phase at 0, 6, 12 and 18 this gives 1, 0, -1 and 0.
    return std::abs((age + wiggle_phase) % wiggle_period * 4.0 / wiggle_period - 2) - 1;
}

void Particle_system::emit(const Particle_type& type, Vec2 position, int count) {
    const auto draw_from = [this](const Drift& drift) { return random_.real(drift.low, drift.high); };
    for (; count > 0; --count) {
        // Braces evaluate from left to right, so the random numbers are drawn in a fixed order;
        // reordering the fields changes what a seed produces. Life is at least 1, which keeps draw
        // from dividing by zero.
        particles_.push_back({type, position, draw_from(type.size), draw_from(type.speed), draw_from(type.direction),
                              draw_from(type.angle), 0,
                              std::max(1, static_cast<int>(std::lround(draw_from(type.life)))),
                              random_.whole(0, wiggle_period - 1)});
    }
}

void Particle_system::advance() {
    struct Heir {
        const Particle_type* type;
        Vec2 position;
        int count;
    };
    // Heirs wait here because emit adds to particles_, which could move the elements under the
    // loop. They are first advanced in the next call.
    std::vector<Heir> heirs;
    for (Particle& particle : particles_) {
        const Particle_type& type = particle.type;
        particle.size = std::max(0.0, particle.size + type.size.change);
        particle.speed = std::max(0.0, particle.speed + type.speed.change);
        particle.direction += type.direction.change;
        particle.angle += type.angle.change;
        // Gravity is added as a vector and stored back as speed and direction, so it builds up:
        // speed 3 with gravity 4 at a right angle becomes 5.
        if (type.gravity != 0) {
            const Vec2 velocity =
                polar(particle.speed, particle.direction) + polar(type.gravity, type.gravity_direction);
            particle.speed = length(velocity);
            particle.direction = direction_to({}, velocity);
        }
        // A particle at speed zero stays put, even if its speed wiggles.
        if (particle.speed > 0) {
            particle.position += polar(particle.speed + type.speed.wiggle * particle.swing(),
                                       particle.direction + type.direction.wiggle * particle.swing());
        }
        if (++particle.age >= particle.life && type.on_death)
            heirs.push_back({type.on_death, particle.position, type.death_count});
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    for (const Heir& heir : heirs)
        emit(*heir.type, heir.position, heir.count);
}

void Particle_system::draw(Canvas& canvas) const {
    if (!canvas.drawing())
        return;
    const Blend blend_before = canvas.blend;
    for (const Particle& particle : particles_) {
        const Particle_type& type = particle.type;
        // Stays below 1, as advance removes a particle once its age reaches its life.
        const double lived = static_cast<double>(particle.age) / particle.life;
        const double size = std::max(0.0, particle.size + type.size.wiggle * particle.swing());
        canvas.blend = type.additive ? Blend::add : Blend::normal;
        canvas.sprite(type.sprite, particle.position,
                      {.scale = {size * type.scale.x, size * type.scale.y},
                       .angle = particle.angle + type.angle.wiggle * particle.swing() +
                                (type.along_motion ? particle.direction : 0),
                       .tint = value_at(type.colour, lived),
                       .alpha = value_at(type.alpha, lived)});
    }
    canvas.blend = blend_before;
}

} // namespace trail
