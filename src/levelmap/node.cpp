/*
 * Brings a zone into play in stages and then keeps its changing facts fresh. The constructor
 * copies the record, `set_up` follows on a one-frame timer, and `refresh` repeats from the fourth
 * frame on. The zones meet through `global().nodes`: `set_up` enters the zone there and `zone_of`
 * reads it, so a neighbour can be found once it has set itself up. Results of earlier tries come
 * from the save and end up in `discovered`, `gold` and the overlay.
 */
#include "levelmap/node.h"

#include "assets/sprites/levelmap.h"
#include "creatures/spawn.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/utility.h"
#include "heroes/unit.h"
#include "levelmap/bee_home.h"
#include "levelmap/puzzle.h"
#include "levelmap/zone_overlays.h"

#include <algorithm>

namespace trail {
namespace {

constexpr int max_apples = 12;
constexpr int underground_lesson_level = 21;

int research_picture(int level) {
    constexpr std::pair<int, int> pictures[] = {{21, 0}, {23, 0}, {24, 2}, {25, 3}, {26, 1}, {27, 0}, {28, 0},
                                                {29, 2}, {30, 3}, {31, 3}, {32, 0}, {33, 4}, {34, 3}, {35, 1},
                                                {36, 1}, {40, 5}, {41, 4}, {42, 2}, {45, 0}, {47, 3}, {49, 1}};
    for (const auto& [listed, picture] : pictures)
        if (listed == level)
            return picture;
    // A level missing from the table gets picture 0: level 22 does, just like the listed level 21.
    return 0;
}

template <class Field>
int sum_over_zones(World& world, Field field) {
    int sum = 0;
    for (const Node& zone : world.all<Node>())
        sum += zone.*field;
    return sum;
}

} // namespace

Node::Node(const Node_record& record) : Node_record(record) {
    sprite = sprites::Node_spr;
    frame = is_exit ? exit_frame : plain_frame;
    frame_speed = 0;
    // A flowered zone starts invisible; `choose_look` brings it back with the flowers frame.
    alpha = flowered ? 0 : 1;
    depth = depths::zone;
}

void Node::on_create() {
    setting_up_.start(1);
    // Later than `setting_up_`, because `find_way_out` needs the neighbours in `global().nodes`.
    refreshing_.start(4);
}

void Node::set_up() {
    // Both counts take the clamped value: a record with 15 apples gives 12 of 12.
    full_apples = apples = std::min(apples, max_apples);
    initial_gold = gold;
    global().nodes[node_id] = *this;
    // Summed anew by every zone, as those still waiting count 0. Zones with 2, 0 and 3 rubies give
    // 2, 2 and 5 in turn, and the last sum stands. `initial_gold` must be set before
    // `restore_earlier_tries` may empty `gold`, or the total would miss rubies already found.
    global().all_gold = sum_over_zones(world(), &Node::initial_gold);
    if (art_image > 0)
        quiz = research_picture(global().level);
    choose_look();
    if (global().level == 1)
        tutor_light = 1000000;
    if (global().level == underground_lesson_level && catacomb) {
        tutor_light3 = 10000;
        on_contact(&Node::teach_underground);
    }
    if (!global().bonus_playing)
        restore_earlier_tries();
    spawn_inhabitants();
}

void Node::choose_look() {
    if (flowered) {
        frame = flowers_frame;
        depth -= 1;
        alpha = 1;
    }
    // Back to the plain frame, since `draw_ground` lays these flowers over the ground as a second
    // sprite.
    if (flowered2)
        frame = plain_frame;
    if (monkey_home)
        frame = monkey_home_frame;
    if (quicksand) {
        sprite = sprites::Quicksand_spr;
        frame_speed = 0.1;
    }
}

void Node::restore_earlier_tries() {
    const std::string key = std::to_string(node_id);
    if (save().has("Nodes_bad", key)) {
        discovered = true;
        add_overlay();
    }
    if (save().has("Nodes_good", key)) {
        discovered = true;
        add_overlay();
        gold = 0;
        director().show_art = -1;
        consume_hint();
    }
}

void Node::spawn_inhabitants() {
    if (has_unit)
        create<Unit>(position, node_id);
    spawn_zone_creatures(game(), *this);
}

void Node::refresh() {
    refreshing_.start(refresh_period);
    exit_ok = exit_arrows_lit(game());
    // Negative means no direction yet, so the search is repeated at each refresh until a neighbour
    // outside the room turns up.
    if (exit_dir < 0)
        find_way_out();
    note_honey();
}

void Node::find_way_out() {
    for (const int id : connects) {
        const Node* neighbour = zone_of(game(), id);
        if (neighbour && !world().bounds().contains(neighbour->position))
            exit_dir = direction_to(position, neighbour->position);
    }
}

void Node::note_honey() {
    constexpr double reach = 0.05 * view_width;
    // The reach is measured between the two shapes. Once one hive passes, `nearest` has something
    // to return and needs no null check.
    if (world().first<BeeHome>([&](const BeeHome& hive) { return area().distance_to(hive.area()) < reach; }))
        honey1 = world().nearest<BeeHome>(position)->honey;
}

void Node::step() {
    if (count_down(node_researched))
        hide_stones(game());
}

void Node::teach_underground(Unit&) {
    show_tutorial(game(), Lesson::ads_underground, {"ads underground"});
}

bool Node::leads_to(int zone_id) const {
    return zone_id != no_road && std::ranges::find(connects, zone_id) != connects.end();
}

void Node::cut_research_short() {
    // Leaves one frame on the countdown, so that `step` still sees it end and hides the stones. A
    // countdown at 0 stays there.
    node_researched = std::min(node_researched, 1);
}

void Node::consume_hint() {
    // The slot is cleared first, or the search below would find this very zone and the icon would
    // stay.
    const int slot = std::exchange(hint_image, 0);
    if (slot == 0 || world().first<Node>([slot](const Node& zone) { return zone.hint_image == slot; }))
        return;
    global().tutorials.clear(Lesson::hint_icons);
    if (slot > 0 && slot <= Controller::hint_slots)
        director().level_hints[slot] = Controller::no_hint;
}

void Node::add_overlay() {
    create<Node_art_showing>(position, *this, digit_colour(art_kind(game())));
}

void Node::reveal_distance() {
    add_overlay();
    for (Node& zone : all<Node>())
        if (zone.question2)
            zone.tutor_light3 = hint_light_period;
    show_tutorial(game(), Lesson::mistery1, {"mistery1"});
}

Node* zone_of(Game& game, int id) {
    // `find` rather than `[]`, which would add an empty entry for an unknown id.
    const auto entry = game.global.nodes.find(id);
    return entry == game.global.nodes.end() ? nullptr : entry->second.get();
}

int art_kind(Game& game) {
    int kind = 0;
    for (const Node& zone : game.world.all<Node>())
        if (zone.art_image > 0)
            kind = zone.art_image;
    return kind;
}

Colour digit_colour(int art_kind) {
    switch (art_kind) {
    case 2: return colours::grey;
    case 3: return colours::aqua;
    case 4: return colours::green;
    default: return colours::orange;
    }
}

} // namespace trail
