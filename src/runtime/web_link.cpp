#include "runtime/web_link.h"

#include "runtime/strings.h"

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

} // namespace trail
