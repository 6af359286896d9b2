/*
 * Edits the upright and reversed description of each card in the user's custom description set. A
 * list holds the card titles, and choosing one reads that card's two sections into two text boxes
 * and shows its two pictures from the deck folder that deck_folder_ returns. Save writes both
 * sections back, turning every typed line into a line ending in "<br />". The card number is
 * always the list row plus one, because the titles start at index 1.
 */
#include "ui/editors/DescriptionsEditorPage.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/AppError.h"
#include "base/TextReplace.h"
#include "deck/CardCatalogue.h"
#include "srml/CardDescriptionSet.h"
#include "srml/SectionReader.h"
#include "ui/widgets/Anchors.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/JpegImage.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The scroll bar is always shown, and Tab moves the focus instead of typing a tab.
QPlainTextEdit* Memo(const char* name, QWidget* parent, QRect geometry) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setGeometry(geometry);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setTabChangesFocus(true);
  return memo;
}

QLabel* Picture(const char* name, QWidget* parent, QRect geometry) {
  QLabel* picture = NamedLabel(name, QString(), parent);
  picture->setGeometry(geometry);
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return picture;
}

// A picture scaled down to fit its 90 x 150 frame, keeping its proportions.
void ShowPicture(QLabel* frame, const std::string& path) {
  const QImage image = LoadJpegFile(path);
  frame->setPixmap(QPixmap::fromImage(
      image.scaled(frame->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

// Each typed line is stored with the line-break markup that the reading page shows.
std::vector<std::string> MarkedLines(const QPlainTextEdit* memo) {
  // "Love\nLuck" is stored as the lines "Love<br />" and "Luck<br />".
  std::vector<std::string> lines = HardLines(memo->toPlainText());
  for (std::string& line : lines) line += "<br />";
  return lines;
}

void FillMemo(QPlainTextEdit* memo, const Lines& lines) {
  // Each stored line is appended as its own paragraph. RemoveAll also drops a "<br />" that was
  // typed inside a line.
  for (const std::string& line : lines) memo->appendPlainText(ToQString(RemoveAll(line, "<br />")));
}

}  // namespace

DescriptionsEditorPage::DescriptionsEditorPage(const AppFolder& app,
                                               std::function<std::string()> deck_folder,
                                               QWidget* parent)
    : QWidget(parent), app_(app), deck_folder_(std::move(deck_folder)) {
  setObjectName(QStringLiteral("TabSheet8"));
  cards_ = NamedList("ListBox4", this);
  cards_->setGeometry(3, 3, 182, 459);
  NameAfter(cards_, {this});

  QGroupBox* upright = NamedGroupBox("GroupBox13", tr("Normal Position of the Card"), this);
  upright->setGeometry(191, 3, 582, 182);
  upright_picture_ = Picture("Image1", upright, {11, 20, 90, 150});
  upright_text_ = Memo("Memo6", upright, {112, 20, 461, 150});

  QGroupBox* reversed = NamedGroupBox("GroupBox14", tr("Reversed Card"), this);
  reversed->setGeometry(191, 191, 582, 182);
  reversed_text_ = Memo("Memo8", reversed, {11, 20, 461, 150});
  reversed_picture_ = Picture("Image2", reversed, {483, 20, 90, 150});

  save_ = NamedButton("Button10", tr("Save"), this);
  save_->setGeometry(191, 379, 138, 30);
  save_->setEnabled(false);
  QLabel* note =
      NamedLabel("StaticText1",
                 tr("Note: to use these card's descriptions - You should select \"Custom Card "
                    "Descriptions\" option in the Program Options Page."),
                 this);
  note->setGeometry(191, 415, 450, 30);
  note->setWordWrap(true);

  // As the window grows the card list grows down, the two texts share the height and take the
  // width, the reversed picture keeps to the right edge and the button and note to the bottom.
  auto* anchors = new Anchors(this);
  anchors->Set(cards_, {0, 0, 0, 1});
  anchors->Set(upright, {0, 0, 1, 0.5});
  anchors->Set(upright_text_, {0, 0, 1, 0.5});
  anchors->Set(reversed, {0, 0.5, 1, 1});
  anchors->Set(reversed_text_, {0, 0, 1, 0.5});
  anchors->Set(reversed_picture_, {1, 0, 1, 0});
  anchors->Set(save_, {0, 1, 0, 1});
  anchors->Set(note, {0, 1, 1, 1});

  // A click always shows the card. A row change shows it only while the list has focus, so
  // keyboard moves show cards while changes made by code do not. A row of -1 from a cleared list
  // is skipped.
  OnUserAction(cards_, &QListWidget::itemClicked, this,
               &DescriptionsEditorPage::ShowCardDescription);
  OnUserAction(cards_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && cards_->hasFocus()) ShowCardDescription();
  });
  OnUserAction(save_, &QPushButton::clicked, this, &DescriptionsEditorPage::SaveCardDescription);
}

void DescriptionsEditorPage::SetCardTitles(const std::vector<std::string>& titles) {
  cards_->clear();
  // titles[0] is not listed, so row r holds card r+1.
  for (std::size_t card = 1; card < titles.size(); ++card) cards_->addItem(ToQString(titles[card]));
}

std::optional<int> DescriptionsEditorPage::ChosenCard() const {
  const auto selected = cards_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  // The first selected row is mapped back to its card number.
  return cards_->row(selected.first()) + 1;
}

void DescriptionsEditorPage::ShowCard(int card) {
  // With 78 titles listed, card 79 or card 0 throws before anything changes.
  if (card < 1 || card > cards_->count()) throw ListIndexOutOfBounds(card);
  // The call below shows the card whether or not the row-change handler already did, since that
  // handler depends on the focus.
  cards_->setCurrentRow(card - 1);
  cards_->setFocus();
  ShowCardDescription();
}

void DescriptionsEditorPage::ShowCardDescription() {
  const auto card = ChosenCard();
  if (!card) return;
  // FillMemo appends, so the old texts must go first.
  upright_text_->clear();
  reversed_text_->clear();
  const std::string number = std::to_string(*card);
  // The set file is read on every show, so the texts are always those of the last save.
  const Lines set = ReadLinesFile(app_.Path(kDescriptionsFolder) + kCustomDescriptionSet);
  FillMemo(upright_text_, SectionReader(set, DescriptionSectionName(number, "normal")));
  FillMemo(reversed_text_, SectionReader(set, DescriptionSectionName(number, "reversed")));
  const std::string deck = deck_folder_();
  ShowPicture(upright_picture_, CardPicturePath(deck, "normal", number));
  ShowPicture(reversed_picture_, CardPicturePath(deck, "reversed", number));
  // Save stays disabled until a card has been shown, so it never writes for no card.
  save_->setEnabled(true);
  // The cursor goes back to the start, so a long text shows from its first line.
  upright_text_->moveCursor(QTextCursor::Start);
  reversed_text_->moveCursor(QTextCursor::Start);
}

void DescriptionsEditorPage::SaveCardDescription() {
  const auto card = ChosenCard();
  if (!card) return;
  const std::string number = std::to_string(*card);
  const std::string path = app_.Path(kDescriptionsFolder) + kCustomDescriptionSet;
  // The two sections are replaced one after the other, each as its own write of the file.
  ReplaceDescriptionSection(path, DescriptionSectionName(number, "normal"),
                            MarkedLines(upright_text_));
  ReplaceDescriptionSection(path, DescriptionSectionName(number, "reversed"),
                            MarkedLines(reversed_text_));
}

}  // namespace sibylon
