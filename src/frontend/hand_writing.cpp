/*
 * Moves the pen of the intro's letter as a small state machine: step runs the one task in task_.
 * The letter sets tasks through the public methods, and the pen reports back with
 * pen_reached_line, pen_drew and pen_rests. A page starts with the walk to the margin, which leads
 * on to the line stored in line_. Writing and scribbling have no end of their own here; they last
 * until another task is set.
 */
#include "frontend/hand_writing.h"

#include "assets/sprites/frontend.h"
#include "frontend/letter.h"

namespace trail {

namespace {
constexpr double full_lift = 15;
}

Hand_writing::Hand_writing(Intro2& letter) : letter_(letter) {
    sprite = sprites::Hand_writing_spr;
    depth = -10;
}

void Hand_writing::start_page(int first_line) {
    line_ = first_line;
    task_ = Task::to_margin;
}

void Hand_writing::go_to_line(int line) {
    line_ = line;
    target_ = {line == signature_line ? 250.0 : 220.0, 80.0 + 30 * line};
    task_ = Task::to_line;
}

void Hand_writing::go_to_picture(Vec2 point) {
    target_ = point;
    scribble_phase_ = scribble_drift_ = 0;
    task_ = Task::to_picture;
}

void Hand_writing::step() {
    // Set before the task runs, because scribble replaces it with an angle of its own.
    angle = std::min(5.0, (view().at(0.25, 0).x - position.x) / 35);
    switch (task_) {
    case Task::waiting: break;
    case Task::to_margin: walk_to_margin(); break;
    case Task::to_line:
    case Task::to_picture: walk_to_target(); break;
    case Task::writing: wiggle_ += letter_->hurried() ? 2.1 : 1.5; break;
    case Task::scribbling: scribble(); break;
    case Task::resting: walk_to_rest(); break;
    case Task::leaving:
        head_for({810, 500}, 18);
        change_lift(0.5, full_lift);
        break;
    }
}

void Hand_writing::head_for(Vec2 point, double slowness) {
    // The speed is a share of the distance left, so the pen slows down as it nears: 60 away gives
    // 10, or 15 when hurried.
    move_towards(point, distance(position, point) / slowness * (letter_->hurried() ? 1.5 : 1));
}

/// Raises the pen up to the limit, or with a negative rate lowers it down to the limit.
void Hand_writing::change_lift(double rate, double limit) {
    // Hurrying adds 1 in either direction, so a rate of -0.5 lowers by 1.5. When raising, a lift
    // already above the limit is left alone.
    const double change = std::abs(rate) + (letter_->hurried() ? 1 : 0);
    if (rate < 0)
        lift_ = std::max(lift_ - change, limit);
    else if (lift_ < limit)
        lift_ = std::min(lift_ + change, limit);
}

void Hand_writing::walk_to_margin() {
    constexpr Vec2 margin{90, 330};
    // This is counted down once and not refilled, so only the first page begins with a wait.
    if (hesitation_ > 0) {
        --hesitation_;
    } else if (distance(position, margin) < 15) {
        speed = 0;
        go_to_line(line_);
    } else {
        head_for(margin);
        change_lift(-0.5, 0);
    }
}

void Hand_writing::walk_to_target() {
    const double left = distance(position, target_);
    if (left >= 9) {
        head_for(target_);
        // Far from the target the pen is raised; within 80 it comes down, to touch the paper on
        // arrival.
        left > 80 ? change_lift(0.65, 10) : change_lift(-0.65, 0);
        return;
    }
    lift_ = speed = 0;
    if (task_ == Task::to_picture) {
        task_ = Task::scribbling;
        return;
    }
    // The task is set before the letter is told, so that a new task given during that call is not
    // overwritten.
    task_ = Task::writing;
    position = target_ + Vec2{0, 8};
    letter_->pen_reached_line();
}

void Hand_writing::scribble() {
    const bool hurried = letter_->hurried();
    scribble_phase_ += 0.65 + (hurried ? 2.0 / 3 : 0);
    scribble_drift_ += hurried ? 2 : 1;
    const double stroke = std::sin(scribble_phase_);
    angle = -6 * stroke;
    // The strokes swing up to 50 either way along a 45 degree line, while the drift slowly carries
    // them across the picture.
    position = target_ + Vec2{1, 0.6} * scribble_drift_ + polar(50 * stroke, 45);
    // Drawing is reported from the ninth step on, or from the fifth when hurried, and then on
    // every step.
    if (scribble_drift_ > 8)
        letter_->pen_drew(0.013 + (hurried ? 1.0 / 60 : 0));
}

void Hand_writing::walk_to_rest() {
    constexpr Vec2 resting_place{650, 400};
    change_lift(0.5, full_lift);
    // It is never quite stopped, and so sways through its place.
    if (distance(position, resting_place) < 2)
        letter_->pen_rests();
    else
        head_for(resting_place);
}

void Hand_writing::draw(Canvas& canvas) {
    if (task_ == Task::waiting)
        return;
    const Vec2 nib = position + Vec2{0, 4.5 * std::sin(wiggle_)};
    // Frame 1 parts from the pen as it rises: at a lift of 10 it lies 10 right and 20 down while
    // the pen is 10 up. At 0 both meet at the nib.
    canvas.sprite(sprite, nib + Vec2{lift_, 2 * lift_}, {.frame = 1, .angle = angle});
    canvas.sprite(sprite, nib - Vec2{0, lift_}, {.angle = angle});
}

} // namespace trail
