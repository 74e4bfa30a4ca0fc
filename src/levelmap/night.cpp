/*
 * Night and rain are two objects whose alpha rises while `night` is set and falls otherwise; other
 * code reads it through darkness and rain_gloom. The night is drawn from a mask as large as the
 * room, painted whole once and afterwards mended only around the units' lights. Every frame draw
 * combines veil or glows, mask and fireflies. Rain gloom puts the torches out, which shrinks the
 * lights and replaces the glows with the veil. The end of a fade settles the bonus games, and
 * morning frees the mask.
 */
#include "levelmap/night.h"

#include "assets/sprites/levelmap.h"
#include "creatures/deer.h"
#include "creatures/spawn.h"
#include "dialogs/dialogs.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/sound_control.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

#include <algorithm>

namespace trail {
namespace {

// A whole fade takes 600 steps at game speed 1, not counting rests.
constexpr double night_fade = 1.0 / 600;
constexpr int mask_period = 6;
constexpr Colour veil_colour = rgb(0x0a1240);
constexpr double veil_strength = 0.65;
constexpr Colour torchlight = rgb(0xff9a3c);

constexpr double rain_fade = 0.0015;
constexpr double deepest_gloom = 0.45;

bool torches_lit(const Globals& global) {
    return global.torches || global.temp_torches;
}

void draw_night_forest(Game& game, Canvas& canvas, double alpha = 1) {
    canvas.tiled(sprites::Night_texture, game.world.bounds(), {.alpha = alpha});
    canvas.image(game.director().dark_image, {}, {.alpha = alpha});
}

/// Paints one part of the mask over again as it was before any light was cut out of it.
void restore_night_forest(Game& game, Canvas& canvas, Rect part) {
    // Replace overwrites the pixels whatever transparency the lights had left in them. The layers
    // that follow are the same as in the first full painting, so the mended part joins its
    // surroundings without a seam.
    canvas.blend = Blend::replace;
    canvas.rectangle(part, colours::black);
    canvas.blend = Blend::normal;
    canvas.tiled(sprites::Night_texture, part);
    canvas.image_part(game.director().dark_image, part, part.origin());
}

/// Rectangles that cover what the given ones cover, and more, without overlapping one another.
std::vector<Rect> without_overlaps(std::vector<Rect> rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (rects[i].overlaps(rects[j])) {
                rects[i] = rects[i].joined(rects[j]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                j = i; // what has grown may now overlap those before
            }
        }
    }
    return rects;
}

/// The parts of `area` that none of the rectangles covers; they must not overlap one another.
std::vector<Rect> uncovered(Rect area, const std::vector<Rect>& holes) {
    // Cuts the area into bands at the upper and lower edges of the holes, so that a hole crosses a
    // band completely or not at all. In an area of 100 by 100, a hole from 20 to 40 across and 30
    // to 50 down gives three bands and four parts: one above, one on either side and one below.
    std::vector<double> edges{area.y, area.bottom()};
    for (const Rect& hole : holes)
        for (const double y : {hole.y, hole.bottom()})
            if (y > area.y && y < area.bottom())
                edges.push_back(y);
    std::ranges::sort(edges);
    std::vector<Rect> parts;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const double top = edges[band], bottom = edges[band + 1];
        // Two holes with a common edge height produce a band of no height.
        if (top == bottom)
            continue;
        std::vector<Rect> crossing;
        std::ranges::copy_if(holes, std::back_inserter(crossing),
                             [&](const Rect& hole) { return hole.y < bottom && hole.bottom() > top; });
        std::ranges::sort(crossing, {}, &Rect::x);
        double left = area.x;
        for (const Rect& hole : crossing) {
            if (hole.x > left)
                parts.push_back({left, top, std::min(hole.x, area.right()) - left, bottom - top});
            left = std::max(left, hole.right());
        }
        if (left < area.right())
            parts.push_back({left, top, area.right() - left, bottom - top});
    }
    return parts;
}

void warn_of_wet_torches(Game& game) {
    const auto* dark = game.world.first<Dark_night>();
    const auto* rain = game.world.first<Dark_rain>();
    // Both flags must be set, so the warning can come while night and rain are still gathering.
    if (dark && dark->night && rain && rain->night && torches_lit(game.global))
        show_tutorial(game, Lesson::rain_and_torch, {"rain and torch"});
}

} // namespace

// A world without a Dark_night counts as fully light.
double darkness(Game& game) {
    const auto* dark = game.world.first<Dark_night>();
    return dark ? dark->alpha : 0;
}

double rain_gloom(Game& game) {
    const auto* rain = game.world.first<Dark_rain>();
    return rain ? rain->alpha : 0;
}

Dark_night::Dark_night() {
    alpha = 0;
    depth = depths::darkness;
}

