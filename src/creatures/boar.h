#pragma once

#include "creatures/hyena.h"

namespace trail {

/// The boar charges two roads at a time, faster on each and as straight on as the roads allow, and then rests while
/// its eyes grow red. It neither hunts nor howls.
class Boar final : public Hyena {
public:
    Boar();

    double dir = 0; ///< its heading, which picks the next road

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void step() override;
    void touch_zone(Node& zone) override;
    void plan() override;
    void move_on() override;
    double speed_on_arrival() const override { return sp; }
    Picture pose() const override;
    void keep_gait(Picture&) const override {} // It rocks rather than leaps, which a still picture leaves out.

    void speed_up();
    void breathe();

    double breath_ = 1; ///< the frame, from 1 (out) to 4 (in)
    double breath_rate_;
    bool breathing_in_ = true;
    Timer leaving_zone_{*this, &Boar::speed_up};
};

} // namespace trail
