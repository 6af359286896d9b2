#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QQuickWidget>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QUndoGroup>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/BackupWorkflow.h"
#include "app/ConflictWorkflow.h"
#include "app/DatabaseWorkflow.h"
#include "app/DealWorkflow.h"
#include "app/DeckWorkflow.h"
#include "app/JournalExportWorkflow.h"
#include "app/JournalImportWorkflow.h"
#include "app/JournalMarkdownWorkflow.h"
#include "app/LibraryWorkflow.h"
#include "app/LiveFoldersWorkflow.h"
#include "app/MenuBar.h"
#include "app/OfferedContent.h"
#include "app/ReadingWorkflow.h"
#include "app/SettingsWorkflow.h"
#include "app/SplashWindow.h"
#include "app/StartTimes.h"
#include "app/TitlesWorkflow.h"
#include "app/WindowState.h"
#include "app/WorkflowAction.h"
#include "archive/Backup.h"
#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/ProductInfo.h"
#include "base/TempFileName.h"
#include "database/JournalIndex.h"
#include "database/ReadingPhotos.h"
#include "srml/CardDescriptionSet.h"
#include "ui/about/AboutPage.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/editors/DescriptionsEditorPage.h"
#include "ui/editors/SpreadEditorPage.h"
#include "ui/editors/TitlesEditorPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/reading/ReadingPage.h"
#include "ui/services/JournalService.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/settings/ProgramState.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/CompactTabs.h"
#include "ui/widgets/DeferredPage.h"
#include "ui/widgets/EnterClicksButtons.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/ProductText.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Tahoma 8 pt where the desktop has it, else the desktop's own sans font at 8 pt.
QFont WindowFont() {
  if (QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
    return QFont(QStringLiteral("Tahoma"), 8);
  }
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(8);
  return font;
}

// The steps of the Database list, in the start-up sequence's order.
const char* const kDatabaseListSteps[] = {"PointDatabaseList", "UpdateRemoveAllLock",
                                          "StripListExtensions", "SetUpDatabaseListView"};

// Each step marks its end among the start's times (as its name and `suffix`), where they are kept.
void TimeEachStep(std::vector<Step>& steps, const std::string& suffix = {}) {
  if (!StartTimes::On()) return;
  for (Step& step : steps) {
    step.run = [run = std::move(step.run), name = step.name + suffix] {
      run();
      StartTimes::Mark(name);
    };
  }
}

}  // namespace

MainWindow::MainWindow(AppFolder app, QWidget* parent)
    : MainWindow(std::move(app), StartOrder::kAllAtOnce, parent) {}

