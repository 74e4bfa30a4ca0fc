#pragma once

#include <optional>

namespace trail {

/// The frame of `Ruby_hint_spr` that a level shows for a zone's `hint_image`. docs/levels.md says what each means.
std::optional<int> hint_frame(int level, int hint_image);

} // namespace trail
