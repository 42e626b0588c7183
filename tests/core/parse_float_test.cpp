#include "utils/parse_float.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>

#include "utils/locale_separator.h"

namespace brevlin {
namespace {

constexpr long double kDefault = -777.0L;

struct ParseCase {
  const char* text;
  char separator;
  long double expected;  // kDefault when refused
};

const ParseCase kCases[] = {
    {"20", '.', 20.0L},
    {" 2.5 ", '.', 2.5L},
    {"\t\r\n2.5\x01", '.', 2.5L},
    {"+2.5", '.', 2.5L},
    {"-25", '.', -25.0L},
    {"0.045", '.', 0.045L},
    {".5", '.', 0.5L},
    {"5.", '.', 5.0L},
    {"1e3", '.', 1000.0L},
    {"1.5E-2", '.', 0.015L},
    {"2E+1", '.', 20.0L},
    {"00012", '.', 12.0L},
    {"2,5", ',', 2.5L},
    {"-0,75e1", ',', -7.5L},
    {"1e4932", '.', 1e4932L},
    {"1e-5000", '.', 0.0L},  // underflow is no failure
    // Refused: the default comes back.
    {"", '.', kDefault},
    {"   ", '.', kDefault},
    {"2,5", '.', kDefault},
    {"2.5", ',', kDefault},
    {"1,000", '.', kDefault},
    {"1 000", '.', kDefault},
    {"2.5.1", '.', kDefault},
    {"12in", '.', kDefault},
    {"0x10", '.', kDefault},
    {"inf", '.', kDefault},
    {"nan", '.', kDefault},
    {"infinity", '.', kDefault},
    {"e5", '.', kDefault},
    {"1e", '.', kDefault},
    {"1e+", '.', kDefault},
    {".", '.', kDefault},
    {"+", '.', kDefault},
    {"--1", '.', kDefault},
    {"1e5000", '.', kDefault},  // beyond the extended range
    {"-1e5000", '.', kDefault},
    {"\xc2\xa0"
     "5",
     '.', kDefault},  // a no-break space is not trimmed
};

TEST(ParseFloatDefault, AcceptsExactlyTheNumberGrammar) {
  for (const ParseCase& c : kCases) {
    EXPECT_EQ(ParseFloatDefault(c.text, Extended(kDefault), c.separator).value(), c.expected)
        << '"' << c.text << "\" with '" << c.separator << "'";
    // ParseFloat refuses exactly what takes the default.
    const std::optional<Extended> value = ParseFloat(c.text, c.separator);
    EXPECT_EQ(value.has_value(), c.expected != kDefault) << '"' << c.text << '"';
  }
}

// Qt's start-up sets the C locale from the environment; parsing and the separator lookup must
// not follow it.
class CommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("LOCPATH", BREVLIN_TEST_LOCPATH, 1);
    saved_ = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
      GTEST_FAIL() << "no comma locale could be made in " << BREVLIN_TEST_LOCPATH
                   << ": localedef needs the locales package, which tools/install-deps.sh installs";
  }
  void TearDown() override {
    std::setlocale(LC_NUMERIC, saved_.c_str());
    unsetenv("LOCPATH");
  }
  std::string saved_;
};

TEST_F(CommaLocale, ParsingIgnoresTheProcessLocale) {
  EXPECT_EQ(ParseFloatDefault("2.5", Extended(kDefault), '.').value(), 2.5L);
  EXPECT_EQ(ParseFloatDefault("2,5", Extended(kDefault), '.').value(), kDefault);
  EXPECT_EQ(ParseFloatDefault("2,5", Extended(kDefault), ',').value(), 2.5L);
}

TEST_F(CommaLocale, SeparatorFollowsTheEnvironment) {
  setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_EQ(LocaleDecimalSeparator(), ',');
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
  EXPECT_EQ(LocaleDecimalSeparator(), '.');
  unsetenv("LC_ALL");
}

}  // namespace
}  // namespace brevlin
