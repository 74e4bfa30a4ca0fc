#include "diagram.h"
#include "levels/level_checker.h"
#include "levels/level_file.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

namespace {

using namespace trail;

void print_counts(const Level_definition& level) {
    std::map<std::ptrdiff_t, std::string> zones_by_roads;
    std::ptrdiff_t empty_slots = 0;
    int inside = 0;
    for (const Zone_definition& zone : level.zones) {
        const std::ptrdiff_t empty = std::ranges::count(zone.connects, no_road);
        empty_slots += empty;
        if (level.room().contains(zone.position)) {
            ++inside;
            zones_by_roads[zone.connect_num() - empty] += " " + std::to_string(zone.node_id);
        }
    }
    std::cout << level.zones.size() << " zones (" << inside << " inside), " << level.roads().size() << " roads, "
              << level.line_count << " strokes, " << empty_slots << " empty slots, " << level.croc_paths.size()
              << " crocodile paths\n";
    for (const auto& [roads, zones] : zones_by_roads)
        std::cout << "  with " << roads << " roads:" << zones << '\n';

    std::map<Object_kind, int> objects;
    for (const Placed_object& object : level.objects)
        ++objects[object.kind];
    for (const auto& [kind, count] : objects)
        std::cout << "  " << count << ' ' << label_of(kind);
    std::cout << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "Usage: check-level LEVEL.toml [DIAGRAM.svg]\n";
        return 2;
    }
    try {
        const Level_definition level = read_level(argv[1]);
        const std::vector<Finding> findings = check_level(level, played_width(argv[1]));
        print_counts(level);
        for (const Finding& finding : findings)
            std::cout << argv[1] << ": \"" << finding.tag << "\": " << finding.explanation << '\n';
        if (argc == 3 && !(std::ofstream(argv[2]) << diagram_of(level, findings) << std::flush)) {
            std::cerr << "Cannot write " << argv[2] << '\n';
            return 2;
        }
        return findings.empty() ? 0 : 1;
    } catch (const Level_error& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
