#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trail {

/// Why a browser must not be sent to the address, or nothing when it may: an http or https address, its scheme in
/// any case, that names a host, with a port that is a number if any, and that the opener takes as one word, so in
/// UTF-8, without a space and without a control character such as a line break.
std::optional<std::string> web_link_fault(std::string_view url);

/// The address with its scheme, such as "HTTPS" in "HTTPS://example.org/", in lower case, which is how a link is
/// opened and compared: a scheme is not case-sensitive, but the rest of an address may be.
std::string with_lower_case_scheme(std::string_view url);

inline bool is_web_link(std::string_view url) {
    return !web_link_fault(url);
}

/// Tells the player on the error stream that a link was not shown, and why. The link may come from the web service,
/// so it is said as printable() gives it, and a long one is cut.
void say_unopened(std::string_view url, std::string_view why);

} // namespace trail
