// A plan that keeps no text only checks it: it must end each face where writing the text would.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mainform/model/face_text.h"
#include "sawlog/log_plan/log_plan.h"

namespace brevlin {
namespace {

// What an event does to a receiver: nothing, or the text of what it threw.
template <typename Event>
std::string Outcome(Event event) {
  try {
    event();
    return "";
  } catch (const Error& e) {
    return e.what();
  }
}

// Around the 64-bit range of a fraction's whole inches, both signs, and ordinary lengths.
constexpr long double kValues[] = {0,
                                   12.96875L,
                                   -3.5L,
                                   4611686018427387904.0L,  // 2^62
                                   9223372036854775807.0L,  // rounds to 2^63
                                   9223372036854775295.0L,  // just below 2^63
                                   -9223372036854775808.0L,
                                   -9.3e18L,
                                   1e19L,
                                   1e300L};

TEST(FaceTextCheck, FailsAtTheEventWhereTheTextFails) {
  for (const int item : {0, 1}) {
    const MeasureFormat format{item, '.'};
    for (const long double v : kValues) {
      SCOPED_TRACE(std::to_string(item) + " " + std::to_string(v));
      LineCollector lines;
      FaceTextWriter writer(lines, format);
      FaceTextCheck check(format);
      FaceHeader header{
          1, Extended(20), Extended(1), Extended(0), Extended(12), Extended(16), Extended(3)};
      header.CantHeight = Extended(v);
      EXPECT_EQ(Outcome([&] { check.Listing(header); }), Outcome([&] { writer.Listing(header); }));
      const PlannedBoard board{1, Extended(19), Extended(v)};
      EXPECT_EQ(Outcome([&] { check.Board(board); }), Outcome([&] { writer.Board(board); }));
      if (!MeasureTextMayFail(Extended(v), format)) {
        EXPECT_NO_THROW(FormatMeasure(Extended(v), format));
      }
    }
  }
}

// Logs whose texts fail on some faces and not on others plan alike with and without the text.
TEST(FaceTextCheck, APlanWithoutItsTextFailsAsOneWithIt) {
  const char* const diameters[] = {"20", "1e19", "9.2e18", "-1e19", "9.3e18"};
  const char* const cants[] = {"12", "0", "1e19", "-5"};
  for (const int item : {0, 1})
    for (const char* diameter : diameters)
      for (const char* cant : cants) {
        SCOPED_TRACE(std::string(diameter) + " " + cant + " " + std::to_string(item));
        SawInputs texts;
        texts.diameter = diameter;
        texts.cantWidth = cant;
        texts.minBoardWidth = "0";
        const LogPlanRequest request{{texts, kFaceImageSide, kFaceImageSide, '.'}, item, {}};
        const LogPlan numbers = LogPlan::Make(request, LogPlanKeeps::Numbers);
        const LogPlan full = LogPlan::Make(request, LogPlanKeeps::TextAndDrawings);
        ASSERT_EQ(numbers.Faces().size(), full.Faces().size());
        for (std::size_t f = 0; f < full.Faces().size(); ++f) {
          const PlannedFace& a = numbers.Faces()[f].plan;
          const PlannedFace& b = full.Faces()[f].plan;
          EXPECT_EQ(a.ErrorText(), b.ErrorText()) << f;
          ASSERT_EQ(a.Boards.size(), b.Boards.size()) << f;
          for (std::size_t i = 0; i < a.Boards.size(); ++i)
            EXPECT_EQ(a.Boards[i].Width.value(), b.Boards[i].Width.value());
        }
        const auto first = full.FirstFailure();
        EXPECT_EQ(numbers.FirstFailure().has_value(), first.has_value());
      }
}

}  // namespace
}  // namespace brevlin
