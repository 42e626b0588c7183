#include "pdf_words.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <sstream>

#include "tests/support/run_program.h"

namespace brevlin::test {

bool HavePdftotext() {
  return RunCommand("command -v pdftotext >/dev/null 2>&1").status == 0;
}

namespace {

std::string Unescaped(std::string text) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
      text.replace(at, std::string(entity).size(), plain);
  }
  return text;
}

}  // namespace

std::vector<PdfPage> ReadPdfPages(const std::string& path) {
  const std::string xml = RunCommand("pdftotext -bbox '" + path + "' - 2>/dev/null").out;
  static const std::regex kPage(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  static const std::regex kWord(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::vector<PdfPage> pages;
  std::istringstream lines(xml);
  std::smatch m;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, m, kPage)) {
      pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    } else if (std::regex_search(line, m, kWord) && !pages.empty()) {
      pages.back().words.push_back(
          {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), Unescaped(m[5])});
    }
  }
  return pages;
}

std::vector<std::string> PdfLines(const PdfPage& page, double minHeight) {
  std::map<long, std::vector<const PdfWord*>> rows;  // by top edge in hundredths of a point
  for (const PdfWord& word : page.words) {
    if (word.Height() >= minHeight)
      rows[std::lround(word.yMin * 100)].push_back(&word);
  }
  std::vector<std::string> lines;
  for (auto& [top, words] : rows) {
    std::sort(words.begin(), words.end(),
              [](const PdfWord* a, const PdfWord* b) { return a->xMin < b->xMin; });
    std::string line;
    for (const PdfWord* word : words)
      line += (line.empty() ? "" : " ") + word->text;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> FirstPageLines(const std::string& path, double minHeight) {
  const std::vector<PdfPage> pages = ReadPdfPages(path);
  return pages.empty() ? std::vector<std::string>{} : PdfLines(pages.front(), minHeight);
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace brevlin::test
