#pragma once

#include <optional>
#include <string>
#include <vector>

namespace trail {

/// A command line, taken apart word by word. Whatever is wrong with it is thrown as a Fatal_error.
class Arguments {
public:
    Arguments(int count, char** words) : words_(words + 1, words + count) {}

    bool flag(std::string_view name);
    /// The word after the option `name`.
    std::optional<std::string> option(std::string_view name);
    int number(std::string_view name, int otherwise);
    /// The first word that is left; `what` names it when there is none.
    std::string word(std::string_view what);
    /// Refuses any word that has not been taken.
    void finish() const;

private:
    std::vector<std::string> words_;
};

} // namespace trail
