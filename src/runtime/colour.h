#pragma once

#include <cstdint>

namespace trail {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const Colour&) const = default;
};

/// The colour of a 24-bit number in blue-green-red byte order, in which 255 is red.
constexpr Colour bgr(std::uint32_t number) {
    return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8),
            static_cast<std::uint8_t>(number >> 16)};
}

/// The colour written as in the art sources: rgb(0xe81c4c).
constexpr Colour rgb(std::uint32_t number) {
    const Colour swapped = bgr(number);
    return {swapped.blue, swapped.green, swapped.red};
}

constexpr Colour mix(Colour a, Colour b, double share) {
    const auto channel = [share](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * share); };
    return {channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue)};
}

namespace colours {
inline constexpr Colour black = bgr(0);
inline constexpr Colour white = bgr(16777215);
inline constexpr Colour grey = bgr(8421504);
inline constexpr Colour silver = bgr(12632256);
inline constexpr Colour red = bgr(255);
inline constexpr Colour dark_red = bgr(200);
inline constexpr Colour orange = bgr(4235519);
inline constexpr Colour yellow = bgr(65535);
inline constexpr Colour green = bgr(65280);
inline constexpr Colour dark_green = bgr(32768);
inline constexpr Colour aqua = bgr(16776960);
inline constexpr Colour blue = bgr(16711680);
inline constexpr Colour ink = rgb(0x2b1620); ///< the outline of all art
} // namespace colours

} // namespace trail