void Dark_night::on_create() {
    rebuilding_.start(mask_period);
    looking_for_deer_.start(10);
}

void Dark_night::look_for_deer() {
    // Remembers whether deer lived here ten frames after the start; day_complete reads it to
    // decide whether new ones come in the morning.
    oh_deers = any<Deer>();
}

void Dark_night::step() {
    if (rest_ > 0) {
        --rest_;
        return;
    }
    // Day frees the mask, so each new night makes one before its fade begins. The fade still
    // advances in this step and then rests for two.
    if (night && !mask_.exists()) {
        rest_ = 2;
        create_night_mask();
    }
    // The last step of a fade may carry the darkness a little past 1 or 0, and it is left there; only the rounding
    // of many small steps is taken off.
    const auto settle_at = [this](double mark) {
        if (about(alpha, mark))
            alpha = mark;
    };
    // Once alpha has arrived, this condition fails, so night_complete runs once for each
    // nightfall, and day_complete likewise for each dawn.
    if (night && below(alpha, 1)) {
        alpha += night_fade * game_speed();
        settle_at(1);
        if (at_least(alpha, 1))
            night_complete();
    } else if (!night && above(alpha, 0)) {
        alpha -= night_fade * game_speed();
        settle_at(0);
        if (at_most(alpha, 0))
            day_complete();
    }
}

void Dark_night::create_night_mask() {
    mask_ = world().canvas.make_image(world().bounds().size());
    // Forgetting the old lights makes the next painting cover the whole new image.
    lit_.reset();
    // A mask lost in the dark would otherwise show the whole map until its next turn.
    if (above(alpha, 0))
        paint_mask();
    warn_of_wet_torches(game());
}

void Dark_night::rebuild_mask() {
    // Restarted before the test, so that the rhythm continues by day, when there is nothing to
    // paint.
    rebuilding_.start(mask_period);
    if (above(alpha, 0) && mask_.exists())
        paint_mask();
}

void Dark_night::paint_mask() {
    Canvas& canvas = world().canvas;
    std::vector<Rect> lit;
    for (Unit_light& light : all<Unit_light>()) {
        // The scale must be set before light_area measures the light.
        light.scale = torches_burn() ? 3 : 2;
        lit.push_back(light_area(light));
    }
    // Only the parts that were lit before or are lit now change: the rest of the mask stays as it is.
    std::vector<Rect> changed = lit;
    // Without the earlier places, the holes would stay open behind a hero who walks on.
    if (lit_)
        changed.insert(changed.end(), lit_->begin(), lit_->end());
    canvas.draw_into(mask_, {}, [&] {
        if (!lit_) {
            canvas.clear(colours::black);
            draw_night_forest(game(), canvas);
        }
        // Places that are still lit are restored too, because erasing the same soft edge again and
        // again would open it further with every painting.
        for (const Rect& part : changed)
            restore_night_forest(game(), canvas, part);
        canvas.blend = Blend::erase;
        for (Unit_light& light : all<Unit_light>())
            light.draw_self(canvas);
        canvas.blend = Blend::normal;
    });
    // Lost pictures come back one by one: a mask painted while the forest was away is painted whole next time.
    if (director().dark_image.exists()) {
        // Has to come first, since the next line moves lit away.
        holes_ = without_overlaps(lit);
        lit_ = std::move(lit);
    } else {
        lit_.reset();
    }
}

// Null tells the callers to treat the mask as one translucent picture. Otherwise the result points
// to holes_, which the next painting replaces.
const std::vector<Rect>* Dark_night::seen_through() const {
    // Outside its holes the mask is opaque, once it is painted and drawn whole.
    if (!lit_ || !mask_.exists() || alpha < 1 || !visible)
        return nullptr;
    return &holes_;
}

Rect Dark_night::light_area(const Unit_light& light) {
    // A little wider, so that no pixel at the edge of a light is left behind when it moves on, and on whole units.
    constexpr double margin = 1;
    const Rect area = sprites::Light_spr.area();
    const Vec2 low = light.position + light.scale(area.origin()), high = light.position + light.scale(area.at(1, 1));
    // Rounds outwards: a left edge at 10.4 becomes 9 and a right edge at 73.2 becomes 75.
    return Rect::spanning({std::floor(low.x - margin), std::floor(low.y - margin)},
                          {std::ceil(high.x + margin), std::ceil(high.y + margin)});
}

bool Dark_night::torches_burn() const {
    // Comparing with exactly 0 works because Dark_rain::step sets its alpha to 0 when the gloom
    // has lifted, leaving no remainder.
    return torches_lit(global()) && rain_gloom(game()) == 0;
}

