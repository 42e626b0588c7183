#include "sawlog/cut_sheet/cut_sheet.h"
#include "sawlog/yield/metric_yield_table.h"
#include "tests/drawing/drawn_face.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainform/model/results_sink.h"
#include "sawlog/side_view/side_view.h"

namespace brevlin {
namespace {

using Texts = std::vector<std::string>;
// The first member selects the way measures are written, 1 for fractions and 0 for decimals; the
// second is the decimal separator.
constexpr MeasureFormat kFractional{1, '.'};
constexpr MeasureFormat kDecimal{0, '.'};

// The cant is the last parameter but the second member of SawInputs. As all are strings, a change
// in either order would compile and plan a different log.
SawInputs Log(const char* depth, const char* thick, const char* blade, const char* minWidth,
              const char* minBlade, const char* cant) {
  return SawInputs{depth, cant, thick, blade, minWidth, minBlade};
}

CutSheet Sheet(const SawInputs& inputs, const std::string& length = "",
               const MeasureFormat& format = kFractional, const std::string& caseName = "") {
  const LogPlanRequest plan{
      PlanInputs{inputs, kFaceImageSide, kFaceImageSide, format.DecimalSeparator},
      format.ItemIndex,
      {length, ""}};
  return CutSheet::Make(LogPlan::Make(plan, LogPlanKeeps::TextAndDrawings),
                        CutSheetRequest{caseName});
}

// "number height width" per board.
Texts Rows(const CutSheetFace& face) {
  Texts rows;
  for (const CutSheetBoard& b : face.boards)
    rows.push_back(std::to_string(b.number) + " " + b.height + " " + b.width);
  return rows;
}

// Lists the faces in the order of the sheet, so a comparison checks the order as well as which
// faces are there.
std::vector<int> FaceNumbers(const CutSheet& sheet) {
  std::vector<int> faces;
  for (const CutSheetFace& face : sheet.faces)
    faces.push_back(face.face);
  return faces;
}

TEST(CutSheet, StartValuesListEveryFaceAsTheWindowDoes) {
  const CutSheet sheet = Sheet(SawInputs{}, "", kFractional, "Oak 20");
  EXPECT_EQ(sheet.caseName, "Oak 20");
  EXPECT_TRUE(sheet.error.empty());
  EXPECT_FALSE(sheet.HasTally());
  // Six values are entered; the seventh, the cant height, is worked out. A 12-inch cant in a
  // 20-inch log is 16 high, as 12² + 16² = 20².
  ASSERT_EQ(sheet.inputs.size(), 7u);
  Texts inputs;
  for (const CutSheetInput& input : sheet.inputs)
    inputs.push_back(input.label + ": " + input.value);
  EXPECT_EQ(inputs,
            (Texts{"Diameter: 20", "Board thickness: 1", "Blade thickness: 0", "Min board width: 3",
                   "Min blade height: 1", "Cant width: 12", "Cant height: 16"}));

  ASSERT_EQ(FaceNumbers(sheet), (std::vector<int>{1, 2, 3, 4}));
  // Opposite faces match. The cant reaches 16 / 2 = 8 inches from the centre towards faces 1 and
  // 3, which leaves 2 inches of log and one board, and 6 inches towards faces 2 and 4, which
  // leaves 4 inches and three boards. The outermost inch gives no board, as the first cut is at
  // 19.
  const Texts odd{"1 19 8 11/16"};
  const Texts even{"1 19 8 11/16", "2 18 12", "3 17 14 5/16"};
  for (const CutSheetFace& face : sheet.faces) {
    SCOPED_TRACE(face.face);
    EXPECT_FALSE(face.Failed());
    EXPECT_EQ(Rows(face), face.face % 2 ? odd : even);
    EXPECT_FALSE(face.boardFeet.has_value());
    // Without a length no board feet are stored at all, so a missing tally cannot be taken for a
    // tally of zero.
    EXPECT_FALSE(face.boards[0].boardFeet.has_value());
  }
  EXPECT_FALSE(sheet.boardFeet.has_value());
}

// The sheet's drawing of a face is the one the window's image gets, operation for operation, and
// replaying it reproduces it.
TEST(CutSheet, DrawingsAreTheWindowsFaceDrawings) {
  const CutSheet sheet = Sheet(SawInputs{});
  for (const CutSheetFace& face : sheet.faces) {
    SCOPED_TRACE(face.face);
    const std::vector<DrawOp> window = brevlin::test::DrawFace(SawInputs{}, face.face).ops;
    EXPECT_EQ(face.drawing.Ops(), window);
    EXPECT_EQ(face.drawing.Width(), 392);

    // Replaying into a second recorder shows that the stored operations are complete: nothing gets
    // lost or changed on the way through Replay.
    RecordingCanvas replayed(392, 392);
    Replay(face.drawing.Ops(), replayed);
    EXPECT_EQ(replayed.Ops(), window);
  }
}

TEST(CutSheet, FlatSawingGivesFaceOneOnly) {
  // A cant width of 0 asks for flat sawing, where the whole log is cut from one side.
  const CutSheet sheet = Sheet(Log("20", "1", "0.125", "3", "1", "0"), "", kDecimal);
  ASSERT_EQ(FaceNumbers(sheet), (std::vector<int>{1}));
  const Texts rows = Rows(sheet.faces[0]);
  ASSERT_EQ(rows.size(), 16u);
  EXPECT_EQ(rows.front(), "1 19.0 8.7");
  // Each board takes 1 + 0.125 inches, so board 16 is at 19 - 15 x 1.125 = 2.125, listed as 2.1.
  EXPECT_EQ(rows.back(), "16 2.1 8.7");
}

// Board feet = thickness x listed width x length / 12, one decimal, halves away from zero; totals
// add the unrounded values.
struct TallyCase {
  const char* name;
  SawInputs inputs;
  const char* length;
  char separator;
  Texts oddFace, evenFace;  // board feet of each board
  const char *oddTotal, *evenTotal, *logTotal;
};

const TallyCase kTallyCases[] = {
    {"start values, 8 ft",
     SawInputs{},
     "8",
     '.',
     {"5.8"},
     {"5.8", "8.0", "9.5"},
     "5.8",
     "23.3",
     "58.3"},
    {"one foot", SawInputs{}, "1", '.', {"0.7"}, {"0.7", "1.0", "1.2"}, "0.7", "2.9", "7.3"},
    {"comma separator",
     Log("20", "1", "0", "3", "1", "12"),
     " 9,0 ",
     ',',
     {"6,5"},
     {"6,5", "9,0", "10,7"},
     "6,5",
     "26,3",
     "65,6"},
    {"square cant, 10 ft",
     Log("20", "1", "0.125", "3", "1", "25"),
     "10",
     '.',
     {"6.0", "9.5"},
     {"6.0", "9.5"},
     "15.6",
     "15.6",
     "62.3"},
};

TEST(CutSheet, BoardFeetTally) {
  for (const TallyCase& c : kTallyCases) {
    SCOPED_TRACE(c.name);
    // The separator is used both for reading the length and for writing the board feet.
    const CutSheet sheet = Sheet(c.inputs, c.length, MeasureFormat{0, c.separator});
    ASSERT_TRUE(sheet.HasTally());
    ASSERT_EQ(sheet.faces.size(), 4u);
    for (const CutSheetFace& face : sheet.faces) {
      SCOPED_TRACE(face.face);
      Texts feet;
      for (const CutSheetBoard& b : face.boards)
        feet.push_back(sheet.BoardFeetText(b.boardFeet.value()));
      const bool odd = face.face % 2 == 1;
      EXPECT_EQ(feet, odd ? c.oddFace : c.evenFace);
      EXPECT_EQ(sheet.BoardFeetText(face.boardFeet.value()), odd ? c.oddTotal : c.evenTotal);
    }
    EXPECT_EQ(sheet.BoardFeetText(sheet.boardFeet.value()), c.logTotal);
  }
}

TEST(CutSheet, BoardFeetOfAWholeWidthAreExact) {
  const CutSheet sheet = Sheet(SawInputs{}, "8");
  // The comparison is exact on purpose: 1 x 12 x 8 / 12 has no remainder, so any deviation would
  // come from the order or precision of the calculation. Board 2 of face 2 is used because its
  // width is a whole 12 inches.
  EXPECT_EQ(sheet.faces[1].boards[1].boardFeet->value(), 8.0L);  // 1 x 12 x 8 / 12
  EXPECT_EQ(sheet.logLength, "8");
}

// When error is set, tally and feet are not looked at.
struct LengthCase {
  const char* text;
  bool tally;
  long double feet;
  const char* error;  // nullptr: accepted
};

// Whole feet from 1 to 40, as the log rules scale them; nothing else makes a sheet.
constexpr const char* kRefused = "The log length must be a whole number of feet from 1 to 40";
const LengthCase kLengthCases[] = {
    {"", false, 0, nullptr},        {"   ", false, 0, nullptr},     {"8", true, 8, nullptr},
    {" 16.0\t", true, 16, nullptr}, {"1", true, 1, nullptr},        {"40", true, 40, nullptr},
    {"12.5", false, 0, kRefused},   {"0.5", false, 0, kRefused},    {"41", false, 0, kRefused},
    {"1000", false, 0, kRefused},   {"1e-3", false, 0, kRefused},   {"0", false, 0, kRefused},
    {"-4", false, 0, kRefused},     {"eight", false, 0, kRefused},  {"8,5", false, 0, kRefused},
    {"8 ft", false, 0, kRefused},   {"1e4000", false, 0, kRefused}, {"1e5000", false, 0, kRefused},
    {"inf", false, 0, kRefused},    {"nan", false, 0, kRefused},
};

TEST(CutSheet, LogLengthIsWholeFeetFromOneToFortyOrNothing) {
  for (const LengthCase& c : kLengthCases) {
    SCOPED_TRACE(c.text);
    if (c.error != nullptr) {
      try {
        ParseLogLength(c.text, '.');
        ADD_FAILURE() << "accepted";
      } catch (const InputRefused& e) {
        EXPECT_STREQ(e.what(), c.error);
      }
      EXPECT_THROW(Sheet(SawInputs{}, c.text), InputRefused);
      continue;
    }
    const std::optional<Extended> feet = ParseLogLength(c.text, '.');
    ASSERT_EQ(feet.has_value(), c.tally);
    if (feet) {
      EXPECT_EQ(feet->value(), c.feet);
    }
    EXPECT_EQ(Sheet(SawInputs{}, c.text).HasTally(), c.tally);
  }
}

// The log rules scale every length the sheet takes.
struct ScaleCase {
  const char* length;
  int scaledFeet;  // 0: no scale
  const char* noScale;
};

const ScaleCase kScaleCases[] = {
    {"", 0, ""}, {"8", 8, ""}, {" 16.0 ", 16, ""}, {"1", 1, ""}, {"40", 40, ""},
};

TEST(CutSheet, TheScaleNeedsAWholeNumberOfFeetFromOneToForty) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.length);
    const CutSheet sheet = Sheet(SawInputs{}, c.length);
    EXPECT_EQ(sheet.noScale, c.noScale);
    // Asserted because the checks after it read the yield.
    ASSERT_EQ(sheet.yield.has_value(), c.scaledFeet != 0);
    if (!sheet.yield)
      continue;
    EXPECT_EQ(sheet.yield->LengthFeet, c.scaledFeet);
    // The yield's tally is the sheet's own.
    EXPECT_EQ(sheet.yield->BoardFeet.value(), sheet.boardFeet->value());
    ASSERT_TRUE(sheet.yield->Cant.has_value());
    EXPECT_TRUE(sheet.yield->Scale.Doyle.has_value());
  }
}

