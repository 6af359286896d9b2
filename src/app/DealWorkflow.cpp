// Dealing: the spread chosen and its preview, the shuffle and the deal, from the click to the
// composed reading.

#include "app/DealWorkflow.h"

#include <QMainWindow>
#include <QPushButton>
#include <algorithm>
#include <ctime>

#include "app/DeckWorkflow.h"
#include "app/OfferedContent.h"
#include "app/ReadingWorkflow.h"
#include "app/TitlesWorkflow.h"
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

DealWorkflow::DealWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                           TitlesWorkflow* titles, DeckWorkflow* decks, ReadingWorkflow* reading,
                           OfferedContent* content, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      session_(session),
      titles_(titles),
      decks_(decks),
      reading_(reading),
      content_(content),
      new_spread_(pages.new_spread),
      preferences_(pages.preferences),
      card_decks_(pages.card_decks),
      titles_editor_(pages.titles_editor),
      spread_editor_(pages.spread_editor) {}

void DealWorkflow::SpreadsEdited() {
  const std::optional<std::string> chosen = new_spread_->SelectedSpread();
  const int chosen_row = new_spread_->SelectedRow();
  content_->RefreshSpreadList();
  const std::optional<std::string>& saved = spread_editor_->SavedSpread();
  const bool selected =
      (saved && new_spread_->SelectSpread(RemoveAll(*saved + ".srml", ".srml"))) ||
      (chosen && new_spread_->SelectSpread(*chosen));
  if (!selected && chosen_row >= 0) {
    new_spread_->SelectRow(std::min(chosen_row, new_spread_->SpreadCount() - 1));
  }
  // As a click on the spread would: its preview, the deal buttons, the deck choice.
  if (new_spread_->SelectedSpread()) {
    SpreadChosen();
  } else {
    new_spread_->UpdateDealButtons();
  }
}

void DealWorkflow::SpreadChosen() {
  ShowSpreadPreview();
  new_spread_->UpdateDealButtons();
  AdjustDeckChoice();
}

void DealWorkflow::ShowSpreadPreview() {
  const auto spread = new_spread_->SelectedSpread();
  if (!spread) return;
  const Lines description =
      SectionReader(CurrentSources(app_, pages_, session_), "CSS", "DESCRIPTION");
  const std::string path = app_.Path(kXFilesFolder) + "tmp0.srml";
  WritePageFile(path, SpreadPreviewPage(*spread, description, preferences_->CodePage()));
  new_spread_->ShowPreview(path);
}

void DealWorkflow::AdjustDeckChoice() {
  if (!new_spread_->SelectedSpread()) return;
  preferences_->AdjustDeckChoice(
      SpreadCardCount(SourceLines(CurrentSources(app_, pages_, session_), "CSS")));
}

void DealWorkflow::RunShuffleCards() {
  session_.Shuffle(preferences_->GatherDeckOptions(),
                   static_cast<std::uint32_t>(std::time(nullptr)));
}

void DealWorkflow::Shuffle() {
  RunShuffleCards();
  new_spread_->ShowShuffled(session_.CountShuffle());
}

void DealWorkflow::ShuffleUncounted() { RunShuffleCards(); }

// A shuffle that fails deals nothing.
void DealWorkflow::ShuffleAndDeal() {
  Shuffle();
  Deal();
}

void DealWorkflow::Deal() {
  session_.ResetShuffleCount();
  new_spread_->ShowDealt();
  DealCards(session_.LatestShuffle(), session_.LatestShuffleFrom());
}

void DealWorkflow::DealCards(const ShuffleResult& cards, DealtFrom from) {
  titles_->ComposeTitles();
  if (decks_->EnsureDeckSelected()) decks_->ShowSelectedDeck();
  std::string deck_folder = decks_->SelectedDeckFolder("/");

  const auto spread = new_spread_->SelectedSpread();
  if (!spread) throw ListIndexOutOfBounds(-1);
  DealInputs inputs;
  inputs.spread_name = *spread;
  inputs.person = new_spread_->Person();
  inputs.date_pattern = preferences_->DatePattern();
  // One reading of the clock for the whole deal: the reading's date and its file name agree, also
  // across the turn of a minute.
  const std::tm now = reading_->Now();
  inputs.local_time = now;
  inputs.question_lines = new_spread_->QuestionLines();
  inputs.spread_document = SourceLines(CurrentSources(app_, pages_, session_), "CSS");
  inputs.deck = card_decks_->SelectedDeck().value_or(std::string());
  // A deal that fails anywhere up to the written page keeps the previous reading (ReadingSession).
  inputs.fortune = cards.fortune;
  inputs.mirrors = cards.mirrors;
  inputs.dealt_from = from;
  session_.Deal(std::move(inputs), std::move(deck_folder), reading_->GatherPageSettings());
  reading_->PreviewFileNameAt(now);
  reading_->ShowReading(preferences_->FileNamePreview());
}

void DealWorkflow::EnterCards() {
  const auto spread = new_spread_->SelectedSpread();
  if (!spread) throw ListIndexOutOfBounds(-1);
  SpreadPositions positions =
      ReadSpreadPositions(SourceLines(CurrentSources(app_, pages_, session_), "CSS"));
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
  decks_->EnsureDeckSelected();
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
  for (const auto& [language, titles] : decks_->ShippedTitles()) {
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
        const int now = SpreadCardCount(SourceLines(CurrentSources(app_, pages_, session_), "CSS"));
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
      pages_.window);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace sibylon
