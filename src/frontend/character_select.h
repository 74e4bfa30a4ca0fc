#pragma once

#include "director/game_entity.h"

namespace trail {

/// One hero's quarter of the hero selection. It is veiled until the hero is chosen.
class Char_panel final : public Game_entity {
public:
    explicit Char_panel(int type) : unit_type(type) { depth = 10; }

    const int unit_type;
    bool chosen = false;

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_press() override;
    void draw_name(Canvas& canvas) const;

    double veil_ = 1;
};

/// The hero selection's title and its "Start game" button, which makes the new profile's first save.
class Char_control final : public Game_entity {
public:
    Char_control();

    bool ready = false; ///< the button takes a press

    /// When no more heroes may be chosen, the earlier choice gives way.
    void choose(Char_panel& panel);

    void draw(Canvas& canvas) override;
    void expose(Fields& fields) override;

private:
    void on_create() override;
    void on_press() override;

    int chosen_count() const;
    void check_choice();
    void start_game();
    void report_choice(int type) const;
    void leave() { game().go_to(Room::Global_map); }
    void draw_invitation(Canvas& canvas);

    double dullness_ = 1;
    double flash_ = 0;
    double flash_phase_ = 0;
    Timer checking_{*this, &Char_control::check_choice};
    Timer leaving_{*this, &Char_control::leave};
};

} // namespace trail
