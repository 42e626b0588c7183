#include <gtest/gtest.h>

#include <optional>

#include "mainform/model/format_measure.h"
#include "mainform/model/input_check.h"
#include "mainform/model/input_hint.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/model/units.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

// The factors are the exact definitions, so their products are the published equivalents.
TEST(Units, ConvertByTheExactFactors) {
  struct Case {
    Quantity quantity;
    long double held;
    long double metric;
  };
  for (const Case& c :
       {Case{Quantity::Section, 1.0L, 25.4L}, Case{Quantity::Section, 12.0L, 304.8L},
        Case{Quantity::LogLength, 16.0L, 4.8768L},
        Case{Quantity::LumberVolume, 1000.0L, 2.359737216L},
        Case{Quantity::LogVolume, 1.0L, 0.028316846592L},
        Case{Quantity::PricePerVolume, 2.359737216L, 1000.0L},
        Case{Quantity::Percent, 37.5L, 37.5L}}) {
    const int q = static_cast<int>(c.quantity);
    EXPECT_NEAR(ToShown(Units::Millimetres, c.quantity, Extended(c.held)).value(), c.metric,
                1e-15L * c.metric)
        << q;
    EXPECT_NEAR(ToHeld(Units::Millimetres, c.quantity, Extended(c.metric)).value(), c.held,
                1e-15L * c.held)
        << q;
    EXPECT_EQ(ToShown(Units::Inches, c.quantity, Extended(c.held)).value(), c.held) << q;
  }
  // A board foot is 144 cubic inches; a cubic foot 12 board feet.
  EXPECT_NEAR(kCubicMetresPerBoardFoot, 144 * 0.0254L * 0.0254L * 0.0254L, 1e-18L);
  EXPECT_NEAR(kCubicMetresPerCubicFoot, 12 * kCubicMetresPerBoardFoot, 1e-18L);
}

TEST(Units, NamesAndLabels) {
  EXPECT_EQ(UnitsOfName("mm"), Units::Millimetres);
  EXPECT_EQ(UnitsOfName("IN"), Units::Inches);
  EXPECT_EQ(UnitsOfName("cm"), std::nullopt);
  EXPECT_EQ(UnitsOfName(""), std::nullopt);
  EXPECT_STREQ(QuantityLabel(Units::Millimetres, Quantity::LogLength), "m");
  EXPECT_STREQ(QuantityLabel(Units::Inches, Quantity::LumberVolume), "bf");
  EXPECT_STREQ(QuantityLabel(Units::Millimetres, Quantity::PricePerVolume), "$/m3");
}

// Millimetres to the tenth with the user's separator, or to the whole millimetre; inches as ever.
TEST(Units, MeasureTextInMillimetres) {
  struct Case {
    long double inches;
    const char* decimal;
    const char* whole;
  };
  for (const Case& c :
       {Case{12.25L, "311.2", "311"}, Case{1.0L, "25.4", "25"}, Case{0.0L, "0.0", "0"},
        Case{-0.01L, "-0.3", "0"}, Case{-1.0L, "-25.4", "-25"}, Case{0.5L / 25.4L, "0.5", "1"},
        Case{600.0L / 25.4L, "600.0", "600"}}) {
    EXPECT_EQ(FormatMeasure(Extended(c.inches), {0, '.', Units::Millimetres}), c.decimal)
        << c.inches;
    EXPECT_EQ(FormatMeasure(Extended(c.inches), {1, '.', Units::Millimetres}), c.whole) << c.inches;
  }
  EXPECT_EQ(FormatMeasure(Extended(12.25L), {0, ',', Units::Millimetres}), "311,2");
  EXPECT_EQ(FormatMeasure(Extended(12.25L), {1, ',', Units::Inches}), "12 1/4");
}

// Where the text may fail is said, and where it is said not to, it does not.
TEST(Units, MeasureTextFailsOnlyWhereSaid) {
  for (const int item : {0, 1})
    for (const long double inches : {1e10L, 1e17L, 1e18L, 1e300L, 1e4931L}) {
      const MeasureFormat format{item, '.', Units::Millimetres};
      if (!MeasureTextMayFail(Extended(inches), format))
        EXPECT_NO_THROW(FormatMeasure(Extended(inches), format)) << item << " " << inches;
      else
        EXPECT_TRUE(item == 1 || inches > 1e4000L) << item << " " << inches;
    }
  EXPECT_THROW(FormatMeasure(Extended(1e4931L), {0, '.', Units::Millimetres}), Overflow);
}

