#pragma once

#include "director/game_entity.h"

namespace trail {

/// A hive. It may send out a bee, and stores the honey that bees bring.
class BeeHome final : public Game_entity {
public:
    static constexpr int max_honey = 10;

    BeeHome();

    int node_id = 0; ///< its id in bee routes
    int honey = 0;
    bool has_bee = false;
    std::string type = "bees";
    int bee_force = -1;
    double bee_speed = -1;
    std::string bee_order = "-1";

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override { hatching_.start(1); }
    void hatch();

    Timer hatching_{*this, &BeeHome::hatch};
};

} // namespace trail
