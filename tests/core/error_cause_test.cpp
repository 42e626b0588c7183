#include "mainform/model/error_cause.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "mainform/canvas/face_drawing.h"
#include "mainform/canvas/null_canvas.h"
#include "mainform/model/plan_tab.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

SawInputs Log(const char* depth, const char* thick, const char* blade, const char* minWidth,
              const char* minBlade, const char* cant) {
  return SawInputs{depth, cant, thick, blade, minWidth, minBlade};
}

// Plans every face as the window's tabs do, drawing included; the cause of the first error, if
// one ends a plan.
std::optional<ErrorCause> CauseOfPlanning(const SawInputs& inputs, char separator = '.') {
  SawModel model;
  NullCanvas canvas(392, 392);
  FaceDrawingWriter drawing(canvas);
  const PlanInputs in{inputs, 392, 392, separator};
  try {
    for (int tab = 0; tab < 4; ++tab)
      PlanTab(model, in, tab, drawing).ThrowIfFailed();
  } catch (const Error& e) {
    return LikelyCause(inputs, separator, e);
  }
  return std::nullopt;
}

TEST(LikelyCause, NamesTheBoxThatHoldsTheCause) {
  struct Case {
    const char* name;
    SawInputs inputs;
    InputBox box;
    const char* text;
  };
  const Case cases[] = {
      {"diameter 0", Log("0", "1", "0", "3", "1", "12"), InputBox::Diameter,
       "Check \"Minimum Log Diameter\": a diameter of zero leaves no log."},
      {"negative cant wider than the log", Log("20", "1", "0", "3", "1", "-25"),
       InputBox::CantWidth, "Check \"Cant width\": it is negative and wider than the log."},
      {"negative cant, diameter 0", Log("0", "1", "0", "3", "1", "-1"), InputBox::CantWidth,
       "Check \"Cant width\": it is negative and wider than the log."},
      {"board wider than the log", Log("20", "1", "0", "25", "1", "12"), InputBox::MinBoardWidth,
       "Check \"Minimum board width\": it is wider than the log's diameter."},
      {"negative board width", Log("20", "1", "0", "-21", "1", "12"), InputBox::MinBoardWidth,
       "Check \"Minimum board width\": it is wider than the log's diameter."},
      {"zero step", Log("20", "0", "0", "3", "1", "12"), InputBox::BoardThick,
       "Check \"Board Thickness\": with the blade thickness it adds up to zero or less."},
      {"zero step at the limit", Log("20", "0", "0", "20", "10", "0"), InputBox::BoardThick,
       "Check \"Board Thickness\": with the blade thickness it adds up to zero or less."},
      {"negative step", Log("20", "1", "-2", "3", "1", "12"), InputBox::BoardThick,
       "Check \"Board Thickness\": with the blade thickness it adds up to zero or less."},
      {"blade below the bed", Log("20", "1", "0", "3", "-0.5", "0"), InputBox::MinBladeHeight,
       "Check \"Minimum blade above bed\": below zero the lowest boards reach under the bed."},
      {"huge diameter", Log("1e3000", "1", "0", "3", "1", "12"), InputBox::Diameter,
       "Check \"Minimum Log Diameter\": the value is too large."},
      {"huge cant", Log("20", "1", "0", "3", "1", "-1e3000"), InputBox::CantWidth,
       "Check \"Cant width\": the value is too large."},
      {"too many thin boards", Log("20", "0.0001", "0", "3", "1", "12"), InputBox::BoardThick,
       "Check \"Board Thickness\": boards this thin are too many to list."},
      {"count beyond 64 bits", Log("20", "1e-30", "0", "3", "1", "12"), InputBox::BoardThick,
       "Check \"Board Thickness\": boards this thin are too many to list."},
      {"too large a log", Log("100000", "1", "0", "3", "1", "12"), InputBox::Diameter,
       "Check \"Minimum Log Diameter\": the log is too large to list its boards."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ErrorCause> cause = CauseOfPlanning(c.inputs);
    ASSERT_TRUE(cause.has_value()) << "no error";
    EXPECT_EQ(cause->box, c.box);
    EXPECT_EQ(cause->text, c.text);
  }
}

TEST(LikelyCause, ReadsTheBoxesWithTheGivenSeparator) {
  const std::optional<ErrorCause> cause =
      CauseOfPlanning(Log("20", "1,0", "0,00", "20,5", "1,0", "12"), ',');
  ASSERT_TRUE(cause.has_value());
  EXPECT_EQ(cause->box, InputBox::MinBoardWidth);
}

TEST(LikelyCause, ErrorsTheInputsDoNotExplainGiveNoCause) {
  const SawInputs start;
  EXPECT_EQ(LikelyCause(start, '.', WriteError("/x/Brevlin.ini")).box, InputBox::None);
  EXPECT_EQ(LikelyCause(start, '.', InvalidOperation()).text, "");
  EXPECT_EQ(LikelyCause(start, '.', DivisionByZero()).text, "");
}

}  // namespace
}  // namespace brevlin
