#pragma once

#include <QMainWindow>
#include <QString>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/DatabaseWorkflow.h"
#include "app/DeckWorkflow.h"
#include "app/WindowPages.h"
#include "base/AppFolder.h"
#include "base/StepSequence.h"
#include "deck/CardTitles.h"
#include "reading/ReadingSession.h"

class QUndoGroup;

namespace sibylon {

class BackupWorkflow;
class CardLibraryDialog;
class ConflictWorkflow;
class DealWorkflow;
class JournalExportWorkflow;
class JournalImportWorkflow;
class JournalMarkdownWorkflow;
class LibraryWorkflow;
class LiveFoldersWorkflow;
class OfferedContent;
class ReadingWorkflow;
class SettingsWorkflow;
class TitlesWorkflow;
class WindowMenus;
class WindowState;

// The program's only working window. It builds the pages and the workflows, owns the readings'
// working state, and routes: each page's signals go to the workflow that handles them. The
// workflows get the pages and the other workflows they work with when they are made.
class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  // The window's frame: a title bar with system menu, minimise, maximise and close.
  static constexpr Qt::WindowFlags kFramedWindow = sibylon::kFramedWindow;

  // Page indexes of PageControl1, in tab order.
  enum Page {
    kNewSpread = kNewSpreadPage,
    kReading = kReadingPage,
    kDatabase = kDatabasePage,
    kJournal = kJournalPage,
    kSys = kSysPage,
    kCardDecks = kCardDecksPage,
    kPreferences = kPreferencesPage,
    kEditors = kEditorsPage,
    kAbout = kAboutPage
  };

  // What the start-up sequence does before the window is first shown. The Database list reads the
  // whole database folder (with many readings the longest step of a start), and the page is not
  // the one a start usually shows.
  enum class StartOrder {
    // Every step while the window is built.
    kAllAtOnce,
    // The steps of the Database list (its folder's leftovers removed, the list read and its last
    // entry selected) once the window has painted its first frame, or before the Database page
    // is first shown, whichever comes first; while the window is built when the Database page is
    // the one it opens on.
    kDatabaseListAfterFirstFrame
  };

  // Builds the window and runs the start-up sequence on `app`, every step at once.
  explicit MainWindow(AppFolder app, QWidget* parent = nullptr);
  MainWindow(AppFolder app, StartOrder order, QWidget* parent = nullptr);
  ~MainWindow() override;

  const AppFolder& App() const { return app_; }

  // The step at which the start-up sequence stopped, if it did.
  const std::optional<StepFailure>& StartupFailure() const { return startup_failure_; }
  // Runs the steps that the start left for after the first frame, if they have not run yet. A
  // failing one is said in an error box and stops those after it, as at the start.
  void FinishStart();
  // Whether steps of the start are still to run (StartOrder::kDatabaseListAfterFirstFrame).
  bool StartPending() const { return !later_steps_.empty(); }
  // Whether the New Spread page's preview is still held for after the first frame (the same).
  bool PreviewHeld() const { return preview_later_; }

  // The start-up sequence, in its fixed order.
  std::vector<Step> StartupSteps();

  // The readings' working state: the latest shuffle, the held reading, its deck folder, the titles.
  const std::vector<std::string>& FortuneList() const { return session_.LatestShuffle().fortune; }
  const Lines& HeldReading() const { return session_.HeldReading(); }
  const CardTitleList& Titles() const { return session_.Titles(); }
  const std::string& DeckFolder() const { return session_.DeckFolder(); }
  int ShuffleCounter() const { return session_.ShuffleCount(); }
  // The held reading with its file (none until it is stored).
  const StoredReading& Held() const { return session_.Held(); }

  // The clock a deal and the file name preview read (the system's; tests set another).
  void SetClock(std::function<std::time_t()> clock);

  // The window at its designed size: the page control 789 x 539 and the status bar, with the menu
  // bar above them. It is the smallest the window gets.
  QSize DesignSize() const { return pages_.DesignSize(); }
  // Shows the window maximised when it was maximised at the last close, else as it is.
  void ShowAsRemembered();
  // The undo stacks of the pages: Edit > Undo undoes on the active one.
  QUndoGroup* UndoGroup() const;

  // The workflows of the decks and of the database (their headers come with this one), and the
  // card library's window (built when first asked for).
  DeckWorkflow* Decks() const { return decks_; }
  DatabaseWorkflow* Database() const { return database_; }
  CardLibraryDialog* CardLibrary();

 public slots:
  // Builds every page that is otherwise built when first shown, and finishes the start (for tests
  // that look at them all).
  void BuildDeferredPages();
  // Another start of the program handed over to this one.
  void BringToFront() { pages_.BringToFront(); }
  // A file given on the command line, handed over by another start or dropped on the window: a
  // stored reading is shown on the Reading page (not copied into the database until the user
  // saves it); a deck folder or deck file opens the deck import with it; anything else is refused.
  void OpenFile(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildPages();
  // Builds the Journal page when it is first shown or asked for, and routes its signals.
  QWidget* BuildJournalPage();
  // The workflows, each with the pages and the other workflows it works with.
  void BuildWorkflows();
  // Routes the pages' signals to the workflows.
  void ConnectPages();
  // A page built when first shown gets what the window's start gave every other page.
  void DeferredPageBuilt(QWidget* page);
  // Removes the temporary files that unfinished saves of earlier runs left in the data folders;
  // those of the database folder (and its photos) are left for after the first frame with the
  // Database list where `database_later`.
  void RemoveSaveLeftovers(bool database_later);
  void RemoveDatabaseLeftovers();
  // Shows the New Spread page's preview that the start held back (StartOrder).
  void ShowHeldPreview();
  std::vector<Step> ShutdownSteps();

  AppFolder app_;
  // Temporary files older than this window are saves that an earlier run did not finish.
  const std::chrono::system_clock::time_point started_ = std::chrono::system_clock::now();
  std::optional<StepFailure> startup_failure_;
  // The Database list's steps, left for after the first frame (StartOrder).
  bool database_list_later_ = false;
  std::vector<Step> later_steps_;
  bool preview_later_ = false;  // the New Spread page's preview held until the first frame
  ReadingSession session_;
  WindowPages pages_;

  TitlesWorkflow* titles_ = nullptr;
  OfferedContent* content_ = nullptr;
  ReadingWorkflow* reading_ = nullptr;
  DeckWorkflow* decks_ = nullptr;
  DealWorkflow* deal_ = nullptr;
  DatabaseWorkflow* database_ = nullptr;
  SettingsWorkflow* settings_ = nullptr;
  LibraryWorkflow* library_ = nullptr;
  LiveFoldersWorkflow* live_folders_ = nullptr;
  ConflictWorkflow* conflicts_ = nullptr;
  BackupWorkflow* backup_ = nullptr;
  JournalExportWorkflow* journal_export_ = nullptr;
  JournalImportWorkflow* journal_import_ = nullptr;      // "Import…" of the journal
  JournalMarkdownWorkflow* journal_markdown_ = nullptr;  // "Export Markdown…"
  WindowState* window_state_ = nullptr;
  WindowMenus* menus_ = nullptr;
};

}  // namespace sibylon
