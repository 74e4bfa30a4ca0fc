#include "director/state/config.h"

#include "director/state/storage.h"
#include "runtime/files.h"
#include "runtime/ini.h"
#include "runtime/strings.h"
#include "runtime/web_link.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace trail {
namespace {

constexpr const char* config_file = "config.ini";

std::optional<std::string> anything(std::string_view) {
    return {};
}

std::optional<std::string> digits(std::string_view text) {
    if (is_digits(text))
        return {};
    return "it is not digits alone";
}

/// A marker is compared with what the save holds, where "0" stands for none: it has to be a long text of its own.
std::optional<std::string> marker(std::string_view text) {
    constexpr std::size_t marker_length = 100;
    if (text.size() == marker_length &&
        std::ranges::all_of(text, [](unsigned char character) { return std::isalnum(character) != 0; }))
        return {};
    return "it is not " + std::to_string(marker_length) + " letters and digits";
}

std::optional<std::string> site(std::string_view text) {
    return web_link_fault(site_address(text));
}

void say_refused(std::string_view keys, std::string_view why) {
    std::fprintf(stderr, "ruby-trail: %s: %.*s refused: %.*s\n", config_file, static_cast<int>(keys.size()),
                 keys.data(), static_cast<int>(why.size()), why.data());
}

/// The file's contents, empty when there is none. One that is there but cannot be read, such as one larger than a
/// file that is read, is said and left: every key keeps its built-in value.
std::string read_contents(const Files& files) {
    if (auto contents = files.read(config_file))
        return std::move(*contents);
    if (files.exists(config_file)) {
        const std::optional<std::uintmax_t> size = files.size(config_file);
        const auto fault = size ? fault_in_size(*size, largest_read, config_file) : std::nullopt;
        say_refused("the whole file is",
                    "it " + fault.value_or("cannot be read") + "; every key keeps its built-in value");
    }
    return {};
}

} // namespace

Config read_config(const Files& files) {
    // The keys may stand at the top of the file or under [Settings], and the file may begin with a byte order mark.
    const std::string contents = read_contents(files);
    const Ini file("[Settings]\n" + std::string(without_byte_order_mark(contents)));
    const auto take = [&file](std::string_view key, std::string& value, Form_check check) {
        std::string text = file.text("Settings", key);
        if (text.empty())
            return;
        if (const auto fault = check(text))
            say_refused(std::string(key) + " is", *fault);
        else
            value = std::move(text);
    };

    Config config;
    take("site_url", config.site_url, site);
    take("maker_url", config.maker_url, web_link_fault);
    // Opened and compared as the opener is given them.
    for (std::string* link : {&config.site_url, &config.maker_url})
        *link = with_lower_case_scheme(*link);
    take("developer_profile", config.developer_profile, anything);
    take("developer_digits", config.developer_digits, digits);
    take("pirate_code", config.pirate_code, marker);
    take("vakuas_code", config.vakuas_code, marker);
    if (config.pirate_code == config.vakuas_code) {
        say_refused("pirate_code and vakuas_code are", "the two discounts need markers of their own");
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

std::string site_address(std::string_view site_url) {
    // A text whose first "/" follows a colon begins with a scheme, as "https://" does, and so does a mistyped
    // "https:/", which is no host to put after "http://".
    const std::size_t slash = site_url.find('/');
    const bool has_scheme = slash != std::string_view::npos && slash > 0 && site_url[slash - 1] == ':';
    return has_scheme ? std::string(site_url) : "http://" + std::string(site_url);
}

} // namespace trail
