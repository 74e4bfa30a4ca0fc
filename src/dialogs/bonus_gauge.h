#pragma once

#include "runtime/canvas.h"

namespace trail {

/// One step of the little dance of the tally's coins and of the gauge's marker.
struct Token_hop {
    static constexpr int steps = 18;

    Vec2 offset;
    double angle = 0;
    double squash = 1;

    static const Token_hop& at(double step);
    /// Moves the step on by a frame.
    static void advance(double& step);
    /// Draws the sprite in mid-hop over its shadow.
    void draw(Canvas& canvas, Sprite sprite, Vec2 ground, Look look) const;
};

/// The dial that shows how far the sum of all level points has come toward the next bonus level.
struct Bonus_gauge {
    static constexpr Vec2 marker_offset{62, 33};

    int progress;
    int slot;

    Scale shake;
    std::optional<Token_hop> marker_hop;
    bool number_hidden = false;

    double needle_angle() const;
    bool reached() const;
    /// `at` is the middle of its number.
    void draw(Canvas& canvas, Vec2 at) const;
};

} // namespace trail
