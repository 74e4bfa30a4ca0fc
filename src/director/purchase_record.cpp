/*
 * Checks a purchase record line by line and names the first departure from the expected form. Each
 * line is tested for odd bytes, then taken as a section heading or as a key and value whose rules
 * depend on the current section. Values go down through the list, entry and number checks. Nothing
 * is changed or stored; the caller gets a message or nothing.
 */
#include "director/purchase_record.h"

#include "director/products.h"
#include "runtime/strings.h"

#include <algorithm>
#include <set>

namespace trail {
namespace {

constexpr std::string_view pending_section = "[Pending]";
constexpr std::string_view bought_section = "[Purchases]";

/// A whole number as the game writes it, from 0 to `most`: digits alone, and no 0 before others.
bool is_number_to(std::string_view text, int most) {
    if (text.empty() || (text.size() > 1 && text.front() == '0'))
        return false;
    long long number = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        number = number * 10 + (digit - '0');
        // Tested after each digit, so the number never grows far past an int and the next
        // multiplication cannot overflow, however long the text is.
        if (number > most)
            return false;
    }
    return true;
}

/// One purchase of a list: its number and the store id of its pack, or the bare store id in a record written before
/// purchases had numbers.
bool is_listed_purchase(std::string_view entry) {
    const std::size_t colon = entry.find(':');
    if (colon != std::string_view::npos && !is_number_to(entry.substr(0, colon), last_purchase_number))
        return false;
    // The id must also be one that product_number knows, not merely well spelled.
    return product_number(colon == std::string_view::npos ? entry : entry.substr(colon + 1)).has_value();
}

/// A list of purchases that commas part; an empty list is written as nothing.
bool is_purchase_list(std::string_view list) {
    if (list.empty())
        return true;
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma, substr takes the whole rest. A trailing comma leaves an empty entry,
        // which is checked like any other.
        if (!is_listed_purchase(list.substr(0, comma)))
            return false;
        if (comma == std::string_view::npos)
            return true;
        list.remove_prefix(comma + 1);
    }
}

// Before the first heading the section is empty and matches neither name, so an entry there is
// refused.
bool is_entry(std::string_view section, std::string_view key, std::string_view value) {
    if (section == pending_section) {
        if (key == "next")
            return is_number_to(value, last_purchase_number + 1);
        return (key == "consumed" || key == "packs") && is_purchase_list(value);
    }
    return section == bought_section && is_record_word(key) && (value == "0" || value == "1");
}

/// The game writes no blank and no byte outside ASCII.
bool is_written_byte(char byte) {
    return byte > ' ' && byte < '\x7f';
}

} // namespace

// The separators of the record, "=", "," and ":", are outside this set.
bool is_record_word(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || contains("._-", {&c, 1});
    });
}

std::optional<std::string> purchase_record_fault(std::string_view record) {
    if (record.empty())
        return "it is empty";
    // These views point into `record`, which outlives them here.
    std::set<std::string_view> sections, keys;
    std::string_view section;
    int number = 0;
    for (std::size_t start = 0; start < record.size();) {
        const std::size_t end = std::min(record.find('\n', start), record.size());
        const std::string_view line = record.substr(start, end - start);
        // After a final newline this equals the size and ends the loop, so no empty last line is
        // checked; an empty line elsewhere is a fault.
        start = end + 1;
        ++number;
        const auto at = [&] { return "line " + std::to_string(number); };
        if (const auto odd = std::ranges::find_if_not(line, is_written_byte); odd != line.end())
            return at() + " holds the byte " + byte_name(*odd);
        if (line.starts_with('[')) {
            if (line != pending_section && line != bought_section)
                return at() + " is no section of the record";
            if (!sections.insert(line).second)
                return at() + " begins its section a second time";
            section = line;
            // A key has to be unique only within its section.
            keys.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        if (equals == std::string_view::npos || !is_entry(section, key, line.substr(equals + 1)))
            return at() + " is no entry that the game writes";
        if (!keys.insert(key).second)
            return at() + " names its key a second time";
    }
    // Catches a record cut short inside a value: "next=12" cut to "next=1" is still a valid entry,
    // and only the missing newline tells.
    if (!record.ends_with('\n'))
        return "its last line has no end";
    return {};
}

} // namespace trail
