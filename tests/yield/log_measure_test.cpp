#include "sawlog/log_rules/log_measure.h"
#include "mainform/model/log_length.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace brevlin {
namespace {

TEST(DiameterClass, NearestInchWithAnExactHalfDown) {
  const struct {
    long double inches;
    std::optional<int> diameterClass;
  } cases[] = {
      {15.0L, 15},
      {15.49L, 15},
      {15.5L, 15},
      {15.5000001L, 16},
      {15.99L, 16},
      {0.51L, 1},
      {0.5L, std::nullopt},
      {0.0L, std::nullopt},
      {-20.0L, std::nullopt},
      {120.5L, 120},
      {120.51L, std::nullopt},
      {std::numeric_limits<long double>::max(), std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DiameterClass(Extended(c.inches)), c.diameterClass) << c.inches;
}

TEST(WholeLogLength, TakesWholeFeetFromOneToForty) {
  EXPECT_EQ(WholeLogLength(Extended(1)), 1);
  EXPECT_EQ(WholeLogLength(Extended(16)), 16);
  EXPECT_EQ(WholeLogLength(Extended(40)), 40);
  for (long double feet : {0.0L, -8.0L, 8.5L, 0.5L, 40.0000001L, 41.0L, 1e30L}) {
    try {
      (void)WholeLogLength(Extended(feet));
      ADD_FAILURE() << feet << " ft was taken";
    } catch (const InputRefused& e) {
      EXPECT_STREQ(e.what(), "The log length must be a whole number of feet from 1 to 40") << feet;
    }
  }
}

}  // namespace
}  // namespace brevlin
