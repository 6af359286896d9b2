// The card library driven as a reader would: the cards found by the filter, a card's page, the
// notes kept as typed, the history from the stored readings, the daily card once a day, practice.

#include <sys/stat.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "library/CardNotes.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPage.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

QByteArray Reading(const char* spread, const char* date,
                   const QList<QPair<int, const char*>>& cards) {
  QByteArray text = "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\n" +
                    QByteArray(spread) + "\r\n[/SPREAD]\r\n[PERSON]\r\nAnna\r\n[/PERSON]\r\n" +
                    "[DATETIME]\r\n" + QByteArray(date) +
                    "\r\n[/DATETIME]\r\n[QUESTION]\r\n[/QUESTION]\r\n" + "[CARDS]\r\n" +
                    QByteArray::number(cards.size()) + "\r\n[/CARDS]\r\n[MEANINGS]\r\n";
  for (int i = 0; i < cards.size(); ++i) text += "Meaning " + QByteArray::number(i + 1) + "\r\n";
  text += "[/MEANINGS]\r\n[POSITIONS]\r\n";
  for (int i = 0; i < cards.size(); ++i) text += QByteArray::number(5 + 40 * i) + ",5\r\n";
  text += "[/POSITIONS]\r\n[FORTUNE]\r\n";
  for (const auto& card : cards) text += QByteArray::number(card.first) + "\r\n";
  text += "[/FORTUNE]\r\n[MIRRORS]\r\n";
  for (const auto& card : cards) text += QByteArray(card.second) + "\r\n";
  return text + "[/MIRRORS]\r\n[/SRML]\r\n";
}

// The visible card rows of the list, by title.
QStringList VisibleCards(QTreeWidget* cards) {
  QStringList titles;
  for (int g = 0; g < cards->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = cards->topLevelItem(g);
    if (group->isHidden()) continue;
    for (int i = 0; i < group->childCount(); ++i) {
      if (!group->child(i)->isHidden()) titles << group->child(i)->text(0);
    }
  }
  return titles;
}

}  // namespace

class CardLibraryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_ = std::make_unique<test::TestAppFolder>(QStringLiteral(SIBYLON_DATA));
    app_->Write("database/Anna, Cross, 2026-01-05.srml",
                Reading("Cross", "2026-01-05, 10-00", {{16, "reversed"}, {5, "normal"}}));
    app_->Write("database/Anna, Cross, 2026-02-07.srml",
                Reading("Cross", "2026-02-07, 10-00", {{5, "normal"}, {16, "normal"}}));
    app_->Write("database/Anna, Sun, 2026-03-01.srml",
                Reading("Sun", "2026-03-01, 10-00", {{19, "normal"}}));
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* button = Find<QToolButton>(*window_, "ButtonCardLibrary");
    QCOMPARE(button->accessibleName(), QStringLiteral("Card Library"));
    QTest::mouseClick(button, Qt::LeftButton);
    library_ = window_->CardLibrary();
    QVERIFY(library_->isVisible());
    QCOMPARE(library_->accessibleName(), QStringLiteral("Card Library"));
  }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }
  void cleanupTestCase() {
    library_ = nullptr;
    window_.reset();
    app_.reset();
  }

  // The tab row keeps every tab in view beside the library's button.
  void TheTabRowStillShowsEveryTab() {
    auto* pages = Find<QTabWidget>(*window_, "PageControl1");
    QTabBar* bar = pages->tabBar();
    int last = -1;
    for (int i = 0; i < bar->count(); ++i) {
      if (bar->isTabVisible(i)) last = i;
    }
    QVERIFY(bar->tabRect(last).right() <= bar->width());
    QVERIFY(bar->geometry().right() <
            Find<QToolButton>(*window_, "ButtonCardLibrary")->geometry().left() + 1);
  }

  void ListsTheCardsByGroupAndFindsThemFolded() {
    auto* cards = Find<QTreeWidget>(*library_, "LibraryCards");
    QCOMPARE(cards->accessibleName(), QStringLiteral("Cards"));
    QCOMPARE(cards->topLevelItemCount(), 5);
    int total = 0;
    for (int g = 0; g < 5; ++g) total += cards->topLevelItem(g)->childCount();
    QCOMPARE(total, 78);
    QCOMPARE(cards->topLevelItem(0)->childCount(), 22);
    QVERIFY(!cards->topLevelItem(0)->child(15)->icon(0).isNull());  // a thumbnail of the deck
    auto* filter = Find<QLineEdit>(*library_, "LibraryFilter");
    const struct {
      const char* typed;
      QStringList found;
    } cases[] = {
        {"TOWER", {"The Tower"}},
        {"tówer", {"The Tower"}},  // accents fold away
        {"hanged", {"The Hanged Man"}},
        {"upheaval", {"The Tower"}},  // a keyword finds its card
        {"queen of cups", {"Queen of Cups"}},
        {"no such card at all", {}},
    };
    for (const auto& c : cases) {
      filter->setText(QString::fromUtf8(c.typed));
      QCOMPARE(VisibleCards(cards), c.found);
    }
    filter->clear();
    QCOMPARE(VisibleCards(cards).size(), 78);
  }

  void ACardShowsItsLoreTextsAndHistory() {
    library_->ShowCard(16);
    QCOMPARE(Find<QLabel>(*library_, "LibraryCardTitle")->text(), QStringLiteral("The Tower"));
    const QString texts = Find<QTextBrowser>(*library_, "LibraryCardTexts")->toPlainText();
    QVERIFY2(texts.contains(QStringLiteral("Mars")) && texts.contains(QStringLiteral("Peh")),
             qPrintable(texts));
    QVERIFY(!Find<QLabel>(*library_, "LibraryUprightPicture")->pixmap().isNull());
    QVERIFY(!Find<QLabel>(*library_, "LibraryReversedPicture")->pixmap().isNull());
    const QString history = Find<QTextBrowser>(*library_, "LibraryHistorySummary")->toPlainText();
    QVERIFY2(history.contains(QStringLiteral("Fell in 2 of 3 stored readings (upright: 1, "
                                             "reversed: 1)")),
             qPrintable(history));
    // Twice in five cards from the whole deck: raw p 0.0016, times 78 for the cards tested.
    QVERIFY2(history.contains(QStringLiteral("Not more often than chance can explain (p = 0.12 "
                                             "over all the cards).")),
             qPrintable(history));
    QVERIFY2(history.contains(QStringLiteral("Cross, position 1 (Meaning 1)")),
             qPrintable(history));
    QVERIFY2(history.contains(QStringLiteral("The Hierophant: 2")), qPrintable(history));
    auto* readings = Find<QTreeWidget>(*library_, "LibraryHistoryReadings");
    QCOMPARE(readings->topLevelItemCount(), 2);
    QCOMPARE(readings->topLevelItem(0)->text(3), QStringLiteral("upright in position 2"));
    // Dates as the readings are written (Preferences' date format), not the locale's "2/7/26".
    QCOMPARE(readings->topLevelItem(0)->text(0), QStringLiteral("2026-02-07, 10-00"));
    QVERIFY2(history.contains(QStringLiteral("First: 2026-01-05, 10-00. Last: 2026-02-07, 10-00.")),
             qPrintable(history));
    auto* date_format = Find<QComboBox>(*window_, "CBDTF");
    date_format->setCurrentIndex(date_format->findText(QStringLiteral("dd-mm-yyyy")));
    library_->ShowCard(16);
    QCOMPARE(readings->topLevelItem(0)->text(0), QStringLiteral("07-02-2026"));
    date_format->setCurrentIndex(0);
    library_->ShowCard(16);
    // Enter on a reading opens it in the main window, as the Journal does.
    Find<QTabWidget>(*library_, "LibraryPages")->setCurrentIndex(2);
    readings->setFocus();
    readings->setCurrentItem(readings->topLevelItem(1));
    QTest::keyClick(readings, Qt::Key_Return);
    const QStringList errors = MessageBox::TakeShownErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('|'))));
    QTRY_COMPARE(Find<QTabWidget>(*window_, "PageControl1")->currentIndex(),
                 static_cast<int>(MainWindow::kReading));
    QVERIFY(window_->HeldReading().size() > 3);
    QCOMPARE(window_->HeldReading()[8], std::string("2026-01-05, 10-00"));
  }

  void NotesAreKeptAsTheReaderTypes() {
    library_->ShowCard(2);
    auto* notes = Find<QPlainTextEdit>(*library_, "LibraryCardNotes");
    QCOMPARE(notes->accessibleName(), QStringLiteral("Card notes"));
    notes->setFocus();
    QTest::keyClicks(notes, "Listen first");
    // Saved without a further step, a moment after the typing stops.
    QTRY_VERIFY(app_->Read("notes/cards.srml").contains("Listen first"));
    library_->ShowCard(3);
    QCOMPARE(notes->toPlainText(), QString());
    QTest::keyClicks(notes, "Growth");
    library_->ShowCard(2);  // a change of card saves at once
    QVERIFY(app_->Read("notes/cards.srml").contains("Growth"));
    QCOMPARE(notes->toPlainText(), QStringLiteral("Listen first"));
  }

  void PracticeAsksRevealsAndKeepsTheProgress() {
    app_->Remove("notes/practice.txt");
    Click(*library_, "ButtonPractice");
    auto* practice = library_->findChild<QDialog*>(QStringLiteral("LibraryPractice"));
    QVERIFY(practice && practice->isVisible());
    auto* good = Find<QPushButton>(*practice, "ButtonGood");
    QVERIFY(!good->isEnabled());  // nothing to grade before the answer is seen
    Click(*practice, "ButtonReveal");
    QVERIFY(Find<QTextBrowser>(*practice, "LibraryPracticeAnswer")
                ->toPlainText()
                .contains(QStringLiteral("The Magician")));
    QVERIFY(good->isEnabled());
    Click(*practice, "ButtonGood");
    QCOMPARE(app_->Read("notes/practice.txt").left(10), QByteArray("1 normal 1"));
    QVERIFY(Find<QLabel>(*practice, "LibraryPracticeQuestion")
                ->text()
                .contains(QStringLiteral("upright")));
    QVERIFY(Find<QLabel>(*library_, "LibraryProgress")
                ->text()
                .contains(QStringLiteral("Due today: 0")));
    practice->close();
  }

  // A practice progress that a sync turned into a FIFO is never waited on: the library opens and
  // says the progress cannot be read, and Practice says why it does not start.
  void AProgressThatIsNoFileIsNotWaitedOn() {
    app_->Remove("notes/practice.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(app_->Path("notes/practice.txt")).constData(), 0600), 0);
    library_->hide();
    QTest::mouseClick(Find<QToolButton>(*window_, "ButtonCardLibrary"), Qt::LeftButton);
    QVERIFY(library_->isVisible());
    QVERIFY2(Find<QLabel>(*library_, "LibraryProgress")
                 ->text()
                 .startsWith(QStringLiteral("The practice progress cannot be read: ")),
             qPrintable(Find<QLabel>(*library_, "LibraryProgress")->text()));
    Click(*library_, "ButtonPractice");
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains("practice.txt"), qPrintable(errors.first()));
    QVERIFY(!library_->findChild<QDialog*>(QStringLiteral("LibraryPractice")) ||
            !library_->findChild<QDialog*>(QStringLiteral("LibraryPractice"))->isVisible());
    app_->Remove("notes/practice.txt");
  }

  // A meanings file becomes a new description set, chosen for readings, its source shown; the
  // set chosen is written out again as such a file.
  void MeaningsComeInAndGoOut() {
    app_->Write("meanings.toml",
                "[meta]\nschema_version = \"1.0\"\nidentifier = \"org.example/esoterica/t\"\n"
                "name = \"Tower Notes\"\nlicense = \"CC0-1.0\"\n\n"
                "[card.\"major_arcana.16\".passages]\nx_upright = \"All at once <b>\"\n"
                "x_reversed = \"Slowly\"\n");
    FileDialog::SetNextFileName(app_->Path("meanings.toml"));
    Click(*library_, "ButtonImportMeanings");
    const QByteArray set = app_->Read("descriptions/Tower Notes.srml");
    QVERIFY(set.contains("[CARD ID=\"16\" TYPE=\"NORMAL\"]\r\nAll at once &lt;b&gt;<br />\r\n"));
    library_->ShowCard(16);
    const QString texts = Find<QTextBrowser>(*library_, "LibraryCardTexts")->toPlainText();
    QVERIFY2(texts.contains(QStringLiteral("Texts from \"Tower Notes\", licence: CC0-1.0.")) &&
                 texts.contains(QStringLiteral("All at once <b>")),
             qPrintable(texts));
    FileDialog::SetNextFileName(app_->Path("out.toml"));
    Click(*library_, "ButtonExportMeanings");
    const QByteArray out = app_->Read("out.toml");
    QVERIFY2(
        out.contains("name = \"Tower Notes\"") && out.contains("license = \"CC0-1.0\"") &&
            out.contains("[card.\"major_arcana.16\".passages]\nx_upright = \"All at once <b>\""),
        out.constData());
    // A file that is no meanings file is refused with the reason; no set is made.
    app_->Write("broken.toml", "[meta\n");
    FileDialog::SetNextFileName(app_->Path("broken.toml"));
    Click(*library_, "ButtonImportMeanings");
    const QStringList errors = MessageBox::TakeShownErrors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("is no meanings file")),
             qPrintable(errors.first()));
  }

  // The format's public document: its two texts differ, the rest of what it says of the card is
  // on the card's page, and the export gives back its own keys.
  void ThePublicMeaningsDocumentIsReadWhole() {
    FileDialog::SetNextFileName(QStringLiteral(SIBYLON_FIXTURES) +
                                QStringLiteral("/esoterica/mcelroy-excerpt.toml"));
    Click(*library_, "ButtonImportMeanings");
    library_->ShowCard(21);
    const QString texts = Find<QTextBrowser>(*library_, "LibraryCardTexts")->toPlainText();
    for (const char* expected :
         {"Freeing yourself from limitation.", "Being gullible and naive.", "From the source",
          "Story The Main Character as the story begins", "How willing am I to be vulnerable",
          "Advice", "Timing Unexpectedly, if at all."}) {
      QVERIFY2(texts.contains(QString::fromUtf8(expected)), expected);
    }
    QVERIFY2(!texts.contains(QStringLiteral("mythical")), qPrintable(texts));
    FileDialog::SetNextFileName(app_->Path("guide.toml"));
    Click(*library_, "ButtonExportMeanings");
    const QByteArray out = app_->Read("guide.toml");
    QVERIFY2(out.contains("\nlight = \"Freeing yourself") && out.contains("\nstory = ") &&
                 out.contains("\nadvice.work = ") && !out.contains("x_upright"),
             out.constData());
  }

  void EditOpensTheDescriptionsEditorAtTheCard() {
    library_->ShowCard(7);
    Click(*library_, "ButtonEditDescription");
    QCOMPARE(Find<QTabWidget>(*window_, "PageControl1")->currentIndex(),
             static_cast<int>(MainWindow::kEditors));
    QCOMPARE(Find<QListWidget>(*window_, "ListBox4")->currentRow(), 6);
  }

  // The library shows the readings of the Journal page's own journal (one in the program): a
  // reading that another program adds or removes while the library is open is in its history at
  // once, and the Journal page lists it when shown, without reading the folder a second time.
  void ReadingsArrivingWhileOpenAreShownFromTheOneJournal() {
    QTest::mouseClick(Find<QToolButton>(*window_, "ButtonCardLibrary"), Qt::LeftButton);
    QVERIFY(library_->isVisible());
    auto* page = window_->findChild<JournalPage*>(QStringLiteral("TabSheetJournal"));
    QVERIFY(page);
    QCOMPARE(&library_->TheJournal(), &page->UpToDateJournal());
    library_->ShowCard(19);
    auto* readings = Find<QTreeWidget>(*library_, "LibraryHistoryReadings");
    QCOMPARE(readings->topLevelItemCount(), 1);
    // What the library shows of the journal follows the change; the card list is left as it is.
    auto* cards = Find<QTreeWidget>(*library_, "LibraryCards");
    const QTreeWidgetItem* const first_group = cards->topLevelItem(0);
    auto* calendar = Find<QCalendarWidget>(*library_, "LibraryCalendar");
    const QDate day(2026, 3, 2);
    QCOMPARE(calendar->dateTextFormat(day).fontWeight(), int(QFont::Normal));
    const QString added = QStringLiteral("database/Anna, Sun, 2026-03-02.srml");
    // Stored without its position's meaning: the place is named without one.
    app_->Write(
        added,
        Reading("Moon", "2026-03-02, 10-00", {{19, "reversed"}}).replace("Meaning 1\r\n", ""));
    QTRY_COMPARE(readings->topLevelItemCount(), 2);
    const QString history = Find<QTextBrowser>(*library_, "LibraryHistorySummary")->toPlainText();
    QVERIFY2(history.contains(QStringLiteral("Sun, position 1 (Meaning 1): 1")) &&
                 history.contains(QStringLiteral("Moon, position 1: 1")) &&
                 !history.contains(QStringLiteral("()")),
             qPrintable(history));
    QCOMPARE(readings->topLevelItem(0)->data(0, Qt::UserRole).toString(),
             QStringLiteral("Anna, Sun, 2026-03-02.srml"));
    QCOMPARE(calendar->dateTextFormat(day).fontWeight(), int(QFont::Bold));
    QCOMPARE(cards->topLevelItem(0), first_group);
    // The rows that followed the change are those the card's page makes anew.
    const auto rows = [readings] {
      QStringList texts;
      for (int row = 0; row < readings->topLevelItemCount(); ++row) {
        for (int column = 0; column < readings->columnCount(); ++column) {
          texts << readings->topLevelItem(row)->text(column);
        }
      }
      return texts;
    };
    const QStringList followed = rows();
    library_->ShowCard(18);
    library_->ShowCard(19);
    QCOMPARE(rows(), followed);
    auto* pages = Find<QTabWidget>(*window_, "PageControl1");
    const int was = pages->currentIndex();
    pages->setCurrentIndex(MainWindow::kJournal);
    auto* list = Find<QTableView>(*page, "JournalList");
    QStringList files;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      files << list->model()->index(row, JournalModel::kFile).data().toString();
    }
    QVERIFY2(files.contains(QStringLiteral("Anna, Sun, 2026-03-02.srml")),
             qPrintable(files.join('|')));
    pages->setCurrentIndex(was);
    app_->Write(added, Reading("Moon", "2026-03-02, 09-00", {{5, "normal"}, {19, "normal"}}));
    // (A file written anew in place is not told by the folder's watch: the page is asked.)
    page->UpToDateJournal();
    QCOMPARE(readings->topLevelItemCount(), 2);
    QCOMPARE(readings->topLevelItem(0)->text(3), QStringLiteral("upright in position 2"));
    const QStringList read_again = rows();
    library_->ShowCard(18);
    library_->ShowCard(19);
    QCOMPARE(rows(), read_again);
    app_->Remove(added);
    QTRY_COMPARE(readings->topLevelItemCount(), 1);
    QCOMPARE(calendar->dateTextFormat(day).fontWeight(), int(QFont::Normal));
    QCOMPARE(cards->topLevelItem(0), first_group);
  }

  // Last: the card drawn is whichever the shuffle gives, and a reading of it would be one more in
  // that card's history for a test after it.
  void TheDailyCardIsDrawnOnceADay() {
    const int before = QDir(app_->Path("database")).entryList(QDir::Files).size();
    Click(*library_, "ButtonDailyCard");
    const QStringList files = QDir(app_->Path("database")).entryList(QDir::Files);
    QCOMPARE(files.size(), before + 1);
    QString daily;
    for (const QString& file : files) {
      if (file.contains(QStringLiteral("Card of the Day"))) daily = file;
    }
    QVERIFY2(!daily.isEmpty(), qPrintable(files.join(QLatin1Char('|'))));
    const QByteArray stored = app_->Read(QStringLiteral("database/") + daily);
    QVERIFY(stored.contains("[SPREAD]\r\nCard of the Day\r\n[/SPREAD]"));
    const int shown = library_->ShownCard();
    QVERIFY(stored.contains("[FORTUNE]\r\n" + QByteArray::number(shown) + "\r\n[/FORTUNE]"));
    Click(*library_, "ButtonDailyCard");
    QCOMPARE(QDir(app_->Path("database")).entryList(QDir::Files).size(), before + 1);
    QCOMPARE(library_->ShownCard(), shown);
    QVERIFY(Find<QLabel>(*library_, "LibraryStatus")->text().contains(QStringLiteral("already")));
    // The calendar marks today with a daily card, and the run of days is one.
    auto* calendar = Find<QCalendarWidget>(*library_, "LibraryCalendar");
    QVERIFY(calendar->dateTextFormat(QDate::currentDate()).background().style() != Qt::NoBrush);
    QVERIFY(calendar->dateTextFormat(QDate(2026, 1, 5)).fontWeight() == QFont::Bold);
    QVERIFY(Find<QLabel>(*library_, "LibraryStreaks")->text().contains(QStringLiteral(": 1 now")));
    calendar->setSelectedDate(QDate(2026, 2, 7));
    QCOMPARE(test::Items(Find<QListWidget>(*library_, "LibraryDayReadings")),
             QStringList{QStringLiteral("Anna, Cross, 2026-02-07")});
  }

 private:
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  CardLibraryDialog* library_ = nullptr;
};

QTEST_MAIN(CardLibraryTest)
#include "CardLibraryTest.moc"
