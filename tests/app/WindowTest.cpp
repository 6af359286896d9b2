// The window as a desktop program: it grows with what holds content while the designed controls
// keep their places, its menu commands do what their buttons do, the reading zooms and fits, the
// theme, and files handed to it from the desktop.

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWheelEvent>
#include <QtTest>
#include <memory>

#include "app/MainWindow.h"
#include "support/Controls.h"
#include "support/TestAppFolder.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"

using namespace sibylon;
using test::Click;
using test::Find;

namespace {

// What a script in the program's own world answers about the page `view` shows.
QVariant Ask(HtmlView* view, const QString& script) {
  QVariant answer;
  bool done = false;
  view->page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                              [&](const QVariant& result) {
                                answer = result;
                                done = true;
                              });
  if (!QTest::qWaitFor([&] { return done; }, 10000)) return QStringLiteral("no answer");
  return answer;
}

// Clicks `button` of `window` and waits until `view` has loaded the page it was told to show.
bool ClickAndWaitForPage(QWidget& window, const char* button, HtmlView* view) {
  QSignalSpy loaded(view, &QWebEngineView::loadFinished);
  Click(window, button);
  return loaded.count() > 0 || loaded.wait(10000);
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    MessageBox::SetTestMode(true);
    app_ = std::make_unique<test::TestAppFolder>("basic");
    window_ = std::make_unique<MainWindow>(app_->App());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    pages_ = Find<QTabWidget>(*window_, "PageControl1");
  }
  void cleanupTestCase() { window_.reset(); }
  void cleanup() {
    QCOMPARE(MessageBox::TakeShownErrors(), QStringList());
    window_->resize(window_->DesignSize());
    QTRY_COMPARE(pages_->size(), QSize(789, 539));
  }

  // At the designed size every hand-placed control is where it was designed; grown, what holds
  // content takes the room and the rest keeps to its edge; back at the designed size, all is as
  // designed again.
  void WhatHoldsContentGrowsWithTheWindow() {
    const char* const controls[] = {"ListBox4",       "GroupBox13", "Memo6",    "GroupBox14",
                                    "Memo8",          "Image2",     "Button10", "StaticText1",
                                    "PanelCardTable", "sg",         "Panel6",   "Panel5"};
    auto* editors = Find<QTabWidget>(*window_, "PageControl2");
    pages_->setCurrentIndex(MainWindow::kEditors);
    QMap<QString, QRect> designed;
    for (int sub = 1; sub <= 2; ++sub) {
      editors->setCurrentIndex(sub);
      QApplication::processEvents();
    }
    for (const char* name : controls) designed[name] = Find<QWidget>(*window_, name)->geometry();
    // As designed in the source.
    QCOMPARE(designed["ListBox4"], QRect(3, 3, 182, 459));
    QCOMPARE(designed["GroupBox14"], QRect(191, 191, 582, 182));
    QCOMPARE(designed["sg"], QRect(4, 317, 410, 148));
    QCOMPARE(designed["Panel5"], QRect(420, 317, 345, 148));

    window_->resize(window_->DesignSize() + QSize(200, 100));
    QTRY_COMPARE(pages_->size(), QSize(989, 639));
    for (int sub = 1; sub <= 2; ++sub) {
      editors->setCurrentIndex(sub);
      QApplication::processEvents();
    }
    auto grown = [&](const char* name) { return Find<QWidget>(*window_, name)->geometry(); };
    QCOMPARE(grown("ListBox4"), designed["ListBox4"].adjusted(0, 0, 0, 100));
    QCOMPARE(grown("GroupBox13"), designed["GroupBox13"].adjusted(0, 0, 200, 50));
    QCOMPARE(grown("Memo6"), designed["Memo6"].adjusted(0, 0, 200, 50));
    QCOMPARE(grown("GroupBox14"), designed["GroupBox14"].adjusted(0, 50, 200, 100));
    QCOMPARE(grown("Image2"), designed["Image2"].translated(200, 0));
    QCOMPARE(grown("Button10"), designed["Button10"].translated(0, 100));
    QCOMPARE(grown("PanelCardTable"), designed["PanelCardTable"]);  // its pixels are the places
    QCOMPARE(grown("sg"), designed["sg"].adjusted(0, 0, 0, 100));
    QCOMPARE(grown("Panel6"), designed["Panel6"].adjusted(0, 0, 200, 100));
    QCOMPARE(grown("Panel5"), designed["Panel5"].adjusted(0, 100, 200, 100));
    // The pages laid out by layouts grow too.
    pages_->setCurrentIndex(MainWindow::kDatabase);
    QTRY_VERIFY(Find<QWidget>(*window_, "FileListBox1")->width() > 700);
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    QTRY_VERIFY(Find<QWidget>(*window_, "CppWebBrowser2")->height() > 350);

    window_->resize(window_->DesignSize());
    QTRY_COMPARE(pages_->size(), QSize(789, 539));
    pages_->setCurrentIndex(MainWindow::kEditors);
    for (int sub = 1; sub <= 2; ++sub) {
      editors->setCurrentIndex(sub);
      QApplication::processEvents();
    }
    for (const char* name : controls) QCOMPARE(grown(name), designed[name]);
    // Smaller than designed it does not get.
    window_->resize(500, 400);
    QCOMPARE(window_->size(), window_->DesignSize());
  }

  // The spread list takes half of what the window grows by, as far as its spreads need: every
  // one whole in sight; at the designed size it has its designed height again.
  void TheSpreadListGrowsWithTheWindow() {
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    auto* page = window_->findChild<NewSpreadPage*>();
    auto* list = Find<QListWidget>(*window_, "ListBox3");
    std::vector<std::string> before, many;
    for (int row = 0; row < list->count(); ++row)
      before.push_back(list->item(row)->text().toStdString());
    const int selected = page->SelectedRow();
    for (int spread = 1; spread <= 14; ++spread) many.push_back("Spread " + std::to_string(spread));
    page->SetSpreads(many);
    QCOMPARE(list->height(), 150);
    window_->resize(window_->DesignSize() + QSize(0, 300));
    QTRY_COMPARE(pages_->size(), QSize(789, 839));
    QTRY_VERIFY(list->height() > 150);
    QVERIFY(list->height() <= 150 + 150);
    const QRect last = list->visualItemRect(list->item(13));
    QVERIFY2(
        last.bottom() < list->viewport()->height(),
        qPrintable(QStringLiteral("%1 in %2").arg(last.bottom()).arg(list->viewport()->height())));
    QVERIFY(Find<QWidget>(*window_, "CppWebBrowser2")->height() > 300);  // the preview grows too
    window_->resize(window_->DesignSize());
    QTRY_COMPARE(list->height(), 150);
    page->SetSpreads(before);
    page->SelectRow(selected);
  }

  // A command is enabled exactly while its button could be clicked, and does what the button does.
  void MenuCommandsFollowTheirButtons() {
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    auto* deal = Find<QAction>(*window_, "ActionDeal");
    auto* shuffle = Find<QAction>(*window_, "ActionShuffle");
    auto* save = Find<QAction>(*window_, "ActionSaveToDatabase");
    auto* spreads = Find<QListWidget>(*window_, "ListBox3");
    spreads->setCurrentItem(spreads->findItems("Three Cards", Qt::MatchExactly).first());
    QCOMPARE(shuffle->isEnabled(), Find<QPushButton>(*window_, "ButtonShuffle")->isEnabled());
    QVERIFY(shuffle->isEnabled());
    QVERIFY(!deal->isEnabled());  // nothing shuffled yet
    const bool had_reading = pages_->isTabVisible(MainWindow::kReading);
    QCOMPARE(save->isEnabled(), had_reading);  // its button is on a page the user cannot reach

    shuffle->trigger();
    QCOMPARE(Find<QPushButton>(*window_, "ButtonShuffle")->text(), QStringLiteral("Shuffle [1]"));
    QVERIFY(deal->isEnabled());
    deal->trigger();
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kReading));
    QVERIFY(!deal->isEnabled());
    QVERIFY(save->isEnabled());

    // Ctrl+S stores the reading as "Save to Database" does; with no name there is nothing to save.
    auto* name = Find<QLineEdit>(*window_, "Edit2");
    name->setText(QStringLiteral("kept by a shortcut"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QFile::exists(app_->Path("database/kept by a shortcut.srml")));
    name->clear();
    QVERIFY(!save->isEnabled());
    QVERIFY(!Find<QPushButton>(*window_, "Button4")->isEnabled());

    // Ctrl+F finds in the journal.
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kJournal));
    QTRY_VERIFY(Find<QLineEdit>(*window_, "JournalSearch")->hasFocus());

    // Every menu has a mnemonic, and so has every command in it.
    for (QAction* menu : window_->menuBar()->actions()) {
      QVERIFY2(menu->text().contains('&'), qPrintable(menu->text()));
      for (QAction* command : menu->menu()->actions()) {
        if (command->isSeparator()) continue;
        QVERIFY2(command->text().contains('&'), qPrintable(command->text()));
      }
    }
  }

  // Ctrl+wheel and the zoom commands zoom the reading as a browser does, the status bar shows it;
  // "Fit to Window" brings a thirty-card table wholly into view; a new reading opens at its top.
  void TheReadingZoomsFitsAndOpensAtItsTop() {
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    auto* spreads = Find<QListWidget>(*window_, "ListBox3");
    spreads->setCurrentItem(spreads->findItems("Full Table", Qt::MatchExactly).first());
    auto* view = Find<HtmlView>(*window_, "CppWebBrowser1");
    QVERIFY(ClickAndWaitForPage(*window_, "Button2", view));
    auto* zoom = Find<QLabel>(*window_, "StatusZoom");
    view->SetZoom(1.0);
    QCOMPARE(zoom->text(), QStringLiteral("100%"));

    QWidget* surface = view->focusProxy() ? view->focusProxy() : view;
    const QPointF at(surface->width() / 2.0, surface->height() / 2.0);
    QWheelEvent wheel(at, surface->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);
    QCOMPARE(zoom->text(), QStringLiteral("110%"));
    Find<QAction>(*window_, "ActionZoomOut")->trigger();
    Find<QAction>(*window_, "ActionZoomOut")->trigger();
    QCOMPARE(zoom->text(), QStringLiteral("90%"));
    Find<QAction>(*window_, "ActionZoomReset")->trigger();
    QCOMPARE(zoom->text(), QStringLiteral("100%"));

    // Fitted, the table's right and bottom edges are inside the view.
    const QString extent = QStringLiteral(
        "(function () { var t = document.querySelector('[id=B]'), r = 0, b = 0;"
        " for (var c = t.firstElementChild; c; c = c.nextElementSibling) {"
        " var x = c.getBoundingClientRect(); r = Math.max(r, x.right); b = Math.max(b, x.bottom); }"
        " return [r, b, window.innerWidth, window.innerHeight]; })()");
    QVariantList before = Ask(view, extent).toList();
    QCOMPARE(before.size(), 4);
    QVERIFY2(before[1].toDouble() > before[3].toDouble(), "the table is taller than the view");
    Click(*window_, "ButtonFitReading");
    QTRY_VERIFY(view->Zoom() < 1.0);
    QCOMPARE(zoom->text(), QStringLiteral("%1%").arg(qRound(view->Zoom() * 100)));
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
          const QVariantList fitted = Ask(view, extent).toList();
          return fitted.size() == 4 && fitted[0].toDouble() <= fitted[2].toDouble() &&
                 fitted[1].toDouble() <= fitted[3].toDouble();
        }(),
        5000);

    // Scrolled down, then a new deal: the new reading starts at its top, at the same zoom.
    view->SetZoom(1.0);
    Ask(view, QStringLiteral("window.scrollTo(0, 600); window.scrollY"));
    QTRY_VERIFY(Ask(view, QStringLiteral("window.scrollY")).toDouble() > 0);
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    QVERIFY(ClickAndWaitForPage(*window_, "Button2", view));
    QTRY_COMPARE(Ask(view, QStringLiteral("window.scrollY")).toDouble(), 0.0);
  }

  // Dark is the program's palette and the pages' screen style; the page files stay as written;
  // back to light, both go. The choice is kept beside the window's state.
  void TheThemeDarkensTheWindowAndThePages() {
    pages_->setCurrentIndex(MainWindow::kNewSpread);
    auto* view = Find<HtmlView>(*window_, "CppWebBrowser1");
    QVERIFY(ClickAndWaitForPage(*window_, "Button2", view));
    const QByteArray page = app_->Read("xfiles/newSpread-0001.html");
    auto* theme = Find<QComboBox>(*window_, "ComboTheme");
    QCOMPARE(theme->accessibleName(), QStringLiteral("Theme"));
    QCOMPARE(theme->currentData().toString(), QStringLiteral("desktop"));
    QVERIFY(!DarkThemeApplied());  // no desktop portal here: a light desktop

    Find<QAction>(*window_, "ActionTheme_dark")->trigger();
    QVERIFY(DarkThemeApplied());
    QCOMPARE(theme->currentData().toString(), QStringLiteral("dark"));
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
    const QString dark_style = QStringLiteral("!!document.getElementById('sibylon-dark')");
    QTRY_COMPARE(Ask(view, dark_style).toBool(), true);
    const QString ground = QStringLiteral("getComputedStyle(document.body).backgroundColor");
    QCOMPARE(Ask(view, ground).toString(), QStringLiteral("rgb(35, 35, 38)"));
    // A page shown later is dark from the start.
    Click(*window_, "ButtonFSV");
    QVERIFY(ClickAndWaitForPage(*window_, "ButtonNSV", view));
    QTRY_COMPARE(Ask(view, dark_style).toBool(), true);
    QCOMPARE(app_->Read("xfiles/newSpread-0001.html"), page);
    QSettings kept(app_->Path("xfiles/sibylon.ini"), QSettings::IniFormat);
    QCOMPARE(kept.value("Interface/Theme").toString(), QStringLiteral("dark"));
    // The journal's charts take the dark chart theme (they are drawn on their tab).
    pages_->setCurrentIndex(MainWindow::kJournal);
    auto* views = Find<QTabWidget>(*window_, "JournalViews");
    views->setCurrentIndex(views->count() - 1);
    auto* chart = Find<QChartView>(*window_, "JournalTopCardsChart");
    QTRY_COMPARE(chart->chart()->theme(), QChart::ChartThemeDark);
    // About's list of components, its guide link and the spread editor's numbers take the dark
    // ground too, the link standing out from it.
    const auto lightness = [](const QColor& color) { return color.lightness(); };
    pages_->setCurrentIndex(MainWindow::kAbout);
    auto* components = Find<QListWidget>(*window_, "ListBox7");
    const QImage list = components->grab().toImage();
    QVERIFY(lightness(list.pixelColor(list.width() - 6, list.height() / 2)) < 80);
    auto* link = Find<QLabel>(*window_, "Label53");
    const auto link_contrast = [&] {
      return std::abs(lightness(link->palette().color(QPalette::WindowText)) -
                      lightness(link->palette().color(QPalette::Window)));
    };
    QVERIFY2(link_contrast() > 80, qPrintable(QString::number(link_contrast())));
    pages_->setCurrentIndex(MainWindow::kEditors);
    auto* numbers = Find<QTableWidget>(*window_, "sg");
    QVERIFY(lightness(numbers->item(0, 0)->background().color()) < 80);

    theme->setCurrentIndex(theme->findData("light"));
    emit theme->activated(theme->currentIndex());
    QVERIFY(!DarkThemeApplied());
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() > 150);
    QTRY_COMPARE(Ask(view, dark_style).toBool(), false);
    QCOMPARE(app_->Read("xfiles/newSpread-0001.html"), page);
    QTRY_COMPARE(chart->chart()->theme(), QChart::ChartThemeLight);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::darkGreen));
    QVERIFY(lightness(numbers->item(0, 0)->background().color()) > 150);
  }

  // A stored reading given to the window is shown without entering the database; a deck folder
  // opens the import with it; anything else is refused with a message that says why.
  void FilesFromTheDesktop() {
    QByteArray reading;
    for (const std::string& line : window_->HeldReading()) reading += line + "\r\n";
    QVERIFY(reading.startsWith("[SRML"));
    const QString outside = app_->Path("outside/An old reading.srml");
    app_->Write("outside/An old reading.srml", reading);
    const QStringList stored = QDir(app_->Path("database")).entryList(QDir::Files);

    window_->OpenFile(outside);
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kReading));
    QCOMPARE(Find<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("An old reading"));
    QCOMPARE(window_->HeldReading().front(),
             std::string("[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]"));
    QCOMPARE(QDir(app_->Path("database")).entryList(QDir::Files), stored);

    // A spread opens in the spread editor: one of the spreads folder, or one from elsewhere that
    // the folder holds already, as it is; another only once the user agreed to add it (under a
    // name of its own where the folder has another of its name).
    auto* editors = Find<QTabWidget>(*window_, "PageControl2");
    auto* spreads = Find<QListWidget>(*window_, "FLBSpreads");
    auto* title = Find<QLineEdit>(*window_, "LESpreadTitle");
    const QByteArray one_card = app_->Read("spreads/One Card.srml");
    app_->Write("outside/One Card.srml", one_card);
    for (const QString& shown :
         {app_->Path("spreads/One Card.srml"), app_->Path("outside/One Card.srml")}) {
      pages_->setCurrentIndex(MainWindow::kReading);
      title->clear();
      window_->OpenFile(shown);
      QCOMPARE(pages_->currentIndex(), int(MainWindow::kEditors));
      QVERIFY(editors->currentWidget()->isAncestorOf(spreads));
      QCOMPARE(spreads->currentItem()->text(), QStringLiteral("One Card.srml"));
      QVERIFY(spreads->currentItem()->isSelected());
      QVERIFY(!title->text().isEmpty());
    }
    QVERIFY(MessageBox::TakeAskedQuestions().isEmpty());
    const QStringList spread_files = QDir(app_->Path("spreads")).entryList(QDir::Files);
    app_->Write("outside/One Card.srml", one_card + "\r\n");
    pages_->setCurrentIndex(MainWindow::kReading);
    MessageBox::SetNextAnswer(QMessageBox::No);
    window_->OpenFile(app_->Path("outside/One Card.srml"));
    QCOMPARE(MessageBox::TakeAskedQuestions().size(), 1);
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kReading));
    QCOMPARE(QDir(app_->Path("spreads")).entryList(QDir::Files), spread_files);
    MessageBox::SetNextAnswer(QMessageBox::Yes);
    window_->OpenFile(app_->Path("outside/One Card.srml"));
    const QStringList asked = MessageBox::TakeAskedQuestions();
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().contains(QStringLiteral("One Card (2).srml")),
             qPrintable(asked.first()));
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kEditors));
    QCOMPARE(spreads->currentItem()->text(), QStringLiteral("One Card (2).srml"));
    QCOMPARE(app_->Read("spreads/One Card (2).srml"), one_card + "\r\n");
    // The New Spread list has it too.
    QVERIFY(!Find<QListWidget>(*window_, "ListBox3")
                 ->findItems(QStringLiteral("One Card (2)"), Qt::MatchExactly)
                 .isEmpty());

    // A description set is neither reading nor spread, nor is a file that is not there.
    const QString descriptions = app_->Path("descriptions/") +
                                 QDir(app_->Path("descriptions")).entryList({"*.srml"}).first();
    for (const QString& refused : {descriptions, app_->Path("nothing.srml")}) {
      QVERIFY(!Guarded(window_.get(), [&] { window_->OpenFile(refused); }));
      const QStringList errors = MessageBox::TakeShownErrors();
      QCOMPARE(errors.size(), 1);
      QVERIFY2(errors.first().contains(refused), qPrintable(errors.first()));
    }
    QCOMPARE(Find<QLineEdit>(*window_, "Edit2")->text(), QStringLiteral("An old reading"));

    window_->OpenFile(app_->Path("cards/TestDeck"));
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kCardDecks));
    auto* dialog = window_->findChild<DeckImportDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QLineEdit* folder = nullptr;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
      if (edit->text() == app_->Path("cards/TestDeck")) folder = edit;
    }
    QVERIFY2(folder, "the dialog reads the folder it was given");
    static_cast<QDialog*>(dialog)->reject();
    QTRY_VERIFY(!window_->findChild<DeckImportDialog*>());

    // File > Import Deck… shows the Card Decks page and opens the dialog as the page's button does;
    // Export Deck… is there exactly while its button is usable.
    pages_->setCurrentIndex(MainWindow::kReading);
    Find<QAction>(*window_, "ActionImportDeck")->trigger();
    QCOMPARE(pages_->currentIndex(), int(MainWindow::kCardDecks));
    dialog = window_->findChild<DeckImportDialog*>();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    static_cast<QDialog*>(dialog)->reject();
    QTRY_VERIFY(!window_->findChild<DeckImportDialog*>());
    auto* export_deck = Find<QAction>(*window_, "ActionExportDeck");
    auto* export_button = Find<QPushButton>(*window_, "ButtonExportDeck");
    QVERIFY(export_button->isEnabled());
    QVERIFY(export_deck->isEnabled());
    export_button->setEnabled(false);
    QVERIFY(!export_deck->isEnabled());
    export_button->setEnabled(true);
    QVERIFY(export_deck->isEnabled());
  }

 private:
  std::unique_ptr<test::TestAppFolder> app_;
  std::unique_ptr<MainWindow> window_;
  QTabWidget* pages_ = nullptr;
};

QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
