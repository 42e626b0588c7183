// The order's JSON writer on arbitrary names, errors and figures: whatever bytes a pile's names
// and cells hold, the document is whole, valid JSON with every log and order line; a string of
// well-formed UTF-8 reads back as it was, any other keeps its ASCII bytes in order with U+FFFD
// for the rest; on one line it holds no raw control byte. The CSV tables are made too.
// Input: a byte of options (bit 0: indented; bit 1: the fewest-logs goal; bit 2: a time limit
// with a gap of any double; bit 3: priced), a byte each for the counts of order lines (1 to 4)
// and logs (0 to 7), each line's unit, quantity and filled, then each log as three lines (name,
// error, cause) and a byte of its pattern, then the totals and the gap.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_input.h"
#include "tools/brevlin-plan/json_text.h"
#include "tools/brevlin-plan/order_output.h"

namespace brevlin::fuzz {
namespace {

// The length of the well-formed UTF-8 character at the start of bytes, 0 for none: the fuzzer's
// own reading of Unicode's table, apart from the code under test.
std::size_t CharacterLength(std::string_view bytes) {
  const auto at = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (at(0) < 0x80)
    return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;
  if (at(0) >= 0xC2 && at(0) <= 0xDF) {
    length = 2;
  } else if (at(0) >= 0xE0 && at(0) <= 0xEF) {
    length = 3;
    low = at(0) == 0xE0 ? 0xA0 : 0x80;
    high = at(0) == 0xED ? 0x9F : 0xBF;
  } else if (at(0) >= 0xF0 && at(0) <= 0xF4) {
    length = 4;
    low = at(0) == 0xF0 ? 0x90 : 0x80;
    high = at(0) == 0xF4 ? 0x8F : 0xBF;
  } else {
    return 0;
  }
  if (bytes.size() < length || at(1) < low || at(1) > high)
    return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (at(i) < 0x80 || at(i) > 0xBF)
      return 0;
  return length;
}

bool IsUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t length = CharacterLength(bytes);
    if (length == 0)
      return false;
    bytes.remove_prefix(length);
  }
  return true;
}

std::string AsciiOf(std::string_view bytes) {
  std::string ascii;
  for (const char c : bytes)
    if (static_cast<unsigned char>(c) < 0x80)
      ascii += c;
  return ascii;
}

// The string as written, against the bytes it was made from.
void CheckString(const nlohmann::json& written, const std::string& bytes, const char* what) {
  Require(written.is_string(), what, bytes);
  const std::string& text = written.get_ref<const std::string&>();
  if (IsUtf8(bytes)) {
    Require(text == bytes, "well-formed UTF-8 is written as it is", bytes);
    return;
  }
  Require(text.find("\xef\xbf\xbd") != std::string::npos, "a bad byte becomes U+FFFD", bytes);
  Require(AsciiOf(text) == AsciiOf(bytes), "no ASCII byte is lost or added", bytes);
}

void CheckOptionalString(const nlohmann::json& written, const std::string& bytes,
                         const char* what) {
  if (bytes.empty())
    Require(written.is_null(), what, "an empty text is null");
  else
    CheckString(written, bytes, what);
}

// A figure of the input: a whole number of thousandths, finite as every solved figure is.
Extended Figure(FuzzInput& input) {
  std::int16_t n = 0;
  input.Bytes(&n, sizeof n);
  return Extended(static_cast<long double>(n) / 1000.0L);
}

OrderProblem MakeProblem(FuzzInput& input, std::uint8_t options, OrderSolution& solution) {
  OrderProblem problem;
  problem.goal = (options & 2) != 0 ? OrderGoal::FewestLogs : OrderGoal::Margin;
  problem.priced = (options & 8) != 0;
  const std::size_t lines = 1 + input.Byte() % 4;
  const std::size_t logs = input.Byte() % 8;
  for (std::size_t j = 0; j < lines; ++j) {
    OrderLine line;
    line.line = static_cast<std::int64_t>(j) + 2;
    line.thickness = Extended(1.0L + j);
    line.lengthFeet = 8;
    line.unit = (input.Byte() & 1) != 0 ? OrderUnit::BoardFeet : OrderUnit::Pieces;
    line.quantity = Extended(1.0L + input.Byte());
    problem.order.lines.push_back(line);
    solution.totals.filled.push_back(Figure(input));
    if (problem.goal == OrderGoal::FewestLogs && (input.Byte() & 1) != 0)
      solution.shortLines.push_back(j);
  }
  for (std::size_t l = 0; l < logs; ++l) {
    OrderLog log;
    log.log.Line = static_cast<std::int64_t>(l) + 2;
    log.log.Name = std::string(input.Line());
    log.error = std::string(input.Line());
    log.cause = std::string(input.Line());
    LogChoice choice;
    const std::uint8_t pattern = input.Byte();
    if (log.error.empty() && (pattern & 1) != 0) {
      Candidate candidate;
      candidate.boardThick = Figure(input);
      candidate.cantWidth = Figure(input);
      BoardGroup group;
      group.width = Figure(input);
      candidate.groups.push_back(group);
      log.candidates.push_back(candidate);
      choice.candidate = 0;
      const std::size_t line = (pattern >> 1) % lines;
      choice.assigned.push_back({0, line, 1, 1 + (pattern >> 4)});
    }
    problem.logs.push_back(std::move(log));
    solution.answer.logs.push_back(choice);
  }
  solution.totals.orderValue = Figure(input);
  solution.totals.leftoverValue = Figure(input);
  solution.totals.cost = Figure(input);
  solution.greedyTotals.orderValue = Figure(input);
  solution.status = (options & 4) != 0 ? SolveStatus::TimeLimit : SolveStatus::Optimal;
  if ((options & 4) != 0) {
    double gap = 0;
    input.Bytes(&gap, sizeof gap);  // any double, NaN and infinities too
    solution.gap = gap;
  }
  return problem;
}

void Check(FuzzInput& input) {
  const std::uint8_t options = input.Byte();
  OrderSolution solution;
  const OrderProblem problem = MakeProblem(input, options, solution);
  const int indent = (options & 1) != 0 ? 2 : -1;
  const std::string text = plan::JsonText(plan::OrderDocument(problem, solution), indent);
  if (indent < 0)
    for (const char c : text)
      Require(static_cast<unsigned char>(c) >= 0x20, "one line holds no raw control byte", text);
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    Fail("the document is valid JSON", e.what());
  }
  Require(doc["order"].size() == problem.order.lines.size(), "every order line is written");
  Require(doc["logs"].size() == problem.logs.size(), "every log is written");
  for (std::size_t l = 0; l < problem.logs.size(); ++l) {
    const OrderLog& log = problem.logs[l];
    const nlohmann::json& written = doc["logs"][l];
    Require(written["line"] == log.log.Line, "each log keeps its line");
    CheckString(written["name"], log.log.Name, "the name is a string");
    CheckOptionalString(written["error"], log.error, "the error");
    CheckOptionalString(written["cause"], log.cause, "the cause");
  }
  // The tables write the gap as a decimal, which only a solver's finite gap has.
  if (!solution.gap || std::isfinite(*solution.gap))
    plan::OrderCsv(problem, solution);
}

}  // namespace
}  // namespace brevlin::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  brevlin::fuzz::FuzzInput input(data, size);
  brevlin::fuzz::Check(input);
  return 0;
}
