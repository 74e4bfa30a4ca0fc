#pragma once

#include "director/game_entity.h"

namespace trail {

/// The fast-forward button in the bottom right corner: the level runs at double speed while it is held.
class Speed_up_obj final : public Game_entity {
public:
    Speed_up_obj();

    /// The hold has to begin again.
    void forget_hold() { press_ = not_held; }

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    static constexpr int not_held = -20;
    static constexpr int speed_up_time = 6;

    void on_create() override;
    void on_hold() override;
    void on_release() override;
    void on_press_cancelled() override;
    void end_step() override;

    int press_ = 0; ///< frames held
};

/// What a reset of the speed does to a press held on the button.
enum class Hold {
    begins_again, ///< it has to be held its full time again to speed the game up
    left_alone,   ///< only the speed and the pitch go back
};

/// Ends fast-forward. May be called on any screen.
void reset_game_speed(Game& game, Hold hold = Hold::begins_again);

} // namespace trail