void Dark_night::night_complete() {
    evening = false;
    // Nightfall ends two of the bonus games: the balloon bonus is won with at least one kill and
    // otherwise lost, and the pirate bonus is lost.
    if (global().bonus_playing) {
        const std::string& bonus = director().mission_text;
        if (bonus == "balloon bonus" && global().kills > 0)
            open_dialog(game(), "balloon victory");
        else if (bonus == "balloon bonus" || bonus == "pirate bonus")
            show_loss_screen(game(), "time_over");
    }
    stop_music(game());
    if (rain_gloom(game()) == 0)
        show_hint_bubble(game(), Lesson::first_night, "first night");
}

void Dark_night::day_complete() {
    evening = true;
    mask_.free();
    if (global().bonus_playing && director().mission_text == "vakuas bonus")
        open_dialog(game(), "vakuas victory");
    stop_music(game());
    if (oh_deers)
        spawn_morning_deer(game());
}

void Dark_night::send_morning_enemies() {
    bool expected = false;
    for (const Node& zone : all<Node>()) {
        if (!zone.has_night_enemy)
            continue;
        // The hint appears only if at least one zone had an enemy to send, and once for all of
        // them.
        expected = true;
        spawn_morning_enemy(game(), zone);
    }
    if (expected)
        show_hint_bubble(game(), Lesson::morning_enemies, "morning enemies");
}

void Dark_night::draw(Canvas& canvas) {
    if (at_most(alpha, 0))
        return;
    // An image lost since the last step is made anew here, so that the darkness has no gap.
    if (!mask_.exists())
        create_night_mask();
    if (!canvas.drawing())
        return;
    // Rain darkens the view by itself, so its gloom is taken off: full night gives 0.65, and with
    // the deepest rain 0.2 remains.
    const double veil = alpha * veil_strength - rain_gloom(game());
    // Burning torches add a warm glow instead of the veil. Otherwise the veil is needed only in
    // the holes when these are known, because the opaque mask hides the rest; during a fade it
    // covers the whole view.
    if (torches_burn()) {
        draw_glows(canvas, Blend::add, torchlight, 0.17 * alpha);
    } else if (const std::vector<Rect>* seen = seen_through(); veil > 0 && seen) {
        for (const Rect& part : *seen)
            canvas.rectangle(part, veil_colour, veil);
    } else if (veil > 0) {
        canvas.rectangle(view(), veil_colour, veil);
    }
    draw_mask(canvas);
    canvas.stretched(sprites::Intro_glow_spr, view(), {.alpha = alpha});
    draw_fireflies(canvas);
}

void Dark_night::draw_mask(Canvas& canvas) const {
    const std::vector<Rect>* seen = seen_through();
    if (!seen) {
        canvas.image(mask_, {}, {.alpha = alpha});
        return;
    }
    // Where the mask is opaque it need not be blended with what lies beneath, which is much the quicker. Its parts
    // meet on whole units, so that no pixel is drawn twice or left out.
    const Rect& shown = view();
    const Vec2 low{std::floor(shown.x), std::floor(shown.y)}, high{std::ceil(shown.right()), std::ceil(shown.bottom())};
    canvas.blend = Blend::replace;
    for (const Rect& part : uncovered(Rect::spanning(low, high), *seen))
        canvas.image_part(mask_, part, part.origin(), {.alpha = alpha});
    canvas.blend = Blend::normal;
    // The holes are partly transparent and need normal blending; with replace they would wipe out
    // the map beneath.
    for (const Rect& part : *seen)
        canvas.image_part(mask_, part, part.origin(), {.alpha = alpha});
}

void Dark_night::draw_glows(Canvas& canvas, Blend blend, Colour colour, double strength) const {
    canvas.blend = blend;
    for (const Unit_light& light : all<Unit_light>())
        canvas.sprite(sprites::Glow_spr, light.position,
                      {.scale = light.scale, .tint = colour, .alpha = strength * light.alpha});
    canvas.blend = Blend::normal;
}

void Dark_night::draw_fireflies(Canvas& canvas) const {
    constexpr double room_per_firefly = 24;
    const Rect room = world().bounds();
    const double time = static_cast<double>(world().frame()) / frames_per_second;
    Random swarm(1); // the same homes in every frame
    // A room 960 wide gets 40 fireflies. Each takes four numbers from the swarm, so one more draw
    // would move the homes of all that follow.
    for (int i = 0; i < room.width / room_per_firefly; ++i) {
        const Vec2 home = room.at(swarm.real(0, 1), swarm.real(0, 1));
        const double phase = swarm.real(0, 100) + time * swarm.real(0.3, 0.7);
        const Vec2 stray{14 * std::sin(phase), 9 * std::sin(1.7 * phase)};
        // The negative half of the wave is cut off, which leaves a firefly dark about half of the
        // time.
        const double glimmer = std::max(0.0, std::sin(2.3 * phase));
        // Squaring alpha brings them out late: at half darkness they have a quarter of their
        // brightness.
        canvas.sprite(sprites::Firefly_spr, home + stray, {.alpha = glimmer * alpha * alpha});
    }
}