// A switch of the window's units keeps each box's value: a number is the same length in the
// other units, and back again; a text that is no number is left for the box to mark.
TEST(Units, ASwitchedBoxKeepsItsValue) {
  struct Case {
    const char* text;
    Units from;
    Quantity quantity;
    char separator;
    const char* switched;
  };
  for (const Case& c : {
           Case{"24", Units::Inches, Quantity::Section, '.', "609.6"},
           Case{"0.125", Units::Inches, Quantity::Section, '.', "3.175"},
           Case{"1,5", Units::Inches, Quantity::Section, ',', "38,1"},
           Case{"16", Units::Inches, Quantity::LogLength, '.', "4.8768"},
           Case{"609.6", Units::Millimetres, Quantity::Section, '.', "24"},
           Case{"4.8768", Units::Millimetres, Quantity::LogLength, '.', "16"},
           Case{"abc", Units::Inches, Quantity::Section, '.', "abc"},
           Case{"", Units::Millimetres, Quantity::LogLength, '.', ""},
       }) {
    const Units to = c.from == Units::Inches ? Units::Millimetres : Units::Inches;
    const std::string switched = SwitchedText(c.text, c.from, to, c.quantity, c.separator);
    EXPECT_EQ(switched, c.switched) << c.text;
    EXPECT_EQ(SwitchedText(switched, to, c.from, c.quantity, c.separator), c.text) << c.text;
  }
}

// A value that has no short text in the other units comes back as it was typed: 3 m is a long
// number of feet, and those feet switched back are 3 m, not 2.9999999999999999998 (a list's cells
// typed in millimetres are held in inches and shown in millimetres again).
TEST(Units, ASwitchThereAndBackGivesTheTypedText) {
  for (const auto& [text, quantity] :
       {std::pair{"3", Quantity::LogLength}, std::pair{"4.2", Quantity::LogLength},
        std::pair{"600", Quantity::Section}, std::pair{"0.5", Quantity::Section}}) {
    const std::string inches = SwitchedText(text, Units::Millimetres, Units::Inches, quantity, '.');
    EXPECT_EQ(SwitchedText(inches, Units::Inches, Units::Millimetres, quantity, '.'), text)
        << text << " via " << inches;
  }
}

// Back in inches a box shows a value a user can read: a whole millimetre's long inch text is
// rounded to the thousandth, an inch value that is exact in a few decimals stays exact.
TEST(Units, ABoxSwitchedToInchesShowsARoundedText) {
  struct Case {
    const char* text;
    Quantity quantity;
    char separator;
    const char* inches;
  };
  for (const Case& c : {
           Case{"600", Quantity::Section, '.', "23.622"},
           Case{"25", Quantity::Section, '.', "0.984"},
           Case{"2", Quantity::Section, '.', "0.079"},
           Case{"0,5", Quantity::Section, ',', "0,02"},
           Case{"609.6", Quantity::Section, '.', "24"},
           Case{"1.5875", Quantity::Section, '.', "0.0625"},    // 1/16 in
           Case{"0.79375", Quantity::Section, '.', "0.03125"},  // 1/32 in
           Case{"0.0001", Quantity::Section, '.', "0"},         // exponent form
           Case{"4.2", Quantity::LogLength, '.', "13.78"},
           Case{"4.8768", Quantity::LogLength, '.', "16"},
           Case{"1e300", Quantity::Section, '.', nullptr},  // too large to round: exact
           Case{"abc", Quantity::Section, '.', "abc"},
       }) {
    const std::string exact =
        SwitchedText(c.text, Units::Millimetres, Units::Inches, c.quantity, c.separator);
    EXPECT_EQ(SwitchedBoxText(c.text, Units::Millimetres, Units::Inches, c.quantity, c.separator),
              c.inches != nullptr ? std::string(c.inches) : exact)
        << c.text;
  }
  // Into millimetres every inch value is exact, as SwitchedText gives it.
  EXPECT_EQ(SwitchedBoxText("23.622", Units::Inches, Units::Millimetres, Quantity::Section, '.'),
            "599.9988");
}

// A length typed in metres is checked as the plan takes it, and refused in metres as typed.
TEST(Units, ALengthInMetresIsRefusedInMetres) {
  EXPECT_FALSE(ParseMetresLogLength("  ", '.').has_value());
  EXPECT_EQ(ParseMetresLogLength("3,048", ',')->value(), 10.0L);
  EXPECT_NEAR(ParseMetresLogLength("4.2", '.')->value(), 4.2L / 0.3048L, 1e-15L);
  for (const char* refused : {"0", "-1", "305", "four", "1e4000"}) {
    try {
      ParseMetresLogLength(refused, '.');
      ADD_FAILURE() << refused;
    } catch (const InputRefused& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("The log length must be a positive number of metres up to 304.8, "
                            "not '") +
                    refused + "'");
    }
  }
}

// A box's tooltip names the units it is typed in.
TEST(Units, ATooltipNamesTheBoxsUnits) {
  EXPECT_EQ(InputHint(InputBox::CantWidth), "Cant width in inches: 0 or more.");
  EXPECT_EQ(InputHint(InputBox::CantWidth, Units::Millimetres), "Cant width in mm: 0 or more.");
}

// A box that is no number names the default planned in its units.
TEST(Units, ANoNumberNoteNamesTheDefaultOfItsUnits) {
  SawInputs texts;
  texts.boardThick = "x";
  EXPECT_EQ(CheckInput(texts, InputBox::BoardThick, '.').note,
            "\"x\" is no number (the decimal separator is '.'): the default 1 is used.");
  EXPECT_EQ(CheckInput(texts, InputBox::BoardThick, '.', Units::Millimetres).note,
            "\"x\" is no number (the decimal separator is '.'): the default 25 is used.");
}

}  // namespace
}  // namespace brevlin
