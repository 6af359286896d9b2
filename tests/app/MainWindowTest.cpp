#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "database/JournalIndex.h"
#include "support/SharedWindow.h"
#include "support/TestAppFolder.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/editors/TitlesEditorPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;

// Stands in for the desktop's handler of local files.
class FileOpener : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  void Open(const QUrl& url) { opened << url; }
};

// The position in the window's Tab order of the first and the last control of `page` that Tab
// reaches (one that hands its focus to another is not reached itself).
std::pair<int, int> TabOrderSpan(QWidget& window, QWidget* page) {
  int first = -1, last = -1, position = 0;
  for (QWidget* control = window.nextInFocusChain(); control != &window;
       control = control->nextInFocusChain(), ++position) {
    if (!page->isAncestorOf(control) || control->focusPolicy() == Qt::NoFocus ||
        control->focusProxy() != nullptr) {
      continue;
    }
    if (first < 0) first = position;
    last = position;
  }
  return {first, last};
}

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { MessageBox::SetTestMode(true); }
  void cleanupTestCase() { shared_.Release(); }
  void init() { shared_.Reset(); }

  // The cases about the start, and about pages built when first shown, build a window of their
  // own; the others share one.

  // Ctrl+Tab, Ctrl+Shift+Tab and the wheel over the tab bar step through the shown pages only.
  void NoKeyOrWheelReachesAHiddenPage() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    QList<int> forward, backward, wheeled;
    bool journal_shown = false;  // built when the keys first reach it
    for (int step = 0; step < 9; ++step) {
      QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
      forward << pages->currentIndex();
      if (pages->currentIndex() == MainWindow::kJournal && !journal_shown) {
        auto* journal = window.findChild<JournalPage*>();
        journal_shown = journal != nullptr && journal->isVisible();
      }
    }
    QVERIFY(journal_shown);
    for (int step = 0; step < 9; ++step) {
      QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
      backward << pages->currentIndex();
    }
    pages->setCurrentIndex(0);
    QTabBar* bar = pages->tabBar();
    for (int step = 0; step < 8; ++step) {
      const QPointF at = bar->tabRect(pages->currentIndex()).center();
      QWheelEvent wheel(at, bar->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(bar, &wheel);
      wheeled << pages->currentIndex();
    }
    QCOMPARE(forward, (QList<int>{2, 3, 5, 6, 7, 8, 0, 2, 3}));
    QCOMPARE(backward, (QList<int>{2, 0, 8, 7, 6, 5, 3, 2, 0}));
    QCOMPARE(wheeled, (QList<int>{2, 3, 5, 6, 7, 8, 8, 8}));

    // Once a reading exists its page is one of them.
    QTest::mouseClick(window.findChild<QPushButton*>("Button2"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), 2);
    QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentIndex(), 1);
  }

  void StartsOnTheNewSpreadPageWithSysAndReadingHidden() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    QCOMPARE(window.windowTitle(), QStringLiteral("SIBYLON"));
    // The designed client area is the page control and the status bar; the menu bar adds its own
    // height above them. The window grows and maximises, never below its designed size.
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    QVERIFY(pages);
    QCOMPARE(pages->size(), QSize(789, 539));
    QCOMPARE(window.statusBar()->height(), 19);
    QCOMPARE(window.size(), window.DesignSize());
    QCOMPARE(window.minimumSize(), window.DesignSize());
    QVERIFY(window.maximumSize().width() > 789 && window.maximumSize().height() > 558);
    QVERIFY(window.windowFlags() & Qt::WindowMaximizeButtonHint);

    // Every page built, as a user who opened them all sees them; the tabs hold them as before.
    window.BuildDeferredPages();
    // The journal's page follows the Database page.
    const QStringList names = {"TabSheet2",       "TabSheet3",  "TabSheet4",
                               "TabSheetJournal", "TabSheet6",  "TabSheet9",
                               "TabSheet1",       "TabSheet10", "TabSheet5"};
    const QStringList captions = {"New Spread", "Reading",     "Database", "Journal",      "SYS",
                                  "Card Decks", "Preferences", "Editors",  "About Program"};
    QCOMPARE(pages->count(), 9);
    for (int i = 0; i < pages->count(); ++i) {
      QCOMPARE(pages->widget(i)->objectName(), names[i]);
      QCOMPARE(pages->tabText(i), captions[i]);
      QVERIFY(!pages->tabIcon(i).isNull());
      QCOMPARE(pages->isTabVisible(i), i != MainWindow::kReading && i != MainWindow::kSys);
    }
    QCOMPARE(pages->currentIndex(), 0);

    auto* editors = window.findChild<QTabWidget*>("PageControl2");
    QCOMPARE(editors->count(), 3);
    QCOMPARE(editors->tabText(0), QStringLiteral("Card Titles Editor"));
    QCOMPARE(editors->tabText(1), QStringLiteral("Card Descriptions Editor"));
    QCOMPARE(editors->tabText(2), QStringLiteral("Card Spreads Editor"));
    QCOMPARE(editors->widget(2)->objectName(), QStringLiteral("TabSheet11"));

    auto* status = window.findChild<QLabel*>("StatusPanel");
    QVERIFY(status->text().endsWith(", Assembly Version 8.10.26"));
    QCOMPARE(status->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);

    QCOMPARE(window.findChild<QLabel*>("LabelAssemblyVersion")->text(),
             QStringLiteral("Assembly Version 8.10.26"));
    auto* components = window.findChild<QListWidget*>("ListBox7");
    QStringList items;
    for (int i = 0; i < components->count(); ++i) items << components->item(i)->text();
    QCOMPARE(items, QStringList({"Program 8.10.26", "Library 8.7.26",
                                 "Card Descriptions Editor 8.8.17", "Card Titles Editor 8.7.20",
                                 "Card Spreads Editor 8.8.20", "Database 8.8.18", "SRML 1.0"}));
    QCOMPARE(window.findChild<QLabel*>("Label64")->text(), QStringLiteral("Language: english"));
  }

  // The interface language is in place before the window is built, so no step applies it.
  void StartUpHasItsStepsInOrder() {
    test::TestAppFolder app;
    MainWindow window(app.App());
    const auto steps = window.StartupSteps();
    QCOMPARE(steps.size(), std::size_t{27});
    QCOMPARE(QString::fromStdString(steps[7].name), QStringLiteral("RefreshSpreadList"));
    QCOMPARE(QString::fromStdString(steps[16].name), QStringLiteral("ReadSettings"));
    QCOMPARE(QString::fromStdString(steps[25].name), QStringLiteral("CleanSpreadTitle"));
    QCOMPARE(QString::fromStdString(steps[26].name), QStringLiteral("SetUpDatabaseListView"));
  }

  // The program's own start (StartOrder::kDatabaseListAfterFirstFrame) builds and shows the window
  // without reading the database folder: right after the first frame the list is there with its
  // last entry selected, and the folder has lost what unfinished saves left. Where the Database
  // page shows first (the page the window opens on, or one chosen before the window shows) the
  // list is there when the page shows. The window that does everything at once has it built.
  void TheDatabaseListComesAfterTheFirstFrame() {
    test::TestAppFolder app("basic");
    for (const char* name : {"Anna", "Boris", "Clara"}) {
      app.Write(QStringLiteral("database/%1.srml").arg(QLatin1String(name)),
                "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[/SRML]\r\n");
    }
    const QString leftover = QStringLiteral("database/.Anna_srml.sibylon-tmp-Ab12Cd");
    const auto leave_unfinished_save = [&app, &leftover] {
      app.Write(leftover, "half a file");
      QFile file(app.Path(leftover));
      return file.open(QIODevice::ReadWrite) &&
             file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                              QFileDevice::FileModificationTime);
    };
    const auto listed = [](MainWindow& window) {
      auto* page = window.findChild<DatabasePage*>();
      return page->EntryCount() == 3 && page->SelectedFile() == std::string("Clara.srml");
    };
    using Order = MainWindow::StartOrder;
    {
      QVERIFY(leave_unfinished_save());
      MainWindow window(app.App(), Order::kDatabaseListAfterFirstFrame);
      QVERIFY(window.StartPending());
      QCOMPARE(window.findChild<DatabasePage*>()->EntryCount(), 0);
      QVERIFY(QFile::exists(app.Path(leftover)));
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTRY_VERIFY(!window.StartPending());
      QVERIFY(listed(window));
      QVERIFY(!QFile::exists(app.Path(leftover)));
      QVERIFY(!window.StartupFailure().has_value());
    }
    {
      QVERIFY(leave_unfinished_save());
      MainWindow window(app.App(), Order::kDatabaseListAfterFirstFrame);
      window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(MainWindow::kDatabase);
      QVERIFY(window.StartPending());
      window.show();  // the page's show, before any event is handled
      QVERIFY(!window.StartPending());
      QVERIFY(listed(window));
      QVERIFY(!QFile::exists(app.Path(leftover)));
    }
    {
      MainWindow window(app.App());
      QVERIFY(!window.StartPending());
      QVERIFY(listed(window));
      // Closed on the Database page: the next start opens on it.
      window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(MainWindow::kDatabase);
      window.close();
    }
    MainWindow window(app.App(), Order::kDatabaseListAfterFirstFrame);
    QCOMPARE(window.findChild<QTabWidget*>("PageControl1")->currentIndex(),
             int(MainWindow::kDatabase));
    QVERIFY(!window.StartPending());
    QVERIFY(listed(window));
  }

  // The program's own start paints its first frame before the web engine starts: the New Spread
  // page's preview stays out of sight, its place kept, with the page the start wrote for it; right
  // after the first frame the view shows that page in that place. The window that does
  // everything at once shows it from the start.
  void ThePreviewFollowsTheFirstFrame() {
    test::TestAppFolder app("basic");
    const std::string written = app.App().Path(kXFilesFolder) + "tmp0.srml";
    {
      MainWindow window(app.App(), MainWindow::StartOrder::kDatabaseListAfterFirstFrame);
      auto* preview = window.findChild<HtmlView*>("CppWebBrowser2");
      QVERIFY(window.PreviewHeld());
      QVERIFY(preview->isHidden());
      QVERIFY(preview->ShownFile().empty());
      QVERIFY(QFile::exists(app.Path("xfiles/tmp0.srml")));  // the start's step wrote it
      QSignalSpy loaded(preview, &QWebEngineView::loadFinished);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTRY_VERIFY(!window.PreviewHeld());
      QVERIFY(preview->isVisible());
      QCOMPARE(preview->ShownFile(), written);
      QVERIFY(loaded.wait(30000) || !loaded.isEmpty());
      QVERIFY(loaded.last().first().toBool());
      QCOMPARE(preview->size(), preview->parentWidget()->size());
      QVERIFY(preview->height() > 300);
    }
    MainWindow window(app.App());
    QVERIFY(!window.PreviewHeld());
    auto* preview = window.findChild<HtmlView*>("CppWebBrowser2");
    QVERIFY(!preview->isHidden());
    QCOMPARE(preview->ShownFile(), written);
  }

  // The Journal (its list, charts and index) is built when it is first asked for, not by the
  // start: Ctrl+Tab onto its tab shows it built, and so does Edit > Find in Journal (Ctrl+F), with
  // its search field ready.
  void TheJournalIsBuiltWhenFirstAskedFor() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* pages = window.findChild<QTabWidget*>("PageControl1");
    QCOMPARE(window.findChild<JournalPage*>(), nullptr);
    QVERIFY(!QFile::exists(QString::fromStdString(app.App().Path(kJournalIndexFile))));
    QCOMPARE(pages->widget(MainWindow::kJournal)->objectName(), QStringLiteral("TabSheetJournal"));

    QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::kJournal));
    auto* journal = window.findChild<JournalPage*>();
    QVERIFY(journal != nullptr);
    QVERIFY(journal->isVisible());
    QCOMPARE(journal->size(), pages->widget(MainWindow::kJournal)->size());
    QTRY_VERIFY(journal->findChild<QLineEdit*>("JournalSearch")->hasFocus());
    QVERIFY(QFile::exists(QString::fromStdString(app.App().Path(kJournalIndexFile))));

    // Stepping away and back with the keyboard keeps the one page.
    QTest::keyClick(pages, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(pages, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentIndex(), int(MainWindow::kJournal));
    QCOMPARE(window.findChildren<JournalPage*>(), QList<JournalPage*>{journal});
    // Its controls come in the Tab order between those of the pages beside it.
    const auto [first, last] = TabOrderSpan(window, journal);
    QVERIFY(first >= 0);
    QVERIFY(TabOrderSpan(window, pages->widget(MainWindow::kDatabase)).second < first);
    QVERIFY(last < TabOrderSpan(window, pages->widget(MainWindow::kCardDecks)).first);
  }

  // The titles editor holds the titles from the start (they make the card titles), and makes its
  // fields when it is first shown, with the same texts and choice.
  void TheTitlesEditorMakesItsFieldsWhenFirstShown() {
    test::TestAppFolder app("basic");
    MainWindow window(app.App());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* titles = window.findChild<TitlesEditorPage*>();
    QVERIFY(!titles->Built());
    QCOMPARE(titles->findChild<QComboBox*>(), nullptr);
    const TitleSet texts = titles->Texts();
    QVERIFY(!texts[1].empty());
    QVERIFY(window.Titles() == ComposeCardTitleList(texts));
    QVERIFY(!titles->CustomChosen());

    window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(MainWindow::kEditors);
    window.findChild<QTabWidget*>("PageControl2")->setCurrentWidget(titles);
    QVERIFY(titles->Built());
    QVERIFY(titles->Texts() == texts);
    QVERIFY(!titles->CustomChosen());
    auto* field = titles->findChild<QComboBox*>();
    QVERIFY(field->isVisible() && field->isEditable() && field->count() > 0);
    QVERIFY(field->width() >= field->minimumWidth() && field->y() > 0);
    // Its fields come in the Tab order after the editors' tabs and before the other editors.
    auto* editors = window.findChild<QTabWidget*>("PageControl2");
    const auto [first, last] = TabOrderSpan(window, titles);
    QVERIFY(TabOrderSpan(window, editors).first < first);
    QVERIFY(last < TabOrderSpan(window, editors->widget(1)).first);
  }

  void EachAboutClickOpensANewModalAboutBox() {
    MainWindow& window = shared_.Window();
    auto* about = window.findChild<QPushButton*>("ButtonAbout");
    for (int click = 0; click < 2; ++click) {
      QPointer<QWidget> box;
      bool opened = false, close_shown = false, loading_shown = true, main_window_blocked = false;
      QString version;
      QTimer::singleShot(0, [&] {
        box = QApplication::activeModalWidget();
        if (!box) return;
        opened = box->objectName() == QLatin1String("TForm2");
        auto* close = box->findChild<QPushButton*>("Button1");
        close_shown = close && close->isVisible() && close->text() == QLatin1String("CLOSE");
        loading_shown = box->findChild<QLabel*>("Label1")->isVisible();
        version = box->findChild<QLabel*>("LabelVersion")->text();
        main_window_blocked = QApplication::activeModalWidget() != &window;
        if (close) QTest::mouseClick(close, Qt::LeftButton);
      });
      QTest::mouseClick(about, Qt::LeftButton);
      // The box was modal (the click returned only after CLOSE) and is gone again, so the next
      // click has to make a new one.
      QVERIFY(opened);
      QVERIFY(box.isNull());
      QVERIFY(close_shown);
      QVERIFY(!loading_shown);
      QVERIFY(main_window_blocked);
      QCOMPARE(version, QStringLiteral("Assembly Version 8.10.26"));
      QVERIFY(!QApplication::activeModalWidget());
    }
  }

  void TheSplashShowsTheLoadingTextAndTheVersion() {
    SplashWindow splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(splash.findChild<QLabel*>("Label1")->isVisible());
    QCOMPARE(splash.findChild<QLabel*>("Label1")->text(),
             QStringLiteral("Loading .... Please wait"));
    QVERIFY(!splash.findChild<QPushButton*>("Button1")->isVisible());
    QCOMPARE(splash.findChild<QLabel*>("LabelVersion")->text(),
             QStringLiteral("Assembly Version 8.10.26"));
    QVERIFY(!splash.findChild<QLabel*>("Image1")->pixmap().isNull());  // the JPEG decoded
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
  }

  // Tab reaches the guide link and Enter opens it; a desktop without a program for it says so.
  void TheGuideLinkWorksFromTheKeyboard() {
    const test::TestAppFolder& app = shared_.App();
    MainWindow& window = shared_.Window();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    MessageBox::TakeShownErrors();  // the start-up errors of earlier cases' bare folders
    window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(MainWindow::kAbout);
    auto* link = window.findChild<QLabel*>("Label53");
    window.findChild<QWidget*>("ListBox7")->setFocus();
    for (int step = 0; step < 10 && !link->hasFocus(); ++step) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(link->hasFocus());

    FileOpener desktop;
    QDesktopServices::setUrlHandler("file", &desktop, "Open");
    QTest::keyClick(link, Qt::Key_Return);
    QDesktopServices::unsetUrlHandler("file");
    const QString guide = QString::fromStdString(app.App().Path("guide/user-guide.html"));
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(guide)});
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());

    const QByteArray path = qgetenv("PATH");
    QTemporaryDir nothing;
    qputenv("PATH", nothing.path().toLocal8Bit());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    QTest::keyClick(link, Qt::Key_Enter);
    qputenv("PATH", path);
    QCOMPARE(MessageBox::TakeShownErrors(),
             QStringList(QStringLiteral("No program on this desktop opens \"%1\".").arg(guide)));
  }

  void TheLinkTurnsMaroonUnderThePointerAndGreenAgain() {
    MainWindow& window = shared_.Window();
    auto* link = window.findChild<QLabel*>("Label53");
    QCOMPARE(link->toolTip(), QStringLiteral("Click to Visit WebSite"));
    QVERIFY(link->font().underline());
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(link, &enter);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
  }

 private:
  test::SharedWindow shared_;
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
