/*
 * Tests a level's map against geometric and logical rules and returns each breach as a finding
 * with a tag, an explanation and a place. check_level turns away a level without zones, then
 * builds a Checker, which copies the roads and notes the nearest road of each object before any
 * rule runs. The rules read that shared map and add to one list of findings. Some rules only
 * measure distances; others walk the roads outward from chosen zones to count steps or to see
 * whether a level can be won. The level's list of oddities is applied last, since it removes
 * findings by tag.
 */
#include "levels/level_checker.h"

#include "levels/id_list.h"
#include "levels/map_sizes.h"
#include "levels/waterways.h"
#include "runtime/strings.h"

#include <algorithm>
#include <deque>
#include <map>

namespace trail {
namespace {

namespace size = map_sizes;

/// Shapes that must not touch keep this much more distance.
constexpr double margin = 3;
/// A zone must lie this far beyond the room's edge to count as outside for every rule.
constexpr double outside_margin = 5;

/// A kind of object that lies on a road to be met there.
struct Road_object {
    // The kind is the key of the table below. The radius is measured from the object's position.
    // The flag decides how strictly the object must sit on its road, how far it must keep from the
    // next barrier, and whether it can close a road when winning is tested.
    Object_kind kind;
    std::string_view name;
    double radius;
    bool stops_heroes;
};

// A row here sends its kind to check_on_road instead of the switch in check_object. Kinds may
// share a name, as both rubies do, and the name becomes part of the tags that oddities are matched
// against.
constexpr Road_object road_objects[] = {
    {Object_kind::river, "strip", size::strip, true},
    {Object_kind::swamp, "swamp", size::barrier, true},
    {Object_kind::rock, "rock", size::barrier, true},
    {Object_kind::block_exit, "block", size::block, true},
    {Object_kind::fruit_cell, "fruit", size::marker, false},
    {Object_kind::laying_ruby, "ruby", size::marker, false},
    {Object_kind::invisible_ruby, "ruby", size::marker, false},
    {Object_kind::hidden_road, "marker", size::marker, false},
};

// Returns null for a kind without a row; callers use that to tell scenery from things met on a
// road. The pointer leads into the constant table, so it never expires.
const Road_object* as_road_object(const Placed_object& object) {
    const auto found = std::ranges::find(road_objects, object.kind, &Road_object::kind);
    return found == std::end(road_objects) ? nullptr : &*found;
}

std::string name_of(const Zone_definition& zone) {
    return std::to_string(zone.node_id);
}

std::string name_of(const Road& road) {
    return name_of(*road.from, *road.to);
}

Vec2 middle(const Road& road) {
    return between(road.from->position, road.to->position);
}

double distance_to(const Road& road, Vec2 point) {
    return distance_to_segment(point, road.from->position, road.to->position);
}

// Zones are compared by address, so both sides must point into the same level's zones; a copy of a
// zone would match no road.
bool ends_at(const Road& road, const Zone_definition* zone) {
    return road.from == zone || road.to == zone;
}

/// Zones by the number of roads that lead to them.
using Reach = std::map<const Zone_definition*, int>;

// Works for one level and one run. It keeps a reference to the level and addresses of its zones,
// objects and roads, so the level must outlive it and must not change meanwhile.
class Checker {
public:
    Checker(const Level_definition& level, std::optional<double> played_width)
        : level_(level), roads_(level.roads()), played_width_(played_width) {
        // This needs roads_ to be filled already, which the initializer list has done. Entries are
        // added in the order of the objects, one for each, because road_under later looks them up
        // by the object's index.
        for (const Placed_object& object : level_.objects)
            roads_under_.push_back(road_under(object.position));
    }

