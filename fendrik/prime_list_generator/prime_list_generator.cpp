// Writes the prime table's elements, as TPrimes's PrimeList holds them, as a C++ source file:
//   brevlin_prime_list_generator OUTPUT.cpp
// The table is fixed when the program is built, so the program does not sieve at every start.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fendrik/tprimes.h"

namespace {

using brevlin::SquareBound;

// The table's last prime is the first above the integer square root of SquareBound.
constexpr std::int64_t kRootOfSquareBound = 1000000;
static_assert(kRootOfSquareBound * kRootOfSquareBound <= SquareBound &&
              (kRootOfSquareBound + 1) * (kRootOfSquareBound + 1) > SquareBound);

constexpr bool IsPrimeByTrialDivision(std::int64_t n) {
  if (n < 2)
    return false;
  for (std::int64_t d = 2; d <= n / d; ++d) {
    if (n % d == 0)
      return false;
  }
  return true;
}

constexpr std::int64_t FirstPrimeAbove(std::int64_t n) {
  do
    ++n;
  while (!IsPrimeByTrialDivision(n));
  return n;
}

constexpr std::int64_t kLastTablePrime = FirstPrimeAbove(kRootOfSquareBound);

// -1, then every prime up to the last, by a sieve of Eratosthenes over one byte per number.
std::vector<std::int64_t> PrimeList() {
  std::vector<std::uint8_t> composite(kLastTablePrime + 1, 0);
  for (std::int64_t p = 2; p * p <= kLastTablePrime; ++p) {
    if (composite[p])
      continue;
    for (std::int64_t multiple = p * p; multiple <= kLastTablePrime; multiple += p)
      composite[multiple] = 1;
  }
  std::vector<std::int64_t> list{-1};
  for (std::int64_t n = 2; n <= kLastTablePrime; ++n) {
    if (!composite[n])
      list.push_back(n);
  }
  return list;
}

std::string Source(const std::vector<std::int64_t>& list) {
  std::string text =
      "// Made by brevlin_prime_list_generator when the program is built; do not edit.\n"
      "#include \"fendrik/prime_list_data.h\"\n\n"
      "namespace brevlin {\n\nnamespace {\n\n"
      "const std::int64_t kElements[" +
      std::to_string(list.size()) + "] = {\n";
  std::size_t column = 0;
  for (const std::int64_t element : list) {
    const std::string item = std::to_string(element) + ",";
    if (column + item.size() > 99) {
      text += "\n";
      column = 0;
    }
    text += (column == 0 ? "" : " ") + item;
    column += item.size() + 1;
  }
  text +=
      "\n};\n\n}  // namespace\n\n"
      "std::span<const std::int64_t> PrimeListData() {\n  return kElements;\n}\n\n"
      "}  // namespace brevlin\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.cpp\n", argv[0]);
    return 2;
  }
  const std::string text = Source(PrimeList());
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (std::fclose(out) != 0 || !written) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
