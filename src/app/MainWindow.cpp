#include "app/MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoGroup>
#include <QVBoxLayout>

#include "app/SplashWindow.h"
#include "archive/Backup.h"
#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/ProductInfo.h"
#include "base/TempFileName.h"
#include "database/JournalIndex.h"
#include "database/ReadingPhotos.h"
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
#include "ui/reading/ReadingPage.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/settings/ProgramState.h"
#include "ui/settings/Theme.h"
#include "ui/widgets/CompactTabs.h"
#include "ui/widgets/DeferredPage.h"
#include "ui/widgets/EnterClicksButtons.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/ProductText.h"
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

}  // namespace

MainWindow::MainWindow(AppFolder app, QWidget* parent)
    : QMainWindow(parent),
      app_(std::move(app)),
      session_(app_.Path(kXFilesFolder) + "newSpread-0001.html") {
  setObjectName(QStringLiteral("TForm1"));
  EnterClicksButtons::Install();
  setWindowFlags(kFramedWindow);
  setFont(WindowFont());
  session_.SetTitles(ComposeCardTitleList(InitialTitleSet()));
  BuildPages();
  BuildMenuBar();
  // Every change to a stored reading is undone from Edit > Undo (Ctrl+Z) on any page.
  undo_group_->addStack(edits_->Stack());
  undo_group_->setActiveStack(edits_->Stack());
  for (const char* name : {"ActionUndo", "ActionRedo"}) {
    // Runs after the group's own step; a step that failed is said in an error box.
    OnUserAction(findChild<QAction*>(QLatin1String(name)), &QAction::triggered, this,
                 [this] { edits_->ThrowFailure(); });
  }
  // The captions are in the language in use from the start; its layout goes with them before
  // any step runs, so a window whose start-up stops is whole too.
  ApplyInterfaceLayout(this);
  UpdateAccessibleNames(this);  // names taken from tab captions need the pages in their tabs
  ConnectHandlers();
  ConnectInterfaceLanguage();
  ConnectReadingHandlers();
  ConnectDatabaseHandlers();
  ConnectDeckHandlers();
  BuildCardLibrary();
  ConnectTheme();
  // The window opens at its designed size, or the size it had at the last close; it grows from
  // there but never gets smaller.
  setMinimumSize(DesignSize());
  resize(DesignSize());
  RestoreWindowState();
  CenterOnDesktop();
  setAcceptDrops(true);

  startup_failure_ = RunSteps(StartupSteps());
  if (startup_failure_) {
    // The box stands on its own, centred on the screen as the window will be: a box of this
    // window made the window's native window before the window showed (for the web views a window
    // of another kind), and showing the window then replaced it with a new one.
    MessageBox::ShowError(nullptr, MessageText(startup_failure_->message));
  } else {
    RestoreLastPage();
  }
  UpdateCommands();
  ConnectLiveFolders();
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildPages() {
  auto* frame = new QWidget(this);
  auto* frame_layout = new QVBoxLayout(frame);
  frame_layout->setContentsMargins(0, 0, 0, 0);
  page_control_ = NamedTabs("PageControl1", frame);
  frame_layout->addWidget(page_control_);
  full_screen_frame_ = new QWidget(frame);
  (new QVBoxLayout(full_screen_frame_))->setContentsMargins(0, 0, 0, 0);
  full_screen_frame_->hide();
  frame_layout->addWidget(full_screen_frame_);
  setCentralWidget(frame);

  new_spread_ = new NewSpreadPage;
  page_control_->addTab(new_spread_, ImageListIcon(41), tr("New Spread"));
  reading_page_ = new ReadingPage(app_.Path(kCardsFolder));
  page_control_->addTab(reading_page_, ImageListIcon(8), tr("Reading"));
  database_page_ = new DatabasePage;
  page_control_->addTab(database_page_, ImageListIcon(26), tr("Database"));
  // Every change to a stored reading, from either page, is one undoable step.
  edits_ = new ReadingEdits(app_.Path(kDatabaseFolder), this);
  database_page_->SetUndoStack(edits_->Stack());
  const auto decks = [this] {
    return card_decks_ ? card_decks_->Decks() : std::vector<std::string>();
  };
  // The journal (its list, charts and index) is built when its page is first shown or asked for.
  journal_tab_ = new DeferredPage(QStringLiteral("TabSheetJournal"), [this, decks] {
    journal_page_ = new JournalPage(
        app_.Path(kDatabaseFolder), [this] { return session_.Titles(); }, edits_, decks);
    journal_page_->UseIndex(app_.Path(kJournalIndexFile));
    ConnectJournalHandlers();
    return journal_page_;
  });
  connect(journal_tab_, &DeferredPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  page_control_->addTab(journal_tab_, ImageListIcon(27), tr("Journal"));
  JournalPane::Offers offers;
  offers.titles = [this] { return session_.Titles(); };
  offers.decks = decks;
  // A journal not built yet has read no reading: it offers no words.
  offers.moods = [this] {
    return journal_page_ ? journal_page_->Moods() : std::vector<std::string>();
  };
  offers.tags = [this] {
    return journal_page_ ? journal_page_->Tags() : std::vector<std::string>();
  };
  // The Reading page's notes pane is built when it is first shown, with the held reading's notes.
  auto* notes = new DeferredPage(QStringLiteral("JournalPane"), [this, offers = std::move(offers)] {
    reading_notes_ = new JournalPane(edits_, offers);
    ShowHeldNotes();
    return reading_notes_;
  });
  connect(notes, &DeferredPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  reading_page_->SetNotesPane(notes);

  QWidget* sys = NamedPage("TabSheet6");
  NamedButton("Button7", QStringLiteral("XA ->Shuffle"), sys)->move(8, 8);
  NamedButton("ButtonConvert", QStringLiteral("CONVERT"), sys)->move(8, 40);
  page_control_->addTab(sys, ImageListIcon(2), QStringLiteral("SYS"));

  card_decks_ = new CardDecksPage;
  page_control_->addTab(card_decks_, ImageListIcon(18), tr("Card Decks"));
  preferences_ = new PreferencesPage;
  page_control_->addTab(preferences_, ImageListIcon(25), tr("Preferences"));

  QWidget* editors = NamedPage("TabSheet10");
  QTabWidget* editor_pages = editor_pages_ = NamedTabs("PageControl2", editors);
  auto* editors_layout = new QVBoxLayout(editors);
  editors_layout->setContentsMargins(0, 0, 0, 0);
  editors_layout->addWidget(editor_pages);
  titles_editor_ = new TitlesEditorPage;
  connect(titles_editor_, &TitlesEditorPage::PageBuilt, this, &MainWindow::DeferredPageBuilt);
  editor_pages->addTab(titles_editor_, ImageListIcon(12), tr("Card Titles Editor"));
  auto* descriptions_editor =
      new DescriptionsEditorPage(app_, [this] { return SelectedDeckFolder("/"); });
  descriptions_editor_ = descriptions_editor;
  editor_pages->addTab(descriptions_editor, ImageListIcon(12), tr("Card Descriptions Editor"));
  spread_editor_ = new SpreadEditorPage(app_);
  editor_pages->addTab(spread_editor_, ImageListIcon(12), tr("Card Spreads Editor"));
  editor_pages->setCurrentIndex(2);
  page_control_->addTab(editors, ImageListIcon(45), tr("Editors"));

  about_page_ = new AboutPage(ToQString(app_.Path("guide/user-guide.html")));
  page_control_->addTab(about_page_, ImageListIcon(0), tr("About Program"));
  // Eight tabs (with the journal) fit the fixed width only with less space beside the captions.
  auto* compact = new CompactTabs;
  compact->setParent(page_control_);
  page_control_->tabBar()->setStyle(compact);
  OnUserAction(about_page_, &AboutPage::AboutBoxRequested, this,
               [this] { SplashWindow::ShowAboutBox(this); });

  // The maintenance page is never the user's, and a reading page only once a reading exists, even
  // when start-up stops before its steps hide them.
  ShowTab(kSys, false);
  ShowTab(kReading, false);

  QStatusBar* status = new QStatusBar(this);
  status->setObjectName(QStringLiteral("StatusBar1"));
  status->setSizeGripEnabled(false);
  status->setFixedHeight(19);
  status_text_ = new QLabel(status);
  status_text_->setObjectName(QStringLiteral("StatusPanel"));
  status_text_->setAlignment(Qt::AlignCenter);
  status->addWidget(status_text_, 1);
  // The reading's zoom, beside the notice.
  status_zoom_ = new QLabel(status);
  status_zoom_->setObjectName(QStringLiteral("StatusZoom"));
  status_zoom_->setAccessibleName(tr("Zoom"));
  status_zoom_->setToolTip(tr("Zoom of the reading (Ctrl+wheel, Ctrl++, Ctrl+-, Ctrl+0)"));
  status->addPermanentWidget(status_zoom_);
  auto show_zoom = [this](double zoom) {
    status_zoom_->setText(tr("%1%", "zoom").arg(qRound(zoom * 100)));
  };
  show_zoom(reading_page_->View()->Zoom());
  connect(reading_page_, &ReadingPage::ZoomChanged, this, show_zoom);
  setStatusBar(status);
}

JournalPage* MainWindow::BuiltJournalPage() {
  journal_tab_->Page();
  return journal_page_;
}

void MainWindow::BuildDeferredPages() {
  for (DeferredPage* page : findChildren<DeferredPage*>()) page->Page();
  titles_editor_->Build();
}

void MainWindow::DeferredPageBuilt(QWidget* page) {
  // What the window's start did to every control it had: the language's layout, the names.
  ApplyInterfaceLayout(page);
  UpdateAccessibleNames(page);
  RestorePageState(page);
}

void MainWindow::RemoveSaveLeftovers() {
  for (const std::string_view folder : {kDatabaseFolder, kSpreadsFolder, kDescriptionsFolder,
                                        kTitlesFolder, kXFilesFolder, kCardsFolder}) {
    RemoveTempFileLeftovers(app_.Path(folder), started_);
  }
  // Deck imports that did not finish, and replaced or removed decks whose files did not all go;
  // deck files an import dialog unpacked and could not remove.
  RemoveTempFolderLeftovers(app_.Path(kCardsFolder), started_);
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
  // A restore's temporary folders may hold the only copy of a folder until it is finished.
  if (RecoverInterruptedRestore(app_.Root())) {
    RemoveTempFolderLeftovers(app_.Path(kXFilesFolder), started_);
  }
}

std::vector<Step> MainWindow::StartupSteps() {
  return {
      {"ShowFirstPage", [this] { page_control_->setCurrentIndex(kNewSpread); }},
      {"SetCaption", [this] { setWindowTitle(QString::fromLatin1(kWindowCaption)); }},
      {"SetStatusNotice", [this] { status_text_->setText(ProductText(kStatusNotice)); }},
      {"FillVersionTexts", [this] { about_page_->FillVersionTexts(); }},
      {"EnableInlineImages", [] { HtmlView::EnableInlineImages(); }},
      {"HideSysTab", [this] { ShowTab(kSys, false); }},
      {"FillTitleAlternatives", [this] { titles_editor_->FillTitleAlternatives(); }},
      {"RefreshSpreadList", [this] { RefreshSpreadList(); }},
      {"UpdateDealButtons", [this] { new_spread_->UpdateDealButtons(); }},
      {"WritePositionGridHeadings", [this] { spread_editor_->WritePositionGridHeadings(); }},
      // The window is built on its AppFolder (App()); its data folders lose what unfinished
      // saves of earlier runs left behind.
      {"DetermineAppFolder", [this] { RemoveSaveLeftovers(); }},
      {"PointSpreadEditorList", [this] { spread_editor_->ReadSpreadFiles(); }},
      {"FillDescriptionSetList", [this] { FillDescriptionSetList(); }},
      {"DrawCardTable", [this] { spread_editor_->DrawCardTable(); }},
      {"PointDatabaseList", [this] { PointDatabaseList(); }},
      {"FillDeckList", [this] { FillDeckList(); }},
      {"ReadSettings", [this] { ReadSettings(); }},
      {"ActionLSDExecute", [this] { ActionLSDExecute(); }},
      {"AdjustDeckChoice", [this] { AdjustDeckChoice(); }},
      {"HideReadingTab", [this] { ShowTab(kReading, false); }},
      {"Action1Execute", [this] { Action1Execute(); }},
      {"Action3CardDeckExecute", [this] { Action3CardDeckExecute(); }},
      {"Action2Execute", [this] { Action2Execute(); }},
      {"UpdateRemoveAllLock", [this] { database_page_->UpdateRemoveAllLock(); }},
      {"StripListExtensions", [this] { StripListExtensions(); }},
      {"CleanSpreadTitle", [this] { spread_editor_->CleanSpreadTitle(); }},
      {"SetUpDatabaseListView", [this] { SetUpDatabaseListView(); }},
  };
}

std::vector<Step> MainWindow::ShutdownSteps() {
  return {
      {"WriteSettings", [this] { WriteSettings(); }},
  };
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing is always allowed; a failing shutdown step is dropped silently.
  RunSteps(ShutdownSteps());
  SaveWindowState();
  event->accept();
}

void MainWindow::ConnectInterfaceLanguage() {
  preferences_->SetInterfaceLanguageChoice(ProgramState(app_).InterfaceLanguageChoice());
  OnUserAction(
      preferences_, &PreferencesPage::InterfaceLanguageChosen, this,
      [this](const QString& choice) { ProgramState(app_).SetInterfaceLanguageChoice(choice); });
  preferences_->SetEveryLanguagesContent(ProgramState(app_).EveryLanguagesContent());
  OnUserAction(preferences_, &PreferencesPage::EveryLanguagesContentChosen, this,
               &MainWindow::ShowEveryLanguagesContent);
  spread_editor_->LeaveOut([this] { return OtherLanguagesHidden(kSpreadsFolder); });
}

void MainWindow::ShowTab(Page page, bool shown) {
  // The tab bar's keys and wheel step over disabled tabs only, so a hidden tab is disabled too.
  page_control_->setTabVisible(page, shown);
  page_control_->setTabEnabled(page, shown);
  UpdateCommands();
}

void MainWindow::ConnectTheme() {
  desktop_scheme_ = new DesktopColorScheme(this);
  preferences_->SetThemeChoice(ProgramState(app_).ThemeChoice());
  ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), desktop_scheme_->PrefersDark()));
  OnUserAction(preferences_, &PreferencesPage::ThemeChosen, this, &MainWindow::ChooseTheme);
  connect(desktop_scheme_, &DesktopColorScheme::Changed, this,
          [this](bool dark) { ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), dark)); });
}

void MainWindow::ChooseTheme(const QString& choice) {
  preferences_->SetThemeChoice(choice);
  ApplyTheme(ThemeIsDark(preferences_->ThemeChoice(), desktop_scheme_->PrefersDark()));
  ProgramState(app_).SetThemeChoice(preferences_->ThemeChoice());
}

void MainWindow::CenterOnDesktop() {
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->availableGeometry();
    move(desktop.center() - QPoint(width() / 2, height() / 2));
  }
}

void MainWindow::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

}  // namespace sibylon