    std::vector<Finding> check_all() {
        for (const Zone_definition& zone : level_.zones) {
            check_slots(zone);
            check_place(zone);
            check_ways_out(zone);
            check_route(zone);
        }
        for (const Road& road : roads_)
            check_road(road);
        for (const Placed_object& object : level_.objects)
            check_object(object);
        check_puzzle();
        check_crocodiles();
        check_logs();
        check_winnable(Object_kind::rock, "rock");
        check_winnable(Object_kind::swamp, "swamp");
        check_played_width();
        // This must stay after all the checks: an oddity whose finding had not been made yet would
        // be called stale, and the finding would then stay in the list.
        excuse_oddities();
        // The list is moved out, so a Checker gives its result once.
        return std::move(findings_);
    }

private:
    void report(std::string tag, Vec2 place, std::string explanation) {
        // Finding takes the explanation before the place, unlike the parameters here.
        findings_.push_back({std::move(tag), std::move(explanation), place});
    }

    // An oddity must equal the whole tag, and it removes every finding that bears it. With "route
    // 7" listed, all the findings about that route go at once. One that removes nothing is itself
    // reported, so the list cannot keep entries that no longer apply; for the same reason an
    // oddity listed twice is stale the second time.
    void excuse_oddities() {
        for (const std::string& oddity : level_.oddities) {
            if (std::erase_if(findings_, [&](const Finding& finding) { return finding.tag == oddity; }) == 0)
                report("stale-oddity", {}, "nothing is found as \"" + printable(oddity) + "\"");
        }
    }

    // The room

    /// The game makes a campaign level's room as wide as the level's number says, and shows a bonus level only as wide
    /// as the view.
    void check_played_width() {
        // Without a played width there is nothing to compare. The comparison is exact, so even a
        // fraction of a unit counts as a difference.
        if (!played_width_ || *played_width_ == level_.width)
            return;
        const std::string width = number_text(*played_width_);
        report("room-width", {},
               "the game shows this level " + width + " wide, and the level says " + number_text(level_.width));
        const Rect played{0, 0, *played_width_, view_height};
        // Only what the level counts as in its room can be lost; zones placed outside on purpose
        // are not reported. In a level 1000 wide that is shown 800 wide, a zone at x = 900 is lost
        // and one at x = 1100 is not.
        const auto lost = [&](Vec2 at) { return level_.room().contains(at) && !played.contains(at); };
        const std::string explanation = "it lies beyond the " + width + " that the game shows";
        for (const Zone_definition& zone : level_.zones) {
            if (lost(zone.position))
                report("beyond-room " + name_of(zone), zone.position, explanation);
        }
        for (const Placed_object& object : level_.objects) {
            if (lost(object.position))
                report("beyond-room " + std::string(label_of(object.kind)), object.position, explanation);
        }
    }

    // Zones and roads

    void check_slots(const Zone_definition& zone) {
        // Empty slots hold no_road and are passed over. Any other id must name a zone, and that
        // zone must list the road back.
        for (const int id : zone.connects) {
            const Zone_definition* other = level_.zone(id);
            const std::string road = name_of(zone) + "-" + std::to_string(id);
            if (id != no_road && !other)
                report("road-to-nowhere " + road, zone.position, "no zone has that id");
            else if (other && !other->lists_road_to(zone.node_id))
                report("one-ended-road " + road, zone.position, "the far zone does not list the road");
        }
        std::string monkey_roads = zone.monkey_roads;
        std::erase(monkey_roads, 'm');
        // The zone's own id closes the list: "3;m5;" in zone 12 becomes "3;5;12", so the piece
        // after the last semicolon is an id that exists.
        for (const int id : split_ids(monkey_roads + name_of(zone), ';')) {
            if (!level_.zone(id))
                report("monkey-road " + name_of(zone), zone.position, "it names a missing zone");
        }
    }

