// The Forest Service's Scribner Decimal C table (National Forest Log Scaling Handbook, FSH 2409.11,
// appendix 2), for 1 to 40 feet as the Service's National Volume Estimator Library computes it
// (subroutine SCRIB of scrib.f, "Scribner Decimal C volume (10 bdft)"): each diameter class has a
// factor, the Scribner diagram's board feet per foot of length; the value in tens is length x
// factor / 10 rounded to the nearest ten, half up, and the table differs from that in the listed
// cells by one ten. Classes 6 to 11 have their own factors from 16 feet on. The factors have three
// decimals, so the arithmetic is done exactly in thousandths.
#include "sawlog/log_rules/scribner_decimal_c.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "sawlog/log_rules/log_measure.h"

namespace brevlin {

namespace {

// Board feet per foot of length, in thousandths, for classes 6 to 120.
constexpr std::array<int, 115> kFactors = {
    1160,   1400,   1501,   2084,   3126,   3749,   4900,   6043,   7140,   8880,    // 6-15
    10000,  11528,  13290,  14990,  17499,  18990,  20880,  23510,  25218,  28677,   // 16-25
    31249,  34220,  36376,  38040,  41060,  44376,  45975,  48990,  50000,  54688,   // 26-35
    57660,  64319,  66730,  70000,  75240,  79480,  83910,  87190,  92501,  94990,   // 36-45
    99075,  103501, 107970, 112292, 116990, 121650, 126525, 131510, 136510, 141610,  // 46-55
    146912, 152210, 157710, 163288, 168990, 174850, 180749, 186623, 193170, 199120,  // 56-65
    205685, 211810, 218501, 225685, 232499, 239317, 246615, 254040, 261525, 269040,  // 66-75
    276630, 284260, 292501, 300655, 308970, 317360, 325790, 334217, 343290, 350785,  // 76-85
    359120, 368380, 376610, 385135, 393380, 402499, 410834, 419166, 428380, 437499,  // 86-95
    446565, 455010, 464150, 473430, 482490, 491700, 501700, 511700, 521700, 531700,  // 96-105
    541700, 552499, 562501, 573350, 583350, 594150, 604170, 615010, 625890, 636660,  // 106-115
    648380, 660000, 671700, 683330, 695011,                                          // 116-120
};
static_assert(kFactors.size() == kLargestDiameterClass - kScribnerSmallestDiameter + 1);

// Classes 6 to 11 in logs of 16 to 31 feet, and of 32 to 40 feet.
constexpr std::array<int, 6> kSmallFactors16To31 = {1249, 1608, 1854, 2410, 3542, 4167};
constexpr std::array<int, 6> kSmallFactors32To40 = {1570, 1800, 2200, 2900, 3815, 4499};

// The table's cells that differ from the factor's value by one ten, sorted by length and diameter.
struct Exception {
  int lengthFeet;
  int diameter;
  int tens;
};
constexpr Exception kExceptions[] = {
    {4, 42, -1},   {4, 46, -1},   {4, 51, -1},   {4, 52, -1},  {4, 53, -1},  {4, 54, -1},
    {4, 55, -1},   {4, 60, -1},   {4, 63, -1},   {4, 65, -1},  {4, 72, -1},  {4, 73, -1},
    {4, 74, -1},   {4, 75, -1},   {4, 76, -1},   {4, 80, -1},  {4, 86, -1},  {4, 88, -1},
    {4, 93, -1},   {4, 96, -1},   {4, 98, -1},   {4, 101, -1}, {4, 102, -1}, {4, 103, -1},
    {4, 104, -1},  {4, 105, -1},  {4, 106, -1},  {4, 111, -1}, {4, 112, -1}, {4, 115, -1},
    {4, 118, -1},  {5, 10, -1},   {5, 19, +1},   {5, 21, +1},  {5, 41, -1},  {5, 43, -1},
    {5, 46, -1},   {5, 59, -1},   {5, 64, -1},   {5, 65, -1},  {5, 74, -1},  {5, 75, -1},
    {5, 81, -1},   {5, 84, -1},   {5, 86, -1},   {5, 89, -1},  {5, 90, -1},  {5, 93, -1},
    {5, 95, -1},   {5, 97, -1},   {5, 99, -1},   {5, 109, -1}, {5, 110, -1}, {5, 113, -1},
    {5, 119, -1},  {5, 120, -1},  {6, 20, +1},   {6, 21, +1},  {6, 82, +1},  {6, 92, -1},
    {6, 108, -1},  {6, 112, -1},  {6, 114, -1},  {7, 9, +1},   {7, 11, -1},  {7, 61, +1},
    {7, 71, -1},   {7, 79, +1},   {8, 24, +1},   {8, 29, +1},  {8, 38, +1},  {8, 64, -1},
    {8, 66, -1},   {8, 67, +1},   {8, 69, -1},   {8, 71, +1},  {8, 77, +1},  {8, 79, -1},
    {8, 83, +1},   {9, 29, +1},   {9, 43, +1},   {9, 51, +1},  {9, 61, +1},  {9, 74, +1},
    {10, 9, +1},   {10, 23, -1},  {10, 71, +1},  {10, 74, -1}, {10, 77, +1}, {10, 83, +1},
    {10, 96, -1},  {10, 107, +1}, {11, 9, +1},   {11, 25, -1}, {11, 58, +1}, {11, 61, +1},
    {11, 64, +1},  {11, 73, +1},  {12, 10, -1},  {13, 6, -1},  {13, 47, -1}, {13, 52, +1},
    {13, 61, +1},  {13, 66, +1},  {13, 69, +1},  {13, 77, -1}, {13, 99, -1}, {14, 6, -1},
    {14, 44, -1},  {14, 80, -1},  {15, 6, -1},   {15, 28, -1}, {15, 45, +1}, {15, 51, +1},
    {15, 61, +1},  {15, 74, +1},  {15, 80, +1},  {17, 46, +1}, {17, 61, +1}, {17, 64, +1},
    {17, 75, +1},  {17, 80, +1},  {18, 44, -1},  {18, 70, +1}, {18, 71, -1}, {18, 77, -1},
    {18, 81, +1},  {18, 83, -1},  {18, 91, +1},  {18, 93, +1}, {18, 95, +1}, {18, 98, +1},
    {18, 100, +1}, {18, 107, +1}, {18, 111, +1}, {19, 8, -1},  {19, 9, -1},  {19, 13, +1},
    {20, 8, -1},   {20, 9, -1},   {20, 62, +1},  {20, 64, +1}, {20, 66, +1}, {20, 67, -1},
    {20, 69, +1},  {20, 71, -1},  {20, 77, -1},  {20, 79, +1},
};

int FactorThousandths(int diameterClass, int lengthFeet) {
  if (diameterClass <= 11 && lengthFeet >= 32)
    return kSmallFactors32To40[diameterClass - kScribnerSmallestDiameter];
  if (diameterClass <= 11 && lengthFeet >= 16)
    return kSmallFactors16To31[diameterClass - kScribnerSmallestDiameter];
  return kFactors[diameterClass - kScribnerSmallestDiameter];
}

int ExceptionTens(int diameterClass, int lengthFeet) {
  const auto key = [](const Exception& e) { return e.lengthFeet * 1000 + e.diameter; };
  const int wanted = lengthFeet * 1000 + diameterClass;
  const auto* found =
      std::lower_bound(std::begin(kExceptions), std::end(kExceptions), wanted,
                       [&](const Exception& e, int value) { return key(e) < value; });
  return found != std::end(kExceptions) && key(*found) == wanted ? found->tens : 0;
}

}  // namespace

std::optional<int> ScribnerDecimalCBoardFeet(int diameterClass, int lengthFeet) {
  CheckLogLength(lengthFeet);
  if (diameterClass < kScribnerSmallestDiameter || diameterClass > kLargestDiameterClass)
    return std::nullopt;
  const int factorTens = (lengthFeet * FactorThousandths(diameterClass, lengthFeet) + 5000) / 10000;
  return 10 * (factorTens + ExceptionTens(diameterClass, lengthFeet));
}

std::vector<int> ScribnerSegmentFeet(int lengthFeet, int maxSegmentFeet) {
  const int count = (lengthFeet + maxSegmentFeet - 1) / maxSegmentFeet;
  const int even = lengthFeet / count / 2 * 2;
  std::vector<int> fromButt(static_cast<std::size_t>(count), even);
  int left = lengthFeet - count * even;
  for (std::size_t i = 0; left >= 2; ++i, left -= 2)
    fromButt[i] += 2;
  for (std::size_t i = 0; left > 0; ++i)
    if (fromButt[i] < maxSegmentFeet) {
      ++fromButt[i];
      --left;
    }
  return {fromButt.rbegin(), fromButt.rend()};
}

}  // namespace brevlin
