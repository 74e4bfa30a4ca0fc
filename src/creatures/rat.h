#pragma once

#include "creatures/hyena.h"

namespace trail {

/// A weak predator that scurries round its route and never fights, hunts or howls. Its `difficulty` says how: in short
/// dashes, unseen between long stops, or without any stop until its water runs out.
class Rat final : public Hyena {
public:
    enum Difficulty { hasty, stealthy, thirsty };

    Rat();

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;

private:
    void step() override;
    void move_on() override;
    bool snores() const override { return shock == 0; }
    bool raises_dust() const override;
    /// It sways from side to side.
    void keep_gait(Picture& picture) const override;

    void pause_at_zone();
    void fade();
    void squeak();
    void draw_water_bar(Canvas& canvas) const;

    bool water_refresh_ = false; ///< resting to drink
    double word_angle_ = 0;
    Timer second_squeak_{*this, &Rat::squeak};
};

} // namespace trail
