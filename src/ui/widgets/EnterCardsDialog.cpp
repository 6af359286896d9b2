/*
 * Builds the Enter Cards dialog and keeps `laid_`, one LaidCard per spread position, as the one
 * record of what has been laid. Typing in the card field runs FindCards, which asks the CardSearch
 * made in the constructor for the cards offered at the current position and lists them. Enter,
 * caught by eventFilter, hands the listed choice to LayChosenCard, which stores it and moves on
 * through SetCurrentPosition. Each change to `laid_` is followed by ShowPositions, which rebuilds
 * the table, the sketch and the OK button's state from it. accept passes the laid cards to
 * `deal_`.
 */
#include "ui/widgets/EnterCardsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "deck/CardCatalogue.h"
#include "ui/widgets/CardGroupName.h"
#include "ui/widgets/CardTableSketch.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The number a deck prints on a trump, as it prints it: the program's own, or the traditional one
// in Roman numerals; nothing for the other cards.
QString PrintedNumber(int card, DeckNumbering numbering) {
  // Only cards 1 to 22 carry a printed number; card 0 and every card above 22 get an empty text,
  // which FindCards reads as no trump number.
  if (card < 1 || card > 22) return {};
  // Under the program's numbering the card's own index is its number, so card 14 prints as "14".
  if (numbering == DeckNumbering::kProgram) return QString::number(card);
  // Other numberings: the traditional numbers 0 to 21 are tried in turn for the one
  // TrumpCardOfNumber maps to this card, and its Roman form is returned; if none maps to it, the
  // text stays empty.
  for (int number = 0; number <= 21; ++number) {
    if (TrumpCardOfNumber(number, numbering) != card) continue;
    static const char* const kRoman[] = {
        "0",  "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",
        "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX", "XXI"};
    return QString::fromLatin1(kRoman[number]);
  }
  return {};
}

}  // namespace

