/*
 * Draws a hero at work and the badge that shows how far the work has got: a ring for the share
 * done and an icon moving inside it. The motion is worked out afresh from progress.counter at each
 * draw, and nothing is kept between frames. Most animations turn the counter into a row that falls
 * to 0 and let keyed() read places, angles and sizes off short key lists. put() then shrinks each
 * icon and its offset together to fit the badge.
 */
#include "heroes/work_badge.h"

#include "assets/sprites/heroes.h"
#include "director/state/hero_slot.h"
#include "runtime/canvas.h"
#include "runtime/random.h"

namespace trail {

namespace {

constexpr double ring_scale = 0.8;
constexpr double icon_scale = 0.62;

struct Key_value {
    int row;
    double value;
};

/// The value at a row of an animation that runs from its highest row down, in even steps between the keys.
double keyed(int row, std::initializer_list<Key_value> keys) {
    const Key_value* before = keys.begin();
    for (const Key_value& key : keys) {
        // Catching rows above the first key here also avoids a division by zero below, where
        // before and key would be the same.
        if (row == key.row || (row > key.row && &key == before))
            return key.value;
        if (row > key.row)
            return std::lerp(key.value, before->value, static_cast<double>(row - key.row) / (before->row - key.row));
        before = &key;
    }
    return before->value;
}

/// One swing a second.
double beat_of(int counter) {
    // The remainder makes the swing repeat without a jump: it starts at 0, reaches 1 after a
    // quarter of a second and -1 after three quarters.
    return std::sin(2 * pi * (counter % frames_per_second) / frames_per_second);
}

struct Work_looks {
    Sprite poses; ///< those of Jack, then Anna's and so on
    int cycle;    ///< frames for one round of the poses
    int icon;
    double still_scale;
};

// The table is indexed by the value of the work, so its rows must follow the order of Work, and a
// new work needs a row in the same place.
Work_looks looks_of(Work work) {
    using namespace sprites;
    static const Work_looks table[] = {
        {Unit_sink_spr, 16, icons::quicksand, 0.8},    {Unit_eat_spr, 60, icons::eat, 0.7},
        {Unit_research_spr, 90, icons::research, 0.7}, {Unit_dig_spr, 60, icons::dig, 0.7},
        {Unit_mud_spr, 30, icons::mud, 0.7},           {Unit_climb_spr, 20, icons::palm, 0.7},
        {Unit_howling_spr, 15, icons::howl, 0.7},      {Unit_sleep_spr, 70, icons::sleep, 0.7},
        {Unit_fire_spr, 10, icons::fire, 0.8},         {Unit_ritual_spr, 30, icons::shaman, 0.8},
    };
    return table[static_cast<std::size_t>(work)];
}

} // namespace

int bite_frame(int frames_left) {
    // Sixty frames are split over frames 0 to 8: 59 left gives 0, 30 gives 4 and 0 gives 8.
    return 8 - static_cast<int>(frames_left % 60 / 6.66);
}

void draw_working_hero(Canvas& canvas, int type, const Work_progress& progress, Vec2 position, Look look) {
    const Work_looks looks = looks_of(progress.work);
    const int pose_count = looks.poses.frame_count() / hero_type::count;
    // The counter runs down, so it is turned round to make the poses play forwards.
    const int gone = looks.cycle - 1 - progress.counter % looks.cycle;
    // Multiplied before dividing, as whole numbers would otherwise round to 0. With 6 poses and a
    // cycle of 60, a counter of 29 gives gone 30 and pose 3, which for type 1 is frame 9.
    look.frame = type * pose_count + gone * pose_count / looks.cycle;
    canvas.sprite(looks.poses, position, look);
}

void Work_badge::put(Sprite sprite, Vec2 offset, Look look) const {
    // Offsets and scales are given in the icon's own measure, and both shrink by the same factor
    // so that the parts stay together.
    look.scale = {look.scale.x * icon_scale, look.scale.y * icon_scale};
    canvas_.sprite(sprite, centre_ + offset * icon_scale, look);
}

void Work_badge::draw_ring(const Work_progress& progress) const {
    const int full = sprites::Progressbar_spr.frame_count() - 1;
    canvas_.sprite(sprites::Work_badge_spr, centre_, {.scale = ring_scale});
    canvas_.sprite(sprites::Progressbar_spr, centre_,
                   {.frame = std::clamp(progress.share, 0.0, 1.0) * full,
                    .scale = ring_scale,
                    .tint = progress.work == Work::sinking ? colours::red : colours::yellow});
}

void Work_badge::draw_holding(Sprite picture) const {
    canvas_.sprite(sprites::Work_badge_spr, centre_, {.scale = 0.6});
    canvas_.sprite(picture, centre_, {.scale = 1.15});
}

void Work_badge::draw_still_icon(Work work) const {
    const Work_looks looks = looks_of(work);
    // A still_scale of 0.8 becomes 1 and 0.7 becomes 0.875, before put() applies its own factor.
    put(sprites::Icons_spr, {}, {.frame = looks.icon, .scale = looks.still_scale / 0.8});
}

void Work_badge::draw_still(const Work_progress& progress) const {
    draw_ring(progress);
    draw_still_icon(progress.work);
}

void Work_badge::draw(const Work_progress& progress, Random& random) const {
    const int counter = progress.counter;
    draw_ring(progress);
    switch (progress.work) {
    case Work::sinking: return draw_sinking(counter);
    case Work::eating: return put(sprites::Eat_icon_spr, {}, {.frame = bite_frame(counter)});
    case Work::research: return draw_research(counter % 90);
    case Work::digging: return draw_digging(counter % 60);
    case Work::mud: return draw_mud(counter % 60);
    // Each of the three pictures stays for 10 frames: 29 gives 0, 15 gives 1 and 5 gives 2.
    case Work::howling: return put(sprites::Howl_icon_spr, {}, {.frame = 2 - counter % 30 / 10});
    case Work::fire: {
        // Size and tilt are drawn anew at each call, so the flame flickers on top of its steady
        // swell; width and height vary apart.
        const double swell = beat_of(counter) / 7;
        const Scale size{random.real(0.8, 1) + swell, random.real(0.8, 1) + swell};
        const double tilt = random.whole(-15, 15);
        return put(sprites::Icons_spr, {0, 3}, {.frame = icons::fire, .scale = size, .angle = tilt});
    }
    case Work::ritual: return draw_ritual(beat_of(counter));
    case Work::climbing:
    case Work::sleep: return draw_still_icon(progress.work);
    }
}

void Work_badge::draw_digging(int row) const {
    // The spade is raised, thrust in, turned over with its load and swung back.
    const double x = keyed(row, {{59, -16}, {54, -17.6}, {50, -19}, {48, -19}, {36, -4}, {18, -4}, {3, -16}});
    const double y =
        keyed(row, {{59, -25}, {54, -27.5}, {50, -29}, {49, -29}, {48, -28}, {36, -8}, {18, -8}, {3, -25}});
    // Three separate key lists let the angle jump at rows 30 and 18 instead of sliding: it goes
    // from 0 at row 30 straight to 10 at row 29.
    const double turn = row >= 30   ? keyed(row, {{59, 0}, {52, -14}, {51, -15}, {48, -15}, {45, -10}, {35, 0}})
                        : row >= 18 ? keyed(row, {{29, 10}, {28, 20}, {27, 35}, {24, 85}, {21, 140}, {19, 160}})
                                    : keyed(row, {{17, 155}, {15, 140}, {9, 35}, {8, 25}, {5, 10}, {2, 0}});
    put(sprites::Dig_icon_spr, {x, y}, {.frame = 1, .angle = turn});
    put(sprites::Dig_icon_spr, {0, -4}, {});
}

void Work_badge::draw_research(int row) const {
    // The lens rests top right, sweeps to the bottom left and comes back.
    constexpr double sweep[] = {9,    8.7,  8.3,  7.5,  6.5,  5.4,  4.2,  2.9,  1.5, 0,
                                -1.5, -2.9, -4.2, -5.4, -6.5, -7.5, -8.3, -8.7, -9,  -10};
    // Both sweeps take 20 rows and use the same table, the way back with its sign turned. The
    // bounds keep the index between 0 and 19: row 59 reads 9, row 50 the middle and row 40 the far
    // end.
    const double reach = row >= 60   ? 10
                         : row >= 40 ? sweep[59 - row]
                         : row >= 30 ? -10
                         : row >= 10 ? -sweep[29 - row]
                                     : 10;
    const double turn = keyed(row, {{59, 0}, {49, 20}, {45, 20}, {39, 0}, {30, -30}, {10, -30}, {1, 0}});
    // The lens swells and shrinks only in rows 89 to 60, while it rests.
    const double size = keyed(row, {{89, 0.55}, {77, 0.718}, {75, 0.75}, {74, 0.75}, {72, 0.718}, {60, 0.55}});
    put(sprites::Research_icon_spr, {}, {.frame = 1, .scale = 0.7});
    put(sprites::Research_icon_spr, {reach, -reach}, {.scale = size, .angle = turn});
}

void Work_badge::draw_ritual(double beat) const {
    put(sprites::Shaman_icon_spr, {-7, -8}, {.angle = 9 * beat});
    // The two factors differ in sign, so the angle never drops below 50: it reaches 86 at the top
    // of the beat and 68 at the bottom, two nods for each swing of the other part.
    put(sprites::Shaman_icon_spr, {-9, 7}, {.frame = 1, .angle = 50 + (beat > 0 ? 36 : -18) * beat});
}

void Work_badge::draw_sinking(int frames) const {
    put(sprites::Icons_spr, {}, {.frame = icons::quicksand, .scale = 0.8 + beat_of(frames) / 8});

    // Here the row falls as the counter grows, the reverse of the other animations.
    const int row = 29 - frames % 30;
    put(sprites::Bubble_icon_spr,
        {keyed(row, {{28, 0}, {27, 1}, {26, 1}, {24, 3}, {23, 3}, {18, -2}, {17, -2}, {15, -4}, {9, -5}}),
         keyed(row, {{29, 0}, {26, -3}, {23, -9}, {21, -11}, {20, -11}, {15, -16}, {9, -18}})},
        {.scale = keyed(row, {{29, 0.2}, {17, 1.4}, {15, 1.8}}),
         .alpha = keyed(row, {{29, 0.3}, {27, 1}, {15, 1}, {12, 0.6}, {10, 0.2}, {8, 0}})});
    // The second bubble shows from row 14 down and the first is gone by row 8, so they overlap for
    // a few rows.
    put(sprites::Bubble_icon_spr,
        {keyed(row, {{13, 0}, {9, -3}, {4, 2}, {0, 4}}), keyed(row, {{14, 0}, {9, -5}, {4, -8}, {0, -10}})},
        {.scale = keyed(row, {{14, 0.2}, {3, 1.3}, {0, 1.9}}),
         .alpha = keyed(row, {{15, 0}, {12, 1}, {4, 1}, {0, 0.2}})});
}

void Work_badge::draw_mud(int row) const {
    // One slap on the left, then its mirror on the right.
    const double side = row >= 30 ? -1 : 1;
    const int stroke = row % 30;
    put(sprites::Icons_spr, {0, -3}, {.frame = icons::mud});
    // The slap slides outwards from 3 to 10 while its angle falls from 60 to 5. It is faint at
    // both ends, which softens the jump to the other side.
    put(sprites::Mud_icon_spr, {side * keyed(stroke, {{29, 3}, {0, 10}}), 4},
        {.scale = {-side * 0.7, 0.7},
         .angle = side * keyed(stroke, {{29, 60}, {0, 5}}),
         .alpha = keyed(stroke, {{29, 0.2}, {25, 1}, {4, 1}, {0, 0.2}})});
}

} // namespace trail
