#include "utils/qt/reflow_memo_text.h"

#include <QPlainTextEdit>
#include <QString>

#include "utils/qt/memo_text.h"
#include "utils/reflow_text.h"

namespace brevlin {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}  // namespace

void ReflowMemoText(QPlainTextEdit* memo) {
  QString text = memo->toPlainText();
  text.replace(QLatin1Char('\n'), kCrLf);
  QString reflowed = QString::fromStdString(ReflowText(text.toStdString()));
  reflowed.replace(kCrLf, QStringLiteral("\n"));
  reflowed.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  SetMemoText(memo, reflowed);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

}  // namespace brevlin