TEST(CutSheet, AFaceInErrorKeepsTheScaleButNoTotal) {
  // Too wide a minimum board: faces 3 and 4 cannot be planned.
  const CutSheet sheet = Sheet(Log("20", "1", "0", "30", "1", "12"), "8");
  EXPECT_FALSE(sheet.boardFeet.has_value());
  ASSERT_TRUE(sheet.yield.has_value());
  EXPECT_FALSE(sheet.yield->Whole());
  // Doyle depends on the diameter and the length alone, (20 - 4)² x 8 / 16 = 128, so a failed face
  // does not change it.
  EXPECT_EQ(sheet.yield->Scale.Doyle, 128);
}

TEST(CutSheet, InputsThatCannotBeReadHaveNoScale) {
  const CutSheet sheet = Sheet(Log("20", "1.0", "0.00", "3.0", "1.0", "-25"), "8");
  EXPECT_FALSE(sheet.error.empty());
  EXPECT_FALSE(sheet.yield.has_value());
}

// The value is that of the sheet's own yield, and only a sheet with a yield has one.
TEST(CutSheet, PricesValueTheSheetsYield) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,1,,0.95,\ncant,,,0.60,\nlog,,,350,doyle\n");
  const struct {
    const char* length;
    bool valued;
  } cases[] = {{"12", true}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    const LogPlanRequest request{PlanInputs{SawInputs{}, kFaceImageSide, kFaceImageSide, '.'},
                                 kFractional.ItemIndex,
                                 {c.length, ""}};
    const LogPlan plan = LogPlan::Make(request, LogPlanKeeps::TextAndDrawings);
    const CutSheet sheet = CutSheet::Make(plan, CutSheetRequest{"", false, prices});
    ASSERT_EQ(sheet.value.has_value(), c.valued);
    if (!sheet.value)
      continue;
    const PlanValue expected = PlanValueOf(plan, *sheet.yield, prices);
    EXPECT_EQ(sheet.value->Total->value(), expected.Total->value());
    EXPECT_EQ(sheet.value->Margin->value(), expected.Margin->value());
    EXPECT_EQ(sheet.value->Faces.size(), sheet.faces.size());
  }
  EXPECT_FALSE(Sheet(SawInputs{}, "12").value.has_value());  // no prices, no value
}

