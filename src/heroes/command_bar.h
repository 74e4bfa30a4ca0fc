#pragma once

#include "director/game_entity.h"
#include "director/tap_arrow.h"

namespace trail {

class Unit;

/// A button of the command bar. It waits beside the view and glides in while the bar is open and its command suits the
/// selected hero.
class Button_parent : public Game_entity {
public:
    enum class Side { left, right };

    bool open = false; ///< the bar is open for this button
    bool vis = false;  ///< open and inside the view

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

protected:
    Button_parent(Side side, double row);

    /// Whether the level allows the command at all.
    virtual bool possible() const { return true; }
    /// Whether the selected hero is one that the button serves.
    virtual bool serves(const Unit& hero) const;
    /// Whether it glides in for the hero that it serves.
    virtual bool offered(const Unit&) const { return true; }
    /// Whether the button leaves a press to another at its place.
    virtual bool yields() const { return false; }
    virtual void command(Unit& hero) = 0;
    /// Any press that the button takes, with or without a hero.
    virtual void on_taken() {}

    struct Face {
        Sprite icon;
        Look look;
        int cost = 0;
        bool spent = false;
    };
    /// The hero is null while the button serves none.
    virtual Face face(const Unit* hero) const = 0;

    /// The hero whom the tutorial arrow is about, while the button has a lesson to teach.
    virtual const Unit* pupil() const { return nullptr; }
    double arrow_angle = 110; ///< on which side of the button the arrow stands

    /// Makes the button look for its hero every four frames, open or not, in place of every frame while open.
    void choose_regularly() { choosing_.start(5); }
    void choose_hero();
    void on_create() override;
    void end_step() override;

private:
    void on_press() override;
    void choose_again();
    double column_x(bool shown) const;

    Side side_;
    double row_;
    Handle<Unit> hero_;
    Tap_arrow arrow_;
    Timer choosing_{*this, &Button_parent::choose_again};
};

/// Creates the ten commands, the fast-forward button and the fruit button of a level.
void furnish_command_bar(Game& game);
void open_command_bar(Game& game);
void close_command_bar(Game& game);
/// Whether some command is on the screen.
bool command_bar_shown(Game& game);

/// Opens the victory dialog; for the watcher, once every hero has left.
void show_victory(Game& game);

} // namespace trail
