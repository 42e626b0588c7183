#include "mainform/model/log_shape.h"

#include <gtest/gtest.h>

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
      {"0", "", "The log length must be a positive number of feet up to 1000, not '0'"},
      {"1000.5", "", "The log length must be a positive number of feet up to 1000, not '1000.5'"},
      {"16", "11.9",
       "The large end must be a diameter no smaller than the small end's, not '11.9'"},
      {"16", "14in",
       "The large end must be a diameter no smaller than the small end's, not '14in'"},
      {"16", "nan", "The large end must be a diameter no smaller than the small end's, not 'nan'"},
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
  const LogShape comma = Shape(12, "16,5", "13,5", ',');
  EXPECT_EQ(comma.LengthFeet()->value(), 16.5L);
  EXPECT_EQ(comma.LargeEnd()->value(), 13.5L);
}

// A large end no arithmetic can square is a checked overflow, never a wrong volume.
TEST(LogShape, AHugeLargeEndOverflowsLoudly) {
  const LogShape huge = LogShape::Read(Extended(12), LogInputs{"16", "1e3000"}, '.');
  EXPECT_THROW(huge.CubicFeet(), Overflow);
  EXPECT_EQ(Shape(12, "16", "1e300").DiameterAt(Extended(0)).value(), 12.0L);
}

}  // namespace
}  // namespace brevlin
