#pragma once

#include "runtime/desktop/sdl_renderer.h"

namespace trail {

/// Reads a page of pictures as the asset build stores it: "PAGE", the width and the height as little-endian 32-bit
/// numbers, then the pixels, red first and multiplied by their alpha, row by row from the top, in one zstd frame with
/// its checksum. That unpacks several times faster than a PNG, and goes into a texture as it is.
///
/// Throws a Fatal_error for a missing or damaged file.
Pixels read_page(const std::string& file);
/// The width and height that a page's header gives; none for a file that is not a page.
std::optional<std::pair<int, int>> page_size(const std::string& file);

/// Undoes the multiplication by alpha, for what wants a plain picture.
void unpremultiply(Pixels& pixels);

} // namespace trail