    void check_place(const Zone_definition& zone) {
        const Vec2 at = zone.position;
        // A zone must be either deep enough inside for its clearing, less the margin, or fully
        // outside. The strip between the two is reported, since other rules treat a zone as being
        // on one side or the other.
        if (!is_outside(zone) && !level_.room().widened(-size::clearing + margin).contains(at))
            report("at-edge " + name_of(zone), at, "the zone is neither well inside the room nor outside it");
        // What follows concerns zones a player can see and tap, so zones outside the room stop
        // here.
        if (!is_inside(zone))
            return;
        if (is_under_display(at, size::zone))
            report("under-display " + name_of(zone), at, "the head-up display hides the zone");
        if (distance_to_lines(at, level_.river_courses) < size::water + size::hero_standing + margin)
            report("wet-zone " + name_of(zone), at, "the zone lies in the river");
        for (const Zone_definition& other : level_.zones) {
            // Each zone answers taps within its radius plus the tap reach, so two such circles
            // meet when the centres are no further apart than twice that sum. The comparison of
            // ids below reports a pair once, from the zone with the lower id.
            const bool close = distance(at, other.position) <= 2 * (size::zone + size::zone_tap_reach);
            if (close && other.node_id > zone.node_id && is_inside(other))
                report("zones-close " + name_of(zone, other), at, "one tap can reach both");
        }
    }

    void check_ways_out(const Zone_definition& zone) {
        // One road to a zone outside the room is enough. Barriers on it do not matter here;
        // check_winnable looks at those.
        const bool leads_out = std::ranges::any_of(roads_, [&](const Road& road) { return leaves_from(road, zone); });
        if (zone.is_exit && !leads_out)
            report("exit-leads-nowhere " + name_of(zone), zone.position, "no road leads to a zone outside the room");
        if (zone.has_night_enemy && !leads_out)
            report("dawn-without-entry " + name_of(zone), zone.position, "no road comes in from outside the room");
    }

    void check_route(const Zone_definition& zone) {
        // Both "-1" and an empty text mean that there is no route.
        if (zone.enemy_order == "-1" || zone.enemy_order.empty())
            return;
        const std::string tag = "route " + name_of(zone);
        const std::vector<int> route = split_ids(zone.enemy_order, '.');
        if (std::ranges::find(route, zone.node_id) == route.end())
            report(tag, zone.position, "the route does not pass the creature's own zone");
        // A rat's route need not follow roads, but each of its stops must still exist.
        const bool cross_country = zone.has_enemy && zone.enemy_type == "rat";
        for (std::size_t i = 0; i < route.size(); ++i) {
            const Zone_definition* from = level_.zone(route[i]);
            // The route is a loop, so the last stop is followed by the first: "3.5.8" needs the
            // roads 3-5, 5-8 and 8-3. An empty route never enters the loop, so the remainder is
            // not taken by zero.
            const int to = route[(i + 1) % route.size()];
            if (!from)
                report(tag, zone.position, "there is no zone " + std::to_string(route[i]));
            else if (!cross_country && !from->lists_road_to(to))
                report(tag, from->position, "there is no road " + name_of(*from) + "-" + std::to_string(to));
        }
    }

    void check_road(const Road& road) {
        for (const Zone_definition& zone : level_.zones) {
            // The zones at the road's own ends lie at distance zero from it and are left out
            // below.
            const bool grazed = distance_to(road, zone.position) < size::clearing + size::road;
            if (grazed && is_inside(zone) && !ends_at(road, &zone))
                report("road-grazes " + name_of(road) + " " + name_of(zone), zone.position, "it passes over the zone");
        }
        for (const Road& other : roads_) {
            // Comparing addresses within the one vector visits each pair once and keeps a road
            // from meeting itself. Roads that share a zone are skipped, because they touch there
            // by design.
            if (&other > &road && !ends_at(other, road.from) && !ends_at(other, road.to) &&
                segments_cross(road.from->position, road.to->position, other.from->position, other.to->position))
                report("roads-cross " + name_of(road) + " " + name_of(other), middle(road), "they cross");
        }
        // A road may be wet only around a strip.
        constexpr double longest_ford = 40;
        for (const Polyline& course : level_.river_courses) {
            // Finds the first point of the course that lies in the room, wets the road and has no
            // strip to explain it. The strip must be near the road and also within 40 of that very
            // point: a strip 35 away excuses the water, one 45 away does not. So one strip does
            // not excuse the whole length of a road that follows the river.
            const auto wet = std::ranges::find_if(course, [&](Vec2 water) {
                return level_.room().contains(water) && distance_to(road, water) < size::water &&
                       !has_object(Object_kind::river, [&](Vec2 strip) {
                           return distance_to(road, strip) < size::strip && distance(strip, water) < longest_ford;
                       });
            });
            if (wet != course.end())
                report("wet-road " + name_of(road), *wet, "the road runs through the river away from any strip");
        }
    }

