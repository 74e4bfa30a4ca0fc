#pragma once

#include "runtime/particles.h"

namespace trail {

class World;

/// The game's particle systems and types. An emitter that needs another colour or direction changes a copy of the type.
struct Effects {
    explicit Effects(World& world);
    Effects(const Effects&) = delete;

    Particle_system& smoke_effect;
    Particle_system& efexplm;
    Particle_system& efrain;
    Particle_system& confet_effect;
    Particle_system& water_effect;
    Particle_system& flame_road;
    Particle_system& puff_effect;
    Particle_system& sandboom;
    Particle_system& earth_dust;

    Particle_type smoke_effect_part, smoke_effect_part2;
    Particle_type efexplm1, ef_microspark1, ef_microspark2;
    Particle_type efrain1;
    Particle_type confet_effect1, confet_effect2, confet_effect3;
    Particle_type water_effect1;
    Particle_type flame_road1;
    Particle_type puff_effect2, puff_effect3;
    Particle_type sandboom1, sandboom2;
    Particle_type earth_dust1;
    Particle_type ring1;

    /// The fiery burst of pick-ups and rewards.
    void reward_burst(Vec2 position, int count) { efexplm.emit(efexplm1, position, count); }
    /// A small ring that widens and fades.
    void ring(Vec2 position, Colour colour);
};

} // namespace trail
