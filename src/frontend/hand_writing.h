#pragma once

#include "director/game_entity.h"

namespace trail {

class Intro2;

/// The pen that writes the intro's letter. It goes from line to line, scribbles each page's picture and then rests,
/// and tells the letter whenever it has got somewhere.
class Hand_writing final : public Game_entity {
public:
    static constexpr int signature_line = 9;

    explicit Hand_writing(Intro2& letter);

    /// Goes to the margin, and from there to the given line.
    void start_page(int first_line);
    void go_to_line(int line);
    void next_line() { go_to_line(line_ + 1); }
    void go_to_picture(Vec2 point);
    void rest() { task_ = Task::resting; }
    void leave() { task_ = Task::leaving; }
    bool can_hurry() const { return task_ != Task::to_margin && task_ != Task::resting; }

    void draw(Canvas& canvas) override;

private:
    enum class Task { waiting, to_margin, to_line, to_picture, writing, scribbling, resting, leaving };

    void step() override;
    void head_for(Vec2 point, double slowness = 6);
    void change_lift(double rate, double limit);
    void walk_to_margin();
    void walk_to_target();
    void scribble();
    void walk_to_rest();

    Handle<Intro2> letter_;
    Task task_ = Task::waiting;
    int line_ = 0;
    Vec2 target_;
    int hesitation_ = 15;
    double lift_ = 15;
    double wiggle_ = 0;
    double scribble_phase_ = 0;
    double scribble_drift_ = 0;
};

} // namespace trail
