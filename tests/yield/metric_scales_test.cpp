#include <gtest/gtest.h>

#include <optional>

#include "sawlog/log_rules/hoppus.h"
#include "sawlog/log_rules/jas_scale.h"
#include "sawlog/log_rules/metric_measure.h"
#include "sawlog/log_rules/round_log_volume.h"

namespace brevlin {
namespace {

long double Thousandths(Extended x) {
  return RoundToThousandth(x).value();
}

// The revised scale's published worked examples, and the original scale on the same logs: the
// 35 cm example is scaled as given (a measured 35.0 cm would scale as 34 cm).
TEST(JasScale, MatchesThePublishedExamples) {
  struct Case {
    int diameter;
    long double length;
    long double jas;
    long double revised;
  };
  for (const Case& c : {Case{35, 10.4L, 1.502L, 1.455L}, Case{26, 13.4L, 1.247L, 1.104L},
                        Case{60, 10.4L, 4.128L, 4.128L}, Case{20, 5.9L, 0.236L, 0.236L},
                        Case{20, 6.0L, 0.265L, 0.255L}}) {
    EXPECT_NEAR(JasCubicMetres(c.diameter, Extended(c.length)).value(), c.jas, 1e-12L)
        << c.diameter << " cm x " << c.length << " m";
    EXPECT_NEAR(RevisedJasCubicMetres(c.diameter, Extended(c.length)).value(), c.revised, 1e-12L)
        << c.diameter << " cm x " << c.length << " m";
  }
}

// The revised factor changes at the class boundaries 28/30 and 58/60 cm.
TEST(JasScale, RevisedFactorFollowsTheDiameterClass) {
  const Extended length(10.0L);  // taper term (10 - 4) / 2 = 3 cm
  EXPECT_NEAR(RevisedJasCubicMetres(28, length).value(), 0.888L, 1e-12L);  // 29.8^2
  EXPECT_NEAR(RevisedJasCubicMetres(30, length).value(), 1.050L, 1e-12L);  // 32.4^2
  EXPECT_NEAR(RevisedJasCubicMetres(58, length).value(), 3.648L, 1e-12L);  // 60.4^2
  EXPECT_NEAR(RevisedJasCubicMetres(60, length).value(), 3.969L, 1e-12L);  // 63^2
}

TEST(JasScale, MeasuresRoundDownToTheirClasses) {
  struct Case {
    long double cm;
    std::optional<int> scaled;
  };
  for (const Case& c : {Case{0.99L, std::nullopt}, Case{1.0L, 1}, Case{13.99L, 13}, Case{14.0L, 14},
                        Case{15.99L, 14}, Case{35.0L, 34}, Case{29.9999999999L, 30},
                        Case{29.99L, 28}, Case{-3.0L, std::nullopt},
                        Case{2147483646.0L, 2147483646}, Case{2147483647.5L, std::nullopt},
                        Case{2.54e19L, std::nullopt}, Case{1e300L, std::nullopt}})
    EXPECT_EQ(JasScaleDiameter(Extended(c.cm)), c.scaled) << c.cm << " cm";
  EXPECT_NEAR(JasScaleLength(Extended(10.46L)).value(), 10.4L, 1e-15L);
  EXPECT_NEAR(JasScaleLength(Extended(13.4L)).value(), 13.4L, 1e-15L);
  // 4.2 m typed, carried in feet and brought back a hair short, stays 4.2 m.
  EXPECT_NEAR(JasScaleLength(Extended(4.2L / 0.3048L * 0.3048L)).value(), 4.2L, 1e-15L);
}

// Brereton's figure from its formula (40 cm x 5 m: 0.628 m3), and the three two-end formulas on
// a tapered log, where they must order Smalian > frustum > Huber.
TEST(RoundLogVolume, MatchesTheFormulas) {
  EXPECT_EQ(Thousandths(BreretonCubicMetres(Extended(40), Extended(40), Extended(5))), 0.628L);
  EXPECT_EQ(Thousandths(BreretonCubicMetres(Extended(36), Extended(44), Extended(5.008L))), 0.628L);
  EXPECT_NEAR(HuberCubicMetres(Extended(40), Extended(5)).value(), 0.62832L, 1e-15L);
  const Extended small(30), large(40), length(5);
  const long double smalian = SmalianCubicMetres(small, large, length).value();
  const long double frustum = FrustumCubicMetres(small, large, length).value();
  const long double huber = HuberCubicMetres(Extended(35), length).value();
  EXPECT_NEAR(smalian, 0.490875L, 1e-15L);
  EXPECT_NEAR(frustum, 0.48432886742842641L, 1e-15L);
  EXPECT_NEAR(huber, 0.4810575L, 1e-15L);
  EXPECT_GT(smalian, frustum);
  EXPECT_GT(frustum, huber);
  // Without taper every formula is the cylinder (the trade's factor stands for pi / 4).
  EXPECT_NEAR(FrustumCubicMetres(large, large, length).value(),
              SmalianCubicMetres(large, large, length).value(), 1e-5L);
}

// A hoppus measure is pi / 4 of the true volume, in either unit.
TEST(Hoppus, IsAQuarterGirthMeasure) {
  EXPECT_NEAR(HoppusCubicMetres(Extended(100), Extended(5)).value(), 0.3125L, 1e-15L);
  EXPECT_NEAR(HoppusFeet(Extended(48), Extended(12)).value(), 12.0L, 1e-15L);
  const Extended girth = GirthOf(Extended(40));
  const long double trueVolume =
      FrustumCubicMetres(Extended(40), Extended(40), Extended(5)).value();
  EXPECT_NEAR(HoppusCubicMetres(girth, Extended(5)).value() / trueVolume, 0.785398163L, 1e-9L);
  // 1 hoppus foot = 4 / pi cubic feet: a 12-inch log 10 ft long holds 7.854 cubic feet.
  EXPECT_NEAR(HoppusFeet(GirthOf(Extended(12)), Extended(10)).value(), 6.1685L, 1e-4L);
}

}  // namespace
}  // namespace brevlin
