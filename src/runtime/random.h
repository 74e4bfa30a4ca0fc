#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace trail {

/// A source of chance that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15; // SplitMix64
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }

    /// From `from` up to but not including `to`, which may also be the smaller of the two.
    double real(double from, double to) { return from + (to - from) * static_cast<double>(next() >> 11) * 0x1p-53; }
    /// From `low` to `high`, both included.
    int whole(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1)); }
    bool one_in(int count) { return whole(1, count) == 1; }

    /// One element of a container that is not empty.
    template <class Container>
    const auto& pick(const Container& choices) {
        return *std::next(std::begin(choices), whole(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class T>
    T pick(std::initializer_list<T> choices) {
        return pick<std::initializer_list<T>>(choices);
    }

private:
    std::uint64_t state_;
};

} // namespace trail
