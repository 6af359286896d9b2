/*
 * Makes the titles editor's controls when the page is first shown and moves the title texts and
 * the set choice between held members and those controls. Until Build runs, texts_, custom_ and
 * alternatives_ hold everything, and Texts, SetText, ChooseSet, CustomChosen and
 * FillTitleAlternatives work on them alone. Build lays out four group boxes, gives each field its
 * label, then fills the fields from texts_ and adds the alternatives if they were asked for
 * earlier. Built() tests save_custom_, which Build sets, so a second Build or show does nothing.
 */
#include "ui/editors/TitlesEditorPage.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/widgets/DeferredPage.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// Indices outside both ranges become one-line edits; Build uses edits_[kDivider] directly, so
// kDivider must fall outside them.
bool IsDropDown(int index) {
  // The blank and major titles, the suit names and the court ranks (m11..m14) offer alternatives.
  const bool court_rank = index >= kFirstRankWord + 10 && index < kDivider;
  return index < kFirstSuitName + 4 || court_rank;
}

QString LabelName(int number) { return QStringLiteral("Label%1").arg(number); }

// A field is read by its label; a bare number is read with its group ("Minor Arcans 2").
void LabelField(QLabel* label, QWidget* field, const QGroupBox* group) {
  // The buddy lets the label's shortcut move focus to the field.
  label->setBuddy(field);
  // The suit names and the divider pass no group, so they are named after their label alone.
  if (group) {
    NameAfter(field, {group, label});
  } else {
    NameAfter(field, {label});
  }
}

}  // namespace

TitlesEditorPage::TitlesEditorPage(QWidget* parent) : QWidget(parent), texts_(InitialTitleSet()) {
  setObjectName(QStringLiteral("TabSheet7"));
}

void TitlesEditorPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (Built()) return;
  Build();
  // Made while the page shows: they show with it, laid out before anything is painted.
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    // Children added to a widget that is already shown stay hidden until shown; any child hidden
    // or shown explicitly keeps its state.
    if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) child->show();
  }
  // Sets the geometry now rather than on a later event, so the first paint already has the layout.
  layout()->activate();
}

void TitlesEditorPage::Build() {
  // Build may also be called before the page is ever shown.
  if (Built()) return;
  for (int index = 0; index < kTitleFieldCount; ++index) {
    const char* name = TitleFieldName(index);
    if (IsDropDown(index)) {
      // Each index gets exactly one control, which keeps the one-pointer-per-pair rule that
      // field() and Texts() depend on.
      combos_[index] = NamedComboBox(name, this);
      combos_[index]->setEditable(true);
      // Typed text stays as the field's text and is not added to the list of alternatives.
      combos_[index]->setInsertPolicy(QComboBox::NoInsert);
      combos_[index]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    } else {
      edits_[index] = NamedEdit(name, QString(), this);
    }
  }

  auto field = [this](int index) -> QWidget* {
    return combos_[index] ? static_cast<QWidget*>(combos_[index]) : edits_[index];
  };
  auto label = [this](int number, const QString& text) {
    return NamedLabel(LabelName(number).toLatin1().constData(), text, this);
  };

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);

  // Trumps: t1-t11 in the left column, t12-t22 in the right one, labelled 1..22 (Label23..Label44).
  QGroupBox* majors = NamedGroupBox("GroupBox7", tr("Major Arcans (Trumps)"), this);
  auto* major_grid = new QGridLayout(majors);
  major_grid->setVerticalSpacing(3);
  for (int card = 1; card <= 22; ++card) {
    // Card 11 goes to row 10, column 0; card 12 to row 0, column 2. Fields sit in columns 1 and 3,
    // which the stretches below widen.
    const int row = (card - 1) % 11;
    const int column = card <= 11 ? 0 : 2;
    QLabel* number = label(22 + card, QString::number(card));
    // The label and the field were made as children of the page; they are moved into the group
    // box.
    number->setParent(majors);
    field(card)->setParent(majors);
    LabelField(number, field(card), majors);
    major_grid->addWidget(number, row, column, Qt::AlignRight);
    major_grid->addWidget(field(card), row, column + 1);
  }
  major_grid->setColumnStretch(1, 1);
  major_grid->setColumnStretch(3, 1);
  layout->addWidget(majors, 0, 0);

  QGroupBox* blank = NamedGroupBox("GroupBox8", tr("Empty Card"), this);
  auto* blank_row = new QHBoxLayout(blank);
  QLabel* zero = label(45, QStringLiteral("0"));
  zero->setParent(blank);
  field(0)->setParent(blank);
  LabelField(zero, field(0), blank);
  blank_row->addWidget(zero);
  blank_row->addWidget(field(0), 1);
  layout->addWidget(blank, 1, 0);

  // Ranks: "Ace (1)" Label2, "2".."10" Label3..Label11, "11".."14" Label22, Label21, Label20,
  // Label19.
  QGroupBox* minors = NamedGroupBox("GroupBox6", tr("Minor Arcans"), this);
  auto* minor_grid = new QGridLayout(minors);
  minor_grid->setVerticalSpacing(3);
  // Indexed by rank minus one: rank 11 gets Label22 and rank 14 gets Label19.
  const int rank_labels[14] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 22, 21, 20, 19};
  for (int rank = 1; rank <= 14; ++rank) {
    const QString text = rank == 1 ? tr("Ace (1)") : QString::number(rank);
    QLabel* number = label(rank_labels[rank - 1], text);
    number->setParent(minors);
    // The rank fields follow one another from kFirstRankWord, so rank 1 uses kFirstRankWord
    // itself.
    QWidget* rank_field = field(kFirstRankWord + rank - 1);
    rank_field->setParent(minors);
    LabelField(number, rank_field, minors);
    minor_grid->addWidget(number, rank - 1, 0, Qt::AlignRight);
    minor_grid->addWidget(rank_field, rank - 1, 1);
  }
  const QString elements[4] = {tr("Fire"), tr("Water"), tr("Air"), tr("Earth")};
  for (int suit = 0; suit < 4; ++suit) {
    QLabel* element = label(15 + suit, elements[suit]);
    element->setParent(minors);
    QWidget* suit_field = field(kFirstSuitName + suit);
    suit_field->setParent(minors);
    LabelField(element, suit_field, nullptr);
    // Suits fill rows 0 to 3 and the divider row 5, beside the ranks; row 14, below the last rank,
    // takes the spare height.
    minor_grid->addWidget(suit_field, suit, 3);
    minor_grid->addWidget(element, suit, 2, Qt::AlignRight);
  }
  QLabel* divider_label = label(12, tr("Use special divider"));
  divider_label->setParent(minors);
  edits_[kDivider]->setParent(minors);
  LabelField(divider_label, edits_[kDivider], nullptr);
  edits_[kDivider]->setFixedWidth(40);
  minor_grid->addWidget(divider_label, 5, 2, Qt::AlignRight);
  minor_grid->addWidget(edits_[kDivider], 5, 3, Qt::AlignLeft);
  minor_grid->setColumnStretch(1, 1);
  minor_grid->setColumnStretch(3, 1);
  minor_grid->setRowStretch(14, 1);
  layout->addWidget(minors, 0, 1);

  QGroupBox* save = NamedGroupBox("GroupBox9", tr("Save New Settings"), this);
  // The button above its two options: side by side they need more than the column has.
  auto* save_rows = new QGridLayout(save);
  save_custom_ = NamedButton("Button3", tr("Save Current Set as Custom"), save);
  default_titles_ =
      NamedRadioButton("RadioDefaultCardNames", tr("Default Card Titles"), !custom_, save);
  custom_titles_ =
      NamedRadioButton("RadioCustomCardNames", tr("Custom Card Titles"), custom_, save);
  save_rows->addWidget(save_custom_, 0, 0, 1, 2, Qt::AlignLeft);
  save_rows->addWidget(default_titles_, 1, 0);
  save_rows->addWidget(custom_titles_, 1, 1);
  layout->addWidget(save, 1, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);

  connect(save_custom_, &QPushButton::clicked, this, &TitlesEditorPage::SaveCustomClicked);
  // toggled() is not sent for the option already chosen.
  for (QRadioButton* choice : {default_titles_, custom_titles_}) {
    // Only the button that turns on emits, so one choice gives one SetChosen although both buttons
    // toggle.
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (on) emit SetChosen();
    });
  }
  // Built() is true by now, so SetText writes the held texts into the new controls.
  SetTexts(texts_);
  if (alternatives_) FillTitleAlternatives();
  TakeFocusOrderPlace(this, this);
  emit PageBuilt(this);
}

