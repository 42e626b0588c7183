#include "fendrik/tprimes.h"

#include <cstdint>
#include <span>
#include <vector>

#include "fendrik/prime_list_data.h"
#include "utils/errors.h"
#include "utils/extended.h"

namespace brevlin {

namespace {

// 2^63 - 25: no prime above it fits in 64 bits.
constexpr std::int64_t kLargestPrime64 = 9223372036854775783;

std::int64_t IntegerSquareRoot(std::int64_t N) {
  return Trunc64(Sqrt(Extended::FromInt(N)));
}

}  // namespace

TPrimes::TPrimes() : PrimeList(PrimeListData()) {
  PrimeCount = static_cast<std::int32_t>(PrimeList.size() - 1);
  WorkList.assign(WorkListSize + 1, 0);
}

std::int64_t TPrimes::NextPrime(std::int64_t N) const {
  if (N < LastPrime()) {
    std::int32_t index = 0;
    if (FindPrime(N, index))
      return PrimeList[index + 1];
    return PrimeList[index];
  }
  if (N >= kLargestPrime64)
    throw IntegerOverflow();
  std::int64_t c = (N % 2 != 0) ? N + 2 : N + 1;
  if (IsPrime(c))
    return c;
  while (c % 3 != 0) {
    c += 2;
    if (IsPrime(c))
      return c;
  }
  c -= 2;  // one above a multiple of 6
  for (;;) {
    c += 4;
    if (IsPrime(c))
      return c;
    c += 2;
    if (IsPrime(c))
      return c;
  }
}

bool TPrimes::IsPrime(std::int64_t N) const {
  if (N <= LastPrime()) {
    std::int32_t index = 0;
    return FindPrime(N, index);
  }
  const std::int64_t Limit = IntegerSquareRoot(N);
  for (std::int32_t k = 1; k <= PrimeCount; ++k) {
    const std::int64_t p = PrimeList[k];
    if (N % p == 0)
      return false;
    if (p > Limit)
      return true;
  }
  // Every table prime is at most Limit; if the last one is Limit, no prime up to the root divides.
  if (LastPrime() == Limit)
    return true;
  return WheelTrialDivision(N, Limit);
}

// Divisors from about the last prime on whose remainders by 30 are 17, 19, 23, 29, 1, 7, 11, 13.
// The first few may repeat table primes; testing them again is harmless.
bool TPrimes::WheelTrialDivision(std::int64_t N, std::int64_t Limit) const {
  std::int64_t q = LastPrime() + 2;
  while (q % 15 != 0)
    q -= 2;
  q -= 2;
  const auto divides = [N](std::int64_t d) { return N % d == 0; };
  for (;;) {
    q += 4;
    if (divides(q))
      return false;
    q += 2;
    if (divides(q))
      return false;
    q += 4;
    if (divides(q))
      return false;
    q += 6;
    if (q > Limit)
      return true;
    if (divides(q))
      return false;
    q += 2;
    if (divides(q))
      return false;
    q += 6;
    if (divides(q))
      return false;
    q += 4;
    if (divides(q))
      return false;
    q += 2;
    if (q > Limit)
      return true;
    if (divides(q))
      return false;
  }
}

bool TPrimes::FindPrime(std::int64_t N, std::int32_t& Index) const {
  std::int32_t low = 1;
  std::int32_t high = PrimeCount;
  do {
    const std::int32_t middle = (low + high) / 2;
    if (PrimeList[middle] == N) {
      Index = middle;
      return true;
    }
    if (PrimeList[middle] < N) {
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  } while (low <= high);
  Index = low;
  return false;
}

}  // namespace brevlin
