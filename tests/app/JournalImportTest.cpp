// The journal's CSV import and Markdown export, driven through the main window as a user would:
// the preview with its column choices and problems, nothing stored before Import, the readings
// stored as a deal stores them, one Undo for the whole import, a file that is no table, the
// program's own export read back, and notes that a second export updates in place.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include "app/MainWindow.h"
#include "base/FileBytes.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "support/TestTrash.h"
#include "ui/database/JournalImportDialog.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

QString Fixture(const QString& name) { return QStringLiteral(SIBYLON_FIXTURES "/import/") + name; }

// A stored reading of three cards, with a note and an outcome.
QByteArray ReadingBytes(const QString& person) {
  return QStringLiteral(
             "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nThree Cards\r\n"
             "[/SPREAD]\r\n[PERSON]\r\n%1\r\n[/PERSON]\r\n[DATETIME]\r\n2024-06-05, 10-00\r\n"
             "[/DATETIME]\r\n[QUESTION]\r\nWhat now?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n3\r\n"
             "[/CARDS]\r\n[DESCRIPTION]\r\n[/DESCRIPTION]\r\n[MEANINGS]\r\nPast\r\nPresent\r\n"
             "Future\r\n[/MEANINGS]\r\n[POSITIONS]\r\n5,5\r\n45,5\r\n85,5\r\n[/POSITIONS]\r\n"
             "[FORTUNE]\r\n1\r\n16\r\n0\r\n[/"
             "FORTUNE]\r\n[MIRRORS]\r\nnormal\r\nreversed\r\nblank\r\n"
             "[/MIRRORS]\r\n[COMMENTS]\r\n[/COMMENTS]\r\n[NOTE ID=\"a1\"]\r\n2024-06-06 "
             "09:00:00\r\n"
             "It came: soon.\r\n[/NOTE ID=\"a1\"]\r\n[OUTCOME]\r\ncame true\r\n[/OUTCOME]\r\n"
             "[/SRML]\r\n")
      .arg(person)
      .toUtf8();
}

}  // namespace

class JournalImportTest : public QObject {
  Q_OBJECT

 private:
  test::TestTrash trash_;
  test::TestAppFolder app_{"basic"};
  std::unique_ptr<MainWindow> window_;

