#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QFrame;
class QListWidget;
class QPoint;
class QPushButton;
class QShowEvent;

namespace brevlin {

// The case picker: offers the list of names its owner fills in and hands back the one chosen.
// It knows nothing of the case file: deleting a case goes through the deleter its owner gives.
// exec() returns kOK when a case was chosen (OK, Enter, a double-click on a name), kCancel for
// the Cancel button, Esc and the close box. The list opens with no case selected; when it gets
// the focus with none selected, its first case is selected.
class TLoadDlg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kOK = 1;
  static constexpr int kCancel = 2;

  explicit TLoadDlg(QWidget* parent = nullptr);

  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QFrame* Bevel1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  // "Delete" in the list's context menu, and the Delete key in the list.
  QAction* DeleteAction = nullptr;

  // Deletes the named case and returns the names then stored; it may throw the program's
  // errors, which are shown in an error box.
  using CaseDeleter = std::function<std::vector<std::string>(const std::string& name)>;
  // Without a deleter (the start, or an empty one) Delete is not offered.
  void SetCaseDeleter(CaseDeleter deleter);

  // With a case selected: takes its name and closes with kOK. With none: says so and stays
  // open, so the user can choose one or cancel.
  void OKBtnClick();

  // With a case selected and a deleter given: asks "Delete the case "NAME"?" (Yes, No; No is
  // the default and Esc), on Yes deletes it and lists the names left, none selected.
  void DeleteSelected();

  std::string SelectedCase;  // the case last chosen with OK; kept across showings

  // Empties ListBox1 and lists the names in the order given, none selected, in time linear in
  // their number. Each item keeps its name's bytes, so a name that is no valid UTF-8 still comes
  // back as stored.
  void SetCaseNames(const std::vector<std::string>& names);

 public slots:
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildLayout();
  void ShowListMenu(const QPoint& at);
  // The selected item's name as stored; false when none is selected.
  bool SelectedName(std::string& name) const;

  CaseDeleter deleter_;
  std::vector<std::string> names_;  // the bytes of ListBox1's items, row by row
};

}  // namespace brevlin
