/*
 * Draws a level as an SVG picture, with the findings of a check marked on it. diagram_of() makes a
 * Diagram for one level, whose draw() passes through the ground, grid, paths, zones, objects and
 * findings. Each step ends in box, disc, line or text, which append to one shared stream. What is
 * written later covers what came before, so the order of the steps decides what stays visible.
 * Coordinates are those of the room throughout; only the picture's outer size is enlarged.
 */
#include "diagram.h"

#include "levels/backdrop_tables.h"
#include "levels/id_list.h"
#include "levels/map_sizes.h"

#include <sstream>

namespace trail {
namespace {

struct Object_look {
    const char* colour;
    double radius;
};

Object_look look_of(Object_kind kind) {
    // There is no default label, so a compiler can warn when a new kind has no look here.
    switch (kind) {
    case Object_kind::river: return {"#0b62a8", map_sizes::strip};
    case Object_kind::fruit_cell: return {"#ff9d1e", map_sizes::marker};
    case Object_kind::amulet_meter: return {"#00b8b8", map_sizes::marker};
    case Object_kind::swamp: return {"#6c3f84", map_sizes::barrier};
    // The lake's size comes from its capsule in draw_object(), so it needs no radius here.
    case Object_kind::lake: return {"#5cc8e8", 0};
    case Object_kind::rock: return {"#70747e", map_sizes::barrier};
    case Object_kind::block_exit: return {"#201010", map_sizes::block};
    case Object_kind::shaman_home: return {"#8a4c1c", map_sizes::hut};
    case Object_kind::bee_home: return {"#e8c400", map_sizes::hive};
    case Object_kind::mistery_node: return {"#f4f0ff", map_sizes::stone};
    case Object_kind::laying_ruby: return {"#e81c4c", map_sizes::marker};
    case Object_kind::invisible_ruby: return {"#ff7ab4", map_sizes::marker};
    case Object_kind::hidden_road: return {"#b02818", map_sizes::marker - 3};
    case Object_kind::liana: return {"#3c7a2c", map_sizes::marker};
    }
    return {};
}

std::string roles_of(const Zone_definition& zone) {
    const auto numbered = [](const char* name, int number) { return name + std::to_string(number); };
    // Every text is made, even one such as "hint0" whose condition is false; the loop below then
    // drops it. Images count from 1, while a ruby_dist of 0 is shown as "digit0" and only a
    // negative one is left out.
    const std::pair<bool, std::string> roles[] = {
        {zone.has_unit, "HERO"},
        {zone.is_exit, "EXIT"},
        {zone.gold > 0, "RUBY"},
        {zone.has_enemy, zone.enemy_type},
        {zone.has_night_enemy, "dawn"},
        {zone.has_croc, "croc"},
        {zone.croc_seat, "seat"},
        {zone.has_deer, "deer"},
        {zone.has_monkey, "monkey"},
        {zone.monkey_home, "home"},
        {zone.flowered2, "meadow"},
        {zone.quicksand, "quicksand"},
        {zone.catacomb, "catacomb"},
        {zone.question2, "?"},
        {zone.hint_image > 0, numbered("hint", zone.hint_image)},
        {zone.art_image > 0, numbered("art", zone.art_image)},
        {zone.ruby_dist >= 0, numbered("digit", zone.ruby_dist)},
    };
    std::string text;
    // Each role brings its own space, so a zone with the hero and gold gives "HERO RUBY " and a
    // plain one an empty text.
    for (const auto& [has, role] : roles)
        text += has ? role + " " : "";
    return text;
}

class Diagram {
public:
    explicit Diagram(const Level_definition& level) : level_(level) {}

    std::string draw(const std::vector<Finding>& findings) {
        // Enlarges the width and height but not the viewBox: a page 1000 wide is shown 1400 wide,
        // and everything drawn keeps room coordinates.
        constexpr double zoom = 1.4;
        // The margin has to hold the grid's numbers, which stand at -60 and -58, outside the room.
        const Rect page = level_.room().widened(70);
        svg_ << diagram_opening << "width='" << page.width * zoom << "' height='" << page.height * zoom << "' viewBox='"
             << page.x << ' ' << page.y << ' ' << page.width << ' ' << page.height
             << "' font-family='sans-serif' text-anchor='middle' stroke-linecap='round' "
             << "stroke-linejoin='round'>\n";
        box(page, "#e4e4e4");
        box(level_.room(), "#b4d284");
        draw_ground();
        draw_grid();
        draw_paths();
        for (const Zone_definition& zone : level_.zones)
            draw_zone(zone);
        for (const Placed_object& object : level_.objects)
            draw_object(object);
        // The marks come last so that nothing hides them, and their colour lets about three fifths
        // of what lies beneath show through.
        for (const Finding& finding : findings)
            disc(finding.place, 28, "#ff000060");
        svg_ << "</svg>\n";
        return svg_.str();
    }

private:
    void draw_ground() {
        // A stroke's width runs from edge to edge, so the size, measured from the middle line, is
        // doubled. The same goes for rivers and lakes.
        for (const Road& road : level_.roads())
            line({road.from->position, road.to->position}, "#e6bb70", 2 * map_sizes::road);
        for (const Polyline& course : level_.river_courses)
            line(course, "#5cc8e8", 2 * map_sizes::water);
        // Trees that do not show by day are left out. As y grows downwards, the disc is centred 19
        // above the tree's position.
        for (const Tree_row& tree : read_tree_table(level_.background, level_.trees)) {
            if (tree.shows_by_day())
                disc(tree.position - Vec2{0, 19}, 16, "#3c8c4c90");
        }
        for (const Rect& area : map_sizes::display_areas(level_.width))
            box(area, "#00000060");
    }

