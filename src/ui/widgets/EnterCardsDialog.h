#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "deck/CardEntry.h"
#include "deck/CardSearch.h"
#include "deck/CardTitles.h"
#include "srml/SpreadDefinition.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableWidget;

namespace sibylon {

class CardTableSketch;

// What the dialog shows of a spread and of the deck.
struct CardEntrySpread {
  std::string name;
  std::vector<std::string> meanings;             // one per position ("" where the spread has none)
  std::vector<std::optional<CardPlace>> places;  // where each lies on the card table, if readable
  EntryDeck deck;
  CardTitleList titles;  // the titles of the title list in use
  // One card with a label of the user's, added to a stored reading ("Add Card…"): the dialog asks
  // for the label instead of showing the positions.
  bool labelled = false;
  // How the faces of the deck of the reading are numbered, and what else its cards are called
  // (the deck's own names, the titles of the program's other languages).
  DeckNumbering numbering = DeckNumbering::kProgram;
  CardSearch::PerCard more;
  std::vector<std::string> deck_names;  // per card, the deck's own name in the language shown
};

// "Enter Cards": the cards of a reading laid with a deck of the user's own, position by position.
// A card is found by typing part of its title (or of another name it goes by, the deck's own name
// among them), the number printed on it or its suit (CardSearch); the arrows choose among the
// cards found and Enter lays the chosen one and goes on to the next position. Reversed is offered
// only where the deck has reversed cards; a card already laid is offered again only where cards
// repeat. OK is enabled once every position holds a card, and hands the cards to `deal`; a deal
// that fails keeps the dialog open with the cards as they are.
class EnterCardsDialog : public QDialog {
  Q_OBJECT

 public:
  using Deal = std::function<void(const ShuffleResult& laid)>;
  EnterCardsDialog(CardEntrySpread spread, Deal deal, QWidget* parent = nullptr);
  // What OK does with the cards laid.
  void SetDeal(Deal deal) { deal_ = std::move(deal); }

  // The cards laid so far, one per position.
  const std::vector<LaidCard>& Laid() const { return laid_; }
  // The position being laid, from 0.
  int CurrentPosition() const { return current_; }
  void SetCurrentPosition(int position);
  // The cards the chooser offers now for the text typed, in the order shown.
  std::vector<int> FoundCards() const;
  // The label typed (a labelled dialog only).
  QString Label() const;

  void accept() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FindCards();
  void LayChosenCard();
  void ReversedToggled(bool on);
  void ShowPositions();
  void ShowChosen();  // a labelled dialog: the card chosen, under the label
  QString CardText(const LaidCard& laid) const;

  CardEntrySpread spread_;
  Deal deal_;
  std::vector<LaidCard> laid_;
  int current_ = 0;
  std::optional<CardSearch> search_;

  QTableWidget* positions_ = nullptr;  // EnterCardsPositions
  CardTableSketch* sketch_ = nullptr;  // EnterCardsTable
  QLabel* position_ = nullptr;         // EnterCardsPosition
  QLineEdit* card_ = nullptr;          // EnterCardsCard
  QListWidget* found_ = nullptr;       // EnterCardsFound
  QCheckBox* reversed_ = nullptr;      // EnterCardsReversed
  QLineEdit* label_ = nullptr;         // EnterCardsLabel
  QDialogButtonBox* buttons_ = nullptr;
};

}  // namespace sibylon
