// The window's save and load when the system fails under them: the user sees the error box and
// the old case file stays whole; another program changing the file while the picker is open
// crashes nothing and loads the defaults; a case file that cannot be listed is refused with its
// reason.

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "loaddlg/tloaddlg.h"
#include "mainform/tform1.h"
#include "mainform/widgets/labeled_edit.h"
#include "mainform/widgets/radio_group.h"
#include "tests/faults/file_size_limit.h"
#include "tests/faults/other_user.h"
#include "tests/store/case_dialogs.h"
#include "tests/store/temp_folder.h"
#include "tests/window/offscreen_main.h"
#include "tests/window/window_test_support.h"

extern char** environ;

using brevlin::TForm1;
using brevlin::TLoadDlg;
using brevlin::test::Drive;
using brevlin::test::FileSizeLimit;
using brevlin::test::OtherUser;
using brevlin::test::ReadBytes;
using brevlin::test::Script;
using brevlin::test::Seen;
using brevlin::test::TempFolder;
using brevlin::test::WriteBytes;

namespace {

constexpr char kOldFile[] =
    "[Pine]\r\nDiameter=16\r\n"
    "[Oak]\r\nDiameter=20\r\nBladeThick=0.00\r\nBoardThick=1.0\r\nMinBoardWidth=3.0\r\n"
    "MinBladeHeight=1.0\r\nCantWidth=30\r\nTextFormat=0\r\n";

enum class Fault { FolderNotWritable, FileReadOnly, DiskFull };

// Runs a shell command as a program of its own and waits for it.
int RunElsewhere(const std::string& command) {
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
    return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

QString Quoted(const std::string& path) {
  return QStringLiteral("'%1'").arg(QString::fromStdString(path));
}

}  // namespace

Q_DECLARE_METATYPE(Fault)

class TForm1FaultsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<TempFolder>();
    form_ = brevlin::test::ShownForm();
    loadDlg_ = std::make_unique<TLoadDlg>(form_.get());
    form_->SetLoadDlg(loadDlg_.get());
    form_->ExeDir = folder_->Dir();
    // No folder of the user's own: the case file stays beside the program, whose faults these are.
    form_->ConfigDir.clear();
    WriteBytes(Path(), kOldFile);
  }
  void cleanup() {
    chmod(folder_->Dir().c_str(), 0700);
    form_->SetLoadDlg(nullptr);
    loadDlg_.reset();
    form_.reset();
    folder_.reset();
  }

  void AFailedSaveShowsTheErrorAndKeepsTheFile_data() {
    QTest::addColumn<Fault>("fault");
    QTest::newRow("folder not writable") << Fault::FolderNotWritable;
    QTest::newRow("case file read-only") << Fault::FileReadOnly;
    QTest::newRow("disk full") << Fault::DiskFull;
  }

  void AFailedSaveShowsTheErrorAndKeepsTheFile() {
    QFETCH(Fault, fault);
    form_->DepthEdt->setText(QStringLiteral("24"));
    Script script;
    script.name = QStringLiteral("Oak");
    script.questionKey = Qt::Key_Return;  // Yes, overwrite it
    if (fault == Fault::FolderNotWritable) {
      QCOMPARE(chmod(folder_->Dir().c_str(), 0555), 0);
      QCOMPARE(chmod(Path().c_str(), 0666), 0);
    } else if (fault == Fault::FileReadOnly) {
      QCOMPARE(chmod(folder_->Dir().c_str(), 0777), 0);
      QCOMPARE(chmod(Path().c_str(), 0444), 0);
    }
    Seen seen;
    if (fault == Fault::DiskFull) {
      FileSizeLimit full(16);
      seen = Drive(script, [this] { form_->SaveBtnClick(); });
    } else {
      OtherUser other;
      seen = Drive(script, [this] { form_->SaveBtnClick(); });
    }
    QCOMPARE(seen.questions, 1);
    const QString error =
        QStringLiteral("Unable to write to %1").arg(QString::fromStdString(Path()));
    // Where the folder is not ours, the lock file cannot be made, and the box says so.
    const QString lockCause =
        QStringLiteral("\nIts lock file %1 cannot be created: Permission denied.")
            .arg(QString::fromStdString(folder_->PathOf(brevlin::test::kCaseLockName)));
    const QString cause = fault == Fault::FolderNotWritable ? lockCause
                          : fault == Fault::FileReadOnly
                              ? QStringLiteral("\nIt cannot be written: Permission denied.")
                              : QStringLiteral("\nIt cannot be written: File too large.");
    QCOMPARE(seen.errors, QStringList{error + cause});
    QCOMPARE(ReadBytes(Path()), std::string(kOldFile));
    QCOMPARE(folder_->Listing(), fault == Fault::FolderNotWritable
                                     ? std::string("Brevlin.ini")
                                     : brevlin::test::WithCaseLock("Brevlin.ini"));
    // The name was taken before the write failed.
    QCOMPARE(form_->CaseName, std::string("Oak"));
  }

  // Another program holds the case file's lock (here the test, on a file of its own opening):
  // with no time to wait, the save ends in a box that names the lock file, and the file stays.
  void ASaveWhileAnotherProgramHoldsTheLockSaysSo() {
    const std::string lockPath = folder_->PathOf(brevlin::test::kCaseLockName);
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(lock >= 0);
    QCOMPARE(flock(lock, LOCK_EX | LOCK_NB), 0);
    form_->CaseLockLimit = std::chrono::milliseconds(0);
    form_->DepthEdt->setText(QStringLiteral("24"));
    Script script;
    script.name = QStringLiteral("Oak");
    script.questionKey = Qt::Key_Return;
    const Seen seen = Drive(script, [this] { form_->SaveBtnClick(); });
    close(lock);
    QCOMPARE(seen.errors, QStringList{QString::fromStdString(
                              "Unable to write to " + Path() +
                              "\nIt is locked by another program, which holds " + lockPath +
                              "; try again when that program has finished with it.")});
    QCOMPARE(ReadBytes(Path()), std::string(kOldFile));
  }

  void AChangeWhileThePickerIsOpenLoadsTheDefaults_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("case removed") << "printf '[Pine]\\r\\nDiameter=16\\r\\n' > FILE";
    QTest::newRow("case emptied") << "printf '[Pine]\\r\\nDiameter=16\\r\\n[Oak]\\r\\n' > FILE";
    QTest::newRow("case renamed") << "sed -i 's/^\\[Oak\\]/[Ash]/' FILE";
    QTest::newRow("file removed") << "rm FILE";
    QTest::newRow("file replaced by a folder") << "rm FILE && mkdir FILE";
    QTest::newRow("file replaced by junk") << "head -c 65536 /dev/urandom | tr -d '[' > FILE";
    QTest::newRow("file unreadable") << "chmod 000 FILE";
  }

  void AChangeWhileThePickerIsOpenLoadsTheDefaults() {
    QFETCH(QString, change);
    const QString command = QString(change).replace("FILE", Quoted(Path()));
    Script script;
    script.pick = QStringLiteral("Oak");
    int status = -1;
    script.whilePicking = [&] { status = RunElsewhere(command.toStdString()); };
    Seen seen;
    if (change.startsWith("chmod")) {
      // The file belongs to the user the window runs as, so that the mode binds and the
      // other program may change it.
      QCOMPARE(chmod(folder_->Dir().c_str(), 0755), 0);
      if (geteuid() == 0)
        QCOMPARE(chown(Path().c_str(), 65534, 65534), 0);
      OtherUser other;
      seen = Drive(script, [this] { form_->LoadBtnClick(); });
    } else {
      seen = Drive(script, [this] { form_->LoadBtnClick(); });
    }
    QCOMPARE(status, 0);
    QCOMPARE(seen.listed, (QStringList{"Pine", "Oak"}));
    QVERIFY(seen.errors.isEmpty() && seen.messages.isEmpty());
    QCOMPARE(form_->CaseName, std::string("Oak"));
    QCOMPARE(form_->DepthEdt->text(), QStringLiteral("20"));
    QCOMPARE(form_->BladeEdt->text(), QStringLiteral("0"));
    QCOMPARE(form_->ThickEdt->text(), QStringLiteral("1"));
    QCOMPARE(form_->MinWidthEdt->text(), QStringLiteral("0"));
    QCOMPARE(form_->MinBladeEdt->text(), QStringLiteral("1.0"));
    QCOMPARE(form_->CantwEdt->text(), QStringLiteral("12"));
    QCOMPARE(form_->TextGrp->ItemIndex(), 1);
  }

  // What other programs may leave where the case file should be: the load says why it cannot
  // list the cases, at once, and opens no picker.
  void AnOddCaseFileIsRefusedWithItsReason_data() {
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "rm FILE && mkfifo FILE"
                          << "it is not a regular file";
    QTest::newRow("link to /dev/zero") << "rm FILE && ln -s /dev/zero FILE"
                                       << "it is not a regular file";
    QTest::newRow("folder") << "rm FILE && mkdir FILE"
                            << "it is a folder";
    QTest::newRow("above 64 MB") << "truncate -s 67108865 FILE"
                                 << "it is larger than 64 MB";
    QTest::newRow("unreadable") << "chmod 000 FILE"
                                << "Permission denied";
  }

  void AnOddCaseFileIsRefusedWithItsReason() {
    QFETCH(QString, make);
    QFETCH(QString, reason);
    QCOMPARE(RunElsewhere(QString(make).replace("FILE", Quoted(Path())).toStdString()), 0);
    Script script;
    script.pick = QStringLiteral("Oak");
    QCOMPARE(chmod(folder_->Dir().c_str(), 0755), 0);
    Seen seen;
    {
      OtherUser other;  // so that the mode binds when the tests run as root
      seen = Drive(script, [this] { form_->LoadBtnClick(); });
    }
    QCOMPARE(seen.pickers, 0);
    QCOMPARE(
        seen.errors,
        QStringList{
            QStringLiteral("Unable to read %1: %2.").arg(QString::fromStdString(Path()), reason)});
    QVERIFY(form_->CaseName.empty());
    QCOMPARE(form_->DepthEdt->text(), QStringLiteral("20"));
  }

 private:
  std::string Path() const { return folder_->PathOf("Brevlin.ini"); }

  std::unique_ptr<TempFolder> folder_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TLoadDlg> loadDlg_;
};

BREVLIN_QTEST_MAIN(TForm1FaultsTest)
#include "tform1_faults_test.moc"