void Dark_night::draw_snapshot(Canvas& canvas) {
    if (at_most(alpha, 0))
        return;
    if (!global().torches)
        canvas.rectangle(view(), veil_colour, alpha * veil_strength);
    canvas.image(mask_, {}, {.alpha = alpha});
    // Past half darkness the forest is painted over the mask, holes included.
    if (alpha > 0.5)
        draw_night_forest(game(), canvas);
}

void Dark_night::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("night", night);
    fields.add("evening", evening);
    fields.add("oh_deers", oh_deers);
}

Dark_rain::Dark_rain() {
    alpha = 0;
    depth = depths::darkness;
}

void Dark_rain::step() {
    // Streaks depend on the gloom of the step before, and they fall during rests as well.
    for (int streaks = streaks_due(); streaks > 0; --streaks)
        create<Rain_part>({});
    if (rest_ > 0) {
        --rest_;
    } else if (night) {
        rest_ = 2; // the gloom gathers three times as slowly as it lifts
        rain_torch_page();
        alpha = std::min(alpha + rain_fade * game_speed(), deepest_gloom);
    } else if (alpha > 0) {
        alpha -= rain_fade * game_speed();
        if (at_most(alpha, 0))
            alpha = 0;
    }
}

// The rain thickens with the gloom: one streak in about 5 steps below 0.1, one in 3 below 0.2,
// then 1, 2 and 3 in every step. An alpha of 0.35 gives 2.
int Dark_rain::streaks_due() const {
    if (alpha <= 0)
        return 0;
    if (below(alpha, 0.2))
        return random().one_in(below(alpha, 0.1) ? 5 : 3) ? 1 : 0;
    return below(alpha, 0.3) ? 1 : below(alpha, 0.4) ? 2 : 3;
}

void Dark_rain::rain_torch_page() {
    warn_of_wet_torches(game());
}

void Dark_rain::draw(Canvas& canvas) {
    if (alpha <= 0 || !canvas.drawing())
        return;
    canvas.tiled(sprites::Night_texture, view(), {.alpha = alpha});

    // A sheet of drops slides over the view, tile by tile.
    const double tile = sprites::Downpour_spr.area().width;
    const double time = static_cast<double>(world().frame());
    // Both offsets lie between minus one tile and 0, so the sheet always begins at or beyond the
    // upper left corner. With a tile of 64, frame 10 gives x = -35 and y = 140 - 128 - 64 = -52.
    const Vec2 slid{-std::fmod(time * 3.5, tile), std::fmod(time * 14, tile) - tile};
    for (double y = slid.y; y < view_height; y += tile)
        for (double x = slid.x; x < view_width; x += tile)
            canvas.sprite(sprites::Downpour_spr, view().origin() + Vec2{x, y}, {.alpha = alpha / deepest_gloom});
}

void Dark_rain::draw_snapshot(Canvas& canvas) {
    if (alpha > 0)
        draw_night_forest(game(), canvas, alpha > 0.4 ? 1 : alpha);
}

void Dark_rain::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("night", night);
}

// Lives only long enough to emit one streak. It starts on the left, right or upper edge of a
// slightly widened view and heads for a point low in the middle, give or take 5 degrees.
void Rain_part::on_create() {
    const Rect sky = view().widened(32);
    const double along = random().real(0, 1);
    position = random().pick({sky.at(0, along), sky.at(1, along), sky.at(along, 0)});
    // A copy, so that the direction set here does not change the shared particle type.
    Particle_type streak = effects().efrain1;
    streak.direction = {direction_to(position, view().at(0.5, 0.875)) + random().real(-5, 5)};
    effects().efrain.emit(streak, position);
    destroy();
}

Unit_light::Unit_light(Unit& hero) : master(hero) {
    sprite = sprites::Light_spr;
    scale = 2;
    // Hidden from ordinary drawing, as paint_mask draws the light itself to cut its hole.
    visible = false;
}

void Unit_light::end_step() {
    // By day the light neither follows its hero nor fades.
    if (darkness(game()) < 0.05 && rain_gloom(game()) < 0.05)
        return;
    // While a palm hides the hero the light stays at the palm. Once the hero is gone it dims by
    // 0.005 a step, 200 steps from full strength, and is then destroyed.
    if (master) {
        position = master->palm_hide > 0 ? master->palm_position : master->position;
        alpha = master->alpha;
    } else if (above(alpha, 0)) {
        alpha -= 0.005;
    } else {
        destroy();
    }
}

} // namespace trail
