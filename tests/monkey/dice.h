#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

#include "platform/geometry.h"

namespace kestrow::monkey {

/// Every choice of a run comes from here, so that its seed repeats it.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(generator_); }
    double real(double low, double high) {
        return low + (high - low) * std::uniform_real_distribution()(generator_);
    }
    bool oneIn(int count) { return between(1, count) == 1; }
    Point within(const Rect& area) { return {real(area.x0, area.x1), real(area.y0, area.y1)}; }

    /// The range must not be empty.
    template <class Range>
    auto& pick(Range& range) {
        return *std::next(std::begin(range), between(0, static_cast<int>(std::ssize(range)) - 1));
    }
    template <class Value>
    Value pick(std::initializer_list<Value> values) {
        return pick<std::initializer_list<Value>>(values);
    }
    /// One of some rows, each as often as its `weight` says.
    template <class Rows>
    auto& pickByWeight(Rows& rows) {
        int total = 0;
        for (const auto& row : rows) total += row.weight;
        auto row = std::begin(rows);
        for (int left = between(1, total); left > row->weight; ++row) left -= row->weight;
        return *row;
    }

    /// Words, emoji, control characters and damaged UTF-8; now and then very long.
    std::string text();

private:
    std::mt19937_64 generator_;
};

}  // namespace kestrow::monkey
