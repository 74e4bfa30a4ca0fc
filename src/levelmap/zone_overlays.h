#pragma once

#include "director/game_entity.h"

namespace trail {

class Node;

/// Stands over an explored zone and shows its distance digit, and its relic as a turning coin.
class Node_art_showing final : public Game_entity {
public:
    Node_art_showing(Node& zone, Colour digit_tint);

    Handle<Node> master;
    Colour color;

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
};

/// A mark on a road that a tap presses and releases. At most two are pressed at a time.
class Road_press final : public Game_entity {
public:
    Road_press();

private:
    void on_release() override;
};

} // namespace trail
