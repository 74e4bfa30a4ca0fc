#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trail {

/// The character that begins at a byte of a text, and how many bytes it takes. A byte that begins no character of
/// UTF-8 gives none: one that cannot begin one, a character cut short, one written in more bytes than it needs, a
/// surrogate or a code beyond U+10FFFF. Its bytes are then those that belong to the fault, at least one.
struct Utf8_character {
    std::optional<char32_t> code;
    std::size_t bytes;
};
Utf8_character utf8_character_at(std::string_view text, std::size_t at);

/// Bytes that are no UTF-8 become U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view text);

/// C0 and C1 controls and DEL: characters that a terminal may take as a command.
bool is_control(char32_t code);

/// A text from outside the game, such as a link or a line of a file, as a message may quote it on the error stream:
/// each control character and each byte that is no UTF-8 becomes U+FFFD, so that it cannot steer the terminal and the
/// reader still sees where it stood.
std::string printable(std::string_view text);
/// At most that many characters of a text, and "..." when some are left out.
std::string shortened(std::string_view text, std::size_t most_characters);

/// Whole numbers have no decimals; others have as many as reading them back needs.
std::string number_text(double number);

/// At least one of the digits 0 to 9, and nothing else: no sign, blank or point.
bool is_digits(std::string_view text);

/// The finite decimal number that is the whole text, blanks around it aside.
std::optional<double> parse_number(std::string_view text);
std::optional<int> parse_whole(std::string_view text);

/// Cuts off the fraction, and holds a number that an int cannot take to a billion either way.
int to_whole(double number);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view trim(std::string_view text);

/// The text without the UTF-8 byte order mark that some editors put at the start of a file.
std::string_view without_byte_order_mark(std::string_view text);

/// The pieces between the separators, empty ones too; an empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Fit for one element of a URL's path: all but letters, digits and "-_.~" is percent-encoded.
std::string percent_encode(std::string_view text);

/// A byte as a reader of a message names it: "0x0A".
std::string byte_name(char byte);

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5(std::string_view bytes);

/// A list as one line of hexadecimal digits, and back. A text that is not such a list gives nothing.
std::string serialise_list(const std::vector<std::string>& list);
std::optional<std::vector<std::string>> parse_list(std::string_view text);

} // namespace trail
