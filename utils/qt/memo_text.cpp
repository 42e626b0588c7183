#include "utils/qt/memo_text.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

namespace brevlin {

void SetMemoText(QPlainTextEdit* memo, const QString& text) {
  // Filled before the memo has it, the document moves no cursor of the memo's; taking it, the
  // memo lays out only the line of its cursor.
  QTextDocument* old = memo->document();
  auto* document = new QTextDocument(memo);
  document->setDocumentLayout(new QPlainTextDocumentLayout(document));
  document->setDefaultFont(old->defaultFont());
  document->setDocumentMargin(old->documentMargin());
  document->setPlainText(text);
  document->setModified(false);
  const bool owned = old->parent() == memo;  // the memo's first document is its control's
  memo->setDocument(document);
  if (owned)
    delete old;
}

}  // namespace brevlin
