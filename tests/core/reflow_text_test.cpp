#include "utils/reflow_text.h"

#include <gtest/gtest.h>

namespace brevlin {
namespace {

struct ReflowCase {
  const char* text;
  const char* expected;
};

TEST(ReflowText, JoinsParagraphLinesAndKeepsBreaks) {
  const ReflowCase cases[] = {
      {"A\r\nB\r\n\r\nC", "A B\r\n\r\nC"},
      {"A\r\n\r\n\r\nB", "A\r\n\r\n B"},             // three breaks: the third becomes a blank
      {"A\r\n\r\n\r\n\r\nB", "A\r\n\r\n\r\n\r\nB"},  // four breaks stay four
      {"A B\r\n\r\nC", "A B\r\n\r\nC"},              // already reflowed: unchanged
      {"one line", "one line"},
      {"", ""},
      {"A\r\n", "A "},
      {"A\nB", "A\nB"},  // a bare line feed is no line break here
  };
  for (const ReflowCase& c : cases)
    EXPECT_EQ(ReflowText(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace brevlin
