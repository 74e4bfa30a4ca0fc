/*
 * Hides the MD5 digest of a save in filler characters to make its mark, and checks a mark by
 * taking the digest out again and comparing it with that of the contents. Making and checking a
 * mark must use the same filler_count.
 */
#include "director/state/save_mark.h"

#include "runtime/random.h"
#include "runtime/strings.h"

#include <utility>

namespace trail {
namespace {

char32_t random_char(Random& random) {
    constexpr std::pair<int, int> classes[]{{'0', '9'}, {'A', 'Z'}, {'a', 'z'}, {192, 255}};
    const auto [first, last] = random.pick(classes);
    return static_cast<char32_t>(random.whole(first, last));
}

} // namespace

std::string encrypt_me(std::string_view text, int filler_count, Random& random) {
    std::u32string result;
    const auto add_filler = [&] {
        for (int i = 0; i < filler_count; ++i)
            result += random_char(random);
    };
    add_filler();
    for (const char32_t character : decode_utf8(text)) {
        result += character;
        add_filler();
    }
    return encode_utf8(result);
}

std::string decrypt_me(std::string_view text, int filler_count) {
    const std::u32string characters = decode_utf8(text);
    const auto filler = static_cast<std::size_t>(filler_count);
    std::u32string result;
    // Positions count decoded characters, not bytes, as filler from 192 up takes two bytes: with a
    // filler_count of 2, the text stands at 2, 5, 8 and so on.
    for (std::size_t i = filler; i < characters.size(); i += filler + 1)
        result += characters[i];
    return encode_utf8(result);
}

std::string mark_of(std::string_view contents, int filler_count) {
    const std::string digest = md5(contents);
    // The first 16 hex digits of the digest give a 64-bit seed, so the filler depends on the
    // contents alone.
    Random random(std::stoull(digest.substr(0, 16), nullptr, 16));
    return encrypt_me(digest, filler_count, random);
}

bool mark_matches(std::string_view mark, std::string_view contents, int filler_count) {
    return decrypt_me(mark, filler_count) == md5(contents);
}

} // namespace trail
