/*
 * Draws what floats over an explored zone, and lets road marks be pressed. The zone's overlay
 * reads the zone afresh at each draw, so it has no copies to keep up to date. The road marks share
 * the controller's road_list, which runs from the oldest press to the newest, while a mark's alpha
 * tells whether it is pressed.
 */
#include "levelmap/zone_overlays.h"

#include "assets/sprites/dialogs.h"
#include "assets/sprites/levelmap.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/node.h"

namespace trail {

namespace {

/// Over the zone; it floats aside for a hero, whose head, work badge and clue it would hide.
Vec2 coin_position(const Node& zone) {
    constexpr Vec2 above_zone{0, -38}, beside_hero{-34, -16};
    constexpr double reach = 45;
    const Unit* hero = zone.world().nearest<Unit>(zone.position);
    // Runs from 0 at 45 or more away to 1 at the zone itself. A hero 22.5 away gives 0.5, which
    // puts the coin at (-17, -27) from the zone.
    const double aside = hero ? std::max(1 - distance(hero->position, zone.position) / reach, 0.0) : 0;
    return zone.position + above_zone + (beside_hero - above_zone) * aside;
}

} // namespace

Node_art_showing::Node_art_showing(Node& zone, Colour digit_tint) : master(zone), color(digit_tint) {
    depth = depths::word_burst;
}

void Node_art_showing::draw(Canvas& canvas) {
    constexpr Vec2 digit_offset{0.035 * view_width, 1};
    if (!master || !master->discovered)
        return;
    Node& zone = *master;
    if (zone.art_image > 0 && zone.gold == 0 && global().super_amulet == 0) {
        advance_phase(zone.art_sin, 0.06);
        canvas.sprite(sprites::Art_spr, coin_position(zone),
                      {.frame = zone.art_image - 1, .scale = {0.5 * std::sin(zone.art_sin), 0.5}});
    }
    if (zone.ruby_dist >= 0)
        canvas.sprite(sprites::Score_spr, zone.position + digit_offset,
                      {.frame = zone.ruby_dist, .scale = 0.5, .tint = color});
}

Road_press::Road_press() {
    sprite = sprites::Hidden_road_spr;
    tint = colours::red;
    alpha = 0;
    depth = depths::landmark;
}

void Road_press::on_release() {
    constexpr std::size_t most_pressed = 2;
    if (area().distance_to(pointer()) > 10)
        return;
    auto& pressed = director().road_list;
    // Dropping marks that are gone keeps front() below valid. Dropping this one too means that a
    // release needs no more work, and that a new press goes to the end as the newest.
    std::erase_if(pressed, [this](const Handle<Entity>& mark) { return !mark || mark.is(*this); });
    alpha = alpha > 0 ? 0 : 0.3;
    if (alpha > 0)
        pressed.emplace_back(*this);
    if (pressed.size() > most_pressed) {
        pressed.front()->alpha = 0;
        pressed.erase(pressed.begin());
    }
}

} // namespace trail
