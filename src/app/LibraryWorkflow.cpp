// The main window's part of the card library: the library window and its way in (a button in the
// corner of the tab row and the window's commands), the daily card, practice, and the way from a
// card to its texts in the descriptions editor.

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolButton>
#include <ctime>

#include "app/MainWindow.h"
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
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/editors/DescriptionsEditorPage.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/library/PracticeDialog.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/ImageList.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

CardLibraryDialog* MainWindow::CardLibrary() {
  // Built when first asked for (most starts never open it): its window, its lists and the
  // readings it reads stay out of the start.
  if (library_) return library_;
  LibrarySources sources;
  sources.app_root = app_.Root();
  sources.language = ToBytes(InterfaceLanguage());
  sources.titles = [this] { return session_.Titles(); };
  sources.date_pattern = [this] { return preferences_->DatePattern(); };
  sources.decks = [this] { return DeckListFromFolders(ListSubfolders(app_.Path(kCardsFolder))); };
  sources.deck = [this] { return card_decks_->SelectedDeck(); };
  sources.description_set = [this] { return preferences_->SelectedDescriptionSet(); };
  // One journal in the program: the library shows the readings the Journal page reads.
  sources.journal = [this]() -> const Journal& { return BuiltJournalPage()->UpToDateJournal(); };
  library_ = new CardLibraryDialog(std::move(sources), this);
  connect(BuiltJournalPage(), &JournalPage::JournalChanged, library_,
          [this] { Guarded(library_, [this] { library_->JournalChanged(); }); });
  OnUserAction(library_, &CardLibraryDialog::ReadingChosen, this, &MainWindow::LoadReading);
  OnUserAction(library_, &CardLibraryDialog::EditDescription, this,
               &MainWindow::EditCardDescription);
  OnUserAction(library_, &CardLibraryDialog::DailyCardClicked, this,
               &MainWindow::ButtonDailyCardClick);
  OnUserAction(library_, &CardLibraryDialog::PracticeClicked, this,
               &MainWindow::ButtonPracticeClick);
  OnUserAction(library_, &CardLibraryDialog::ImportMeaningsClicked, this,
               &MainWindow::ButtonImportMeaningsClick);
  OnUserAction(library_, &CardLibraryDialog::ExportMeaningsClicked, this,
               &MainWindow::ButtonExportMeaningsClick);
  return library_;
}

void MainWindow::BuildCardLibrary() {
  // The tab row is full at the window's width in the longer languages: the library's way in is a
  // button in its corner, a picture with the caption as its tool tip and accessible name.
  library_action_ = new QAction(ImageListIcon(27), tr("Card &Library"), this);
  library_action_->setObjectName(QStringLiteral("ActionCardLibrary"));
  library_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
  library_action_->setShortcutContext(Qt::WindowShortcut);
  daily_card_action_ = new QAction(tr("&Daily Card"), this);
  daily_card_action_->setObjectName(QStringLiteral("ActionDailyCard"));
  daily_card_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D));
  addAction(library_action_);
  addAction(daily_card_action_);
  OnUserAction(library_action_, &QAction::triggered, this, &MainWindow::OpenCardLibrary);
  OnUserAction(daily_card_action_, &QAction::triggered, this, &MainWindow::ButtonDailyCardClick);
  // The "Cards" menu, before Help: the library and what it offers.
  if (QMenuBar* bar = menuBar()) {
    auto* cards = new QMenu(tr("&Cards"), bar);
    cards->setObjectName(QStringLiteral("MenuCards"));
    cards->addAction(library_action_);
    cards->addAction(daily_card_action_);
    const auto command = [this, cards](const char* name, const QString& text, auto handler) {
      QAction* action = cards->addAction(text);
      action->setObjectName(QString::fromLatin1(name));
      OnUserAction(action, &QAction::triggered, this, handler);
    };
    command("ActionPractice", tr("&Practice…"), &MainWindow::ButtonPracticeClick);
    cards->addSeparator();
    command("ActionImportMeanings", tr("&Import Meanings…"),
            &MainWindow::ButtonImportMeaningsClick);
    command("ActionExportMeanings", tr("&Export Meanings…"),
            &MainWindow::ButtonExportMeaningsClick);
    QMenu* help = bar->findChild<QMenu*>(QStringLiteral("MenuHelp"));
    bar->insertMenu(help ? help->menuAction() : nullptr, cards);
  }

  auto* button = new QToolButton(page_control_);
  button->setObjectName(QStringLiteral("ButtonCardLibrary"));
  button->setDefaultAction(library_action_);
  button->setToolButtonStyle(Qt::ToolButtonIconOnly);
  button->setAutoRaise(true);
  button->setAccessibleName(tr("Card Library"));
  button->setToolTip(
      tr("Card Library (%1)").arg(library_action_->shortcut().toString(QKeySequence::NativeText)));
  page_control_->setCornerWidget(button, Qt::TopRightCorner);
}

