// The card library: the library window and its way in (a button in the
// corner of the tab row and the window's commands), the daily card, practice, and the way from a
// card to its texts in the descriptions editor.

#include "app/LibraryWorkflow.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <ctime>

#include "app/DatabaseWorkflow.h"
#include "app/OfferedContent.h"
#include "app/WorkflowAction.h"
#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "database/ReadingFileName.h"
#include "database/ReadingsDatabase.h"
#include "deck/CardCatalogue.h"
#include "deck/ShuffleCards.h"
#include "library/EsotericaMeanings.h"
#include "reading/DeckList.h"
#include "srml/DateTimeFormat.h"
#include "srml/SavedReading.h"
#include "ui/database/JournalPage.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/editors/DescriptionsEditorPage.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/library/PracticeDialog.h"
#include "ui/services/JournalService.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

// Only keeps references and widget pointers; app, pages and session must outlive the workflow. The
// library dialog is not built here.
LibraryWorkflow::LibraryWorkflow(const AppFolder& app, const WindowPages& pages,
                                 ReadingSession& session, DatabaseWorkflow* database,
                                 OfferedContent* content, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      session_(session),
      database_(database),
      content_(content),
      window_(pages.window),
      new_spread_(pages.new_spread),
      card_decks_(pages.card_decks),
      preferences_(pages.preferences) {}

// False until Dialog() has built the library.
bool LibraryWorkflow::Shown() const { return library_ && library_->isVisible(); }

CardLibraryDialog* LibraryWorkflow::Dialog() {
  // Built when first asked for (most starts never open it): its window, its lists and the
  // readings it reads stay out of the start.
  if (library_) return library_;
  // The sources are functions evaluated whenever the library asks, so later changes to titles,
  // preferences or the selected deck are seen without rebuilding the dialog.
  LibrarySources sources;
  sources.app_root = app_.Root();
  sources.language = ToBytes(InterfaceLanguage());
  sources.titles = [this] { return session_.Titles(); };
  sources.date_pattern = [this] { return preferences_->DatePattern(); };
  sources.decks = [this] { return DeckListFromFolders(ListSubfolders(app_.Path(kCardsFolder))); };
  sources.deck = [this] { return card_decks_->SelectedDeck(); };
  sources.description_set = [this] { return preferences_->SelectedDescriptionSet(); };
  // One journal in the program: the library shows the readings the Journal page reads.
  JournalService* journal = pages_.journal_service;
  sources.journal = [journal]() -> const Journal& { return journal->UpToDate(); };
  // A large folder never read is read on the journal's thread (the Journal page shows the same
  // reading): the library fills in when it ends.
  sources.journal_ready = [journal] { return journal->ReadyOrReading(); };
  library_ = new CardLibraryDialog(std::move(sources), window_);
  // Both a change and a finished background read refresh the library. library_ is the context
  // object, so these connections end with the dialog.
  connect(journal, &JournalService::Changed, library_,
          [this] { Guarded(library_, [this] { library_->JournalChanged(); }); });
  connect(journal, &JournalService::ReadingFinished, library_,
          [this] { Guarded(library_, [this] { library_->JournalChanged(); }); });
  // The library's signals lead to the database and to this workflow's commands, each with the main
  // window passed along.
  OnWorkflowAction(library_, &CardLibraryDialog::ReadingChosen, database_,
                   &DatabaseWorkflow::LoadReading, window_);
  OnWorkflowAction(library_, &CardLibraryDialog::EditDescription, this,
                   &LibraryWorkflow::EditCardDescription, window_);
  OnWorkflowAction(library_, &CardLibraryDialog::DailyCardClicked, this,
                   &LibraryWorkflow::DrawDailyCard, window_);
  OnWorkflowAction(library_, &CardLibraryDialog::PracticeClicked, this, &LibraryWorkflow::Practise,
                   window_);
  OnWorkflowAction(library_, &CardLibraryDialog::ImportMeaningsClicked, this,
                   &LibraryWorkflow::ImportMeanings, window_);
  OnWorkflowAction(library_, &CardLibraryDialog::ExportMeaningsClicked, this,
                   &LibraryWorkflow::ExportMeanings, window_);
  return library_;
}

void LibraryWorkflow::BuildWayIn(QMenu* help) {
  // The tab row is full at the window's width in the longer languages: the library's way in is a
  // button in its corner, a picture with the caption as its tool tip and accessible name.
  library_action_ = new QAction(ImageListIcon(27), tr("Card &Library"), window_);
  library_action_->setObjectName(QStringLiteral("ActionCardLibrary"));
  library_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  library_action_->setShortcutContext(Qt::WindowShortcut);
  daily_card_action_ = new QAction(tr("&Daily Card"), window_);
  daily_card_action_->setObjectName(QStringLiteral("ActionDailyCard"));
  daily_card_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  window_->addAction(library_action_);
  window_->addAction(daily_card_action_);
  OnWorkflowAction(library_action_, &QAction::triggered, this, &LibraryWorkflow::Open, window_);
  OnWorkflowAction(daily_card_action_, &QAction::triggered, this, &LibraryWorkflow::DrawDailyCard,
                   window_);
  // The "Cards" menu, before Help: the library and what it offers.
  if (QMenuBar* bar = window_->menuBar()) {
    auto* cards = new QMenu(tr("&Cards"), bar);
    cards->setObjectName(QStringLiteral("MenuCards"));
    cards->addAction(library_action_);
    cards->addAction(daily_card_action_);
    // Adds a named action to the Cards menu and routes its trigger to `handler`.
    const auto command = [this, cards](const char* name, const QString& text, auto handler) {
      QAction* action = cards->addAction(text);
      action->setObjectName(QString::fromLatin1(name));
      OnWorkflowAction(action, &QAction::triggered, this, handler, window_);
    };
    command("ActionPractice", tr("&Practice…"), &LibraryWorkflow::Practise);
    cards->addSeparator();
    command("ActionImportMeanings", tr("&Import Meanings…"), &LibraryWorkflow::ImportMeanings);
    command("ActionExportMeanings", tr("&Export Meanings…"), &LibraryWorkflow::ExportMeanings);
    // Without a Help menu, the null position appends Cards at the end of the bar.
    bar->insertMenu(help ? help->menuAction() : nullptr, cards);
  }

  auto* button = new QToolButton(pages_.page_control);
  button->setObjectName(QStringLiteral("ButtonCardLibrary"));
  button->setDefaultAction(library_action_);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  button->setAccessibleName(tr("Card Library"));
  // The tool tip repeats the caption with the shortcut in the platform's notation, e.g. "Card
  // Library (Ctrl+L)".
  button->setToolTip(
      tr("Card Library (%1)").arg(library_action_->shortcut().toString(QKeySequence::NativeText)));
  pages_.page_control->setCornerWidget(button, Qt::TopRightCorner);
}

// Dialog() makes sure library_ exists. A visible library is refreshed rather than shown again, and
// it is raised in either case.
void LibraryWorkflow::Open() {
  Dialog();
  if (library_->isVisible()) {
    library_->Refresh();
  } else {
    library_->show();
  }
  library_->raise();
  library_->activateWindow();
}

void LibraryWorkflow::DrawDailyCard() {
  Open();
  const std::set<std::string> names = DailySpreadNames(app_.Root());
  const Journal& journal = library_->RefreshedJournal();
  // TodaysDailyCard looks among the journal's entries for a reading of a daily spread dated
  // `today` and gives its index.
  const std::int64_t today = Today();
  const auto card_text = [this](const FallenCard& fallen) {
    const std::vector<std::string>& titles = session_.Titles();
    const QString title = fallen.card >= 0 && static_cast<std::size_t>(fallen.card) < titles.size()
                              ? ToQString(titles[static_cast<std::size_t>(fallen.card)])
                              : QString::number(fallen.card);
    return fallen.orientation == "reversed" ? tr("%1, reversed").arg(title) : title;
  };
  if (const auto index = TodaysDailyCard(journal.Entries(), names, today)) {
    // Once a day: a second draw shows the card of the first.
    const FallenCard fallen = journal.Entries()[*index].cards.front();
    library_->Refresh();
    // ShowCard is called only for a card number above zero.
    if (fallen.card > 0) library_->ShowCard(fallen.card);
    library_->SetStatus(tr("Today's card is drawn already: %1.").arg(card_text(fallen)));
    return;
  }
  DeckOptions options = preferences_->GatherDeckOptions();
  // The draw always uses the whole deck, one card each, with no blanks, whatever the preferences
  // say.
  options.major_only = options.minor_only = options.blanks = options.repeat = false;
  options.all_cards = true;
  const std::time_t now = std::time(nullptr);
  // Seeded with the current second cut to 32 bits.
  const ShuffleResult shuffle = ShuffleCards(options, static_cast<std::uint32_t>(now));
  const std::string spread_file = DailySpreadFile(app_.Root(), ToBytes(InterfaceLanguage()));
  DealInputs inputs;
  inputs.spread_document = ReadLinesFile(spread_file);
  // The spread's file name with its folder and ".srml" taken off, e.g. ".../Daily.srml" gives
  // "Daily".
  inputs.spread_name = RemoveAll(spread_file.substr(spread_file.rfind('/') + 1), ".srml");
  inputs.person = new_spread_->Person();
  inputs.date_pattern = preferences_->DatePattern();
  localtime_r(&now, &inputs.local_time);
  inputs.fortune = shuffle.fortune;
  inputs.mirrors = shuffle.mirrors;
  const Lines reading = ComposeSavedReading(inputs);
  const std::string date_text = FormatDateTime(inputs.date_pattern, inputs.local_time);
  const std::string person = Trim(inputs.person);
  // Without a person the name is "spread, date" with restricted symbols removed; with one it
  // follows the preferences' file-name template.
  const std::string wanted =
      person.empty() ? Trim(RemoveRestrictedSymbols(inputs.spread_name + ", " + date_text))
                     : sibylon::PreviewFileName(preferences_->FileNameTemplate(),
                                                inputs.spread_name, date_text, person);
  // FreeEntryName keeps an existing reading from being overwritten.
  const std::string name = FreeEntryName(database_->Folder(), wanted);
  WriteLinesFile(ReadingFile(database_->Folder(), name), reading);
  // Its row alone; the folder's watch finds it listed already.
  database_->TakeWritten(name + ".srml");
  library_->Refresh();
  // The same card that was written: the first drawn number and its mirror.
  const FallenCard fallen{StrToInt(shuffle.fortune.front()), shuffle.mirrors.front()};
  if (fallen.card > 0) library_->ShowCard(fallen.card);
  library_->SetStatus(tr("Your card for today: %1. It is stored in the Database as \"%2\".")
                          .arg(card_text(fallen), ToQString(name)));
}

void LibraryWorkflow::Practise() {
  // Open first: the practice content and the dialog's parent both need library_.
  Open();
  PracticeContent content;
  content.title = [this](int card) {
    const std::vector<std::string>& titles = library_->Titles();
    return static_cast<std::size_t>(card) < titles.size()
               ? ToQString(titles[static_cast<std::size_t>(card)])
               : QString::number(card);
  };
  content.picture = [this](int card, bool reversed) {
    return library_->CardPixmap(card, reversed, 170);
  };
  content.answer = [this](int card, bool reversed) {
    return library_->PracticeAnswer(card, reversed);
  };
  // The dialog is a child of the library and is deleted on close; each progress change refreshes
  // what the library shows.
  auto* dialog = new PracticeDialog(library_->PracticePath(), std::move(content), library_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &PracticeDialog::ProgressChanged, library_,
          [this] { Guarded(library_, [this] { library_->ShowProgress(); }); });
  dialog->open();
}

void LibraryWorkflow::ImportMeanings() {
  const QString path =
      FileDialog::OpenFileName(Dialog(), FileKind::kImportMeanings, tr("Import Meanings"),
                               tr("Meanings files (*.toml);;All files (*)"));
  if (path.isEmpty()) return;
  const ImportedMeanings meanings = ReadEsotericaMeanings(ToBytes(path));
  const std::string folder = app_.Path(kDescriptionsFolder);
  // Named after the source, trimmed and without restricted symbols; a translated fallback is used
  // when nothing is left.
  std::string wanted = Trim(RemoveRestrictedSymbols(meanings.source.name));
  if (wanted.empty()) wanted = ToBytes(tr("Imported meanings"));
  const std::string name = FreeEntryName(folder, wanted);
  WriteLinesFile(folder + name + ".srml", MeaningsDescriptionSet(meanings));
  // The new set is the one readings and the library use from now on, as the user can see at once.
  content_->FillDescriptionSetList();
  // The list is filled before the selection, so the new name is already in it.
  preferences_->SelectDescriptionSet(name);
  // library_ exists here because Dialog() was called above as the file dialog's parent.
  library_->Refresh();
  library_->SetStatus(
      tr("%1 cards imported from \"%2\" (licence: %3) into the description set \"%4\", now "
         "chosen for readings on the Preferences page.")
          .arg(meanings.cards)
          .arg(ToQString(meanings.source.name),
               meanings.source.license.empty() ? tr("not stated")
                                               : ToQString(meanings.source.license),
               ToQString(name)));
}

void LibraryWorkflow::ExportMeanings() {
  const auto set = preferences_->SelectedDescriptionSet();
  // Without a selected set this throws before any dialog opens.
  if (!set) throw ListIndexOutOfBounds(-1);
  const QString path = FileDialog::SaveFileName(
      Dialog(), FileKind::kMeanings, tr("Export Meanings"), ToQString(*set + ".toml"),
      tr("Meanings files (*.toml)"), QStringLiteral("toml"));
  if (path.isEmpty()) return;
  const Lines lines = ReadLinesFile(app_.Path(kDescriptionsFolder) + *set + ".srml");
  // The set's stored lines are converted with the interface language and written to the chosen
  // path.
  SaveToFile(ToBytes(path), EsotericaOfDescriptionSet(lines, *set, ToBytes(InterfaceLanguage())));
  const QString written =
      tr("The description set \"%1\" is written to \"%2\".").arg(ToQString(*set), path);
  library_->SetStatus(written);
  // The same text goes to the library's status line and to the main window's confirmation, which
  // carries the path.
  StatusConfirmation::Confirm(pages_.window, written, path);
}

void LibraryWorkflow::EditCardDescription(int card) {
  // Switches to the editors page and the descriptions editor, brings the window forward, and only
  // then shows the card.
  pages_.page_control->setCurrentIndex(kEditorsPage);
  pages_.editor_pages->setCurrentWidget(pages_.descriptions_editor);
  pages_.BringToFront();
  pages_.descriptions_editor->ShowCard(card);
}

}  // namespace sibylon
