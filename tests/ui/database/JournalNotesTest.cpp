// What a user keeps with a stored reading, driven through the main window as a user would: the
// pane on the Journal page and on the Reading page, the reading's own file as the only store,
// changes made behind the program's back, deleting to the trash with Undo, photos and extra cards,
// the exports, and a stored reading that opens by its own file whatever its name.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QCheckBox>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>
#include <ctime>

#include "app/MainWindow.h"
#include "base/FileBytes.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"
#include "support/Controls.h"
#include "support/GzipBomb.h"
#include "support/Pdf.h"
#include "support/TestAppFolder.h"
#include "support/TestTrash.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPane.h"
#include "ui/database/PhotoView.h"
#include "ui/widgets/EnterCardsDialog.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// A stored reading of three cards, as a deal of "Three Cards" writes it.
QByteArray ReadingBytes(const QString& person, const QString& date) {
  return QStringLiteral(
             "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nThree Cards\r\n"
             "[/SPREAD]\r\n[PERSON]\r\n%1\r\n[/PERSON]\r\n[DATETIME]\r\n%2\r\n[/DATETIME]\r\n"
             "[QUESTION]\r\nWhat now?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n3\r\n[/CARDS]\r\n"
             "[DESCRIPTION]\r\n[/DESCRIPTION]\r\n[MEANINGS]\r\nPast\r\nPresent\r\nFuture\r\n"
             "[/MEANINGS]\r\n[POSITIONS]\r\n5,5\r\n45,5\r\n85,5\r\n[/POSITIONS]\r\n[FORTUNE]\r\n"
             "1\r\n16\r\n0\r\n[/FORTUNE]\r\n[MIRRORS]\r\nnormal\r\nreversed\r\nblank\r\n"
             "[/MIRRORS]\r\n[COMMENTS]\r\nTake your time.<br />\r\n[/COMMENTS]\r\n[/SRML]\r\n")
      .arg(person, date)
      .toUtf8();
}

// The stored readings, by file name, with the person each names.
const QList<QPair<QString, QString>> kReadings = {
    {"Anna.SRML", "Anna"},          {"Old.srml.bak", "Oleg"},  {"Note.srml.txt", "Nora"},
    {"copy.srml.srml", "Copy Two"}, {"copy.srml", "Copy One"}, {"Journal one.srml", "Jo"},
    {"Journal two.srml", "Tess"}};

}  // namespace

class JournalNotesTest : public QObject {
  Q_OBJECT

 private:
  test::TestTrash trash_;
  test::TestAppFolder app_{"basic"};
  std::unique_ptr<MainWindow> window_;

  MainWindow& Window() { return *window_; }
  QTabWidget* Pages() { return Find<QTabWidget>(Window(), "PageControl1"); }
  QTableView* JournalList() { return Find<QTableView>(Window(), "JournalList"); }
  JournalPane* JournalsPane() {
    return Find<QWidget>(Window(), "TabSheetJournal")->findChild<JournalPane*>();
  }
  JournalPane* ReadingsPane() {
    return Find<QWidget>(Window(), "TabSheet3")->findChild<JournalPane*>();
  }
  StoredReading Stored(const QString& file) {
    return StoredReading::Read(app_.Path("database/" + file).toStdString());
  }

  void ShowJournal() {
    Pages()->setCurrentIndex(MainWindow::kNewSpread);
    Pages()->setCurrentIndex(MainWindow::kJournal);
    Click(Window(), "JournalClear");
  }

