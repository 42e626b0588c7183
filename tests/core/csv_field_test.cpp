#include "utils/csv_field.h"

#include <gtest/gtest.h>

#include <string>

namespace brevlin {
namespace {

struct FieldCase {
  const char* text;
  const char* field;
};

const FieldCase kFields[] = {
    {"Oak", "Oak"},
    {"", ""},
    {"Oak \"2\", butt", "\"Oak \"\"2\"\", butt\""},
    {"Ash\nno. 2", "\"Ash\nno. 2\""},
    {" Oak", "\" Oak\""},
    {"Oak\t", "\"Oak\t\""},
    // What a spreadsheet would run is shown as text.
    {"=cmd|' /C calc'!A0", "\"'=cmd|' /C calc'!A0\""},
    {"+1+2", "\"'+1+2\""},
    {"-2+3", "\"'-2+3\""},
    {"@SUM(A1)", "\"'@SUM(A1)\""},
    {"\t=1", "\"'\t=1\""},
    {"\rx", "\"'\rx\""},
    {"  =1", "\"'  =1\""},
    {"-", "\"'-\""},
    {"=", "\"'=\""},
    // Apostrophes in front of a formula: one more, so the reader takes off only its own.
    {"'=1", "\"''=1\""},
    {"''@x", "\"'''@x\""},
    {"'-5", "\"''-5\""},
    // Numbers are no formulas, whatever their separator; a lone apostrophe is no guard.
    {"-5", "-5"},
    {"+2.5e-3", "+2.5e-3"},
    {"-5,5", "\"-5,5\""},
    {"-0", "-0"},
    {"-5 ", "\"-5 \""},
    {"'quoted'", "'quoted'"},
    {"'", "'"},
    {"O'Neil = big", "O'Neil = big"},
};

TEST(CsvField, QuotesWhatNeedsItAndShowsFormulasAsText) {
  for (const FieldCase& c : kFields)
    EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// Unquoted, a field gives back the text it was written from, and a field that no guard wrote
// is kept as it is.
TEST(CsvLine, JoinsFieldsAsCsvFieldWritesThem) {
  EXPECT_EQ(CsvLine({"Oak", "1,5", "=x", ""}), "Oak,\"1,5\",\"'=x\",\n");
  EXPECT_EQ(CsvLine({}), "\n");
}

TEST(CsvCellText, UndoesOnlyTheGuard) {
  for (const FieldCase& c : kFields) {
    std::string field = CsvField(c.text);
    if (!field.empty() && field.front() == '"') {
      field = field.substr(1, field.size() - 2);
      for (std::size_t at = 0; (at = field.find("\"\"", at)) != std::string::npos; ++at)
        field.erase(at, 1);
    }
    EXPECT_EQ(CsvCellText(field), c.text) << c.text;
  }
  for (const char* typed : {"'quoted'", "'", "-5", "'Oak", "Oak'=", "x'=1"})
    EXPECT_EQ(CsvCellText(typed), typed);
}

}  // namespace
}  // namespace brevlin
