// What the window says after writing a file: the status bar's confirmation names what was written
// where and opens its folder, a failure confirms nothing; each kind of file dialog opens in the
// folder last used for that kind; the restore question's buttons say what they do; English takes
// the singular of a text with a number.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/settings/ProgramState.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"

using namespace sibylon;
using test::Click;
using test::Find;

// Stands in for the desktop: records the addresses it is asked to open.
class Desktop : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

namespace {

// A reading dealt and saved under `name` with the Save button of the Reading page.
void StoreReading(MainWindow& window, const QString& name) {
  Find<QCheckBox>(window, "CheckBox11")->setChecked(true);
  Find<QLineEdit>(window, "LabeledEdit1")->setText(name);
  Click(window, "Button2");
  Find<QLineEdit>(window, "Edit2")->setText(name);
  Click(window, "Button4");
}

// Back up and restore run on worker threads behind a box: they are done once no box is shown.
bool BackupDone(const MainWindow& window) {
  for (const QDialog* box : window.findChildren<QDialog*>("BackupProgress")) {
    if (box->isVisible()) return false;
  }
  return true;
}

// The folder of `path`, as the dialogs see it.
QString FolderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

}  // namespace

class ConfirmationTest : public QObject {
  Q_OBJECT

 private:
  Desktop desktop_;

