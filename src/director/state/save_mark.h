#pragma once

#include <string>
#include <string_view>

namespace trail {

class Random;

/// The text with `filler_count` random characters before its first character and after each one.
std::string encrypt_me(std::string_view text, int filler_count, Random& random);
/// Takes the filler out again.
std::string decrypt_me(std::string_view text, int filler_count);

/// The mark of a save file: its digest, hidden in filler. The same contents always give the same mark.
std::string mark_of(std::string_view contents, int filler_count);
bool mark_matches(std::string_view mark, std::string_view contents, int filler_count);

} // namespace trail
