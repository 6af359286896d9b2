/*
 * Builds the "New Spread" page and turns its clicks into the page's signals. On the left is a
 * fixed-width column with the name, the remember box, the question, Shuffle, Deal, Shuffle and
 * Deal, and Enter Cards; on the right is the spread list with a web preview under it. When the
 * program fills or selects the list itself, it does so under signal blockers, so SpreadClicked
 * only follows the user's own choices. Deal follows a cycle driven from outside: UpdateDealButtons
 * ties the buttons to a selection, ShowShuffled enables Deal, and ShowDealt disables it again. The
 * preview can be held hidden, keeping only the latest path, until ShowHeldPreview loads and shows
 * it. FitSpreadList sizes the list from the page's height whenever the page resizes or the list is
 * refilled.
 */
#include "ui/deck/NewSpreadPage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/ConflictMarks.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The preview's place: blank as the view is before its page has drawn.
class PreviewPlace : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Fills the whole place with the view's blank colour. While HoldPreview keeps the view hidden,
  // its room then looks the same as a view whose page has not drawn yet.
  void paintEvent(QPaintEvent*) override {
    QPainter(this).fillRect(rect(), HtmlView::BlankColor());
  }
};

}  // namespace

NewSpreadPage::NewSpreadPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet2"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  QGroupBox* inputs = NamedGroupBox("GroupBox3", tr("Information for the spread"), this);
  inputs->setFixedWidth(300);  // room for the three deal_ buttons side by side
  auto* column = new QVBoxLayout(inputs);
  name_ = LabeledEdit("LabeledEdit1", tr("Enter Your Name:"), QString(), inputs);
  column->addWidget(EditLabel(name_));
  column->addWidget(name_);
  remember_name_ = NamedCheckBox("CheckBox2", tr("Remember Name"), false, inputs);
  column->addWidget(remember_name_);
  column->addSpacing(6);
  QLabel* question_label = NamedLabel("Label1", tr("Put a Question Before the Cards:"), inputs);
  column->addWidget(question_label);
  question_ = new QPlainTextEdit(inputs);
  question_->setObjectName(QStringLiteral("Memo3"));
  question_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves the focus on instead of being typed into the question, so the tab order set below
  // can reach the spread list.
  question_->setTabChangesFocus(true);
  question_label->setBuddy(question_);
  column->addWidget(question_, 1);
  auto* buttons = new QHBoxLayout;
  shuffle_ = NamedButton("ButtonShuffle", tr("Shuffle"), inputs);
  deal_ = NamedButton("ButtonDeal", tr("Deal"), inputs);
  // Starts disabled, because nothing has been shuffled yet; only ShowShuffled enables it.
  deal_->setEnabled(false);
  shuffle_and_deal_ = NamedButton("Button2", tr("Shuffle and Deal"), inputs);
  shuffle_and_deal_->setDefault(true);
  buttons->addWidget(shuffle_);
  buttons->addWidget(deal_);
  // Stretch factor 1: the combined button takes whatever width the row has to spare.
  buttons->addWidget(shuffle_and_deal_, 1);
  column->addLayout(buttons);
  // A reading laid with the user's own cards takes the same spread and inputs.
  enter_cards_ = NamedButton("ButtonEnterCards", tr("Enter Cards…"), inputs);
  auto* entry = new QHBoxLayout;
  entry->addStretch(1);
  entry->addWidget(enter_cards_);
  column->addLayout(entry);
  layout->addWidget(inputs);

  QGroupBox* choice = NamedGroupBox("GroupBox4", tr("Select a Spread"), this);
  auto* right = new QVBoxLayout(choice);
  spreads_ = NamedList("ListBox3", choice);
  // The design's starting height. FitSpreadList replaces it as soon as the page is sized or the
  // list is filled.
  spreads_->setFixedHeight(150);
  NameAfter(spreads_, {choice});
  conflicts_ =
      new ConflictMarks(spreads_, "ResolveSpreadConflict",
                        tr("Conflict: a sync tool kept another version of this spread beside it."));
  // The marks report a spread by its display text. It goes back to bytes so that it matches the
  // names SetSpreads was given.
  connect(conflicts_, &ConflictMarks::ResolveClicked, this,
          [this](const QString& name) { emit ResolveConflictClicked(ToBytes(name)); });
  right->addWidget(spreads_);
  // The view sits inside a place that paints blank, so hiding the view shows blank rather than the
  // group box.
  auto* preview_place = new PreviewPlace(choice);
  auto* preview_layout = new QVBoxLayout(preview_place);
  preview_layout->setContentsMargins(0, 0, 0, 0);
  preview_ = new HtmlView(preview_place);
  preview_->setObjectName(QStringLiteral("CppWebBrowser2"));
  // Held out of sight, the view keeps its room.
  QSizePolicy policy = preview_->sizePolicy();
  // With this set, hiding the view in HoldPreview does not let the place give up its room to the
  // list above.
  policy.setRetainSizeWhenHidden(true);
  preview_->setSizePolicy(policy);
  preview_layout->addWidget(preview_);
  right->addWidget(preview_place, 1);
  layout->addWidget(choice, 1);

  // Tab follows a reading's flow: who asks, what, which spread, then the deal_.
  QWidget* const order[] = {name_, remember_name_,    question_,    spreads_, shuffle_,
                            deal_, shuffle_and_deal_, enter_cards_, preview_};
  // Starts at 1 so that each neighbouring pair (order[i-1], order[i]) is linked exactly once, from
  // the name field through to the preview.
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);

  connect(shuffle_, &QPushButton::clicked, this, &NewSpreadPage::ShuffleClicked);
  connect(deal_, &QPushButton::clicked, this, &NewSpreadPage::DealClicked);
  connect(shuffle_and_deal_, &QPushButton::clicked, this, &NewSpreadPage::ShuffleAndDealClicked);
  // Fires on every selection change, keyboard moves included. SetSpreads and SelectRow block it,
  // so it only reports the user's choices.
  connect(spreads_, &QListWidget::itemSelectionChanged, this, &NewSpreadPage::SpreadClicked);
  connect(enter_cards_, &QPushButton::clicked, this, &NewSpreadPage::EnterCardsClicked);
}