    // Objects

    void check_object(const Placed_object& object) {
        // The table is asked first, so the switch sees only kinds without a row there.
        if (const Road_object* traits = as_road_object(object))
            return check_on_road(object, *traits);
        switch (object.kind) {
        case Object_kind::lake: return check_scenery("lake", size::lake(object));
        case Object_kind::shaman_home: return check_hut(object);
        case Object_kind::bee_home:
            check_bee_route(object);
            return check_home(object, "hive", size::hive, size::hive_reach + size::zone);
        case Object_kind::amulet_meter: return check_meter(object);
        case Object_kind::mistery_node: return check_stone(object);
        // A liana is meant to hang over the heroes' roads, but not over a clearing.
        case Object_kind::liana: return check_clear_of_zones("liana", size::liana(object));
        default: return;
        }
    }

    void check_on_road(const Placed_object& object, const Road_object& traits) {
        const Vec2 at = object.position;
        // This is the nearest road, however far away, and null in a level without roads. An object
        // off its road gets just that one finding, as the later rules assume that it belongs to
        // this road.
        const Road* road = road_under(object);
        const std::string what = std::string(traits.name) + (road ? " " + name_of(*road) : "");
        // The distance from a road's centre line at which a walking hero still touches the object.
        // With a reach of 18 and the margin of 3, an object that does not stop heroes may lie up
        // to 15 from its road.
        const double reach = traits.radius + size::hero_walking;
        // A barrier must be met squarely; anything else need only be brushed.
        if (!road || distance_to(*road, at) > (traits.stops_heroes ? size::road : reach - margin))
            return report("off-road " + what, at, "a hero walking the road does not meet it");
        if (!level_.room().contains(at))
            report("outside-room " + what, at, "it lies outside the room");
        // Testing the nearest zone is enough, because every other zone is at least as far away and
        // the limit is the same for all.
        if (distance(nearest_zone(at).position, at) < traits.radius + size::hero_standing + margin)
            report("touches-zone " + what, at, "a hero standing on the nearest zone touches it");
        for (const Road& other : roads_) {
            // One unit beyond the reach is added, so an object that just misses the other road is
            // reported as well.
            if (&other != road && distance_to(other, at) < reach + 1)
                report("touches-road " + what, at, "a hero on the road " + name_of(other) + " touches it too");
        }
        for (const Placed_object& other : level_.objects) {
            const Road_object* its = as_road_object(other);
            // Skips the object itself and those before it, which have already been compared with
            // this one, then anything that is not met on the same road.
            if (&other <= &object || !its || road_under(other) != road)
                continue;
            // The gap runs from edge to edge: centres 50 apart with radii of 10 and 12 leave 28.
            // It is negative when the two overlap.
            const double gap = distance(at, other.position) - traits.radius - its->radius;
            // The hero's full walking width and a margin on either side must fit between two
            // barriers. This holds for barriers of different kinds too.
            if (traits.stops_heroes && its->stops_heroes && gap < 2 * size::hero_walking + 2 * margin)
                report("barriers-merge " + what, at, "a hero meets the next before he is clear of this one");
            if (object.kind == Object_kind::hidden_road && other.kind == object.kind && gap < 0)
                report("markers-overlap " + what, at, "one of the two removes itself");
        }
    }

    // Takes a capsule, a line with a radius around it. Round things such as hives and huts pass
    // the same point for both ends, which makes it a circle.
    void check_scenery(const std::string& name, const size::Capsule& picture) {
        const Vec2 at = between(picture.from, picture.to);
        for (const Road& road : roads_) {
            const double gap =
                std::min({distance_to(road, picture.from), distance_to(road, at), distance_to(road, picture.to)});
            if (gap < picture.radius + size::road)
                report("covers-road " + name + " " + name_of(road), at, "its picture lies over the road");
        }
        check_clear_of_zones(name, picture);
    }

