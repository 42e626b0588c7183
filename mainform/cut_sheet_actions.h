#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "sawlog/prices/price_list.h"

class QAction;
class QMenu;
class QPlainTextEdit;
class QWidget;

namespace brevlin {

struct CutSheet;
class MainWindowLink;

// The main window's two ways to a cut sheet of the current inputs: "Print cut sheet..." (Ctrl+P,
// the print dialog) and "Save cut sheet as PDF..." (Ctrl+Shift+S, a file dialog). Both take the
// program's one length where it is one the log rules take; else they first ask for it, offering
// what it holds: a length given there becomes that length, while an empty one makes a sheet
// without a tally and leaves it. Cancelling any dialog
// makes nothing. A sheet with a tally tells the plan's value at the prices kept beside the case
// file, when there are any; the boards as sold and dried follow the window's product and drying
// (MainWindowLink::Sold). An error (a price file's, or the product's, too) is shown in the
// window's error box.
class CutSheetActions : public QObject {
  Q_OBJECT

 public:
  // Adds both actions to the link's window, so their shortcuts work anywhere in it.
  explicit CutSheetActions(MainWindowLink& link);

  // Another of the window's actions for the same menus, after the cut sheet's; before AddTo...
  void AddAction(QAction* action);

  // The actions at the end of the memo's own context menu, and as the image's context menu;
  // either widget gets the tooltip Hint.
  void AddToMemo(QPlainTextEdit* memo);
  void AddToImage(QWidget* image);
  QMenu* MemoContextMenu(QPlainTextEdit* memo) const;
  // Where the actions are found: "Right-click for the cut sheet:" (with "and more" once another
  // action was added), then each action's text (without its mnemonic mark) with its shortcut if it
  // has one, one a line ("Print cut sheet... (Ctrl+P)", "Side view...").
  QString Hint() const;

  QAction* PrintAction() const { return print_; }
  QAction* SaveAction() const { return save_; }

  void Print();
  void SavePdf();

 private:
  // The sheet with the program's length or the one the user gives; false when the user cancels.
  bool MakeSheet(CutSheet& sheet);
  // The price list beside the case file; none without a file or a program folder.
  std::optional<PriceList> SheetPrices() const;
  QString SuggestedFile(const CutSheet& sheet) const;

  MainWindowLink& link_;
  QWidget* window_;
  QAction* print_;
  QAction* save_;
  QList<QAction*> actions_;  // the menus' actions, in order
  QString lastFolder_;
};

}  // namespace brevlin
