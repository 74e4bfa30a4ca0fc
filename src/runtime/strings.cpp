/*
 * Converts text between UTF-8 and code points, numbers and digits, and bytes and hexadecimal, and
 * cuts it into pieces. utf8_character_at() decides what counts as one character or one fault, and
 * decode_utf8() and shortened() step through a text by its answer. The parsers give nothing unless
 * the whole text fits. serialise_list() and parse_list() are a pair and must change together.
 */
#include "runtime/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <md5.h>

namespace trail {
namespace {

constexpr char32_t replacement_character = 0xfffd;
constexpr std::string_view hex_digits = "0123456789ABCDEF";

void append_hex(std::string& text, unsigned char byte) {
    text += hex_digits[byte >> 4];
    text += hex_digits[byte & 15];
}

// Takes just the upper-case digits that append_hex() writes: "4A" gives the byte 0x4A, while "4a"
// and "4" give nothing. No digits give an empty string, which is how an empty list element comes
// back.
std::optional<std::string> parse_hex(std::string_view digits) {
    if (digits.size() % 2 != 0 || digits.find_first_not_of(hex_digits) != std::string_view::npos)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(hex_digits.find(digits[i]) << 4 | hex_digits.find(digits[i + 1]));
    return bytes;
}

template <class Number>
std::optional<Number> parse_all(std::string_view text) {
    text = trim(text);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that does not fit, so "12x" reads 12 without an
    // error; comparing the end is what rejects it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace

// The position must lie within the text, as the lead byte is read unchecked.
Utf8_character utf8_character_at(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    // Bytes 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin one written too
    // long, and those from 0xF5 on would pass U+10FFFF.
    const int more = lead < 0xc2 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : lead < 0xf5 ? 3 : 0;
    if (more == 0)
        return {std::nullopt, 1};
    // The byte after the lead lies in a narrower range where the others would give a character written too long, a
    // surrogate or a code beyond U+10FFFF.
    unsigned char lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    unsigned char highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
    // The mask keeps the payload of the lead byte: 0x1F with one byte to follow, 0x0F with two,
    // 0x07 with three.
    char32_t code = lead & (0x3fu >> more);
    for (std::size_t bytes = 1; bytes <= static_cast<std::size_t>(more); ++bytes) {
        // Past the end a 0 stands in, which is below every lowest value, so a character cut short
        // ends as a fault.
        const auto next = at + bytes < text.size() ? static_cast<unsigned char>(text[at + bytes]) : 0;
        // The byte that does not fit is not counted, as it may begin the next character: E2 82 41
        // gives a fault of two bytes, and then "A".
        if (next < lowest || next > highest)
            return {std::nullopt, bytes};
        code = code << 6 | (next & 0x3fu);
        lowest = 0x80;
        highest = 0xbf;
    }
    return {code, static_cast<std::size_t>(more) + 1};
}

// A long text is read here, so the common characters take a short way: ASCII a word of eight bytes at a time, and the
// two- and three-byte forms checked whole. What they leave, faults among it, goes to utf8_character_at.
std::u32string decode_utf8(std::string_view text) {
    using Word = std::uint64_t;
    constexpr Word high_bits = 0x8080808080808080;
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const auto continues = [](unsigned char next) { return (next & 0xc0) == 0x80; };
    const std::size_t size = text.size();
    std::u32string codes(size, U'\0'); // no text has more characters than bytes
    char32_t* out = codes.data();
    for (std::size_t at = 0; at < size;) {
        const unsigned char lead = byte(at);
        if (lead < 0x80) {
            for (Word word; at + sizeof word <= size; at += sizeof word, out += sizeof word) {
                std::memcpy(&word, text.data() + at, sizeof word);
                // A byte from 0x80 on has its top bit set, whatever the byte order. The loop below
                // then takes the ASCII bytes in front of it one by one.
                if (word & high_bits)
                    break;
                for (std::size_t i = 0; i < sizeof word; ++i)
                    out[i] = byte(at + i);
            }
            for (; at < size && byte(at) < 0x80; ++at)
                *out++ = byte(at);
        } else if (lead >= 0xc2 && lead < 0xe0 && at + 1 < size && continues(byte(at + 1))) {
            *out++ = (lead & 0x1fu) << 6 | (byte(at + 1) & 0x3fu);
            at += 2;
        } else if ((lead & 0xf0) == 0xe0 && at + 2 < size && continues(byte(at + 1)) && continues(byte(at + 2)) &&
                   (lead != 0xe0 || byte(at + 1) >= 0xa0) && (lead != 0xed || byte(at + 1) < 0xa0)) {
            // After 0xE0 a lower second byte writes a character too long; after 0xED a higher one, a surrogate.
            *out++ = (lead & 0x0fu) << 12 | (byte(at + 1) & 0x3fu) << 6 | (byte(at + 2) & 0x3fu);
            at += 3;
        } else {
            // At least one byte is consumed even for a fault, so the loop always moves on.
            const auto [code, bytes] = utf8_character_at(text, at);
            *out++ = code.value_or(replacement_character);
            at += bytes;
        }
    }
    codes.resize(static_cast<std::size_t>(out - codes.data()));
    return codes;
}

std::string encode_utf8(std::u32string_view text) {
    static constexpr char32_t lead_bits[] = {0, 0xc0, 0xe0, 0xf0};
    std::string bytes;
    for (const char32_t code : text) {
        int more = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
        // The lead byte takes the topmost bits and each later byte six more. U+20AC has two to
        // follow: 0xE0 | 2 gives E2, then come 82 and AC.
        bytes += static_cast<char>(lead_bits[more] | code >> 6 * more);
        while (more-- > 0)
            bytes += static_cast<char>(0x80 | (code >> 6 * more & 0x3f));
    }
    return bytes;
}

bool is_control(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code <= 0x9f);
}

std::string printable(std::string_view text) {
    // Controls are looked for among characters, not bytes: a C1 control takes two bytes in UTF-8,
    // and its second value also occurs inside harmless characters.
    std::u32string codes = decode_utf8(text);
    std::ranges::replace_if(codes, is_control, replacement_character);
    return encode_utf8(codes);
}

std::string shortened(std::string_view text, std::size_t most_characters) {
    std::size_t characters = 0;
    for (std::size_t end = 0; end < text.size(); end += utf8_character_at(text, end).bytes) {
        // Tested only when another character begins, so a text of exactly the limit comes back
        // whole. With a limit of 3, "abcd" gives "abc...". A fault counts as one character.
        if (characters++ == most_characters)
            return std::string(text.substr(0, end)) + "...";
    }
    return std::string(text);
}

std::string number_text(double number) {
    char digits[400]; // the longest double without an exponent has 326
    // Negative zero equals 0 and is replaced, as it would otherwise be written "-0".
    return {digits, std::to_chars(digits, std::end(digits), number == 0 ? 0.0 : number, std::chars_format::fixed).ptr};
}

bool is_digits(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char character) { return character >= '0' && character <= '9'; });
}

