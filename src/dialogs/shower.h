#pragma once

#include "dialogs/result_tokens.h"

namespace trail {

/// Something that rains down beside a victory dialog until it has left the room.
class Shower_piece : public Result_piece {
public:
    void draw(Canvas& canvas) override;

protected:
    void step() override;
};

class Confetti final : public Shower_piece {
private:
    void on_create() override;
    void step() override;

    double spin_ = 0;
};

class Falling_ruby final : public Shower_piece {
private:
    void on_create() override;
    void step() override;

    double spin_ = 0;
};

/// A banknote, which sways like a leaf.
class Falling_money final : public Shower_piece {
public:
    void draw(Canvas& canvas) override;

private:
    void on_create() override;

    double sway_ = 0;
};

} // namespace trail
