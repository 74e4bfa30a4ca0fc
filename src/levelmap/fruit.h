#pragma once

#include "director/game_entity.h"

namespace trail {

/// A spot where a fruit may come to lie.
class Fruit_cell final : public Game_entity {
public:
    Fruit_cell();
};

/// A fruit lying on a fruit spot. Once a hero has brushed past without picking it, it soon spoils.
class Fruit_lay final : public Game_entity {
public:
    Fruit_lay();

    /// In every frame in which a hero touches it.
    void touch() { spoiling_.start(seconds(1)); }

private:
    void on_create() override;
    void step() override;
    void spoil();

    Timer spoiling_{*this, &Fruit_lay::spoil};
};

} // namespace trail
