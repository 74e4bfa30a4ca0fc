#pragma once

#include <map>
#include <string>
#include <string_view>

namespace trail {

/// The contents of an INI file: named sections of named texts and numbers.
/// Any bytes can be read; what is no section or key is passed over. Any text can be stored and comes back unchanged.
class Ini {
public:
    using Section = std::map<std::string, std::string, std::less<>>;

    Ini() = default;
    explicit Ini(std::string_view file_contents);
    std::string file_contents() const;

    bool has(std::string_view section) const;
    bool has(std::string_view section, std::string_view key) const;
    std::string text(std::string_view section, std::string_view key, std::string_view otherwise = "") const;
    double number(std::string_view section, std::string_view key, double otherwise = 0) const;
    int whole(std::string_view section, std::string_view key, int otherwise = 0) const;

    void write(std::string_view section, std::string_view key, std::string_view text);
    void write(std::string_view section, std::string_view key, double number);
    void erase(std::string_view section);
    void erase(std::string_view section, std::string_view key);

    /// Grows with every write or erasure that changes something.
    unsigned long revision() const { return revision_; }

private:
    const std::string* find(std::string_view section, std::string_view key) const;

    std::map<std::string, Section, std::less<>> sections_;
    unsigned long revision_ = 0;
};

} // namespace trail
