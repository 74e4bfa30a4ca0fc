#pragma once

#include "playtest/driver.h"

#include <optional>

namespace trail {
class Bombardier2;
class Button_parent;
class Unit;
} // namespace trail

namespace trail::solver {

/// The gestures of a level. Each runs the game for the frames that it takes, so whatever was read before it is stale,
/// and a hero may be dead. Points are in the room.
class Hands {
public:
    explicit Hands(Driver& driver) : driver_(driver) {}

    bool sees(Vec2 point) const;
    /// Whether dragging the view to have the point in its middle would be more than a twitch.
    bool can_turn_to(Vec2 point) const;
    void turn_to(Vec2 point);

    /// Presses on the hero, which selects him, and lets go on the zone. A bubble over him it only taps away, and he is
    /// sent by the next call.
    void send(const Unit& hero, Vec2 zone);
    /// Opens the hero's commands and presses that one once it has come in.
    void command(const Unit& hero, Button_parent& button);
    /// Taps at or close by the point, wherever that sets off nothing else. A page or a dialog that opens while the
    /// pointer is held cuts the press short, without an answer to it.
    void tap_near(Vec2 point, int frames = 1);
    /// Whether a press held that long at or close by the point would set off nothing else when it is let go.
    bool can_tap_near(Vec2 point, int frames = 1) const;
    /// Throws a fruit at whatever follows the hero. False when there is no fruit button.
    bool shoot_fruit();
    /// False when every tap on the balloon would also be one on a zone, or it is out of sight.
    bool drop_bomb(const Bombardier2& balloon);

private:
    World& world() const { return driver_.world(); }
    Vec2 on_screen(Vec2 point) const { return point - world().view.origin(); }
    bool is_clear(Vec2 point, int frames) const;
    std::optional<Vec2> clear_point_near(Vec2 point, int frames = 1) const;
    Vec2 lifting_point() const;

    Driver& driver_;
};

} // namespace trail::solver
