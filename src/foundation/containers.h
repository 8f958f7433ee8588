#pragma once

// Small questions to the standard containers.

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

namespace kestrow {

/// The index of the first element that equals the value.
template <class Array, class Value>
[[nodiscard]] std::optional<int> array_find_index(const Array& array, const Value& value) {
    const auto found = std::find(std::begin(array), std::end(array), value);
    if (found == std::end(array)) return std::nullopt;
    return static_cast<int>(std::distance(std::begin(array), found));
}

template <class Array, class Value>
[[nodiscard]] bool array_contains(const Array& array, const Value& value) {
    return array_find_index(array, value).has_value();
}

template <class Array>
[[nodiscard]] double array_sum(const Array& numbers) {
    return std::accumulate(std::begin(numbers), std::end(numbers), 0.0);
}

template <class Array>
[[nodiscard]] double array_average(const Array& numbers) {
    return array_sum(numbers) / static_cast<double>(std::size(numbers));
}

template <class List>
[[nodiscard]] std::optional<typename List::value_type> ds_list_last(const List& list) {
    if (list.empty()) return std::nullopt;
    return list.back();
}

/// Deletes the first entry that equals the value, if there is one.
template <class List, class Value>
void ds_list_delete_value(List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

template <class Map, class Key>
[[nodiscard]] typename Map::mapped_type ds_map_find_default(const Map& map, const Key& key,
                                                            typename Map::mapped_type fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

/// Puts a sample first in a fixed-size history; the oldest drops out.
template <class Array>
void pushSample(Array& newestFirst, typename Array::value_type sample) {
    std::shift_right(newestFirst.begin(), newestFirst.end(), 1);
    newestFirst.front() = sample;
}

}  // namespace kestrow
