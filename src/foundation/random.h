#pragma once

// The program's one generator of ordinary random numbers. Not for secrets.

#include <cstdint>

namespace kestrow {

void seedRandom(std::uint64_t seed);
/// Seeds the generator so that every run draws different numbers.
void seedRandomFreshly();

/// Uniform from `low` up to, but not including, `high`.
[[nodiscard]] double randomBetween(double low, double high);
/// Uniform from `low` to `high`, both included.
[[nodiscard]] int randomInteger(int low, int high);

}  // namespace kestrow