// Returns the text of the first selected item; the text is the name the list was filled with.
std::optional<std::string> NewSpreadPage::SelectedSpread() const {
  const auto selected = spreads_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return ToBytes(selected.first()->text());
}

std::vector<std::string> NewSpreadPage::QuestionLines() const {
  // HardLines splits on the line breaks the user typed. Wrapping in the editor adds no lines.
  return HardLines(question_->toPlainText());
}

void NewSpreadPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Recomputed on every show, since the selection may have changed while the page was hidden.
  UpdateDealButtons();
}

void NewSpreadPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FitSpreadList();
}

// Finds the nearest QTabWidget above the page and measures how much taller it is than designed.
// The list gets half of that growth, but never more than its rows need and never less than 150.
// Example: a tab widget 639 high gives taller 100, so the list may grow to 200. Eight rows of 20
// pixels with a 1-pixel frame need 162, so the height is max(150, min(200, 162)) = 162. Three rows
// need 62, so it stays at 150. A page shorter than designed gives a negative taller, which max(0,
// …) turns into 150.
void NewSpreadPage::FitSpreadList() {
  constexpr int kDesignedListHeight = 150;
  constexpr int kDesignedPagesHeight = 539;  // the page control's, below the menu bar
  // How much taller the page is than designed: the page control's height beyond its design (the
  // page alone: its own height beyond the design's less a tab bar).
  QWidget* pages = parentWidget();
  while (pages != nullptr && qobject_cast<QTabWidget*>(pages) == nullptr) {
    pages = pages->parentWidget();
  }
  const int taller = pages != nullptr ? pages->height() - kDesignedPagesHeight
                                      : height() - (kDesignedPagesHeight - 24);
  // Every spread in sight where the room allows, no empty space below the last.
  const int rows = spreads_->count();
  // The max keeps the row height at one pixel or more should the size hint come back zero or
  // negative. An empty list takes 0, so only the frame counts and the 150 floor holds.
  const int row_height = rows > 0 ? std::max(1, spreads_->sizeHintForRow(0)) : 0;
  const int needed = rows * row_height + 2 * spreads_->frameWidth();
  const int height = std::max(kDesignedListHeight,
                              std::min(kDesignedListHeight + std::max(0, taller) / 2, needed));
  // Sets the height only when it differs, so a resize that leaves the height unchanged does not
  // fix it again.
  if (spreads_->height() != height) spreads_->setFixedHeight(height);
}

