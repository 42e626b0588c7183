#pragma once

#include <cstdint>
#include <span>

namespace brevlin {

// The prime table's elements as TPrimes's PrimeList holds them: -1, then every prime from 2 up
// to the first above the integer square root of SquareBound, ascending. Written at build time
// by brevlin_prime_list_generator (prime_list_generator/), so no start of the program sieves.
std::span<const std::int64_t> PrimeListData();

}  // namespace brevlin
