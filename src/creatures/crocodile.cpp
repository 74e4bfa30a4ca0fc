/*
 * Moves a predator between waterside seats along the level's crocodile paths. Contact with a zone
 * starts a rest; its timer calls choose_path, a short pause follows, and start_swimming sets it
 * going until step sees the end of the path and calls arrive. An occupied seat sends it straight
 * off again. Logs, deer and bombs act on it from outside this cycle, and a stun holds the rest
 * timer back.
 */
#include "creatures/crocodile.h"

#include "assets/sounds.h"
#include "assets/sprites/creatures.h"
#include "creatures/companions.h"
#include "creatures/deer.h"
#include "creatures/hyena.h"
#include "dialogs/labels.h"
#include "director/controller.h"
#include "director/utility.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/timber.h"

namespace trail {

namespace {

constexpr int rest_frames = 240;
constexpr int crowded_rest_frames = 3;
constexpr double stay_scale = 0.9;
constexpr double resting_depth = -6;
constexpr double swimming_depth = -3;
constexpr double dive_rate = 0.06;

/// A level whose seats lie in two waters that no crocodile crosses between.
struct Separate_waters {
    int level;
    std::vector<int> first; ///< for the crocodile that starts on the first of these seats
    std::vector<int> second;
};

const Separate_waters separate_waters[]{
    {45, {20, 23, 30, 31}, {10, 12, 14, 15, 29}},
    {49, {27, 29, 31, 33}, {11, 23, 32, 35}},
};

} // namespace

Crocodile::Crocodile(int seat, int strength, double pace) : node_id(seat), force(strength), sp(pace) {
    sprite = sprites::Croc_spr;
    scale = stay_scale;
    frame_speed = 0.1;
    depth = resting_depth;
}

void Crocodile::on_create() {
    eyes_ = create<Enemy_eyes>(position, *this);
    const std::vector<int> ids = seats();
    for (const int a : ids)
        for (const int b : ids)
            if (b > a)
                level_paths.emplace_back(a, b);
    // A second crocodile sets off at once, so that the two do not keep time.
    if (world().count<Crocodile>() > 1)
        resting_.start(5);

    on_contact(&Crocodile::touch_zone);
    on_contact(&Crocodile::dive);
    on_contact(&Crocodile::bite);
}

std::vector<int> Crocodile::seats() const {
    // This relies on node_id still being the starting seat, as it is in on_create. On level 45 a
    // crocodile that starts on 20 gets the first list, and one that starts anywhere else gets the
    // second. Bonus play ignores the table and takes the zones marked as seats.
    for (const Separate_waters& waters : separate_waters)
        if (waters.level == global().level && !global().bonus_playing)
            return node_id == waters.first.front() ? waters.first : waters.second;
    std::vector<int> ids;
    for (const Node& zone : all<Node>())
        if (zone.croc_seat)
            ids.push_back(zone.node_id);
    return ids;
}

void Crocodile::on_destroy() {
    float_label(game(), position - Vec2{0, 20},
                {.color = colours::red, .spr = sprites::Croc_stunned_spr, .uncross = true});
    create<Meat>(position);
}

void Crocodile::step() {
    if (shock > 0) {
        count_down(shock, game_speed());
        shock_img_ += 0.5;
        // Handing back a frame at each step keeps the rest from running out during a stun.
        if (resting_.running())
            resting_.add(1);
    } else {
        hurry(resting_);
    }
    frame_speed = shock > 0 ? 0 : 0.1;
    if (!moving && !slipping_in_.running())
        return;

    // Set anew at each step, so that a change of game speed takes effect in the middle of a swim.
    // Backward swims run the path position from 1 down to 0.
    path_speed = (backward_ ? -sp : sp) * game_speed();
    const double still_to_go = backward_ ? path_position : 1 - path_position;
    // At game speed 1 a forward swim ends from 0.98 and a backward one from 0.02; arrive then puts
    // it exactly on the end. The margin grows with game speed, as the steps do.
    if (moving && at_most(still_to_go, 0.02 * game_speed()))
        arrive();
}

void Crocodile::end_step() {
    if (!path() || position == previous_position)
        return;
    // It turns toward its real movement by small amounts while swimming. When it slips in, the
    // limit of 180 lets it face the new course at once.
    heading_ = turn_slow(heading_, direction_to(previous_position, position), moving ? 4 * game_speed() : 180);
    // Only scale.x takes the sign of the heading, which mirrors the picture. Code that needs the
    // plain size reads scale.y.
    scale.x = std::copysign(scale.x, polar(1, heading_).x);
}

void Crocodile::touch_zone(Node& zone) {
    // Zones that it swims across are recorded too, which is why arrive sets node_id from
    // target_node again.
    node_id = zone.node_id;
    if (moving || slipping_in_.running())
        return;
    position = zone.position;
    // A running rest is left alone, or repeated contacts would keep it on its seat. If choose_path
    // found nowhere to go, the timer has run out, and the next contact starts a new rest.
    if (!resting_.running())
        resting_.start(touching<Hyena>() ? crowded_rest_frames : rest_frames);
}

void Crocodile::make_room() {
    // This can only shorten a rest: 100 frames become 3, and 2 stay 2. Without a rest left() is -1
    // and nothing starts.
    if (resting_.left() > crowded_rest_frames)
        resting_.start(crowded_rest_frames);
}

void Crocodile::choose_path() {
    const Level_definition& level = director().definition;
    std::vector<std::pair<int, int>> choices;
    for (const auto& [a, b] : level_paths)
        if ((a == node_id || b == node_id) && level.croc_path(a, b))
            choices.emplace_back(a, b);
    if (moving || choices.empty())
        return;

    const auto [a, b] = random().pick(choices);
    // A path is stored from the smaller id to the larger. At seat 23 with the pair 20 and 23 it
    // therefore swims backward, from 1 to 0, and its target is 20.
    backward_ = b == node_id;
    target_node = backward_ ? a : b;
    // The course is kept in a member because arrive reads the end point from it.
    follow(course_.emplace(*level.croc_path(a, b)), backward_ ? -sp : sp, backward_ ? 1 : 0);
    resize(*this, 0.45);
    resting_.stop();
    slipping_in_.start(3);
}

void Crocodile::start_swimming() {
    moving = true;
    // Needed when arrive calls this directly after choose_path, which has just started the timer;
    // otherwise it would fire during the swim.
    slipping_in_.stop();
    sprite = sprites::Croc_swim_spr;
    resize(*this, 0.5);
    depth = swimming_depth;
}

void Crocodile::arrive() {
    leave_path();
    path_speed = 0;
    // This must be cleared before choose_path below, which refuses to choose for a crocodile that
    // is moving.
    moving = false;
    node_id = target_node;
    position = course_->at(backward_ ? 0 : 1);
    sprite = sprites::Croc_spr;
    resize(*this, stay_scale);
    depth = resting_depth;

    // Checked after it has been placed on the seat. If another crocodile or a hyena is there, it
    // leaves without a rest. It has somewhere to go, since the path it came by also leads back.
    if (!touching<Crocodile>() && !touching<Hyena>())
        return;
    choose_path();
    start_swimming();
    audio().play(sounds::Hit_sound, 4);
}

void Crocodile::dive(Timber&) {
    if (!moving)
        return;
    alpha = std::max(alpha - dive_rate * game_speed(), 0.0);
    // Contact with a log starts these 3 frames again, so it begins to surface only after the last
    // log is behind it.
    surfacing_.start(3);
}

void Crocodile::surface() {
    alpha = std::min(alpha + dive_rate * game_speed(), 1.0);
    // The timer calls this again at each frame until it is fully visible, which from 0 takes 17
    // calls at game speed 1.
    if (alpha < 1)
        surfacing_.start(1);
}

void Crocodile::bite(Deer& deer) {
    if (!deer.is_exactly<Deer>())
        return;
    // Saved first, because both sides lose the other's strength from before the bite. A crocodile
    // of 5 against a deer of 3 is left with 2 and the deer dies; with equal strength both die.
    const int own = force;
    force -= deer.force;
    deer.force -= own;
    if (!audio().is_playing(sounds::Meee))
        audio().play(sounds::Meee, 5);
    if (deer.force <= 0)
        deer.destroy();
    if (force <= 0)
        destroy();
}

bool Crocodile::hit_by_bomb(int damage) {
    if (moving)
        return false;
    force_loss_label(game(), position + inscript_offset, damage).dir = 180;
    shock = stun_frames;
    force -= damage;
    if (force < 0)
        destroy();
    return true;
}

Picture Crocodile::pose() const {
    Picture picture{{sprites::Croc_spr, sprites::Croc_eyes}, position, look()};
    if (moving) {
        picture.figure = {sprites::Croc_swim_spr, sprites::Croc_swim_eyes};
        picture.look.frame = 2 * frame; // its strokes are brisker than its breath
        // The swimming picture is turned by its angle, so it takes scale.y, which is not mirrored,
        // instead of a scale whose x may be negative.
        picture.look.scale = scale.y;
        picture.look.angle = heading_;
    } else if (shock > 0) {
        picture.figure = {sprites::Croc_stunned_spr, sprites::Croc_stunned_eyes};
        picture.look.frame = shock_img_ / 2;
        add_stun_wobble(picture.look, shock);
    }
    return picture;
}

void Crocodile::draw(Canvas& canvas) {
    // The snapshot holds the whole body and also updates the eyes. Only the snore sign and the
    // stars are added here, so still pictures go without them.
    draw_snapshot(canvas);
    if (!moving)
        snore_.draw(canvas, position, colours::orange);
    if (shock > 0)
        draw_stun_stars(canvas, position, shock_img_);
}

void Crocodile::draw_snapshot(Canvas& canvas) {
    const Picture picture = pose();
    if (!moving)
        draw_shadow(canvas, position, 60 * scale.y, alpha);
    canvas.sprite(picture.figure.body, position, picture.look);
    if (!moving)
        draw_force_panel(canvas, position, force);
    if (eyes_)
        eyes_->sit_on(picture);
}

void Crocodile::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("node_id", node_id);
    fields.add("force", force);
    fields.add("sp", sp);
    fields.add("shock", shock);
    fields.show("moving", moving);
    fields.show("target_node", target_node);
    fields.show("path_position", path_position);
    fields.show("frames_to_move", frames_to_move());
}

} // namespace trail