std::string NewSpreadPage::Person() const { return ToBytes(name_->text()); }

void NewSpreadPage::SetPerson(const std::string& name) { name_->setText(ToQString(name)); }

bool NewSpreadPage::RememberName() const { return remember_name_->isChecked(); }

void NewSpreadPage::SetRememberName(bool on) { remember_name_->setChecked(on); }

void NewSpreadPage::SetSpreads(const std::vector<std::string>& names) {
  const QSignalBlocker quiet(spreads_);  // refilling is not a click of the user's
  spreads_->clear();
  for (const std::string& name : names) spreads_->addItem(ToQString(name));
  // Refits because the height the list needs depends on how many rows it now holds.
  FitSpreadList();
}

int NewSpreadPage::SelectedRow() const {
  const auto selected = spreads_->selectedItems();
  // -1 when nothing is selected, the same "none" that SelectRow accepts.
  return selected.isEmpty() ? -1 : spreads_->row(selected.first());
}

void NewSpreadPage::SelectRow(int row) {
  const QSignalBlocker quiet(spreads_);
  spreads_->clearSelection();
  // Any row outside the list, -1 included, becomes -1: no current row and nothing selected.
  // Because the signals are blocked, SpreadClicked does not fire either way.
  spreads_->setCurrentRow(row >= 0 && row < spreads_->count() ? row : -1);
}

int NewSpreadPage::SpreadCount() const { return spreads_->count(); }

void NewSpreadPage::MarkConflicts(const std::set<std::string>& names) {
  std::set<QString> marked;
  for (const std::string& name : names) marked.insert(ToQString(name));
  conflicts_->Mark(marked);
}

bool NewSpreadPage::IsMarkedConflict(const std::string& name) const {
  return conflicts_->IsMarked(ToQString(name));
}

bool NewSpreadPage::SelectSpread(const std::string& name) {
  const auto found =
      spreads_->findItems(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) return false;
  SelectRow(spreads_->row(found.first()));
  return true;
}

void NewSpreadPage::UpdateDealButtons() {
  const bool selected = SelectedSpread().has_value();
  shuffle_and_deal_->setEnabled(selected);
  shuffle_->setEnabled(selected);
  enter_cards_->setEnabled(selected);
  // Deal is only ever disabled here, never enabled. Choosing a spread therefore cannot allow a
  // deal before a shuffle has called ShowShuffled.
  if (!selected) deal_->setEnabled(false);
}

void NewSpreadPage::ShowShuffled(int count) {
  deal_->setEnabled(true);
  // The label shows the count the caller passes, e.g. "Shuffle [3]" after three shuffles.
  shuffle_->setText(tr("Shuffle [%1]").arg(count));
}

void NewSpreadPage::ShowDealt() {
  deal_->setEnabled(false);
  shuffle_->setText(tr("Shuffle"));
}

void NewSpreadPage::ShowPreview(const std::string& path) {
  // While the preview is held, each new path replaces the one kept before; only the last is loaded
  // later.
  if (preview_held_) {
    held_preview_ = path;
    return;
  }
  preview_->Navigate(path);
}

void NewSpreadPage::HoldPreview() {
  preview_held_ = true;
  preview_->hide();
}

void NewSpreadPage::ShowHeldPreview() {
  // exchange reads and clears the flag in one step. Without an earlier HoldPreview, the call does
  // nothing.
  if (!std::exchange(preview_held_, false)) return;
  // Loads the kept page only if one arrived while the preview was held. Emptying the slot means a
  // later hold starts with nothing kept.
  if (held_preview_) preview_->Navigate(*std::exchange(held_preview_, std::nullopt));
  preview_->show();
}

std::map<std::string, QAbstractButton*> NewSpreadPage::CommandButtons() const {
  // The keys are the object names the buttons were given in the constructor.
  return {{"ButtonShuffle", shuffle_},
          {"ButtonDeal", deal_},
          {"Button2", shuffle_and_deal_},
          {"ButtonEnterCards", enter_cards_}};
}

}  // namespace sibylon
