#pragma once

#include "director/game_entity.h"

namespace trail {

/// The puff that a footstep raises. Create it at the walker's position: the picture lies at his feet.
class Dust_obj final : public Game_entity {
public:
    Dust_obj();

private:
    void step() override;
    void on_animation_end() override { destroy(); }
};

} // namespace trail
