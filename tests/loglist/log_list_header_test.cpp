// The header row: column names matched whatever their case, blanks and underscores, also by the
// window table's titles; lists separated by semicolons or tabs, read when the header says so and
// refused with the separator named otherwise; the header's and each row's text as read.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sawlog/log_list/log_list_error.h"
#include "sawlog/log_list/log_list_reader.h"
#include "tests/loglist/entry_text.h"

namespace brevlin {
namespace {

using Texts = std::vector<std::string>;

// Reads a whole list into short texts, with an error that stops it as the last one. The '.' passed
// to the reader is the decimal separator, not the one between cells, which the reader finds from
// the header.
Texts ReadAll(const std::string& text) {
  std::istringstream in(text);
  Texts entries;
  try {
    // Inside the try because the constructor already reads the header row, and a bad header throws
    // there, before any call of Next.
    LogListReader reader(in, test::TestCurrentInputs(), '.');
    while (std::optional<LogListEntry> entry = reader.Next())
      entries.push_back(test::EntryText(*entry));
  } catch (const LogListError& e) {
    entries.push_back(std::string("throws: ") + e.what());
  }
  return entries;
}

struct HeaderCase {
  const char* name;
  std::string text;
  Texts expected;
};

const HeaderCase kHeaders[] = {
    {"the table's own titles",
     "Name,Diameter,Length ft,Board thickness,Blade thickness,Min board width,Min blade height,"
     "Cant width\nPine,16,8,2,0.25,3,1.5,0\n",
     {"2 Pine: 16|2|0.25|3|1.5|0 8ft"}},
    {"case, blanks and underscores",
     "NAME,dia meter,LENGTH,CANT WIDTH,boardthick,Min_Board_Width\nOak,20,12,0,2,3\n",
     {"2 Oak: 20|2|0.125|3|2|0 12ft"}},
    {"semicolons, as the header shows",
     "name;diameter;length;cant_width\nOak;20;12;0\n\"Ash; butt\";18;10;\n",
     {"2 Oak: 20|1.25|0.125|4|2|0 12ft", "3 Ash; butt: 18|1.25|0.125|4|2|10 10ft"}},
    {"tabs, as the header shows",
     "name\tdiameter\tlength\tcant_width\nOak 1\t20\t12\t\n",
     {"2 Oak 1: 20|1.25|0.125|4|2|10 12ft"}},
    {"a first line naming the separator",
     "sep=;\nName;Diameter;Length\nOak;20;12\n",
     {"3 Oak: 20|1.25|0.125|4|2|10 12ft"}},
    {"semicolons without the required columns",
     "nom;diametre;longueur\nOak;20;12\n",
     {"throws: The log list's header row must name the columns name, diameter and length; it "
      "lacks name, diameter, length; its cells seem separated by semicolons (;): a log list "
      "separates them by commas, or names its separator in a first line such as \"sep=;\""}},
    {"tabs without the required columns",
     "name\tdiam\tlength\nOak\t20\t12\n",
     {"throws: The log list's header row must name the columns name, diameter and length; it "
      "lacks name, diameter, length; its cells seem separated by tabs: a log list separates them "
      "by commas, or names its separator in a first line such as \"sep=;\""}},
    {"a comma header keeps its commas",
     "name,diameter,length\n\"Oak;1\",20,12\n",
     {"2 Oak;1: 20|1.25|0.125|4|2|10 12ft"}},
};

TEST(LogListHeaderTest, NamesAndSeparators) {
  for (const HeaderCase& c : kHeaders)
    EXPECT_EQ(ReadAll(c.text), c.expected) << c.name;
}

TEST(LogListHeaderTest, TheHeaderAndEachRowKeepTheirText) {
  std::istringstream in(
      "name,diameter,length\r\nOak,20,12\r\n  Oak \"2\",18,10\r\n\"a\nb\",16,8,9\r\n");
  LogListReader reader(in, test::TestCurrentInputs(), '.');
  EXPECT_EQ(reader.HeaderSource(), "name,diameter,length");
  Texts sources;
  // LastSource belongs to the entry Next gave last, so it is taken before the next call. The
  // entries themselves don't matter here.
  while (reader.Next())
    sources.push_back(reader.LastSource());
  // The text comes without the line break that ends the row but with its blanks, quotes and inner
  // line breaks. Rows in error keep theirs too: the second has a quote inside a cell, the third a
  // fourth cell under three columns.
  EXPECT_EQ(sources, (Texts{"Oak,20,12", "  Oak \"2\",18,10", "\"a\nb\",16,8,9"}));

  std::istringstream semicolons("name;diameter;length\nOak;20;12\n");
  // For a header separated by semicolons there is no text to give back, so an empty HeaderSource
  // does not mean that the header was missing.
  EXPECT_EQ(LogListReader(semicolons, test::TestCurrentInputs(), '.').HeaderSource(), "");
}

}  // namespace
}  // namespace brevlin
