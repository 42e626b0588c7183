#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brevlin {

// The constants the table reads.
inline constexpr std::int32_t WorkListSize = 200;
inline constexpr std::int64_t SquareBound = 1000000000000;  // the table ends past its root

// Every prime from 2 up to the first prime above the integer square root of SquareBound
// (1,000,003: 78,499 primes), and three questions answered from it.
class TPrimes {
 public:
  // The whole table: the elements a sieve of Eratosthenes found when the program was built.
  TPrimes();

  // The smallest prime greater than N: from the table while N is below its last prime (2 for
  // every N below 2), else by trial division. IntegerOverflow when that prime is beyond 64 bits.
  std::int64_t NextPrime(std::int64_t N) const;

  // Whether N is prime: up to the last prime the table answers; above it, trial division by the
  // table and then by a wheel of 30 up to the integer square root of N.
  bool IsPrime(std::int64_t N) const;

  // Binary search of elements 1 to PrimeCount. True with Index at N when N is in the table; else
  // false with Index where N would be inserted (PrimeCount + 1 above every prime).
  bool FindPrime(std::int64_t N, std::int32_t& Index) const;

  // Element 0 holds -1, elements 1 to PrimeCount the primes in ascending order: the elements
  // written when the program was built (prime_list_data.h), which the table does not copy.
  std::span<const std::int64_t> PrimeList;
  std::int32_t PrimeCount = 0;
  // WorkListSize + 1 zeros; nothing uses it further.
  std::vector<std::int64_t> WorkList;

 private:
  bool WheelTrialDivision(std::int64_t N, std::int64_t Limit) const;
  std::int64_t LastPrime() const { return PrimeList[PrimeCount]; }
};

}  // namespace brevlin
