#pragma once

#include "runtime/desktop/sdl_renderer.h"

#include <atomic>
#include <future>
#include <thread>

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

/// Pages read on a few threads of their own, ahead of the moment they are asked for: unpacking the pages of a screen
/// one by one is much of the time before it first shows.
class Pages_ahead {
public:
    Pages_ahead(const std::string& content_folder, std::vector<const Page*> pages);
    ~Pages_ahead();

    /// The page's pixels, waiting for them if they are still being read, once only; none for a page not read ahead.
    /// Throws what read_page would have thrown.
    std::optional<Pixels> take(const Page& page);

private:
    void read_pages(const std::string& content_folder);

    std::vector<const Page*> pages_;
    std::vector<std::promise<Pixels>> read_;
    std::vector<std::future<Pixels>> waiting_;
    std::atomic<std::size_t> next_{0};
    std::vector<std::jthread> readers_;
};

} // namespace trail
