/*
 * Builds the look of the shared particle types and opens one particle system for each kind of
 * effect at its depth in the world. The system decides what a particle is drawn over; the type
 * decides how it moves, fades and what it leaves behind. Types that end in another type point at a
 * member of the same object, so that object has to stay where it was built, and its deleted copy
 * constructor sees to that. In a range, the first two numbers bound the starting value and the
 * third is added at each step.
 */
#include "director/state/effects.h"

#include "assets/sprites/director.h"
#include "director/state/depths.h"
#include "runtime/world.h"

namespace trail {
namespace {

using namespace colours;

// A direction of 90 is straight up. Gravity set to 90 therefore lifts, and both kinds of smoke
// gather speed as they rise, while a type that leaves the gravity direction out falls.
void define_smoke(Effects& effects) {
    effects.smoke_effect_part = {.sprite = sprites::Particle_line,
                                 .size = {0.06, 0.12, 0.006},
                                 .colour = {silver, grey},
                                 .alpha = {0.6, 0},
                                 .life = {100, 150},
                                 .speed = {0.025, 0.05},
                                 .direction = {20, 160, 0, 30},
                                 .gravity = 0.015,
                                 .gravity_direction = 90,
                                 .along_motion = true};
    effects.smoke_effect_part2 = {.sprite = sprites::Particle_pixel,
                                  .size = {0.8, 0.9},
                                  .colour = {grey, black},
                                  .alpha = {0.8, 0},
                                  .life = {150, 200},
                                  .speed = {0.05, 0.12},
                                  .direction = {0, 180, 0, 50},
                                  .gravity = 0.04,
                                  .gravity_direction = 90,
                                  .along_motion = true};
}

/// Each flame of a burst ends in a flare, and each flare in ten falling sparks.
void define_burst(Effects& effects) {
    // The burst is written from its last link to its first, but the order is free: on_death takes
    // only the address of a member that already exists.
    effects.ef_microspark1 = {.sprite = sprites::Particle_line,
                              .size = {0.07, 0.08, 0.004},
                              .colour = yellow,
                              .alpha = {0.7, 0},
                              .life = {4, 10},
                              .speed = {1.5, 4, -0.04},
                              .direction = {0, 360},
                              .gravity = 0.4,
                              .along_motion = true};
    // The count multiplies along the chain: a reward burst of 5 makes 5 flames, then 5 flares,
    // then 50 sparks.
    effects.ef_microspark2 = {.sprite = sprites::Particle_flare,
                              .size = {0.7, 0.7, -0.05},
                              .colour = yellow,
                              .alpha = {0.6, 0},
                              .life = {3, 5},
                              .on_death = &effects.ef_microspark1,
                              .death_count = 10};
    // The slowest flame starts at 3 and loses 0.2 a step, so its speed is spent after 15 steps,
    // which is also the shortest life. Changing one of these numbers calls for a look at the
    // others.
    effects.efexplm1 = {.sprite = sprites::Particle_explosion,
                        .size = {0.07, 0.3},
                        .colour = {red, bgr(551935), yellow},
                        .alpha = {0.6, 0.3, 0},
                        .life = {15, 20},
                        .speed = {3, 6, -0.2},
                        .direction = {0, 359},
                        .along_motion = true,
                        .additive = true,
                        .on_death = &effects.ef_microspark2};
    // Starts at nothing and grows by 0.05 a step, reaching 0.5 to 0.6 when it dies after 10 to 12
    // steps. The colour is left out because ring() supplies it.
    effects.ring1 = {.sprite = sprites::Particle_ring, .size = {0, 0, 0.05}, .alpha = {1, 0}, .life = {10, 12}};
}

void define_water(Effects& effects) {
    effects.efrain1 = {.sprite = sprites::Particle_line,
                       .scale = {1, 0.25},
                       .size = {0.2, 0.5, -0.013},
                       .colour = aqua,
                       .alpha = {0.4, 0.1},
                       .life = {30},
                       .speed = {6, 14, -0.21},
                       .along_motion = true,
                       .additive = true};
    // Thrown upwards in a fan and pulled back by 0.4 a step: a drop going straight up at 2 turns
    // after 5 steps, one at 4 after 10.
    effects.water_effect1 = {.sprite = sprites::Particle_drop,
                             .size = {0.4, 0.55, -0.004},
                             .colour = aqua,
                             .alpha = {0.8, 0},
                             .life = {9, 16},
                             .speed = {2, 4},
                             .direction = {45, 135},
                             .gravity = 0.4,
                             .along_motion = true};
}

/// A shot flake ends as a white one, and from then on white and blue take turns, swinging down.
void define_confetti(Effects& effects) {
    // Only this first flake is meant to be emitted. The two types after it keep handing over to
    // each other, and nothing in them ends the chain.
    effects.confet_effect1 = {.sprite = sprites::Particle_disk,
                              .size = {0.08, 0.11, 0, 0.01},
                              .colour = {white, blue},
                              .life = {20, 40},
                              .speed = {15, 30, -0.6},
                              .on_death = &effects.confet_effect2};
    effects.confet_effect2 = {.sprite = sprites::Particle_disk,
                              .size = {0.08, 0.11, 0, 0.03},
                              .life = {15, 25},
                              .speed = {2, 2.5, 0.04},
                              .direction = {230, 260, -2},
                              .on_death = &effects.confet_effect3};
    // The copy has to follow the complete definition above, since it takes over sprite, size, life
    // and speed as they are at this moment.
    effects.confet_effect3 = effects.confet_effect2;
    effects.confet_effect3.colour = blue;
    effects.confet_effect3.direction = {280, 310, 2};
    // The copied link still points at confet_effect3 itself. Without this line a blue flake would
    // be followed by blue ones for good, and white would not come back.
    effects.confet_effect3.on_death = &effects.confet_effect2;
}

// Size and speed both run down to zero within 20 to 30 steps, long before the shortest life of 80,
// so the fade has then covered only a part of its way.
void define_flames(Effects& effects) {
    effects.flame_road1 = {.sprite = sprites::Particle_cloud,
                           .size = {0.2, 0.3, -0.01},
                           .colour = orange,
                           .alpha = {0.8, 0},
                           .life = {80, 110},
                           .speed = {1, 1.5, -0.05},
                           .direction = {90, 90, 0, 10},
                           .angle = {0, 360, 1, 20},
                           .additive = true};
}

void define_dust(Effects& effects) {
    effects.puff_effect2 = {.sprite = sprites::Particle_flare,
                            .size = {1.8, 1.8, -0.08},
                            .colour = grey,
                            .alpha = {0.6, 0},
                            .life = {3, 5}};
    // Grows while it rises: the smallest goes from 0.2 to 1.0 in 40 steps, the largest from 0.3 to
    // 1.5 in 60.
    effects.puff_effect3 = {.sprite = sprites::Particle_cloud,
                            .size = {0.2, 0.3, 0.02},
                            .colour = grey,
                            .life = {40, 60},
                            .speed = {0.5, 1, 0.05},
                            .direction = {70, 110, 0, 10},
                            .gravity = 0.02,
                            .gravity_direction = 90,
                            .angle = {0, 360}};
    effects.sandboom1 = {.sprite = sprites::Particle_cloud,
                         .size = {0.2, 0.35, 0.015},
                         .colour = yellow,
                         .alpha = {0.8, 0},
                         .life = {45, 70},
                         .speed = {0.9, 2},
                         .direction = {0, 180},
                         .gravity = 0.02,
                         .gravity_direction = 90};
    // The repeated 1 in alpha keeps the sand opaque for the first half of its life before it
    // fades. Even the fastest grain, at 2.2, has used up its speed after about 20 of at least 180
    // steps.
    effects.sandboom2 = {.sprite = sprites::Particle_cloud,
                         .size = {0.15, 0.23},
                         .colour = bgr(4184319),
                         .alpha = {1, 1, 0},
                         .life = {180, 250},
                         .speed = {0.6, 2.2, -0.112},
                         .direction = {0, 360}};
    // Both bounds are 135, so the dust flies up and to the left; for the other side, an emitter
    // changes the direction in its copy.
    effects.earth_dust1 = {.sprite = sprites::Particle_square,
                           .size = {0.05, 0.05, 0.001},
                           .colour = black,
                           .alpha = {1, 0},
                           .life = {10, 20},
                           .speed = {1.5, 2},
                           .direction = {135, 135, 0, 20},
                           .angle = {0, 360, 4}};
}

} // namespace

// The systems are references, so they must be bound here, and the world's systems have to last as
// long as they are used through this object. Bursts and rings share a depth in front of dialogs
// and the tutorial.
Effects::Effects(World& world)
    : smoke_effect(world.add_particle_system(depths::smoke)), efexplm(world.add_particle_system(depths::reward_burst)),
      efrain(world.add_particle_system(depths::rain)), confet_effect(world.add_particle_system(depths::confetti)),
      water_effect(world.add_particle_system(depths::splash)), flame_road(world.add_particle_system(depths::flames)),
      puff_effect(world.add_particle_system(depths::puff)), sandboom(world.add_particle_system(depths::sand_burst)),
      earth_dust(world.add_particle_system(depths::earth_dust)) {
    // These calls may run in any order, as each fills its own types and links only to those.
    define_smoke(*this);
    define_burst(*this);
    define_water(*this);
    define_confetti(*this);
    define_flames(*this);
    define_dust(*this);
}

void Effects::ring(Vec2 position, Colour colour) {
    // Colouring a copy leaves ring1 as it is, so one caller's colour does not carry over to the
    // next.
    Particle_type type = ring1;
    type.colour = colour;
    efexplm.emit(type, position);
}

} // namespace trail
