#pragma once

#include <QMainWindow>
#include <QStringList>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AppFolder.h"
#include "base/StepSequence.h"
#include "database/ReadingsDatabase.h"
#include "deck/CardTitles.h"
#include "reading/ReadingSession.h"
#include "settings/SettingsFile.h"
#include "srml/SectionReader.h"

class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class QUndoGroup;

namespace sibylon {

class AboutPage;
class ButtonCommands;
class DesktopColorScheme;
class CardDecksPage;
class CardLibraryDialog;
class DatabasePage;
class DeferredPage;
class DeckImportDialog;
class FolderWatcher;
class JournalPage;
class JournalPane;
class ReadingEdits;
class DescriptionsEditorPage;
class NewSpreadPage;
class PreferencesPage;
class ReadingPage;
class SpreadEditorPage;
class TitlesEditorPage;

// The list names (file names without ".srml") of the files of `folder` that a sync tool keeps
// another version of.
std::set<std::string> ConflictedEntries(const std::string& folder);

// The program's only working window. It owns the pages and every piece of working data, and runs
// the workflows that span pages (start-up, deal, load, shutdown).
// The settings file is read into it: each line goes to the page that holds it.
class MainWindow : public QMainWindow, private SettingsTarget {
  Q_OBJECT

 public:
  // The window's frame: a title bar with system menu, minimise, maximise and close.
  static constexpr Qt::WindowFlags kFramedWindow =
      Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

  // Page indexes of PageControl1, in tab order.
  enum Page {
    kNewSpread,
    kReading,
    kDatabase,
    kJournal,
    kSys,
    kCardDecks,
    kPreferences,
    kEditors,
    kAbout
  };

  // Builds the window and runs the start-up sequence on `app`.
  explicit MainWindow(AppFolder app, QWidget* parent = nullptr);
  ~MainWindow() override;

  const AppFolder& App() const { return app_; }

  // The step at which the start-up sequence stopped, if it did.
  const std::optional<StepFailure>& StartupFailure() const { return startup_failure_; }

  // The start-up sequence, in its fixed order.
  std::vector<Step> StartupSteps();

  // The readings' working state: the latest shuffle, the held reading, its deck folder, the titles.
  const std::vector<std::string>& FortuneList() const { return session_.LatestShuffle().fortune; }
  const Lines& HeldReading() const { return session_.HeldReading(); }
  const CardTitleList& Titles() const { return session_.Titles(); }
  const std::string& DeckFolder() const { return session_.DeckFolder(); }
  int ShuffleCounter() const { return session_.ShuffleCount(); }

  // Where each SRML source selector reads from at this moment.
  SectionSources Sources() const;

  // The clock a deal and the file name preview read (the system's; tests set another).
  void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
  // The held reading with its file (none until it is stored).
  const StoredReading& Held() const { return session_.Held(); }
  ReadingEdits* Edits() const { return edits_; }

  // The window at its designed size: the page control 789 x 539 and the status bar, with the menu
  // bar above them. It is the smallest the window gets.
  QSize DesignSize() const;
  // Shows the window maximised when it was maximised at the last close, else as it is.
  void ShowAsRemembered();

  // The undo stacks of the pages: Edit > Undo undoes on the active one.
  QUndoGroup* UndoGroup() const { return undo_group_; }

  // The Journal page, built now if it was not yet (it is built when first shown).
  JournalPage* BuiltJournalPage();

 public slots:
  // Builds every page that is otherwise built when first shown (for tests that look at them all).
  void BuildDeferredPages();
  // Another start of the program handed over to this one.
  void BringToFront();
  // A file given on the command line, handed over by another start or dropped on the window: a
  // stored reading is shown on the Reading page (not copied into the database until the user
  // saves it); a deck folder or deck file opens the deck import with it; anything else is refused.
  void OpenFile(const QString& path);

  // New Spread page
  void ButtonShuffleClick();  // "Shuffle": a new shuffle, counted
  void ButtonDealClick();     // "Deal": the reading of the latest shuffle
  void Button2Click();        // "Shuffle and Deal"
  void Button7Click();        // "XA ->Shuffle" (SYS): a shuffle that is not counted
  void ListBox3Click();       // a spread chosen: its preview, the buttons, the deck choice
  // "Enter Cards": the cards of a reading laid with the user's own deck, dealt as a shuffle's.
  void ButtonEnterCardsClick();

