/*
 * Both seeding functions and both draws share one generator, built on first use from the random
 * device. Seeding it with the same number repeats the same sequence of draws.
 */
#include "foundation/random.h"

#include <random>

#include "foundation/numbers.h"

namespace kestrow {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 instance{std::random_device{}()};
    return instance;
}

}  // namespace

void seedRandom(std::uint64_t seed) {
    generator().seed(seed);
}

void seedRandomFreshly() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    generator().seed(seed);
}

double randomBetween(double low, double high) {
    return mix(low, high, std::uniform_real_distribution()(generator()));
}

int randomInteger(int low, int high) {
    // The distribution requires that `low` is not above `high`.
    return std::uniform_int_distribution(low, high)(generator());
}

}  // namespace kestrow
