#pragma once

#include <span>
#include <string>
#include <variant>
#include <vector>

namespace trail {

/// The named values of an entity or of the globals, as the test driver reads and arranges them.
class Fields {
public:
    using Place = std::variant<bool*, int*, double*, std::string*, std::vector<int>*, std::span<int>, std::span<bool>>;
    using Value = std::variant<bool, int, double, std::string, std::vector<int>>;
    struct Field {
        std::string name;
        std::variant<Place, Value> content;
    };

    /// A field that can be read and set.
    template <class T>
    void add(std::string name, T& place) {
        add_place(std::move(name), &place);
    }
    /// A table of a fixed length.
    template <class T>
    void add_table(std::string name, std::span<T> table) {
        add_place(std::move(name), table);
    }
    /// A value that can only be read.
    void show(std::string name, Value value);

    const std::vector<Field>& list() const { return list_; }

private:
    void add_place(std::string name, Place place);

    std::vector<Field> list_;
};

} // namespace trail
