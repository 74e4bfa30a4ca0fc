/*
 * Each query removes the words it recognises, so what remains at finish() is what nobody asked
 * for.
 */
#include "runtime/arguments.h"

#include "runtime/files.h"
#include "runtime/strings.h"

#include <algorithm>

namespace trail {

// Removes every repetition of the flag, whereas option() takes just the first pair.
bool Arguments::flag(std::string_view name) {
    return std::erase(words_, name) > 0;
}

std::optional<std::string> Arguments::option(std::string_view name) {
    const auto found = std::ranges::find(words_, name);
    if (found == words_.end())
        return std::nullopt;
    // The next word is taken as the value whatever it looks like, even if it starts with dashes.
    if (found + 1 == words_.end())
        throw Fatal_error(std::string(name) + " needs a value");
    std::string value = found[1];
    words_.erase(found, found + 2);
    return value;
}

int Arguments::number(std::string_view name, int otherwise) {
    const auto text = option(name);
    const auto value = text ? parse_whole(*text) : otherwise;
    // An empty value can only come from a failed parse, so text is present here.
    if (!value)
        throw Fatal_error(std::string(name) + " needs a whole number, not \"" + *text + '"');
    return *value;
}

std::string Arguments::word(std::string_view what) {
    if (words_.empty())
        throw Fatal_error(std::string(what) + " is missing; see --help");
    std::string first = words_.front();
    words_.erase(words_.begin());
    return first;
}

void Arguments::finish() const {
    if (!words_.empty())
        throw Fatal_error("what is \"" + words_.front() + "\"? See --help");
}

} // namespace trail
