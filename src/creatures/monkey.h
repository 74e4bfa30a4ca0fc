#pragma once

#include "creatures/deer.h"

namespace trail {

class Hyena;
class Liana;

/// A ruby thief with roads of its own through the trees. Running into a hero, it swaps rubies with him. It stops for
/// apples, and nothing in the jungle harms it.
class Monkey final : public Deer {
public:
    Monkey(double pace, int rubies);

    int amulet;                  ///< the rubies that it carries
    int continue_move = no_zone; ///< where it walks on to after a meal

    bool has_eaten() const { return ate_; }
    /// The zones that monkey roads lead to from its zone. A road written at both ends is there twice.
    std::vector<Node*> strolls() const override;

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

private:
    void on_create() override;
    void on_destroy() override;
    void step() override;

    void touch_zone(Node& zone) override;
    bool rests_at(const Node& zone) const override;
    void settle() override;
    void finish_meal() override;
    std::vector<Node*> escapes() const override { return strolls(); }
    bool minds_scent() const override { return amulet > 0; }
    void cry_out() override;
    void meet_hero(Unit& hero) override;
    Picture pose_at(double hop) const override;

    void meet_predator(Hyena& predator);
    void swing_on(Liana& liana);
    void swap_rubies(Unit& hero);
    void fade();
    void call();
    void start_chatter(int priority);
    void chatter();
    void draw_ruby(Canvas& canvas, Vec2 at, double tilt) const;
    double sway_offset() const { return 7 * std::sin(sway_ / 4); }

    bool ate_ = false;     ///< has stopped for apples, and not touched a zone without any since
    int unit_collide_ = 0; ///< frames for which heroes are left alone
    double sway_ = 0;
    double tilt_ = 0;
    Timer calling_{*this, &Monkey::call};
    Timer chattering_{*this, &Monkey::chatter};
};

/// A liana slung between two crowns over open ground. A monkey that swings across it shows itself in full.
class Liana final : public Game_entity {
public:
    Liana();
};

} // namespace trail
