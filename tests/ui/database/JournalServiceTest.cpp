// One journal for the program: the card library reads it without the Journal page, which shows the
// same one once it is built. An edit hands on what it wrote: after a change to a stored reading,
// whoever shows it (the journal, its pane, the Reading page's notes pane, the held reading) takes
// the reading as it was written, and nobody reads the file again. The reads are counted by the
// kernel (inotify): each read-only open of the reading's file that is closed again is one read.

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <map>

#include "app/MainWindow.h"
#include "srml/StoredReading.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/database/JournalModel.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/services/JournalService.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// A stored reading of three cards, as a deal of "Three Cards" writes it.
QByteArray ReadingBytes(const QString& person) {
  return QStringLiteral(
             "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nThree Cards\r\n"
             "[/SPREAD]\r\n[PERSON]\r\n%1\r\n[/PERSON]\r\n[DATETIME]\r\n2024-06-05, 10-00\r\n"
             "[/DATETIME]\r\n[QUESTION]\r\nWhat now?<br />\r\n[/QUESTION]\r\n[CARDS]\r\n3\r\n"
             "[/CARDS]\r\n[DESCRIPTION]\r\n[/DESCRIPTION]\r\n[MEANINGS]\r\nPast\r\nPresent\r\n"
             "Future\r\n[/MEANINGS]\r\n[POSITIONS]\r\n5,5\r\n45,5\r\n85,5\r\n[/POSITIONS]\r\n"
             "[FORTUNE]\r\n1\r\n16\r\n0\r\n[/FORTUNE]\r\n[MIRRORS]\r\nnormal\r\nreversed\r\n"
             "blank\r\n[/MIRRORS]\r\n[COMMENTS]\r\n[/COMMENTS]\r\n[/SRML]\r\n")
      .arg(person)
      .toUtf8();
}

// Counts the reads of the files of a folder from its start on: read-only opens closed again.
class ReadCounter {
 public:
  explicit ReadCounter(const QString& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) {
      // Opens are watched too: the kernel merges an event with the one before only where they are
      // the same, so that the closes of reads one after the other are each counted.
      inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_CLOSE_NOWRITE);
    }
  }
  ~ReadCounter() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool Watching() const { return fd_ >= 0; }

  // The reads of every file since the last call, by name.
  std::map<QString, int> Reads() {
    std::map<QString, int> reads;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t size = ::read(fd_, buffer, sizeof buffer);
      if (size <= 0) break;
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_CLOSE_NOWRITE) && event->len > 0) {
          ++reads[QFile::decodeName(event->name)];
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return reads;
  }

  // The reads of `name` since the last call.
  int ReadsOf(const QString& name) {
    int reads = 0;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
      const ssize_t size = ::read(fd_, buffer, sizeof buffer);
      if (size <= 0) break;
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if ((event->mask & IN_CLOSE_NOWRITE) && event->len > 0 &&
            QFile::decodeName(event->name) == name) {
          ++reads;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return reads;
  }

 private:
  int fd_;
};

}  // namespace

class JournalServiceTest : public QObject {
  Q_OBJECT

 private:
  test::TestAppFolder app_{"basic"};
  std::unique_ptr<MainWindow> window_;

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_.Write("database/Anna.srml", ReadingBytes("Anna"));
    app_.Write("database/Bert.srml", ReadingBytes("Bert"));
    window_ = std::make_unique<MainWindow>(app_.App());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() { QCOMPARE(MessageBox::TakeShownErrors(), QStringList()); }
  void cleanupTestCase() { window_.reset(); }