void MainWindow::OpenCardLibrary() {
  CardLibrary();
  if (library_->isVisible()) {
    library_->Refresh();
  } else {
    library_->show();
  }
  library_->raise();
  library_->activateWindow();
}

void MainWindow::ButtonDailyCardClick() {
  OpenCardLibrary();
  const std::set<std::string> names = DailySpreadNames(app_.Root());
  const Journal& journal = library_->RefreshedJournal();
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
    if (fallen.card > 0) library_->ShowCard(fallen.card);
    library_->SetStatus(tr("Today's card is drawn already: %1.").arg(card_text(fallen)));
    return;
  }
  DeckOptions options = preferences_->GatherDeckOptions();
  options.major_only = options.minor_only = options.blanks = options.repeat = false;
  options.all_cards = true;
  const std::time_t now = std::time(nullptr);
  const ShuffleResult shuffle = ShuffleCards(options, static_cast<std::uint32_t>(now));
  const std::string spread_file = DailySpreadFile(app_.Root(), ToBytes(InterfaceLanguage()));
  DealInputs inputs;
  inputs.spread_document = ReadLinesFile(spread_file);
  inputs.spread_name = RemoveAll(spread_file.substr(spread_file.rfind('/') + 1), ".srml");
  inputs.person = new_spread_->Person();
  inputs.date_pattern = preferences_->DatePattern();
  localtime_r(&now, &inputs.local_time);
  inputs.fortune = shuffle.fortune;
  inputs.mirrors = shuffle.mirrors;
  const Lines reading = ComposeSavedReading(inputs);
  const std::string date_text = FormatDateTime(inputs.date_pattern, inputs.local_time);
  const std::string person = Trim(inputs.person);
  const std::string wanted =
      person.empty() ? Trim(RemoveRestrictedSymbols(inputs.spread_name + ", " + date_text))
                     : sibylon::PreviewFileName(preferences_->FileNameTemplate(),
                                                inputs.spread_name, date_text, person);
  const std::string name = FreeEntryName(DatabaseFolder(), wanted);
  WriteLinesFile(ReadingFile(DatabaseFolder(), name), reading);
  ReadDatabaseList();
  database_page_->UpdateRemoveAllLock();
  library_->Refresh();
  const FallenCard fallen{StrToInt(shuffle.fortune.front()), shuffle.mirrors.front()};
  if (fallen.card > 0) library_->ShowCard(fallen.card);
  library_->SetStatus(tr("Your card for today: %1. It is stored in the Database as \"%2\".")
                          .arg(card_text(fallen), ToQString(name)));
}

void MainWindow::ButtonPracticeClick() {
  OpenCardLibrary();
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
  auto* dialog = new PracticeDialog(library_->PracticePath(), std::move(content), library_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &PracticeDialog::ProgressChanged, library_,
          [this] { Guarded(library_, [this] { library_->ShowProgress(); }); });
  dialog->open();
}

void MainWindow::ButtonImportMeaningsClick() {
  const QString path = FileDialog::OpenFileName(CardLibrary(), tr("Import Meanings"),
                                                FileDialog::InDocuments(QString()),
                                                tr("Meanings files (*.toml);;All files (*)"));
  if (path.isEmpty()) return;
  const ImportedMeanings meanings = ReadEsotericaMeanings(ToBytes(path));
  const std::string folder = app_.Path(kDescriptionsFolder);
  std::string wanted = Trim(RemoveRestrictedSymbols(meanings.source.name));
  if (wanted.empty()) wanted = ToBytes(tr("Imported meanings"));
  const std::string name = FreeEntryName(folder, wanted);
  WriteLinesFile(folder + name + ".srml", MeaningsDescriptionSet(meanings));
  // The new set is the one readings and the library use from now on, as the user can see at once.
  FillDescriptionSetList();
  preferences_->SelectDescriptionSet(name);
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

void MainWindow::ButtonExportMeaningsClick() {
  const auto set = preferences_->SelectedDescriptionSet();
  if (!set) throw ListIndexOutOfBounds(-1);
  const QString path = FileDialog::SaveFileName(
      CardLibrary(), tr("Export Meanings"), FileDialog::InDocuments(ToQString(*set + ".toml")),
      tr("Meanings files (*.toml)"), QStringLiteral("toml"));
  if (path.isEmpty()) return;
  const Lines lines = ReadLinesFile(app_.Path(kDescriptionsFolder) + *set + ".srml");
  SaveToFile(ToBytes(path), EsotericaOfDescriptionSet(lines, *set, ToBytes(InterfaceLanguage())));
  library_->SetStatus(
      tr("The description set \"%1\" is written to \"%2\".").arg(ToQString(*set), path));
}

void MainWindow::EditCardDescription(int card) {
  page_control_->setCurrentIndex(kEditors);
  editor_pages_->setCurrentWidget(descriptions_editor_);
  BringToFront();
  descriptions_editor_->ShowCard(card);
}

}  // namespace sibylon
