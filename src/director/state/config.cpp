#include "director/state/config.h"

#include "runtime/files.h"
#include "runtime/ini.h"

namespace trail {

Config read_config(const Files& files) {
    // The keys may stand at the top of the file or under [Settings].
    const Ini file("[Settings]\n" + files.read("config.ini").value_or(""));
    const auto take = [&file](std::string_view key, std::string& value) {
        if (std::string text = file.text("Settings", key); !text.empty())
            value = std::move(text);
    };

    Config config;
    take("site_url", config.site_url);
    take("maker_url", config.maker_url);
    take("developer_profile", config.developer_profile);
    take("developer_digits", config.developer_digits);
    take("pirate_code", config.pirate_code);
    take("vakuas_code", config.vakuas_code);
    config.sandbox_store = file.text("Settings", "store") == "sandbox";

    constexpr int most_fillers = 1000;
    if (const int count = file.whole("Settings", "filler_count"); count > 1 && count <= most_fillers)
        config.filler_count = count;
    return config;
}

} // namespace trail
