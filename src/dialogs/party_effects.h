#pragma once

#include "director/game_entity.h"

namespace trail {

/// A party popper. It slides in from its side of the view, throws confetti toward the middle and fades.
class Hlopushka final : public Game_entity {
public:
    Hlopushka();

private:
    void on_create() override { siding_.start(1); }
    void step() override;
    void choose_side();
    void fire();

    int side_ = 0; ///< 1 on the left, facing right
    double edge_ = 0;
    bool fired_ = false;
    Timer siding_{*this, &Hlopushka::choose_side};
};

/// A bubble that rises and shrinks for two seconds.
class Bubbles_obj final : public Game_entity {
private:
    void on_create() override;
    void step() override;

    Timer life_{*this, &Bubbles_obj::destroy};
};

} // namespace trail