std::optional<double> parse_number(std::string_view text) {
    const auto number = parse_all<double>(text);
    // from_chars also accepts "inf" and "nan", which are turned away here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<int> parse_whole(std::string_view text) {
    return parse_all<int>(text);
}

int to_whole(double number) {
    // NaN needs its own answer because clamp would let it through, and converting it or a number
    // beyond int's range is undefined.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -1e9, 1e9));
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view without_byte_order_mark(std::string_view text) {
    constexpr std::string_view byte_order_mark = "\xef\xbb\xbf";
    return text.starts_with(byte_order_mark) ? text.substr(byte_order_mark.size()) : text;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Each separator ends one piece and what remains is added afterwards, so "a,,b" gives "a", ""
    // and "b". parse_list() relies on the empty piece after a final comma.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        text.append(i ? separator : "").append(pieces[i]);
    return text;
}

std::string percent_encode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a character of several bytes becomes several groups: C3 A9 is written
    // "%C3%A9".
    for (const char c : text) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || contains("-_.~", {&c, 1}))
            encoded += c;
        else
            append_hex(encoded += '%', static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string byte_name(char byte) {
    std::string name = "0x";
    append_hex(name, static_cast<unsigned char>(byte));
    return name;
}

std::string md5(std::string_view bytes) {
    // The length includes the terminating zero, from which the returned string takes its end.
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.empty() ? "" : bytes.data()), bytes.size(), digest);
}

// Each element is its bytes in hexadecimal followed by a comma.

std::string serialise_list(const std::vector<std::string>& list) {
    // The comma ends an element rather than separating two, so a list of one empty string is ","
    // and an empty list is "".
    std::string text;
    for (const std::string& element : list) {
        for (const char byte : element)
            append_hex(text, static_cast<unsigned char>(byte));
        text += ',';
    }
    return text;
}

std::optional<std::vector<std::string>> parse_list(std::string_view text) {
    std::vector<std::string> list = split(text, ',');
    // The piece after the last comma must be empty: "41" without its comma is no list. It is then
    // dropped, as it is no element.
    if (!list.back().empty())
        return std::nullopt;
    list.pop_back();
    for (std::string& element : list) {
        auto bytes = parse_hex(element);
        if (!bytes)
            return std::nullopt;
        element = std::move(*bytes);
    }
    return list;
}

} // namespace trail
