#pragma once

#include <QSize>
#include <Qt>
#include <functional>

#include "base/AppFolder.h"
#include "reading/ReadingSession.h"
#include "srml/SectionReader.h"

class QLabel;
class QMainWindow;
class QTabWidget;
class QWidget;

namespace sibylon {

class AboutPage;
class CardDecksPage;
class DatabasePage;
class DeferredPage;
class DescriptionsEditorPage;
class JournalPage;
class JournalPane;
class JournalService;
class NewSpreadPage;
class PreferencesPage;
class ReadingEdits;
class ReadingPage;
class SpreadEditorPage;
class TitlesEditorPage;

// The window's frame: a title bar with system menu, minimise, maximise and close.
inline constexpr Qt::WindowFlags kFramedWindow =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Page indexes of the window's page control (PageControl1), in tab order.
enum WindowPage {
  kNewSpreadPage,
  kReadingPage,
  kDatabasePage,
  kJournalPage,
  kSysPage,
  kCardDecksPage,
  kPreferencesPage,
  kEditorsPage,
  kAboutPage
};

// The main window's pages and the controls of the window itself, as the window built them. The
// window owns all of them; a workflow keeps the ones it works with. The Journal page and the
// Reading page's notes pane are built when first shown: `journal` and `reading_notes` stay null
// until then.
struct WindowPages {
  QMainWindow* window = nullptr;
  QTabWidget* page_control = nullptr;    // PageControl1
  QWidget* full_screen_frame = nullptr;  // holds Panel2 in the full-screen layout
  QLabel* status_text = nullptr;         // the single panel of StatusBar1
  NewSpreadPage* new_spread = nullptr;
  ReadingPage* reading = nullptr;
  DatabasePage* database = nullptr;
  DeferredPage* journal_tab = nullptr;  // holds the Journal page once it is built
  JournalPage* journal = nullptr;
  DeferredPage* notes_tab = nullptr;  // holds the Reading page's notes pane once it is built
  JournalPane* reading_notes = nullptr;
  CardDecksPage* card_decks = nullptr;
  PreferencesPage* preferences = nullptr;
  QTabWidget* editor_pages = nullptr;  // PageControl2
  TitlesEditorPage* titles_editor = nullptr;
  DescriptionsEditorPage* descriptions_editor = nullptr;
  SpreadEditorPage* spread_editor = nullptr;
  AboutPage* about = nullptr;
  ReadingEdits* edits = nullptr;
  JournalService* journal_service = nullptr;  // the journal the Journal page and the library share

  // The Journal page, built now if it was not yet.
  JournalPage* BuiltJournal() const;
  // Whether the window shows its full-screen layout (the Reading page's panel alone).
  bool FullScreen() const;
  // Shows or hides the tab of `page`; no click, key or wheel reaches a hidden one.
  void ShowTab(WindowPage page, bool shown) const;
  // The window centred on the desktop.
  void CenterOnDesktop() const;
  // The window at its designed size: the page control 789 x 539 and the status bar, with the menu
  // bar above them. It is the smallest the window gets.
  QSize DesignSize() const;
  // Another start of the program handed over to this one, or the library leads to a page: the
  // window shown, raised and active.
  void BringToFront() const;
  // The menu commands' enabled state follows the pages (set by the window).
  std::function<void()> update_commands = [] {};
};

// Where each SRML source selector reads from at this moment: the AppFolder, the chosen spread and
// description set, the held reading.
SectionSources CurrentSources(const AppFolder& app, const WindowPages& pages,
                              const ReadingSession& session);

}  // namespace sibylon
