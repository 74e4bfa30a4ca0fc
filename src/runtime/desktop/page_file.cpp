/*
 * Reads pages of pictures, checking the header before any memory is set aside for pixels, and can
 * do so ahead of time on several threads. Those threads share one counter that deals out the
 * pages, and each page has a promise through which its pixels or its error reach take. The lists
 * of pages and promises are complete before the first thread starts and keep their size from then
 * on, so they need no lock.
 */
#include "runtime/desktop/page_file.h"

#include "runtime/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <zstd.h>

namespace trail {
namespace {

constexpr char magic[4] = {'P', 'A', 'G', 'E'};
constexpr std::size_t header_bytes = 12;
constexpr std::uint32_t widest = 16384; ///< beyond any texture, so that a damaged header cannot ask for gigabytes

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& file) {
    return {std::fopen(file.c_str(), "rb"), std::fclose};
}

// The top byte is made unsigned before its shift, as 128 or more would not fit an int. The bytes
// 0, 8, 0, 0 give 2048.
std::uint32_t little_endian(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::optional<std::pair<int, int>> size_in(std::span<const std::uint8_t> header) {
    if (header.size() < header_bytes || std::memcmp(header.data(), magic, sizeof magic) != 0)
        return std::nullopt;
    const std::uint32_t width = little_endian(&header[4]), height = little_endian(&header[8]);
    // The limit also keeps the product of the two within an int, which read_page relies on: 16384
    // times 16384 is 268,435,456.
    if (width == 0 || height == 0 || width > widest || height > widest)
        return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

/// False when the file cannot be read whole.
bool read_whole(const std::string& file, std::vector<std::uint8_t>& bytes) {
    const File stream = open(file);
    if (!stream || std::fseek(stream.get(), 0, SEEK_END) != 0)
        return false;
    const long size = std::ftell(stream.get());
    if (size < 0 || std::fseek(stream.get(), 0, SEEK_SET) != 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    // An empty file passes here with no bytes, and size_in then rejects it for want of a header.
    return std::fread(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
}

} // namespace

Pixels read_page(const std::string& file) {
    const auto damaged = [&](const std::string& why) {
        return Fatal_error("cannot read the picture " + file + ": " + why);
    };
    std::vector<std::uint8_t> stored;
    if (!read_whole(file, stored))
        throw damaged("the file cannot be read");
    const auto size = size_in(stored);
    if (!size)
        throw damaged("it is not a page of pictures");

    Pixels pixels{size->first, size->second,
                  std::vector<std::uint8_t>(std::size_t{4} * static_cast<std::size_t>(size->first * size->second))};
    // size_in has made sure of the twelve header bytes, so the subtraction cannot wrap. A frame
    // with more pixels than the header promises is an error to zstd; one with fewer is caught
    // below.
    const std::size_t unpacked = ZSTD_decompress(pixels.bytes.data(), pixels.bytes.size(), stored.data() + header_bytes,
                                                 stored.size() - header_bytes);
    if (ZSTD_isError(unpacked))
        throw damaged(ZSTD_getErrorName(unpacked));
    if (unpacked != pixels.bytes.size())
        throw damaged("it holds too few pixels");
    return pixels;
}

std::optional<std::pair<int, int>> page_size(const std::string& file) {
    std::uint8_t header[header_bytes];
    const File stream = open(file);
    if (!stream || std::fread(header, 1, sizeof header, stream.get()) != sizeof header)
        return std::nullopt;
    return size_in(header);
}

Pages_ahead::Pages_ahead(const std::string& content_folder, std::vector<const Page*> pages) : pages_(std::move(pages)) {
    // Drops a page that already stands earlier in the list, so A, B, A becomes A, B. Take looks
    // only for the first, and a second reading would be wasted.
    for (auto page = pages_.begin(); page != pages_.end();)
        page = std::find(pages_.begin(), page, *page) == page ? page + 1 : pages_.erase(page);
    read_.resize(pages_.size());
    for (std::promise<Pixels>& pixels : read_)
        waiting_.push_back(pixels.get_future());
    // They start only once the display is open, together with the window. Four keep ahead of the window opening, three
    // would not, and the other half of the machine is left to it.
    constexpr unsigned most_readers = 4;
    // The number of processors may be given as 0 when it is unknown, which still makes one reader.
    // Six give three, and eight or more give four.
    const unsigned readers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, most_readers);
    // The folder is copied into each thread, since the caller's string may be gone while the
    // thread still reads.
    for (unsigned reader = 0; reader < std::min<std::size_t>(readers, pages_.size()); ++reader)
        readers_.emplace_back([this, content_folder] { read_pages(content_folder); });
}

// The readers do not stop early, so this waits until every remaining page has been read.
Pages_ahead::~Pages_ahead() {
    readers_.clear(); // joins them before the promises go
}

void Pages_ahead::read_pages(const std::string& content_folder) {
    // The atomic step gives each index to one thread only.
    for (std::size_t page; (page = next_++) < pages_.size();) {
        try {
            read_[page].set_value(read_page(content_folder + "/" + std::string(pages_[page]->file)));
        } catch (...) {
            // An exception that left the thread would end the program; kept here, it is thrown
            // again by take.
            read_[page].set_exception(std::current_exception());
        }
    }
}

std::optional<Pixels> Pages_ahead::take(const Page& page) {
    const auto found = std::ranges::find(pages_, &page);
    if (found == pages_.end())
        return std::nullopt;
    std::future<Pixels>& pixels = waiting_[static_cast<std::size_t>(found - pages_.begin())];
    // Getting the pixels empties the future, so a second request finds none and the renderer reads
    // the file itself.
    if (!pixels.valid())
        return std::nullopt;
    return pixels.get();
}

void unpremultiply(Pixels& pixels) {
    for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) {
        std::uint8_t* pixel = &pixels.bytes[i];
        // Clear pixels would divide by zero and opaque ones would not change. Adding half the
        // alpha rounds to nearest: 64 at alpha 128 gives 16384 / 128 = 128. A channel above its
        // alpha is capped at 255.
        if (const int alpha = pixel[3]; alpha != 0 && alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
}

} // namespace trail