TEST(CutSheet, FaceWithNoBoardsSaysSoAndIsStillDrawn) {
  // A 4-inch cant in a 20-inch log is about 19.6 inches high, which leaves 0.2 inch of log above
  // it on faces 1 and 3 and no room for a board. Faces 2 and 4 have 8 inches and take seven
  // boards, from 19 down to 13.
  const CutSheet sheet = Sheet(Log("20", "1.0", "0.00", "3.0", "1.0", "4"), "8", kDecimal);
  ASSERT_EQ(sheet.faces.size(), 4u);
  for (const CutSheetFace& face : sheet.faces) {
    SCOPED_TRACE(face.face);
    EXPECT_FALSE(face.Failed());
    EXPECT_FALSE(face.drawing.Ops().empty());
    if (face.face % 2 == 1) {
      EXPECT_TRUE(face.boards.empty());
      // An empty face has a tally of zero, not a missing one. That keeps the log total below
      // available, unlike for a face that failed.
      EXPECT_EQ(face.boardFeet->value(), 0.0L);
    } else {
      const Texts rows = Rows(face);
      ASSERT_EQ(rows.size(), 7u);
      EXPECT_EQ(rows.front(), "1 19.0 8.7");
      EXPECT_EQ(rows.back(), "7 13.0 19.1");
    }
  }
  EXPECT_TRUE(sheet.boardFeet.has_value());
}

