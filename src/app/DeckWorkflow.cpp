// The decks: the deck list and the deck view, importing a deck, exporting one, removing one, what a
// deck says about itself under the deck list, and the deck that stands in for one removed by hand.

#include "app/DeckWorkflow.h"

#include <sys/stat.h>

#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QStatusBar>
#include <map>
#include <optional>
#include <string>

#include "app/TitlesWorkflow.h"
#include "app/WorkflowAction.h"
#include "base/AppError.h"
#include "base/AppFolder.h"
#include "base/CodePage.h"
#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "deck/CardCatalogue.h"
#include "deckimport/DeckExport.h"
#include "deckimport/DeckFolders.h"
#include "deckimport/DeckInfo.h"
#include "deckimport/DeckNames.h"
#include "reading/DeckList.h"
#include "reading/DeckViewPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The height most of a deck's upright pictures have (read from their headers).
int MostCommonHeight(const std::string& deck_folder) {
  std::map<int, int> counts;
  for (int card = 1; card < kCardCount; ++card) {
    const QImageReader reader(
        ToQString(CardPicturePath(deck_folder, "normal", CardNumberText(card))));
    const QSize size = reader.size();
    if (size.isValid()) ++counts[size.height()];
  }
  int height = 0;
  int most = 0;
  for (const auto& [candidate, count] : counts) {
    if (count > most) {
      most = count;
      height = candidate;
    }
  }
  return height;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

DeckWorkflow::DeckWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                           TitlesWorkflow* titles, QObject* parent)
    : QObject(parent),
      app_(app),
      session_(session),
      titles_(titles),
      window_(pages.window),
      card_decks_(pages.card_decks),
      preferences_(pages.preferences) {}

void DeckWorkflow::FillList() {
  card_decks_->SetDecks(DeckListFromFolders(ListSubfolders(app_.Path(kCardsFolder))));
}

void DeckWorkflow::ShowSelectedDeck() {
  EnsureDeckSelected();
  const auto deck = card_decks_->SelectedDeck();
  if (!deck) throw ListIndexOutOfBounds(-1);
  titles_->ComposeTitles();
  const std::string path = app_.Path(kCardsFolder) + "preview.srml";
  WritePageFile(path, DeckViewPage(*deck, session_.Titles(), preferences_->CodePage(),
                                   preferences_->ShowFrames(), InterfaceDeckViewHeadings()));
  card_decks_->ShowDeckView(path);
  ShowDeckInfo(*deck);
}

std::string DeckWorkflow::SelectedDeckFolder(const char* separator) const {
  const auto deck = card_decks_->SelectedDeck();
  if (!deck) throw ListIndexOutOfBounds(-1);
  return app_.Root() + "cards" + separator + *deck + "/";
}

void DeckWorkflow::ImportDeck() { OpenImportDialog(); }

DeckImportDialog* DeckWorkflow::OpenImportDialog() {
  auto* dialog = new DeckImportDialog(app_.Path(kCardsFolder), session_.Titles(), window_,
                                      app_.Path(kXFilesFolder));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  OnWorkflowAction(dialog, &DeckImportDialog::DeckImported, this, &DeckWorkflow::ShowImportedDeck,
                   window_);
  dialog->open();
  return dialog;
}

void DeckWorkflow::ShowImportedDeck(const QString& name) {
  FillList();
  card_decks_->SelectDeck(ToBytes(name));
  ShowSelectedDeck();
}

void DeckWorkflow::ExportDeck() {
  EnsureDeckSelected();
  const auto deck = card_decks_->SelectedDeck();
  if (!deck) throw ListIndexOutOfBounds(-1);
  const QString path = FileDialog::SaveFileName(
      window_, FileKind::kDeck, tr("Export Deck"), ToQString(*deck) + kDeckFileExtension,
      tr("Deck files (*%1)").arg(QLatin1String(kDeckFileExtension)),
      QString::fromLatin1(kDeckFileExtension + 1));
  if (path.isEmpty()) return;
  DeckExport exported;
  exported.deck_folder = app_.Path(kCardsFolder) + *deck + "/";
  exported.deck_name = *deck;
  exported.info = ReadDeckInfo(exported.deck_folder);
  exported.numbering = NumberingOf(exported.info);
  exported.titles = ShippedTitles();
  exported.deck_names = ReadDeckCardNames(exported.deck_folder);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    exported.picture_height = MostCommonHeight(exported.deck_folder);
    SaveToFile(ToBytes(path), DeckFileBytes(exported));
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  StatusConfirmation::Confirm(
      window_, tr("The deck \"%1\" is saved in %2.").arg(ToQString(*deck), path), path);
}

