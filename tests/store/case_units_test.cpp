#include <gtest/gtest.h>

#include <string>

#include "mainform/cases/case_file.h"
#include "mainform/cases/case_units.h"
#include "mainform/model/metric_inputs.h"
#include "tests/store/temp_folder.h"
#include "utils/errors.h"

namespace brevlin {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

CaseInputs MetricCase() {
  CaseInputs metric;
  metric.Texts = MetricStartInputs();
  metric.Texts.diameter = "609.6";
  metric.LogLength = "4.8768";
  metric.TextUnits = Units::Millimetres;
  return metric;
}

// A case in millimetres says so, loads as stored and is planned in inches as the same log; an
// inch save over it takes the units back to inches, so its inch texts are never read as
// millimetres, and a case in inches is written as ever, without the key.
TEST(CaseUnits, ACaseSaysItsUnitsAndIsNeverMisread) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  CaseFile cases(path);
  cases.Save("Oak", MetricCase());
  const std::string saved = ReadBytes(path);
  EXPECT_NE(saved.find("LogLength=4.8768\r\nUnits=mm\r\n"), std::string::npos) << saved;

  const CaseInputs loaded = cases.Load("Oak");
  EXPECT_EQ(loaded.TextUnits, Units::Millimetres);
  EXPECT_EQ(loaded.Texts.diameter, "609.6");
  const CaseInputs inches = InchCase(loaded, '.');
  EXPECT_EQ(inches.TextUnits, Units::Inches);
  EXPECT_EQ(inches.Texts.diameter, "24");
  EXPECT_EQ(inches.Texts.boardThick, InchInputsOf(MetricStartInputs(), '.').boardThick);
  EXPECT_EQ(inches.LogLength, "16");
  EXPECT_EQ(InchCase(inches, '.').Texts, inches.Texts);  // inches stay as they are

  cases.Save("Oak", inches);
  EXPECT_NE(ReadBytes(path).find("LogLength=16\r\nUnits=in\r\n"), std::string::npos);
  EXPECT_EQ(cases.Load("Oak").TextUnits, Units::Inches);
  EXPECT_EQ(cases.Load("Oak").Texts.diameter, "24");

  cases.Save("Ash", inches);
  const std::string both = ReadBytes(path);
  EXPECT_EQ(both.substr(both.find("[Ash]")).find("Units"), std::string::npos) << both;
}

TEST(CaseUnits, UnknownUnitsAreRefused) {
  TempFolder folder;
  const std::string path = folder.PathOf("Brevlin.ini");
  WriteBytes(path, "[Oak]\r\nDiameter=20\r\nUnits=cm\r\n[Ash]\r\nDiameter=20\r\nUnits=IN\r\n");
  const CaseFile cases(path);
  EXPECT_THROW(cases.Load("Oak"), Error);
  EXPECT_THROW(cases.LoadListed("Oak"), Error);
  EXPECT_EQ(cases.Load("Ash").TextUnits, Units::Inches);
}

}  // namespace
}  // namespace brevlin