// Faces 2 and 4 list too many boards; faces 1 and 3 none. The failed faces carry the message in
// place of any cut, and the sheet goes on; a log total would leave them out, so there is none.
TEST(CutSheet, AnErrorStandsInItsFacesPlace) {
  // The count fits the geometry: the log is at least 3 inches wide up to 9.887 inches from its
  // centre, the cant reaches 0.25, and 9.637 / 0.0009 gives 10707 whole boards.
  const CutSheet sheet = Sheet(Log("20", "0.0009", "0", "3", "1", "0.5"), "8");
  ASSERT_EQ(FaceNumbers(sheet), (std::vector<int>{1, 2, 3, 4}));
  for (const CutSheetFace& face : sheet.faces) {
    SCOPED_TRACE(face.face);
    EXPECT_TRUE(face.boards.empty());
    if (face.face % 2 == 0) {
      EXPECT_EQ(face.error, "Too many boards to list: 10707");
      // A failed face keeps no drawing, while a face that merely has no boards is still drawn.
      EXPECT_TRUE(face.drawing.Ops().empty());
      EXPECT_FALSE(face.boardFeet.has_value());
    } else {
      EXPECT_FALSE(face.Failed());
      EXPECT_FALSE(face.drawing.Ops().empty());
    }
  }
  EXPECT_FALSE(sheet.boardFeet.has_value());
}

TEST(CutSheet, InputsThatCannotBeReadPlanNoFace) {
  const CutSheet sheet = Sheet(Log("20", "1.0", "0.00", "3.0", "1.0", "-25"), "8");
  EXPECT_EQ(sheet.error, "Invalid floating point operation");
  EXPECT_TRUE(sheet.faces.empty());
  // Without a plan there is no cant height to show, so only the six entered values are listed, as
  // they were typed. They stay on the sheet so that the reader can find the wrong one.
  ASSERT_EQ(sheet.inputs.size(), 6u);
  EXPECT_EQ(sheet.inputs[5].label + ": " + sheet.inputs[5].value, "Cant width: -25");
  EXPECT_FALSE(sheet.boardFeet.has_value());

  // A zero diameter stops the planning in another way, and its own message must come through.
  EXPECT_EQ(Sheet(Log("0", "1", "0", "3", "1", "12")).error, "Floating point division by zero");
}

}  // namespace
}  // namespace brevlin

