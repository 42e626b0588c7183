#pragma once

#include "mainform/results_sink.h"

class QPlainTextEdit;

namespace brevlin {

// The results text of a plan, written into a memo line by line.
class MemoSink : public ResultsSink {
 public:
  explicit MemoSink(QPlainTextEdit* memo) : memo_(memo) {}

  void Clear() override;
  void AddLine(const std::string& line) override;

 private:
  QPlainTextEdit* memo_;
};

}  // namespace brevlin
