// Saving and loading cases through the main window, with every box answered as a user would.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "loaddlg/tloaddlg.h"
#include "mainform/cases/case_file.h"
#include "mainform/cases/case_save.h"
#include "mainform/model/metric_inputs.h"
#include "mainform/saw_for_box.h"
#include "mainform/tform1.h"
#include "mainform/widgets/face_image.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/page_control.h"
#include "mainform/widgets/radio_group.h"
#include "tests/store/case_dialogs.h"
#include "tests/store/temp_folder.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"
#include "utils/errors.h"

using brevlin::FeetLogInputsOf;
using brevlin::InchInputsOf;
using brevlin::TForm1;
using brevlin::TLoadDlg;
using brevlin::Units;
using brevlin::test::Drive;
using brevlin::test::ReadBytes;
using brevlin::test::Script;
using brevlin::test::Seen;
using brevlin::test::ShowsDrawing;
using brevlin::test::TempFolder;
using brevlin::test::WriteBytes;

namespace {

// The window's start inputs saved as Oak, with the log length after the seven entries.
constexpr char kOakStart[] =
    "[Oak]\r\n"
    "Diameter=20\r\n"
    "BladeThick=0.00\r\n"
    "BoardThick=1.0\r\n"
    "MinBoardWidth=3.0\r\n"
    "MinBladeHeight=1.0\r\n"
    "CantWidth=12\r\n"
    "TextFormat=1\r\n"
    "LogLength=16\r\n";

Script Named(const QString& name) {
  Script script;
  script.name = name;
  return script;
}

Script Cancelled() {
  return Script{};
}

Script Picking(const QString& name) {
  Script script;
  script.pick = name;
  return script;
}

}  // namespace

class TForm1CasesTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void FirstSaveAsksNoQuestionAndWritesTheSevenEntries();
  void ResaveOffersTheCurrentNameSelected();
  void OverwritingAnotherCaseAsks();
  void CancelSavesNothing();
  void TheLogLengthIsStoredWithTheCase();
  void TheLargeEndIsStoredAfterTheLength();
  void TheProductAndTheDryingAreStoredLast();
  void ACaseIsStoredAndShownInItsUnits();
  void EmptyAndUnholdableNamesSaveNothing();
  void RefusedNameAsksAgainUntilAGoodOne();
  void OakVersusOakAsks();
  void EntrylessSectionIsNoCase();
  void LoadFillsTheInputsAndClearsTheResults();
  void LoadDefaultsAndClamp();
  void TextFormatRoundTrip();
  void EmptyDiameterRoundTrip();
  void LoadedCaseSavedAgainIsUnchanged();
  void UneditedValuesKeepTheirBytes();
  void DeleteInThePickerRemovesThatSectionOnly();
  void LoadCancelledChangesNothing();
  void HandEditedLatin1NameKeepsItsBytes();
  void FailedWriteShowsTheErrorBox();
  void WithoutTheProgramsFolderNothingIsReadOrWritten_data();
  void WithoutTheProgramsFolderNothingIsReadOrWritten();
  void AnUnwritableProgramFolderKeepsCasesInTheUsersFolder();

 private:
  Seen Save(const Script& script) {
    return Drive(script, [this] { form_->SaveBtnClick(); });
  }
  Seen Load(const Script& script) {
    return Drive(script, [this] { form_->LoadBtnClick(); });
  }
  std::string File() const { return ReadBytes(folder_->PathOf("Brevlin.ini")); }
  void WriteFile(const std::string& bytes) { WriteBytes(folder_->PathOf("Brevlin.ini"), bytes); }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<TempFolder> home_;  // the user's configuration folder lives here
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TLoadDlg> loadDlg_;
};

void TForm1CasesTest::init() {
  folder_ = std::make_unique<TempFolder>();
  form_ = brevlin::test::ShownForm();
  loadDlg_ = std::make_unique<TLoadDlg>(form_.get());
  form_->SetLoadDlg(loadDlg_.get());
  form_->ExeDir = folder_->Dir();
  home_ = std::make_unique<TempFolder>();
  form_->ConfigDir = home_->PathOf(".config/Brevlin") + "/";
}

