/*
 * Turns taps on rune stones into a dotted text of ids, such as "3.5.", and checks it against the
 * orders in mistery_list after each accepted tap. begin_puzzle empties that text and shows the
 * stones; a release on a stone then extends it, and the result wins, passes silently or is
 * refused. The text and the shown and lit flags are the shared state: the flame trail is drawn
 * from the text, and the arrow picks its next stone by the flags. A win is paid out a moment later
 * from a timer, which hides the stones and hands over the relic.
 */
#include "levelmap/puzzle.h"

#include "assets/sounds.h"
#include "assets/sprites/director.h"
#include "assets/sprites/levelmap.h"
#include "dialogs/labels.h"
#include "dialogs/tutorial.h"
#include "director/controller.h"
#include "director/state/hero_slot.h"
#include "heroes/unit.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {
namespace {

struct Relic {
    Colour flame;
    Lesson lesson;
    const char* page;
};

// The table is static, so the returned reference stays valid. Clamping keeps the index inside it:
// kind 0, which a stone has before set_up, gives the red entry, and kind 7 would give the fourth.
const Relic& relic_of(int kind) {
    static constexpr Relic relics[] = {{colours::red, Lesson::super1, "super1"},
                                       {colours::grey, Lesson::super2, "super2"},
                                       {colours::blue, Lesson::super3, "super3"},
                                       {colours::dark_green, Lesson::super4, "super4"}};
    return relics[std::clamp(kind, 1, 4) - 1];
}

// Works on a copy of the shared particle type, so that colouring one flame leaves the others as
// they were.
Particle_type flame_of(const Game& game, int kind) {
    Particle_type flame = game.effects.flame_road1;
    flame.colour = relic_of(kind).flame;
    return flame;
}

Mistery_node* stone_of(World& world, int id) {
    return world.first<Mistery_node>([id](const Mistery_node& stone) { return stone.node_id == id; });
}

// Asking the first stone is enough, because begin_puzzle and hide_stones switch `shown` for all
// stones together. Without stones the answer is false.
bool stones_shown(World& world) {
    const auto* stone = world.first<Mistery_node>();
    return stone && stone->shown;
}

/// Calls `visit` with the places of each two stones that were tapped one after the other.
template <class Visit>
void for_each_leg(Game& game, Visit visit) {
    const Mistery_node* from = nullptr;
    for (const std::string& id : split(game.global.mistery_string, '.')) {
        // A piece that is no number becomes -1. If no stone has the id, `to` is null and the legs
        // on both sides of it are skipped.
        const Mistery_node* to = stone_of(game.world, parse_whole(id).value_or(-1));
        if (from && to)
            visit(from->position, to->position);
        from = to;
    }
}

/// Ids are matched as text, so stone 1 also occurs in an order that holds stone 12.
bool occurs_in_a_solution(const Controller& director, std::string_view taps) {
    return std::ranges::any_of(director.mistery_list, [&](const std::string& order) { return contains(order, taps); });
}

} // namespace

// Clearing search_error gives each new attempt its one pardon in refuse. Setting node_researched
// marks the zone, which is how award later finds the one that holds the relic.
void begin_puzzle(Game& game, Node& zone) {
    game.global.search_error = false;
    game.global.mistery_string.clear();
    for (Mistery_node& stone : game.world.all<Mistery_node>())
        stone.shown = true;
    zone.node_researched = Node::research_window;
    if (show_tutorial(game, Lesson::mistery2, {"mistery2"}))
        game.world.create<Mistery_taps>({});
}

void hide_stones(Game& game) {
    for (Mistery_node& stone : game.world.all<Mistery_node>())
        stone.shown = stone.lit = false;
}

void burn_tapped_trail(Game& game) {
    if (game.global.mistery_string.empty() || !stones_shown(game.world))
        return;
    // The first stone exists here, since stones_shown is false without one.
    const Particle_type flame = flame_of(game, game.world.first<Mistery_node>()->img);
    // One flame for each full 10 units of a leg, at random places on it: a leg of 95 units gets 9
    // in each call, one shorter than 10 gets none.
    for_each_leg(game, [&](Vec2 from, Vec2 to) {
        for (int i = static_cast<int>(distance(from, to) / 10); i > 0; --i)
            game.effects.flame_road.emit(flame, between(from, to, game.world.random.real(0, 1)));
    });
}

Mistery_node::Mistery_node(int stone_id) : node_id(stone_id) {
    sprite = sprites::Mistery_node_spr;
    frame_speed = 0;
    alpha = 0;
    depth = depths::puzzle;
}

// Runs from the timer that on_create starts, so `img` is 0 until then and draw leaves out the
// turning part.
void Mistery_node::set_up() {
    img = art_kind(game());
}

// Fading from unseen to full takes 20 steps. An unlit stone turns; a lit one stands still and
// burns in a ring of radius 20.
void Mistery_node::step() {
    alpha = std::clamp(alpha + (shown ? 0.05 : -0.05), 0.0, 1.0);
    if (!lit) {
        spin_ = wrap_angle(spin_ - 4 * game_speed());
        return;
    }
    const Particle_type flame = flame_of(game(), img);
    for (int i = 0; i < 10; ++i)
        effects().flame_road.emit(flame, position + polar(20, random().real(0, 360)));
}

