#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace trail {

/// Mistakes in the content that the game plays through but the tests fail on: a missing text, glyph or frame, or
/// a text that leaves its box.
class Faults {
public:
    void report(std::string fault) {
        if (list_.size() < most && std::find(list_.begin(), list_.end(), fault) == list_.end())
            list_.push_back(std::move(fault));
    }
    const std::vector<std::string>& list() const { return list_; }
    void clear() { list_.clear(); }

private:
    static constexpr std::size_t most = 200;

    std::vector<std::string> list_;
};

} // namespace trail
