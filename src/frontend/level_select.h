#pragma once

#include "director/game_entity.h"

namespace trail {

/// The marker of one campaign level on the world map. It shows a badge once the level is passed and its number until
/// then; the current level blinks. A tap starts the level, or says why it cannot be played.
class Level_select final : public Game_entity {
public:
    Level_select(int level, int required_level, int next_level);

    const int my_level;
    const int require;  ///< the level that has to be passed first, or -1
    const int connect1; ///< the level that its road leads to, or -1
    int require2 = 0;   ///< passing this level opens the marker too
    double alph = 1;    ///< below 1 while it blinks

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_release() override;

    void show_progress();
    struct Numeral_look {
        Font font;
        double scale = 1;
    };
    void show_as_current(Canvas& canvas, double blink_rate, Numeral_look numeral);
    void draw_face(Canvas& canvas, double digit_alpha) const;
    bool is_tapped() const;
    bool is_locked() const;
    void start_level();
    void enter_level() { game().go_to(Room::Level_room); }

    double blink_ = 0;
    Timer settling_{*this, &Level_select::show_progress};
    Timer leaving_{*this, &Level_select::enter_level};
};

/// The marker of a level; null when the level has none.
Level_select* marker_of(World& world, int level);

/// The dotted road from one marker to the next on the same island.
class Level_select_road final : public Game_entity {
public:
    explicit Level_select_road(int next_level);

    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override { draw(canvas); }

private:
    void on_create() override { surveying_.start(1); }
    void survey();

    int next_level_;
    std::optional<Vec2> end_;
    Timer surveying_{*this, &Level_select_road::survey};
};

} // namespace trail