  // The library reads the journal with the Journal page not built; the page, built later, shows
  // the same readings, and a reading written since is in both.
  void TheLibraryReadsTheJournalWithoutItsPage() {
    MainWindow& window = *window_;
    CardLibraryDialog* library = window.CardLibrary();
    QCOMPARE(library->RefreshedJournal().Entries().size(), std::size_t{2});
    QCOMPARE(window.findChild<JournalPage*>(), nullptr);

    app_.Write("database/Cleo.srml", ReadingBytes("Cleo"));
    QCOMPARE(library->RefreshedJournal().Entries().size(), std::size_t{3});
    window.BuildDeferredPages();
    auto* page = window.findChild<JournalPage*>();
    QVERIFY(page != nullptr);
    QCOMPARE(&page->UpToDateJournal(), &library->TheJournal());
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kJournal);
    QTRY_COMPARE(Find<QTableView>(window, "JournalList")->model()->rowCount(), 3);
  }

  // A large folder never read: the library opened first starts the journal's reading on its
  // thread and shows its progress; the Journal page shown meanwhile shows the rows as they come
  // (inserted, never made anew); both end with the same journal, and every file was read once.
  void TheLibraryAndThePageShareOneReadingOfALargeFolder() {
    MessageBox::SetTestMode(true);
    test::TestAppFolder app("basic");
    constexpr int kReadings = static_cast<int>(JournalService::kReadInBackgroundFrom) + 300;
    for (int i = 0; i < kReadings; ++i) {
      app.Write(QStringLiteral("database/P%1.srml").arg(i, 4, 10, QLatin1Char('0')),
                ReadingBytes(QStringLiteral("P%1").arg(i % 9)));
    }
    ReadCounter reads(app.Path("database"));
    QVERIFY(reads.Watching());
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* service = window.findChild<JournalService*>();
    QVERIFY(service != nullptr);
    CardLibraryDialog* library = window.CardLibrary();
    library->show();
    // Its end is told on the window's thread, which has not looked yet.
    QVERIFY(service->Reading());
    QVERIFY(Find<QProgressBar>(*library, "LibraryJournalProgress")->isVisible());
    QCOMPARE(library->TheJournal().Entries().size(), std::size_t{0});

    window.BuildDeferredPages();
    auto* rows = Find<QTableView>(window, "JournalList");
    int inserted = 0, reset_after = 0;
    connect(rows->model(), &QAbstractItemModel::rowsInserted, this, [&] {
      QVERIFY(service->Reading());
      ++inserted;
    });
    connect(rows->model(), &QAbstractItemModel::modelReset, this, [&] {
      if (inserted > 0) ++reset_after;
    });
    Find<QTabWidget>(window, "PageControl1")->setCurrentIndex(MainWindow::kJournal);
    QTRY_VERIFY_WITH_TIMEOUT(!service->Reading(), 30000);
    QTRY_COMPARE(rows->model()->rowCount(), kReadings);
    QVERIFY(inserted >= 1);
    QCOMPARE(reset_after, 0);
    QTRY_VERIFY(!Find<QProgressBar>(*library, "LibraryJournalProgress")->isVisible());
    QCOMPARE(library->TheJournal().Entries().size(), std::size_t(kReadings));
    QCOMPARE(&library->TheJournal(), &service->UpToDate());
    const std::map<QString, int> read = reads.Reads();
    QCOMPARE(static_cast<int>(read.size()), kReadings);
    for (const auto& [name, times] : read) QCOMPARE(times, 1);
    window.close();
  }

  // The reading is held and shown on the Reading page with its notes pane, and chosen in the
  // journal: one edit in each pane is read by nobody afterwards, and everyone shows it.
  void AnEditIsNotReadAgainByThoseWhoShowIt() {
    MainWindow& window = *window_;
    test::TestAppFolder& app = app_;
    window.BuildDeferredPages();

    auto* list = Find<QListWidget>(window, "FileListBox1");
    list->setCurrentRow(test::Items(list).indexOf("Anna"));
    Click(window, "Button8");
    QCOMPARE(window.Held().Path(), app.Path("database/Anna.srml").toStdString());
    auto* pages = Find<QTabWidget>(window, "PageControl1");
    pages->setCurrentIndex(MainWindow::kJournal);
    auto* rows = Find<QTableView>(window, "JournalList");
    QTRY_COMPARE(rows->model()->rowCount(), 3);
    for (int row = 0; row < rows->model()->rowCount(); ++row) {
      if (rows->model()->index(row, JournalModel::kFile).data().toString() == "Anna.srml")
        rows->selectRow(row);
    }
    JournalPane* journals = Find<QWidget>(window, "TabSheetJournal")->findChild<JournalPane*>();
    JournalPane* readings = Find<QWidget>(window, "TabSheet3")->findChild<JournalPane*>();
    QCOMPARE(journals->File(), std::string("Anna.srml"));
    QCOMPARE(readings->File(), std::string("Anna.srml"));

    ReadCounter counter(app.Path("database"));
    QVERIFY(counter.Watching());
    // Each edit checks the file once before it writes (a change made elsewhere is kept); nobody
    // reads it after.
    auto* mood = Find<QLineEdit>(*journals, "JournalMood");
    mood->setText("calm");
    emit mood->editingFinished();
    QCOMPARE(counter.ReadsOf("Anna.srml"), 1);
    auto* tags = Find<QLineEdit>(*readings, "JournalTags");
    tags->setText("work");
    emit tags->editingFinished();
    QCOMPARE(counter.ReadsOf("Anna.srml"), 1);

    // Everyone shows what was written.
    const StoredReading stored = StoredReading::Read(app.Path("database/Anna.srml").toStdString());
    QCOMPARE(stored.Additions().mood, std::string("calm"));
    QCOMPARE(stored.Additions().tags, std::vector<std::string>{"work"});
    QCOMPARE(Find<QLineEdit>(*readings, "JournalMood")->text(), QString("calm"));
    QCOMPARE(Find<QLineEdit>(*journals, "JournalTags")->text(), QString("work"));
    QCOMPARE(window.Held().Bytes(), stored.Bytes());
    QCOMPARE(
        rows->model()->index(rows->currentIndex().row(), JournalModel::kFile).data().toString(),
        QString("Anna.srml"));
  }
};

QTEST_MAIN(JournalServiceTest)
#include "JournalServiceTest.moc"