  MainWindow& Window() { return *window_; }
  QStringList Files() { return QDir(app_.Path("database")).entryList(QDir::Files, QDir::Name); }
  void ShowJournal() {
    auto* pages = Find<QTabWidget>(Window(), "PageControl1");
    pages->setCurrentIndex(MainWindow::kNewSpread);
    pages->setCurrentIndex(MainWindow::kJournal);
    Click(Window(), "JournalClear");
  }
  // Clicks Import… for `file` and waits for its preview to be checked.
  JournalImportDialog* OpenPreview(const QString& file) {
    ShowJournal();
    FileDialog::SetNextFileName(file);
    Click(Window(), "JournalImport");
    JournalImportDialog* dialog = nullptr;
    [&] {
      QTRY_VERIFY((dialog = Window().findChild<JournalImportDialog*>("JournalImportDialog")));
      QTRY_VERIFY(dialog->isVisible() && !dialog->Checking());
    }();
    return dialog;
  }
  QString Cell(QTableWidget* table, int row, int column) {
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
  }

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_.Write("database/Anna.srml", ReadingBytes("Anna"));
    window_ = std::make_unique<MainWindow>(app_.App());
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
  }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors().join(QLatin1Char('\n')), QString());
    MessageBox::TakeAskedQuestions();
  }
  void cleanupTestCase() { window_.reset(); }

  // The fixture has a byte-order mark, semicolons and quoted line breaks; its third row names a
  // card there is none of, an outcome and a rating that are none.
  void PreviewShowsProblemsAndNothingIsStoredBeforeImport() {
    const QStringList before = Files();
    JournalImportDialog* dialog = OpenPreview(Fixture("journal-semicolons.csv"));
    QVERIFY(dialog);
    QVERIFY(Find<QCheckBox>(*dialog, "JournalImportHeader")->isChecked());
    auto* preview = Find<QTableWidget>(*dialog, "JournalImportPreview");
    QCOMPARE(Find<QComboBox>(*dialog, "JournalImportColumn5")->currentText(), QString("Cards"));
    QCOMPARE(Find<QComboBox>(*dialog, "JournalImportColumn7")->currentText(), QString("Outcome"));
    const int stored_as = 0;  // what becomes of each row
    QCOMPARE(Cell(preview, 2, stored_as), QString("Anna, Three Cards, 2024-03-05, 21-15"));
    QCOMPARE(Cell(preview, 3, stored_as), QString("Boris, Horseshoe, 2024-03-06"));
    QVERIFY(Cell(preview, 4, stored_as).contains("The Moonlight"));
    QVERIFY(Cell(preview, 4, stored_as).contains("9"));
    QCOMPARE(Files(), before);  // nothing written yet

    // Another choice for a column checks the rows again: without its spread, no row is a reading.
    auto* spread = Find<QComboBox>(*dialog, "JournalImportColumn3");
    spread->setCurrentIndex(0);
    QTRY_VERIFY(!dialog->Checking());
    QVERIFY(!Find<QPushButton>(*dialog, "JournalImportOk")->isEnabled());
    QVERIFY(Cell(preview, 2, stored_as).contains("No spread"));
    spread->setCurrentIndex(spread->findText("Spread"));
    QTRY_VERIFY(!dialog->Checking());

    // Cancel stores nothing.
    Click(*dialog, "JournalImportCancel");
    QCOMPARE(Files(), before);
  }

  void ImportStoresReadingsAndOneUndoTakesThemAway() {
    const QStringList before = Files();
    JournalImportDialog* dialog = OpenPreview(Fixture("journal-semicolons.csv"));
    QVERIFY(dialog);
    auto* ok = Find<QPushButton>(*dialog, "JournalImportOk");
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);
    QTRY_COMPARE(Files().size(), before.size() + 2);
    QVERIFY(Files().contains("Anna, Three Cards, 2024-03-05, 21-15.srml"));
    QVERIFY(Files().contains("Boris, Horseshoe, 2024-03-06.srml"));

    // As a deal of the spread stores it: the spread's texts copied, the cards in their places.
    const StoredReading anna = StoredReading::Read(
        app_.Path("database/Anna, Three Cards, 2024-03-05, 21-15.srml").toStdString());
    const Lines spread = ReadLinesFile(app_.Path("spreads/Three Cards.srml").toStdString());
    for (const char* section : {"DESCRIPTION", "MEANINGS", "POSITIONS", "COMMENTS"}) {
      QCOMPARE(SectionReader(anna.Document(), section), SectionReader(spread, section));
    }
    QCOMPARE(SectionReader(anna.Document(), "FORTUNE"), (Lines{"1", "16", "17"}));
    QCOMPARE(SectionReader(anna.Document(), "MIRRORS"), (Lines{"normal", "reversed", "normal"}));
    QCOMPARE(anna.Additions().outcome, Outcome::kCameTrue);
    QCOMPARE(anna.Additions().notes.size(), std::size_t{1});
    // The journal lists them.
    auto* list = Find<QTableView>(Window(), "JournalList");
    QTRY_COMPARE(list->model()->rowCount(), before.size() + 2);

    // One Undo takes the whole import to the trash.
    auto* undo = Find<QPushButton>(Window(), "JournalUndo");
    QTRY_VERIFY(undo->toolTip().contains("Import Readings (2)"));
    Click(Window(), "JournalUndo");
    QCOMPARE(Files(), before);
    QCOMPARE(trash_.Files().size(), 2);
    QTRY_COMPARE(list->model()->rowCount(), before.size());
  }

  void AFileThatIsNoTableIsRefused() {
    const QStringList before = Files();
    ShowJournal();
    FileDialog::SetNextFileName(Fixture("not-csv.png"));
    Click(Window(), "JournalImport");
    QStringList errors;
    // The error box is shown once the file was read on its thread.
    QTRY_VERIFY((errors += MessageBox::TakeShownErrors(), !errors.isEmpty()));
    QVERIFY2(errors.join(' ').contains("binary"), qPrintable(errors.join(' ')));
    QVERIFY(!Window().findChild<JournalImportDialog*>("JournalImportDialog"));
    QCOMPARE(Files(), before);
  }

  // The program's own CSV export comes back as the same readings.
  void TheOwnExportComesBack() {
    ShowJournal();
    QDir().mkpath(app_.Path("out"));
    FileDialog::SetNextFileName(app_.Path("out/journal.csv"));
    Click(Window(), "JournalExportCsv");
    QTRY_VERIFY(Window().findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    QVERIFY(QFileInfo::exists(app_.Path("out/journal.csv")));
    const QStringList before = Files();
    JournalImportDialog* dialog = OpenPreview(app_.Path("out/journal.csv"));
    QVERIFY(dialog);
    QTest::mouseClick(Find<QPushButton>(*dialog, "JournalImportOk"), Qt::LeftButton);
    QTRY_COMPARE(Files().size(), before.size() + 1);
    // Stored under the name the file-name template gives it.
    const QString copy = "Anna, Three Cards, 2024-06-05, 10-00.srml";
    QVERIFY2(Files().contains(copy), qPrintable(Files().join(", ")));
    const StoredReading original =
        StoredReading::Read(app_.Path("database/Anna.srml").toStdString());
    const StoredReading back = StoredReading::Read(app_.Path("database/" + copy).toStdString());
    for (const char* section : {"SPREAD", "PERSON", "DATETIME", "QUESTION", "CARDS", "MEANINGS",
                                "POSITIONS", "FORTUNE", "MIRRORS"}) {
      QCOMPARE(SectionReader(back.Document(), section),
               SectionReader(original.Document(), section));
    }
    QCOMPARE(back.Additions().outcome, Outcome::kCameTrue);
    QCOMPARE(back.Additions().notes.size(), std::size_t{1});
    QCOMPARE(back.Additions().notes[0].text, std::string("It came: soon."));
    QCOMPARE(back.Additions().notes[0].time, std::string("2024-06-06 09:00:00"));
    // The import is one step to undo once its files are written.
    QTRY_VERIFY(
        Find<QPushButton>(Window(), "JournalUndo")->toolTip().contains("Import Readings (1)"));
    Click(Window(), "JournalUndo");
    QCOMPARE(Files(), before);
  }

  // One note per reading shown; a second export into the folder updates the notes in place.
  void MarkdownNotesAreUpdatedInPlace() {
    ShowJournal();
    const QString folder = app_.Path("vault");
    QDir().mkpath(folder);
    FileDialog::SetNextFileName(folder);
    Click(Window(), "JournalExportMarkdown");
    const QString note = folder + "/Anna.md";
    QTRY_VERIFY(QFileInfo::exists(note));
    const QByteArray first = app_.Read("vault/Anna.md");
    QVERIFY(first.startsWith("---\ndate: \"2024-06-05, 10-00\"\nperson: \"Anna\"\n"));
    QVERIFY(first.contains("outcome: \"came true\"\n"));
    QVERIFY(first.contains("2. **Present**: "));
    QVERIFY(first.contains("It came: soon."));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Anna.md"});
    // The status bar names the folder, and its Open Folder opens that folder.
    auto* confirmation = Find<StatusConfirmation>(Window(), "StatusConfirmation");
    QTRY_COMPARE(confirmation->Written(), folder);
    QVERIFY2(confirmation->Text().startsWith("Exported 1 "), qPrintable(confirmation->Text()));
    QVERIFY2(confirmation->Text().endsWith(" to " + folder + "."),
             qPrintable(confirmation->Text()));

    // Changed: the same file, written anew.
    app_.Write("database/Anna.srml", ReadingBytes("Anna Maria"));
    ShowJournal();
    FileDialog::SetNextFileName(folder);
    Click(Window(), "JournalExportMarkdown");
    QTRY_VERIFY(app_.Read("vault/Anna.md").contains("person: \"Anna Maria\""));
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"Anna.md"});
    app_.Write("database/Anna.srml", ReadingBytes("Anna"));
  }
};

QTEST_MAIN(JournalImportTest)
#include "JournalImportTest.moc"
