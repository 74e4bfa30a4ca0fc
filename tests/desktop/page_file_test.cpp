/*
 * Builds small picture files in memory, damages them in known ways and checks that the reader
 * returns the exact pixels or refuses. A file made here is the word PAGE, the width and the height
 * as four bytes each, and then the pixels packed by zstd with a checksum. One test reads such
 * files directly through read_page and page_size; the other names them to Pages_ahead first and
 * takes the results afterwards.
 */
#include "runtime/desktop/page_file.h"

#include "support/scratch_folder.h"

#include <gtest/gtest.h>
#include <zstd.h>

namespace trail {
namespace {

// Each cast keeps the lowest eight bits, so 1 << 20 becomes the bytes 00 00 10 00.
std::string little_endian(std::uint32_t number) {
    return {static_cast<char>(number), static_cast<char>(number >> 8), static_cast<char>(number >> 16),
            static_cast<char>(number >> 24)};
}

/// A page as the asset build writes it.
std::string page(std::uint32_t width, std::uint32_t height, const std::string& pixels) {
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    ZSTD_CCtx* context = ZSTD_createCCtx();
    // zstd adds no checksum unless asked; with it, a changed pixel byte can be noticed even where
    // the data still unpacks.
    ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 1);
    packed.resize(ZSTD_compress2(context, packed.data(), packed.size(), pixels.data(), pixels.size()));
    ZSTD_freeCCtx(context);
    return "PAGE" + little_endian(width) + little_endian(height) + packed;
}

TEST(Page_file, ReadsThePixelsAsStoredAndRefusesADamagedPage) {
    Scratch_folder folder;
    std::string pixels;
    // Four bytes for each of 3 x 2 pixels, running 0, 11, 22 up to 253. No value repeats, so bytes
    // in the wrong order would show.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        pixels += static_cast<char>(i * 11);
    const std::string good = page(3, 2, pixels);

    const Pixels read = read_page(folder.write("good.page", good));
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(std::string(read.bytes.begin(), read.bytes.end()), pixels);
    EXPECT_EQ(page_size(folder.path() + "/good.page"), std::pair(3, 2));

    std::string flipped = good;
    // The checksum takes the last four bytes, so the sixth from the end lies in the packed data
    // before it.
    flipped[good.size() - 6] ^= 0x10;
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"cut short", good.substr(0, good.size() - 5)},
        {"only a header", good.substr(0, 12)},
        {"another kind of file", "\x89PNG" + good.substr(4)},
        {"a flipped bit", flipped},
        {"more pixels than it holds", page(3, 3, pixels)},
        {"fewer pixels than it holds", page(3, 1, pixels)},
        {"no width", page(0, 2, "")},
        {"a size beyond any texture", page(1u << 20, 1u << 20, pixels)},
    };
    for (const auto& [what, contents] : damaged) {
        try {
            read_page(folder.write("damaged.page", contents));
            ADD_FAILURE() << what << " was read";
        } catch (const Fatal_error& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("cannot read the picture")) << what;
        }
    }
    EXPECT_THROW(read_page(folder.path() + "/missing.page"), Fatal_error);
    EXPECT_EQ(page_size(folder.path() + "/missing.page"), std::nullopt);
    EXPECT_EQ(page_size(folder.write("png.page", "\x89PNG" + good.substr(4))), std::nullopt);
}

TEST(Page_file, PagesReadAheadAreTakenOnceAndADamagedOneFailsWhenTaken) {
    Scratch_folder folder;
    // The same 16 bytes make a 2 x 2 and a 1 x 4 page, so only the size tells which was taken.
    const std::string pixels(2 * 2 * 4, '\x7f');
    folder.write("a.page", page(2, 2, pixels));
    folder.write("b.page", page(1, 4, pixels));
    folder.write("damaged.page", "PAGE");
    const Page a{"a.page"}, b{"b.page"}, damaged{"damaged.page"}, missing{"missing.page"}, other{"a.page"};
    // The second mention of b must not allow a second take. The object called other names the same
    // file as a, yet is not found: pages are told apart as objects, not by path.
    Pages_ahead ahead(folder.path(), {&b, &a, &damaged, &missing, &b});

    const std::optional<Pixels> taken = ahead.take(b);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->width, 1);
    EXPECT_EQ(std::string(taken->bytes.begin(), taken->bytes.end()), pixels);
    EXPECT_FALSE(ahead.take(b)) << "a page is handed out once, and then read afresh";
    EXPECT_FALSE(ahead.take(other)) << "only the pages named are read ahead";
    // The constructor has already met this file without throwing; its error is kept until the page
    // is asked for.
    EXPECT_THROW(ahead.take(damaged), Fatal_error);
    EXPECT_THROW(ahead.take(missing), Fatal_error);
    EXPECT_TRUE(ahead.take(a));
}

} // namespace
} // namespace trail
