#include "runtime/web_link.h"

#include "runtime/platform.h"
#include "runtime/strings.h"

#include <cstdio>

namespace trail {

std::optional<std::string> web_link_fault(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        return "it is not an http or https address";
    for (const char character : url) {
        if (character == ' ')
            return "it holds a space";
        if (static_cast<unsigned char>(character) < ' ' || character == '\x7f')
            return "it holds the control byte " + byte_name(character);
    }
    return {};
}

void say_unopened(std::string_view url, std::string_view why) {
    constexpr std::size_t longest_shown = 200;
    std::string shown;
    for (const char character : url.substr(0, longest_shown))
        if (static_cast<unsigned char>(character) >= ' ' && character != '\x7f')
            shown += character;
    if (url.size() > longest_shown)
        shown += "...";
    std::fprintf(stderr, "ruby-trail: cannot open the link %s: %.*s\n", shown.c_str(), static_cast<int>(why.size()),
                 why.data());
}

bool Web::open_link(const std::string& url) {
    if (const auto fault = web_link_fault(url)) {
        say_unopened(url, *fault);
        return false;
    }
    return open_page(url);
}

} // namespace trail
