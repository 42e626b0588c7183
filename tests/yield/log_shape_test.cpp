#include "mainform/model/log_shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "utils/errors.h"

namespace brevlin {
namespace {

LogShape Shape(long double smallEnd, const char* length, const char* largeEnd, char sep = '.') {
  return LogShape::Read(Extended(smallEnd), LogInputs{length, largeEnd}, sep);
}

// 12 to 14 inches over 16 feet, the usual 1/2 inch per 4 feet (Briggs's two-end conic formula).
TEST(LogShape, FrustumAndCylinderVolumes) {
  const LogShape log = Shape(12, "16", "14");
  ASSERT_TRUE(log.Tapered());
  EXPECT_NEAR(log.CubicFeet()->value(), 14.777L, 5e-4L);
  EXPECT_NEAR(log.CylinderCubicFeet()->value(), 12.566L, 5e-4L);
  EXPECT_EQ(log.TaperPerFoot().value(), 0.125L);
  EXPECT_EQ(log.DiameterAt(Extended(8)).value(), 13.0L);
  EXPECT_EQ(log.DiameterAt(Extended(16)).value(), 14.0L);

  // Without a large end the log is the cylinder, whatever the point.
  const LogShape cylinder = Shape(12, " 16 ", "");
  EXPECT_FALSE(cylinder.Tapered());
  EXPECT_EQ(cylinder.CubicFeet()->value(), cylinder.CylinderCubicFeet()->value());
  EXPECT_EQ(cylinder.DiameterAt(Extended(16)).value(), 12.0L);
  // Equal ends are a frustum of no taper: the cylinder's volume to the last bits.
  EXPECT_NEAR(Shape(12, "16", "12").CubicFeet()->value(), cylinder.CubicFeet()->value(), 1e-15L);
  EXPECT_FALSE(Shape(12, "", "").CubicFeet().has_value());
}

TEST(LogShape, RefusesWhatNoLogIs) {
  const struct {
    const char* length;
    const char* largeEnd;
    const char* error;
  } cases[] = {
      {"0", "", "The log length must be a whole number of feet from 1 to 40"},
      {"12.5", "", "The log length must be a whole number of feet from 1 to 40"},
      {"41", "14", "The log length must be a whole number of feet from 1 to 40"},
      {"16", "11.9",
       "The large end must be a diameter from the small end's up to 1000 inches, not '11.9'"},
      {"16", "14in",
       "The large end must be a diameter from the small end's up to 1000 inches, not '14in'"},
      {"16", "1e300",
       "The large end must be a diameter from the small end's up to 1000 inches, "
       "not '1e300'"},
      {"16", "nan",
       "The large end must be a diameter from the small end's up to 1000 inches, not 'nan'"},
      {"", "14", "The large end needs the log length: a taper is spread over the length"},
      {" ", "14", "The large end needs the log length: a taper is spread over the length"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.length) + " / " + c.largeEnd);
    try {
      Shape(12, c.length, c.largeEnd);
      ADD_FAILURE() << "not refused";
    } catch (const InputRefused& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
  }
  // The decimal separator reads both.
  const LogShape comma = Shape(12, "16,0", "13,5", ',');
  EXPECT_EQ(comma.LengthFeet()->value(), 16.0L);
  EXPECT_EQ(comma.LargeEnd()->value(), 13.5L);
}

// The largest large end is taken; above it, and for a small end above it, every large end is
// refused.
TEST(LogShape, TheLargestLargeEnd) {
  const LogShape largest = Shape(12, "16", "1000");
  EXPECT_EQ(largest.Raise().value(), 494.0L);
  EXPECT_GT(largest.CubicFeet()->value(), 0.0L);
  for (const char* huge : {"1000.001", "1e300", "1e5000"})
    EXPECT_THROW(Shape(12, "16", huge), InputRefused) << huge;
  EXPECT_THROW(Shape(1e19L, "16", "2e19"), InputRefused);
  EXPECT_EQ(Shape(12, "16", "").Raise().value(), 0.0L);
}

}  // namespace
}  // namespace brevlin

