/*
 * Parses INI text into a map of sections and writes that map out again. The constructor passes
 * each value through unquoted, and file_contents goes the other way through needs_quotes and
 * quoted, so these helpers must change together. Lookups all go through find, whose null for a
 * missing entry becomes the caller's fallback. Writes and erasures raise revision_ just when the
 * map really changes, so comparing two revisions tells whether there is anything new to save.
 */
#include "runtime/ini.h"

#include "runtime/strings.h"

namespace trail {
namespace {

// A value stands bare unless that would change it, or its line would read as a section header, as "[b=x]" does;
// then it is quoted, with \\, \n and \r escaped.

bool needs_quotes(std::string_view key, std::string_view value) {
    // Reading trims a bare value, so outer spaces need quotes to survive. A backslash alone does
    // not: unquoted leaves bare text as it is.
    return value != trim(value) || value.starts_with('"') || value.find_first_of("\r\n") != std::string_view::npos ||
           (key.starts_with('[') && value.ends_with(']'));
}

// Inner quote marks need no escape, since unquoted takes off just the outermost pair: "a" with its
// marks becomes ""a"" and comes back whole.
std::string quoted(std::string_view value) {
    std::string text = "\"";
    for (const char c : value)
        text += c == '\n' ? "\\n" : c == '\r' ? "\\r" : c == '\\' ? "\\\\" : std::string(1, c);
    return text + '"';
}

std::string unquoted(std::string_view text) {
    // A lone quote mark both starts and ends its text. The length check keeps it, where stripping
    // would leave nothing.
    if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"'))
        return std::string(text);
    text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and stands for itself. Before a
        // character other than n or r it yields that character, which is how a doubled one becomes
        // single.
        const bool escape = text[i] == '\\' && i + 1 < text.size();
        const char c = text[escape ? ++i : i];
        value += escape && c == 'n' ? '\n' : escape && c == 'r' ? '\r' : c;
    }
    return value;
}

} // namespace

Ini::Ini(std::string_view file_contents) {
    file_contents = without_byte_order_mark(file_contents);
    std::string section;
    while (!file_contents.empty()) {
        // Without a newline find gives npos, and the minimum falls back to the last character. In
        // "a=1\nb=2" end is 3, then 2, and the text is used up. The loop condition keeps size() -
        // 1 from wrapping.
        const auto end = std::min(file_contents.find('\n'), file_contents.size() - 1);
        const std::string_view line = trim(file_contents.substr(0, end + 1));
        file_contents.remove_prefix(end + 1);
        const auto equals = line.find('=');
        // Keys before the first header land in the section named "". A header alone creates no
        // section, a repeated one continues the earlier section, and a repeated key keeps its last
        // value. The split is at the first equals sign, so "a=b=c" gives a the value "b=c".
        if (line.starts_with('[') && line.ends_with(']'))
            section = line.substr(1, line.size() - 2);
        else if (equals != std::string_view::npos && !line.starts_with(';') && !line.starts_with('#'))
            sections_[section][std::string(trim(line.substr(0, equals)))] = unquoted(trim(line.substr(equals + 1)));
    }
}

// Output follows the order of the maps, so comments and the order of the text that was read are
// not kept.
std::string Ini::file_contents() const {
    std::string text;
    for (const auto& [name, section] : sections_) {
        text.append("[").append(name).append("]\n");
        for (const auto& [key, value] : section)
            text.append(key).append("=").append(needs_quotes(key, value) ? quoted(value) : value).append("\n");
    }
    return text;
}

// The pointer leads into the map: it lasts until that entry is erased, and a write to the same key
// changes the text behind it.
const std::string* Ini::find(std::string_view section, std::string_view key) const {
    const auto keys = sections_.find(section);
    if (keys == sections_.end())
        return nullptr;
    const auto entry = keys->second.find(key);
    return entry == keys->second.end() ? nullptr : &entry->second;
}

bool Ini::has(std::string_view section) const {
    return sections_.contains(section);
}

bool Ini::has(std::string_view section, std::string_view key) const {
    return find(section, key) != nullptr;
}

std::string Ini::text(std::string_view section, std::string_view key, std::string_view otherwise) const {
    const std::string* value = find(section, key);
    return value ? *value : std::string(otherwise);
}

// The fallback serves both a missing key and a text that parse_number rejects.
double Ini::number(std::string_view section, std::string_view key, double otherwise) const {
    const std::string* value = find(section, key);
    return value ? parse_number(*value).value_or(otherwise) : otherwise;
}

int Ini::whole(std::string_view section, std::string_view key, int otherwise) const {
    return to_whole(number(section, key, otherwise));
}

void Ini::write(std::string_view section, std::string_view key, std::string_view text) {
    // A missing key differs from an empty text here, so writing "" to a new key still counts as a
    // change.
    if (const std::string* old = find(section, key); old && *old == text)
        return;
    sections_[std::string(section)][std::string(key)] = text;
    ++revision_;
}

void Ini::write(std::string_view section, std::string_view key, double number) {
    write(section, key, number_text(number));
}

void Ini::erase(std::string_view section) {
    // Erasing from a map returns 0 or 1, so the revision stands still when there was no such
    // section.
    revision_ += sections_.erase(std::string(section));
}

void Ini::erase(std::string_view section, std::string_view key) {
    const auto keys = sections_.find(section);
    if (keys == sections_.end())
        return;
    revision_ += keys->second.erase(std::string(key));
    // A section goes with its last key, so has(section) turns false and no bare header is written.
    if (keys->second.empty())
        sections_.erase(keys);
}

} // namespace trail
