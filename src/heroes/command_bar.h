#pragma once

#include "director/game_entity.h"
#include "director/tap_arrow.h"

namespace trail {

class Node;
class Unit;

/// For how long after a press on a button no zone is tapped and the view is not dragged.
inline constexpr int frames_after_press = 5;

/// A button of the command bar. It waits beside the view and glides in while the bar is open and its command suits the
/// selected hero.
class Button_parent : public Game_entity {
public:
    enum class Side { left, right };

    bool open = false; ///< the bar is open for this button; active() only says that the game is not frozen
    bool vis = false;  ///< open and inside the view

    void expose(Fields& fields) override;
    void draw(Canvas& canvas) override;
    void draw_snapshot(Canvas& canvas) override;

protected:
    /// When the button looks for the hero that it serves.
    enum class Choosing { while_open, regularly, both_ways, always };

    struct Face {
        std::optional<int> icon; ///< a frame of `sheet`
        int cost = 0;
        bool spent = false;
        Sprite sheet; ///< `Icons_spr` when none
    };

    Button_parent(Side side, double row, Choosing choosing = Choosing::while_open);

    /// The hero that the button serves at the moment, or null.
    const Unit* chosen_hero() const;

    /// Whether the level allows the command at all.
    virtual bool possible() const { return true; }
    /// Whether the selected hero is one that the button serves.
    virtual bool serves(const Unit& hero) const;
    /// Whether it glides in for the hero that it serves.
    virtual bool offered(const Unit&) const { return true; }
    /// Whether the button leaves a press to another at its place.
    virtual bool yields() const { return false; }
    virtual void command(Unit& hero) = 0;
    /// The hero is null while the button serves none.
    virtual Face face(const Unit* hero) const = 0;

    /// The hero whom the tutorial arrow is about, while the button has a lesson to teach.
    virtual const Unit* pupil() const { return nullptr; }
    /// While the lesson is pending, the first idle hero who fits it on his zone.
    const Unit* find_pupil(Lesson lesson, bool (*fits)(const Unit&, const Node&)) const;
    double arrow_angle = 110; ///< on which side of the button the arrow stands

private:
    void on_create() override;
    void on_press() override;
    void end_step() override;
    void choose_hero();
    void choose_again();
    double column_x(bool shown) const;
    /// Where the button is drawn and pressed: the top row hangs a little below its place.
    Vec2 plate() const;

    Side side_;
    double row_;
    Choosing choosing_;
    double target_x_ = 0;
    Handle<Unit> hero_;
    Tap_arrow arrow_;
    Timer choosing_again_{*this, &Button_parent::choose_again};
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
