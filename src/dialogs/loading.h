#pragma once

#include "director/game_entity.h"

namespace trail {

/// Covers the view for the last frames of a room.
class Loading_obj final : public Game_entity {
public:
    explicit Loading_obj(int frames = 5);

    bool leads_to_world_map = false;

    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void lead_on();

    int frames_;
    Timer life_{*this, &Loading_obj::destroy};
    Timer leading_{*this, &Loading_obj::lead_on};
};

} // namespace trail
