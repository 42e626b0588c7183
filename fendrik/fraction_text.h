#pragma once

#include <cstdint>
#include <string>

#include "utils/extended.h"

namespace brevlin {

// A length as a whole number and a fraction with the given denominator (at least 1).
// NearestStep true: the fraction part rounded to the nearest 1/Denominator, halves up, reduced;
//   one blank between whole and fraction: FractionText(13.7, 16, true) == "13 11/16".
// NearestStep false: the closest fraction with a denominator up to Denominator;
//   two blanks: FractionText(2.75, 16, false) == "2  3/4".
// A whole part outside the 64-bit range raises InvalidOperation; Denominator 0 in the step mode
// raises DivisionByZero.
std::string FractionText(Extended value, std::int32_t Denominator, bool NearestStep);

// Euclid's algorithm with remainders that take the dividend's sign: Gcd(12, 18) == 6,
// Gcd(0, b) == b, Gcd(a, 0) == a.
std::int64_t Gcd(std::int64_t a, std::int64_t b);

}  // namespace brevlin
