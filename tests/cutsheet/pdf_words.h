#pragma once
// Reading back a PDF as a sawyer's eye would: the words on its page with their boxes, through
// poppler-utils' pdftotext. Tests skip when the tool is missing.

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

bool HaveCommand(const std::string& name);

// Every page of the file, in order.
std::vector<PdfPage> ReadPdfPages(const std::string& path);

// The words whose box is at least minHeight high, joined into lines: words of one line share
// their top edge; lines go down the page, words left to right, one blank between words.
std::vector<std::string> PdfLines(const PdfPage& page, double minHeight);

}  // namespace brevlin::test
