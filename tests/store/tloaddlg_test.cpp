#include "loaddlg/tloaddlg.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "utils/errors.h"

namespace brevlin {

using test::AnswerNextModal;

class TLoadDlgTest : public QObject {
  Q_OBJECT

 private slots:
  void LayoutAtDesignScale();
  void OkWithASelectionChoosesIt();
  void EnterInTheListWithASelectionIsOk();
  void CancelEscAndCloseBoxKeepTheEarlierChoice();
  void OkWithoutSelectionSaysSoAndStaysOpen();
  void TheListTakingTheFocusChoosesItsFirstCase();
  void NamesKeepTheirBytes();
  void DoubleClickOnANameIsOk();
  void DeleteAsksAndDeletesTheSelectedCase();
  void DeleteWithoutADeleterIsNotOffered();
  void AFailedDeleteShowsTheErrorAndKeepsTheList();
  void ManyNamesGoInAtOnce();
};

namespace {

const std::vector<std::string> kNames = {"Oak 20", "Birch", "oak 20"};

QListWidgetItem* ItemNamed(TLoadDlg* dlg, const QString& text) {
  const QList<QListWidgetItem*> found = dlg->ListBox1->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.front();
}

// Selects the item as a click would.
void Select(TLoadDlg* dlg, int row) {
  dlg->ListBox1->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

// Answers the next modal dialog, a message box; the menus of the picker are popups, not dialogs.
void AnswerNextBox(std::function<void(QMessageBox* box)> answer) {
  AnswerNextModal([answer = std::move(answer)](QWidget* dialog) {
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
      answer(box);
    else
      dialog->close();  // not the box asked for: the test fails instead of waiting
  });
}

// Right-clicks the item in the list and chooses the menu's first entry with the keyboard; the
// menu's entries end up in `entries`. Nothing is chosen when no menu opens.
void ChooseFromContextMenu(TLoadDlg* dlg, int row, QStringList& entries) {
  QListWidget* list = dlg->ListBox1;
  const QPoint at = list->visualItemRect(list->item(row)).center();
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
      return;
    poll.stop();
    for (const QAction* action : menu->actions())
      entries << action->text();
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  poll.start();
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
  QApplication::sendEvent(list->viewport(), &click);
  QApplication::processEvents();
}

}  // namespace

void TLoadDlgTest::LayoutAtDesignScale() {
  TLoadDlg dlg;
  QCOMPARE(dlg.windowTitle(), QStringLiteral("Select a case to load"));
  // Design pixels at 120 per inch shown on 96 logical DPI: 0.8 each, edges rounded.
  QCOMPARE(dlg.screen()->logicalDotsPerInch(), 96.0);
  QCOMPARE(dlg.size(), QSize(308, 210));
  QCOMPARE(dlg.minimumSize(), dlg.maximumSize());
  QCOMPARE(dlg.Bevel1->geometry(), QRect(8, 8, 292, 158));
  QCOMPARE(dlg.ListBox1->geometry(), QRect(51, 13, 187, 135));
  QCOMPARE(dlg.OKBtn->geometry(), QRect(78, 178, 74, 24));
  QCOMPARE(dlg.CancelBtn->geometry(), QRect(157, 178, 73, 24));
  QCOMPARE(dlg.OKBtn->text(), QStringLiteral("OK"));
  QCOMPARE(dlg.CancelBtn->text(), QStringLiteral("Cancel"));
  QVERIFY(dlg.OKBtn->isDefault());
  QCOMPARE(dlg.Bevel1->frameShape(), QFrame::Box);
  QCOMPARE(dlg.ListBox1->selectionMode(), QAbstractItemView::SingleSelection);
  QVERIFY(!(dlg.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
  // Tab order: OK, Cancel, the list.
  QCOMPARE(dlg.OKBtn->nextInFocusChain(), static_cast<QWidget*>(dlg.CancelBtn));
  QWidget* afterCancel = dlg.CancelBtn->nextInFocusChain();
  while (afterCancel->focusPolicy() == Qt::NoFocus)
    afterCancel = afterCancel->nextInFocusChain();
  QCOMPARE(afterCancel, static_cast<QWidget*>(dlg.ListBox1));
  QVERIFY(dlg.SelectedCase.empty());
}

void TLoadDlgTest::OkWithASelectionChoosesIt() {
  TLoadDlg dlg;
  dlg.SetCaseNames(kNames);
  QCOMPARE(dlg.ListBox1->count(), 3);
  QCOMPARE(dlg.ListBox1->item(2)->text(), QStringLiteral("oak 20"));  // unsorted
  QCOMPARE(dlg.ListBox1->selectedItems(),
           QList<QListWidgetItem*>{dlg.ListBox1->item(0)});  // OK loads it at once
  bool centred = false;
  AnswerNextModal([&](QWidget* w) {
    auto* open = qobject_cast<TLoadDlg*>(w);
    if (open == nullptr)
      return;
    centred = open->frameGeometry().center() == open->screen()->availableGeometry().center();
    Select(open, 2);
    QTest::mouseClick(open->OKBtn, Qt::LeftButton);
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(dlg.SelectedCase, std::string("oak 20"));
  QVERIFY(!dlg.isVisible());
  QVERIFY(centred);
}

void TLoadDlgTest::EnterInTheListWithASelectionIsOk() {
  TLoadDlg dlg;
  dlg.SetCaseNames(kNames);
  AnswerNextModal([&](QWidget* w) {
    auto* open = qobject_cast<TLoadDlg*>(w);
    if (open == nullptr)
      return;
    open->ListBox1->setFocus();
    Select(open, 1);
    QTest::keyClick(open->ListBox1, Qt::Key_Return);
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(dlg.SelectedCase, std::string("Birch"));
}

void TLoadDlgTest::CancelEscAndCloseBoxKeepTheEarlierChoice() {
  TLoadDlg dlg;
  dlg.SelectedCase = "Birch";
  const std::function<void(TLoadDlg*)> ways[] = {
      [](TLoadDlg* d) { QTest::mouseClick(d->CancelBtn, Qt::LeftButton); },
      [](TLoadDlg* d) { QTest::keyClick(d->ListBox1, Qt::Key_Escape); },
      [](TLoadDlg* d) { d->close(); },
  };
  for (const auto& cancel : ways) {
    dlg.SetCaseNames(kNames);
    AnswerNextModal([&](QWidget* w) {
      auto* open = qobject_cast<TLoadDlg*>(w);
      if (open == nullptr)
        return;
      Select(open, 0);
      cancel(open);
    });
    QCOMPARE(dlg.exec(), TLoadDlg::kCancel);
    QCOMPARE(dlg.result(), 2);
    QCOMPARE(dlg.SelectedCase, std::string("Birch"));
  }
}

void TLoadDlgTest::OkWithoutSelectionSaysSoAndStaysOpen() {
  TLoadDlg dlg;
  dlg.SelectedCase = "Birch";
  dlg.SetCaseNames(kNames);
  QString message;
  bool stayedOpen = false;
  std::string chosenMeanwhile;
  AnswerNextModal([&](QWidget* w) {
    auto* open = qobject_cast<TLoadDlg*>(w);
    if (open == nullptr)
      return;
    AnswerNextModal([&](QWidget* box) {
      if (auto* b = qobject_cast<QMessageBox*>(box)) {
        message = b->text();
        b->button(QMessageBox::Ok)->click();
      }
    });
    open->ListBox1->clearSelection();  // Ctrl and a click take the first case's choice off
    QTest::mouseClick(open->OKBtn, Qt::LeftButton);
    stayedOpen = open->isVisible();
    chosenMeanwhile = open->SelectedCase;
    Select(open, 0);
    QTest::mouseClick(open->OKBtn, Qt::LeftButton);
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(message, QStringLiteral("No case selected"));
  QVERIFY(stayedOpen);
  QCOMPARE(chosenMeanwhile, std::string("Birch"));
  QCOMPARE(dlg.SelectedCase, std::string("Oak 20"));
}

// Entered from the keyboard, the list selects its first case, so that Enter (after Down, perhaps)
// loads the case the focus frame is on, and never says "No case selected".
void TLoadDlgTest::TheListTakingTheFocusChoosesItsFirstCase() {
  const struct {
    int downs;
    const char* chosen;
  } cases[] = {{0, "Oak 20"}, {1, "Birch"}};
  for (const auto& c : cases) {
    TLoadDlg dlg;
    dlg.SetCaseNames(kNames);
    bool firstAtOpen = false;
    AnswerNextModal([&](QWidget* w) {
      auto* open = qobject_cast<TLoadDlg*>(w);
      if (open == nullptr)
        return;
      firstAtOpen = open->ListBox1->currentRow() == 0 && open->ListBox1->item(0)->isSelected();
      // Tab from OK to Cancel, then to the list.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      for (int i = 0; i < c.downs; ++i)
        QTest::keyClick(open->ListBox1, Qt::Key_Down);
      QTest::keyClick(open->ListBox1, Qt::Key_Return);
      if (open->isVisible())
        open->reject();  // a message box was answered by nobody: fail below
    });
    QCOMPARE(dlg.exec(), TLoadDlg::kOK);
    QVERIFY(firstAtOpen);
    QCOMPARE(dlg.SelectedCase, std::string(c.chosen));
  }
}

void TLoadDlgTest::NamesKeepTheirBytes() {
  TLoadDlg dlg;
  const std::string latin1 = "Eiche \xE4";  // a hand edit in Latin-1: no valid UTF-8
  dlg.SetCaseNames({"Eiche \xC3\xA4", latin1});
  QVERIFY(ItemNamed(&dlg, QStringLiteral("Eiche ä")) != nullptr);
  AnswerNextModal([&](QWidget* w) {
    if (auto* open = qobject_cast<TLoadDlg*>(w)) {
      Select(open, 1);
      QTest::mouseClick(open->OKBtn, Qt::LeftButton);
    }
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(dlg.SelectedCase, latin1);
  dlg.SetCaseNames({"Ash"});
  QCOMPARE(dlg.ListBox1->count(), 1);
  QCOMPARE(dlg.ListBox1->selectedItems(), QList<QListWidgetItem*>{dlg.ListBox1->item(0)});
  dlg.SetCaseNames({});
  QVERIFY(dlg.ListBox1->selectedItems().isEmpty());
}

void TLoadDlgTest::DoubleClickOnANameIsOk() {
  TLoadDlg dlg;
  dlg.SetCaseNames(kNames);
  AnswerNextModal([&](QWidget* w) {
    if (auto* open = qobject_cast<TLoadDlg*>(w)) {
      const QRect item = open->ListBox1->visualItemRect(open->ListBox1->item(1));
      // A double-click as the system delivers it: press, release, double-click, release.
      QWidget* viewport = open->ListBox1->viewport();
      QTest::mouseClick(viewport, Qt::LeftButton, {}, item.center());
      QTest::mouseDClick(viewport, Qt::LeftButton, {}, item.center());
      QTest::mouseRelease(viewport, Qt::LeftButton, {}, item.center());
      if (open->isVisible())
        open->reject();  // the double-click did nothing: fail instead of waiting
    }
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(dlg.SelectedCase, std::string("Birch"));
}

void TLoadDlgTest::DeleteAsksAndDeletesTheSelectedCase() {
  enum class Way { DeleteKey, ContextMenu };
  struct DeleteCase {
    const char* name;
    Way way;
    int answerKey;  // pressed in the confirmation box
    bool deleted;
  };
  const DeleteCase cases[] = {
      {"Delete key, Yes", Way::DeleteKey, Qt::Key_Y, true},
      {"Delete key, Enter takes No", Way::DeleteKey, Qt::Key_Return, false},
      {"Delete key, Esc", Way::DeleteKey, Qt::Key_Escape, false},
      {"context menu, Yes", Way::ContextMenu, Qt::Key_Y, true},
      {"context menu, No", Way::ContextMenu, Qt::Key_N, false},
  };
  for (const DeleteCase& c : cases) {
    TLoadDlg dlg;
    std::vector<std::string> stored = kNames;
    std::vector<std::string> deleted;
    dlg.SetCaseDeleter([&](const std::string& name) {
      deleted.push_back(name);
      stored.erase(std::find(stored.begin(), stored.end(), name));
      return stored;
    });
    dlg.SetCaseNames(stored);
    QString question;
    QStringList menu;
    QStringList listed;
    AnswerNextModal([&](QWidget* w) {
      auto* open = qobject_cast<TLoadDlg*>(w);
      if (open == nullptr)
        return;
      AnswerNextBox([&](QMessageBox* box) {
        question = box->text();
        QTest::keyClick(box, static_cast<Qt::Key>(c.answerKey));
      });
      if (c.way == Way::DeleteKey) {
        open->ListBox1->setFocus();
        Select(open, 2);
        QTest::keyClick(open->ListBox1, Qt::Key_Delete);
      } else {
        ChooseFromContextMenu(open, 2, menu);
      }
      for (int i = 0; i < open->ListBox1->count(); ++i)
        listed << open->ListBox1->item(i)->text();
      open->reject();
    });
    QCOMPARE(dlg.exec(), TLoadDlg::kCancel);
    QCOMPARE(question, QStringLiteral("Delete the case \"oak 20\"?"));
    if (c.way == Way::ContextMenu)
      QCOMPARE(menu, QStringList{QStringLiteral("Delete")});
    QCOMPARE(deleted, c.deleted ? std::vector<std::string>{"oak 20"} : std::vector<std::string>{});
    QCOMPARE(listed, c.deleted ? (QStringList{QStringLiteral("Oak 20"), QStringLiteral("Birch")})
                               : (QStringList{QStringLiteral("Oak 20"), QStringLiteral("Birch"),
                                              QStringLiteral("oak 20")}));
  }
}

void TLoadDlgTest::DeleteWithoutADeleterIsNotOffered() {
  TLoadDlg dlg;
  dlg.SetCaseNames(kNames);
  QVERIFY(!dlg.DeleteAction->isEnabled());
  QStringList menu;
  bool boxOpened = false;
  AnswerNextModal([&](QWidget* w) {
    auto* open = qobject_cast<TLoadDlg*>(w);
    if (open == nullptr)
      return;
    open->ListBox1->setFocus();
    Select(open, 0);
    QTest::keyClick(open->ListBox1, Qt::Key_Delete);
    ChooseFromContextMenu(open, 0, menu);
    boxOpened = QApplication::activeModalWidget() != open;
    open->reject();
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kCancel);
  QVERIFY(menu.isEmpty());
  QVERIFY(!boxOpened);
  QCOMPARE(dlg.ListBox1->count(), 3);
}

void TLoadDlgTest::AFailedDeleteShowsTheErrorAndKeepsTheList() {
  TLoadDlg dlg;
  dlg.SetCaseDeleter(
      [](const std::string&) -> std::vector<std::string> { throw WriteError("/x/Brevlin.ini"); });
  dlg.SetCaseNames(kNames);
  QString error;
  int listed = 0;
  AnswerNextModal([&](QWidget* w) {
    auto* open = qobject_cast<TLoadDlg*>(w);
    if (open == nullptr)
      return;
    AnswerNextModal([&](QWidget* box) {
      auto* question = qobject_cast<QMessageBox*>(box);
      if (question == nullptr)
        return;
      AnswerNextModal([&](QWidget* errorBox) {
        if (auto* b = qobject_cast<QMessageBox*>(errorBox)) {
          error = b->text();
          b->accept();
        }
      });
      question->button(QMessageBox::Yes)->click();
    });
    open->ListBox1->setFocus();
    Select(open, 1);
    QTest::keyClick(open->ListBox1, Qt::Key_Delete);
    listed = open->ListBox1->count();
    open->reject();
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kCancel);
  QCOMPARE(error, QStringLiteral("Unable to write to /x/Brevlin.ini."));
  QCOMPARE(listed, 3);
}

// Added one by one, each insertion made the view lay out the list again, so that a million cases
// took minutes; in one insertion the time grows with the list (bench/window/picker_bench).
void TLoadDlgTest::ManyNamesGoInAtOnce() {
  TLoadDlg dlg;
  std::vector<std::string> names;
  for (int i = 0; i < 5000; ++i)
    names.push_back("Case " + std::to_string(i) + (i % 2 == 0 ? " \xE4" : " \xF6"));
  std::vector<int> insertions;
  connect(dlg.ListBox1->model(), &QAbstractItemModel::rowsInserted,
          [&](const QModelIndex&, int first, int last) { insertions.push_back(last - first + 1); });
  dlg.SetCaseNames(names);
  QCOMPARE(insertions, std::vector<int>{5000});
  QCOMPARE(dlg.ListBox1->count(), 5000);
  // Latin-1 names that show alike still come back with their own bytes.
  AnswerNextModal([&](QWidget* w) {
    if (auto* open = qobject_cast<TLoadDlg*>(w)) {
      Select(open, 4999);
      QTest::mouseClick(open->OKBtn, Qt::LeftButton);
    }
  });
  QCOMPARE(dlg.exec(), TLoadDlg::kOK);
  QCOMPARE(dlg.SelectedCase, names.back());
}

}  // namespace brevlin

BREVLIN_QTEST_MAIN(brevlin::TLoadDlgTest)
#include "tloaddlg_test.moc"