void TForm1CasesTest::cleanup() {
  form_->SetLoadDlg(nullptr);
  loadDlg_.reset();
  form_.reset();
  folder_.reset();
  home_.reset();
}

void TForm1CasesTest::FirstSaveAsksNoQuestionAndWritesTheSevenEntries() {
  const Seen seen = Save(Named("Oak"));
  QCOMPARE(seen.nameBoxes, 1);
  QCOMPARE(seen.nameTitle, QStringLiteral("Save Sawlog case"));
  QCOMPARE(seen.nameLabel, QStringLiteral("Enter a case name"));
  QCOMPARE(seen.offered, QString());
  QCOMPARE(seen.maxLength, 255);
  QCOMPARE(seen.questions, 0);
  QVERIFY(seen.messages.isEmpty() && seen.errors.isEmpty());
  QCOMPARE(File(), std::string(kOakStart));
  QCOMPARE(form_->CaseName, std::string("Oak"));
}

void TForm1CasesTest::ResaveOffersTheCurrentNameSelected() {
  Save(Named("Oak"));
  form_->DepthEdt->setText(QStringLiteral("24"));
  // Enter on the offered name.
  const Seen seen = Save(Named("Oak"));
  QCOMPARE(seen.offered, QStringLiteral("Oak"));
  QCOMPARE(seen.selected, QStringLiteral("Oak"));
  QCOMPARE(seen.questions, 0);
  std::string expected = kOakStart;
  expected.replace(expected.find("Diameter=20"), 11, "Diameter=24");
  QCOMPARE(File(), expected);
}

void TForm1CasesTest::OverwritingAnotherCaseAsks() {
  Save(Named("Oak"));
  form_->CantwEdt->setText(QStringLiteral("8"));
  Save(Named("Ash"));
  const std::string both = File();
  form_->CantwEdt->setText(QStringLiteral("10"));

  // No, by click and by Esc: nothing written, Ash stays current.
  Script no = Named("Oak");
  no.questionButton = QMessageBox::No;
  Script esc = Named("Oak");
  esc.questionKey = Qt::Key_Escape;
  for (const Script& script : {no, esc}) {
    const Seen seen = Save(script);
    QCOMPARE(seen.questions, 1);
    QCOMPARE(seen.questionText, QStringLiteral("Case exists.  Overwite it?"));
    QVERIFY(seen.yesIsDefault);
    QVERIFY(seen.escapeIsNo);
    QCOMPARE(File(), both);
    QCOMPARE(form_->CaseName, std::string("Ash"));
  }

  // Yes, by Enter on the default button: Oak takes the values and becomes current.
  Script yes = Named("Oak");
  yes.questionKey = Qt::Key_Return;
  QCOMPARE(Save(yes).questions, 1);
  QCOMPARE(form_->CaseName, std::string("Oak"));
  std::string expected = both;
  expected.replace(expected.find("CantWidth=12"), 12, "CantWidth=10");
  QCOMPARE(File(), expected);
}

// Esc in the name box, with a case saved or loaded as the current one: the file stays byte for
// byte, whatever the boxes hold now.
void TForm1CasesTest::CancelSavesNothing() {
  const std::string handMade = "[Ash]\nDiameter=16\nTextFormat=0\n";
  const struct {
    const char* what;
    std::function<void()> makeCurrent;
  } cases[] = {
      {"saved", [this] { Save(Named("Oak")); }},
      {"loaded",
       [this, &handMade] {
         WriteFile(handMade);
         Load(Picking("Ash"));
       }},
  };
  for (const auto& c : cases) {
    WriteFile("");
    c.makeCurrent();
    const std::string before = File();
    const std::string current = form_->CaseName;
    form_->DepthEdt->setText(QStringLiteral("17"));
    form_->LogLengthEdt()->setText(QStringLiteral("9"));
    const Seen seen = Save(Cancelled());
    QVERIFY2(seen.nameBoxes == 1 && seen.questions == 0, c.what);
    QVERIFY2(File() == before, c.what);
    QVERIFY2(form_->CaseName == current, c.what);
    form_->LogLengthEdt()->setText(QStringLiteral("16"));
  }
}

