#pragma once

#include "runtime/sprite.h"

namespace trail {

class Canvas;
class Entity;

/// How long a fight, a spore cloud or a bomb stuns a predator.
inline constexpr int stun_frames = 180;

/// Changes the size of a creature, and keeps the way it faces.
void resize(Entity& creature, double size);
/// Mirrors a creature so that it faces the way it moves.
void face_motion(Entity& creature);

/// One animation of a predator, with the matching frames of its eyes as they shine in the dark.
struct Figure {
    Sprite body;
    Sprite eyes;
    /// Frame 0 of the body is what keeps still, and each other frame only what moves, to be drawn over it.
    bool over_still_frame = false;
};

/// What is drawn of a creature in one frame.
struct Picture {
    Figure figure;
    Vec2 position;
    Look look;
};

/// Creatures bound along the roads in leaps of eight phases.
struct Hop {
    static constexpr int phases = 8;

    int phase = 0;

    /// `gait` counts phases.
    explicit Hop(double gait) : phase(static_cast<int>(gait) % phases) {}
    bool airborne() const { return phase >= 1 && phase <= 4; }
    /// Lifts the picture, or presses it down for the landing.
    void apply(Picture& picture) const;
    /// Only presses it down for the landing.
    void squash(Picture& picture) const;
};

/// Says when a footfall raises dust: once after each leap.
class Footfall {
public:
    bool lands(bool airborne) {
        const bool landing = in_air_ && !airborne;
        in_air_ = airborne;
        return landing;
    }

private:
    bool in_air_ = true;
};

/// The sign that sways over a dozing creature.
class Snore_sign {
public:
    void draw(Canvas& canvas, Vec2 sleeper, Colour colour);

private:
    double z_sin_ = 0;
};

/// The stars and the wobble of a stunned creature.
void draw_stun_stars(Canvas& canvas, Vec2 creature, double frame);
void add_stun_wobble(Look& look, int shock);

/// The shadow on the ground under a creature of the given length.
void draw_shadow(Canvas& canvas, Vec2 creature, double length, double alpha = 1);
void draw_force_panel(Canvas& canvas, Vec2 creature, int force);

} // namespace trail
