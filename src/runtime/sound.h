#pragma once

#include <span>
#include <string_view>

namespace trail {

struct Sound_data {
    std::string_view name;
    std::string_view file; ///< Ogg Vorbis, relative to the content folder
    double seconds;
    bool streamed; ///< decoded while it plays instead of being kept in memory
};

/// An effect or a piece of music. The constants are generated: `sounds::Gold_sound` in "assets/sounds.h".
class Sound {
public:
    constexpr explicit Sound(const Sound_data* data) : data_(data) {}

    constexpr const Sound_data& data() const { return *data_; }
    constexpr bool operator==(const Sound&) const = default;

private:
    const Sound_data* data_;
};

/// Every sound of the game; defined by the asset build.
std::span<const Sound> all_sounds();

} // namespace trail
