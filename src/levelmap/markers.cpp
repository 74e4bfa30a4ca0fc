/*
 * Two kinds of marks are created unseen, and a short timer later calls set_up, which either makes
 * them ready to fade in or destroys them. A hero above ground ends both: the road mark erases its
 * entry in the save, while the meter hands its number to the zone beneath it.
 */
#include "levelmap/markers.h"

#include "assets/sounds.h"
#include "assets/sprites/levelmap.h"
#include "director/controller.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"

#include <algorithm>

namespace trail {

Search_mark::Search_mark(Sprite picture) {
    sprite = picture;
    alpha = 0;
    depth = depths::landmark;
}

void Search_mark::draw(Canvas& canvas) {
    if (!ready)
        return;
    alpha = std::min(alpha + 0.075, 1.0);
    draw_self(canvas);
}

void Search_mark::puff() const {
    effects().puff_effect.emit(effects().puff_effect2, position);
    effects().puff_effect.emit(effects().puff_effect3, position, 4);
    audio().play(sounds::Bubble_sound, 6);
}

void Search_mark::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("ready", ready);
}

Hidden_road::Hidden_road(int number) : Search_mark(sprites::Hidden_road_spr), num(number) {
    tint = colours::red;
}

void Hidden_road::on_create() {
    setting_up_.start(6);
    on_contact(&Hidden_road::tread);
    // Leaves only the newest mark at a place. The loop relies on a destroyed mark no longer being
    // found by touching.
    while (Hidden_road* earlier = touching<Hidden_road>())
        earlier->destroy();
}

std::string Hidden_road::save_key() const {
    return "Road " + std::to_string(num);
}

/// A hero walking underground has not walked the road above him.
void Hidden_road::tread(Unit& hero) {
    if (!hero.catacomb_walk)
        pop_in(3);
}

void Hidden_road::set_up() {
    if (director().starting()) {
        setting_up_.start(2);
        return;
    }
    const bool ruby_hidden = world().first<Ruby_laying_obj>([](const Ruby_laying_obj& pile) { return pile.hidden(); });
    // The entry is written only on the first try of a level. On later tries a road without one has
    // been walked already, and its mark goes.
    if (ruby_hidden && global().level_try[global().level] == 1)
        save().write("Node roads", save_key(), "1");
    ready = ruby_hidden && save().has("Node roads", save_key());
    if (!ready)
        destroy();
}

void Hidden_road::pop() {
    destroy();
    // The puff is left out once a ruby is being collected, but the entry is erased regardless.
    if (!any<Ruby_collected_obj>())
        puff();
    save().erase("Node roads", save_key());
}

void Hidden_road::expose(Fields& fields) {
    Search_mark::expose(fields);
    fields.add("num", num);
}

Amulet_meter::Amulet_meter(int digit) : Search_mark(sprites::Amulet_meter_spr), dst(digit) {}

void Amulet_meter::on_create() {
    setting_up_.start(3);
    on_contact(&Amulet_meter::tread);
}

void Amulet_meter::tread(Unit& hero) {
    if (!hero.catacomb_walk)
        destroy();
}

void Amulet_meter::set_up() {
    const Node* zone = touching<Node>();
    if (zone && zone->discovered) {
        destroy();
        return;
    }
    if (const int kind = art_kind(game()))
        tint = digit_colour(kind);
    ready = true;
}

// The zone learns its distance here rather than in tread, so this happens however the meter is
// destroyed.
void Amulet_meter::on_destroy() {
    if (!director().starting())
        puff();
    Node* zone = touching<Node>();
    if (!zone)
        return;
    zone->discovered = true;
    zone->ruby_dist = dst;
    save().write("Nodes_bad", std::to_string(zone->node_id), 1);
    zone->reveal_distance();
}

void Amulet_meter::expose(Fields& fields) {
    Search_mark::expose(fields);
    fields.add("dst", dst);
}

} // namespace trail
