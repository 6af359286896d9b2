/*
 * Runs a flash-card drill over tarot card meanings, with the questions picked from practice
 * progress read once from `progress_path_` and kept in memory. Three combo boxes choose the cards,
 * the sides and whether a card is shown by picture or by name; Ask asks progress_ for the next due
 * question and stores it in asked_. Reveal then shows that card's answer and enables the grade
 * buttons. Answer records the grade, writes the whole progress back to disk, emits ProgressChanged
 * and asks again. Reveal and Answer do nothing while asked_ is empty, which is the state when
 * nothing is due.
 */
#include "ui/library/PracticeDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "deck/CardCatalogue.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/widgets/CardGroupName.h"
#include "ui/widgets/Guard.h"

namespace sibylon {

PracticeDialog::PracticeDialog(std::string progress_path, PracticeContent content, QWidget* parent)
    : QDialog(parent), progress_path_(std::move(progress_path)), content_(std::move(content)) {
  setObjectName(QStringLiteral("LibraryPractice"));
  setWindowTitle(tr("Practice"));
  setAccessibleName(tr("Practice"));
  resize(520, 520);
  // Read once here; every later call works on this copy, which Answer writes back after each
  // grade.
  progress_ = ReadPracticeProgress(progress_path_);

  auto* layout = new QVBoxLayout(this);
  auto* choices = new QFormLayout;
  cards_ = new QComboBox(this);
  cards_->setObjectName(QStringLiteral("LibraryPracticeCards"));
  // Cards() casts the current index straight to PracticeCards, so this order is the mapping: index
  // 0 is all cards, 1 the major group, then wands, cups, swords and coins.
  cards_->addItem(tr("All cards"));
  for (const CardGroup group : {CardGroup::kMajor, CardGroup::kWands, CardGroup::kCups,
                                CardGroup::kSwords, CardGroup::kCoins}) {
    cards_->addItem(GroupName(group));
  }
  sides_ = new QComboBox(this);
  sides_->setObjectName(QStringLiteral("LibraryPracticeSides"));
  // Sides() casts the index the same way: 0 upright, 1 reversed, 2 both.
  sides_->addItems({tr("Upright"), tr("Reversed"), tr("Upright and reversed")});
  show_ = new QComboBox(this);
  show_->setObjectName(QStringLiteral("LibraryPracticeShow"));
  // Ask treats index 1 as showing the card by name.
  show_->addItems({tr("The picture"), tr("The name")});
  choices->addRow(tr("&Cards:"), cards_);
  choices->addRow(tr("&Sides:"), sides_);
  choices->addRow(tr("S&how:"), show_);
  cards_->setAccessibleName(tr("Cards"));
  sides_->setAccessibleName(tr("Sides"));
  show_->setAccessibleName(tr("Show"));
  layout->addLayout(choices);

  auto* question_row = new QHBoxLayout;
  picture_ = new QLabel(this);
  picture_->setObjectName(QStringLiteral("LibraryPracticePicture"));
  // Ask scales each picture to fit this fixed box, keeping its proportions.
  picture_->setFixedSize(110, 170);
  picture_->setAlignment(Qt::AlignCenter);
  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("LibraryPracticeQuestion"));
  question_->setWordWrap(true);
  QFont big = question_->font();
  big.setPointSize(big.pointSize() + 2);
  question_->setFont(big);
  question_row->addWidget(picture_);
  question_row->addWidget(question_, 1);
  layout->addLayout(question_row);

  answer_ = new QTextBrowser(this);
  answer_->setObjectName(QStringLiteral("LibraryPracticeAnswer"));
  answer_->setAccessibleName(tr("Answer"));
  answer_->setTabChangesFocus(true);
  layout->addWidget(answer_, 1);

