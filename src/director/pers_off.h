#pragma once

#include "director/game_entity.h"

namespace trail {

/// Goes along from the library or the shop into the kept level, and makes that an ordinary room again.
class Pers_off final : public Game_entity {
public:
    Pers_off() { persistent = true; }

private:
    void on_create() override { arrival_.start(5); }
    void release_room();

    Timer arrival_{*this, &Pers_off::release_room};
};

} // namespace trail
