#pragma once

#include <string>

namespace trail {

class Files;

/// The settings of an installation, from the optional config.ini.
struct Config {
    std::string site_url;
    bool sandbox_store = false;
    std::string developer_profile = "quor";
    std::string developer_digits = "80716";
    std::string pirate_code;
    std::string vakuas_code;
    int filler_count = 3;
};

/// The built-in values for whatever the file does not set.
Config read_config(const Files& files);

} // namespace trail
