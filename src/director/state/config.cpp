#include "director/state/config.h"

#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/platform.h"
#include "runtime/strings.h"

#include <algorithm>
#include <cctype>

namespace trail {
namespace {

bool is_digits(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char character) { return std::isdigit(character) != 0; });
}

/// A marker is compared with what the save holds, where "0" stands for none: it has to be a long text of its own.
bool is_marker(std::string_view text) {
    constexpr std::size_t marker_length = 100;
    return text.size() == marker_length &&
           std::ranges::all_of(text, [](unsigned char character) { return std::isalnum(character) != 0; });
}

} // namespace

Config read_config(const Files& files) {
    // The keys may stand at the top of the file or under [Settings], and the file may begin with a byte order mark.
    const std::string contents = files.read("config.ini").value_or("");
    const Ini file("[Settings]\n" + std::string(without_byte_order_mark(contents)));
    const auto take = [&file](std::string_view key, std::string& value, bool (*sound)(std::string_view)) {
        if (std::string text = file.text("Settings", key); !text.empty() && sound(text))
            value = std::move(text);
    };
    const auto anything = [](std::string_view) { return true; };

    Config config;
    take("site_url", config.site_url, anything);
    take("maker_url", config.maker_url, is_web_link);
    take("developer_profile", config.developer_profile, anything);
    take("developer_digits", config.developer_digits, is_digits);
    take("pirate_code", config.pirate_code, is_marker);
    take("vakuas_code", config.vakuas_code, is_marker);
    if (config.pirate_code == config.vakuas_code) {
        const Config built_in;
        config.pirate_code = built_in.pirate_code;
        config.vakuas_code = built_in.vakuas_code;
    }
    config.sandbox_store = file.text("Settings", "store") == "sandbox";

    constexpr int most_fillers = 1000;
    if (const int count = file.whole("Settings", "filler_count"); count > 1 && count <= most_fillers)
        config.filler_count = count;
    return config;
}

} // namespace trail
