#pragma once

#include <string>
#include <string_view>

namespace trail {

class Files;

/// The settings of an installation, from the optional config.ini.
struct Config {
    std::string site_url;
    std::string maker_url; ///< the maker's web page, which the main menu links to; an http or https address
    bool sandbox_store = false;
    std::string developer_profile = "quor";
    std::string developer_digits = "80716";
    std::string pirate_code =
        "yqhce7iy8K0l0n3t76qstwgqy3Ee252DvXXZ9ao0jTaeoVwHkkeQwsOleWwcPNJTne3dW1nU9bAIxDNYRsHtTX3UoGArMch3vmnP";
    std::string vakuas_code =
        "sq73s7wDajvZfTnMx9LAPlL9adqTnFi9do9VdJr2jPyhCq3kYT9WnM1At7RRcCpln0Fhp5eyzC7eZOSf5GlGhFlb6qknWGLKWW89";
    int filler_count = 3;
};

/// The built-in values for whatever the file does not set. A value that is refused is said on the error stream.
Config read_config(const Files& files);

/// The address of the web service that `site_url` names: one without a scheme is an http address.
std::string site_address(std::string_view site_url);

} // namespace trail
