#pragma once

/// The layers of the world map. Greater depths are drawn first.
namespace trail::map_layers {

inline constexpr double sea = 900;
inline constexpr double island = 800;
inline constexpr double road = 700;
inline constexpr double ornament = 600;
inline constexpr double marker = 500;
inline constexpr double signpost = 400;
inline constexpr double ship = 300;
inline constexpr double highest_cloud = 149;
inline constexpr double zeppelin = 50;
inline constexpr double comic = -6000;

} // namespace trail::map_layers
