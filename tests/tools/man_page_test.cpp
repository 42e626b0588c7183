// brevlin-plan's manual page and its usage text name the same options. Both are read when the
// test runs, so an option added to one and not the other fails here, whoever adds it.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_program.h"

namespace {

// The option that prints the usage text; the usage text need not name it.
const std::string kHelp = "--help";

bool IsOptionChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Every "--word" of the text. "--name=T" is the generic form of every option, not an option.
std::set<std::string> OptionsNamed(const std::string& text) {
  std::set<std::string> options;
  for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at)) {
    if (at > 0 && IsOptionChar(text[at - 1])) {
      at += 2;
      continue;
    }
    std::size_t end = at + 2;
    while (end < text.size() && IsOptionChar(text[end]))
      ++end;
    if (end > at + 2 && text[at + 2] != '-' && (end == text.size() || text[end] != '='))
      options.insert(text.substr(at, end - at));
    at = end;
  }
  return options;
}

// The page's lines with roff's escaped hyphen "\-" as the "-" a reader sees, comments left out.
std::vector<std::string> ManPageLines() {
  std::ifstream file(BREVLIN_PLAN_MAN_PAGE);
  EXPECT_TRUE(file) << "cannot read " << BREVLIN_PLAN_MAN_PAGE;
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) {
    if (line.rfind(".\\\"", 0) == 0 || line.rfind("'\\\"", 0) == 0)
      continue;
    for (std::size_t at; (at = line.find("\\-")) != std::string::npos;)
      line.replace(at, 2, "-");
    lines.push_back(line);
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + '\n';
  return text;
}

// The options the page describes: those named in the tag of a tagged paragraph (the line after
// ".TP"), as the OPTIONS section lists them.
std::set<std::string> OptionsWithEntries(const std::vector<std::string>& lines) {
  std::set<std::string> options;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == ".TP" || lines[i].rfind(".TP ", 0) == 0)
      options.merge(OptionsNamed(lines[i + 1]));
  return options;
}

std::set<std::string> UsageOptions() {
  const brevlin::test::ProgramRun run =
      brevlin::test::RunCommand(std::string(BREVLIN_PLAN_PATH) + " " + kHelp);
  EXPECT_EQ(run.status, 0);
  return OptionsNamed(run.out);
}

std::string Listed(const std::set<std::string>& options) {
  std::string text;
  for (const std::string& option : options)
    text += " " + option;
  return text;
}

TEST(ManPage, DescribesEveryOptionOfTheUsageText) {
  const std::set<std::string> usage = UsageOptions();
  ASSERT_FALSE(usage.empty()) << "brevlin-plan " << kHelp << " names no option";
  const std::set<std::string> described = OptionsWithEntries(ManPageLines());
  std::set<std::string> missing;
  for (const std::string& option : usage)
    if (!described.count(option))
      missing.insert(option);
  EXPECT_TRUE(missing.empty()) << "the usage text names" << Listed(missing)
                               << ", without an entry (.TP) in " << BREVLIN_PLAN_MAN_PAGE;
}

TEST(ManPage, NamesOnlyOptionsOfTheUsageText) {
  const std::set<std::string> usage = UsageOptions();
  const std::vector<std::string> lines = ManPageLines();
  const std::set<std::string> named = OptionsNamed(Joined(lines));
  ASSERT_FALSE(named.empty()) << BREVLIN_PLAN_MAN_PAGE << " names no option";
  EXPECT_TRUE(OptionsWithEntries(lines).count(kHelp)) << "the page has no entry for " << kHelp;
  std::set<std::string> extra;
  for (const std::string& option : named)
    if (option != kHelp && !usage.count(option))
      extra.insert(option);
  EXPECT_TRUE(extra.empty()) << BREVLIN_PLAN_MAN_PAGE << " names" << Listed(extra)
                             << ", which brevlin-plan " << kHelp << " does not";
}

}  // namespace
