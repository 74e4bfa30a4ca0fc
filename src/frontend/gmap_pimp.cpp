/*
 * Draws the map's signposts: a post that sways and a picture on it that may move. Shortly after
 * creation choose_picture looks the type up and starts the resting timer, which leads to
 * start_sway. That only sets sway_age_; sway, called from draw, counts it up, picks the next kind
 * of sway and restarts the timer. The pictures advance in draw as well, so their pace follows the
 * number of draws, while draw_snapshot changes nothing. Without a picture neither draws anything,
 * not even the post.
 */
#include "frontend/gmap_pimp.h"

#include "assets/sprites/frontend.h"
#include "assets/sprites/levelmap.h"
#include "frontend/map_layers.h"
#include "runtime/fields.h"

namespace trail {

/// What a kind of signpost shows.
struct Signpost_picture {
    // Only looping reads rate and pause_rate; deer and boar have steps of their own in
    // animate_deer and animate_boar.
    enum class Motion { still, looping, deer, boar };

    std::string_view type;
    Sprite sprite;
    int still_frame = 0;
    double scale = 1;
    Motion motion = Motion::still;
    double rate = 0;       ///< frames of the picture for each frame of the game
    double pause_rate = 0; ///< when set, the first frame passes at between this rate and three times as much
};

namespace {

using Motion = Signpost_picture::Motion;

// The type has to match exactly, capitals included. Signposts keep pointers into this table, so
// its entries must outlive them and stay in place.
const Signpost_picture pictures[] = {
    {"bee", sprites::Sign_bee_spr},
    {"wolf", sprites::Sign_wolf_spr, 0, 1, Motion::looping, 0.25, 0.012},
    {"boar", sprites::Sign_boar_spr, 1, 1, Motion::boar},
    {"catacomb", sprites::Sign_catacomb_spr},
    {"shamanhouse", sprites::Sign_hut_spr},
    {"croc", sprites::Sign_croc_spr, 0, 1, Motion::looping, 0.2},
    {"deer", sprites::Sign_deer_spr, 0, 1, Motion::deer},
    {"hyena", sprites::Sign_hyena_spr, 0, 1, Motion::looping, 0.25, 0.004},
    {"vakuas", sprites::Sign_islander_spr},
    {"vaku-camp", sprites::Sign_camp_spr},
    {"rat", sprites::Sign_rat_spr, 0, 1, Motion::looping, 0.25},
    {"bonus-pir", sprites::Sign_bonus_spr, 1},
    {"bonus-vak", sprites::Sign_bonus_spr, 0},
    {"monkey", sprites::Sign_monkey_spr},
    {"Gru", sprites::Sign_captain_spr},
    {"red-vakuas", sprites::Sign_red_islander_spr},
    {"bear", sprites::Sign_bear_spr},
    {"amulet-orange", sprites::Art_spr, 0, 0.78},
    {"amulet-gray", sprites::Art_spr, 1, 0.78},
    {"amulet-blue", sprites::Art_spr, 2, 0.78},
    {"amulet-green", sprites::Art_spr, 3, 0.78},
    {"quicksand", sprites::Sign_quicksand_spr},
    {"ruby", sprites::Ruby_spr, 0, 0.53, Motion::looping, 0.25, 0.012},
};

constexpr int sway_frames = 150;
constexpr double post_height = 45;

bool past_last_frame(Sprite sprite, double frame) {
    // The running frame is fractional: with 10 frames it wraps once it is above 9.7.
    return above(frame, sprite.frame_count() - 0.3);
}

} // namespace

Gmap_pimp::Gmap_pimp(std::string kind) : type(std::move(kind)) {
    sprite = sprites::Gmap_pimp_spr;
    depth = map_layers::signpost;
}

void Gmap_pimp::choose_picture() {
    const auto found = std::ranges::find(pictures, type, &Signpost_picture::type);
    if (found == std::end(pictures)) {
        world().faults.report("no signpost picture for " + type);
        return;
    }
    picture_ = found;
    running_frame_ = picture_->still_frame;

    // The first sway runs across the map as a wave.
    constexpr double wave_speed = 5;
    // The post nearest the origin sets the start. If it stands at x 150, a post at 650 waits 100;
    // the starting post itself would get 0, which is raised to 1.
    const double wave_start = world().nearest<Gmap_pimp>({})->position.x;
    resting_.start(std::max(static_cast<int>((position.x - wave_start) / wave_speed), 1));
}

void Gmap_pimp::start_sway() {
    sway_age_ = 0;
}

void Gmap_pimp::sway() {
    // Expects sway_age_ to be set, which draw checks before it calls this.
    if (++*sway_age_ < sway_frames) {
        angle = sway_angle();
        return;
    }
    sway_age_.reset();
    angle = 0;
    sway_ = sway_ == Sway::topple ? Sway::rock : sway_ == Sway::rock ? Sway::lean : Sway::topple;
    resting_.start(seconds(3));
}

double Gmap_pimp::sway_angle() const {
    const int age = *sway_age_;
    switch (sway_) {
    case Sway::topple:
        // Tilts by a third of a degree a draw, reaches 30 at age 90 and holds it until 100.
        if (age <= 100)
            return std::min(age / 3.0, 30.0);
        // The post first drops back, standing at about 14.8 at age 105. From 110 on age % 3 makes
        // it rattle between three values: about 7.3 at age 110, 0 at 111 and 6.4 at 112, dying
        // away towards 150.
        return age < 110 ? 30 - (age - 100) / 0.33 : std::sin(age % 3) * (sway_frames - age) / 5;
    case Sway::rock: return 5 * std::sin(age / 10.0);
    // The smallest of the three wins: it leans out until age 40, holds 20 degrees until 110, and
    // is back at 10 by age 130.
    case Sway::lean: return -std::min({age / 2.0, 20.0, (sway_frames - age) / 2.0});
    }
    return 0;
}

void Gmap_pimp::animate_picture() {
    switch (picture_->motion) {
    case Motion::still: break;
    case Motion::looping:
        // With a pause_rate of 0.012 the first frame lasts between about 28 and 84 draws; after it
        // a rate of 0.25 gives four draws to a frame.
        if (const double pause = picture_->pause_rate; pause > 0 && running_frame_ < 1)
            running_frame_ += random().real(pause, 3 * pause);
        else
            running_frame_ += picture_->rate;
        if (past_last_frame(picture_->sprite, running_frame_))
            running_frame_ = 0;
        break;
    case Motion::deer: animate_deer(); break;
    case Motion::boar: animate_boar(); break;
    }
}

void Gmap_pimp::animate_deer() {
    // Three quick runs are followed by a slow first frame. Once that frame is passed, the code
    // below refills runs_left_, so the rest of that pass counts as the first of the next three.
    if (runs_left_ <= 0 && running_frame_ < 1) {
        running_frame_ += random().real(0.01, 0.03);
        return;
    }
    running_frame_ += 0.4;
    if (runs_left_ <= 0)
        runs_left_ = 3;
    if (past_last_frame(picture_->sprite, running_frame_)) {
        running_frame_ = 0;
        --runs_left_;
    }
}

void Gmap_pimp::animate_boar() {
    running_frame_ += breathing_in_ ? 1.0 / 12 : -1.0 / 7;
    // The direction turns only at the two ends, 4.6 and 1.2. Breathing in takes about 41 draws and
    // breathing out about 24.
    breathing_in_ = breathing_in_ ? below(running_frame_, 4.6) : at_most(running_frame_, 1.2);
}

void Gmap_pimp::draw_picture(Canvas& canvas, Sprite picture, double picture_frame) const {
    // The picture hangs 45 from the post's position, along its tilt, and so swings round with it.
    canvas.sprite(picture, position + polar(post_height, angle + 90),
                  {.frame = picture_frame, .scale = picture_->scale, .angle = angle, .alpha = alpha});
}

void Gmap_pimp::draw(Canvas& canvas) {
    if (!picture_)
        return;
    if (sway_age_)
        sway();
    animate_picture();
    draw_self(canvas);
    const bool boar = picture_->motion == Motion::boar;
    if (boar)
        draw_picture(canvas, picture_->sprite, 0);
    draw_picture(canvas, picture_->sprite, running_frame_);
    // The steam runs forwards while the boar's frame falls: at 3.5 it shows frame 0.5, at 2 it
    // shows frame 2.
    if (boar && !breathing_in_ && running_frame_ < 4)
        draw_picture(canvas, sprites::Sign_steam_spr, 4 - running_frame_);
}

void Gmap_pimp::draw_snapshot(Canvas& canvas) {
    if (!picture_)
        return;
    draw_self(canvas);
    draw_picture(canvas, picture_->sprite, picture_->still_frame);
}

void Gmap_pimp::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.show("type", type);
}

} // namespace trail