EnterCardsDialog::EnterCardsDialog(CardEntrySpread spread, Deal deal, QWidget* parent)
    : QDialog(parent),
      spread_(std::move(spread)),
      deal_(std::move(deal)),
      laid_(spread_.places.size()) {
  setObjectName(QStringLiteral("EnterCardsDialog"));
  setWindowTitle(tr("Enter Cards: %1").arg(ToQString(spread_.name)));
  // Titles and deck names are padded to one entry per card, and meanings to one per position,
  // because FindCards, CardText and ShowPositions index them by card or position without checking
  // their length.
  spread_.titles.resize(kCardCount);
  spread_.meanings.resize(spread_.places.size());
  spread_.deck_names.resize(kCardCount);
  // A copy of the extra names with each card's group name added, so that typing a suit finds all
  // its cards; `spread_.more` itself stays as given.
  CardSearch::PerCard more = spread_.more;
  for (int card = 0; card < kCardCount; ++card) {
    more[static_cast<std::size_t>(card)].push_back(ToBytes(GroupName(GroupOf(card))));
  }
  // Made only after the padding above, since the search is given the padded titles.
  search_.emplace(spread_.titles, spread_.numbering, more);

  auto* layout = new QGridLayout(this);
  positions_ = new QTableWidget(static_cast<int>(laid_.size()), 3, this);
  positions_->setObjectName(QStringLiteral("EnterCardsPositions"));
  positions_->setAccessibleName(tr("Positions"));
  positions_->setHorizontalHeaderLabels({tr("#"), tr("Meaning"), tr("Card")});
  positions_->verticalHeader()->hide();
  positions_->verticalHeader()->setDefaultSectionSize(20);
  positions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  positions_->setSelectionMode(QAbstractItemView::SingleSelection);
  positions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  positions_->setWordWrap(false);
  positions_->setColumnWidth(0, 28);
  positions_->setColumnWidth(1, 170);
  positions_->horizontalHeader()->setStretchLastSection(true);
  layout->addWidget(positions_, 0, 0, 6, 1);

  sketch_ = new CardTableSketch(spread_.places, this);
  sketch_->setObjectName(QStringLiteral("EnterCardsTable"));
  sketch_->setAccessibleName(tr("Card table"));
  layout->addWidget(sketch_, 0, 1, 1, 2);
  position_ = NamedLabel("EnterCardsPosition", QString(), this);
  position_->setWordWrap(true);
  layout->addWidget(position_, 1, 1, 1, 2);
  QLabel* card_label = NamedLabel("EnterCardsCardLabel", tr("Card:"), this);
  card_ = NamedEdit("EnterCardsCard", QString(), this);
  card_->setPlaceholderText(tr("Title, number or suit"));
  card_label->setBuddy(card_);
  layout->addWidget(card_label, 2, 1);
  layout->addWidget(card_, 2, 2);
  found_ = NamedList("EnterCardsFound", this);
  found_->setAccessibleName(tr("Cards found"));
  found_->setFocusPolicy(Qt::ClickFocus);  // the arrows of the card field move in it
  layout->addWidget(found_, 3, 1, 1, 2);
  reversed_ = NamedCheckBox("EnterCardsReversed", tr("&Reversed"), false, this);
  // Hidden for a deck without reversed cards; eventFilter then ignores its mnemonic too, as it
  // checks the box's visibility.
  reversed_->setVisible(spread_.deck.reversed);
  layout->addWidget(reversed_, 4, 1, 1, 2);
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("EnterCardsOk"));
  buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("EnterCardsCancel"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
  layout->addWidget(buttons_, 6, 0, 1, 3);
  layout->setRowStretch(3, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnMinimumWidth(0, 330);

  if (spread_.labelled) {
    // One card with its label: no positions to show.
    setWindowTitle(tr("Add Card"));
    positions_->hide();
    sketch_->hide();
    layout->setColumnMinimumWidth(0, 0);
    layout->setColumnStretch(0, 0);
    QLabel* label_label = NamedLabel("EnterCardsLabelLabel", tr("&Label:"), this);
    label_ = NamedEdit("EnterCardsLabel", QString(), this);
    label_->setPlaceholderText(tr("Clarifier, significator, jumped from the deck…"));
    label_->setAccessibleName(tr("Label"));
    label_label->setBuddy(label_);
    layout->addWidget(label_label, 0, 1);
    layout->addWidget(label_, 0, 2);
    QWidget::setTabOrder(label_, card_);
  }
  // Tab goes from the card field to Reversed, the positions table and then the buttons, not in the
  // grid's placement order.
  QWidget::setTabOrder(card_, reversed_);
  QWidget::setTabOrder(reversed_, positions_);
  QWidget::setTabOrder(positions_, buttons_);
  // The filter takes the arrow, page and Enter keys from the card field; see eventFilter.
  card_->installEventFilter(this);
  connect(buttons_, &QDialogButtonBox::accepted, this, &EnterCardsDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &EnterCardsDialog::reject);
  OnUserAction(card_, &QLineEdit::textChanged, this, &EnterCardsDialog::FindCards);
  OnUserAction(reversed_, &QCheckBox::toggled, this, &EnterCardsDialog::ReversedToggled);
  OnUserAction(positions_, &QTableWidget::currentCellChanged, this,
               [this](int row, int, int, int) { SetCurrentPosition(row); });
  OnUserAction(found_, &QListWidget::itemActivated, this, [this] { LayChosenCard(); });

  // The table is filled before the first position is made current, since SetCurrentPosition
  // selects a cell of it.
  ShowPositions();
  SetCurrentPosition(0);
  resize(spread_.labelled ? 420 : 720, 440);
  if (label_) {
    label_->setFocus();
  } else {
    card_->setFocus();
  }
}

void EnterCardsDialog::ShowChosen() {
  // A labelled dialog shows its one chosen card from the first entry of `laid_`.
  const LaidCard& laid = laid_.front();
  position_->setText(laid.card == LaidCard::kNone ? tr("Type the card, then Enter.")
                                                  : tr("Chosen: %1").arg(CardText(laid)));
}

QString EnterCardsDialog::Label() const { return label_ ? label_->text().trimmed() : QString(); }

std::vector<int> EnterCardsDialog::FoundCards() const {
  std::vector<int> found;
  for (int row = 0; row < found_->count(); ++row) {
    found.push_back(found_->item(row)->data(Qt::UserRole).toInt());
  }
  return found;
}

void EnterCardsDialog::SetCurrentPosition(int position) {
  // An index out of range is ignored, so PageUp at the first position or PageDown at the last does
  // nothing.
  if (position < 0 || position >= static_cast<int>(laid_.size())) return;
  current_ = position;
  const LaidCard& laid = laid_[static_cast<std::size_t>(position)];
  {
    // Blocked so that selecting the row does not come back here through currentCellChanged.
    const QSignalBlocker quiet(positions_);
    positions_->setCurrentCell(position, 0);
  }
  {
    // Blocked so that showing the stored side does not run ReversedToggled and rewrite the card;
    // card 0 is never shown reversed.
    const QSignalBlocker quiet(reversed_);
    reversed_->setChecked(laid.reversed && laid.card != 0);
  }
  const QString meaning = ToQString(spread_.meanings[static_cast<std::size_t>(position)]);
  if (spread_.labelled) {
    ShowChosen();
  } else {
    position_->setText(
        tr("Position %1 of %2: %3").arg(position + 1).arg(laid_.size()).arg(meaning));
  }
  sketch_->SetCurrent(position);
  // Clearing the field would otherwise run FindCards through textChanged; it is run once,
  // explicitly, below.
  const QSignalBlocker quiet(card_);
  card_->clear();
  FindCards();
}

void EnterCardsDialog::FindCards() {
  found_->clear();
  // With no positions there is no current card to index, so the list stays empty.
  if (laid_.empty()) return;
  const std::vector<int> found =
      search_->Find(ToBytes(card_->text()),
                    OfferedCards(spread_.deck, laid_, static_cast<std::size_t>(current_)));
  for (int card : found) {
    QString text = ToQString(spread_.titles[static_cast<std::size_t>(card)]);
    const QString own = ToQString(spread_.deck_names[static_cast<std::size_t>(card)]);
    // The deck's own name is added only when it is set and differs from the title, giving "Title -
    // Own".
    if (!own.isEmpty() && own != text) text += QStringLiteral(" - ") + own;
    const QString number = PrintedNumber(card, spread_.numbering);
    // Then the printed trump number in brackets; under the program's numbering a card that is no
    // trump shows its index instead, so card 40 reads "(40)", while other numberings add nothing
    // for it.
    if (!number.isEmpty()) {
      text += QStringLiteral(" (%1)").arg(number);
    } else if (spread_.numbering == DeckNumbering::kProgram) {
      text += QStringLiteral(" (%1)").arg(card);
    }
    auto* item = new QListWidgetItem(text, found_);
    item->setData(Qt::UserRole, card);
  }
  // The position's own card stays chosen while nothing is typed.
  int chosen = 0;
  const int own = laid_[static_cast<std::size_t>(current_)].card;
  if (card_->text().isEmpty() && own != LaidCard::kNone) {
    // If the own card is not among those found, find returns end, giving an index equal to the
    // size, which the check below turns into row 0. With found {5, 12, 40}, own card 12 gives row
    // 1 and own card 7 gives index 3, so row 0.
    chosen =
        std::max(0, static_cast<int>(std::find(found.begin(), found.end(), own) - found.begin()));
    if (chosen >= found_->count()) chosen = 0;
  }
  if (found_->count() > 0) found_->setCurrentRow(chosen);
}

void EnterCardsDialog::LayChosenCard() {
  const QListWidgetItem* chosen = found_->currentItem();
  // Enter with nothing listed lays nothing.
  if (!chosen) return;
  LaidCard& laid = laid_[static_cast<std::size_t>(current_)];
  laid.card = chosen->data(Qt::UserRole).toInt();
  // Card 0 is never laid reversed, nor any card of a deck without reversed cards, whatever the box
  // shows.
  laid.reversed = laid.card != 0 && spread_.deck.reversed && reversed_->isChecked();
  ShowPositions();
  // On to the next position that holds no card, after this one and then from the start.
  const int count = static_cast<int>(laid_.size());
  // With five positions and current 3 this tries 4, 0, 1, 2 and last 3 itself, which now holds a
  // card, so the loop ends without a move when all are filled.
  for (int step = 1; step <= count; ++step) {
    const int next = (current_ + step) % count;
    if (laid_[static_cast<std::size_t>(next)].card == LaidCard::kNone) {
      SetCurrentPosition(next);
      return;
    }
  }
  // Staying on this position still clears the field and lists its cards again.
  SetCurrentPosition(current_);
  buttons_->button(QDialogButtonBox::Ok)->setFocus();  // every position holds a card: Enter is OK
}

void EnterCardsDialog::ReversedToggled(bool on) {
  LaidCard& laid = laid_[static_cast<std::size_t>(current_)];
  // With no card or card 0 at the position, the toggle changes nothing in `laid_`.
  if (laid.card == LaidCard::kNone || laid.card == 0) return;
  laid.reversed = on;
  ShowPositions();
}

QString EnterCardsDialog::CardText(const LaidCard& laid) const {
  // An empty position shows an empty text in the table and in the chosen line.
  if (laid.card == LaidCard::kNone) return QString();
  QString text = ToQString(spread_.titles[static_cast<std::size_t>(laid.card)]);
  if (laid.reversed) text += tr(" (reversed)");
  return text;
}

void EnterCardsDialog::ShowPositions() {
  std::vector<bool> laid;
  for (std::size_t i = 0; i < laid_.size(); ++i) {
    const int row = static_cast<int>(i);
    // Each row's items are made anew on every call; the table owns them and deletes those they
    // replace.
    positions_->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    // A long meaning is cut short here; the line above the card field shows it whole.
    auto* meaning = new QTableWidgetItem(ToQString(spread_.meanings[i]));
    meaning->setToolTip(meaning->text());
    positions_->setItem(row, 1, meaning);
    positions_->setItem(row, 2, new QTableWidgetItem(CardText(laid_[i])));
    laid.push_back(laid_[i].card != LaidCard::kNone);
  }
  sketch_->SetLaid(laid);
  if (spread_.labelled) ShowChosen();
  // OK is enabled only when every position holds a card, and also with no positions at all, since
  // all_of over nothing is true.
  buttons_->button(QDialogButtonBox::Ok)
      ->setEnabled(std::all_of(laid.begin(), laid.end(), [](bool on) { return on; }));
}

bool EnterCardsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses and shortcut overrides on the card field are handled here; everything else
  // goes to the dialog's own filter.
  if (watched != card_) return QDialog::eventFilter(watched, event);
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) {
    return QDialog::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  // The mnemonic of "Reversed" turns the card over at once, the typing going on in the field.
  const bool turn = reversed_->isVisible() && QKeySequence(key->keyCombination()) ==
                                                  QKeySequence::mnemonic(reversed_->text());
  const int code = key->key();
  // Keys outside this set reach the field as usual, for typing.
  const bool ours = turn || code == Qt::Key_Up || code == Qt::Key_Down || code == Qt::Key_PageUp ||
                    code == Qt::Key_PageDown || code == Qt::Key_Return || code == Qt::Key_Enter;
  if (!ours) return QDialog::eventFilter(watched, event);
  // Accepting the override makes Qt deliver the key to the field as a KeyPress instead of firing a
  // shortcut such as the Reversed mnemonic; that press then comes back through this filter.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // the key comes to the field, not to a shortcut
    return true;
  }
  Guarded(this, [&] {
    if (turn) {
      reversed_->toggle();
    } else if (code == Qt::Key_Up || code == Qt::Key_Down) {
      // The chosen row moves by one and stops at the ends of the list rather than wrapping.
      const int row = found_->currentRow() + (code == Qt::Key_Up ? -1 : 1);
      if (row >= 0 && row < found_->count()) found_->setCurrentRow(row);
    } else if (code == Qt::Key_PageUp || code == Qt::Key_PageDown) {
      SetCurrentPosition(current_ + (code == Qt::Key_PageUp ? -1 : 1));
    } else {
      LayChosenCard();
    }
  });
  // The press is consumed, so the field never sees these keys and Enter does not reach the
  // dialog's default button.
  return true;
}

void EnterCardsDialog::accept() {
  // The dialog closes only when Guarded returns true for the deal; otherwise it stays open with
  // the cards as laid.
  if (Guarded(this, [this] { deal_(LaidCardLists(spread_.deck, laid_)); })) QDialog::accept();
}

}  // namespace sibylon
