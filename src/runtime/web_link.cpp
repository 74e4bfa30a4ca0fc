#include "runtime/web_link.h"

#include "runtime/platform.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cstdio>

namespace trail {
namespace {

bool is_ascii_letter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool may_stand_in_scheme(char character) {
    return is_ascii_letter(character) || (character >= '0' && character <= '9') || character == '+' ||
           character == '-' || character == '.';
}

/// As "U+009B".
std::string code_name(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
    return name;
}

/// Why the host and port of an http or https address, between "//" and the path, do not name a place: there is no host,
/// or a colon after it is followed by no port number. "example.org", "127.0.0.1:8080" and "[::1]:8080" name one. A
/// user's name before "@" is no part of the host.
std::optional<std::string> fault_in_host(std::string_view link) {
    constexpr std::string_view after_scheme = "://";
    const std::size_t begin = link.find(after_scheme) + after_scheme.size();
    std::string_view host = link.substr(begin, link.find_first_of("/?#", begin) - begin);
    if (const std::size_t user = host.rfind('@'); user != std::string_view::npos)
        host.remove_prefix(user + 1);
    // An IPv6 address is written in brackets, as its colons would be taken for the port's; one without its closing
    // bracket names nothing.
    const std::size_t name_end = host.starts_with('[') ? host.find(']') + 1 : std::min(host.find(':'), host.size());
    const std::string_view name = host.substr(0, name_end);
    const std::string_view port = host.substr(name_end);
    if (name.empty() || name == "[]")
        return "it names no host";
    if (!port.empty() && !(port.starts_with(':') && is_digits(port.substr(1))))
        return "its port is not a number";
    return {};
}

} // namespace

std::string with_lower_case_scheme(std::string_view url) {
    std::string link(url);
    const std::size_t end = link.find("://");
    const std::string_view scheme = std::string_view(link).substr(0, end);
    if (end == std::string::npos || scheme.empty() || !is_ascii_letter(scheme.front()) ||
        !std::ranges::all_of(scheme, may_stand_in_scheme))
        return link;
    for (std::size_t i = 0; i < end; ++i) {
        if (link[i] >= 'A' && link[i] <= 'Z')
            link[i] = static_cast<char>(link[i] - 'A' + 'a');
    }
    return link;
}

std::optional<std::string> web_link_fault(std::string_view url) {
    const std::string link = with_lower_case_scheme(url);
    if (!link.starts_with("http://") && !link.starts_with("https://"))
        return "it is not an http or https address";
    for (std::size_t at = 0; at < url.size();) {
        const auto [code, bytes] = utf8_character_at(url, at);
        if (!code)
            return "it holds the byte " + byte_name(url[at]) + ", which is not UTF-8";
        if (*code == ' ')
            return "it holds a space";
        if (is_control(*code))
            return *code < 0x80 ? "it holds the control byte " + byte_name(url[at])
                                : "it holds the control character " + code_name(*code);
        at += bytes;
    }
    return fault_in_host(link);
}

void say_unopened(std::string_view url, std::string_view why) {
    constexpr std::size_t longest_shown = 200;
    const std::string shown = shortened(printable(url), longest_shown);
    std::fprintf(stderr, "ruby-trail: cannot open the link %s: %.*s\n", shown.c_str(), static_cast<int>(why.size()),
                 why.data());
}

bool Web::open_link(const std::string& url) {
    if (const auto fault = web_link_fault(url)) {
        say_unopened(url, *fault);
        return false;
    }
    return open_page(with_lower_case_scheme(url));
}

} // namespace trail
