#pragma once

#include "director/game_entity.h"

namespace trail {

/// A rune stone. Research on the relic's zone makes the stones appear; tapping the level's cycle of them in order, and
/// back to the first, wins the relic.
class Mistery_node final : public Game_entity {
public:
    explicit Mistery_node(int stone_id);

    int node_id;        ///< its id in the cycle, unrelated to zone ids
    bool shown = false; ///< `alpha` follows it
    bool lit = false;
    int img = 0; ///< the kind of the level's relic

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override { setting_up_.start(1); }
    void step() override;
    void on_release() override;
    bool tapped_lately() const;
    void refuse(const std::string& taps_before);
    void burn_flame_road();
    void set_up();
    void award();

    double spin_ = 0;
    Timer setting_up_{*this, &Mistery_node::set_up};
    Timer awarding_{*this, &Mistery_node::award};
};

/// The arrow that points out a stone to tap, the first time the player meets the puzzle.
class Mistery_taps final : public Game_entity {
public:
    Mistery_taps();

    int n_id = -1; ///< the stone pointed at

    void aim_again() { aiming_.start(1); }

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }
    void expose(Fields& fields) override;

private:
    void on_create() override { aim_again(); }
    void aim();

    Timer aiming_{*this, &Mistery_taps::aim};
};

/// The end of a research on the zone: forgets earlier taps, shows the stones, opens the zone's research window and,
/// the first time, teaches the puzzle.
void begin_puzzle(Game& game, Node& zone);
void hide_stones(Game& game);
/// For the head-up display, every frame: flames between the stones tapped so far, while the stones show.
void burn_tapped_trail(Game& game);

} // namespace trail
