#pragma once

#include "runtime/desktop/sdl_renderer.h"
#include "runtime/geometry.h"

#include <vector>

namespace trail {

/// The colours of a part of a screenshot, given in view units (two pixels each at 1600x960), row by row: enough to
/// tell whether two pictures of that part are the same.
inline std::vector<Colour> colours_in(const Pixels& shot, Rect units) {
    std::vector<Colour> colours;
    for (int y = static_cast<int>(2 * units.y); y < 2 * units.bottom(); ++y)
        for (int x = static_cast<int>(2 * units.x); x < 2 * units.right(); ++x)
            colours.push_back(shot.at(x, y));
    return colours;
}

} // namespace trail
