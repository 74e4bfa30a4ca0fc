/*
 * Works out, without running the game, which moves a hero can make and what each leaves him with.
 * moves_from gathers them from walk, tunnel, eat and dig, which work on a copy of the given
 * Progress and return a Move with its frames and result, or nothing if he cannot do it.
 * Progress::taken holds one bit for each place in stock_.finds, so a Progress only makes sense
 * with the stock it was built on.
 */
#include "playtest/solver/moves.h"

#include "heroes/unit.h"
#include "levelmap/meat.h"
#include "levelmap/node.h"
#include "levelmap/rubies.h"

#include <algorithm>

namespace trail::solver {
namespace {

constexpr double walking_radius = 7.15;
constexpr double pick_up_reach = walking_radius + 7;
constexpr int meat_force = 8;
constexpr int frames_on_a_log = 50;
/// A leaving hero is looked for only now and then, and walks on meanwhile.
constexpr double safely_outside = 30;

} // namespace

// The order of the finds matters, as a find's index is its bit in `taken`. The bits are made by
// shifting 1u, so there may be no more finds than an unsigned has bits.
Stock take_stock(World& world) {
    Stock stock;
    for (const Node& zone : world.all<Node>()) {
        if (zone.gold > 0 && !zone.discovered)
            stock.finds.push_back({.position = zone.position, .buried_at = zone.node_id, .rubies = zone.gold});
        if (zone.apples > 0)
            stock.trees.push_back(zone.node_id);
    }
    for (const Ruby_laying_obj& pile : world.all<Ruby_laying_obj>())
        stock.finds.push_back({.position = pile.position, .rubies = pile.num});
    const Meat* meat = world.first<Meat>([](const Meat& piece) { return piece.collected == Meat::Eater::nobody; });
    if (meat)
        stock.finds.push_back({.position = meat->position, .force = meat_force});
    return stock;
}

double Move::along_at(int frame) const {
    // The search leaves out the last waypoint, so a frame past the end runs on along the last leg.
    // With waypoints (0, 0), (40, 80) and (60, 90), frame 50 gives 80 + 10 * 10 / 20 = 85. At
    // least two waypoints are needed.
    const auto next = std::find_if(waypoints.begin() + 1, waypoints.end() - 1,
                                   [frame](const Waypoint& point) { return point.frame >= frame; });
    const Waypoint& last = *(next - 1);
    return last.along + (next->along - last.along) * (frame - last.frame) / (next->frame - last.frame);
}

std::vector<Move> Move_rules::moves_from(const Progress& now) const {
    std::vector<Move> moves;
    const auto add = [&moves](std::optional<Move> move) {
        if (move)
            moves.push_back(std::move(*move));
    };
    const Zone& here = chart_.zone(now.zone);
    for (int id = 0; id < chart_.zone_count(); ++id) {
        if (id == now.zone || !chart_.zone(id).tappable)
            continue;
        // Between two catacomb zones only the tunnel is offered, even where a road joins them as
        // well.
        if (here.node->catacomb && chart_.zone(id).node->catacomb)
            add(tunnel(now, id));
        else if (chart_.joined(now.zone, id))
            add(walk(Move::Kind::walk, now, id));
    }
    if (here.way_out != no_zone)
        add(walk(Move::Kind::leave, now, here.way_out));
    add(eat(now));
    add(dig(now));
    return moves;
}

double Move_rules::pace(const Progress& now) const {
    const bool burdened = now.rubies > 0 && hero_.amulet_skill < 3;
    return hero_.walkspeed * speed_multiplier1 * (burdened ? 0.8 : 1);
}

// A result of 0 is read in two ways: pay_toll turns him back, while walk lets him go at full pace,
// as it does on water.
int Move_rules::skill_for(const Obstacle& barrier) const {
    return barrier.kind == Obstacle::Kind::rock    ? hero_.rock_skill
           : barrier.kind == Obstacle::Kind::swamp ? hero_.swamp_skill
                                                   : 0;
}

/// False when the obstacle turns him back.
bool Move_rules::pay_toll(const Obstacle& obstacle, Progress& now) const {
    const int skill = skill_for(obstacle);
    const int toll = skill == 1 ? 2 : 1;
    // With rubies in hand he needs skill 3. At skill 2 and force 1 he gets through empty-handed
    // and is left with 0, but with one ruby he is refused and `now` stays as it was.
    if (skill < (now.rubies > 0 ? 3 : 1) || now.force < toll)
        return false;
    now.force -= toll;
    return true;
}

void Move_rules::pick_up(Vec2 place, Progress& now) const {
    for (unsigned i = 0; i < stock_.finds.size(); ++i) {
        const Find& find = stock_.finds[i];
        // Buried finds are left to dig. A hero with gold_mx rubies leaves further piles lying, but
        // meat is taken even at full force, where it adds nothing.
        if (find.buried_at != no_zone || (now.taken >> i & 1) || distance(place, find.position) > pick_up_reach ||
            (find.rubies > 0 && now.rubies >= hero_.gold_mx))
            continue;
        now.taken |= 1u << i;
        now.rubies += find.rubies;
        now.force = std::min(now.force + find.force, hero_.force_max);
    }
}

/// Follows the walk frame by frame. One that ends where it began counts only when he has picked something up.
std::optional<Move> Move_rules::walk(Move::Kind kind, const Progress& now, int target) const {
    const Line& road = chart_.line(now.zone, target);
    Move move{.kind = kind, .target = target, .result = now};
    double along = 0, velocity = 0;
    int heading = 1, on_log_until = 0;
    const Obstacle* underfoot = nullptr;

    while (along >= 0 && along < road.length && chart_.room().widened(safely_outside).contains(road.at(along))) {
        const int skill = underfoot && move.frames >= on_log_until ? skill_for(*underfoot) : 0;
        const double wanted = heading * pace(move.result) / (skill == 0 ? 1 : skill == 1 ? 4 : 2);
        // The velocity starts at 0, so the first pass records the waypoint (0, 0); later ones mark
        // a change of speed or direction. At pace 2, a swamp crossed with skill 1 gives 0.5 a
        // frame.
        if (std::exchange(velocity, wanted) != wanted)
            move.waypoints.push_back({move.frames, along});
        along += velocity;
        ++move.frames;

        const Vec2 place = road.at(along);
        pick_up(place, move.result);
        const auto touched = std::ranges::find_if(
            road.obstacles, [place](const Obstacle* obstacle) { return obstacle->touches(place, walking_radius); });
        const Obstacle* before = std::exchange(underfoot, touched == road.obstacles.end() ? nullptr : *touched);
        // A toll or a ford counts only on stepping from open ground onto an obstacle, not in every
        // frame spent on it.
        if (!underfoot || before)
            continue;
        if (underfoot->kind == Obstacle::Kind::water) {
            // Only the frame of arrival is noted; whether a log is there at that time is not
            // judged here.
            move.fords.push_back({move.frames, underfoot});
            on_log_until = move.frames + frames_on_a_log;
        } else if (!pay_toll(*underfoot, move.result)) {
            // He turns round only on the way out and with something newly picked up. The way back
            // charges tolls again, and a refusal there rules out the whole walk.
            if (heading < 0 || move.result.taken == now.taken || kind == Move::Kind::leave)
                return std::nullopt;
            heading = -1;
        }
    }
    move.waypoints.push_back({move.frames, std::clamp(along, 0.0, road.length)});
    move.result.zone = heading > 0 ? target : now.zone;
    return move;
}

std::optional<Move> Move_rules::tunnel(Progress now, int target) const {
    const int fare = hero_.krot_skill == 1 ? 4 : 2;
    if (hero_.krot_skill < (now.rubies > 0 ? 3 : 1) || now.force < fare)
        return std::nullopt;
    const double length = chart_.line(now.zone, target).length;
    const int frames = static_cast<int>(length / pace(now));
    now.force -= fare;
    now.zone = target;
    // Comes after the frames are worked out, so rubies found on arrival do not slow this move.
    pick_up(chart_.zone(target).position, now);
    return Move{Move::Kind::tunnel, target, frames, now, {{0, 0}, {frames, length}}};
}

/// One apple.
std::optional<Move> Move_rules::eat(Progress now) const {
    if (hero_.apple_skill == 0 || now.force >= hero_.force_max || std::ranges::count(stock_.trees, now.zone) == 0)
        return std::nullopt;
    // Only the force changes, so the same tree is on offer again until force_max is reached.
    now.force = std::min(now.force + (hero_.apple_skill == 3 ? 2 : 1), hero_.force_max);
    return Move{Move::Kind::eat, now.zone, hero_.apple_skill == 1 ? 60 : 40, now};
}

std::optional<Move> Move_rules::dig(Progress now) const {
    const auto find = std::ranges::find(stock_.finds, now.zone, &Find::buried_at);
    const unsigned bit = 1u << (find - stock_.finds.begin());
    if (find == stock_.finds.end() || (now.taken & bit) || now.force < hero_.digcost || now.rubies >= hero_.gold_mx)
        return std::nullopt;
    now.taken |= bit;
    now.force -= hero_.digcost;
    now.rubies = std::min(now.rubies + find->rubies, hero_.gold_mx);
    return Move{Move::Kind::dig, now.zone, hero_.digspeed, now};
}

std::optional<Move> Move_rules::rest_of_dig(Progress now) const {
    const int frames_left = hero_.frames_to_dig();
    if (frames_left <= 0)
        return std::nullopt;
    const int frames_for_a_point = hero_.digspeed / hero_.digcost - 1;
    // Puts back the force that counts as already spent, since dig takes the full cost. With
    // digspeed 100 and digcost 4 a point goes every 24 frames: with 40 frames left, 60 / 24 gives
    // 2 back, and a force of 5 becomes 7, then 3. digspeed must be at least twice digcost, or the
    // divisor is not positive.
    now.force += std::min((hero_.digspeed - frames_left) / frames_for_a_point, hero_.digcost);
    // A dig under way must not be refused for want of force, so he has at least its cost here.
    now.force = std::max(now.force, hero_.digcost);
    std::optional<Move> rest = dig(now);
    if (rest)
        rest->frames = frames_left;
    return rest;
}

} // namespace trail::solver
