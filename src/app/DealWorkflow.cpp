// The main window's part of dealing: the spread list and its preview, the card titles, the
// shuffle and the deal, from the click to the composed reading.

#include <QPushButton>
#include <algorithm>
#include <ctime>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "base/CodePage.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "deck/CardCatalogue.h"
#include "deck/CardEntry.h"
#include "deck/ShuffleCards.h"
#include "deckimport/DeckInfo.h"
#include "deckimport/DeckNames.h"
#include "reading/DeckList.h"
#include "reading/SpreadPreview.h"
#include "srml/DateTimeFormat.h"
#include "srml/SavedReading.h"
#include "srml/SpreadDefinition.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/editors/DescriptionsEditorPage.h"
#include "ui/editors/SpreadEditorPage.h"
#include "ui/editors/TitlesEditorPage.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/settings/InterfaceLanguage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/EnterCardsDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/LanguageInUse.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void MainWindow::ConnectHandlers() {
  OnUserAction(new_spread_, &NewSpreadPage::ShuffleClicked, this, &MainWindow::ButtonShuffleClick);
  OnUserAction(new_spread_, &NewSpreadPage::DealClicked, this, &MainWindow::ButtonDealClick);
  OnUserAction(new_spread_, &NewSpreadPage::ShuffleAndDealClicked, this, &MainWindow::Button2Click);
  OnUserAction(new_spread_, &NewSpreadPage::SpreadClicked, this, &MainWindow::ListBox3Click);
  OnUserAction(new_spread_, &NewSpreadPage::EnterCardsClicked, this,
               &MainWindow::ButtonEnterCardsClick);
  OnUserAction(findChild<QPushButton*>(QStringLiteral("Button7")), &QPushButton::clicked, this,
               &MainWindow::Button7Click);
  OnUserAction(spread_editor_, &SpreadEditorPage::SpreadsChanged, this, &MainWindow::SpreadsEdited);
  OnUserAction(titles_editor_, &TitlesEditorPage::SaveCustomClicked, this,
               &MainWindow::Button3Click);
  OnUserAction(titles_editor_, &TitlesEditorPage::SetChosen, this, &MainWindow::TitleChoiceClicked);
}

SectionSources MainWindow::Sources() const {
  SectionSources sources;
  sources.app_folder = app_.Root();
  sources.selected_spread = new_spread_->SelectedSpread();
  sources.selected_description_set = preferences_->SelectedDescriptionSet();
  sources.held_reading = &session_.HeldReading();
  return sources;
}

void MainWindow::RefreshSpreadList() {
  const std::string folder = app_.Path(kSpreadsFolder);
  std::vector<std::string> names = SpreadNames(folder);
  const std::set<std::string> hidden = OtherLanguagesHidden(kSpreadsFolder);
  std::erase_if(names, [&](const std::string& name) { return hidden.count(name) != 0; });
  new_spread_->SetSpreads(names);
  new_spread_->MarkConflicts(ConflictedEntries(folder));
}

void MainWindow::SpreadsEdited() {
  const std::optional<std::string> chosen = new_spread_->SelectedSpread();
  const int chosen_row = new_spread_->SelectedRow();
  RefreshSpreadList();
  const std::optional<std::string>& saved = spread_editor_->SavedSpread();
  const bool selected =
      (saved && new_spread_->SelectSpread(RemoveAll(*saved + ".srml", ".srml"))) ||
      (chosen && new_spread_->SelectSpread(*chosen));
  if (!selected && chosen_row >= 0) {
    new_spread_->SelectRow(std::min(chosen_row, new_spread_->SpreadCount() - 1));
  }
  // As a click on the spread would: its preview, the deal buttons, the deck choice.
  if (new_spread_->SelectedSpread()) {
    ListBox3Click();
  } else {
    new_spread_->UpdateDealButtons();
  }
}

void MainWindow::FillDeckList() {
  card_decks_->SetDecks(DeckListFromFolders(ListSubfolders(app_.Path(kCardsFolder))));
}

void MainWindow::ListBox3Click() {
  ActionLSDExecute();
  new_spread_->UpdateDealButtons();
  AdjustDeckChoice();
}

void MainWindow::ActionLSDExecute() {
  const auto spread = new_spread_->SelectedSpread();
  if (!spread) return;
  const Lines description = SectionReader(Sources(), "CSS", "DESCRIPTION");
  const std::string path = app_.Path(kXFilesFolder) + "tmp0.srml";
  WritePageFile(path, SpreadPreviewPage(*spread, description, preferences_->CodePage()));
  new_spread_->ShowPreview(path);
}

void MainWindow::AdjustDeckChoice() {
  if (!new_spread_->SelectedSpread()) return;
  preferences_->AdjustDeckChoice(SpreadCardCount(SourceLines(Sources(), "CSS")));
}

void MainWindow::ButtonShuffleClick() { Shuffle(); }

void MainWindow::RunShuffleCards() {
  session_.Shuffle(preferences_->GatherDeckOptions(),
                   static_cast<std::uint32_t>(std::time(nullptr)));
}

void MainWindow::Shuffle() {
  RunShuffleCards();
  new_spread_->ShowShuffled(session_.CountShuffle());
}

void MainWindow::Button7Click() { RunShuffleCards(); }

void MainWindow::ButtonDealClick() { Deal(); }

// A shuffle that fails deals nothing.
void MainWindow::Button2Click() {
  Shuffle();
  Deal();
}