  reveal_ = new QPushButton(tr("&Reveal"), this);
  reveal_->setObjectName(QStringLiteral("ButtonReveal"));
  reveal_->setAccessibleName(tr("Reveal"));
  grades_ = new QWidget(this);
  auto* grade_row = new QHBoxLayout(grades_);
  grade_row->setContentsMargins(0, 0, 0, 0);
  // Each grade button's object name, caption and grade; Reveal finds "ButtonGood" by this object
  // name to give it focus.
  const struct {
    const char* name;
    QString caption;
    PracticeGrade grade;
  } grades[] = {{"ButtonAgain", tr("&Again"), PracticeGrade::kAgain},
                {"ButtonHard", tr("&Hard"), PracticeGrade::kHard},
                {"ButtonGood", tr("&Good"), PracticeGrade::kGood},
                {"ButtonEasy", tr("&Easy"), PracticeGrade::kEasy}};
  for (const auto& grade : grades) {
    auto* button = new QPushButton(grade.caption, grades_);
    button->setObjectName(QString::fromLatin1(grade.name));
    // The mnemonic marker is dropped for screen readers, so "&Again" becomes "Again".
    button->setAccessibleName(QString(grade.caption).remove(QLatin1Char('&')));
    grade_row->addWidget(button);
    // The grade is copied into the lambda by value because this table is local to the constructor
    // and is gone when the button is clicked.
    const PracticeGrade value = grade.grade;
    connect(button, &QPushButton::clicked, this,
            [this, value] { Guarded(this, [&] { Answer(value); }); });
  }
  counts_ = new QLabel(this);
  counts_->setObjectName(QStringLiteral("LibraryPracticeProgress"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(reveal_);
  buttons->addWidget(grades_, 1);
  layout->addLayout(buttons);
  layout->addWidget(counts_);

  connect(reveal_, &QPushButton::clicked, this, &PracticeDialog::Reveal);
  for (QComboBox* choice : {cards_, sides_, show_}) {
    // activated is emitted only for the user's choice, and each new choice replaces the current
    // question with one drawn from the new selection.
    connect(choice, &QComboBox::activated, this, &PracticeDialog::Ask);
  }
  // The first question is already in place when the dialog opens.
  Ask();
}

PracticeCards PracticeDialog::Cards() const {
  return static_cast<PracticeCards>(cards_->currentIndex());
}

PracticeSides PracticeDialog::Sides() const {
  return static_cast<PracticeSides>(sides_->currentIndex());
}

void PracticeDialog::Ask() {
  // The day is read once so that Next and Due count against the same day.
  const std::int64_t today = Today();
  asked_ = progress_.Next(Cards(), Sides(), today);
  answer_->clear();
  // Grading stays off until Reveal, so a question cannot be graded before its answer has been
  // shown.
  grades_->setEnabled(false);
  counts_->setText(tr("Learned: %1. Due today: %2.")
                       .arg(progress_.Learned(Cards(), Sides()))
                       .arg(progress_.Due(Cards(), Sides(), today)));
  // With nothing due, Reveal is disabled and the grades are already off, so the dialog rests until
  // another choice is made.
  if (!asked_) {
    picture_->clear();
    question_->setText(
        tr("Nothing more is due today in this choice. Come back tomorrow, or "
           "choose other cards."));
    reveal_->setEnabled(false);
    return;
  }
  reveal_->setEnabled(true);
  const bool by_name = show_->currentIndex() == 1;
  // In name mode the pixmap is left null, so the label is cleared and the card's title goes into
  // the question text below; the same happens when the card has no picture.
  const QPixmap pixmap = by_name ? QPixmap() : content_.picture(asked_->card, asked_->reversed);
  if (pixmap.isNull()) {
    picture_->clear();
  } else {
    picture_->setPixmap(
        pixmap.scaled(picture_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  const QString what =
      asked_->reversed ? tr("What does it mean reversed?") : tr("What does it mean upright?");
  // With a picture shown this reads only "What does it mean upright?"; otherwise it reads
  // "<title>", a blank line, then the question.
  question_->setText(by_name || pixmap.isNull()
                         ? QStringLiteral("%1\n\n%2").arg(content_.title(asked_->card), what)
                         : what);
  picture_->setAccessibleName(by_name ? QString() : tr("The card to name"));
  reveal_->setFocus();
}

void PracticeDialog::Reveal() {
  if (!asked_) return;
  // The title is escaped, while the answer text is inserted as HTML unchanged.
  answer_->setHtml(QStringLiteral("<h3>%1</h3>%2")
                       .arg(content_.title(asked_->card).toHtmlEscaped(),
                            content_.answer(asked_->card, asked_->reversed)));
  grades_->setEnabled(true);
  // Focus moves to Good, so a key press accepts the middle grade.
  grades_->findChild<QPushButton*>(QStringLiteral("ButtonGood"))->setFocus();
}

void PracticeDialog::Answer(PracticeGrade grade) {
  if (!asked_) return;
  // The grade is recorded and saved before the next question is asked, so the progress on disk is
  // current after every answer.
  progress_.Grade(*asked_, grade, Today());
  SavePracticeProgress(progress_path_, progress_);
  emit ProgressChanged();
  Ask();
}

}  // namespace sibylon
