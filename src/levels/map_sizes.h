#pragma once

#include "levels/level_definition.h"

#include <array>

/// How large the things on a map are, for planting trees around them and for checking a level.
namespace trail::map_sizes {

// Radii of collision shapes. They repeat what the sprites declare.
inline constexpr double zone = 9;
/// A hero's shape follows the size at which he is drawn: 0.8 of its own standing, 0.65 on the road.
inline constexpr double hero_standing = 8.8;
inline constexpr double hero_walking = 7.15;
inline constexpr double strip = 15;
inline constexpr double barrier = 13; ///< A swamp or a rock.
inline constexpr double block = 10;
inline constexpr double marker = 8; ///< Also a fruit spot, a pile and a meter.
inline constexpr double stone = 14;
inline constexpr double hut = 18; ///< Half the side of its square.
inline constexpr double hive = 9;
inline constexpr double log = 7; ///< Half its thickness.

// How far from a shape a tap or a hero still reaches it.
inline constexpr double zone_tap_reach = 24;
inline constexpr double stone_tap_reach = 30;
inline constexpr double hut_reach = 40;
inline constexpr double hive_reach = 40;

// Half widths of pictures.
inline constexpr double clearing = 23;
inline constexpr double road = 7;
inline constexpr double water = 20;

/// Everything within `radius` of a line segment.
struct Capsule {
    Vec2 from;
    Vec2 to;
    double radius = 0;

    /// Negative inside.
    double gap_to(Vec2 point) const { return distance_to_segment(point, from, to) - radius; }
};

/// Its vines, and the leaves at their ends.
inline Capsule liana(const Placed_object& placed) {
    const Vec2 half = polar(44, placed.angle);
    return {placed.position - half, placed.position + half, 11};
}

inline Capsule lake(const Placed_object& placed) {
    const Vec2 half = polar(20 * placed.scale, placed.angle);
    return {placed.position - half, placed.position + half, 30 * placed.scale};
}

/// The parts of a room that lie under the head-up display, with the view at either end.
constexpr std::array<Rect, 5> display_areas(double room_width) {
    return {{{0, 0, 200, 48},
             {room_width - 60, 0, 60, 60},
             {220, 455, room_width - 440, 25},
             {0, 410, 70, 70},
             {room_width - 70, 410, 70, 70}}};
}

} // namespace trail::map_sizes
