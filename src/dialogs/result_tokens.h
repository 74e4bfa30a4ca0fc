#pragma once

#include "director/game_entity.h"

namespace trail {

class MessageBox;
class Result_tally;

inline constexpr double result_depth = depths::dialog_control - 100;

/// Anything that flies about over a victory dialog. It stays awake when the dialog freezes the scene again.
class Result_piece : public Game_entity {
public:
    Result_piece();
};

/// Carries a term of the tally across the screen, ever faster, and changes the dialog's numbers as it lands.
class Flying_token : public Result_piece {
public:
    const int pts;

protected:
    /// The target is in view units. A token without a spin of its own turns either way, at random.
    Flying_token(MessageBox& box, int worth, Vec2 target, double acceleration,
                 std::optional<double> spin = std::nullopt);

    void on_create() override;
    void step() override;
    virtual void land(Result_tally& tally) = 0;

    Handle<MessageBox> box_;
    double spin_ = 0; ///< degrees a frame for each unit of speed

private:
    Vec2 target_;
    double acceleration_;
    bool spins_at_random_;
    double flight_length_ = 1;
    Vec2 last_view_;
};

/// Points on their way to the counter. They sweep the coins in with them.
class Pts_add_obj final : public Flying_token {
public:
    Pts_add_obj(MessageBox& box, int worth, Colour colour);

    void draw(Canvas& canvas) override;

private:
    void step() override;
    void land(Result_tally& tally) override;
};

/// The heroes' rubies on their way to the account.
class Ruby_add_obj final : public Flying_token {
public:
    Ruby_add_obj(MessageBox& box, int rubies);

    void draw(Canvas& canvas) override;

private:
    void land(Result_tally& tally) override;
};

/// The level's relic, which turns into rubies.
class Super_amulet_add final : public Flying_token {
public:
    Super_amulet_add(MessageBox& box, int rubies, int kind);

private:
    void on_create() override;
    void land(Result_tally& tally) override;
};

/// A token that hops on the spot until it is pulled toward the top bar, and fades as it gathers speed.
class Hopping_token : public Result_piece {
public:
    void draw(Canvas& canvas) override;

protected:
    explicit Hopping_token(double vanishing_speed) : vanishing_speed_(vanishing_speed) {}

    void on_create() override;
    void step() override;
    void pull_toward(Vec2 place, double strength);

private:
    double vanishing_speed_;
    double hop_step_ = 0;
};

/// A coin for a try that was not needed: one point.
class Money final : public Hopping_token {
public:
    explicit Money(MessageBox& box);

    Handle<MessageBox> master;

    /// Asks a coin at rest to leave. It does so only if its own step does not come in between.
    void launch_token();
    void sweep();

private:
    void step() override;
    void on_destroy() override;
    void depart();

    Timer departure_{*this, &Money::depart};
};

/// The little sun that Jack sends up at every victory.
class Jack_day final : public Hopping_token {
public:
    Jack_day();

    void launch_token();
};

/// A number that swells over the counter or the gauge and shrinks away.
class Point_add_obj final : public Result_piece {
public:
    /// The size at which a pop shrinks away onto the digits beneath it, which are the same on the counter and on the
    /// gauge.
    static constexpr double size_over_digits = 2;

    Point_add_obj(int shown, double size, Colour colour);

    const int number;

    static bool covers(World& world, Vec2 point);
    void draw(Canvas& canvas) override;

private:
    void on_create() override;

    double size_;
    double shrinking_ = 1;
};

/// The level's total, jumping out of the counter and down onto the gauge.
class Point_add_obj2 final : public Result_piece {
public:
    Point_add_obj2(MessageBox& box, int total, int full_sum);

    const int value;

    void draw(Canvas& canvas) override;

private:
    void on_create() override;
    void step() override;

    Handle<MessageBox> box_;
    int full_sum_;
    double size_ = 1.15;
};

} // namespace trail