// Its reach of 30 units takes in a command button or the fast-forward button beside it: a release that ends a press
// on one of them is that button's alone.
void Mistery_node::on_release() {
    if (!shown || !box().touches(Area::circle(pointer(), 30)) || director().button_clicked > 0)
        return;
    lit = true;
    // The arrow aims from its own timer, by which time this stone already counts as lit. This
    // comes before the check for a recent tap, so an ignored tap moves the arrow on as well.
    for (Mistery_taps& arrow : all<Mistery_taps>())
        arrow.aim_again();
    if (tapped_lately())
        return;

    // A copy, because the global text is overwritten below and refuse may have to put the old one
    // back.
    const std::string taps_before = global().mistery_string;
    const std::string sequence = taps_before + std::to_string(node_id);
    global().mistery_string = sequence + ".";
    if (std::ranges::count(director().mistery_list, sequence) > 0) {
        burn_flame_road();
        awarding_.start(1);
    } else if (!occurs_in_a_solution(director(), sequence)) {
        refuse(taps_before);
    }
}

// For ids of one digit this covers the last two stones. In "3.5.7." (6 characters) stone 5 is
// found at 2, and 2 + 4 reaches the end, so it is ignored; stone 3 is found at 0 and may be tapped
// again, which closing the cycle needs.
bool Mistery_node::tapped_lately() const {
    const std::string& taps = global().mistery_string;
    const std::size_t found = taps.find(std::to_string(node_id));
    return found != std::string::npos && found + 4 >= taps.size();
}

// The first mistake of an attempt is pardoned if a hero on the map has top search skill: the text
// goes back to what it was, and the player goes on. Otherwise the stones vanish and the zones lose
// their research mark, so the puzzle has to be begun again.
void Mistery_node::refuse(const std::string& taps_before) {
    float_label(game(), position, {.text = text_of("Inscription wrong"), .color = colours::red, .hold_up = true});
    audio().play(sounds::Wrong_sound, 8);
    if (!global().search_error &&
        world().first<Unit>([](const Unit& hero) { return hero.on_map() && hero.search_skill >= top_skill_level; })) {
        global().search_error = true;
        global().mistery_string = taps_before;
        return;
    }
    hide_stones(game());
    for (Node& zone : all<Node>())
        zone.node_researched = 0;
}

// Unlike the random trail of burn_tapped_trail, this lays 200 evenly spaced flames on each leg,
// whatever its length. The factor 1.0 keeps the division from being a whole-number one, which
// would give 0 for all but the last.
void Mistery_node::burn_flame_road() {
    constexpr int flames = 200;
    const Particle_type flame = flame_of(game(), img);
    for_each_leg(game(), [&](Vec2 from, Vec2 to) {
        for (int i = 1; i <= flames; ++i)
            effects().flame_road.emit(flame, between(from, to, 1.0 * i / flames));
    });
}

// Starts from the timer set by the winning tap. The bursts need only the stones' places; the zone
// is then recognised by its research mark, which is cleared in the same stroke.
void Mistery_node::award() {
    for (const Mistery_node& stone : all<Mistery_node>())
        effects().reward_burst(stone.position, 4);
    hide_stones(game());
    for (Node& zone : all<Node>()) {
        if (std::exchange(zone.node_researched, 0) <= 0)
            continue;
        auto& relic = create<Ruby_collected_obj>(zone.position - Vec2{0, 25});
        relic.sprite = sprites::Art_spr;
        // Has to be read before the exchange below sets art_image to 0. An art_image of 3 gives
        // frame 2 and super_amulet 3.
        relic.frame = zone.art_image - 1;
        relic.spd = 0.01;
        global().super_amulet = std::exchange(zone.art_image, 0);
    }
    if (const int kind = global().super_amulet)
        show_tutorial(game(), relic_of(kind).lesson, {relic_of(kind).page});
    audio().play(sounds::Ruby_sound3, 10);
    save().write("General", "super_amulet", global().super_amulet);
}

void Mistery_node::draw(Canvas& canvas) {
    if (alpha <= 0)
        return;
    canvas.sprite(sprite, position, {.alpha = alpha});
    if (img > 0)
        canvas.sprite(sprite, position, {.frame = img, .angle = spin_, .alpha = alpha});
}

void Mistery_node::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("node_id", node_id);
    fields.add("shown", shown);
    fields.add("lit", lit);
    fields.add("img", img);
}

Mistery_taps::Mistery_taps() {
    depth = depths::puzzle - 1;
}

// The first aim takes any stone that occurs in a solution; later ones also want it unlit. With no
// such stone, or with the stones hidden again, the arrow removes itself.
void Mistery_taps::aim() {
    const auto unlit = [](const Mistery_node& stone) { return !stone.lit; };
    const Mistery_node* next = world().first<Mistery_node>([&](const Mistery_node& stone) {
        return (n_id < 0 || unlit(stone)) && occurs_in_a_solution(director(), std::to_string(stone.node_id));
    });
    if (!next || !stones_shown(world())) {
        destroy();
        return;
    }
    // The stone pointed at before is still unlit, so this second search finds at least that one
    // and the result is not null.
    if (next->node_id == n_id)
        next = world().first<Mistery_node>(unlit);
    n_id = next->node_id;
    position = next->position;
}

void Mistery_taps::draw(Canvas& canvas) {
    if (n_id >= 0)
        canvas.sprite(sprites::Tap_arrow_spr, position + Vec2{-10, 10}, {.frame = 2, .scale = 0.45, .angle = 240});
}

void Mistery_taps::expose(Fields& fields) {
    Game_entity::expose(fields);
    fields.add("n_id", n_id);
}

} // namespace trail
