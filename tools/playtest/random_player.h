#pragma once

#include "playtest/driver.h"

namespace trail {

/// Plays like a cat on the keyboard, but one that aims: most of its taps land on something.
class Random_player {
public:
    Random_player(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// One gesture, key or mishap, and a few frames of waiting.
    void act();
    /// One of the things that a player does to get away from a screen.
    void try_to_leave();
    /// Frames played, through all restarts of the game.
    long frames() const { return frames_; }

    /// Called after every frame, when set.
    std::function<void()> after_each_frame;

private:
    Vec2 anywhere();
    Vec2 some_entity();
    void send_hero();
    bool answer_box();
    void gesture(Vec2 from, Vec2 to, int frames);
    void strike(Key key, int frames = 1);
    void mishap();
    void wait(int frames);

    Driver& driver_;
    Random random_;
    long frames_ = 0;
};

} // namespace trail