    void check_clear_of_zones(const std::string& name, const size::Capsule& picture) {
        const Vec2 at = between(picture.from, picture.to);
        for (const Zone_definition& zone : level_.zones) {
            // The picture may reach into a clearing by the margin, but no further. Zones outside
            // the room count here too.
            if (picture.gap_to(zone.position) < size::clearing - margin)
                report("covers-zone " + name + " " + name_of(zone), at, "its picture lies over the zone");
        }
    }

    // The home must be near enough to be used, yet its picture must clear roads and zones, so its
    // distance is bounded from both sides. The margin is taken off the reach, so that a home at
    // the very limit is reported.
    void check_home(const Placed_object& home, const std::string& name, double radius, double reach) {
        check_scenery(name, {home.position, home.position, radius});
        const Zone_definition& zone = nearest_zone(home.position);
        if (distance(zone.position, home.position) > radius + reach - margin || !is_inside(zone))
            report("out-of-reach " + name + " " + name_of(zone), home.position, "too far from the nearest zone");
    }

    /// A hero's ritual reaches the hut when their boxes lie near enough.
    void check_hut(const Placed_object& hut) {
        check_scenery("hut", {hut.position, hut.position, size::hut});
        const Zone_definition& zone = nearest_zone(hut.position);
        // Hut and hero count as squares, and the gap between them is taken on each axis apart.
        // With half sizes of 20 and 10, a zone 50 across and 10 down leaves gaps of 20 and 0, a
        // distance of 20. An overlap on an axis gives zero there instead of a negative gap.
        const Vec2 apart = zone.position - hut.position;
        const double across = std::max(0.0, std::abs(apart.x) - size::hut - size::hero_standing);
        const double down = std::max(0.0, std::abs(apart.y) - size::hut - size::hero_standing);
        if (std::hypot(across, down) > size::hut_reach - margin || !is_inside(zone))
            report("out-of-reach hut " + name_of(zone), hut.position, "too far from the nearest zone");
    }

    void check_bee_route(const Placed_object& hive) {
        if (hive.bee_order == "-1")
            return;
        const std::vector<int> route = split_ids(hive.bee_order, '.');
        // A bee may stop at zones and at hives, so an id is looked up as both. No roads are asked
        // for between the stops.
        const auto exists = [&](int id) { return level_.zone(id) || find_object(Object_kind::bee_home, id); };
        if (std::ranges::find(route, hive.node_id) == route.end() || !std::ranges::all_of(route, exists))
            report("route " + std::to_string(hive.node_id), hive.position,
                   "it misses its hive or names a missing stop");
    }

    // The puzzle

    void check_meter(const Placed_object& meter) {
        const Zone_definition& zone = nearest_zone(meter.position);
        if (distance(zone.position, meter.position) > size::zone)
            report("meter-off-zone " + name_of(zone), meter.position, "a meter stands on a zone");
        // The digit is checked against the nearest zone even when the meter stands too far from
        // it.
        check_digit(zone, meter.dst);
    }

    void check_digit(const Zone_definition& zone, int digit) {
        const Zone_definition* art = art_zone();
        // Counts roads outward from the art zone and ignores barriers: the art zone has 0, its
        // neighbours 1. Without an art zone the walk starts from null, which no road touches, so
        // no zone is found and the first finding below is made.
        const Reach reach = spread({{art, 0}}, [](const Road&) { return true; });
        const auto found = reach.find(&zone);
        if (found == reach.end())
            report("digit " + name_of(zone), zone.position, "no road leads to an art zone");
        else if (found->second != digit)
            report("digit " + name_of(zone), zone.position,
                   "the art zone is " + std::to_string(found->second) + " roads away");
    }