  // Card titles
  void Action1Execute();  // loads the chosen title set into the editor's fields
  void Action2Execute();  // composes the card titles from the fields
  void Button3Click();    // "Save Current Set as Custom"

  // Reading page and reading file names
  void ButtonFSVClick();       // "Full Screen"
  void ButtonNSVClick();       // "Restore Window"
  void ButtonReturnNSClick();  // "New Spread" in full screen: back to the window and that page
  void PreviewFileName();      // the preview of the file name the template gives now
  void ActionDFNExecute();     // "Restore Default": the restored template and first date pattern

  // Preferences
  void Button1Click();  // "Reset to Default": the window centred, no position remembered

  // Database page
  void Button4Click();       // "Save to Database" (Reading page)
  void Button8Click();       // "Load"
  void Button9Click();       // "Delete"
  void Button11Click();      // "Remove All"
  void DatabaseUndoClick();  // "Undo" (or Ctrl+Z) on the Database page
  // Loads and shows the reading stored as `file` in the database folder, as "Load" does.
  void LoadReading(const std::string& file);

  // Database page: everything the user made to one archive, and back from one.
  void ButtonResolveConflictClick();  // both versions of the selected reading; keeps one
  // Both versions of the reading stored as `file` in the database folder, side by side: one kept
  // or both merged, the other version to the trash (Database page and Journal).
  void ResolveReadingConflict(const std::string& file);
  // The same for the spread or the description set `entry` (the list's name of the file in the
  // data folder `folder_name`): one version kept, the other to the trash.
  void ResolveListedConflict(std::string_view folder_name, const std::string& entry);
  // The file `name` of `folder` beside its conflict copy `copy_name`, as the user chooses (a merge
  // only where `can_merge`); false where nothing changed.
  bool ResolveConflictIn(const std::string& folder, const std::string& name,
                         const std::string& copy_name, bool can_merge);
  void ButtonBackUpClick();
  void ButtonRestoreClick();
  // The watcher of the data folders (database, spreads, descriptions, cards).
  FolderWatcher* DataFolderWatcher() const { return folder_watcher_; }

  // Journal page: "Export PDF", the readings of the database files `files` in one PDF, with what
  // the user added to them and an outline of one bookmark per reading.
  void ExportJournalPdf(const std::vector<std::string>& files);
  // "Export CSV" and "Export JSON": the readings of `files` as data.
  void ExportJournalCsv(const std::vector<std::string>& files);
  void ExportJournalJson(const std::vector<std::string>& files);

  // Card Decks page: writes and shows the view of the selected deck.
  void Action3CardDeckExecute();
  void ButtonImportDeckClick();  // "Import Deck...": the import dialog
  DeckImportDialog* OpenDeckImportDialog();
  void ButtonExportDeckClick();  // "Export Deck...": the selected deck as a deck file
  void ButtonRemoveDeckClick();  // "Remove Deck", after a question; never the last deck
  // An import has put the deck `name` in place: the list is read again, the deck selected and
  // viewed.
  void ShowImportedDeck(const QString& name);