    void draw_grid() {
        constexpr int step = 100;
        // The end is included when it falls on a step: a width of 1200 gets lines from 0 to 1200,
        // one of 1250 also stops at 1200.
        for (double x = 0; x <= level_.width; x += step) {
            line({{x, 0}, {x, view_height}}, "#00000030", 0.6);
            text({x, -60}, std::to_string(static_cast<int>(x)), 9);
        }
        for (double y = 0; y <= view_height; y += step) {
            line({{0, y}, {level_.width, y}}, "#00000030", 0.6);
            text({-58, y}, std::to_string(static_cast<int>(y)), 9);
        }
    }

    void draw_paths() {
        for (const auto& [ending, path] : level_.log_paths)
            line(path, "#7c4020", 1.5);
        for (const auto& [seats, path] : level_.croc_paths)
            line(path, "#0c5c2c", 0.8);
        for (const Zone_definition& zone : level_.zones) {
            Polyline route;
            // Ids without a zone are skipped, and the route joins the stops around them.
            for (const int id : split_ids(zone.enemy_order, '.')) {
                if (const Zone_definition* stop = level_.zone(id))
                    route.push_back(stop->position);
            }
            // Closes the round: "3.5.7" is drawn 3, 5, 7, 3. An empty route has no front() to
            // repeat, so it must be kept out.
            if (!route.empty())
                route.push_back(route.front());
            line(route, "#c8382e", 2);
            for (const Zone_definition& other : level_.zones) {
                // The "m" and the ";" fence the number in, so that looking for zone 2 does not hit
                // "m12;".
                if (zone.monkey_roads.find("m" + std::to_string(other.node_id) + ";") != std::string::npos)
                    line({zone.position, other.position}, "#fff27c", 2.5);
            }
        }
    }

    void draw_zone(const Zone_definition& zone) {
        if (zone.apples > 0) {
            // Apple tree and cave are given as offsets from their zone. Both are drawn before the
            // clearing, which covers them where they overlap.
            const Vec2 tree = zone.position + Vec2{zone.apple_x, zone.apple_y};
            disc(tree, 12, "#c4f050");
            text(tree, std::to_string(zone.apples), 9);
        }
        if (zone.catacomb)
            disc(zone.position + Vec2{zone.cave_x, zone.cave_y}, 12, "#504038");
        // The hero's colour wins over that of a ruby when a zone has both; the words below still
        // name the two.
        disc(zone.position, map_sizes::clearing - 3, zone.has_unit ? "#7ce4ff" : zone.gold > 0 ? "#ffb0c0" : "#fbe6ac");
        text(zone.position, std::to_string(zone.node_id), 15);
        text(zone.position + Vec2{0, 16}, roles_of(zone), 10);
    }

    void draw_object(const Placed_object& object) {
        const Object_look look = look_of(object.kind);
        if (object.kind == Object_kind::lake) {
            const map_sizes::Capsule lake = map_sizes::lake(object);
            // The round line ends set for the whole picture add a half circle at each end, which
            // turns this stroke into the capsule. The disc that follows has a radius of 0 and
            // shows nothing.
            line({lake.from, lake.to}, look.colour, 2 * lake.radius);
        }
        disc(object.position, look.radius, look.colour);
        // Only these two kinds show their node id behind the label.
        const bool has_id = object.kind == Object_kind::bee_home || object.kind == Object_kind::mistery_node;
        const std::string id = has_id ? " " + std::to_string(object.node_id) : "";
        text(object.position - Vec2{0, look.radius + 4}, std::string(label_of(object.kind)) + id, 8);
    }

    void box(const Rect& area, const char* paint) {
        svg_ << "<rect x='" << area.x << "' y='" << area.y << "' width='" << area.width << "' height='" << area.height
             << "' fill='" << paint << "'/>\n";
    }

    void disc(Vec2 centre, double radius, const char* paint) {
        svg_ << "<circle cx='" << centre.x << "' cy='" << centre.y << "' r='" << radius << "' fill='" << paint
             << "'/>\n";
    }

    void line(const Polyline& points, const char* paint, double width) {
        svg_ << "<polyline fill='none' stroke='" << paint << "' stroke-width='" << width << "' points='";
        for (const Vec2 point : points)
            svg_ << point.x << ',' << point.y << ' ';
        svg_ << "'/>\n";
    }

    // A zone's words come from the level file as they were typed, so what XML reads as markup is written escaped.
    void text(Vec2 centre, const std::string& words, double size) {
        // SVG sets y at the foot of the letters, so a third of the size is added to centre them: 5
        // for size 15. Painting the white outline first keeps it from eating into the letters.
        svg_ << "<text x='" << centre.x << "' y='" << centre.y + size / 3 << "' font-size='" << size
             << "' stroke='white' stroke-width='2.5' paint-order='stroke'>";
        // Going byte by byte leaves UTF-8 whole, since no byte of a longer character equals one of
        // these three. Quotes may stay, as the words are never inside an attribute.
        for (const char character : words) {
            switch (character) {
            case '<': svg_ << "&lt;"; break;
            case '>': svg_ << "&gt;"; break;
            case '&': svg_ << "&amp;"; break;
            default: svg_ << character;
            }
        }
        svg_ << "</text>\n";
    }

    // Held by reference, so the level must outlive the drawing.
    const Level_definition& level_;
    // Grows with each call and is never emptied, so a Diagram is good for one draw().
    std::ostringstream svg_;
};

} // namespace

std::string diagram_of(const Level_definition& level, const std::vector<Finding>& findings) {
    return Diagram(level).draw(findings);
}

} // namespace trail