std::string MainWindow::SelectedDeckFolder(const char* separator) const {
  const auto deck = card_decks_->SelectedDeck();
  if (!deck) throw ListIndexOutOfBounds(-1);
  return app_.Root() + "cards" + separator + *deck + "/";
}

void MainWindow::Deal() {
  session_.ResetShuffleCount();
  new_spread_->ShowDealt();
  DealCards(session_.LatestShuffle(), session_.LatestShuffleFrom());
}

void MainWindow::DealCards(const ShuffleResult& cards, DealtFrom from) {
  Action2Execute();
  if (EnsureDeckSelected()) Action3CardDeckExecute();
  std::string deck_folder = SelectedDeckFolder("/");

  const auto spread = new_spread_->SelectedSpread();
  if (!spread) throw ListIndexOutOfBounds(-1);
  DealInputs inputs;
  inputs.spread_name = *spread;
  inputs.person = new_spread_->Person();
  inputs.date_pattern = preferences_->DatePattern();
  // One reading of the clock for the whole deal: the reading's date and its file name agree, also
  // across the turn of a minute.
  const std::tm now = Now();
  inputs.local_time = now;
  inputs.question_lines = new_spread_->QuestionLines();
  inputs.spread_document = SourceLines(Sources(), "CSS");
  inputs.deck = card_decks_->SelectedDeck().value_or(std::string());
  // A deal that fails anywhere up to the written page keeps the previous reading (ReadingSession).
  inputs.fortune = cards.fortune;
  inputs.mirrors = cards.mirrors;
  inputs.dealt_from = from;
  session_.Deal(std::move(inputs), std::move(deck_folder), GatherPageSettings());
  PreviewFileNameAt(now);
  ShowReading(preferences_->FileNamePreview());
}

void MainWindow::ButtonEnterCardsClick() {
  const auto spread = new_spread_->SelectedSpread();
  if (!spread) throw ListIndexOutOfBounds(-1);
  SpreadPositions positions = ReadSpreadPositions(SourceLines(Sources(), "CSS"));
  CardEntrySpread entry;
  entry.name = *spread;
  const DeckOptions options = preferences_->GatherDeckOptions();
  entry.deck = EntryDeckOf(options);
  CheckDeckCovers(entry.deck, static_cast<int>(positions.places.size()));
  entry.meanings = std::move(positions.meanings);
  entry.places = std::move(positions.places);
  entry.titles = ComposeCardTitleList(titles_editor_->Texts());
  // The deck of the reading speaks for itself: the numbers on its faces, its own card names; the
  // program's titles in its other languages find the cards too.
  EnsureDeckSelected();
  if (const auto deck = card_decks_->SelectedDeck()) {
    const std::string folder = app_.Path(kCardsFolder) + *deck + "/";
    entry.numbering = NumberingOf(ReadDeckInfo(folder));
    const std::map<std::string, CardNames> names = ReadDeckCardNames(folder);
    for (const auto& [language, cards] : names) {
      for (int card = 1; card < kCardCount; ++card) {
        const std::string& name = cards[static_cast<std::size_t>(card)];
        if (!name.empty()) entry.more[static_cast<std::size_t>(card)].push_back(name);
      }
    }
    const CardNames shown = CardNamesFor(names, {ToBytes(InterfaceLanguage())});
    entry.deck_names.assign(shown.begin(), shown.end());
  }
  for (const auto& [language, titles] : ShippedTitles()) {
    const CardTitleList other = ComposeCardTitleList(titles);
    for (int card = 0; card < kCardCount; ++card) {
      entry.more[static_cast<std::size_t>(card)].push_back(other[static_cast<std::size_t>(card)]);
    }
  }
  // The cards are dealt as a shuffle's would be, from the spread as it is when OK is pressed. If
  // its file changed meanwhile to another number of positions, a deal would drop cards the user
  // entered (or miss some): it says so instead, and the dialog keeps the cards.
  const int entered = static_cast<int>(entry.places.size());
  auto* dialog = new EnterCardsDialog(
      std::move(entry),
      [this, entered, name = *spread, from = DealtFromOptions(options)](const ShuffleResult& laid) {
        const int now = SpreadCardCount(SourceLines(Sources(), "CSS"));
        if (now != entered) {
          throw AppError(ToBytes(tr("The spread \"%1\" has %2 positions now, and %3 cards were "
                                    "entered; nothing was dealt. Cancel, and enter the cards "
                                    "again")
                                     .arg(ToQString(name))
                                     .arg(now)
                                     .arg(entered)));
        }
        DealCards(laid, from);
      },
      this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void MainWindow::Action1Execute() {
  const char* file = titles_editor_->CustomChosen() ? "custom.txt" : "default.txt";
  TitleSet texts = titles_editor_->Texts();
  try {
    LoadTitleSet(app_.Path(kTitlesFolder) + file, texts);
  } catch (...) {
    titles_editor_->SetTexts(texts);  // the fields read before the missing line stay assigned
    throw;
  }
  titles_editor_->SetTexts(texts);
}

void MainWindow::Action2Execute() {
  session_.SetTitles(ComposeCardTitleList(titles_editor_->Texts()));
  descriptions_editor_->SetCardTitles(session_.Titles());
}

void MainWindow::TitleChoiceClicked() {
  Action1Execute();
  Action2Execute();
}

void MainWindow::Button3Click() {
  SaveTitleSet(app_.Path(kTitlesFolder) + "custom.txt", titles_editor_->Texts());
}

}  // namespace sibylon
