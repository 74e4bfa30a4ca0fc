#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace trail {

/// Why a browser must not be sent to the address, or nothing when it may: an http or https address that the opener
/// takes as one word, so without a space and without a control byte such as a line break.
std::optional<std::string> web_link_fault(std::string_view url);

inline bool is_web_link(std::string_view url) {
    return !web_link_fault(url);
}

/// Tells the player on the error stream that a link was not shown, and why. The link may come from the web service,
/// so what could steer a terminal is left out and a long one is cut.
void say_unopened(std::string_view url, std::string_view why);

} // namespace trail
