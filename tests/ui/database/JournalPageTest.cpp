// The Journal page driven as a user would: the rows, the search, a reading loaded from a row, and
// the folder changed behind the program's back.

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <algorithm>
#include <numeric>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalModel.h"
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
    // The names stand as persons and as the titles of the cards: entry i holds card i (reversed
    // where i is odd) and a card beyond the titles, shown by its number.
    std::vector<JournalEntry> entries;
    std::vector<std::string> titles;
    QStringList cards;
    for (qsizetype i = 0; i < people.size(); ++i) {
      JournalEntry entry;
      entry.person = people[i].toStdString();
      entry.cards = {{static_cast<int>(i), i % 2 ? "reversed" : "normal"}, {500, "normal"}};
      entries.push_back(entry);
      titles.push_back(people[i].toStdString());
      cards << people[i] + (i % 2 ? QStringLiteral(" (reversed)") : QString()) +
                   QStringLiteral(", 500");
    }
    std::vector<std::size_t> all(entries.size());
    std::iota(all.begin(), all.end(), std::size_t{0});
    JournalModel model;
    model.Show(&entries, titles, all);
    for (const auto& [column, texts] : {std::pair{int{JournalModel::kPerson}, people},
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
        QCOMPARE(shown, expected);
      }
    }
  }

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
    QCOMPARE(Column(list, 5), QStringList({"Anna.srml", "Boris.srml", "notes.txt"}));
    QCOMPARE(Column(list, 1), QStringList({"", "Anna", "Boris"}));
    QCOMPARE(Column(list, 3).filter(QRegularExpression("^unreadable: .+")).size(), 1);
    QVERIFY(Find<QLabel>(window, "JournalSummary")->text().contains("skipped: 1."));

    auto* search = Find<QLineEdit>(window, "JournalSearch");
    QCOMPARE(search->placeholderText(), QStringLiteral("Search readings"));
    QTest::keyClicks(search, "BOR");
    QCOMPARE(Column(list, 5), QStringList("Boris.srml"));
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
    QCOMPARE(Column(list, 5), QStringList({"Anna.srml", "Carla.srml", "notes.txt"}));
    QCOMPARE(Column(list, 1), QStringList({"", "Anna", "Carla"}));
  }

  // The filters as a reader uses them: dates typed whole, "Reversed" with any card, a question of
  // several lines shown whole, a reading from before 1970 under its own date.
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
    QCOMPARE(Column(list, 5), QStringList({"a.srml", "b.srml", "c.srml"}));
    QCOMPARE(Column(list, 0), QStringList({"01-07-1965", "2008-02-05, 10-00", "2008-03-10"}));
    QCOMPARE(Column(list, 3), QStringList({"", "One line", "Where to go? / And when?"}));
    QStringList tips;  // the question as typed, line by line
    for (int row = 0; row < list->model()->rowCount(); ++row) {
      tips << list->model()->index(row, 3).data(Qt::ToolTipRole).toString();
    }
    QVERIFY2(tips.contains(QStringLiteral("Where to go?\nAnd when?")), qPrintable(tips.join('|')));

    auto* orientation = Find<QComboBox>(window, "JournalOrientation");
    orientation->setCurrentIndex(orientation->findData(QStringLiteral("reversed")));
    QCOMPARE(Column(list, 5), QStringList("a.srml"));
    orientation->setCurrentIndex(orientation->findData(QStringLiteral("normal")));
    QCOMPARE(Column(list, 5), QStringList({"a.srml", "b.srml", "c.srml"}));
    orientation->setCurrentIndex(0);

    Find<QCheckBox>(window, "JournalDates")->setChecked(true);
    auto* from = Find<QDateEdit>(window, "JournalFrom");
    auto* to = Find<QDateEdit>(window, "JournalTo");
    TypeDate(from, "2008-02-01");
    TypeDate(to, "2008-02-29");
    QCOMPARE(from->date(), QDate(2008, 2, 1));
    QCOMPARE(to->date(), QDate(2008, 2, 29));
    QCOMPARE(Column(list, 5), QStringList("a.srml"));
    TypeDate(from, "1960-01-01");
    TypeDate(to, "1969-12-31");
    QCOMPARE(Column(list, 5), QStringList("c.srml"));
  }
};

QTEST_MAIN(JournalPageTest)
#include "JournalPageTest.moc"