namespace brevlin {
namespace {

// 12 to 14 inches over 16 feet, a board face 6 inches from the pith (no width at the small end):
// a trimmed length's narrowest section is its small end, 16 - L feet off the log's small end,
// where the radius is 6 + (16 - L) / 16 and the width 2 sqrt(r^2 - 36). At 10 feet that is
// 4.31 inches (a 4-inch board clear from 5.19 feet off the small end is a 10-foot board).
TEST(TrimChoices, WorkedByHand) {
  const std::vector<TrimmedBoard> choices = Shape(12, "16", "14").TrimChoices(Extended(0), {});
  const long double lengths[] = {16, 14, 12, 10, 8, 6, 4};
  ASSERT_EQ(choices.size(), std::size(lengths));
  for (std::size_t i = 0; i < choices.size(); ++i) {
    const long double r = 6 + (16 - lengths[i]) / 16;
    EXPECT_EQ(choices[i].lengthFeet.value(), lengths[i]);
    EXPECT_NEAR(choices[i].width.value(), 2 * std::sqrt(r * r - 36), 1e-15L) << lengths[i];
  }
  EXPECT_NEAR(choices[3].width.value(), 4.3084L, 1e-4L);
  EXPECT_EQ(choices[2].width.value(), 3.5L);
  EXPECT_EQ(choices[0].width.value(), 0.0L);  // the full length at the face plan's width
}

TEST(TrimChoices, StepsShortestAndCylinders) {
  const auto lengths = [](const LogShape& log, TrimSettings trim) {
    std::vector<long double> feet;
    for (const TrimmedBoard& c : log.TrimChoices(Extended(5), trim))
      feet.push_back(c.lengthFeet.value());
    return feet;
  };
  EXPECT_EQ(lengths(Shape(12, "15", "14"), {}),
            (std::vector<long double>{15, 14, 12, 10, 8, 6, 4}));
  EXPECT_EQ(lengths(Shape(12, "16", "14"), {4, 8}), (std::vector<long double>{16, 12, 8}));
  EXPECT_EQ(lengths(Shape(12, "3", "14"), {}), (std::vector<long double>{3}));  // shorter than 4
  EXPECT_EQ(lengths(Shape(12, "16", "14"), {0, 4}), (std::vector<long double>{16}));
  EXPECT_EQ(lengths(Shape(12, "16", ""), {}), (std::vector<long double>{16}));  // a cylinder
  // Equal ends: every length is as wide as the full one, which gives the most.
  for (const TrimmedBoard& c : Shape(12, "16", "12").TrimChoices(Extended(5), {}))
    EXPECT_EQ(c.width.value(), 5.0L);
}

}  // namespace
}  // namespace brevlin

namespace brevlin {
namespace {

// 12 to 14 inches over 16 feet: a board face 6 inches from the pith is 4 inches wide from
// 2 sqrt(6^2 + 2^2) - 12 = 0.649 inch of taper, 5.19 feet off the small end, so the slab holds
// it over 10.8 feet: a 10-foot board (4.31 inches wide at its small end) gives the most.
TEST(ShortBoard, WorkedByHand) {
  const LogShape log = Shape(12, "16", "14");
  const std::optional<TrimmedBoard> board = log.ShortBoard(Extended(6), Extended(4), {});
  ASSERT_TRUE(board.has_value());
  EXPECT_EQ(board->lengthFeet.value(), 10.0L);
  EXPECT_NEAR(board->width.value(), 2 * std::sqrt(6.375L * 6.375L - 36), 1e-15L);
  // 6.53 inches out, 3 wide: clear from 11.2 feet, so only the shortest length is left.
  const std::optional<TrimmedBoard> last = log.ShortBoard(Extended(6.53L), Extended(3), {});
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->lengthFeet.value(), 4.0L);
  // Too thin anywhere, or no taper: none.
  EXPECT_FALSE(log.ShortBoard(Extended(6.9L), Extended(4), {}).has_value());
  EXPECT_FALSE(log.ShortBoard(Extended(6), Extended(4), {2, 12}).has_value());  // 10.8 < 12
  EXPECT_FALSE(Shape(12, "16", "12").ShortBoard(Extended(6), Extended(4), {}).has_value());
  EXPECT_FALSE(Shape(12, "16", "").ShortBoard(Extended(6), Extended(4), {}).has_value());
}

}  // namespace
}  // namespace brevlin
