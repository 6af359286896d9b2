// The Journal page driven as a user would: the rows, the search, a reading loaded from a row, and
// the folder changed behind the program's back.

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <numeric>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalCharts.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

QStringList Column(QTableView* list, int column) {
  QStringList cells;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    cells << list->model()->index(row, column).data().toString();
  }
  cells.sort();
  return cells;
}

// A stored reading of the given date, question lines and cards ("16 reversed").
QByteArray Reading(const char* date, const QStringList& question,
                   const QList<QPair<int, const char*>>& cards) {
  QByteArray text =
      "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nThree Cards\r\n"
      "[/SPREAD]\r\n[PERSON]\r\nAnna\r\n[/PERSON]\r\n[DATETIME]\r\n";
  text += QByteArray(date) + "\r\n[/DATETIME]\r\n[QUESTION]\r\n";
  for (const QString& line : question) text += line.toUtf8() + "<br />\r\n";
  text += "[/QUESTION]\r\n[CARDS]\r\n" + QByteArray::number(cards.size()) +
          "\r\n[/CARDS]\r\n[FORTUNE]\r\n";
  for (const auto& card : cards) text += QByteArray::number(card.first) + "\r\n";
  text += "[/FORTUNE]\r\n[MIRRORS]\r\n";
  for (const auto& card : cards) text += QByteArray(card.second) + "\r\n";
  return text + "[/MIRRORS]\r\n[/SRML]\r\n";
}

// A reading of `person` on `date`, its question naming no one, three cards.
QByteArray ReadingOf(const char* person, const char* date) {
  return Reading(date, {"What comes?"}, {{1, "normal"}, {2, "reversed"}, {3, "normal"}})
      .replace("Anna", person);
}

// The files of the rows, in the list's order.
QStringList Files(QTableView* list) {
  QStringList files;
  for (int row = 0; row < list->model()->rowCount(); ++row) {
    files << list->model()->index(row, JournalModel::kFile).data().toString();
  }
  return files;
}

// The Journal page by itself over a database folder of six readings whose people are told apart
// by what the tests type (the spread, the question, the card titles and the file names hold none
// of it).
struct PageOnFolder {
  test::TestAppFolder app;
  std::unique_ptr<ReadingEdits> edits;
  std::unique_ptr<JournalPage> page;
  QTableView* list = nullptr;
  QLineEdit* search = nullptr;

  PageOnFolder() {
    const std::pair<const char*, const char*> readings[] = {
        {"Annika", "2008-01-10"},    {"Anna Lind", "2008-02-05"}, {"Boris", "2008-02-20"},
        {"Borislava", "2008-03-10"}, {"Carla", "2008-03-11"},     {"Vera", "2008-05-01"}};
    int n = 0;
    for (const auto& [person, date] : readings) {
      app.Write(QStringLiteral("database/r%1.srml").arg(++n), ReadingOf(person, date));
    }
    const std::string folder = app.App().Path(kDatabaseFolder);
    edits = std::make_unique<ReadingEdits>(folder);
    page = std::make_unique<JournalPage>(
        folder,
        [] {
          return std::vector<std::string>{"", "Cup", "Sun", "Sky"};
        },
        edits.get(), [] { return std::vector<std::string>(); });
    page->resize(789, 500);
    page->show();
    list = Find<QTableView>(*page, "JournalList");
    search = Find<QLineEdit>(*page, "JournalSearch");
  }
  // Until the rows of what was typed are shown.
  bool Settled() const {
    if (!QTest::qWaitFor([&] { return !page->Searching(); })) return false;
    QCoreApplication::processEvents();  // anything still on its way arrives now
    return !page->Searching();
  }
};

// `reading` with what the reader added to it: sections named and their lines.
QByteArray WithAdditions(QByteArray reading, const QList<QPair<QByteArray, QByteArray>>& added) {
  QByteArray sections;
  for (const auto& [name, lines] : added) {
    sections += "[" + name + "]\r\n" + lines + "\r\n[/" + name.split(' ').first() + "]\r\n";
  }
  return reading.replace("[/SRML]", sections + "[/SRML]");
}

// The header's menu of columns, as a right click on the header opens it.
QMenu* ColumnsMenu(QTableView* list) {
  QHeaderView* header = list->horizontalHeader();
  emit header->customContextMenuRequested(QPoint(5, 5));
  auto* menu = list->window()->findChild<QMenu*>("JournalColumnsMenu");
  return menu;
}

void TypeDate(QDateEdit* field, const QString& date) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, date);
}

void ShowJournal(MainWindow& window) {
  auto* pages = Find<QTabWidget>(window, "PageControl1");
  pages->setCurrentIndex(MainWindow::kNewSpread);
  pages->setCurrentIndex(MainWindow::kJournal);
}

// The charts alone in a window of `size`, shown.
struct ChartsWindow {
  explicit ChartsWindow(QSize size) : charts(new JournalCharts(&window)) {
    window.resize(size);
    (new QVBoxLayout(&window))->addWidget(charts);
    window.show();
  }
  QWidget window;
  JournalCharts* charts;
};

// The texts a chart draws and shows: its title, its axes' labels, its legend.
QStringList TextsDrawn(const QChartView& view) {
  QStringList texts;
  for (QGraphicsItem* item : view.scene()->items()) {
    auto* text = dynamic_cast<QGraphicsTextItem*>(item);
    // (Zero-width spaces keep an axis's labels apart; they draw nothing.)
    const QString shown = text != nullptr ? text->toPlainText().remove(QChar(0x200B)) : QString();
    if (text != nullptr && text->isVisible() && !shown.isEmpty()) texts << shown;
  }
  return texts;
}

}  // namespace

class JournalPageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }

  // A column sorted comes in the order that comparing its texts without regard to case gives
  // (equal ones as they were), for letters of any script, ligatures, titlecase digraphs and
  // characters beyond the first 65,536, both ways; the Cards column names each card by its title.
  void SortingAColumnKeepsTheOrderWithoutCase() {
    const QStringList people = {QStringLiteral("anna"),
                                QStringLiteral("Anna"),
                                QStringLiteral("ÄRGER"),
                                QStringLiteral("ärger"),
                                QStringLiteral("straße"),
                                QStringLiteral("STRASSE"),
                                QStringLiteral("Straße"),
                                QStringLiteral("ǅemal"),
                                QStringLiteral("ǆ"),
                                QStringLiteral("Σίσυφος"),
                                QStringLiteral("σίσυφος"),
                                QStringLiteral("ς"),
                                QStringLiteral("İstanbul"),
                                QStringLiteral("istanbul"),
                                QStringLiteral("ﬁx"),
                                QStringLiteral("FIX"),
                                QStringLiteral("\U00010400x"),
                                QStringLiteral("\U00010428y"),
                                QStringLiteral("\U0001F600"),
                                QStringLiteral("\uFFFD"),
                                QStringLiteral("Ёлка"),
                                QStringLiteral("ёлка"),
                                QStringLiteral("é"),
                                QStringLiteral("e\u0301"),
                                QString(),
                                QStringLiteral("a"),
                                QStringLiteral("ab"),
                                QStringLiteral("a b"),
                                QStringLiteral("a ."),
                                QStringLiteral("Z"),
                                QStringLiteral("_"),
                                QStringLiteral("["),
                                QStringLiteral("~"),
                                QStringLiteral("10"),
                                QStringLiteral("9"),
                                QStringLiteral("µ"),
                                QStringLiteral("Μ"),
                                QStringLiteral("ǈ"),
                                QStringLiteral("Ǉ")};
    // The names stand as persons, spreads, files and the titles of the cards: entry i holds card
    // i (reversed where i is odd) and a card beyond the titles, shown by its number. They stand as
    // questions too, on lines of their own among empty ones (shown joined by " / ").
    std::vector<JournalEntry> entries;
    std::vector<std::string> titles;
    QStringList cards, questions;
    for (qsizetype i = 0; i < people.size(); ++i) {
      JournalEntry entry;
      entry.person = people[i].toStdString();
      entry.spread = people[people.size() - 1 - i].toStdString();
      entry.file = people[(i + 7) % people.size()].toStdString();
      entry.cards = {{static_cast<int>(i), i % 2 ? "reversed" : "normal"}, {500, "normal"}};
      const QString next = people[(i + 1) % people.size()];
      switch (i % 3) {
        case 0:
          entry.question = people[i].toStdString();
          questions << people[i];
          break;
        case 1:
          entry.question = ("\n" + people[i] + "\n\n" + next).toStdString();
          questions << QStringList({people[i], next}).filter(QRegularExpression(".")).join(" / ");
          break;
        default:
          entry.question = (people[i] + "\n").toStdString();
          questions << people[i];
      }
      entries.push_back(entry);
      titles.push_back(people[i].toStdString());
      cards << people[i] + (i % 2 ? QStringLiteral(" (reversed)") : QString()) +
                   QStringLiteral(", 500");
    }
    QStringList spreads, files;
    for (qsizetype i = 0; i < people.size(); ++i) {
      spreads << people[people.size() - 1 - i];
      files << people[(i + 7) % people.size()];
    }
    std::vector<std::size_t> all(entries.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    JournalModel model;
    model.Show(&entries, titles, all);
    for (const auto& [column, texts] : {std::pair{int{JournalModel::kPerson}, people},
                                        std::pair{int{JournalModel::kSpread}, spreads},
                                        std::pair{int{JournalModel::kQuestion}, questions},
                                        std::pair{int{JournalModel::kFile}, files},
                                        std::pair{int{JournalModel::kCards}, cards}}) {
      for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        model.sort(column, order);
        QStringList shown, expected;
        for (int row = 0; row < model.rowCount(); ++row) {
          shown << model.index(row, column).data().toString();
        }
        std::vector<std::size_t> sorted = all;
        std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
          const int compared = texts[static_cast<qsizetype>(a)].compare(
              texts[static_cast<qsizetype>(b)], Qt::CaseInsensitive);
          return order == Qt::AscendingOrder ? compared < 0 : compared > 0;
        });
        for (const std::size_t index : sorted) expected << texts[static_cast<qsizetype>(index)];
        QVERIFY2(shown == expected,
                 qPrintable(QStringLiteral("column %1: %2").arg(column).arg(shown.join('|'))));
      }
    }
  }

  // Entries read again (a note added, a file written anew by a sync tool) are put where a whole
  // sort puts them, by any column either way, without the others sorted again.
  // What the reader added has its columns: the star (told as "Favourite"), the outcome, the tags,
  // the numbers of notes and photos; each sorts the rows by its values, equal ones in the journal's
  // order.
  void TheReadersAdditionsAreColumnsSortedByTheirValues() {
    test::TestAppFolder app;
    app.Write("database/a.srml",
              WithAdditions(ReadingOf("Ada", "2008-01-01"),
                            {{"FAVOURITE", "yes"},
                             {"OUTCOME", "did not"},
                             {"TAGS", "work\r\nlove"},
                             {"NOTE ID=\"1700000000000-a\"", "2023-11-14 22:13\r\nOne"},
                             {"NOTE ID=\"1700000000001-b\"", "2023-11-14 22:14\r\nTwo"}}));
    app.Write("database/b.srml", ReadingOf("Boris", "2008-02-01"));
    app.Write("database/c.srml",
              WithAdditions(ReadingOf("Carla", "2008-03-01"),
                            {{"OUTCOME", "came true"},
                             {"TAGS", "Health"},
                             {"PHOTOS", "one.jpg"},
                             {"NOTE ID=\"1700000000002-c\"", "2023-11-14 22:15\r\nThree"}}));
    const std::string folder = app.App().Path(kDatabaseFolder);
    ReadingEdits edits(folder);
    JournalPage page(
        folder,
        [] {
          return std::vector<std::string>{"", "Cup", "Sun", "Sky"};
        },
        &edits, [] { return std::vector<std::string>(); });
    page.resize(789, 500);
    page.show();
    auto* list = Find<QTableView>(page, "JournalList");
    QAbstractItemModel* model = list->model();
    QCOMPARE(model->rowCount(), 3);

    QStringList headings;
    for (int column = 0; column < model->columnCount(); ++column) {
      headings << model->headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString();
    }
    QCOMPARE(headings, QStringList({"Date", "Person", "Spread", "Question", "Cards", "Favourite",
                                    "Outcome", "Tags", "Notes", "Photos", "File"}));
    QCOMPARE(model->headerData(JournalModel::kFavourite, Qt::Horizontal).toString(),
             QString(QChar(0x2605)));
    // The star beside the date, the file hidden: the question has the room.
    QCOMPARE(list->horizontalHeader()->logicalIndex(1), int{JournalModel::kFavourite});
    QVERIFY(list->isColumnHidden(JournalModel::kFile));
    QVERIFY(!list->isColumnHidden(JournalModel::kQuestion));

    const auto cells = [&](int column, int role) {
      QStringList texts;
      for (int row = 0; row < model->rowCount(); ++row) {
        texts << model->index(row, column).data(role).toString();
      }
      return texts;
    };
    // The newest first: c, b, a.
    QCOMPARE(Files(list), QStringList({"c.srml", "b.srml", "a.srml"}));
    QCOMPARE(cells(JournalModel::kFavourite, Qt::DisplayRole),
             QStringList({"", "", QString(QChar(0x2605))}));
    QCOMPARE(cells(JournalModel::kFavourite, Qt::AccessibleTextRole),
             QStringList({"", "", "Favourite"}));
    QCOMPARE(cells(JournalModel::kOutcome, Qt::DisplayRole),
             QStringList({"Came true", "Open", "Did not"}));
    QCOMPARE(cells(JournalModel::kTags, Qt::DisplayRole),
             QStringList({"Health", "", "work, love"}));
    QCOMPARE(cells(JournalModel::kNotes, Qt::DisplayRole), QStringList({"1", "", "2"}));
    QCOMPARE(cells(JournalModel::kNotes, Qt::AccessibleTextRole),
             QStringList({"Notes: 1", "", "Notes: 2"}));
    QCOMPARE(cells(JournalModel::kPhotos, Qt::DisplayRole), QStringList({"1", "", ""}));

    const struct {
      int column;
      Qt::SortOrder order;
      QStringList files;
    } sorts[] = {
        {JournalModel::kFavourite, Qt::DescendingOrder, {"a.srml", "b.srml", "c.srml"}},
        {JournalModel::kFavourite, Qt::AscendingOrder, {"b.srml", "c.srml", "a.srml"}},
        {JournalModel::kOutcome, Qt::AscendingOrder, {"b.srml", "c.srml", "a.srml"}},
        {JournalModel::kTags, Qt::AscendingOrder, {"b.srml", "c.srml", "a.srml"}},
        {JournalModel::kNotes, Qt::DescendingOrder, {"a.srml", "c.srml", "b.srml"}},
        {JournalModel::kPhotos, Qt::DescendingOrder, {"c.srml", "a.srml", "b.srml"}},
    };
    for (const auto& sort : sorts) {
      list->sortByColumn(sort.column, sort.order);
      QCOMPARE(Files(list), sort.files);
    }
    // A reading marked favourite takes its place in the order sorted by.
    list->sortByColumn(JournalModel::kFavourite, Qt::DescendingOrder);
    app.Write("database/b.srml",
              WithAdditions(ReadingOf("Boris", "2008-02-01"), {{"FAVOURITE", "yes"}}));
    page.Refresh();
    QCOMPARE(Files(list), QStringList({"a.srml", "b.srml", "c.srml"}));
    QCOMPARE(cells(JournalModel::kFavourite, Qt::AccessibleTextRole),
             QStringList({"Favourite", "Favourite", ""}));
  }

  // Columns hidden or shown from the header's menu stay so in the next run; a state kept by the
  // older list (six columns) keeps its widths, hidden columns and order, the new columns shown.
  void ColumnsChosenInTheHeaderMenuAreKept() {
    QByteArray state;
    {
      PageOnFolder folder;
      // As first shown: the star narrow beside the date, the Question column the widest.
      QHeaderView* header = folder.list->horizontalHeader();
      QCOMPARE(header->visualIndex(JournalModel::kFavourite), 1);
      QVERIFY(folder.list->columnWidth(JournalModel::kFavourite) <
              folder.list->columnWidth(JournalModel::kPerson) / 2);
      for (const int column : {JournalModel::kDate, JournalModel::kPerson, JournalModel::kSpread}) {
        QVERIFY(folder.list->columnWidth(JournalModel::kQuestion) >
                folder.list->columnWidth(column));
      }
      QMenu* menu = ColumnsMenu(folder.list);
      QVERIFY(menu != nullptr);
      QVERIFY(!Find<QAction>(*menu, "JournalColumnFile")->isChecked());
      Find<QAction>(*menu, "JournalColumnFile")->trigger();
      Find<QAction>(*menu, "JournalColumnTags")->trigger();
      menu->close();
      QVERIFY(!folder.list->isColumnHidden(JournalModel::kFile));
      QVERIFY(folder.list->columnWidth(JournalModel::kFile) > 0);
      QVERIFY(folder.list->isColumnHidden(JournalModel::kTags));
      folder.list->sortByColumn(JournalModel::kPerson, Qt::AscendingOrder);
      state = folder.page->ColumnsState();
    }
    {
      PageOnFolder folder;
      folder.page->RestoreColumnsState(state);
      QVERIFY(!folder.list->isColumnHidden(JournalModel::kFile));
      QVERIFY(folder.list->isColumnHidden(JournalModel::kTags));
      QCOMPARE(folder.list->horizontalHeader()->sortIndicatorSection(), int{JournalModel::kPerson});
      QCOMPARE(Files(folder.list),
               QStringList({"r2.srml", "r1.srml", "r3.srml", "r4.srml", "r5.srml", "r6.srml"}));
      // The last column shown cannot be hidden.
      for (int column = 0; column < JournalModel::kColumnCount; ++column) {
        folder.list->setColumnHidden(column, column != JournalModel::kQuestion);
      }
      QMenu* menu = ColumnsMenu(folder.list);
      QVERIFY(menu != nullptr);
      QVERIFY(!Find<QAction>(*menu, "JournalColumnQuestion")->isEnabled());
      QVERIFY(Find<QAction>(*menu, "JournalColumnDate")->isEnabled());
      menu->close();
    }
    // The older list's state: date, person, spread, question, cards, file; the person hidden,
    // the question widened, sorted by the spread.
    QStandardItemModel older_model(0, 6);
    QHeaderView older(Qt::Horizontal);
    older.setModel(&older_model);
    older.resizeSection(3, 300);
    older.setSectionHidden(1, true);
    older.moveSection(4, 2);  // the cards before the spread
    older.setSortIndicator(2, Qt::AscendingOrder);
    PageOnFolder folder;
    folder.page->RestoreColumnsState(older.saveState());
    QHeaderView* header = folder.list->horizontalHeader();
    QVERIFY(folder.list->isColumnHidden(JournalModel::kPerson));
    QCOMPARE(folder.list->columnWidth(JournalModel::kQuestion), 300);
    QCOMPARE(header->sortIndicatorSection(), int{JournalModel::kSpread});
    QStringList shown;
    for (int visual = 0; visual < header->count(); ++visual) {
      const int column = header->logicalIndex(visual);
      if (!header->isSectionHidden(column)) {
        shown
            << folder.list->model()->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
      }
    }
    QCOMPARE(shown, QStringList({"Date", "Favourite", "Cards", "Outcome", "Tags", "Notes", "Photos",
                                 "Spread", "Question"}));
  }

  // While the search or a filter leaves readings out, the page says how many it shows of all.
  void ShowingSaysHowManyOfAllReadings() {
    PageOnFolder folder;
    auto* showing = Find<QLabel>(*folder.page, "JournalShowing");
    QVERIFY(showing->isHidden());
    folder.search->setText(QStringLiteral("bor"));
    QVERIFY(folder.Settled());
    QVERIFY(!showing->isHidden());
    QCOMPARE(showing->text(), QString("Showing 2 of 6 readings"));
    folder.search->clear();
    Find<QCheckBox>(*folder.page, "JournalFavourites")->click();
    QVERIFY(!showing->isHidden());
    QCOMPARE(showing->text(), QString("Showing 0 of 6 readings"));
    Click(*folder.page, "JournalClear");
    QVERIFY(showing->isHidden());
  }

  // A reading a sync tool kept in two versions is marked in the first column, counted above the
  // list, and "Go to First" selects it, the filters cleared where they leave it out.
  void AConflictIsMarkedFirstAndCountedAboveTheList() {
    PageOnFolder folder;
    auto* conflicts = Find<QWidget>(*folder.page, "JournalConflicts");
    QVERIFY(conflicts->isHidden());
    folder.app.Write("database/r3.sync-conflict-20261212-101010-ABCDEFG.srml",
                     ReadingOf("Boris, the other", "2008-02-20"));
    folder.page->Refresh();
    QVERIFY(folder.Settled());
    QVERIFY(!conflicts->isHidden());
    QCOMPARE(Find<QLabel>(*folder.page, "JournalConflictsText")->text(),
             QString("Readings in conflict: 1"));
    QCOMPARE(folder.list->horizontalHeader()->logicalIndex(0), int{JournalModel::kDate});
    const int row = static_cast<int>(Files(folder.list).indexOf("Conflict: r3.srml"));
    QVERIFY(row >= 0);
    const QModelIndex first = folder.list->model()->index(row, JournalModel::kDate);
    QVERIFY(!first.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(first.data(Qt::AccessibleTextRole).toString(), QString("2008-02-20, Conflict"));
    QVERIFY(first.data(Qt::ToolTipRole).toString().contains("r3.sync-conflict"));
    const QModelIndex other = folder.list->model()->index(row == 0 ? 1 : 0, JournalModel::kDate);
    QVERIFY(other.data(Qt::DecorationRole).isNull());

    folder.search->setText(QStringLiteral("vera"));
    QVERIFY(folder.Settled());
    QCOMPARE(Files(folder.list), QStringList("r6.srml"));
    QVERIFY(!conflicts->isHidden());  // every reading in conflict is counted, shown or not
    Click(*folder.page, "JournalFirstConflict");
    QVERIFY(folder.Settled());
    QCOMPARE(folder.search->text(), QString());
    QCOMPARE(folder.list->model()->rowCount(), 6);
    QCOMPARE(folder.page->SelectedFile(), std::string("r3.srml"));
  }

  void OneEntryChangedTakesItsPlaceAsASortGivesIt() {
    const std::vector<std::string> titles = {"", "Cup", "Sun", "Sky"};
    const char* people[] = {"Vera", "anna", "Boris", "anna", "Carla", "boris", "Zoe"};
    std::vector<JournalEntry> entries;
    for (int i = 0; i < 7; ++i) {
      JournalEntry entry;
      entry.person = people[i];
      entry.minute = (i * 37) % 11;
      entry.date_text = std::to_string(entry.minute);
      entry.cards = {{i % 3 + 1, i % 2 ? "reversed" : "normal"}};
      entries.push_back(entry);
    }
    const std::vector<std::size_t> shown = {0, 2, 3, 4, 5, 6};  // the second one filtered away
    struct Change {
      std::vector<std::size_t> indexes;  // the entries read again, each now with these
      const char* person;
      std::int64_t minute;
      int card;
    };
    const Change changes[] = {{{0}, "Anna", 5, 3},  {{6}, "", -100, 1},     {{3}, "carla", 99, 2},
                              {{2}, "boris", 5, 2}, {{1, 4}, "anna", 5, 3}, {{0, 5}, "Zoe", 0, 1}};
    for (const int column :
         {int{JournalModel::kDate}, int{JournalModel::kPerson}, int{JournalModel::kCards}}) {
      for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        for (const Change& change : changes) {
          std::vector<JournalEntry> changed = entries;
          JournalModel model;
          model.Show(&changed, titles, shown);
          model.sort(column, order);
          for (const std::size_t index : change.indexes) {
            changed[index].person = change.person;
            changed[index].minute = change.minute;
            changed[index].cards = {{change.card, "normal"}};
          }
          model.EntriesChanged(change.indexes);
          model.Show(&changed, titles, shown);
          JournalModel sorted;
          sorted.Show(&changed, titles, shown);
          sorted.sort(column, order);
          QCOMPARE(model.rowCount(), sorted.rowCount());
          for (int row = 0; row < model.rowCount(); ++row) {
            QVERIFY2(model.EntryAt(row) == sorted.EntryAt(row),
                     qPrintable(QStringLiteral("column %1, order %2, entry %3, row %4")
                                    .arg(column)
                                    .arg(order)
                                    .arg(change.indexes.front())
                                    .arg(row)));
          }
        }
      }
    }
  }

  // Readings written anew by another program while a search is shown (each in its place in the
  // folder): the rows are those the search lets through now, in the order of the dates now, and
  // the person choice offers the people now.
  void ReadingsWrittenAnewTakeTheirRows() {
    PageOnFolder folder;
    folder.search->setText(QStringLiteral("bor"));
    QCOMPARE(Files(folder.list), QStringList({"r4.srml", "r3.srml"}));
    folder.app.Write("database/r3.srml", ReadingOf("Boris", "2008-04-01"));
    folder.app.Write("database/r4.srml", ReadingOf("Nadia", "2008-03-10"));
    folder.app.Write("database/r5.srml", ReadingOf("Borek", "2007-12-31"));
    folder.page->hide();
    folder.page->show();
    QCOMPARE(Files(folder.list), QStringList({"r3.srml", "r5.srml"}));
    folder.search->clear();
    QCOMPARE(Files(folder.list),
             QStringList({"r6.srml", "r3.srml", "r4.srml", "r2.srml", "r1.srml", "r5.srml"}));
    auto* person = Find<QComboBox>(*folder.page, "JournalPerson");
    QStringList people;
    for (int i = 1; i < person->count(); ++i) people << person->itemText(i);
    QCOMPARE(people, QStringList({"Anna Lind", "Annika", "Borek", "Boris", "Nadia", "Vera"}));
  }

  // Files written anew, added and removed by another program while the page is hidden: each
  // takes, gives up or moves its own row only (the list is not made anew), the other rows keep
  // their order, the selected reading stays selected (also when it is the one written anew), the
  // person choices follow, and a search shown keeps matching.
  void FilesChangedBehindTheProgramTakeOnlyTheirRows() {
    PageOnFolder folder;
    folder.list->selectRow(static_cast<int>(Files(folder.list).indexOf("r3.srml")));
    QCOMPARE(folder.page->SelectedFile(), std::string("r3.srml"));
    auto* person = Find<QComboBox>(*folder.page, "JournalPerson");
    int resets = 0;
    connect(folder.list->model(), &QAbstractItemModel::modelReset, this, [&] { ++resets; });
    struct Step {
      const char* what;
      std::function<void()> change;
      const char* search;
      QStringList rows;    // in the list's order (the newest first)
      QStringList people;  // offered by JournalPerson
    };
    const Step steps[] = {
        {"another reading written anew, to another date",
         [&] { folder.app.Write("database/r5.srml", ReadingOf("Carla", "2007-12-01")); },
         "",
         {"r6.srml", "r4.srml", "r3.srml", "r2.srml", "r1.srml", "r5.srml"},
         {"Anna Lind", "Annika", "Boris", "Borislava", "Carla", "Vera"}},
        {"the selected reading written anew",
         [&] { folder.app.Write("database/r3.srml", ReadingOf("Boris Petrov", "2008-06-01")); },
         "",
         {"r3.srml", "r6.srml", "r4.srml", "r2.srml", "r1.srml", "r5.srml"},
         {"Anna Lind", "Annika", "Boris Petrov", "Borislava", "Carla", "Vera"}},
        {"a reading added",
         [&] { folder.app.Write("database/r7.srml", ReadingOf("Olga", "2008-04-01")); },
         "",
         {"r3.srml", "r6.srml", "r7.srml", "r4.srml", "r2.srml", "r1.srml", "r5.srml"},
         {"Anna Lind", "Annika", "Boris Petrov", "Borislava", "Carla", "Olga", "Vera"}},
        {"a reading removed",
         [&] { folder.app.Remove("database/r1.srml"); },
         "",
         {"r3.srml", "r6.srml", "r7.srml", "r4.srml", "r2.srml", "r5.srml"},
         {"Anna Lind", "Boris Petrov", "Borislava", "Carla", "Olga", "Vera"}},
        {"one removed and one added at once",
         [&] {
           folder.app.Remove("database/r6.srml");
           folder.app.Write("database/r0.srml", ReadingOf("Zoe", "2009-01-01"));
         },
         "",
         {"r0.srml", "r3.srml", "r7.srml", "r4.srml", "r2.srml", "r5.srml"},
         {"Anna Lind", "Boris Petrov", "Borislava", "Carla", "Olga", "Zoe"}},
        {"a matching reading added while a search is shown",
         [&] { folder.app.Write("database/r8.srml", ReadingOf("Borek", "2008-04-15")); },
         "bor",
         {"r3.srml", "r8.srml", "r4.srml"},
         {"Anna Lind", "Borek", "Boris Petrov", "Borislava", "Carla", "Olga", "Zoe"}},
        {"a reading no longer matching, another one now matching",
         [&] {
           folder.app.Write("database/r4.srml", ReadingOf("Vera", "2008-03-10"));
           folder.app.Write("database/r2.srml", ReadingOf("Bora", "2008-02-05"));
         },
         "bor",
         {"r3.srml", "r8.srml", "r2.srml"},
         {"Bora", "Borek", "Boris Petrov", "Carla", "Olga", "Vera", "Zoe"}},
    };
    for (const Step& step : steps) {
      const QByteArray what = step.what;
      if (folder.search->text() != QLatin1String(step.search)) {
        folder.search->setText(QLatin1String(step.search));
        QVERIFY2(folder.Settled(), what);
      }
      resets = 0;
      folder.page->hide();
      step.change();
      folder.page->show();
      QVERIFY2(folder.Settled(), what);
      QVERIFY2(Files(folder.list) == step.rows,
               what + ": " + Files(folder.list).join(' ').toUtf8());
      QVERIFY2(resets == 0, what);
      QVERIFY2(folder.page->SelectedFile() == "r3.srml", what);
      QVERIFY2(Files(folder.list).value(folder.list->currentIndex().row()) == "r3.srml", what);
      QStringList people;
      for (int i = 1; i < person->count(); ++i) people << person->itemText(i);
      QVERIFY2(people == step.people, what + ": " + people.join(", ").toUtf8());
    }
  }

  // Several keys typed while the search runs on its own thread (small journals are searched there
  // too here): the list ends with exactly the rows of the text in the box, BackSpace included,
  // and the rows of the texts typed over are never shown after it.
  void TypingFastEndsWithTheRowsOfTheLastText() {
    PageOnFolder folder;
    folder.page->SearchInBackgroundFrom(0);
    QVERIFY(folder.Settled());
    QCOMPARE(folder.list->model()->rowCount(), 6);
    const QStringList all = {"r1.srml", "r2.srml", "r3.srml", "r4.srml", "r5.srml", "r6.srml"};
    struct Typing {
      const char* keys;  // '<' stands for BackSpace
      const char* text;  // what the box holds then
      QStringList rows;  // the files left, sorted
    };
    const Typing typings[] = {
        {"bori", "bori", {"r3.srml", "r4.srml"}},
        {"borisl", "borisl", {"r4.srml"}},
        {"annika<<<<", "an", {"r1.srml", "r2.srml"}},
        {"zz<<vera", "vera", {"r6.srml"}},
        {"carla<<<<<", "", all},
        {"qqq", "qqq", {}},
    };
    for (const Typing& typing : typings) {
      folder.search->clear();
      QVERIFY(folder.Settled());
      int changes = 0;
      const auto count = [&] { ++changes; };
      QAbstractItemModel* model = folder.list->model();
      const auto layout = connect(model, &QAbstractItemModel::layoutChanged, this, count);
      const auto reset = connect(model, &QAbstractItemModel::modelReset, this, count);
      for (const char* key = typing.keys; *key; ++key) {
        if (*key == '<') {
          QTest::keyClick(folder.search, Qt::Key_Backspace);
        } else {
          QTest::keyClick(folder.search, *key);
        }
      }
      // A text typed before may be answered at once; the others come from the search thread.
      const QStringList typed = Files(folder.list);
      changes = 0;
      QVERIFY(folder.Settled());
      disconnect(layout);
      disconnect(reset);
      QCOMPARE(folder.search->text(), QString::fromLatin1(typing.text));
      QStringList rows = Files(folder.list);
      // After the last key the rows changed at most once, to the last text's: what was found for
      // the texts typed over was dropped, not shown before them or after them.
      QCOMPARE(changes, rows == typed ? 0 : 1);
      rows.sort();
      QCOMPARE(rows, typing.rows);
    }
    // The page shown again (the folder looked at) before the rows of what was typed came: they
    // come all the same.
    folder.search->clear();
    QVERIFY(folder.Settled());
    QTest::keyClicks(folder.search, "lind");  // typed for the first time: searched on the thread
    QVERIFY(folder.page->Searching());
    folder.page->hide();
    folder.page->show();
    QVERIFY(folder.Settled());
    QCOMPARE(Files(folder.list), QStringList("r2.srml"));
    // What was found before is not taken for what the folder holds now: a reading added and one
    // changed behind the program's back are found by the same texts typed again.
    folder.app.Write("database/r7.srml", ReadingOf("Vera Nova", "2008-06-01"));
    folder.app.Write("database/r1.srml", ReadingOf("Veranika", "2008-01-10"));
    folder.page->hide();
    folder.page->show();
    for (const char* text : {"v", "ve", "vera"}) {
      folder.search->setText(QString::fromLatin1(text));
      QVERIFY(folder.Settled());
    }
    QStringList rows = Files(folder.list);
    rows.sort();
    QCOMPARE(rows, QStringList({"r1.srml", "r6.srml", "r7.srml"}));
  }

  // A large folder is read on a thread of its own (small ones too here): the page shows its bar,
  // what the user types and what the folder tells meanwhile is taken in once the read is done, and
  // whoever needs the journal before that gets it whole.
  void ALargeFolderIsReadOnAThreadOfItsOwn() {
    for (const bool wait_for_it : {false, true}) {
      test::TestAppFolder app;
      const char* people[] = {"Anna", "Boris", "Anna", "Carla", "Anna", "Boris"};
      for (int n = 0; n < 6; ++n) {
        app.Write(QStringLiteral("database/r%1.srml").arg(n + 1),
                  ReadingOf(people[n], "2008-01-10"));
      }
      const std::string folder = app.App().Path(kDatabaseFolder);
      ReadingEdits edits(folder);
      JournalPage page(
          folder,
          [] {
            return std::vector<std::string>{"", "Cup", "Sun", "Sky"};
          },
          &edits, [] { return std::vector<std::string>(); });
      QSignalSpy made(&page, &JournalPage::FirstListMade);
      page.ReadInBackgroundFrom(6);
      page.resize(789, 500);
      page.show();
      QVERIFY(page.Reading());
      auto* list = Find<QTableView>(page, "JournalList");
      auto* progress = Find<QProgressBar>(page, "JournalProgress");
      QVERIFY(progress->isVisible());
      QCOMPARE(list->model()->rowCount(), 0);
      if (wait_for_it) {
        // The card library asks for the journal: it gets every reading at once.
        QCOMPARE(page.UpToDateJournal().Entries().size(), std::size_t{6});
        QVERIFY(!page.Reading());
        QCOMPARE(list->model()->rowCount(), 6);
      } else {
        QTest::keyClicks(Find<QLineEdit>(page, "JournalSearch"), "anna");
        app.Write("database/r7.srml", ReadingOf("Anna", "2008-02-01"));
        page.Refresh();  // as the folder's watch asks
        QVERIFY(page.Reading());
        QTRY_VERIFY(!page.Reading());
        QTRY_COMPARE(list->model()->rowCount(), 4);
        QStringList rows = Files(list);
        rows.sort();
        QCOMPARE(rows, QStringList({"r1.srml", "r3.srml", "r5.srml", "r7.srml"}));
      }
      QVERIFY(!progress->isVisible());
      QCOMPARE(made.count(), 1);
      QVERIFY(page.ListMade());
    }
  }

  // The selected reading stays selected (and in the pane) while what is typed lets it through,
  // the list keeps its columns' widths, and a reading filtered away leaves nothing selected; on
  // the thread of the page and on a search thread alike.
  void TheSelectedReadingStaysSelectedWhileItMatches() {
    for (const bool background : {false, true}) {
      PageOnFolder folder;
      if (background) folder.page->SearchInBackgroundFrom(0);
      QVERIFY(folder.Settled());
      QTableView* list = folder.list;
      list->setColumnWidth(JournalModel::kPerson, 133);
      // The newest first: Vera (r6) on top; Borislava's row chosen.
      const int row = static_cast<int>(Files(list).indexOf("r4.srml"));
      QVERIFY(row > 0);
      list->selectRow(row);
      QCOMPARE(folder.page->SelectedFile(), std::string("r4.srml"));
      QCOMPARE(folder.page->Pane()->File(), std::string("r4.srml"));
      for (const char* text : {"bor", "borisl", "b", ""}) {
        folder.search->setText(QString::fromLatin1(text));
        QVERIFY(folder.Settled());
        QCOMPARE(folder.page->SelectedFile(), std::string("r4.srml"));
        QCOMPARE(folder.page->Pane()->File(), std::string("r4.srml"));
        QCOMPARE(list->currentIndex().row(), static_cast<int>(Files(list).indexOf("r4.srml")));
        QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(list->columnWidth(JournalModel::kPerson), 133);
      }
      // "vera" lets through only the top row's reading; the columns keep their widths.
      folder.search->setText(QStringLiteral("vera"));
      QVERIFY(folder.Settled());
      QCOMPARE(Files(list), QStringList("r6.srml"));
      QCOMPARE(folder.page->SelectedFile(), std::string());
      QCOMPARE(folder.page->Pane()->File(), std::string());
      QCOMPARE(list->columnWidth(JournalModel::kPerson), 133);
      folder.search->setText(QStringLiteral("zzz"));
      QVERIFY(folder.Settled());
      QCOMPARE(list->model()->rowCount(), 0);
      QCOMPARE(list->columnWidth(JournalModel::kPerson), 133);
      folder.search->clear();
      QVERIFY(folder.Settled());
      QCOMPARE(list->model()->rowCount(), 6);
      QCOMPARE(folder.page->SelectedFile(), std::string());
    }
  }

  // The statistics are those of the rows let through when their tab is opened, whatever was typed
  // on the list's tab before, and follow what is typed while it is open; the charts are made when
  // the tab is first shown.
  void StatisticsShownAreThoseOfTheCurrentFilter() {
    PageOnFolder folder;
    folder.page->SearchInBackgroundFrom(0);
    QVERIFY(folder.Settled());
    QCOMPARE(folder.page->findChild<QChartView*>(QStringLiteral("JournalTopCardsChart")), nullptr);
    auto* table = Find<QTableWidget>(*folder.page, "JournalStatisticsTable");
    const auto months = [&] {
      QStringList rows;
      for (int row = 0; row < table->rowCount(); ++row) {
        const QString what = table->item(row, 0)->text();
        if (what.startsWith("Readings in "))
          rows << what.mid(12) + "=" + table->item(row, 1)->text();
      }
      return rows;
    };
    const auto fell = [&](const QString& card) {
      for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text().startsWith(card + " (")) return table->item(row, 1)->text();
      }
      return QString();
    };
    const auto against = [&](const QString& card) {
      for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->text().startsWith(card + " (")) return table->item(row, 3)->text();
      }
      return QString();
    };
    folder.search->setText(QStringLiteral("an"));  // Annika, Anna Lind
    QVERIFY(folder.Settled());
    folder.search->setText(QStringLiteral("bor"));  // Boris, Borislava
    QVERIFY(folder.Settled());
    auto* views = Find<QTabWidget>(*folder.page, "JournalViews");
    views->setCurrentWidget(Find<QWidget>(*folder.page, "JournalStatistics"));
    QCOMPARE(months(), QStringList({"2008-02=1", "2008-03=1"}));
    QCOMPARE(fell("Sun"), QStringLiteral("2"));
    QVERIFY(Find<QLabel>(*folder.page, "JournalSummary")
                ->text()
                .startsWith("Readings: 2 (2008-02 to 2008-03)"));
    auto* chart = folder.page->findChild<QChartView*>(QStringLiteral("JournalTopCardsChart"));
    QVERIFY(chart);
    QVERIFY(!chart->chart()->series().isEmpty());

    folder.search->setText(QStringLiteral("a"));  // every one of them: "Three Cards"
    QVERIFY(folder.Settled());
    QCOMPARE(months(),
             QStringList({"2008-01=1", "2008-02=2", "2008-03=2", "2008-04=0", "2008-05=1"}));
    QCOMPARE(fell("Sun"), QStringLiteral("6"));
    // 6 times in 18 cards dealt from the whole deck, where chance gives 0.23.
    QCOMPARE(against("Sun"), QStringLiteral("More than chance (p < 0.001)"));
    folder.search->setText(QStringLiteral("vera"));
    QVERIFY(folder.Settled());
    QCOMPARE(months(), QStringList("2008-05=1"));
    QCOMPARE(fell("Sun"), QStringLiteral("1"));
    // Once in three cards: one card of 78 falls so by chance often enough.
    QCOMPARE(against("Sun"), QStringLiteral("p = 1.00"));
  }

  // Ten years of readings: the months chart names its years under their months, each whole (in
  // a low chart too, where upright month names had no room); a year chosen below it shows its
  // twelve months by name, and stays chosen when the chart is shown again; a short journal names
  // its months where they have room.
  void TheMonthsChartNamesItsYearsAndMonths() {
    ChartsWindow shown(QSize(700, 190));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    JournalCharts* charts = shown.charts;
    JournalStatistics statistics;
    for (int month = 0; month < 120; ++month) {
      statistics.readings_per_month.emplace_back(QStringLiteral("%1-%2")
                                                     .arg(2016 + month / 12)
                                                     .arg(month % 12 + 1, 2, 10, QChar('0'))
                                                     .toStdString(),
                                                 month % 7);
    }
    charts->Show(statistics, {});
    auto* months = Find<QChartView>(*charts, "JournalMonthsChart");
    const auto drawn = [months] { return TextsDrawn(*months); };
    // Its years, or every second of them where they are narrow; no label cut short.
    const auto years_named = [&] {
      QStringList years;
      for (int year = 2016; year <= 2025; ++year) {
        if (drawn().contains(QString::number(year))) years << QString::number(year);
      }
      return years;
    };
    QTRY_VERIFY2(years_named().size() >= 4, qPrintable(drawn().join(' ')));
    for (const QString& text : drawn()) {
      QVERIFY2(!text.contains(QChar(0x2026)) && !text.contains(QStringLiteral("...")),
               qPrintable(text));
    }
    const QStringList fixed = {QStringLiteral("Readings per month"), QStringLiteral("6")};
    for (const QString& text : fixed) QVERIFY2(drawn().contains(text), qPrintable(text));
    // The whole chart in sight.
    QVERIFY(charts->rect().contains(QRect(months->mapTo(charts, QPoint(0, 0)), months->size())));
    // Wide enough, every year is named.
    shown.window.resize(1400, 190);
    QTRY_COMPARE(years_named().size(), 10);

    auto* year = Find<QComboBox>(*charts, "JournalMonthsYear");
    QCOMPARE(year->accessibleName(), QStringLiteral("Year"));
    QCOMPARE(year->count(), 11);  // all years, then each, the latest first
    QCOMPARE(year->itemText(1), QStringLiteral("2025"));
    year->setCurrentIndex(year->findText(QStringLiteral("2019")));
    emit year->activated(year->currentIndex());
    const QLocale english(QStringLiteral("en"));
    const auto month_names = [&] {
      QStringList names;
      for (int month = 1; month <= 12; ++month) {
        names << english.standaloneMonthName(month, QLocale::ShortFormat);
      }
      return names;
    };
    for (const QString& name : month_names()) {
      QTRY_VERIFY2(drawn().contains(name), qPrintable(name + ": " + drawn().join(' ')));
    }
    // The bars are the year's months: 2019's first month is the journal's 37th (36 % 7 = 1).
    auto* bars = qobject_cast<QBarSeries*>(months->chart()->series().first());
    QVERIFY(bars != nullptr);
    QCOMPARE(bars->barSets().first()->count(), 12);
    QCOMPARE(bars->barSets().first()->at(0), 1.0);
    charts->Show(statistics, {});
    QCOMPARE(year->currentText(), QStringLiteral("2019"));

    // A journal of one year shows that year, with nothing else to choose.
    JournalStatistics spring;
    spring.readings_per_month = {{"2024-03", 1}, {"2024-04", 2}};
    charts->Show(spring, {});
    QCOMPARE(year->currentText(), QStringLiteral("2024"));
    QVERIFY(!year->isEnabled());
    bars = qobject_cast<QBarSeries*>(months->chart()->series().first());
    QCOMPARE(bars->barSets().first()->count(), 12);
    QCOMPARE(bars->barSets().first()->at(3), 2.0);

    // Four months of one winter: each named, the new year by its number.
    JournalStatistics winter;
    for (const char* month : {"2025-11", "2025-12", "2026-01", "2026-02"}) {
      winter.readings_per_month.emplace_back(month, 2);
    }
    charts->Show(winter, {});
    year->setCurrentIndex(0);
    emit year->activated(0);
    for (const QString& name : {QStringLiteral("2025"), QStringLiteral("Dec"),
                                QStringLiteral("2026"), QStringLiteral("Feb")}) {
      QTRY_VERIFY2(drawn().contains(name), qPrintable(name + ": " + drawn().join(' ')));
    }
  }

  // The chart of the cards that returned most names each card whole: a low chart shows the most
  // returned ones it can name, and all ten once it is tall enough.
  void TheCardsChartNamesItsCardsWhole() {
    ChartsWindow shown(QSize(760, 250));
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    JournalCharts* charts = shown.charts;
    JournalStatistics statistics;
    std::vector<std::string> titles;
    for (int card = 0; card < 78; ++card) titles.push_back("Seven of Card " + std::to_string(card));
    for (int card = 1; card <= 10; ++card) statistics.most_returned.push_back({card, 20 - card, 2});
    charts->Show(statistics, titles);
    auto* view = Find<QChartView>(*charts, "JournalTopCardsChart");
    const auto drawn = [view] {  // the cards' names: no value, no title
      QStringList names = TextsDrawn(*view).filter(QRegularExpression(QStringLiteral("^\\D")));
      names.removeAll(view->chart()->title());
      names.sort();
      return names;
    };
    const auto most_returned = [](int count) {
      QStringList names;
      for (int card = 1; card <= count; ++card)
        names << QStringLiteral("Seven of Card %1").arg(card);
      names.sort();
      return names;
    };
    QTRY_VERIFY2(drawn().size() >= 3 && drawn() == most_returned(static_cast<int>(drawn().size())),
                 qPrintable(drawn().join('|')));
    QVERIFY2(drawn().size() < 10, qPrintable(drawn().join('|')));  // too low for all ten
    shown.window.resize(760, 600);
    QTRY_COMPARE(drawn(), most_returned(10));
  }

  // A window of its own: the Journal lists what the start found in the database folder.
  void FindsLoadsAndFollowsTheFolder() {
    test::TestAppFolder app("basic");
    app.Write("database/notes.txt", "not a reading\r\n");
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (const char* name : {"Anna", "Boris"}) {
      Find<QLineEdit>(window, "LabeledEdit1")->setText(name);
      Click(window, "Button2");
      Find<QLineEdit>(window, "Edit2")->setText(name);
      Click(window, "Button4");
    }
    const QByteArray boris = app.Read("database/Boris.srml");

    ShowJournal(window);
    auto* list = Find<QTableView>(window, "JournalList");
    QCOMPARE(list->accessibleName(), QStringLiteral("Readings"));
    QCOMPARE(Column(list, JournalModel::kFile),
             QStringList({"Anna.srml", "Boris.srml", "notes.txt"}));
    QCOMPARE(Column(list, 1), QStringList({"", "Anna", "Boris"}));
    QCOMPARE(Column(list, 3).filter(QRegularExpression("^unreadable: .+")).size(), 1);
    QVERIFY(Find<QLabel>(window, "JournalSummary")->text().contains("skipped: 1."));

    auto* search = Find<QLineEdit>(window, "JournalSearch");
    QCOMPARE(search->placeholderText(), QStringLiteral("Search readings"));
    QTest::keyClicks(search, "BOR");
    QCOMPARE(Column(list, JournalModel::kFile), QStringList("Boris.srml"));
    Click(window, "JournalClear");
    QCOMPARE(list->model()->rowCount(), 3);

    // Enter on a row loads its reading as "Load" does.
    QTest::keyClicks(search, "anna");
    list->setFocus();
    list->setCurrentIndex(list->model()->index(0, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(Find<QTabWidget>(window, "PageControl1")->currentIndex(), int(MainWindow::kReading));
    QCOMPARE(Find<QLineEdit>(window, "Edit2")->text(), QStringLiteral("Anna"));
    QCOMPARE(QByteArray::fromStdString(JoinLines(window.HeldReading())),
             app.Read("database/Anna.srml"));

    // Behind the program's back: one file added, one removed.
    app.Write("database/Carla.srml", QByteArray(boris).replace("Boris", "Carla"));
    app.Remove("database/Boris.srml");
    Click(window, "JournalClear");
    ShowJournal(window);
    QCOMPARE(Column(list, JournalModel::kFile),
             QStringList({"Anna.srml", "Carla.srml", "notes.txt"}));
    QCOMPARE(Column(list, 1), QStringList({"", "Anna", "Carla"}));
  }

  // The filters as a reader uses them: dates typed whole, "Reversed" with any card, a question of
  // several lines shown whole, a reading from before 1970 under its own date. A window of its own,
  // on the readings the test puts in the database folder before the start.
  void FiltersTakeWhatIsTyped() {
    test::TestAppFolder app("basic");
    app.Write("database/a.srml", Reading("2008-02-05, 10-00", {"Where to go?", "And when?"},
                                         {{16, "reversed"}, {5, "normal"}}));
    app.Write("database/b.srml", Reading("2008-03-10", {"One line"}, {{5, "normal"}}));
    app.Write("database/c.srml", Reading("01-07-1965", {}, {{7, "normal"}}));
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ShowJournal(window);
    auto* list = Find<QTableView>(window, "JournalList");
    QCOMPARE(Column(list, JournalModel::kFile), QStringList({"a.srml", "b.srml", "c.srml"}));
    QCOMPARE(Column(list, 0), QStringList({"01-07-1965", "2008-02-05, 10-00", "2008-03-10"}));
    QCOMPARE(Column(list, 3), QStringList({"", "One line", "Where to go? / And when?"}));
    QStringList tips;  // the question as typed, line by line
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      tips << list->model()->index(row, 3).data(Qt::ToolTipRole).toString();
    }
    QVERIFY2(tips.contains(QStringLiteral("Where to go?\nAnd when?")), qPrintable(tips.join('|')));

    auto* orientation = Find<QComboBox>(window, "JournalOrientation");
    orientation->setCurrentIndex(orientation->findData(QStringLiteral("reversed")));
    QCOMPARE(Column(list, JournalModel::kFile), QStringList("a.srml"));
    orientation->setCurrentIndex(orientation->findData(QStringLiteral("normal")));
    QCOMPARE(Column(list, JournalModel::kFile), QStringList({"a.srml", "b.srml", "c.srml"}));
    orientation->setCurrentIndex(0);

    Find<QCheckBox>(window, "JournalDates")->setChecked(true);
    auto* from = Find<QDateEdit>(window, "JournalFrom");
    auto* to = Find<QDateEdit>(window, "JournalTo");
    TypeDate(from, "2008-02-01");
    TypeDate(to, "2008-02-29");
    QCOMPARE(from->date(), QDate(2008, 2, 1));
    QCOMPARE(to->date(), QDate(2008, 2, 29));
    QCOMPARE(Column(list, JournalModel::kFile), QStringList("a.srml"));
    TypeDate(from, "1960-01-01");
    TypeDate(to, "1969-12-31");
    QCOMPARE(Column(list, JournalModel::kFile), QStringList("c.srml"));
  }
};

QTEST_MAIN(JournalPageTest)
#include "JournalPageTest.moc"
