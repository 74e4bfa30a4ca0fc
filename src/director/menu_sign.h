#pragma once

#include "director/game_entity.h"

namespace trail {

/// Whether a sign of the menu swings before it acts, so that nothing else of the menu may take a tap.
bool any_menu_sign_busy(World& world);

/// A sign of the main menu. A tap makes it swing for a moment before it acts, and meanwhile no sign takes a tap.
class Menu_sign : public Game_entity {
public:
    bool busy() const { return delay_.running(); }

    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

protected:
    /// The hit box lies `shift` from the sign's position and reaches `reach` to either side.
    Menu_sign(Vec2 shift, Vec2 reach, int delay) : hit_box_(Rect::around(shift, reach)), delay_frames_(delay) {}

    void on_release() override;
    bool any_sign_busy() const { return any_menu_sign_busy(world()); }
    /// Called on a hit; starts the delay.
    virtual void choose() { delay_.start(delay_frames_); }
    /// Called when the delay is over.
    virtual void act() = 0;

    /// How brightly the lettering lights up at the ends of a swing; 0 in between.
    static double glint(double phase);

    double ang_sin = 0; ///< the phase of the swing

private:
    Rect hit_box_;
    int delay_frames_;
    Timer delay_{*this, &Menu_sign::act};
};

} // namespace trail