// The length goes with the case; a case of an older file, without one, leaves it as it is.
void TForm1CasesTest::TheLogLengthIsStoredWithTheCase() {
  form_->LogLengthEdt()->setText(QStringLiteral("12"));
  Save(Named("Oak"));
  QVERIFY(File().find("TextFormat=1\r\nLogLength=12\r\n") != std::string::npos);
  form_->LogLengthEdt()->setText(QStringLiteral("8"));
  Load(Picking("Oak"));
  QCOMPARE(form_->LogLengthEdt()->text(), QStringLiteral("12"));

  WriteFile("[Ash]\r\nDiameter=16\r\nTextFormat=1\r\n[Elm]\r\nLogLength=\r\n");
  Load(Picking("Ash"));
  QCOMPARE(form_->LogLengthEdt()->text(), QStringLiteral("12"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("16"));
  Load(Picking("Elm"));  // stored empty: loads empty, as the boxes' texts do
  QCOMPARE(form_->LogLengthEdt()->text(), QString());
}

// A cylinder's case is saved as before; a large end follows the length, and a case saved again
// without one loses it rather than keep the old one's.
void TForm1CasesTest::TheLargeEndIsStoredAfterTheLength() {
  form_->LogLengthEdt()->setText(QStringLiteral("16"));
  Save(Named("Oak"));
  QVERIFY(File().find("LargeEnd") == std::string::npos);
  form_->LargeEndEdt()->setText(QStringLiteral("22.5"));
  Save(Named("Oak"));
  QVERIFY(File().find("TextFormat=1\r\nLogLength=16\r\nLargeEnd=22.5\r\n") != std::string::npos);
  form_->LargeEndEdt()->setText(QStringLiteral("30"));
  Load(Picking("Oak"));
  QCOMPARE(form_->LargeEndEdt()->text(), QStringLiteral("22.5"));

  form_->LargeEndEdt()->clear();
  Save(Named("Oak"));
  form_->LargeEndEdt()->setText(QStringLiteral("30"));
  Load(Picking("Oak"));
  QCOMPARE(form_->LargeEndEdt()->text(), QString());
  // A case without the key is a cylinder: the last log's large end is not its.
  WriteFile("[Ash]\r\nDiameter=16\r\nTextFormat=1\r\n");
  form_->LargeEndEdt()->setText(QStringLiteral("30"));
  Load(Picking("Ash"));
  QCOMPARE(form_->LargeEndEdt()->text(), QString());
}

// The product sawn for, the species and the moisture follow today's entries where the case has
// them; a case saved again without them loses them, and a case without them loads as sawn. What
// the tables lack loads as it was stored and is saved again so.
void TForm1CasesTest::TheProductAndTheDryingAreStoredLast() {
  form_->ReloadSizes();
  form_->SawForCombo()->setFocus();
  QTest::keyClick(form_->SawForCombo(), Qt::Key_Down);  // 4/4, sawn 1.125
  form_->SetDrying({"red-oak", "8"});
  Save(Named("Oak"));
  std::string expected = kOakStart;
  expected.replace(expected.find("BoardThick=1.0"), 14, "BoardThick=1.125");
  QCOMPARE(File(), expected + "SawFor=4/4\r\nSpecies=red-oak\r\nMoisture=8\r\n");

  form_->SawForCombo()->Choose({});
  form_->SetDrying({});
  Load(Picking("Oak"));
  QCOMPARE(form_->SawForCombo()->SoldText(), std::string("4/4"));
  QCOMPARE(form_->ThickEdt->text(), QStringLiteral("1.125"));
  QVERIFY((form_->CaseDrying() == brevlin::DryingSetting{"red-oak", "8"}));
  QCOMPARE(form_->Sold().drying->Of().key, std::string("red-oak"));

  form_->SawForCombo()->Choose({});
  form_->SetDrying({});
  Save(Named("Oak"));
  Load(Picking("Oak"));
  QCOMPARE(form_->SawForCombo()->SoldText(), std::string());
  QCOMPARE(form_->CaseDrying().species, std::string());

  WriteFile(
      "[Ash]\r\nDiameter=16\r\nTextFormat=1\r\nSawFor=7/4\r\nSpecies=teak\r\n"
      "Moisture=12\r\n[Elm]\r\nDiameter=18\r\n[Pine]\r\nBoardThick=1.0\r\nSawFor=4/4\r\n");
  Load(Picking("Ash"));
  QCOMPARE(form_->SawForCombo()->SoldText(), std::string("7/4"));
  QVERIFY_THROWS_EXCEPTION(brevlin::InputRefused, form_->Sold());
  Save(Named("Ash"));
  QVERIFY(File().find("SawFor=7/4\r\nSpecies=teak\r\nMoisture=12\r\n") != std::string::npos);
  Load(Picking("Elm"));  // a case without them: the last case's are not its
  QCOMPARE(form_->SawForCombo()->SoldText(), std::string());
  QCOMPARE(form_->CaseDrying().species, std::string());
  QVERIFY(!form_->Sold().Chosen());
  Load(Picking("Pine"));  // edited by hand to a thickness not the product's: sold as sawn
  QCOMPARE(form_->ThickEdt->text(), QStringLiteral("1.0"));
  QCOMPARE(form_->SawForCombo()->SoldText(), std::string());
}

// A case saved in millimetres says so; it loads as typed in millimetres, and in inches as the
// same log; a case in inches loads into millimetres as the same log too.
void TForm1CasesTest::ACaseIsStoredAndShownInItsUnits() {
  form_->SetUnits(Units::Millimetres);
  form_->DepthEdt->setText(QStringLiteral("500"));
  form_->LogLengthEdt()->setText(QStringLiteral("4.2"));
  Save(Named("Oak"));
  QVERIFY(File().find("Diameter=500\r\n") != std::string::npos);
  QVERIFY(File().find("LogLength=4.2\r\nUnits=mm\r\n") != std::string::npos);
  form_->DepthEdt->setText(QStringLiteral("300"));
  Load(Picking("Oak"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("500"));
  QCOMPARE(form_->LogLengthEdt()->text(), QStringLiteral("4.2"));

  form_->SetUnits(Units::Inches);
  Load(Picking("Oak"));
  QCOMPARE(form_->PlannedInputs().diameter, InchInputsOf({"500"}, '.').diameter);
  QCOMPARE(form_->LogLengthEdt()->text().toStdString(), FeetLogInputsOf({"4.2", ""}, '.').length);

  WriteFile("[Ash]\r\nDiameter=24\r\nTextFormat=1\r\nLogLength=16\r\n");
  form_->SetUnits(Units::Millimetres);
  Load(Picking("Ash"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("609.6"));
  QCOMPARE(form_->LogLengthEdt()->text(), QStringLiteral("4.8768"));
  form_->SetUnits(Units::Inches);
}

void TForm1CasesTest::EmptyAndUnholdableNamesSaveNothing() {
  // Cancelled with no current case: nothing at all.
  Seen seen = Save(Cancelled());
  QVERIFY(seen.messages.isEmpty() && seen.errors.isEmpty());
  QCOMPARE(folder_->Listing(), std::string());

  // OK on an empty field, then Esc on the box that asks again.
  seen = Save(Named(QString()));
  QCOMPARE(seen.messages, QStringList{QStringLiteral("Enter a case name")});
  QCOMPARE(seen.offers, (QStringList{QString(), QString()}));
  QCOMPARE(folder_->Listing(), std::string());

  const QString refused[] = {QStringLiteral("Oak]"), QStringLiteral(" Oak"), QStringLiteral("Oak "),
                             QStringLiteral("Oak\t20")};
  for (const QString& name : refused) {
    Script script = Named(name);
    script.pasteName = true;
    seen = Save(script);
    QCOMPARE(seen.messages, QStringList{QString::fromLatin1(brevlin::kCaseNameCharacters)});
    // The box asks again holding the refused name, all of it selected, to be mended.
    QCOMPARE(seen.offers, (QStringList{QString(), name}));
    QCOMPARE(seen.selected, name);
    QCOMPARE(seen.questions, 0);
  }
  QCOMPARE(folder_->Listing(), std::string());
  QCOMPARE(form_->CaseName, std::string());

  // Typing stops at 255 characters.
  seen = Save(Named(QString(300, QLatin1Char('x'))));
  QCOMPARE(form_->CaseName, std::string(255, 'x'));
}

void TForm1CasesTest::RefusedNameAsksAgainUntilAGoodOne() {
  using Names = std::vector<std::optional<QString>>;
  const QString enterName = QStringLiteral("Enter a case name");
  const QString characters = QString::fromLatin1(brevlin::kCaseNameCharacters);
  const struct {
    const char* what;
    QString first;
    Names later;
    QStringList messages;
    std::string saved;  // empty: nothing saved
  } cases[] = {
      {"mended", "Oak]", Names{"Oak"}, {characters}, "Oak"},
      {"empty twice", "", Names{"", "Ash"}, {enterName, enterName}, "Ash"},
      {"empty, then refused", "", Names{"]", "Elm 2"}, {enterName, characters}, "Elm 2"},
      {"refused, then Esc", "Oak]", Names{std::nullopt}, {characters}, ""},
  };
  for (const auto& c : cases) {
    form_->CaseName.clear();
    WriteFile("");
    Script script = Named(c.first);
    script.laterNames = c.later;
    const Seen seen = Save(script);
    QVERIFY2(seen.messages == c.messages, c.what);
    QVERIFY2(seen.nameBoxes == 1 + static_cast<int>(c.later.size()), c.what);
    QVERIFY2(form_->CaseName == c.saved, c.what);
    const bool written = File().find("[" + c.saved + "]\r\nDiameter=20\r\n") == 0;
    QVERIFY2(c.saved.empty() ? File().empty() : written, c.what);
  }

  // Esc after a refusal ends the save, also with a current case.
  Save(Named("Oak"));
  const std::string saved = File();
  form_->ThickEdt->setText(QStringLiteral("2"));
  Script refusedThenEsc = Named("Oak]");
  refusedThenEsc.laterNames = {std::nullopt};
  const Seen seen = Save(refusedThenEsc);
  QCOMPARE(seen.offers, (QStringList{"Oak", "Oak]"}));
  QCOMPARE(File(), saved);
  QCOMPARE(form_->CaseName, std::string("Oak"));
}

void TForm1CasesTest::OakVersusOakAsks() {
  Save(Named("Oak"));
  form_->DepthEdt->setText(QStringLiteral("18"));
  Script yes = Named("oak");
  yes.questionButton = QMessageBox::Yes;
  const Seen seen = Save(yes);
  QCOMPARE(seen.questions, 1);
  QCOMPARE(form_->CaseName, std::string("oak"));
  // The values went into the section as it stands, under its first spelling.
  std::string expected = kOakStart;
  expected.replace(expected.find("Diameter=20"), 11, "Diameter=18");
  QCOMPARE(File(), expected);
}

void TForm1CasesTest::EntrylessSectionIsNoCase() {
  WriteFile("[Oak]\r\n\r\n[Ash]\r\nDiameter=9\r\n");
  const Seen seen = Save(Named("Oak"));
  QCOMPARE(seen.questions, 0);
  QCOMPARE(File(), std::string(kOakStart) + "\r\n[Ash]\r\nDiameter=9\r\n");
}

void TForm1CasesTest::LoadFillsTheInputsAndClearsTheResults() {
  WriteFile(
      "; hand-made\n[Ash]\nDiameter=16\n[Oak]\nDiameter=22\nBladeThick=0.125\nBoardThick=2\n"
      "MinBladeHeight=1.5\nCantWidth=0\nTextFormat=0\n");
  // Plan faces first, so there are results and drawings of other inputs.
  form_->SawBtnClick();
  form_->PageControl2->SetTabIndex(1);
  form_->PageControl2Change();
  QVERIFY(ShowsDrawing(form_->Image1) && ShowsDrawing(form_->Image2));
  const int tab = form_->PageControl2->TabIndex();
  const int page = form_->PageControl1->TabIndex();

  const Seen seen = Load(Picking("Oak"));
  QCOMPARE(seen.pickers, 1);
  QCOMPARE(seen.listed, (QStringList{"Ash", "Oak"}));
  QVERIFY(seen.firstSelected);
  QCOMPARE(form_->CaseName, std::string("Oak"));
  QCOMPARE(loadDlg_->SelectedCase, std::string("Oak"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("22"));
  QCOMPARE(form_->BladeEdt->text(), QStringLiteral("0.125"));
  QCOMPARE(form_->ThickEdt->text(), QStringLiteral("2"));
  QCOMPARE(form_->MinWidthEdt->text(), QStringLiteral("0"));  // removed by hand
  QCOMPARE(form_->MinBladeEdt->text(), QStringLiteral("1.5"));
  QCOMPARE(form_->CantwEdt->text(), QStringLiteral("0"));
  QCOMPARE(form_->TextGrp->ItemIndex(), 0);
  // Nothing is planned; the results and drawings of the inputs before are gone, as at start.
  QCOMPARE(form_->Memo3->toPlainText(), QStringLiteral("Results display here"));
  for (const brevlin::FaceImage* image :
       {form_->Image1, form_->Image2, form_->Image3, form_->Image4})
    QVERIFY(!ShowsDrawing(image));
  QVERIFY(!form_->Image3->HasPicture());
  QCOMPARE(form_->PageControl2->TabIndex(), tab);
  QCOMPARE(form_->PageControl1->TabIndex(), page);
}

void TForm1CasesTest::LoadDefaultsAndClamp() {
  struct FormatCase {
    const char* stored;  // nullptr: no TextFormat entry
    int itemIndex;
  };
  const FormatCase cases[] = {{"7", 1}, {"-5", -1}, {"abc", 1}, {"0", 0}, {"-1", -1}, {nullptr, 1}};
  for (const FormatCase& c : cases) {
    WriteFile(std::string("[Oak]\r\nDiameter=\r\n") +
              (c.stored ? std::string("TextFormat=") + c.stored + "\r\n" : std::string()));
    form_->TextGrp->SetItemIndex(c.itemIndex == 1 ? 0 : 1);
    Load(Picking("Oak"));
    QCOMPARE(form_->TextGrp->ItemIndex(), c.itemIndex);
    QCOMPARE(form_->DepthEdt->text(), QString());  // empty, not "20"
    QCOMPARE(form_->BladeEdt->text(), QStringLiteral("0"));
    QCOMPARE(form_->ThickEdt->text(), QStringLiteral("1"));
    QCOMPARE(form_->MinWidthEdt->text(), QStringLiteral("0"));
    QCOMPARE(form_->MinBladeEdt->text(), QStringLiteral("1.0"));
    QCOMPARE(form_->CantwEdt->text(), QStringLiteral("12"));
  }
}

void TForm1CasesTest::TextFormatRoundTrip() {
  for (const int itemIndex : {0, 1, -1}) {
    form_->TextGrp->SetItemIndex(itemIndex);
    Save(Named("Oak"));
    QVERIFY(File().find("TextFormat=" + std::to_string(itemIndex) + "\r\n") != std::string::npos);
    form_->TextGrp->SetItemIndex(itemIndex == 1 ? 0 : 1);
    Load(Picking("Oak"));
    QCOMPARE(form_->TextGrp->ItemIndex(), itemIndex);
    form_->CaseName.clear();  // so the next save asks for the name again without a question
    WriteFile("");
  }
}

void TForm1CasesTest::EmptyDiameterRoundTrip() {
  form_->DepthEdt->clear();
  Save(Named("Oak"));
  QVERIFY(File().find("\r\nDiameter=\r\n") != std::string::npos);
  form_->DepthEdt->setText(QStringLiteral("5"));
  Load(Picking("Oak"));
  QCOMPARE(form_->DepthEdt->text(), QString());
}

void TForm1CasesTest::LoadedCaseSavedAgainIsUnchanged() {
  const std::string handMade =
      "[Oak]\nDiameter=20\nBladeThick=0.00\nBoardThick=1.0\nMinBoardWidth=3.0\n"
      "MinBladeHeight=1.0\nCantWidth=12\nTextFormat=1\n";
  WriteFile(handMade);
  Load(Picking("Oak"));
  QCOMPARE(form_->BladeEdt->text(), QStringLiteral("0.00"));
  Save(Named("Oak"));
  // Every entry already read as its box keeps its line; the length is added.
  QCOMPARE(File(), handMade + "LogLength=16\r\n");
}

void TForm1CasesTest::UneditedValuesKeepTheirBytes() {
  // Latin-1 hand edits: no valid UTF-8, shown with replacement characters.
  const std::string handMade =
      "[Oak]\r\nDiameter=2\xBD\r\nBladeThick=\xBC\r\nBoardThick=1.0\r\nMinBoardWidth=3.0\r\n"
      "MinBladeHeight=1.0\r\nCantWidth=12\r\nTextFormat=1\r\n";
  WriteFile(handMade);
  Load(Picking("Oak"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("2\uFFFD"));
  Save(Named("Oak"));
  QCOMPARE(File(), handMade + "LogLength=16\r\n");
  // An edited box is saved as typed; the box left as loaded keeps its bytes.
  form_->DepthEdt->setText(QStringLiteral("24"));
  Save(Named("Oak"));
  QVERIFY(File().find("\r\nDiameter=24\r\nBladeThick=\xBC\r\n") != std::string::npos);
}

void TForm1CasesTest::DeleteInThePickerRemovesThatSectionOnly() {
  const std::string before = "; mine\n[Ash]\nDiameter = 9\n";
  const std::string after = "\n[Birch] ; hand-made\r\nDiameter=\xBD\r\n";
  WriteFile(before + std::string(kOakStart) + after);
  Script script = Picking("Birch");
  script.questionButton = QMessageBox::Yes;
  QStringList listedAfterDelete;
  script.whilePicking = [&] {
    QListWidget* list = loadDlg_->ListBox1;
    list->setCurrentRow(1, QItemSelectionModel::ClearAndSelect);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    for (int i = 0; i < list->count(); ++i)
      listedAfterDelete << list->item(i)->text();
  };
  const Seen seen = Load(script);
  QCOMPARE(seen.questions, 1);
  QCOMPARE(seen.questionText, QStringLiteral("Delete the case \"Oak\"?"));
  QVERIFY(!seen.yesIsDefault);
  QCOMPARE(File(), before + after);
  QCOMPARE(listedAfterDelete, (QStringList{QStringLiteral("Ash"), QStringLiteral("Birch")}));
  // The picker went on to load the case picked after the delete.
  QCOMPARE(form_->CaseName, std::string("Birch"));
}

void TForm1CasesTest::LoadCancelledChangesNothing() {
  WriteFile(std::string(kOakStart) + "[Ash]\r\nDiameter=9\r\n");
  Load(Picking("Ash"));
  form_->DepthEdt->setText(QStringLiteral("30"));
  form_->SawBtnClick();
  const QString results = form_->Memo3->toPlainText();
  const Seen seen = Load(Script{});
  QCOMPARE(form_->Memo3->toPlainText(), results);
  QVERIFY(ShowsDrawing(form_->Image1));
  QCOMPARE(seen.pickers, 1);
  QCOMPARE(seen.listed, (QStringList{"Oak", "Ash"}));
  QCOMPARE(form_->CaseName, std::string("Ash"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("30"));
  QCOMPARE(loadDlg_->SelectedCase, std::string("Ash"));
}

void TForm1CasesTest::HandEditedLatin1NameKeepsItsBytes() {
  WriteFile("[Eiche \xE4]\r\nDiameter=9\r\n");
  const QString shown = QString::fromUtf8("Eiche \xE4");  // with a replacement character
  const Seen loaded = Load(Picking(shown));
  QCOMPARE(loaded.listed, QStringList{shown});
  QCOMPARE(form_->CaseName, std::string("Eiche \xE4"));
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("9"));
  form_->DepthEdt->setText(QStringLiteral("10"));
  const Seen saved = Save(Named(shown));  // the offer, as shown, taken with Enter
  QCOMPARE(saved.offered, shown);
  QCOMPARE(saved.questions, 0);
  QCOMPARE(File().substr(0, 30), std::string("[Eiche \xE4]\r\nDiameter=10\r\nBladeT"));
  QCOMPARE(File().find("[Eiche", 1), std::string::npos);  // no second section
}

void TForm1CasesTest::FailedWriteShowsTheErrorBox() {
  // Neither the program's folder nor the user's can hold the file.
  form_->ExeDir = folder_->PathOf("missing") + "/";
  WriteBytes(home_->PathOf(".config"), "a file, not a folder");
  const Seen seen = Save(Named("Oak"));
  const QString config = QString::fromStdString(home_->PathOf(".config"));
  QCOMPARE(seen.errors,
           QStringList{QStringLiteral("Unable to write to %1Brevlin.ini\n%2 is a file, not a "
                                      "folder, so %2/Brevlin cannot be made.")
                           .arg(QString::fromStdString(form_->ConfigDir), config)});
  // The name was taken before the first write failed.
  QCOMPARE(form_->CaseName, std::string("Oak"));
}

void TForm1CasesTest::WithoutTheProgramsFolderNothingIsReadOrWritten_data() {
  QTest::addColumn<bool>("save");
  QTest::newRow("save") << true;
  QTest::newRow("load") << false;
}

// The system did not tell the folder: the case file is not looked for anywhere else, such as
// the current folder.
void TForm1CasesTest::WithoutTheProgramsFolderNothingIsReadOrWritten() {
  QFETCH(bool, save);
  form_->ExeDir.clear();
  const QString current = QDir::currentPath();
  QVERIFY(QDir::setCurrent(QString::fromStdString(folder_->Dir())));
  WriteFile(kOakStart);
  const Seen seen = save ? Save(Named("Ash")) : Load(Picking("Oak"));
  QVERIFY(QDir::setCurrent(current));
  QCOMPARE(seen.errors, QStringList{QString(brevlin::kNoProgramFolder) + '.'});
  QCOMPARE(seen.nameBoxes + seen.pickers, 0);
  QCOMPARE(File(), std::string(kOakStart));
  QVERIFY(form_->CaseName.empty());
  QCOMPARE(form_->CantwEdt->text(), QStringLiteral("12"));
}

void TForm1CasesTest::AnUnwritableProgramFolderKeepsCasesInTheUsersFolder() {
  form_->ExeDir = folder_->PathOf("missing") + "/";
  form_->DepthEdt->setText(QStringLiteral("24"));
  QVERIFY(Save(Named("Oak")).errors.isEmpty());
  QCOMPARE(QString::fromStdString(ReadBytes(form_->ConfigDir + "Brevlin.ini").substr(0, 20)),
           QStringLiteral("[Oak]\r\nDiameter=24\r\n"));
  form_->DepthEdt->setText(QStringLiteral("1"));
  Script pick;
  pick.pick = QStringLiteral("Oak");
  const Seen loaded = Load(pick);
  QCOMPARE(loaded.listed, QStringList{"Oak"});
  QCOMPARE(form_->DepthEdt->text(), QStringLiteral("24"));
}

BREVLIN_QTEST_MAIN(TForm1CasesTest)
#include "tform1_cases_test.moc"