void DeckWorkflow::RemoveDeck() {
  const auto deck = card_decks_->SelectedDeck();
  // Readings need a deck, and the settings remember one (the page disables the button then).
  if (!deck || card_decks_->DeckCount() <= 1) return;
  if (MessageBox::Ask(window_, CardDecksPage::RemoveQuestion(*deck), tr("Remove Deck"),
                      tr("Keep Deck")) != QMessageBox::Yes) {
    return;
  }
  const int row = card_decks_->SelectedRow();
  const int error = RemoveDeckFolder(app_.Path(kCardsFolder), *deck);
  if (error == 0) {
    try {
      RecordDeckSource(app_.Path(kXFilesFolder) + kDeckSourcesFile, *deck, std::string());
    } catch (const AppError&) {
      // A line left for a deck that is gone names nothing the program shows.
    }
  }
  // The list shows what is there now, the neighbour of the removed deck selected and viewed: it
  // is the deck of the next reading and the one the settings remember.
  FillList();
  if (error == 0) {
    card_decks_->SelectRow(row);
  } else {
    card_decks_->SelectDeck(*deck);
  }
  ShowSelectedDeck();
  if (error != 0) {
    throw AppError(ToBytes(CardDecksPage::CannotRemoveText(*deck, error)));
  }
}

void DeckWorkflow::ShowDeckInfo(const std::string& deck) {
  std::optional<DeckInfo> info = ReadDeckInfo(app_.Path(kCardsFolder) + deck + "/");
  // A deck of an older version names its source itself.
  if (info && info->source.empty()) {
    info->source = DeckSourceOf(app_.Path(kXFilesFolder) + kDeckSourcesFile, deck);
  }
  card_decks_->ShowDeckInfo(deck, info);
}

bool DeckWorkflow::EnsureDeckSelected() {
  std::string gone;
  if (const auto selected = card_decks_->SelectedDeck()) {
    if (IsFolder(app_.Path(kCardsFolder) + *selected)) return false;
    gone = *selected;
    FillList();  // it was removed by hand while the program ran
  } else {
    gone = remembered_deck_;
  }
  if (card_decks_->DeckCount() == 0) return false;  // no deck at all: a deal says so as ever
  card_decks_->SelectRow(0);
  const auto taken = card_decks_->SelectedDeck();
  if (!deck_fallback_said_ && taken) {
    deck_fallback_said_ = true;
    const QString text =
        gone.empty() ? tr("No deck was chosen; the deck \"%1\" is used.").arg(ToQString(*taken))
                     : tr("The deck \"%1\" is gone; the deck \"%2\" is used instead.")
                           .arg(ToQString(gone), ToQString(*taken));
    window_->statusBar()->showMessage(text, 30000);
  }
  return true;
}

std::map<std::string, TitleSet> DeckWorkflow::ShippedTitles() const {
  // English is the program's first language, in titles/; every further one has its folder in
  // languages/.
  std::map<std::string, TitleSet> titles;
  auto load = [&titles](const std::string& tag, const std::string& path) {
    TitleSet set = InitialTitleSet();
    try {
      LoadTitleSet(path, set);
      titles[tag] = set;
    } catch (const AppError&) {
    }
  };
  load("en", app_.Path(kTitlesFolder) + "default.txt");
  const std::string languages = app_.Root() + "languages/";
  std::vector<std::string> tags;
  try {
    tags = ListSubfolders(languages);
  } catch (const AppError&) {
  }
  for (const std::string& tag : tags) {
    if (IsLanguageTag(tag)) load(tag, languages + tag + "/titles/default.txt");
  }
  return titles;
}

}  // namespace sibylon
