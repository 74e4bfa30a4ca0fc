/*
 * Draws a zone in layers, from the ground through props and exit arrow to lights, rings and
 * question mark, and runs its visual countdowns on the way. `draw` is where `onfire`, `clicked`,
 * `balloon_order` and the tutor lights count down, so their speed depends on one call per frame.
 * `draw_snapshot` paints from the same helpers but leaves the counters alone. The helpers are
 * const apart from `smoke`, which counts and emits particles.
 */
#include "levelmap/node.h"

#include "assets/fonts.h"
#include "assets/sprites/creatures.h"
#include "assets/sprites/dialogs.h"
#include "assets/sprites/heroes.h"
#include "assets/sprites/levelmap.h"
#include "director/utility.h"
#include "heroes/unit.h"

namespace trail {
namespace {

constexpr int light_period = 60;

/// The highlights that guide a hero take his type's colour, brighter than that of his own marks.
constexpr Colour light_colours[] = {bgr(16776960), bgr(14418175), bgr(65535), bgr(32768)};

Colour light_colour(const Unit& hero) {
    // The range check also covers a type of -1 and gives white for any type without an entry.
    return hero.type >= 0 && hero.type < static_cast<int>(std::size(light_colours)) ? light_colours[hero.type]
                                                                                    : colours::white;
}

/// 1 at the start of each period and 0 in its middle.
double pulse(int counter, int period) {
    // `half` is a double, so the division keeps its fraction. With a period of 60, a counter of 60
    // gives 1, 45 gives 0.5, 30 gives 0 and 15 gives 0.5 again.
    const double half = period / 2.0;
    return std::abs((counter % period - half) / half);
}

} // namespace

void Node::draw(Canvas& canvas) {
    // Only the painting is skipped when the canvas is not drawing. The countdowns below must still
    // run, or lights and rings would last longer whenever frames go undrawn.
    if (canvas.drawing()) {
        draw_ground(canvas);
        draw_props(canvas);
        draw_exit(canvas);
    }
    smoke();
    if (tutor_light > 0) {
        --tutor_light;
        draw_neighbour_light(canvas);
    }
    if (tutor_light3 > 0) {
        --tutor_light3;
        draw_own_light(canvas, light_period);
    }
    count_down(clicked);
    draw_ring(canvas, clicked, colours::white);
    count_down(balloon_order);
    draw_ring(canvas, balloon_order, colours::red);
    if (question) {
        // Steps through the frames by 0.3 and returns to 0 before passing 7.
        img_que_ = img_que_ + 0.3 > 7 ? 0 : img_que_ + 0.3;
        draw_question(canvas);
    }
    // The light that `reveal_distance` starts is set again when it runs out here, so it goes on
    // pulsing. A zone whose `tutor_light3` is still -1 stays dark.
    if (question2 && tutor_light3 > 0) {
        if (count_down(tutor_light3))
            tutor_light3 = hint_light_period;
        draw_own_light(canvas, hint_light_period);
    }
}

void Node::draw_snapshot(Canvas& canvas) {
    draw_ground(canvas);
    draw_props(canvas);
    draw_exit(canvas);
    // Reads the counter without lowering it, so taking a snapshot does not shorten the light.
    if (tutor_light > 0)
        draw_neighbour_light(canvas);
    draw_ring(canvas, clicked, colours::white);
    if (question)
        draw_question(canvas);
}

void Node::draw_ground(Canvas& canvas) const {
    constexpr int plain_variants = 3;
    Look ground = look();
    // Visible rubies win over any other look. Otherwise a plain zone takes one of three variants
    // from its id, so it looks the same each time: id 7 gives frame 1. `abs` keeps a negative id
    // from giving a negative frame. Quicksand is left out because its frames belong to another
    // sprite and are animated.
    if (discovered && gold > 0)
        ground.frame = rubies_frame;
    else if (!quicksand && frame == plain_frame)
        ground.frame = std::abs(node_id) % plain_variants;
    canvas.sprite(sprite, position, ground);
    if (flowered2) {
        ground.frame = flowers_frame;
        canvas.sprite(sprites::Node_spr, position, ground);
    }
    // The pit shows as soon as one ruby has been dug out, and also on a discovered zone with
    // nothing left or nothing there.
    if (dug != 0 || (discovered && gold == 0)) {
        canvas.sprite(sprites::Dug_pit_spr, position);
        canvas.sprite(sprites::Zword_spr, position, {.frame = 1});
    }
}

void Node::smoke() {
    if (onfire <= 0)
        return;
    --onfire;
    // The two kinds of puff are rolled for independently, so a frame may emit both, one or
    // neither. Over 40 frames that makes about 8 of the first and 5 of the second.
    if (random().one_in(5))
        effects().smoke_effect.emit(effects().smoke_effect_part, position - Vec2{0, 27});
    if (random().one_in(8))
        effects().smoke_effect.emit(effects().smoke_effect_part2, position - Vec2{0, 24});
}

void Node::draw_props(Canvas& canvas) const {
    constexpr Vec2 palm_place{0.025 * view_width, -0.04167 * view_width};
    const Vec2 cave = position + Vec2{cave_x, cave_y};
    const auto portrait = [&](int hero_type, Vec2 offset) {
        // An empty place holds -1 and draws nothing; otherwise the type doubles as the frame of
        // the portrait.
        if (hero_type >= 0)
            canvas.sprite(sprites::Unit_button_spr, position + offset,
                          {.frame = hero_type, .scale = 0.5, .alpha = 0.9});
    };
    constexpr double shelter_alpha = 0.8;
    if (can_hide_unit)
        canvas.sprite(sprites::Cave_spr, cave, {.alpha = shelter_alpha});
    if (catacomb)
        canvas.sprite(sprites::Catacomb_spr, cave, {.alpha = shelter_alpha});
    if (vakuas_camp)
        canvas.sprite(sprites::Vakuas_camp_spr, cave, {.scale = 0.9, .alpha = shelter_alpha});
    if (full_apples > 0)
        draw_apple_tree(canvas);
    portrait(unit_1, {-palm_place.x, palm_place.y});
    portrait(unit_2, palm_place);
}

void Node::draw_apple_tree(Canvas& canvas) const {
    const Vec2 tree = position + Vec2{apple_x, apple_y};
    // A tree picked bare stays, with the other frame and a count of 0, because the caller tests
    // `full_apples` and not `apples`.
    canvas.sprite(sprites::Apple_tree_spr, tree, {.frame = apples > 0 ? 1 : 0, .scale = 1.35, .alpha = 0.9});
    canvas.sprite(sprites::Force_panel_spr, tree + Vec2{0, 4}, {.frame = 4});
    canvas.text(
        std::to_string(apples), tree + Vec2{0, 4},
        {.font = fonts::Font_num2, .colour = colours::white, .scale = 0.85, .align = Align{}, .outline = colours::ink});
}

void Node::draw_exit(Canvas& canvas) const {
    if (!is_exit || exit_dir < 0)
        return;
    if (global().level == 1) {
        // A shadowed sign by the right edge of the room, fading in and out with the zone's refresh. It keeps a little
        // way in from the edge, so that its last letter and shadow stand clear of the window's frame.
        constexpr double margin = 8;
        Text_look sign{.font = fonts::Font_button, .scale = 0.5, .align = Align{.across = Across::right}};
        // Borrows the refresh timer as its clock, so a change of `refresh_period` also changes the
        // rhythm of the sign.
        const double strength = pulse(refreshing_.left(), refresh_period);
        const double edge = world().bounds().right() - margin;
        const std::string& words = text_of("Node exit");
        // The shadow goes first, one unit to the right, slightly lower and at half strength, so
        // that the white words cover it.
        sign.colour = colours::black;
        sign.alpha = strength / 2;
        canvas.text(words, {edge + 1, position.y - 0.06 * view_height}, sign);
        sign.colour = colours::white;
        sign.alpha = strength;
        canvas.text(words, {edge, position.y - 0.061 * view_height}, sign);
    }
    canvas.sprite(sprites::Unit_arrow_spr, position, {.frame = exit_ok ? 1 : 0, .scale = 0.5, .angle = exit_dir});
}

void Node::draw_light(Canvas& canvas, const Unit& hero, double strength) const {
    canvas.sprite(sprites::Node_spr, position,
                  {.frame = light_frame, .scale = scale, .tint = light_colour(hero), .alpha = strength});
}

void Node::draw_neighbour_light(Canvas& canvas) const {
    if (!canvas.drawing())
        return;
    // The light falls on this zone, in the colour of the hero next door. Heroes on two neighbours
    // give two lights, one over the other.
    for (const int id : connects)
        if (const Node* neighbour = zone_of(game(), id))
            if (const Unit* hero = world().touching<Unit>(neighbour->position))
                draw_light(canvas, *hero, pulse(tutor_light, light_period));
}

void Node::draw_own_light(Canvas& canvas, int period) const {
    if (const Unit* hero = first<Unit>())
        draw_light(canvas, *hero, pulse(tutor_light3, period));
}

void Node::draw_ring(Canvas& canvas, int frames_left, Colour colour) const {
    if (frames_left <= 0)
        return;
    // The ring grows as it fades: with 30 frames left it has scale 0.6 and full alpha, with 15
    // left scale 1.1 and alpha 0.5. A counter set above `ring_frames` would start it smaller.
    const double left = 1.0 * frames_left / ring_frames;
    const double grown = 1.6 - left;
    canvas.sprite(sprites::Enemy_howl_ring_spr, position,
                  {.scale = {grown * scale.x, grown * scale.y}, .tint = colour, .alpha = left});
}

void Node::draw_question(Canvas& canvas) const {
    canvas.sprite(sprites::Question_spr, position - Vec2{0, 0.0625 * view_height}, {.frame = img_que_, .scale = 0.5});
}

} // namespace trail
