#pragma once

#include <cstdint>
#include <vector>

namespace brevlin {

// The yardstick of the prime table's construction: a plain sieve of Eratosthenes over one byte
// per number, giving the same 78,499 primes, 2 to 1,000,003.
inline std::vector<std::int64_t> PlainSieve() {
  constexpr std::int64_t kLast = 1000003;
  std::vector<char> composite(kLast + 1, 0);
  for (std::int64_t i = 2; i * i <= kLast; ++i) {
    if (composite[i])
      continue;
    for (std::int64_t j = i * i; j <= kLast; j += i)
      composite[j] = 1;
  }
  std::vector<std::int64_t> primes;
  primes.reserve(78499);
  for (std::int64_t i = 2; i <= kLast; ++i) {
    if (!composite[i])
      primes.push_back(i);
  }
  return primes;
}

}  // namespace brevlin
