#pragma once

#include "director/game_entity.h"

namespace trail {

/// What a dead predator leaves. The first hero or predator to touch it eats it, and it jumps away.
class Meat final : public Game_entity {
public:
    enum class Eater { nobody, hero, predator };

    Meat();

    Eater collected = Eater::nobody;

    /// False when somebody else was first.
    bool take(Eater eater);

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_destroy() override;

    bool thrown_ = false;
    double wobble_ = 0;
};

} // namespace trail