bool TitlesEditorPage::CustomChosen() const {
  // Before Build, the held choice answers for the radio buttons.
  return Built() ? custom_titles_->isChecked() : custom_;
}

bool TitlesEditorPage::ChooseSet(bool default_titles) {
  if (!Built()) {
    // No change means false, as with the radio buttons.
    if (custom_ == !default_titles) return false;
    custom_ = !default_titles;
    return true;
  }
  QRadioButton* choice = default_titles ? default_titles_ : custom_titles_;
  if (choice->isChecked()) return false;
  // Blocks only the button being checked; the other one, switched off by exclusivity, sends
  // toggled(false), which the lambda ignores.
  const QSignalBlocker quiet(choice);
  choice->setChecked(true);
  return true;
}

TitleSet TitlesEditorPage::Texts() const {
  if (!Built()) return texts_;
  TitleSet texts;
  for (int index = 0; index < kTitleFieldCount; ++index) {
    texts[index] = ToBytes(combos_[index] ? combos_[index]->currentText() : edits_[index]->text());
  }
  return texts;
}

void TitlesEditorPage::SetText(int index, const std::string& text) {
  if (!Built()) {
    // Held until Build puts it in a control.
    texts_[index] = text;
  } else if (combos_[index]) {
    // The edit text changes while the drop-down's list of items stays as it is.
    combos_[index]->setEditText(ToQString(text));
  } else {
    edits_[index]->setText(ToQString(text));
  }
}

void TitlesEditorPage::SetTexts(const TitleSet& texts) {
  for (int index = 0; index < kTitleFieldCount; ++index) SetText(index, texts[index]);
}

void TitlesEditorPage::FillTitleAlternatives() {
  // Set even before Build, which then fills the drop-downs itself.
  alternatives_ = true;
  if (!Built()) return;
  for (const TitleAlternatives& alternatives : TitleAlternativesTable()) {
    QComboBox* combo = combos_[alternatives.field];
    // Entries for fields that are line edits are skipped.
    if (combo == nullptr) continue;
    const QString kept = combo->currentText();  // appending items must not change the text
    // In the interface's language; two alternatives that are one word there are offered once.
    for (const std::string& item : alternatives.items) {
      const QString text = QCoreApplication::translate("TitleAlternatives", item.c_str());
      if (combo->findText(text, Qt::MatchExactly) < 0) combo->addItem(text);
    }
    combo->setEditText(kept);
    // Wide enough for the longest title it offers, however the other columns are laid out.
    combo->setMinimumWidth(combo->sizeHint().width());
  }
}

}  // namespace sibylon
