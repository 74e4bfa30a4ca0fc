#pragma once

#include "director/game_entity.h"

namespace trail {

class Unit;

/// The unseen strip where a road crosses the painted water. Whatever asks for a River finds swamps and rocks too.
class River : public Game_entity {
public:
    River();

    /// Whether a floating log covers the point where the strip lies on its road.
    bool has_log() const;
};

/// A bog across a road.
class Swamp : public River {
public:
    Swamp();
};

/// Boulders across a road.
class Rock final : public Swamp {
public:
    Rock();
};

/// Scenery.
class Lake final : public Game_entity {
public:
    Lake();

    double size = 1; ///< taken on, mirror kept, one frame after creation

    void expose(Fields& fields) override;

private:
    void on_create() override { growing_.start(1); }
    void grow();

    Timer growing_{*this, &Lake::grow};
};

/// A barricade on a road that leaves the map but is no way out.
class Block_exit final : public Game_entity {
public:
    Block_exit();
};

/// A bridge that bears `life` crossings and then breaks.
class Bridge final : public Game_entity {
public:
    explicit Bridge(int lives = 1);

    int life;

    void expose(Fields& fields) override;

private:
    void on_create() override;
    void step() override;
    void bear(Unit& hero);
    void wear();

    Timer wearing_{*this, &Bridge::wear};
};

/// The flying planks of a breaking bridge.
class Bridge_boom final : public Game_entity {
public:
    Bridge_boom();

private:
    void on_create() override;
    void on_animation_end() override { destroy(); }
};

} // namespace trail
