#pragma once

#include "director/game_entity.h"

namespace trail {

/// The islanders' stall. It lays out a card for each pack of rubies, and lets the player drag the row sideways.
class Shop_window final : public Game_entity {
public:
    Shop_window();

    bool pp_disc = false; ///< a discount is on show
    double mx1 = 0;       ///< where the last press was

    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override { mx1 = mx_ = pointer().x; }
    void on_hold() override;
    void on_release() override { press_ = 0; }
    /// A press brought along from another screen drags from where it is now.
    void on_press_joined() override { mx_ = pointer().x; }
    void on_press_cancelled() override { press_ = 0; }
    void on_store_event(const Store_event& event) override;

    void take_up_pending_purchases();
    void slide(double offset);

    double mx_ = 0;
    int press_ = 0;
};

} // namespace trail
