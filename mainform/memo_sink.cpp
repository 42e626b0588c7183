#include "mainform/memo_sink.h"

#include <QPlainTextEdit>

namespace brevlin {

void MemoSink::Clear() {
  memo_->clear();
}

void MemoSink::AddLine(const std::string& line) {
  memo_->appendPlainText(QString::fromStdString(line));
}

}  // namespace brevlin