namespace brevlin {
namespace {

CutSheet TaperedSheet(const SawInputs& inputs, const char* length, const char* largeEnd) {
  const LogPlanRequest plan{PlanInputs{inputs, kFaceImageSide, kFaceImageSide, '.'},
                            kDecimal.ItemIndex,
                            {length, largeEnd}};
  return CutSheet::Make(LogPlan::Make(plan, LogPlanKeeps::TextAndDrawings), CutSheetRequest{});
}

// 20 to 23 inches: the small end is raised 1.5 inches, and every height is the face plan's plus
// the raise, as the mill's scale reads it; each board is listed at its edged width and trimmed
// length, and its board feet are of those. A cylinder's sheet has no raise and its heights and
// widths are the plan's.
TEST(CutSheet, ATaperedLogsHeightsIncludeTheRaise) {
  const CutSheet cylinder = TaperedSheet(SawInputs{}, "16", "");
  const CutSheet tapered = TaperedSheet(SawInputs{}, "16", "23");
  EXPECT_FALSE(cylinder.raise.has_value());
  ASSERT_TRUE(tapered.raise.has_value());
  EXPECT_EQ(tapered.raise->value(), 1.5L);
  EXPECT_EQ(tapered.inputs.back().label, "Large end");
  EXPECT_EQ(tapered.inputs.back().value, "23.0");
  EXPECT_EQ(tapered.inputs.size(), cylinder.inputs.size() + 1);
  const LogPlan plan = LogPlan::Make({PlanInputs{SawInputs{}}, kDecimal.ItemIndex, {"16", "23"}},
                                     LogPlanKeeps::TextAndDrawings);
  ASSERT_EQ(tapered.faces.size(), plan.Faces().size());
  for (std::size_t f = 0; f < plan.Faces().size(); ++f) {
    const std::vector<PlannedBoard>& boards = plan.Faces()[f].plan.Boards;
    const std::vector<LogBoard> sold = plan.Boards(plan.Faces()[f]);
    ASSERT_EQ(tapered.faces[f].boards.size(), sold.size());
    for (std::size_t b = 0; b < sold.size(); ++b) {
      const CutSheetBoard& listed = tapered.faces[f].boards[b];
      std::string width = FormatMeasure(sold[b].width, kDecimal) + ", " +
                          std::to_string(Trunc64(*sold[b].lengthFeet)) + " ft";
      if (sold[b].isShort)
        width += ", short, from " + std::to_string(16 - Trunc64(*sold[b].lengthFeet)) + " ft";
      EXPECT_EQ(listed.width, width);
      EXPECT_EQ(listed.height, FormatMeasure(sold[b].planned.Height + Extended(1.5L), kDecimal));
      EXPECT_EQ(listed.boardFeet->value(),
                (sold[b].thickness * sold[b].width * *sold[b].lengthFeet / Extended(12)).value());
      if (b >= boards.size())
        continue;
      EXPECT_EQ(cylinder.faces[f].boards[b].height, FormatMeasure(boards[b].Height, kDecimal));
      EXPECT_EQ(cylinder.faces[f].boards[b].width, FormatMeasure(boards[b].Width, kDecimal));
    }
    EXPECT_GT(sold.size(), boards.size());  // 3 inches of taper give each slab short boards
  }
  ASSERT_TRUE(tapered.yield && tapered.yield->Volume);
  EXPECT_EQ(tapered.boardFeet->value(), tapered.yield->BoardFeet.value());
  EXPECT_GE(tapered.boardFeet->value(), cylinder.boardFeet->value());
  EXPECT_FALSE(cylinder.yield->Volume.has_value());
  // A large end the log cannot have is refused as a bad length is.
  EXPECT_THROW(TaperedSheet(SawInputs{}, "16", "19"), InputRefused);
  EXPECT_THROW(TaperedSheet(SawInputs{}, "", "23"), InputRefused);
}

// The sheet of a window in millimetres is the inch sheet's log: the same boards, each length
// along the log in metres to the centimetre and each volume in cubic metres; the metric scales in
// the rules' place, of a log of any length; no value, whose prices are per board foot.
TEST(CutSheet, InMillimetresLengthsInMetresAndVolumesInCubicMetres) {
  const PriceList prices = PriceList::Parse(
      "item,thickness,min_width,price,rule\nboard,1,,0.95,\ncant,,,0.60,\nlog,,,350,doyle\n");
  const auto sheet = [&prices](Units units, const char* length) {
    LogPlanRequest request{PlanInputs{SawInputs{}}, kDecimal.ItemIndex, {length, "23"}};
    request.units = units;
    return CutSheet::Make(LogPlan::Make(request, LogPlanKeeps::TextAndDrawings),
                          CutSheetRequest{"", false, prices});
  };
  const CutSheet inches = sheet(Units::Inches, "16");
  const CutSheet metric = sheet(Units::Millimetres, "16");
  EXPECT_EQ(inches.logLengthText, "16 ft");
  EXPECT_EQ(metric.logLengthText, "4.88 m");
  ASSERT_EQ(metric.faces.size(), inches.faces.size());
  std::size_t shortBoards = 0;
  for (std::size_t f = 0; f < metric.faces.size(); ++f) {
    ASSERT_EQ(metric.faces[f].boards.size(), inches.faces[f].boards.size());
    for (std::size_t b = 0; b < metric.faces[f].boards.size(); ++b) {
      const CutSheetBoard& mm = metric.faces[f].boards[b];
      const CutSheetBoard& in = inches.faces[f].boards[b];
      EXPECT_EQ(mm.boardFeet->value(), in.boardFeet->value());
      EXPECT_EQ(metric.VolumeText(*mm.boardFeet),
                FixedText(*in.boardFeet * Extended(kCubicMetresPerBoardFoot), 3, '.'));
      // "221.4, 4.88 m" for "8.7, 16 ft"; a short board's start too.
      EXPECT_EQ(mm.width.find(" ft"), std::string::npos) << mm.width;
      EXPECT_NE(mm.width.find(" m"), std::string::npos) << mm.width;
      shortBoards += mm.width.find("short, from") != std::string::npos;
    }
  }
  EXPECT_GT(shortBoards, 0u);
  EXPECT_EQ(inches.faces[0].boards[0].width, "8.7, 16 ft");
  EXPECT_EQ(metric.faces[0].boards[0].width, "221.4, 4.88 m");
  EXPECT_EQ(inches.VolumeText(*inches.boardFeet), inches.BoardFeetText(*inches.boardFeet));
  EXPECT_STREQ(metric.VolumeWords(), "m3");
  EXPECT_TRUE(inches.yield && inches.value && !inches.metricYield);
  EXPECT_TRUE(metric.metricYield && !metric.yield && !metric.value);
  // 4.2 m is no whole number of feet, which the inch rules would refuse.
  const CutSheet metres = sheet(Units::Millimetres, "13.779527559055118110");
  EXPECT_EQ(metres.logLengthText, "4.20 m");
  EXPECT_TRUE(metres.metricYield && metres.noScale.empty());
  EXPECT_THROW(sheet(Units::Inches, "13.779527559055118110"), InputRefused);
}

// Each face of a tapered log's sheet carries the side view the SVG is drawn from, from the same
// plan; a cylinder's sheet and a face in error carry none.
TEST(CutSheet, ATaperedLogsFacesCarryTheirSideView) {
  const LogPlan plan = LogPlan::Make({PlanInputs{SawInputs{}}, kDecimal.ItemIndex, {"16", "23"}},
                                     LogPlanKeeps::TextAndDrawings);
  const CutSheet tapered = CutSheet::Make(plan, CutSheetRequest{});
  ASSERT_EQ(tapered.faces.size(), plan.Faces().size());
  for (std::size_t f = 0; f < plan.Faces().size(); ++f) {
    RecordingCanvas side(SideViewSizeOf(plan).width, SideViewSizeOf(plan).height);
    DrawSideView(plan, plan.Faces()[f], side);
    EXPECT_EQ(tapered.faces[f].sideView.Width(), side.Width());
    EXPECT_EQ(tapered.faces[f].sideView.Height(), side.Height());
    EXPECT_EQ(tapered.faces[f].sideView.Ops(), side.Ops());
  }
  for (const CutSheetFace& face : TaperedSheet(SawInputs{}, "16", "").faces) {
    EXPECT_EQ(face.sideView.Width(), 0);
    EXPECT_TRUE(face.sideView.Ops().empty());
  }
  const CutSheet failed = TaperedSheet(Log("20", "0.0009", "0", "3", "1", "0.5"), "8", "23");
  ASSERT_TRUE(failed.faces.at(1).Failed());
  EXPECT_EQ(failed.faces[1].sideView.Width(), 0);
  EXPECT_TRUE(failed.faces[1].sideView.Ops().empty());
}

}  // namespace
}  // namespace brevlin