    void check_stone(const Placed_object& stone) {
        const std::string id = std::to_string(stone.node_id);
        const Vec2 at = stone.position;
        if (!level_.room().widened(-size::stone).contains(at) || is_under_display(at, size::stone))
            report("stone-hidden " + id, at, "it lies at the edge or under the head-up display");
        for (const Placed_object& other : level_.objects) {
            const bool close = distance(at, other.position) <= 2 * (size::stone + size::stone_tap_reach);
            if (&other > &stone && other.kind == stone.kind && close)
                report("stones-close " + id + "-" + std::to_string(other.node_id), at, "one tap can reach both");
        }
        const Zone_definition* art = art_zone();
        for (const Zone_definition& zone : level_.zones) {
            // The zones that matter are the art zone and those to which it lists a road. A stone
            // near any other zone is not reported by this rule.
            const bool takes_taps = art && (&zone == art || art->lists_road_to(zone.node_id));
            if (takes_taps && distance(at, zone.position) < size::stone + size::zone + size::zone_tap_reach)
                report("stone-on-zone " + id, at, "a tap on it also gives the researching hero an order");
        }
    }

    void check_puzzle() {
        for (const Zone_definition& zone : level_.zones) {
            // Asks whether the zone is the one that check_meter picks for that meter. Such a zone
            // has had its digit checked from the meter, so only zones without one are checked from
            // ruby_dist.
            const auto stands_here = [&](Vec2 meter) { return &nearest_zone(meter) == &zone; };
            if (zone.ruby_dist >= 0 && !has_object(Object_kind::amulet_meter, stands_here))
                check_digit(zone, zone.ruby_dist);
        }
        if (level_.mistery == "-1")
            return;
        const std::vector<int> cycle = split_ids(level_.mistery, '.');
        const auto exists = [&](int id) { return find_object(Object_kind::mistery_node, id) != nullptr; };
        // An empty cycle is tested by itself because all_of is true for an empty list.
        if (cycle.empty() || !std::ranges::all_of(cycle, exists) || !art_zone())
            report("cycle", {}, "the puzzle lacks a stone of its cycle or the art zone");
    }

    // The river

    void check_crocodiles() {
        constexpr double longest_crawl = 90;
        for (const Zone_definition& seat : level_.zones) {
            if (seat.has_croc && !seat.croc_seat)
                report("croc-off-seat " + name_of(seat), seat.position, "a crocodile starts on a seat");
            if (!seat.croc_seat)
                continue;
            // The distance goes to the lines of the river, not to its bank.
            if (distance_to_lines(seat.position, level_.river_courses) > longest_crawl)
                report("dry-seat " + name_of(seat), seat.position, "the seat is far from the river");
            bool has_path = false;
            for (const Zone_definition& other : level_.zones) {
                if (!other.croc_seat || &other == &seat)
                    continue;
                // Paths are looked up with the lower id first, so both seats of a pair ask for the
                // same path. A missing one is reported from the lower id only, while has_path is
                // worked out for each seat on its own.
                if (level_.croc_path(std::min(seat.node_id, other.node_id), std::max(seat.node_id, other.node_id)))
                    has_path = true;
                else if (other.node_id > seat.node_id)
                    report("separate-waters", seat.position, "no crocodile path for " + name_of(seat, other));
            }
            if (!has_path)
                report("lone-seat " + name_of(seat), seat.position, "no crocodile path leads here");
        }
    }

    void check_logs() {
        for (const Placed_object& object : level_.objects) {
            const Road* road = road_under(object);
            if (object.kind == Object_kind::river && road && !has_logs(object.position))
                report("no-logs " + name_of(*road), object.position, "no log path passes over the strip");
        }
        for (const auto& [ending, path] : level_.log_paths) {
            // Only the part of a path inside the room must be over water, and a lake counts as
            // water as well as the river. The first dry point stands for the whole path.
            const auto dry =
                std::ranges::find_if(path, [&](Vec2 log) { return level_.room().contains(log) && !is_water(log); });
            if (dry != path.end())
                report("dry-logs", *dry, "logs drift over land");
        }
    }

    // Winning

