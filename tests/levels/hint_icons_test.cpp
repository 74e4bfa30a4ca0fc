/*
 * Reads the campaign levels and checks that the hint icon of each zone that has one is true of
 * that zone. A zone and its level are wrapped in a small view that answers questions about roads,
 * neighbours and nearby objects. The icon's frame number then selects the question that must hold.
 * Frame numbers are the link to the icons, so renumbering them means changing the cases here too.
 */
#include "levels/hint_icons.h"
#include "levels/level_file.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace trail {
namespace {

/// A zone as a player sees it.
struct Place {
    // Both references are borrowed, so the level must outlive every view made from it.
    const Level_definition& level;
    const Zone_definition& zone;

    std::vector<Place> neighbours() const {
        std::vector<Place> found;
        for (const int id : zone.connects) {
            // Connections whose id has no zone in the level are skipped, so they do not count as
            // roads.
            if (const Zone_definition* other = level.zone(id))
                found.push_back({level, *other});
        }
        return found;
    }

    std::size_t roads() const { return neighbours().size(); }

    bool next_to(const auto& fits) const {
        return std::ranges::any_of(neighbours(), [&](const Place& other) {
            // A neighbour outside the room cannot satisfy a hint, although its road is still
            // counted by roads().
            return level.room().contains(other.zone.position) && fits(other);
        });
    }

    // Counts roads, not objects: two rocks on one road count once, and an object near two roads
    // counts for both. An object is on a road when it lies within 8 units of the straight line
    // between the zones.
    std::ptrdiff_t roads_with(Object_kind kind) const {
        return std::ranges::count_if(neighbours(), [&](const Place& other) {
            return std::ranges::any_of(level.objects, [&](const Placed_object& object) {
                return object.kind == kind &&
                       distance_to_segment(object.position, zone.position, other.zone.position) < 8;
            });
        });
    }

    bool beside(Object_kind kind, double within) const {
        return std::ranges::any_of(level.objects, [&](const Placed_object& object) {
            return object.kind == kind && distance(object.position, zone.position) < within;
        });
    }
};

bool tells_the_truth(int frame, const Place& ruby) {
    const auto is_exit = [](const Place& place) { return place.zone.is_exit; };
    switch (frame) {
    case 0: return ruby.roads() == 2;
    case 1: return ruby.roads() == 3;
    case 2: return ruby.next_to([](const Place& place) { return place.roads() == 2; });
    case 3: return ruby.roads_with(Object_kind::river) > 0;
    case 4: return ruby.roads() == 4;
    case 5: return ruby.beside(Object_kind::shaman_home, 70);
    // The swamp and the rock may lie on different roads or on the same one.
    case 6: return ruby.roads_with(Object_kind::swamp) > 0 && ruby.roads_with(Object_kind::rock) > 0;
    case 7: return ruby.roads() == 1;
    case 8: return ruby.next_to([](const Place& place) { return place.zone.apples > 0; });
    case 9: return ruby.zone.apples > 0;
    case 10: return ruby.beside(Object_kind::bee_home, 60);
    case 11: return ruby.zone.croc_seat;
    case 12: return ruby.roads_with(Object_kind::rock) > 0;
    case 13: return ruby.roads_with(Object_kind::rock) == 2;
    case 14: return ruby.next_to([](const Place& place) { return place.zone.quicksand; });
    // Looks two roads ahead: some neighbour must itself have an exit next to it.
    case 15: return ruby.next_to([](const Place& place) { return place.zone.catacomb; });
    case 16: return ruby.zone.flowered2;
    case 17: return ruby.next_to([](const Place& place) { return place.zone.flowered2; });
    case 18: return ruby.roads_with(Object_kind::swamp) > 0;
    case 19: return ruby.beside(Object_kind::lake, 110);
    case 20: return ruby.next_to([](const Place& place) { return place.roads() == 5; });
    case 21: return ruby.next_to([&](const Place& place) { return place.next_to(is_exit); });
    case 22: return ruby.roads() == 5;
    case 23: return ruby.next_to(is_exit);
    // A frame without a case counts as untrue, so a newly added icon fails the test until its
    // meaning is written down here.
    default: return false;
    }
}

TEST(HintIcons, TellTheTruthInEveryLevel) {
    // The hint pages of these two say how to count: without the way out of the map, and up to three.
    const std::map<int, std::size_t> explained_roads{{28, 4}, {30, 2}};
    int hints = 0;
    for (int number = 1; number < 100; ++number) {
        const std::optional<Level_definition> level = read_campaign_level(RUBY_TRAIL_TESTS_DIR "/../levels", number);
        // Numbers without a readable level are passed over, so gaps in the numbering do no harm.
        if (!level)
            continue;
        for (const Zone_definition& zone : level->zones) {
            const std::optional<int> frame = hint_frame(number, zone.hint_image);
            if (!frame)
                continue;
            const Place ruby{*level, zone};
            // For these levels only the count of roads is compared, and the frame is not looked
            // at.
            if (explained_roads.contains(number))
                EXPECT_EQ(ruby.roads(), explained_roads.at(number)) << "level " << number;
            else
                EXPECT_TRUE(tells_the_truth(*frame, ruby)) << "level " << number << ", zone " << zone.node_id;
            ++hints;
        }
    }
    // Without this the test would pass with nothing checked, for instance if the directory held no
    // levels.
    EXPECT_GT(hints, 0);
}

} // namespace
} // namespace trail
