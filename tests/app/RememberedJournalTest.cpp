// A window that reopens on the Journal beside a large journal (read on a thread of its own) gets
// the search and the filters the user left, once the choices exist.

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

#include "app/MainWindow.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalPage.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;

namespace {

QByteArray ReadingOf(const QByteArray& person, int day) {
  return "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nOne Card\r\n"
         "[/SPREAD]\r\n[PERSON]\r\n" +
         person + "\r\n[/PERSON]\r\n[DATETIME]\r\n2008-01-" + QByteArray::number(10 + day % 18) +
         "\r\n[/DATETIME]\r\n[QUESTION]\r\nWhat comes?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n1\r\n"
         "[/CARDS]\r\n[FORTUNE]\r\n16\r\n[/FORTUNE]\r\n[MIRRORS]\r\nnormal\r\n[/MIRRORS]\r\n"
         "[/SRML]\r\n";
}

}  // namespace

class RememberedJournalTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }

  void TheFiltersLeftComeBackAfterTheJournalIsRead() {
    test::TestAppFolder app("basic");
    // Enough readings to be read on a thread of their own: a third of them Boris's.
    const int readings = static_cast<int>(JournalPage::kReadInBackgroundFrom) + 200;
    for (int i = 0; i < readings; ++i) {
      app.Write(QStringLiteral("database/r%1.srml").arg(i),
                ReadingOf(i % 3 == 0 ? "Boris" : "Anna", i));
    }
    app.Write("xfiles/sibylon.ini",
              QByteArray("[Window]\nPage=") + QByteArray::number(MainWindow::kJournal) +
                  "\n[JournalFilters]\nJournalPerson=Boris\nJournalSearch=comes\n");
    MainWindow window(app.App());
    window.ShowAsRemembered();
    auto* page = window.findChild<JournalPage*>();
    QVERIFY(page);
    QVERIFY(page->Reading());
    auto* person = window.findChild<QComboBox*>(QStringLiteral("JournalPerson"));
    auto* search = window.findChild<QLineEdit*>(QStringLiteral("JournalSearch"));
    auto* list = window.findChild<QTableView*>(QStringLiteral("JournalList"));
    QVERIFY(person && search && list);
    QTRY_VERIFY_WITH_TIMEOUT(page->ListMade(), 20000);
    QTRY_COMPARE(person->currentText(), QStringLiteral("Boris"));
    QCOMPARE(search->text(), QStringLiteral("comes"));
    QTRY_COMPARE(list->model()->rowCount(), (readings + 2) / 3);
  }
};

QTEST_MAIN(RememberedJournalTest)
#include "RememberedJournalTest.moc"