  int RowOf(const QString& file) {
    auto* model = JournalList()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
      if (model->index(row, JournalModel::kFile).data().toString() == file) return row;
    }
    return -1;
  }

  // Selects a reading's row in the journal with a click, as a user does.
  bool SelectInJournal(const QString& file) {
    ShowJournal();
    const int row = RowOf(file);
    if (row < 0) return false;
    QTableView* list = JournalList();
    list->scrollTo(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 1)).center());
    return JournalsPane()->File() == file.toStdString();
  }

  QStringList Rows(int column = JournalModel::kFile) {
    QStringList cells;
    for (int row = 0; row < JournalList()->model()->rowCount(); ++row) {
      cells << JournalList()->model()->index(row, column).data().toString();
    }
    cells.sort();
    return cells;
  }

  // Chooses the item `text` of a combo box as a user does from its list.
  static void Choose(QComboBox* box, const QString& text) {
    const int target = box->findText(text);
    QVERIFY2(target >= 0, qPrintable(text));
    box->setCurrentIndex(target);
    emit box->activated(target);
  }

  static void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  }

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    for (const auto& [file, person] : kReadings) {
      app_.Write("database/" + file, ReadingBytes(person, "2024-06-05, 10-00"));
    }
    window_ = std::make_unique<MainWindow>(app_.App());
    Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&Window()));
  }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors().join(QLatin1Char('\n')), QString());
    MessageBox::TakeAskedQuestions();
  }
  void cleanupTestCase() { window_.reset(); }

  // Every file of the folder is listed, and a row opens exactly its own file: names that another
  // rule of the list would turn into another file's name ("copy.srml.srml" is listed as "copy",
  // as "copy.srml" is) open and store themselves.
  void AStoredReadingOpensByItsOwnFile() {
    auto* list = Find<QListWidget>(Window(), "FileListBox1");
    QCOMPARE(test::Items(list), QStringList({"Anna.SRML", "copy", "copy", "Journal one",
                                             "Journal two", "Note.txt", "Old.bak"}));
    const QStringList files = {"Anna.SRML",        "copy.srml",        "copy.srml.srml",
                               "Journal one.srml", "Journal two.srml", "Note.srml.txt",
                               "Old.srml.bak"};
    for (int row = 0; row < files.size(); ++row) {
      list->setCurrentRow(row);
      Click(Window(), "Button8");
      QCOMPARE(QByteArray::fromStdString(JoinLines(Window().HeldReading())),
               app_.Read("database/" + files[row]));
      QCOMPARE(Window().Held().Path(), app_.Path("database/" + files[row]).toStdString());
      QCOMPARE(Find<QLineEdit>(Window(), "Edit2")->text(), list->item(row)->text());
    }

    // Stored again under its own name, a reading goes back into its own file.
    list->setCurrentRow(2);  // copy.srml.srml
    Click(Window(), "Button8");
    const QByteArray other = app_.Read("database/copy.srml");
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(Window(), "Button4");
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QCOMPARE(app_.Read("database/copy.srml"), other);
    QCOMPARE(app_.Read("database/copy.srml.srml"), ReadingBytes("Copy Two", "2024-06-05, 10-00"));

    // The journal's rows open their own files too.
    QVERIFY(SelectInJournal("Old.srml.bak"));
    QTest::keyClick(JournalList(), Qt::Key_Return);
    QCOMPARE(Pages()->currentIndex(), int(MainWindow::kReading));
    QCOMPARE(Window().Held().Path(), app_.Path("database/Old.srml.bak").toStdString());
  }

  // The date of a deal and its file name come from one reading of the clock, also when the minute
  // turns in between; the deal records its deck, shown in the Reading page's pane.
  void ADealReadsTheClockOnceAndRecordsItsDeck() {
    std::tm at{};
    at.tm_year = 2024 - 1900;
    at.tm_mon = 5;
    at.tm_mday = 5;
    at.tm_hour = 14;
    at.tm_min = 59;
    at.tm_sec = 59;
    at.tm_isdst = -1;
    const std::time_t first = std::mktime(&at);
    int reads = 0;
    Window().SetClock([first, &reads] { return first + 60 * reads++; });
    Pages()->setCurrentIndex(MainWindow::kNewSpread);
    Click(Window(), "Button2");
    Window().SetClock([] { return std::time(nullptr); });
    QCOMPARE(SectionReader(Window().HeldReading(), "DATETIME"), Lines{"2024-06-05, 14-59"});
    QVERIFY2(Find<QLineEdit>(Window(), "Edit2")->text().endsWith("2024-06-05, 14-59"),
             qPrintable(Find<QLineEdit>(Window(), "Edit2")->text()));
    QCOMPARE(SectionReader(Window().HeldReading(), "DECK"), Lines{"TestDeck"});

    // Not stored yet: the pane says so and keeps nothing.
    JournalPane* pane = ReadingsPane();
    QCOMPARE(Find<QComboBox>(*pane, "JournalDeck")->currentText(), QStringLiteral("TestDeck"));
    QVERIFY(!Find<QPushButton>(*pane, "JournalAddNote")->isEnabled());
    Find<QLineEdit>(Window(), "Edit2")->setText("Clock");
    Click(Window(), "Button4");
    QCOMPARE(pane->File(), std::string("Clock.srml"));
    QVERIFY(Find<QPushButton>(*pane, "JournalAddNote")->isEnabled());
    QCOMPARE(Stored("Clock.srml").Additions().deck, std::string("TestDeck"));
  }

  // Notes, the outcome, how it landed, the mood, tags, the favourite mark and corrections go into
  // the reading's own file, after the specified sections, which stay as they were; the journal
  // finds and filters by them at once, and Undo takes back the latest.
  void WhatIsKeptGoesIntoTheReadingsOwnFile() {
    const QByteArray dealt = app_.Read("database/Journal one.srml");
    QVERIFY(SelectInJournal("Journal one.srml"));
    JournalPane* pane = JournalsPane();
    auto* note = Find<QPlainTextEdit>(*pane, "JournalNewNote");
    note->setFocus();
    QTest::keyClicks(note, "A whisper of change.");
    QTest::keyClick(note, Qt::Key_Return, Qt::ControlModifier);  // Ctrl+Enter adds
    note->setFocus();
    QTest::keyClicks(note, "It came in March.");
    Click(*pane, "JournalAddNote");
    Choose(Find<QComboBox>(*pane, "JournalOutcome"), "Came true");
    Choose(Find<QComboBox>(*pane, "JournalRating"), "4");
    Type(Find<QLineEdit>(*pane, "JournalMood"), "calm");
    Type(Find<QLineEdit>(*pane, "JournalTags"), "work, move, Work");
    Find<QCheckBox>(*pane, "JournalFavourite")->click();
    Type(Find<QLineEdit>(*pane, "JournalReadingPerson"), "Johanna");

    const QByteArray now = app_.Read("database/Journal one.srml");
    QVERIFY(now.startsWith(dealt.left(dealt.size() - int(sizeof("[/SRML]\r\n")) + 1)));
    QVERIFY(now.endsWith("[/SRML]\r\n"));
    const ReadingAdditions added = Stored("Journal one.srml").Additions();
    QCOMPARE(added.notes.size(), std::size_t{2});
    QCOMPARE(added.notes[0].text, std::string("A whisper of change."));
    QCOMPARE(added.outcome, Outcome::kCameTrue);
    QCOMPARE(added.rating, 4);
    QCOMPARE(added.mood, std::string("calm"));
    QCOMPARE(added.tags, (std::vector<std::string>{"work", "move"}));
    QVERIFY(added.favourite);
    QCOMPARE(added.person, std::optional<std::string>("Johanna"));
    QCOMPARE(SectionReader(Stored("Journal one.srml").Document(), "PERSON"), Lines{"Jo"});

    // The journal sees it all at once.
    QTest::keyClicks(Find<QLineEdit>(Window(), "JournalSearch"), "whisper");
    QCOMPARE(Rows(), QStringList("Journal one.srml"));
    QCOMPARE(Rows(1), QStringList("Johanna"));
    Click(Window(), "JournalClear");
    Choose(Find<QComboBox>(Window(), "JournalTag"), "move");
    QCOMPARE(Rows(), QStringList("Journal one.srml"));
    Click(Window(), "JournalClear");
    Choose(Find<QComboBox>(Window(), "JournalOutcomeFilter"), "Came true");
    QCOMPARE(Rows(), QStringList("Journal one.srml"));
    Click(Window(), "JournalClear");
    Find<QCheckBox>(Window(), "JournalFavourites")->click();
    QCOMPARE(Rows(), QStringList("Journal one.srml"));
    Click(Window(), "JournalClear");

    // A note is edited in place and removed; Undo brings it back.
    QVERIFY(SelectInJournal("Journal one.srml"));
    auto* notes = Find<QListWidget>(*pane, "JournalNotes");
    QCOMPARE(notes->count(), 2);
    notes->setCurrentRow(1);
    Click(*pane, "JournalEditNote");
    QCOMPARE(note->toPlainText(), QStringLiteral("It came in March."));
    note->selectAll();
    QTest::keyClicks(note, "It came in April.");
    QCOMPARE(Find<QPushButton>(*pane, "JournalAddNote")->text(), QStringLiteral("Save Note"));
    Click(*pane, "JournalAddNote");
    std::vector<ReadingNote> kept = Stored("Journal one.srml").Additions().notes;
    QCOMPARE(kept.size(), std::size_t{2});
    QCOMPARE(kept[1].text, std::string("It came in April."));
    QCOMPARE(kept[1].id, added.notes[1].id);
    notes->setCurrentRow(0);
    Click(*pane, "JournalRemoveNote");
    QCOMPARE(Stored("Journal one.srml").Additions().notes.size(), std::size_t{1});
    QVERIFY(Find<QPushButton>(Window(), "JournalUndo")->isEnabled());
    Click(Window(), "JournalUndo");
    QCOMPARE(Stored("Journal one.srml").Additions().notes, kept);
    QCOMPARE(notes->count(), 2);
  }

  // From the list, Tab reaches every control of the pane, and Enter and Ctrl+Enter do their work:
  // a keyboard is enough.
  void TheKeyboardReachesEveryControlOfThePane() {
    QVERIFY(SelectInJournal("Journal two.srml"));
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    JournalList()->setFocus();
    QStringList reached;
    for (int step = 0; step < 60; ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* now = QApplication::focusWidget();
      if (now == JournalList()) break;
      reached << now->objectName();
    }
    for (const char* control :
         {"JournalNotes", "JournalNewNote", "JournalAddNote", "JournalOutcome", "JournalRating",
          "JournalMood", "JournalTags", "JournalFavourite", "JournalPhotos", "JournalAddPhoto",
          "JournalExtraCards", "JournalAddCard", "JournalDeck", "JournalReadingPerson",
          "JournalReadingQuestion"}) {
      QVERIFY2(reached.contains(QLatin1String(control)), qPrintable(reached.join(", ")));
    }
    // The order on screen: the notes before the outcome, the outcome before the photos.
    QVERIFY(reached.indexOf("JournalNewNote") < reached.indexOf("JournalOutcome"));
    QVERIFY(reached.indexOf("JournalOutcome") < reached.indexOf("JournalAddPhoto"));
  }

  // Scrolling the pane with the wheel over a choice changes nothing of the reading.
  void TheWheelScrollsThePaneAndChangesNoChoice() {
    QVERIFY(SelectInJournal("Journal one.srml"));
    const QByteArray before = app_.Read("database/Journal one.srml");
    auto* outcome = Find<QComboBox>(*JournalsPane(), "JournalOutcome");
    JournalList()->setFocus();
    const QPoint at = outcome->rect().center();
    QWheelEvent wheel(at, outcome->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(outcome, &wheel);
    QCOMPARE(outcome->currentText(), QStringLiteral("Came true"));
    QCOMPARE(app_.Read("database/Journal one.srml"), before);
  }

  // A change made behind the program's back (a sync, another window) is never written over: a note
  // added there and one added here are both kept, and a value set on both sides keeps the other.
  void AChangeMadeElsewhereIsKept() {
    QVERIFY(SelectInJournal("Journal two.srml"));
    JournalPane* pane = JournalsPane();
    StoredReading elsewhere = Stored("Journal two.srml");
    elsewhere.Apply(elsewhere.AddNote("from the laptop", "2024-06-06 09:00:00"));
    auto* note = Find<QPlainTextEdit>(*pane, "JournalNewNote");
    note->setFocus();
    QTest::keyClicks(note, "from the desk");
    Click(*pane, "JournalAddNote");
    QVERIFY(!Find<QLabel>(*pane, "JournalNotice")->text().isEmpty());

    // The outcome set there and here at the same time.
    elsewhere = Stored("Journal two.srml");
    elsewhere.Apply(elsewhere.SetOutcome(Outcome::kPartly));
    Choose(Find<QComboBox>(*pane, "JournalOutcome"), "Did not");

    const ReadingAdditions added = Stored("Journal two.srml").Additions();
    QStringList texts;
    for (const ReadingNote& kept : added.notes) texts << QString::fromStdString(kept.text);
    QCOMPARE(texts, QStringList({"from the laptop", "from the desk", "Outcome: partly"}));
    QCOMPARE(added.outcome, Outcome::kDidNot);
    QVERIFY(Find<QLabel>(*pane, "JournalNotice")->text().contains("kept in a note"));
    QCOMPARE(Find<QListWidget>(*pane, "JournalNotes")->count(), 3);
  }

  // A photo of the laid cards is copied in beside the readings, shown as a thumbnail, opened full
  // size, and removed to the trash; an extra card is chosen as Enter Cards chooses, with a label,
  // and stands on the reading's page after the spread's cards.
  void PhotosAndExtraCards() {
    QVERIFY(SelectInJournal("Journal one.srml"));
    JournalPane* pane = JournalsPane();
    const int rows = JournalList()->model()->rowCount();
    FileDialog::SetNextFileName(
        QStringLiteral(SIBYLON_FIXTURES "/basic/cards/TestDeck/normal/1.jpg"));
    Click(*pane, "JournalAddPhoto");
    QCOMPARE(app_.Read("database/photos/Journal one.srml/1.jpg"),
             app_.Read("cards/TestDeck/normal/1.jpg"));
    QCOMPARE(Stored("Journal one.srml").Additions().photos, std::vector<std::string>{"1.jpg"});
    auto* photos = Find<QListWidget>(*pane, "JournalPhotos");
    QCOMPARE(photos->count(), 1);
    QVERIFY(!photos->item(0)->icon().isNull());
    QTest::mouseClick(photos->viewport(), Qt::LeftButton, {},
                      photos->visualItemRect(photos->item(0)).center());
    auto* view = Window().findChild<PhotoView*>();
    QVERIFY(view && view->isVisible());
    QVERIFY(!Find<QLabel>(*view, "JournalPhoto")->pixmap().isNull());
    view->close();
    ShowJournal();
    QCOMPARE(JournalList()->model()->rowCount(), rows);  // the photo folder is no reading
    Find<QCheckBox>(Window(), "JournalWithPhotos")->click();
    QCOMPARE(Rows(), QStringList("Journal one.srml"));
    Click(Window(), "JournalClear");

    QVERIFY(SelectInJournal("Journal one.srml"));
    photos->setCurrentRow(0);
    Click(*pane, "JournalRemovePhoto");
    QVERIFY(!QFile::exists(app_.Path("database/photos/Journal one.srml/1.jpg")));
    QVERIFY(trash_.Files().filter("1.jpg").size() == 1);
    QVERIFY(Stored("Journal one.srml").Additions().photos.empty());
    Click(Window(), "JournalUndo");
    QVERIFY(QFile::exists(app_.Path("database/photos/Journal one.srml/1.jpg")));
    QCOMPARE(Stored("Journal one.srml").Additions().photos, std::vector<std::string>{"1.jpg"});

    Click(*pane, "JournalAddCard");
    auto* dialog = Window().findChild<EnterCardsDialog*>();
    QVERIFY(dialog);
    auto* label = Find<QLineEdit>(*dialog, "EnterCardsLabel");
    QTRY_VERIFY(label->hasFocus());
    QTest::keyClicks(label, "clarifier");
    QTest::keyClick(label, Qt::Key_Tab);
    auto* card = Find<QLineEdit>(*dialog, "EnterCardsCard");
    QVERIFY(card->hasFocus());
    QTest::keyClicks(card, "16");
    Find<QCheckBox>(*dialog, "EnterCardsReversed")->click();
    QTest::keyClick(card, Qt::Key_Return);
    Click(*dialog, "EnterCardsOk");
    const std::vector<ExtraCard> extra = Stored("Journal one.srml").Additions().extra_cards;
    QCOMPARE(extra.size(), std::size_t{1});
    QCOMPARE(extra[0].card, 16);
    QCOMPARE(extra[0].orientation, std::string("reversed"));
    QCOMPARE(extra[0].label, std::string("clarifier"));
    QCOMPARE(Find<QListWidget>(*pane, "JournalExtraCards")->count(), 1);

    QTest::keyClick(JournalList(), Qt::Key_Return);  // the row is loaded
    QCOMPARE(Pages()->currentIndex(), int(MainWindow::kReading));
    const QByteArray page = app_.Read("xfiles/newSpread-0001.html");
    QVERIFY(page.contains("</a>clarifier</span>"));
    QVERIFY(page.contains("TestDeck/reversed/16.jpg"));
  }

  // The Reading page's pane opens beside the view; closed, the view is exactly where and as large
  // as before, and the button over its corner covers no control.
  void TheReadingPagesPaneLeavesTheViewAsItWas() {
    Pages()->setCurrentIndex(MainWindow::kReading);
    QWidget* panel = Find<QWidget>(Window(), "Panel2");
    QWidget* bar = Find<QWidget>(Window(), "Panel1");
    QWidget* view = Find<QWidget>(Window(), "CppWebBrowser1");
    auto* notes = Find<QToolButton>(Window(), "ReadingNotes");
    QCOMPARE(Window().size(), Window().DesignSize());
    const QRect closed(view->mapTo(panel, QPoint(0, 0)), view->size());
    QCOMPARE(closed, QRect(0, bar->height(), panel->width(), panel->height() - bar->height()));
    QVERIFY(notes->isVisible());
    const QRect button(notes->mapTo(panel, QPoint(0, 0)), notes->size());
    QVERIFY(closed.contains(button));
    auto* fit = Find<QWidget>(Window(), "ButtonFitReading");
    QVERIFY(!QRect(fit->mapTo(panel, QPoint(0, 0)), fit->size()).intersects(button));
    for (QWidget* control : bar->findChildren<QWidget*>()) {
      if (control->isVisible()) {
        QVERIFY2(!QRect(control->mapTo(panel, QPoint(0, 0)), control->size()).intersects(button),
                 qPrintable(control->objectName()));
      }
    }
    QTest::mouseClick(notes, Qt::LeftButton);
    QVERIFY(ReadingsPane()->isVisible());
    QVERIFY(view->width() < closed.width());
    QCOMPARE(ReadingsPane()->File(), std::string("Journal one.srml"));
    QCOMPARE(Find<QListWidget>(*ReadingsPane(), "JournalNotes")->count(), 2);
    QTest::mouseClick(notes, Qt::LeftButton);
    QVERIFY(!ReadingsPane()->isVisible());
    QCOMPARE(QRect(view->mapTo(panel, QPoint(0, 0)), view->size()), closed);
  }

  // The journal's exports hold the readings its filters let through: CSV and JSON through the
  // atomic save, and a PDF with the notes and an outline of one bookmark per reading.
  void ExportsHoldTheReadingsLetThrough() {
    ShowJournal();
    QTest::keyClicks(Find<QLineEdit>(Window(), "JournalSearch"), "journal");
    QCOMPARE(Rows(), QStringList({"Journal one.srml", "Journal two.srml"}));

    FileDialog::SetNextFileName(app_.Path("out/journal.json"));
    QDir().mkpath(app_.Path("out"));
    Click(Window(), "JournalExportJson");
    QTRY_VERIFY(Window().findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    const QJsonArray readings = QJsonDocument::fromJson(app_.Read("out/journal.json")).array();
    QCOMPARE(readings.size(), 2);
    QStringList people;
    for (const QJsonValue& reading : readings) people << reading["person"].toString();
    people.sort();
    QCOMPARE(people, QStringList({"Johanna", "Tess"}));
    for (const QJsonValue& reading : readings) {
      QCOMPARE(reading["cards"].toArray().size(), 3);
      if (reading["person"].toString() == QStringLiteral("Johanna")) {
        QCOMPARE(reading["cards"][1]["title"].toString(),
                 QString::fromStdString(Window().Titles()[16]));
        QCOMPARE(reading["cards"][1]["orientation"].toString(), QStringLiteral("reversed"));
        QCOMPARE(reading["cards"][1]["meaning"].toString(), QStringLiteral("Present"));
        QCOMPARE(reading["notes"].toArray().size(), 2);
        QCOMPARE(reading["outcome"].toString(), QStringLiteral("came true"));
      }
    }

    FileDialog::SetNextFileName(app_.Path("out/journal.csv"));
    Click(Window(), "JournalExportCsv");
    QTRY_VERIFY(Window().findChild<QProgressDialog*>("JournalExportDataProgress") == nullptr);
    const QByteArray csv = app_.Read("out/journal.csv");
    QVERIFY(csv.startsWith("file,date,person,"));
    QVERIFY(csv.contains("A whisper of change."));
    QCOMPARE(csv.count("\r\n"), 3);

    FileDialog::SetNextFileName(app_.Path("out/journal.pdf"));
    Click(Window(), "JournalExportPdf");
    QTRY_VERIFY_WITH_TIMEOUT(!Window().findChild<QProgressDialog*>("JournalExportProgress"), 60000);
    const QString text = test::PdfText(app_.Path("out/journal.pdf"));
    QVERIFY2(text.contains("A whisper of change.") && text.contains("from the laptop"),
             qPrintable(text));
    const QString outline =
        test::RunPoppler(QStringLiteral("pdftohtml"),
                         {QStringLiteral("-xml"), QStringLiteral("-stdout"), QStringLiteral("-i"),
                          QStringLiteral("-q"), app_.Path("out/journal.pdf")});
    const QString items =
        outline.section(QStringLiteral("<outline>"), 1).section(QStringLiteral("</outline>"), 0, 0);
    QCOMPARE(items.count(QStringLiteral("<item")), 2);
    QVERIFY2(items.contains("Johanna") && items.contains("Tess"), qPrintable(items));
    Click(Window(), "JournalClear");
  }

  // Delete in the journal moves the reading and its photos to the trash, selects no other row,
  // and Undo puts both back.
  void DeletedReadingsGoToTheTrashAndComeBack() {
    QVERIFY(SelectInJournal("Journal one.srml"));
    const QByteArray bytes = app_.Read("database/Journal one.srml");
    Click(Window(), "JournalDelete");
    QVERIFY(!QFile::exists(app_.Path("database/Journal one.srml")));
    QVERIFY(!QFile::exists(app_.Path("database/photos/Journal one.srml")));
    QCOMPARE(trash_.Files().filter("Journal one.srml").size(), 2);  // the file and its photos
    QVERIFY(JournalList()->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!Find<QPushButton>(Window(), "JournalDelete")->isEnabled());
    QCOMPARE(RowOf("Journal one.srml"), -1);
    QVERIFY(!test::Items(Find<QListWidget>(Window(), "FileListBox1")).contains("Journal one"));

    Click(Window(), "JournalUndo");
    QCOMPARE(app_.Read("database/Journal one.srml"), bytes);
    QVERIFY(QFile::exists(app_.Path("database/photos/Journal one.srml/1.jpg")));
    QVERIFY(trash_.Files().filter("Journal one.srml").isEmpty());
    ShowJournal();
    QVERIFY(RowOf("Journal one.srml") >= 0);
    QVERIFY(test::Items(Find<QListWidget>(Window(), "FileListBox1")).contains("Journal one"));
  }

  // Where the desktop has no trash, the user is told so and asked before a reading is deleted for
  // good.
  void WithoutATrashTheUserIsAskedFirst() {
    trash_.Remove();
    Pages()->setCurrentIndex(MainWindow::kDatabase);
    auto* list = Find<QListWidget>(Window(), "FileListBox1");
    list->setCurrentRow(test::Items(list).indexOf("Old.bak"));
    MessageBox::SetNextAnswer(QMessageBox::No);
    Click(Window(), "Button9");
    QStringList asked = MessageBox::TakeAskedQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains("no trash") && asked.first().contains("Old.bak"),
             qPrintable(asked.first()));
    QVERIFY(QFile::exists(app_.Path("database/Old.srml.bak")));
    list->setCurrentRow(test::Items(list).indexOf("Old.bak"));
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    Click(Window(), "Button9");
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QVERIFY(!QFile::exists(app_.Path("database/Old.srml.bak")));
    QVERIFY(!test::Items(list).contains("Old.bak"));
    trash_.Restore();
  }

  // Names in [PHOTOS] and the files behind them may come from another machine: a path is no photo,
  // and a link out of the folder, a FIFO or a compressed SVG that inflates to gigabytes is shown
  // as a photo that cannot be shown, without reading anything outside the folder, blocking the
  // window or taking the memory. A photo too large to draw at once arrives from a worker thread.
  void HostilePhotosAreNotRead() {
    QByteArray reading = ReadingBytes("Hostile", "2024-06-06, 10-00");
    reading.insert(reading.lastIndexOf("[/SRML]"),
                   "[PHOTOS]\r\n../../private.png\r\nsub/x.png\r\nlink.png\r\nfifo.png\r\n"
                   "bomb.svgz\r\nlarge.png\r\n[/PHOTOS]\r\n");
    app_.Write("database/Hostile.srml", reading);
    const QString folder = app_.Path("database/photos/Hostile.srml/");
    QVERIFY(QDir().mkpath(folder));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(app_.Path("private.png"), "PNG"));
    QVERIFY(QFile::link(app_.Path("private.png"), folder + "link.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(folder + "fifo.png").constData(), 0600), 0);
    app_.Write("database/photos/Hostile.srml/bomb.svgz", test::GzipBomb(1024));
    // Noise does not compress: over the size the window's thread draws itself.
    QImage large(1000, 1000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
      auto* line = reinterpret_cast<quint32*>(large.scanLine(y));
      for (int x = 0; x < large.width(); ++x) line[x] = quint32(x * 2654435761u ^ y * 40503u);
    }
    QVERIFY(large.save(folder + "large.png", "PNG"));
    QVERIFY(QFileInfo(folder + "large.png").size() > 512 * 1024);

    const auto peak_megabytes = [] {
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      return usage.ru_maxrss / 1024;
    };
    const long peak_before = peak_megabytes();
    QTRY_VERIFY(SelectInJournal("Hostile.srml"));
    JournalPane* pane = JournalsPane();
    auto* photos = Find<QListWidget>(*pane, "JournalPhotos");
    QStringList names;
    for (int row = 0; row < photos->count(); ++row) names << photos->item(row)->text();
    QCOMPARE(names, QStringList({"link.png", "fifo.png", "bomb.svgz", "large.png"}));
    QTRY_VERIFY(!photos->item(3)->icon().isNull());
    for (int row = 0; row < 3; ++row) {
      QTRY_COMPARE(photos->item(row)->toolTip(), photos->item(row)->text() + " (cannot be shown)");
      QVERIFY(photos->item(row)->icon().isNull());
    }
    // The bomb was inflated no further than its bound (1 GB whole).
    QVERIFY(peak_megabytes() - peak_before < 512);
    // Opened full size: the large photo comes from the worker, the link is not followed.
    for (const auto& [row, shown] : {std::pair{3, true}, std::pair{0, false}}) {
      QTest::mouseClick(photos->viewport(), Qt::LeftButton, {},
                        photos->visualItemRect(photos->item(row)).center());
      auto* view = Window().findChild<PhotoView*>();
      QVERIFY(view);
      auto* label = Find<QLabel>(*view, "JournalPhoto");
      if (shown) {
        QTRY_VERIFY(!label->pixmap().isNull());
        QCOMPARE(label->pixmap().size(), QSize(1000, 1000));
      } else {
        QTRY_VERIFY(label->text().startsWith("The photo cannot be shown"));
        QVERIFY(label->pixmap().isNull());
      }
      delete view;
    }
    // Only the file names are photos of the reading; the paths are not.
    QCOMPARE(Stored("Hostile.srml").Additions().photos.size(), std::size_t{4});
  }

  // Add Photo takes a picture and nothing else, refuses one larger than any photo with a message
  // that says so, and copies a large one on a worker thread while its progress shows.
  void AddPhotoTakesPicturesAndCopiesLargeOnesAside() {
    QVERIFY(SelectInJournal("Hostile.srml"));
    JournalPane* pane = JournalsPane();
    QTemporaryDir sources;
    const QString text = sources.filePath("notes.jpg");
    {
      QFile file(text);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write("no picture, whatever its name says\n");
    }
    const QString huge = sources.filePath("huge.png");
    {
      QFile file(huge);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QVERIFY(file.resize(qint64(kMaxPhotoBytes) + 1));  // sparse
    }
    const struct {
      QString file;
      QString error;
    } refused[] = {
        {text, "is no picture that can be shown"},
        {huge, "is too large (50 MB; a photo can be at most 50 MB)"},
    };
    for (const auto& c : refused) {
      FileDialog::SetNextFileName(c.file);
      Click(*pane, "JournalAddPhoto");
      const QStringList errors = MessageBox::TakeShownErrors();
      QCOMPARE(errors.size(), 1);
      QVERIFY2(errors.first().contains(c.error), qPrintable(errors.first()));
    }
    QVERIFY(!QFile::exists(app_.Path("database/photos/Hostile.srml/notes.jpg")));
    QVERIFY(!QFile::exists(app_.Path("database/photos/Hostile.srml/huge.png")));

    // Over the size copied at once: a worker copies it, the progress shows meanwhile.
    QImage picture(1400, 1100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString large = sources.filePath("table.bmp");
    QVERIFY(picture.save(large, "BMP"));
    QVERIFY(QFileInfo(large).size() > 4 * 1024 * 1024);
    auto* progress = Find<QProgressBar>(*pane, "JournalPhotoProgress");
    FileDialog::SetNextFileName(large);
    Click(*pane, "JournalAddPhoto");
    QVERIFY(progress->isVisible());
    QVERIFY(!Find<QPushButton>(*pane, "JournalAddPhoto")->isEnabled());
    QTRY_VERIFY(!progress->isVisible());
    QVERIFY(Find<QPushButton>(*pane, "JournalAddPhoto")->isEnabled());
    QCOMPARE(app_.Read("database/photos/Hostile.srml/table.bmp").size(), QFileInfo(large).size());
    const std::vector<std::string> listed = Stored("Hostile.srml").Additions().photos;
    QCOMPARE(listed.back(), std::string("table.bmp"));
    auto* photos = Find<QListWidget>(*pane, "JournalPhotos");
    QTRY_VERIFY(!photos->item(photos->count() - 1)->icon().isNull());
    Click(Window(), "JournalUndo");  // taken off again
    QVERIFY(!QFile::exists(app_.Path("database/photos/Hostile.srml/table.bmp")));
    QVERIFY(QFile::remove(app_.Path("database/Hostile.srml")));
    QVERIFY(QDir(app_.Path("database/photos/Hostile.srml")).removeRecursively());
  }
};

QTEST_MAIN(JournalNotesTest)
#include "JournalNotesTest.moc"
