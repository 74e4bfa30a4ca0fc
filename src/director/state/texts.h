#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trail {

class Faults;

/// Every text that the player reads, in one language: the files of text/en or text/ru.
class Texts {
public:
    Texts(std::string folder, Faults& faults) : folder_(std::move(folder)), faults_(faults) {}

    /// Russian for "ru", English for every other language.
    void fill(std::string_view language);

    /// A missing key gives the empty text and is reported as a fault.
    const std::string& operator[](std::string_view key) const;
    bool has(std::string_view key) const { return text_map_.contains(key); }
    const std::map<std::string, std::string, std::less<>>& all() const { return text_map_; }

private:
    std::string folder_;
    Faults& faults_;
    std::map<std::string, std::string, std::less<>> text_map_;
};

} // namespace trail