    /// A new hero crosses one kind of barrier, and not with a ruby in hand. Logs carry him with or without one.
    void check_winnable(Object_kind skill, const std::string& skill_name) {
        if (level_.mission_text.ends_with(" bonus"))
            return;
        const auto open_to = [&](bool laden) {
            // The inner function outlives the call that makes it, so it must hold copies; a
            // reference to laden would dangle.
            return [this, laden, skill](const Road& road) {
                // Naming the river as the crossable kind opens no barrier, because is_passable
                // judges strips by their logs alone. A laden hero is therefore stopped by every
                // rock, swamp and block.
                return is_passable(road, laden ? Object_kind::river : skill);
            };
        };
        Reach starts;
        Reach exits;
        for (const Zone_definition& zone : level_.zones) {
            if (zone.has_unit)
                starts[&zone] = 0;
            // An exit counts only if a road out of the room is passable with a ruby in hand.
            const auto is_way_out = [&](const Road& road) { return leaves_from(road, zone) && open_to(true)(road); };
            if (zone.is_exit && std::ranges::any_of(roads_, is_way_out))
                exits[&zone] = 0;
        }
        if (starts.empty() || exits.empty())
            return report("no-way-out", {}, "the level lacks a hero or an open exit");

        const Reach reached = spread(starts, open_to(false));
        const Reach near_exit = spread(exits, open_to(true));
        const auto can_fetch = [&](const Zone_definition* zone) {
            return reached.contains(zone) && near_exit.contains(zone);
        };
        const std::vector<Road> rubies = ruby_places();
        // A ruby on a road may be fetched from either end, but the same end must be both reachable
        // and near an exit.
        const auto can_win = [&](const Road& place) { return can_fetch(place.from) || can_fetch(place.to); };
        bool winnable = std::ranges::any_of(exits, [&](const auto& exit) { return reached.contains(exit.first); });
        // By default it is enough to reach an exit. If a ruby is wanted and there are some, one
        // that can be brought out decides instead.
        if (level_.collect_gold && !rubies.empty())
            winnable = std::ranges::any_of(rubies, can_win);
        // This comes on top of the result above. Without rubies all_of is true, so the earlier
        // result stands.
        if (level_.collect_all_gold)
            winnable = winnable && std::ranges::all_of(rubies, can_win);
        if (!winnable)
            report("unwinnable " + skill_name, starts.begin()->first->position,
                   "a new hero with that skill cannot win");
    }

    /// The roads on which rubies lie; a buried one is a road from its zone to the same zone.
    std::vector<Road> ruby_places() const {
        std::vector<Road> places;
        for (const Zone_definition& zone : level_.zones) {
            // With the same zone at both ends, can_win asks the one zone twice and needs no case
            // for buried rubies.
            if (zone.gold > 0)
                places.push_back({&zone, &zone});
        }
        for (const Placed_object& object : level_.objects) {
            const Road* road = road_under(object);
            if (road && (object.kind == Object_kind::laying_ruby || object.kind == Object_kind::invisible_ruby))
                places.push_back(*road);
        }
        return places;
    }

    // Goes by the distance to this road, not by the road nearest to the object, so a barrier
    // between two close roads can close both. A strip is open exactly when logs pass it; any other
    // barrier is open only if it is the crossable kind.
    bool is_passable(const Road& road, Object_kind crossable) const {
        return std::ranges::none_of(level_.objects, [&](const Placed_object& object) {
            const Road_object* traits = as_road_object(object);
            if (!traits || !traits->stops_heroes ||
                distance_to(road, object.position) > traits->radius + size::hero_walking)
                return false;
            return object.kind == Object_kind::river ? !has_logs(object.position) : object.kind != crossable;
        });
    }

