#pragma once
// Reading back a PDF as a sawyer's eye would: the words on its page with their boxes, through
// poppler-utils' pdftotext, which tools/install-deps.sh installs: a test fails without it.

#include <string>
#include <vector>

namespace brevlin::test {

struct PdfWord {
  double xMin, yMin, xMax, yMax;  // points, y down from the top of the page
  std::string text;
  double Height() const { return yMax - yMin; }
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<PdfWord> words;
};

bool HavePdftotext();
inline constexpr char kNoPdftotext[] =
    "pdftotext (Debian poppler-utils) is missing: tools/install-deps.sh installs it";

// Every page of the file, in order.
std::vector<PdfPage> ReadPdfPages(const std::string& path);

// The words whose box is at least minHeight high, joined into lines: words of one line share
// their top edge; lines go down the page, words left to right, one blank between words.
std::vector<std::string> PdfLines(const PdfPage& page, double minHeight);

// The lines of the file's first page in words at least minHeight high; none when it has no page.
std::vector<std::string> FirstPageLines(const std::string& path, double minHeight);

bool Has(const std::vector<std::string>& lines, const std::string& line);

}  // namespace brevlin::test
