/*
 * Draws a hero and, on the way, moves his animation on and sets off the sounds and effects tied to
 * it. A drawn frame first advances the stride, or the gesture and work noises, and then passes to
 * draw_walking or draw_standing. draw_snapshot uses the same two without advancing anything, so a
 * snapshot changes neither his state nor his sounds. The work countdowns reach both badges and
 * body through for_each_work, whose order decides what covers what.
 */
#include "assets/fonts.h"
#include "assets/sounds.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "director/controller.h"
#include "heroes/clue.h"
#include "heroes/hero_effects.h"
#include "heroes/unit.h"
#include "heroes/work_badge.h"
#include "levelmap/node.h"

namespace trail {

namespace {

/// How far a leaping hero is off the ground at each position of his leap.
constexpr std::array<double, 8> leap_heights{0, 4, 7, 7, 3, -2, -2, -2};
constexpr int leap_length = 7;

} // namespace

void Unit::draw(Canvas& canvas) {
    if (moving) {
        advance_stride();
        draw_walking(canvas, trembling_position());
        if (fruit_here_ > 0)
            draw_fruit_in_reach(canvas);
        return;
    }
    if (sprite == traits().standing)
        advance_gesture();
    make_work_noises();
    draw_standing(canvas, trembling_position(), false);
}

void Unit::draw_snapshot(Canvas& canvas) {
    if (moving)
        draw_walking(canvas, position);
    else
        draw_standing(canvas, position, true);
}

// What happens as he is drawn

void Unit::advance_gesture() {
    // The effect belongs to one pose, which stays up for several drawn frames. gesture_effect_due_
    // lets it through once and is set again when the animation is back at its start.
    constexpr int effect_frame = 5;

    // He holds his rest pose for a time chosen by chance, then plays his gesture.
    if (at_least(frame, traits().rest_frame + 1))
        gesture_speed_ = 0.22 * game_speed();
    else if (above(gesture_speed_, 0.2 * game_speed()))
        gesture_speed_ = random().real(0.007, 0.035) * game_speed();
    frame_speed = gesture_speed_;

    if (frame < 1)
        gesture_effect_due_ = true;
    const bool gesture_shown = shock == 0 && sinksand_ == 0 && !shows_clue() && !highlighted();
    // The exchange comes last, so that a gesture hidden by a stun, a clue or the highlight does
    // not use up the effect.
    if (static_cast<int>(frame) != effect_frame || !gesture_shown || !std::exchange(gesture_effect_due_, false))
        return;
    if (type == hero_type::jack)
        shed_drop(scale(traits().mouth), 0);
    else if (type == hero_type::doctor)
        create<Unit_smoke>(position + scale(traits().mouth));
}

void Unit::advance_stride() {
    if (traits().bounds) {
        stride_ += stride_speed_;
        if (stride_ > leap_length)
            other_foot_ = !other_foot_;
        // A scared leaper is put back to 0 in each frame. He stays in the opening pose, and since
        // the step below needs a position of at least 1, he makes no footsteps.
        if (stride_ > leap_length || scared) {
            stride_ = 0;
            footstep_due_ = true;
        }
    }

    // A hurried walk may skip the frame in which the foot comes down.
    const int reached = static_cast<int>(traits().bounds ? stride_ : frame);
    const int latest = traits().bounds && game_speed() > 1 ? 4 : game_speed();
    // footstep_due_ is cleared only after the other tests pass, so one landing gives one footstep
    // however many frames fall within the range.
    if (reached >= 1 && reached <= latest && !catacomb_walk && std::exchange(footstep_due_, false))
        footstep();
}

void Unit::make_work_noises() {
    if (eating_.running()) {
        // The flag is set early in a chew and spent late in it, giving one bite a chew. At game
        // speed 1, values below 2 set it and values above 6 bite; a higher speed widens both
        // ranges, so that skipped values do no harm.
        const int chewed = bite_frame(eating_.left());
        if (chewed < 1 + game_speed())
            work_noise_due_ = true;
        else if (chewed > 7 - game_speed() && std::exchange(work_noise_due_, false))
            bite();
    }
    if (!digging_.running())
        return;

    // One stroke of the spade takes a second, counted down: it is raised, driven in (the thud), and heaved over.
    constexpr int stroke_frames = 60;
    struct Rows {
        int from, to;
        bool hold(int row) const { return row >= from && row <= to; }
    };
    constexpr Rows raised{54, 59}, driven_in{30, 35}, turning{25, 29}, heaved{16, 20};
    // The row falls from 59 to 0 as the dig counts down: with 632 frames left it is 32, inside the
    // thud's range. Each range spans several rows, so the flag limits it to one noise, and the
    // turning rows between thud and heave set it again for the second.
    const int row = digging_.left() % stroke_frames;
    if (raised.hold(row) || turning.hold(row)) {
        work_noise_due_ = true;
    } else if (driven_in.hold(row) && std::exchange(work_noise_due_, false)) {
        audio().play(sounds::Dig_sound, 7);
    } else if (heaved.hold(row) && std::exchange(work_noise_due_, false)) {
        breathe();
        effects().earth_dust.emit(effects().earth_dust1, position + Vec2{-6, -25}, 9);
        groan();
    }
}

// Only the returned point shakes. His position stays put, so fear does not shift where he touches
// things.
Vec2 Unit::trembling_position() const {
    if (!scared)
        return position;
    const double across = random().whole(-3, 3);
    const double down = random().whole(-3, 3);
    return position + Vec2{across, down};
}

// Walking

void Unit::draw_walking(Canvas& canvas, Vec2 at) const {
    if (shock > 0) {
        draw_stunned(canvas, at, scale);
        return;
    }
    Look figure = look();
    // The shadow is drawn before the leap lifts `at`, which keeps it on the ground.
    canvas.sprite(sprites::Unit_shadow_spr, at, figure);
    if (traits().bounds) {
        const int poses = traits().walking.frame_count() / 2;
        // The walking sprite holds one half for each foot. With 16 frames, a stride of 3.5 shows
        // frame 4, or frame 12 on the other foot.
        figure.frame = stride_ / leap_length * poses + (other_foot_ ? poses : 0);
        at.y -= leap_height();
    }
    if (smell_block && type == hero_type::jack)
        draw_scent_countdown(canvas);
    canvas.sprite(traits().walking, at, figure);
}

double Unit::leap_height() const {
    const auto whole = static_cast<std::size_t>(stride_);
    // Heights between two positions are blended: 0.5 gives 2, halfway from 0 to 4. The wrap leads
    // position 6 back to the start, so 6.5 gives -1; the eighth entry serves a stride of exactly
    // 7.
    return std::lerp(leap_heights[whole], leap_heights[(whole + 1) % leap_length], stride_ - whole);
}

void Unit::draw_fruit_in_reach(Canvas& canvas) {
    Work_badge(canvas, badge_position(position + Vec2{0, 8})).draw_holding(sprites::Fruit_spr);

    const Tutorials& lessons = global().tutorials;
    if (global().level == fruit_lesson_level && !lessons.pending(Lesson::fruit_shot_arrow) &&
        lessons.pending(Lesson::fruit_pick_arrow))
        fruit_arrow_.draw(canvas, position + Vec2{18, -8}, 70); // clear of his face and of the fruit
}

// Standing

template <class Visit>
void Unit::for_each_work(Visit visit) const {
    const auto running = [&](Work work, int frames_left, double length) {
        if (frames_left > 0)
            visit(Work_progress{work, frames_left, 1 - frames_left / length});
    };
    // Quicksand counts up while the works below count down, hence the different share: a dig with
    // 150 of 600 frames left is 0.75 done. The order matters to the callers, which rely on sinking
    // coming first.
    if (sinksand_ > 0)
        visit(Work_progress{Work::sinking, sinksand_, static_cast<double>(sinksand_) / sinking_frames});
    running(Work::eating, eating_.left(), eat_time_);
    running(Work::research, researching_.left(), researchspeed);
    running(Work::digging, digging_.left(), digspeed);
    running(Work::mud, taking_mud_, short_work_frames);
    running(Work::climbing, going_on_palm_, short_work_frames);
    running(Work::howling, howling_, short_work_frames);
    running(Work::sleep, sleeping_, sleep_frames);
    running(Work::fire, start_fire_, short_work_frames);
    running(Work::ritual, shaman_process_, ritual_frames);
}

bool Unit::highlighted() const {
    return director().buttons_active && selected && sinksand_ == 0;
}

bool Unit::shows_clue() const {
    const Node* here = zone();
    return here && here->node_researched > 0;
}

Vec2 Unit::badge_position(Vec2 hero) const {
    constexpr double height = 55, headroom = 74;
    // With the view's top at 0, a hero at y 60 lacks the 74 of headroom, so his badge goes 40 to
    // the side, toward the middle of the view.
    if (hero.y - headroom >= view().y)
        return hero - Vec2{0, height};
    return hero + Vec2{hero.x < view().centre().x ? 40.0 : -40.0, 0};
}

void Unit::draw_standing(Canvas& canvas, Vec2 at, bool still) const {
    // Drawn before the hidden test, because a hero on a palm is himself hidden and only this badge
    // shows where he will come down.
    if (palm_hide > 0)
        Work_badge(canvas, palm_position).draw_still({Work::climbing, palm_hide, 1 - 1.0 * palm_hide / palm_frames});
    if (hidden)
        return;

    draw_body(canvas, at, still);

    // Of two works at once, the later badge covers the earlier; the quicksand's moves aside so that it is not missed.
    int works = 0;
    // Counted beforehand, since sinking is visited first and must already know whether another
    // badge follows.
    for_each_work([&](const Work_progress&) { ++works; });
    for_each_work([&](const Work_progress& progress) {
        const bool aside = progress.work == Work::sinking && works > 1;
        const Work_badge badge(canvas, badge_position(position) + Vec2{aside ? -30.0 : 0.0, aside ? 16.0 : 0.0});
        if (still)
            badge.draw_still(progress);
        else
            badge.draw(progress, random());
    });

    if (!canvas.drawing())
        return;
    if (smell_block)
        draw_scent_countdown(canvas);
    canvas.sprite(sprites::Force_panel_spr, at + Vec2{0, 22});
    canvas.text(std::to_string(force), at + Vec2{0, 22},
                {.font = fonts::Font_num2, .colour = colours::white, .scale = 0.85, .outline = colours::ink});
    if (gold > 0) {
        constexpr double ruby_size = 0.28;
        if (!still)
            canvas.sprite(sprites::Ruby_spr, position + Vec2{25, -24},
                          {.scale = ruby_size, .tint = colours::black, .alpha = 0.4});
        canvas.sprite(sprites::Ruby_spr, position + Vec2{24, -26}, {.scale = ruby_size});
    }
}

void Unit::draw_body(Canvas& canvas, Vec2 at, bool still) const {
    // The stun stretches his width by up to a sixth either way, and the falling shock moves the
    // wave along. A still picture leaves it out.
    const double wobble = shock > 0 && !still ? std::sin(shock / 5.0) / 6 : 0;
    const Look figure{.frame = type, .scale = {scale.x * (1 + wobble), scale.y}, .alpha = alpha};

    std::optional<Work_progress> shown;
    for_each_work([&](const Work_progress& progress) {
        // The last work visited wins, as with the badges, unless he is sinking: eating and howling
        // show the howl, sinking and digging the quicksand.
        if (!shown || shown->work != Work::sinking)
            shown = progress;
    });

    if (highlighted()) {
        if (shown || shows_clue())
            canvas.sprite(sprites::Unit_busy_glow_spr, at, {.scale = figure.scale, .tint = traits().colour});
        else
            canvas.sprite(sprites::Unit_glow_spr, at, {.frame = type, .scale = figure.scale});
    }

    // A stun hides a work, and a work hides a clue. zone() can be used unchecked in the clue's
    // branch because shows_clue has just found it non-null.
    if (shock > 0) {
        draw_stunned(canvas, at, figure.scale);
    } else if (shown) {
        draw_working_hero(canvas, type, *shown, at, figure);
    } else if (shows_clue()) {
        canvas.sprite(sprites::Unit_busy_spr, at, figure);
        draw_clue(game(), canvas, badge_position(at), zone()->quiz);
    } else if (set_up_) {
        Look standing = look();
        standing.frame = highlighted() ? 0 : frame; // The glow is cut for the rest pose.
        draw_standing_hero(canvas, type, at, standing);
    }
}

void Unit::draw_stunned(Canvas& canvas, Vec2 at, Scale size) const {
    canvas.sprite(sprites::Unit_grey_spr, at, {.frame = type, .scale = size, .alpha = alpha});
    // The stars follow the height scale, and change frame once every two frames of shock.
    canvas.sprite(sprites::Stars_spr, at - Vec2{0, 40 * size.y},
                  {.frame = shock / 2, .tint = colours::yellow, .alpha = alpha});
}

void Unit::draw_scent_countdown(Canvas& canvas) const {
    // Whole seconds, rounded down: one frame short of two seconds reads 1.
    canvas.text(std::to_string(std::max(mud_drying_.left(), 0) / frames_per_second), position + Vec2{-24, -26},
                {.font = fonts::Font_text, .colour = colours::silver, .scale = scale.y, .outline = colours::ink});
}

} // namespace trail