 private slots:
  void initTestCase() {
    // No file manager on a session bus answers: the folder opens through the desktop's handler.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    MessageBox::SetTestMode(true);
    UseInterfaceLanguage(QStringLiteral("en"));
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop_, "Open");
  }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    MessageBox::TakeAskedQuestions();
    MessageBox::TakeAskedButtons();
    desktop_.opened.clear();
  }

  void SavingAReadingSaysWhereAndItsButtonOpensTheFolder() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    auto* confirmation = Find<StatusConfirmation>(window, "StatusConfirmation");
    auto* panel = Find<QLabel>(window, "StatusPanel");
    QVERIFY(confirmation->isHidden());

    StoreReading(window, QStringLiteral("Anna"));
    QCOMPARE(confirmation->Text(), QStringLiteral("Saved “Anna” to the database."));
    QVERIFY(QFileInfo(confirmation->Written()).isFile());
    QCOMPARE(FolderOf(confirmation->Written()), QDir(app.Path("database")).absolutePath());
    QVERIFY(confirmation->isVisible());
    QVERIFY(panel->isHidden());

    auto* open = Find<QToolButton>(window, "StatusOpenFolder");
    QCOMPARE(open->accessibleName(), QStringLiteral("Open Folder"));
    QVERIFY(open->focusPolicy() & Qt::TabFocus);
    QTest::mouseClick(open, Qt::LeftButton);
    QCOMPARE(desktop_.opened,
             QList<QUrl>({QUrl::fromLocalFile(QDir(app.Path("database")).absolutePath())}));
    // From the keyboard as well.
    open->setFocus();
    QTest::keyClick(open, Qt::Key_Space);
    QCOMPARE(desktop_.opened.size(), 2);

    // A passing message of the bar is the next message: the confirmation goes.
    window.statusBar()->showMessage(QStringLiteral("Something else"), 1000);
    QVERIFY(confirmation->isHidden());
    QVERIFY(confirmation->Text().isEmpty());
    window.statusBar()->clearMessage();
    QVERIFY(!panel->isHidden());

    // A long path is shortened in the bar: the window keeps its size.
    const QSize size = window.size();
    confirmation->Confirm(QStringLiteral("Exported 1 reading to /%1/Journal.csv.")
                              .arg(QString(400, QLatin1Char('x'))),
                          app.Path("database"));
    QApplication::processEvents();
    QCOMPARE(window.size(), size);
    QVERIFY(open->geometry().right() <= confirmation->width());
  }

  void ExportsConfirmWhatTheyWroteAndAFailureConfirmsNothing() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    StoreReading(window, QStringLiteral("Anna"));
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kJournal);
    auto* confirmation = Find<StatusConfirmation>(window, "StatusConfirmation");
    QTemporaryDir out;

    // Into a folder that is not there: the error box, and no word of success.
    const QString unwritable = out.filePath("gone/Journal.json");
    FileDialog::SetNextFileName(unwritable);
    Click(window, "JournalExportJson");
    QTRY_VERIFY(window.findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    QCOMPARE(MessageBox::TakeShownErrors().size(), 1);
    QVERIFY(confirmation->isHidden());

    const QString csv = out.filePath("Journal.csv");
    FileDialog::SetNextFileName(csv);
    Click(window, "JournalExportCsv");
    QTRY_VERIFY(window.findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    QVERIFY(QFileInfo(csv).isFile());
    QCOMPARE(confirmation->Text(), QStringLiteral("Exported 1 reading to %1.").arg(csv));
    QCOMPARE(confirmation->Written(), csv);
    QTest::mouseClick(Find<QToolButton>(window, "StatusOpenFolder"), Qt::LeftButton);
    QCOMPARE(desktop_.opened, QList<QUrl>({QUrl::fromLocalFile(out.path())}));

    // A failure after a confirmation withdraws it: the bar never vouches for the failed file.
    FileDialog::SetNextFileName(unwritable);
    Click(window, "JournalExportJson");
    QTRY_VERIFY(window.findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    QCOMPARE(MessageBox::TakeShownErrors().size(), 1);
    QVERIFY(confirmation->isHidden());

    // Back Up says where the archive went.
    const QString archive = out.filePath("backup.zip");
    FileDialog::SetNextFileName(archive);
    Find<QAction>(window, "ActionBackUp")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(window), 10000);
    QCOMPARE(confirmation->Text(), QStringLiteral("Backed up to %1.").arg(archive));
    QCOMPARE(confirmation->Written(), archive);
  }

  void EachKindOfFileDialogOpensInTheFolderLastUsedForIt() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    QTemporaryDir out;
    const QString backups = out.filePath("backups");
    QVERIFY(QDir().mkpath(backups));
    const QString documents = FolderOf(FileDialog::InDocuments(QStringLiteral("x")));

    // The first time in the documents folder; then where the user put the last backup.
    FileDialog::SetNextFileName(QDir(backups).filePath("first.zip"));
    Find<QAction>(window, "ActionBackUp")->trigger();
    QCOMPARE(FolderOf(FileDialog::LastSuggested()), documents);
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(window), 10000);
    FileDialog::SetNextFileName(QString());  // cancelled
    Find<QAction>(window, "ActionBackUp")->trigger();
    QCOMPARE(FolderOf(FileDialog::LastSuggested()), backups);
    QVERIFY(QFileInfo(FileDialog::LastSuggested()).fileName().endsWith(".zip"));

    // Kept in the program's own state, apart from the user's folders; a kind of its own each.
    QCOMPARE(ProgramState(app.App()).LastFolder(FileDialog::FolderKey(FileKind::kBackup)), backups);
    QVERIFY(QFileInfo(app.Path("xfiles/sibylon.ini")).isFile());
    FileDialog::SetNextFileName(QString());
    Click(window, "ButtonRestore");
    QCOMPARE(QDir::cleanPath(FileDialog::LastSuggested()), QDir::cleanPath(documents));

    // A folder that is gone: the documents folder again.
    QVERIFY(QDir(backups).removeRecursively());
    FileDialog::SetNextFileName(QString());
    Find<QAction>(window, "ActionBackUp")->trigger();
    QCOMPARE(FolderOf(FileDialog::LastSuggested()), documents);
    QVERIFY(!QFileInfo::exists(backups));  // and is not made anew
  }

  void TheRestoreQuestionsButtonsSayWhatTheyDo() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    auto* confirmation = Find<StatusConfirmation>(window, "StatusConfirmation");
    QTemporaryDir out;
    const QString archive = out.filePath("backup.zip");
    FileDialog::SetNextFileName(archive);
    Find<QAction>(window, "ActionBackUp")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(window), 10000);

    FileDialog::SetNextFileName(archive);
    MessageBox::SetNextAnswer(QMessageBox::No);
    Click(window, "ButtonRestore");
    QTRY_VERIFY_WITH_TIMEOUT(BackupDone(window), 10000);
    QCOMPARE(MessageBox::TakeAskedButtons(),
             QStringList({QStringLiteral("Replace My Data|Keep What I Have")}));
    // Kept: the bar says where what is there now was saved all the same, and leads to it.
    QVERIFY2(confirmation->Text().startsWith("Restore cancelled."),
             qPrintable(confirmation->Text()));
    QVERIFY(QFileInfo(confirmation->Written()).isFile());
    QCOMPARE(FolderOf(confirmation->Written()), out.path());
  }

  // The box itself: two buttons with their captions; the first one acts, the other and Escape
  // keep.
  void TheNamedButtonsAnswerAsTheySay_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("act") << "Replace My Data" << int(QMessageBox::Yes);
    QTest::newRow("keep") << "Keep What I Have" << int(QMessageBox::No);
    QTest::newRow("escape") << "" << int(QMessageBox::No);
  }
  void TheNamedButtonsAnswerAsTheySay() {
    QFETCH(QString, press);
    QFETCH(int, answer);
    QWidget parent;
    parent.show();
    QStringList captions;
    QTimer::singleShot(0, &parent, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      for (QAbstractButton* button : box->buttons()) captions << button->text();
      if (press.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == press) button->click();
      }
    });
    MessageBox::SetTestMode(false);
    const auto given =
        MessageBox::Ask(&parent, QStringLiteral("Replace?"), QStringLiteral("Replace My Data"),
                        QStringLiteral("Keep What I Have"));
    MessageBox::SetTestMode(true);
    captions.sort();
    QCOMPARE(captions, QStringList({"Keep What I Have", "Replace My Data"}));
    QCOMPARE(int(given), answer);
  }

  void EnglishTakesTheSingularOfATextWithANumber_data() {
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    const QString showing = QStringLiteral("Showing %1 of %2 readings");
    const QString exported = QStringLiteral("Exported %n readings to %1.");
    const QString notes = QStringLiteral("Exported %n readings as notes to %1.");
    QTest::newRow("showing one") << "sibylon::JournalPage" << showing << 1
                                 << "Showing %1 of %2 reading";
    QTest::newRow("showing two") << "sibylon::JournalPage" << showing << 2 << showing;
    QTest::newRow("showing none") << "sibylon::JournalPage" << showing << 0 << showing;
    QTest::newRow("exported one") << "sibylon::MainWindow" << exported << 1
                                  << "Exported 1 reading to %1.";
    QTest::newRow("exported 312") << "sibylon::MainWindow" << exported << 312
                                  << "Exported 312 readings to %1.";
    QTest::newRow("notes one") << "sibylon::JournalMarkdownWorkflow" << notes << 1
                               << "Exported 1 reading as a note to %1.";
    QTest::newRow("notes 21") << "sibylon::JournalMarkdownWorkflow" << notes << 21
                              << "Exported 21 readings as notes to %1.";
  }
  void EnglishTakesTheSingularOfATextWithANumber() {
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(int, n);
    QFETCH(QString, shown);
    QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                         source.toUtf8().constData(), nullptr, n),
             shown);
  }
};

QTEST_MAIN(ConfirmationTest)
#include "ConfirmationTest.moc"
