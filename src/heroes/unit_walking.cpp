/*
 * Moves a hero along the road to his target node, frame by frame. start_walk() drops his work and
 * sets him moving, step() then calls walk() each frame, and arrive() or check_way_out() ends the
 * journey through halt(). The speed sp_ that walk() uses was set by choose_speed() at the end of
 * an earlier step. step() also drives the timers and the work of a hero who stands still, so the
 * order of its calls matters to both.
 */
#include "creatures/dust.h"
#include "creatures/hyena.h"
#include "creatures/scent.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/command_bar.h"
#include "heroes/hero_effects.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/terrain.h"

namespace trail {

namespace {

constexpr int way_out_check_frames = 15;

} // namespace

void Unit::start_walk() {
    Node* target = zone_of(game(), move_to);
    if (!target)
        return;

    if (busy()) {
        selected = false;
        // This has to come before moving is set, because interrupt_work() cuts the node's research
        // short only for a hero who is not moving.
        interrupt_work();
    } else {
        stop_work(); // A howl leaves him standing, while a dig or a meal goes on.
    }
    if (global().level == fruit_lesson_level && !world().touching<Hyena>(Area::segment(position, target->position)))
        show_tutorial(game(), Lesson::fruit_shot, {"frfr"});
    close_command_bar(game());

    end_zone_scents(*this);
    scale = run_scale;
    // The walking look is set after the work is stopped, since stop_work() ends in stand().
    sprite = traits().walking;
    frame = stride_ = 0;
    sinksand_ = 0;
    moving = true;
    target->clicked = Node::ring_frames;
    if (!catacomb_walk && !smell_block)
        scent_road();
}

void Unit::leave_by(int outer_zone) {
    move_to = outer_zone;
    start_walk();
    right = way_out_check_frames;
}

void Unit::shoot_fruit() {
    constexpr double leap = 15;

    if (Hero_slot* slot = saved_slot())
        slot->frbar = frbar - 1;
    --frbar;
    create<Frrt>(position, direction + 180, traits().colour);
    if (global().level == fruit_lesson_level)
        global().tutorials.clear(Lesson::fruit_shot_arrow);
    // The leap comes last, so the fruit starts from the place he is leaving.
    position += polar(leap, direction);
}

void Unit::step() {
    watch_force();
    hurry(meeting_cooldown_, eating_, researching_, digging_, fright_, mud_drying_, research_sound_);
    count_down(ruby_contact_);
    count_down(swim_time_, game_speed());
    count_down(fruit_here_, game_speed());
    if (shock > 0) {
        speed = 0;
        count_down(shock, game_speed());
    }

    // The ticks come first: under fast-forward the last one may fall into the very frame in which its work ends.
    pay_for_work();
    gain_from_meal();
    step_sleep();
    step_short_works();
    fade_underground();
    if (count_down(palm_hide, game_speed()))
        come_down_from_palm();

    if (count_down(right, game_speed()))
        check_way_out();
    if (moving)
        walk();
    choose_speed();
    if (const int heading = sign(velocity().x))
        scale.x = heading * std::abs(scale.x);
}

// Compares force once a frame, so several changes within one frame count as their sum. While the
// director is starting, last_force_ still follows, and the values set then are not taken for a
// loss afterwards.
void Unit::watch_force() {
    if (force != last_force_ && !director().starting()) {
        if (force < last_force_)
            director().note_force_loss();
        save_force();
    }
    last_force_ = force;
}

// He fades out in 20 frames at 0.05 each and begins to show again within 30 of his target. Above
// ground there is no target here, so alpha climbs back to 1.
void Unit::fade_underground() {
    constexpr double fade_rate = 0.05;
    constexpr double surfacing_distance = 30;

    const Node* target = catacomb_walk ? zone_of(game(), move_to) : nullptr;
    const bool deep = target && distance(position, target->position) > surfacing_distance;
    alpha = std::clamp(alpha + (deep ? -fade_rate : fade_rate), 0.0, 1.0);
}

void Unit::check_way_out() {
    if (is_in_room(world(), position, exit_margin)) {
        right = way_out_check_frames;
        return;
    }
    // Set before lay_scent(), which lays no scent at the node for a hero who has left and just
    // ends his road scents.
    left = hidden = true;
    halt();
    lay_scent();
    last_node = node_id;
    position = parking_place;
}

void Unit::walk() {
    constexpr double arrival_reach = 1.12;

    const Node* target = zone_of(game(), move_to);
    if (!target) {
        // halt() copies move_to into node_id, so move_to is put back first and he still belongs to
        // the node he had.
        move_to = node_id;
        halt();
        return;
    }

    std::shift_left(tracks_.begin(), tracks_.end(), 1);
    // The newest place goes to the back; the front, the oldest one, is where footstep() raises the
    // dust.
    tracks_.back() = position;
    if (!scared && shock == 0)
        move_towards(target->position, sp_);

    stride_speed_ = speed / 4 * game_speed();
    frame_speed = traits().bounds ? 0 : stride_speed_;

    // The reach is a little more than one step, so he does not overshoot: at sp_ 4 and normal game
    // speed he arrives from under 4.48, and arrive() puts him exactly on the node.
    if (distance(position, target->position) < sp_ * arrival_reach * game_speed())
        arrive(*target);
}

void Unit::halt() {
    speed = 0;
    moving = catacomb_walk = false;
    node_id = move_to;
    // With no ticks left, pay_for_work() takes nothing more.
    cost_ticks_.left = 0;
    scale = stay_scale;
    frame_speed = 0;
    footstep_due_ = true;
    stand();
}

void Unit::arrive(const Node& target) {
    halt();
    position = target.position;
    // A node outside the room does not replace the last foothold.
    if (is_in_room(world(), position))
        last_foothold_ = position;
    director().note_arrival();
    lay_scent();
    if (target.quicksand)
        show_tutorial(game(), Lesson::quicksand, {"quicksand"});
    last_node = node_id;
}

void Unit::choose_speed() {
    constexpr double amulet_speed_penny = 0.8;

    const double full = walkspeed * game_speed() * speed_multiplier1 * (burdened() ? amulet_speed_penny : 1);
    const River* barrier = catacomb_walk || swim_time_ > 0 ? nullptr : touching<River>();
    // Without the skill he keeps the speed he came with. He is turned back at once; but a crossing that an earlier
    // barrier let him into carries him over this one too, and slowing him there frame by frame under his rubies
    // would leave him standing on it for good.
    if (!barrier)
        sp_ = full;
    else if (const int skill = crossing_skill(*barrier); skill > 0)
        sp_ = full / (skill == 1 ? 4 : 2);
}

void Unit::on_animation_end() {
    if (!traits().bounds)
        footstep_due_ = true;
}

void Unit::footstep() {
    create<Dust_obj>(tracks_.front());
    audio().play(traits().step, 6);
    if (!burdened())
        return;

    // He sweats under the load.
    shed_drop({8, -9}, 45);
    shed_drop({-8, -9}, 135);
    if (random().one_in(2)) {
        shed_drop({8, 2}, 0);
        shed_drop({-8, 2}, 180);
    }
}

void Unit::shed_drop(Vec2 offset, double heading) {
    Particle_type drop = effects().water_effect1;
    drop.direction = {heading};
    effects().water_effect.emit(drop, position + offset);
}

} // namespace trail