  // Card library (LibraryWorkflow.cpp)
  void OpenCardLibrary();              // "Card Library": the library shown and brought to the front
  void ButtonDailyCardClick();         // "Daily Card": today's card, drawn and stored once a day
  void ButtonPracticeClick();          // "Practice": the learning dialog over the library's cards
  void EditCardDescription(int card);  // the descriptions editor at that card
  void ButtonImportMeaningsClick();    // "Import Meanings...": a meanings file as a new set
  void ButtonExportMeaningsClick();    // "Export Meanings...": the chosen set as a meanings file
  // The library's window, built when first asked for.
  CardLibraryDialog* CardLibrary();
  // The library's commands, for the menu: "Card Library" and "Daily Card".
  QAction* CardLibraryAction() const { return library_action_; }
  QAction* DailyCardAction() const { return daily_card_action_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildPages();
  // The menu bar: every command runs exactly what its button runs, when its button could.
  void BuildMenuBar();
  // The enabled state of every menu command, after its button's.
  void UpdateCommands();
  // The window's size, maximised state, last page, journal columns and splitters of the last
  // close, from the program's state file; the size fitted to the screen.
  void RestoreWindowState();
  void RestoreLastPage();
  // The journal's columns and the splitters of `page` (the window or a page just built) as they
  // were at the last close.
  void RestorePageState(QWidget* page);
  // A page built when first shown gets what the window's start gave every other page.
  void DeferredPageBuilt(QWidget* page);
  void SaveWindowState();
  // Maximised now if the window is on screen, else as soon as it is shown there.
  void MaximiseWhenExposed();
  // Edit > Find in Journal: the Journal page with its search field ready.
  void FindInJournal();
  // View > Full Screen: into the full-screen layout or back.
  void ToggleFullScreen();
  void OpenUserGuide();
  // The theme the user chose ("desktop", "light", "dark"), in Preferences or the menu: applied at
  // once and kept in the program's state file.
  void ChooseTheme(const QString& choice);
  void ConnectTheme();
  void ConnectHandlers();
  // The interface language of Preferences, kept in the program's state file.
  void ConnectInterfaceLanguage();
  // The spreads and description sets of other languages that the lists leave out (none while the
  // user chose to see every language's); names without ".srml".
  std::set<std::string> OtherLanguagesHidden(std::string_view folder) const;
  // The user's choice to see every language's spreads and description sets: kept, and the lists
  // read again with the chosen spread and set kept (or their counterparts, when left out).
  void ShowEveryLanguagesContent(bool on);
  // The spread list's entry that the settings' spread index selects. The index counts every spread
  // in spreads/ (SpreadNames), offered or not, so it means the same whatever the interface
  // language; a spread the list leaves out is stood for by its counterpart in the language, else
  // the language's "Past Present and Future".
  void SelectSpreadOfSettings(int index);
  // The index the settings keep for the chosen spread (-1 for none), counted as above.
  int SpreadIndexOfSettings() const;
  // Selects the description set `name`, or its counterpart in the language when the list leaves
  // it out.
  void SelectDescriptionSetOrCounterpart(const std::string& name);
  void CenterOnDesktop();
  // Shows or hides the tab of `page`; no click, key or wheel reaches a hidden one.
  void ShowTab(Page page, bool shown);
  void RemoveSaveLeftovers();
  std::vector<Step> ShutdownSteps();

  // Steps and commands that more than one handler runs.
  void RunShuffleCards();
  void Shuffle();
  void Deal();
  // The deal's steps after the shuffle's: `cards` (the latest shuffle's, or those the user laid)
  // composed into the held reading and shown.
  void DealCards(const ShuffleResult& cards, DealtFrom from);
  void RefreshSpreadList();
  // The spread editor saved or deleted a spread: the list is read again and a spread stays chosen,
  // the one just saved, else the one chosen before, else the one that took its place.
  void SpreadsEdited();
  void FillDeckList();
  void ConnectDeckHandlers();
  // What the selected deck's deck-info file says, under the deck list.
  void ShowDeckInfo(const std::string& deck);
  // A deck the settings remember, or one selected, whose folder has gone (removed by hand) never
  // stops a start or a deal: the list is read again and the first deck there is taken, which the
  // status bar says once. Nothing happens while there is no deck at all.
  // Returns whether it took another deck.
  bool EnsureDeckSelected();
  // The default titles of every language the program ships: English from titles/default.txt, the
  // others from languages/<tag>/titles/default.txt.
  std::map<std::string, TitleSet> ShippedTitles() const;
  void ActionLSDExecute();
  void AdjustDeckChoice();
  void TitleChoiceClicked();
  std::string SettingsPath() const;
  void ReadSettings();
  // SettingsTarget
  void SetFlag(SettingsLine line, bool on) override;
  void SelectByName(SettingsLine line, const std::string& name) override;
  void SetDeckPart(const std::string& choice) override;
  void SetText(SettingsLine line, const std::string& text) override;
  void SetIndex(SettingsLine line, int index) override;
  void PlaceWindow(bool remembered, int left, int top) override;
  // Gathers every value first: a value that cannot be gathered fails before anything is written.
  void WriteSettings();
  void MoveOntoScreen(QPoint top_left);
  void ConnectReadingHandlers();
  void ConnectDatabaseHandlers();
  void ConnectJournalHandlers();
  // Live folders: what others change in the data folders shows without a click.
  void ConnectLiveFolders();
  void DataFoldersChanged(const QStringList& folders);
  // Watches the data folders (and photo folders) not watched yet.
  void WatchDataFolders();
  // Watches the photo folders not watched yet; returns whether there were any.
  bool WatchPhotoFolders();
  // The Database list read again, its selection and scroll position kept.
  void RefreshDatabaseList();
  void MarkDatabaseConflicts();
  // After a restore: every list and the settings from the restored files.
  void ReloadAfterRestore();
  // The library's way in: its commands, its menu and its button beside the tabs.
  void BuildCardLibrary();
  // The document of the journal's export, while it is printed.
  std::string JournalDocumentPath() const;
  std::string DatabaseFolder() const;
  // Reads the database folder into its list, names without ".srml"; nothing stays selected.
  void ReadDatabaseList();
  void PointDatabaseList();    // the file names of the folder, in the list's order
  void StripListExtensions();  // every ".srml" off the list's entries
  void SetUpDatabaseListView();
  void FillDescriptionSetList();
  std::string ReadingPagePath() const;
  // The page settings of this moment, for the page of a deal or a load.
  PageSettings GatherPageSettings();
  // After a deal or load has written its page: the name field, the Reading page, full screen.
  void ShowReading(const QString& file_name);
  // The pane of the Reading page follows the held reading.
  void ShowHeldNotes();
  // A stored reading's file was written: the held reading and its page follow where it is that one.
  void ReadingFileChanged(const std::string& file);
  // The file name preview for the time `at` (a deal's own time, or now).
  void PreviewFileNameAt(const std::tm& at);
  std::tm Now() const;
  // The readings of `files` as stored, for an export; files that are no readings are named in
  // `left_out`.
  std::vector<StoredReading> ReadForExport(const std::vector<std::string>& files,
                                           QStringList& left_out);
  void ExportJournalData(const std::vector<std::string>& files, bool json);
  // The deck folder of the deck selected on the Card Decks page, after `cards` + `separator`.
  std::string SelectedDeckFolder(const char* separator) const;

  AppFolder app_;
  // Temporary files older than this window are saves that an earlier run did not finish.
  const std::chrono::system_clock::time_point started_ = std::chrono::system_clock::now();
  std::optional<StepFailure> startup_failure_;
  std::string remembered_deck_;      // the deck the settings named at start-up
  bool deck_fallback_said_ = false;  // the status bar has said once that a deck was gone

  QTabWidget* page_control_ = nullptr;    // PageControl1
  QWidget* full_screen_frame_ = nullptr;  // holds Panel2 in the full-screen layout
  QPoint windowed_position_;              // where the window stood before full screen
  QSize windowed_size_;                   // and its size
  bool windowed_maximized_ = false;       // and whether it was maximised
  bool maximise_pending_ = false;         // maximised again once the window is back on screen
  QLabel* status_zoom_ = nullptr;         // the reading's zoom, beside the status panel
  QUndoGroup* undo_group_ = nullptr;
  QAction* full_screen_action_ = nullptr;
  ButtonCommands* button_commands_ = nullptr;     // the menu commands that stand for buttons
  DesktopColorScheme* desktop_scheme_ = nullptr;  // the desktop's light or dark
  std::vector<QAction*> zoom_commands_;           // usable while a reading is shown
  QLabel* status_text_ = nullptr;                 // the single panel of StatusBar1
  NewSpreadPage* new_spread_ = nullptr;
  ReadingPage* reading_page_ = nullptr;
  DatabasePage* database_page_ = nullptr;
  DeferredPage* journal_tab_ = nullptr;  // holds the Journal page once it is built
  JournalPage* journal_page_ = nullptr;
  class JournalImportWorkflow* journal_import_ = nullptr;      // "Import…" of the journal
  class JournalMarkdownWorkflow* journal_markdown_ = nullptr;  // "Export Markdown…"
  CardDecksPage* card_decks_ = nullptr;
  PreferencesPage* preferences_ = nullptr;
  TitlesEditorPage* titles_editor_ = nullptr;
  SpreadEditorPage* spread_editor_ = nullptr;
  QTabWidget* editor_pages_ = nullptr;  // PageControl2
  DescriptionsEditorPage* descriptions_editor_ = nullptr;
  AboutPage* about_page_ = nullptr;
  ReadingEdits* edits_ = nullptr;
  JournalPane* reading_notes_ = nullptr;  // the notes pane of the Reading page

  FolderWatcher* folder_watcher_ = nullptr;
  ConflictCopies database_conflicts_;  // of the files in the Database list, as last read

  CardLibraryDialog* library_ = nullptr;
  QAction* library_action_ = nullptr;
  QAction* daily_card_action_ = nullptr;

  ReadingSession session_;
  std::function<std::time_t()> clock_ = [] { return std::time(nullptr); };
};

}  // namespace sibylon