MainWindow::MainWindow(AppFolder app, StartOrder order, QWidget* parent)
    : QMainWindow(parent),
      app_(std::move(app)),
      database_list_later_(order == StartOrder::kDatabaseListAfterFirstFrame),
      session_(app_.Path(kXFilesFolder) + "newSpread-0001.html") {
  setObjectName(QStringLiteral("TForm1"));
  EnterClicksButtons::Install();
  setWindowFlags(kFramedWindow);
  setFont(WindowFont());
  session_.SetTitles(ComposeCardTitleList(InitialTitleSet()));
  StartTimes::Mark("window font, titles");
  BuildPages();
  if (database_list_later_) {
    // The web engine starts with the first page a view shows (some 100 ms, more than the rest of
    // the window): the New Spread page's preview follows the first frame, its place blank till
    // then as the view's is before its page draws.
    pages_.new_spread->HoldPreview();
    preview_later_ = true;
    // The native window is made from the start as the web views draw into it (Qt's texture
    // children): a view's drawing widget arriving in a window mapped without one would have Qt
    // replace the window with another, which the desktop shows as the window going and coming.
    (new QQuickWidget(this))->hide();
  }
  BuildWorkflows();
  StartTimes::Mark("workflows");
  menus_->Build();
  StartTimes::Mark("menus");
  pages_.update_commands = [this] { menus_->Update(); };
  // Every change to a stored reading is undone from Edit > Undo (Ctrl+Z) on any page.
  menus_->UndoGroup()->addStack(pages_.edits->Stack());
  menus_->UndoGroup()->setActiveStack(pages_.edits->Stack());
  for (QAction* action : menus_->UndoActions()) {
    // Runs after the group's own step; a step that failed is said in an error box.
    OnUserAction(action, &QAction::triggered, this, [this] { pages_.edits->ThrowFailure(); });
  }
  // The captions are in the language in use from the start; its layout goes with them before
  // any step runs, so a window whose start-up stops is whole too.
  ApplyInterfaceLayout(this);
  UpdateAccessibleNames(this);  // names taken from tab captions need the pages in their tabs
  StartTimes::Mark("layout, accessible names");
  ConnectPages();
  StartTimes::Mark("pages connected");
  library_->BuildWayIn(menus_->HelpMenu());
  settings_->StartTheme();
  StartTimes::Mark("theme");
  // The window opens at its designed size, or the size it had at the last close; it grows from
  // there but never gets smaller.
  setMinimumSize(DesignSize());
  resize(DesignSize());
  window_state_->Restore();
  pages_.CenterOnDesktop();
  setAcceptDrops(true);
  StartTimes::Mark("window state");

  std::vector<Step> steps = StartupSteps();
  for (Step& step : steps) {
    const bool of_the_list = std::find(std::begin(kDatabaseListSteps), std::end(kDatabaseListSteps),
                                       step.name) != std::end(kDatabaseListSteps);
    if (database_list_later_ && of_the_list) {
      // Its turn among those left for later, in the sequence's order; the steps before a failing
      // one stay done, as ever.
      step.run = [this, later = step] { later_steps_.push_back(later); };
    }
  }
  TimeEachStep(steps);
  startup_failure_ = RunSteps(steps);
  if (startup_failure_) {
    // The box stands on its own, centred on the screen as the window will be: a box of this
    // window made the window's native window before the window showed (for the web views a window
    // of another kind), and showing the window then replaced it with a new one.
    MessageBox::ShowError(nullptr, MessageText(startup_failure_->message));
  } else {
    window_state_->RestoreLastPage();
  }
  // The page the window opens on shows its list from the first frame.
  if (pages_.page_control->currentIndex() == kDatabasePage) FinishStart();
  // Else before the page is first shown, whatever shows it.
  if (StartPending()) pages_.database->installEventFilter(this);
  menus_->Update();
  StartTimes::Mark("last page, menus updated");
  // Live folders: what others change in the data folders shows without a click.
  live_folders_->Start();
  StartTimes::Mark("live folders");
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPages() {
  pages_.window = this;
  auto* frame = new QWidget(this);
  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->setContentsMargins(0, 0, 0, 0);
  QTabWidget* page_control = pages_.page_control = NamedTabs("PageControl1", frame);
  frame_layout->addWidget(page_control);
  QWidget* full_screen_frame = pages_.full_screen_frame = new QWidget(frame);
  (new QVBoxLayout(full_screen_frame))->setContentsMargins(0, 0, 0, 0);
  full_screen_frame->hide();
  frame_layout->addWidget(full_screen_frame);
  setCentralWidget(frame);
  StartTimes::Mark("page control");

  pages_.new_spread = new NewSpreadPage;
  StartTimes::Mark("New Spread page");
  page_control->addTab(pages_.new_spread, ImageListIcon(41), tr("New Spread"));
  ReadingPage* reading_page = pages_.reading = new ReadingPage(app_.Path(kCardsFolder));
  page_control->addTab(reading_page, ImageListIcon(8), tr("Reading"));
  StartTimes::Mark("Reading page");
  pages_.database = new DatabasePage;
  StartTimes::Mark("Database page");
  page_control->addTab(pages_.database, ImageListIcon(26), tr("Database"));
  // Every change to a stored reading, from either page, is one undoable step.
  pages_.edits = new ReadingEdits(app_.Path(kDatabaseFolder), this);
  pages_.database->SetUndoStack(pages_.edits->Stack());
  // One journal in the program: the Journal page shows it, the card library reads it.
  pages_.journal_service = new JournalService(app_.Path(kDatabaseFolder), this);
  pages_.journal_service->UseIndex(app_.Path(kJournalIndexFile));
  connect(pages_.edits, &ReadingEdits::FileChanged, pages_.journal_service,
          &JournalService::TakeWritten);
  const auto decks = [this] {
    return pages_.card_decks ? pages_.card_decks->Decks() : std::vector<std::string>();
  };
  // The journal (its list, charts and index) is built when its page is first shown or asked for.
  pages_.journal_tab =
      new DeferredPage(QStringLiteral("TabSheetJournal"), [this] { return BuildJournalPage(); });
  connect(pages_.journal_tab, &DeferredPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  page_control->addTab(pages_.journal_tab, ImageListIcon(27), tr("Journal"));
  JournalPane::Offers offers;
  offers.titles = [this] { return session_.Titles(); };
  offers.decks = decks;
  // A journal not built yet has read no reading: it offers no words.
  offers.moods = [this] {
    return pages_.journal ? pages_.journal->Moods() : std::vector<std::string>();
  };
  offers.tags = [this] {
    return pages_.journal ? pages_.journal->Tags() : std::vector<std::string>();
  };
  // The Reading page's notes pane is built when it is first shown, with the held reading's notes.
  pages_.notes_tab =
      new DeferredPage(QStringLiteral("JournalPane"), [this, offers = std::move(offers)] {
        pages_.reading_notes = new JournalPane(pages_.edits, offers);
        reading_->ShowHeldNotes();
        return pages_.reading_notes;
      });
  connect(pages_.notes_tab, &DeferredPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  reading_page->SetNotesPane(pages_.notes_tab);
  StartTimes::Mark("edits, journal service, deferred Journal");

  // The maintenance page, the window's own.
  QWidget* sys = NamedPage("TabSheet6");
  QPushButton* uncounted_shuffle = NamedButton("Button7", QStringLiteral("XA ->Shuffle"), sys);
  uncounted_shuffle->move(8, 8);
  OnUserAction(uncounted_shuffle, &QPushButton::clicked, this,
               [this] { deal_->ShuffleUncounted(); });
  QPushButton* convert = NamedButton("ButtonConvert", QStringLiteral("CONVERT"), sys);
  convert->move(8, 40);
  OnUserAction(convert, &QPushButton::clicked, this, [this] { ConvertOldDescriptions(app_); });
  page_control->addTab(sys, ImageListIcon(2), QStringLiteral("SYS"));

  pages_.card_decks = new CardDecksPage;
  page_control->addTab(pages_.card_decks, ImageListIcon(18), tr("Card Decks"));
  StartTimes::Mark("Card Decks page");
  pages_.preferences = new PreferencesPage;
  page_control->addTab(pages_.preferences, ImageListIcon(25), tr("Preferences"));
  StartTimes::Mark("Preferences page");

  QWidget* editors = NamedPage("TabSheet10");
  QTabWidget* editor_pages = pages_.editor_pages = NamedTabs("PageControl2", editors);
  auto* editors_layout = new QVBoxLayout(editors);
  editors_layout->setContentsMargins(0, 0, 0, 0);
  editors_layout->addWidget(editor_pages);
  pages_.titles_editor = new TitlesEditorPage;
  connect(pages_.titles_editor, &TitlesEditorPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  editor_pages->addTab(pages_.titles_editor, ImageListIcon(12), tr("Card Titles Editor"));
  pages_.descriptions_editor =
      new DescriptionsEditorPage(app_, [this] { return decks_->SelectedDeckFolder("/"); });
  editor_pages->addTab(pages_.descriptions_editor, ImageListIcon(12),
                       tr("Card Descriptions Editor"));
  pages_.spread_editor = new SpreadEditorPage(app_);
  editor_pages->addTab(pages_.spread_editor, ImageListIcon(12), tr("Card Spreads Editor"));
  editor_pages->setCurrentIndex(2);
  page_control->addTab(editors, ImageListIcon(45), tr("Editors"));
  StartTimes::Mark("editor pages");

  pages_.about = new AboutPage(ToQString(app_.Path("guide/user-guide.html")));
  page_control->addTab(pages_.about, ImageListIcon(0), tr("About Program"));
  StartTimes::Mark("About page");
  // Eight tabs (with the journal) fit the fixed width only with less space beside the captions.
  auto* compact = new CompactTabs;
  compact->setParent(page_control);
  page_control->tabBar()->setStyle(compact);
  OnUserAction(pages_.about, &AboutPage::AboutBoxRequested, this,
               [this] { SplashWindow::ShowAboutBox(this); });

  // The maintenance page is never the user's, and a reading page only once a reading exists, even
  // when start-up stops before its steps hide them.
  pages_.ShowTab(kSysPage, false);
  pages_.ShowTab(kReadingPage, false);

  QStatusBar* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(false);
  status->setFixedHeight(19);
  pages_.status_text = new QLabel(status);
  pages_.status_text->setObjectName(QStringLiteral("StatusPanel"));
  pages_.status_text->setAlignment(Qt::AlignCenter);
  status->addWidget(pages_.status_text, 1);
  // What was written where, with a way to its folder, in place of the text until the next one.
  new StatusConfirmation(status, pages_.status_text);
  // Each kind of file's dialog opens in the folder the user last chose for that kind.
  FileDialog::SetFolderMemory(
      [state = ProgramState(app_)](const QString& key) { return state.LastFolder(key); },
      [state = ProgramState(app_)](const QString& key, const QString& folder) mutable {
        state.KeepLastFolder(key, folder);
      });
  // The reading's zoom, beside the notice.
  QLabel* status_zoom = new QLabel(status);
  status_zoom->setObjectName(QStringLiteral("StatusZoom"));
  status_zoom->setAccessibleName(tr("Zoom"));
  status_zoom->setToolTip(tr("Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)"));
  status->addPermanentWidget(status_zoom);
  auto show_zoom = [status_zoom](double zoom) {
    status_zoom->setText(tr("%1%", "zoom").arg(qRound(zoom * 100)));
  };
  show_zoom(reading_page->View()->Zoom());
  connect(reading_page, &ReadingPage::ZoomChanged, this, show_zoom);
  setStatusBar(status);
  StartTimes::Mark("status bar");
}

QWidget* MainWindow::BuildJournalPage() {
  const auto decks = [this] {
    return pages_.card_decks ? pages_.card_decks->Decks() : std::vector<std::string>();
  };
  JournalPage* journal = pages_.journal = new JournalPage(
      app_.Path(kDatabaseFolder), pages_.journal_service, [this] { return session_.Titles(); },
      pages_.edits, decks);
  OnWorkflowAction(journal, &JournalPage::ReadingChosen, database_, &DatabaseWorkflow::LoadReading,
                   this);
  OnWorkflowAction(journal, &JournalPage::ExportClicked, journal_export_,
                   &JournalExportWorkflow::ExportPdf, this);
  OnWorkflowAction(journal, &JournalPage::ResolveConflictClicked, conflicts_,
                   &ConflictWorkflow::ResolveReading, this);
  OnWorkflowAction(journal, &JournalPage::ExportCsvClicked, journal_export_,
                   &JournalExportWorkflow::ExportCsv, this);
  OnWorkflowAction(journal, &JournalPage::ExportJsonClicked, journal_export_,
                   &JournalExportWorkflow::ExportJson, this);
  OnWorkflowAction(journal, &JournalPage::ImportClicked, journal_import_,
                   &JournalImportWorkflow::Start, this);
  OnWorkflowAction(journal, &JournalPage::ExportMarkdownClicked, journal_markdown_,
                   &JournalMarkdownWorkflow::Export, this);
  return journal;
}

void MainWindow::BuildWorkflows() {
  // Each after those it works with.
  titles_ = new TitlesWorkflow(app_, pages_, session_, this);
  content_ = new OfferedContent(app_, pages_, this);
  reading_ = new ReadingWorkflow(app_, pages_, session_, this);
  decks_ = new DeckWorkflow(app_, pages_, session_, titles_, this);
  deal_ = new DealWorkflow(app_, pages_, session_, titles_, decks_, reading_, content_, this);
  database_ = new DatabaseWorkflow(app_, pages_, session_, reading_, decks_, this);
  settings_ = new SettingsWorkflow(app_, pages_, titles_, decks_, content_, deal_, this);
  library_ = new LibraryWorkflow(app_, pages_, session_, database_, content_, this);
  live_folders_ =
      new LiveFoldersWorkflow(app_, pages_, database_, deal_, content_, decks_, library_, this);
  conflicts_ = new ConflictWorkflow(app_, pages_, session_, database_, live_folders_, this);
  backup_ = new BackupWorkflow(app_, pages_, live_folders_, settings_, database_, this);
  journal_export_ = new JournalExportWorkflow(app_, pages_, session_, decks_, reading_, this);
  journal_import_ = new JournalImportWorkflow(this, pages_.edits, [this] {
    titles_->ComposeTitles();  // the titles of the title list now
    return ImportContextOf(session_.Titles(), decks_->ShippedTitles(), app_.Path(kSpreadsFolder),
                           pages_.preferences->DatePattern(),
                           pages_.preferences->FileNameTemplate(), reading_->Now());
  });
  journal_markdown_ = new JournalMarkdownWorkflow(this, app_.Path(kDatabaseFolder),
                                                  [this] { return session_.Titles(); });
  window_state_ = new WindowState(app_, pages_, reading_, this);
  menus_ = new WindowMenus(app_, pages_, reading_, settings_, this);
}

void MainWindow::ConnectPages() {
  NewSpreadPage* new_spread = pages_.new_spread;
  OnWorkflowAction(new_spread, &NewSpreadPage::ShuffleClicked, deal_, &DealWorkflow::Shuffle, this);
  OnWorkflowAction(new_spread, &NewSpreadPage::DealClicked, deal_, &DealWorkflow::Deal, this);
  OnWorkflowAction(new_spread, &NewSpreadPage::ShuffleAndDealClicked, deal_,
                   &DealWorkflow::ShuffleAndDeal, this);
  OnWorkflowAction(new_spread, &NewSpreadPage::SpreadClicked, deal_, &DealWorkflow::SpreadChosen,
                   this);
  OnWorkflowAction(new_spread, &NewSpreadPage::EnterCardsClicked, deal_, &DealWorkflow::EnterCards,
                   this);
  OnWorkflowAction(pages_.spread_editor, &SpreadEditorPage::SpreadsChanged, deal_,
                   &DealWorkflow::SpreadsEdited, this);
  OnWorkflowAction(pages_.titles_editor, &TitlesEditorPage::SaveCustomClicked, titles_,
                   &TitlesWorkflow::SaveCustomSet, this);
  OnWorkflowAction(pages_.titles_editor, &TitlesEditorPage::SetChosen, titles_,
                   &TitlesWorkflow::ChooseSet, this);

  // The interface language and the content of every language, as the state file keeps them.
  PreferencesPage* preferences = pages_.preferences;
  settings_->ShowStateChoices();
  OnWorkflowAction(preferences, &PreferencesPage::InterfaceLanguageChosen, settings_,
                   &SettingsWorkflow::ChooseInterfaceLanguage, this);
  OnWorkflowAction(preferences, &PreferencesPage::EveryLanguagesContentChosen, settings_,
                   &SettingsWorkflow::ShowEveryLanguagesContent, this);
  pages_.spread_editor->LeaveOut(
      [content = content_] { return content->OtherLanguagesHidden(kSpreadsFolder); });
  OnWorkflowAction(preferences, &PreferencesPage::ThemeChosen, settings_,
                   &SettingsWorkflow::ChooseTheme, this);
  OnWorkflowAction(preferences, &PreferencesPage::ResetWindowClicked, settings_,
                   &SettingsWorkflow::ResetWindowPlacement, this);

  ReadingPage* reading = pages_.reading;
  OnWorkflowAction(reading, &ReadingPage::FullScreenClicked, reading_,
                   &ReadingWorkflow::EnterFullScreen, this);
  OnWorkflowAction(reading, &ReadingPage::RestoreWindowClicked, reading_,
                   &ReadingWorkflow::LeaveFullScreen, this);
  OnWorkflowAction(reading, &ReadingPage::ReturnNewSpreadClicked, reading_,
                   &ReadingWorkflow::ReturnToNewSpread, this);
  OnWorkflowAction(preferences, &PreferencesPage::FileNameSettingsChanged, reading_,
                   &ReadingWorkflow::PreviewFileName, this);
  OnWorkflowAction(preferences, &PreferencesPage::RestoreDefaultNameClicked, reading_,
                   &ReadingWorkflow::RestoreDefaultFileName, this);

  CardDecksPage* card_decks = pages_.card_decks;
  OnWorkflowAction(card_decks, &CardDecksPage::DeckClicked, decks_, &DeckWorkflow::ShowSelectedDeck,
                   this);
  OnWorkflowAction(card_decks, &CardDecksPage::ImportDeckClicked, decks_, &DeckWorkflow::ImportDeck,
                   this);
  OnWorkflowAction(card_decks, &CardDecksPage::ExportDeckClicked, decks_, &DeckWorkflow::ExportDeck,
                   this);
  OnWorkflowAction(card_decks, &CardDecksPage::RemoveDeckClicked, decks_, &DeckWorkflow::RemoveDeck,
                   this);

  DatabasePage* database = pages_.database;
  OnWorkflowAction(reading, &ReadingPage::SaveToDatabaseClicked, database_,
                   &DatabaseWorkflow::SaveHeldReading, this);
  OnWorkflowAction(database, &DatabasePage::LoadClicked, database_, &DatabaseWorkflow::LoadSelected,
                   this);
  OnWorkflowAction(database, &DatabasePage::DeleteClicked, database_,
                   &DatabaseWorkflow::DeleteSelected, this);
  OnWorkflowAction(database, &DatabasePage::RemoveAllClicked, database_,
                   &DatabaseWorkflow::RemoveAll, this);
  OnWorkflowAction(database, &DatabasePage::UndoClicked, database_, &DatabaseWorkflow::UndoLastEdit,
                   this);
  OnWorkflowAction(pages_.edits, &ReadingEdits::FilesChanged, database_,
                   &DatabaseWorkflow::FilesChanged, this);
  OnWorkflowAction(pages_.edits, &ReadingEdits::FileChanged, database_,
                   &DatabaseWorkflow::ReadingWritten, this);
  OnWorkflowAction(database, &DatabasePage::BackUpClicked, backup_, &BackupWorkflow::BackUp, this);
  OnWorkflowAction(database, &DatabasePage::RestoreClicked, backup_, &BackupWorkflow::Restore,
                   this);

  // Sync conflicts, in the Database list and in the lists of spreads and description sets.
  OnWorkflowAction(database, &DatabasePage::ResolveConflictClicked, conflicts_,
                   &ConflictWorkflow::ResolveSelectedReading, this);
  OnWorkflowAction(
      new_spread, &NewSpreadPage::ResolveConflictClicked, conflicts_,
      [this](const std::string& name) { conflicts_->ResolveListed(kSpreadsFolder, name); }, this);
  OnWorkflowAction(
      preferences, &PreferencesPage::ResolveConflictClicked, conflicts_,
      [this](const std::string& name) { conflicts_->ResolveListed(kDescriptionsFolder, name); },
      this);
}

void MainWindow::SetClock(std::function<std::time_t()> clock) {
  reading_->SetClock(std::move(clock));
}

QUndoGroup* MainWindow::UndoGroup() const { return menus_->UndoGroup(); }

CardLibraryDialog* MainWindow::CardLibrary() { return library_->Dialog(); }

void MainWindow::ShowAsRemembered() {
  if (windowState() & Qt::WindowMaximized) {
    showMaximized();
  } else {
    show();
  }
}

void MainWindow::ShowHeldPreview() {
  if (!std::exchange(preview_later_, false)) return;
  pages_.new_spread->ShowHeldPreview();
  StartTimes::Mark("New Spread preview (after the first frame)");
}

void MainWindow::FinishStart() {
  if (!StartPending()) return;
  std::vector<Step> steps = std::exchange(later_steps_, {});
  pages_.database->removeEventFilter(this);
  TimeEachStep(steps, " (after the first frame)");
  startup_failure_ = RunSteps(steps);
  menus_->Update();
  StartTimes::Mark("Database list");
  if (startup_failure_) {
    // Told by its place in the whole sequence.
    const std::vector<Step> sequence = StartupSteps();
    startup_failure_->index = static_cast<std::size_t>(
        std::find_if(sequence.begin(), sequence.end(),
                     [this](const Step& step) { return step.name == startup_failure_->name; }) -
        sequence.begin());
    // Not inside the page's show, nor inside the constructor: from the event loop.
    QTimer::singleShot(0, this, [this, message = startup_failure_->message] {
      MessageBox::ShowError(this, MessageText(message));
    });
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The native window is made by now and not yet exposed: its first expose ends the first frame.
  if ((StartPending() || preview_later_) && windowHandle() != nullptr) {
    windowHandle()->installEventFilter(this);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pages_.database && event->type() == QEvent::Show) {
    Guarded(this, [this] { FinishStart(); });
  } else if (watched == windowHandle() && event->type() == QEvent::Expose &&
             windowHandle()->isExposed()) {
    watched->removeEventFilter(this);
    // The widgets paint while the expose is handled: the rest comes after that frame.
    QTimer::singleShot(0, this, [this] {
      Guarded(this, [this] {
        ShowHeldPreview();
        FinishStart();
      });
    });
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::BuildDeferredPages() {
  ShowHeldPreview();
  FinishStart();
  pages_.journal_tab->Page();
  pages_.notes_tab->Page();
  pages_.titles_editor->Build();
}

void MainWindow::DeferredPageBuilt(QWidget* page) {
  // What the window's start did to every control it had: the language's layout, the names.
  ApplyInterfaceLayout(page);
  UpdateAccessibleNames(page);
  window_state_->RestorePage(page);
}

void MainWindow::RemoveSaveLeftovers(bool database_later) {
  for (const std::string_view folder :
       {kSpreadsFolder, kDescriptionsFolder, kTitlesFolder, kXFilesFolder, kCardsFolder}) {
    RemoveTempFileLeftovers(app_.Path(folder), started_);
  }
  if (database_later) {
    // With the Database list, after the first frame: the rest of this step.
    later_steps_.push_back({"DetermineAppFolder", [this] { RemoveDatabaseLeftovers(); }});
  } else {
    RemoveDatabaseLeftovers();
  }
  // Deck imports that did not finish, and replaced or removed decks whose files did not all go;
  // deck files an import dialog unpacked and could not remove.
  RemoveTempFolderLeftovers(app_.Path(kCardsFolder), started_);
  // A restore's temporary folders may hold the only copy of a folder until it is finished.
  if (RecoverInterruptedRestore(app_.Root())) {
    RemoveTempFolderLeftovers(app_.Path(kXFilesFolder), started_);
  }
}

void MainWindow::RemoveDatabaseLeftovers() {
  RemoveTempFileLeftovers(app_.Path(kDatabaseFolder), started_);
  // Photos copied in beside the readings (most databases have none).
  const std::string photos = app_.Path(kDatabaseFolder) + std::string(kPhotosFolder);
  std::vector<std::string> readings;
  try {
    readings = ListSubfolders(photos);
  } catch (const AppError&) {
  }
  for (const std::string& reading : readings) {
    RemoveTempFileLeftovers(photos + reading + "/", started_);
  }
}

std::vector<Step> MainWindow::StartupSteps() {
  return {
      {"ShowFirstPage", [this] { pages_.page_control->setCurrentIndex(kNewSpreadPage); }},
      {"SetCaption", [this] { setWindowTitle(QString::fromLatin1(kWindowCaption)); }},
      {"SetStatusNotice", [this] { pages_.status_text->setText(ProductText(kStatusNotice)); }},
      {"FillVersionTexts", [this] { pages_.about->FillVersionTexts(); }},
      {"EnableInlineImages", [] { HtmlView::EnableInlineImages(); }},
      {"HideSysTab", [this] { pages_.ShowTab(kSysPage, false); }},
      {"FillTitleAlternatives", [this] { pages_.titles_editor->FillTitleAlternatives(); }},
      {"RefreshSpreadList", [this] { content_->RefreshSpreadList(); }},
      {"UpdateDealButtons", [this] { pages_.new_spread->UpdateDealButtons(); }},
      {"WritePositionGridHeadings", [this] { pages_.spread_editor->WritePositionGridHeadings(); }},
      // The window is built on its AppFolder (App()); its data folders lose what unfinished
      // saves of earlier runs left behind.
      {"DetermineAppFolder", [this] { RemoveSaveLeftovers(database_list_later_); }},
      {"PointSpreadEditorList", [this] { pages_.spread_editor->ReadSpreadFiles(); }},
      {"FillDescriptionSetList", [this] { content_->FillDescriptionSetList(); }},
      {"DrawCardTable", [this] { pages_.spread_editor->DrawCardTable(); }},
      {"PointDatabaseList", [this] { database_->PointList(); }},
      {"FillDeckList", [this] { decks_->FillList(); }},
      {"ReadSettings", [this] { settings_->ReadSettings(); }},
      {"ActionLSDExecute", [this] { deal_->ShowSpreadPreview(); }},
      {"AdjustDeckChoice", [this] { deal_->AdjustDeckChoice(); }},
      {"HideReadingTab", [this] { pages_.ShowTab(kReadingPage, false); }},
      {"Action1Execute", [this] { titles_->LoadChosenSet(); }},
      {"Action3CardDeckExecute", [this] { decks_->ShowSelectedDeck(); }},
      {"Action2Execute", [this] { titles_->ComposeTitles(); }},
      {"UpdateRemoveAllLock", [this] { pages_.database->UpdateRemoveAllLock(); }},
      {"StripListExtensions", [this] { database_->StripListExtensions(); }},
      {"CleanSpreadTitle", [this] { pages_.spread_editor->CleanSpreadTitle(); }},
      {"SetUpDatabaseListView", [this] { database_->SelectLastEntry(); }},
  };
}

std::vector<Step> MainWindow::ShutdownSteps() {
  return {
      {"WriteSettings", [this] { settings_->WriteSettings(); }},
  };
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing is always allowed; a failing shutdown step is dropped silently.
  RunSteps(ShutdownSteps());
  window_state_->Save();
  event->accept();
}

}  // namespace sibylon