    /// Walks outward over the open roads inside the room.
    Reach spread(Reach reach, const auto& is_open) const {
        std::deque<const Zone_definition*> frontier;
        for (const auto& [zone, roads] : reach)
            frontier.push_back(zone);
        for (; !frontier.empty(); frontier.pop_front()) {
            const Zone_definition* here = frontier.front();
            for (const Road& road : roads_) {
                const Zone_definition* next = road.from == here ? road.to : road.from;
                // The test of the ends must come first: for a road that does not touch this zone,
                // next is merely one of its ends and means nothing.
                if (ends_at(road, here) && is_inside(*next) && !reach.contains(next) && is_open(road)) {
                    reach[next] = reach[here] + 1;
                    frontier.push_back(next);
                }
            }
        }
        return reach;
    }

    // Questions about the map

    bool is_inside(const Zone_definition& zone) const { return level_.room().contains(zone.position); }

    bool is_outside(const Zone_definition& zone) const {
        // The limit is one unit beyond the outside margin, 6 in all. This is not the opposite of
        // is_inside: a zone 4 beyond the edge is neither.
        return !level_.room().widened(outside_margin + 1).contains(zone.position);
    }

    bool leaves_from(const Road& road, const Zone_definition& zone) const {
        return ends_at(road, &zone) && is_outside(road.from == &zone ? *road.to : *road.from);
    }

    bool is_under_display(Vec2 point, double radius) const {
        return std::ranges::any_of(size::display_areas(level_.width),
                                   [&](const Rect& area) { return area.widened(radius).contains(point); });
    }

    bool is_water(Vec2 point) const {
        return distance_to_lines(point, level_.river_courses) < size::water ||
               std::ranges::any_of(level_.objects, [&](const Placed_object& object) {
                   // A negative gap means that the point is within the lake's picture.
                   return object.kind == Object_kind::lake && size::lake(object).gap_to(point) < 0;
               });
    }

    bool has_logs(Vec2 strip) const {
        return std::ranges::any_of(level_.log_paths, [&](const auto& path) {
            // The margin is taken off, so logs that barely brush the strip do not carry a hero
            // over.
            return distance_to_line(strip, path.second) < size::log - margin;
        });
    }

    bool has_object(Object_kind kind, const auto& is_at) const {
        return std::ranges::any_of(
            level_.objects, [&](const Placed_object& object) { return object.kind == kind && is_at(object.position); });
    }

    const Placed_object* find_object(Object_kind kind, int id) const {
        const auto found = std::ranges::find_if(
            level_.objects, [&](const Placed_object& object) { return object.kind == kind && object.node_id == id; });
        return found == level_.objects.end() ? nullptr : &*found;
    }

    const Zone_definition* art_zone() const {
        const auto found =
            std::ranges::find_if(level_.zones, [](const Zone_definition& zone) { return zone.art_image > 0; });
        return found == level_.zones.end() ? nullptr : &*found;
    }

    // The result of the search is used without a test, so the level must have a zone; check_level
    // sees to that.
    const Zone_definition& nearest_zone(Vec2 point) const {
        return *std::ranges::min_element(level_.zones, {},
                                         [&](const Zone_definition& zone) { return distance(zone.position, point); });
    }

    /// The nearest road; null in a level without roads.
    const Road* road_under(Vec2 point) const {
        const auto found =
            std::ranges::min_element(roads_, {}, [&](const Road& road) { return distance_to(road, point); });
        return found == roads_.end() ? nullptr : &*found;
    }

    /// The same for an object of the level, found once.
    const Road* road_under(const Placed_object& object) const {
        // The index comes from the object's address, so the argument must be an element of
        // level_.objects itself, never a copy.
        return roads_under_[static_cast<std::size_t>(&object - level_.objects.data())];
    }

    const Level_definition& level_;
    // Being const, the vector never moves its elements, which keeps the pointers in roads_under_
    // valid and lets roads be told apart by address.
    const std::vector<Road> roads_;
    std::optional<double> played_width_;
    std::vector<const Road*> roads_under_; ///< of each object
    std::vector<Finding> findings_;
};

} // namespace

std::vector<Finding> check_level(const Level_definition& level, std::optional<double> played_width) {
    if (level.zones.empty())
        return {{"no-zones", "the level has no zone"}};
    return Checker(level, played_width).check_all();
}

} // namespace trail
