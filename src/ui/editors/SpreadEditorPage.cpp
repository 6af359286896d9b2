/*
 * Edits spread definitions. A fixed-size card table carries up to kMaxPositions numbered
 * CardPanels that are dragged and snapped, a grid holds each position's meaning, and there are
 * title, description and comment boxes and a list of the .srml files in the spreads folder. The
 * card count lives in applied_count_, which the typed count and the slider both set; only that
 * many positions are saved. Load fills the widgets from the chosen file's sections, and Save
 * builds a SpreadDefinition, writes it and reads the list again. SpreadsChanged tells other parts
 * of the program to read the spreads again, and saved_spread_ holds the title of the last save
 * that succeeded.
 */
#include "ui/editors/SpreadEditorPage.h"

#include <unistd.h>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "base/AppError.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "database/ReadingFileName.h"
#include "editors/CardTableGeometry.h"
#include "srml/ReadingSections.h"
#include "srml/SectionReader.h"
#include "srml/SpreadDefinition.h"
#include "ui/widgets/Anchors.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// A stored text goes back into its editor without the line-break markup.
void FillMemo(QPlainTextEdit* memo, const Lines& lines) {
  // The text is replaced whole rather than appended, so no old text is left behind.
  QStringList text;
  for (const std::string& line : lines) text << ToQString(RemoveAll(line, "<br />"));
  memo->setPlainText(text.join(QLatin1Char('\n')));
}

// The label's buddy is the memo, and the stretch factor of 1 makes the memos share the column's
// spare height.
QPlainTextEdit* LabeledMemo(const char* name, const char* label_name, const QString& caption,
                            QWidget* parent, QVBoxLayout* layout) {
  QLabel* label = NamedLabel(label_name, caption, parent);
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo->setTabChangesFocus(true);
  label->setBuddy(memo);
  layout->addWidget(label);
  layout->addWidget(memo, 1);
  return memo;
}

}  // namespace

CardPanel::CardPanel(int number, QWidget* table) : QFrame(table), number_(number) {
  setObjectName(QStringLiteral("PCard%1").arg(number));
  // Mouse tracking lets moves without a button reach mouseMoveEvent.
  setFixedSize(kCardWidth, kCardHeight);
  setMouseTracking(true);
  setCursor(Qt::SizeAllCursor);
}

void CardPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  // The rectangle shrinks by one pixel so the border stays inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(Qt::black);
  painter.drawText(rect(), Qt::AlignCenter, QString::number(number_));
}

void CardPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = true;
  // grab_ is the pressed point within the card, and raise() draws the dragged card above the
  // others.
  grab_ = event->position().toPoint();
  raise();
}

void CardPanel::mouseMoveEvent(QMouseEvent* event) {
  if (dragging_ && (event->buttons() & Qt::LeftButton)) {
    // The grabbed point stays under the pointer. With grab_ (10,5) and the pointer at (100,80) in
    // the table, the card moves to (90,75).
    move(mapToParent(event->position().toPoint()) - grab_);
    return;
  }
  // Passing over a card with no button held ends a drag at once: the card snaps where it is.
  dragging_ = false;
  // This fires on every move without a button, so the page snaps the card even when the pointer
  // only passes over it.
  emit Released(this);
}

void CardPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  dragging_ = false;
  emit Released(this);
}

SpreadEditorPage::SpreadEditorPage(const AppFolder& app, QWidget* parent)
    : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet11"));

  // The frame's 2-pixel line on each side adds 4 to the table's width and height.
  table_frame_ = new QFrame(this);
  table_frame_->setObjectName(QStringLiteral("PanelCardTable"));
  table_frame_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  table_frame_->setLineWidth(2);
  table_frame_->setGeometry(4, 4, kCardTableWidth + 4, kCardTableHeight + 4);
  table_ = new QLabel(table_frame_);
  table_->setObjectName(QStringLiteral("Image3"));
  table_->setGeometry(2, 2, kCardTableWidth, kCardTableHeight);
  // A panel is made once for every position and placed on the table label, so card places are
  // table pixels. Only position 1 starts visible.
  for (int position = 1; position <= kMaxPositions; ++position) {
    auto* card = new CardPanel(position, table_);
    const CardPlace place = DefaultCardPlace(position);
    card->move(place.left, place.top);
    card->setVisible(position == 1);
    OnUserAction(card, &CardPanel::Released, this, &SpreadEditorPage::SnapCardPanel);
    cards_[static_cast<std::size_t>(position - 1)] = card;
  }

  // Column 0 holds the position number and column 1 its meaning.
  grid_ = new QTableWidget(kMaxPositions, 2, this);
  grid_->setObjectName(QStringLiteral("sg"));
  grid_->setGeometry(4, 317, 410, 148);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(20);
  grid_->horizontalHeader()->setFixedHeight(20);
  grid_->setColumnWidth(0, 20);
  grid_->setColumnWidth(1, 369);
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  NameAfter(grid_, {grid_});

  QWidget* panel6 = NamedPage("Panel6");
  panel6->setParent(this);
  panel6->setGeometry(420, 4, 345, 310);
  auto* column = new QVBoxLayout(panel6);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);
  title_ = LabeledEdit("LESpreadTitle", tr("Spread Title:"), QString(), panel6);
  column->addWidget(EditLabel(title_));
  column->addWidget(title_);
  description_ =
      LabeledMemo("MemoSpreadDescription", "Label55", tr("Spread Description:"), panel6, column);
  comments_ = LabeledMemo("MemoSpreadComments", "Label56", tr("Comments:"), panel6, column);
  auto* count_row = new QHBoxLayout;
  // The count starts at "1" and takes at most two characters.
  typed_count_ = NamedEdit("LEAddCards", QStringLiteral("1"), panel6);
  typed_count_->setMaxLength(2);
  typed_count_->setFixedWidth(30);
  QPushButton* apply = NamedButton("BAddCards", tr("Set Number of Cards"), panel6);
  track_bar_ = new QSlider(Qt::Horizontal, panel6);
  track_bar_->setObjectName(QStringLiteral("TrackBar1"));
  track_bar_->setRange(1, kMaxPositions);
  track_bar_->setPageStep(1);
  NameAfter(typed_count_, {apply});
  NameAfter(track_bar_, {apply});
  count_row->addWidget(typed_count_);
  count_row->addWidget(apply);
  count_row->addWidget(track_bar_, 1);
  column->addLayout(count_row);
  auto* buttons = new QHBoxLayout;
  new_ = NamedButton("BNewCSpread", tr("New"), panel6);
  save_ = NamedButton("BSaveCSpread", tr("Save"), panel6);
  buttons->addWidget(new_);
  buttons->addWidget(save_);
  buttons->addStretch(1);
  column->addLayout(buttons);

  QWidget* panel5 = NamedPage("Panel5");
  panel5->setParent(this);
  panel5->setGeometry(420, 317, 345, 148);
  auto* list_column = new QGridLayout(panel5);
  list_column->setContentsMargins(0, 0, 0, 0);
  QLabel* list_label = NamedLabel("Label54", tr("Spreads List:"), panel5);
  files_ = NamedList("FLBSpreads", panel5);
  list_label->setBuddy(files_);
  NameAfter(files_, {list_label});
  load_ = NamedButton("BLoadCSpread", tr("Load"), panel5);
  delete_ = NamedButton("BDeleteCSpread", tr("Delete"), panel5);
  // Load and Delete stay disabled until a spread file is selected.
  load_->setEnabled(false);
  delete_->setEnabled(false);
  list_column->addWidget(list_label, 0, 0);
  list_column->addWidget(files_, 1, 0, 3, 1);
  list_column->addWidget(load_, 1, 1);
  list_column->addWidget(delete_, 2, 1);
  list_column->setRowStretch(3, 1);

  // The card table keeps its size (the places of the cards are its pixels); as the window grows
  // the position grid grows down, the texts take the room to the right and below, and the list of
  // spreads keeps to the bottom.
  auto* anchors = new Anchors(this);
  anchors->Set(grid_, {0, 0, 0, 1});
  anchors->Set(panel6, {0, 0, 1, 1});
  anchors->Set(panel5, {0, 1, 1, 1});

  OnUserAction(apply, &QPushButton::clicked, this, &SpreadEditorPage::ApplyCardCount);
  OnUserAction(typed_count_, &QLineEdit::returnPressed, this, &SpreadEditorPage::ApplyCardCount);
  OnUserAction(track_bar_, &QSlider::valueChanged, this, &SpreadEditorPage::TrackBarMoved);
  // While the slider is dragged, a tooltip below it shows the value.
  OnUserAction(track_bar_, &QSlider::sliderMoved, this, [this](int value) {
    QToolTip::showText(
        track_bar_->mapToGlobal(QPoint(track_bar_->width() / 2, track_bar_->height())),
        QString::number(value), track_bar_);
  });
  OnUserAction(new_, &QPushButton::clicked, this, &SpreadEditorPage::New);
  OnUserAction(save_, &QPushButton::clicked, this, &SpreadEditorPage::Save);
  OnUserAction(load_, &QPushButton::clicked, this, &SpreadEditorPage::Load);
  OnUserAction(delete_, &QPushButton::clicked, this, &SpreadEditorPage::Delete);
  OnUserAction(files_, &QListWidget::itemSelectionChanged, this,
               &SpreadEditorPage::UpdateSpreadButtons);
  // The title is cleaned on every change.
  OnUserAction(title_, &QLineEdit::textChanged, this, &SpreadEditorPage::CleanSpreadTitle);
}

void SpreadEditorPage::WritePositionGridHeadings() {
  grid_->setHorizontalHeaderLabels({tr("#"), tr("Meaning of the card in the Spread")});
  for (int row = 0; row < kMaxPositions; ++row) {
    auto* number = new QTableWidgetItem(QString::number(row + 1));
    // Number cells can be neither edited nor selected. Meaning cells are made only where missing,
    // so running this again keeps the typed texts.
    number->setFlags(Qt::ItemIsEnabled);
    number->setBackground(palette().button());
    grid_->setItem(row, 0, number);
    if (!grid_->item(row, 1)) grid_->setItem(row, 1, new QTableWidgetItem);
  }
  NameAfter(grid_, {grid_});  // the grid is read by the heading of its text column
}

void SpreadEditorPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The numbers' column is drawn as headings are, in the colours of the theme now in use.
  if (event->type() == QEvent::PaletteChange && grid_ != nullptr) {
    for (int row = 0; row < grid_->rowCount(); ++row) {
      if (QTableWidgetItem* number = grid_->item(row, 0)) number->setBackground(palette().button());
    }
  }
}

void SpreadEditorPage::ReadSpreadFiles() {
  // Signals are blocked while the list is rebuilt, and the buttons are updated once at the end.
  const QSignalBlocker quiet(files_);
  files_->clear();
  std::vector<std::string> files = ListFiles(app_.Path(kSpreadsFolder), ".srml");
  SortWithoutCase(files);  // as the spread list orders them
  // The extension is dropped before the comparison, so "Celtic Cross.srml" is left out when the
  // set holds "Celtic Cross".
  const std::set<std::string> left_out = left_out_ ? left_out_() : std::set<std::string>();
  for (const std::string& file : files) {
    if (!left_out.count(RemoveAll(file, ".srml"))) files_->addItem(ToQString(file));
  }
  UpdateSpreadButtons();
}

void SpreadEditorPage::DrawCardTable() {
  QPixmap picture(kCardTableWidth, kCardTableHeight);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(QColor(0xE9, 0xE9, 0xE9));
  // Rectangles as (x1, y1)-(x2, y2) with the right and bottom edges excluded.
  for (const QRect& strip :
       {QRect(QPoint(0, 0), QPoint(409, 5)), QRect(QPoint(0, 299), QPoint(409, 309)),
        QRect(QPoint(0, 0), QPoint(5, 309)), QRect(QPoint(399, 0), QPoint(409, 309))}) {
    painter.drawRect(strip.adjusted(0, 0, -1, -1));
  }
  // Each step draws two lines six pixels apart. With across 20 they fall at x = -1, 5, 19, 25, 39,
  // 45 and so on; lines past the pixmap are simply clipped.
  auto guides = [&](const QPen& pen, int across, int down) {
    painter.setPen(pen);
    for (int k = 0; k < 100; ++k) {
      for (int x : {across * k - 1, across * k + 5}) painter.drawLine(x, 0, x, 310);
    }
    for (int k = 0; k < 100; ++k) {
      for (int y : {down * k - 1, down * k + 5}) painter.drawLine(0, y, 410, y);
    }
  };
  // The fine dotted grid is drawn first, then the coarse solid grid over it.
  guides(QPen(QColor(0x00, 0x80, 0x00), 1, Qt::DotLine), 20, 30);
  guides(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::SolidLine), 40, 60);
  painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 1));
  painter.drawLine(206, 0, 206, 310);
  painter.end();
  table_->setPixmap(picture);
}

void SpreadEditorPage::CleanSpreadTitle() {
  const QString clean = ToQString(RemoveRestrictedSymbols(ToBytes(title_->text())));
  // The text is set only when cleaning changed it. setText sends textChanged again, and that
  // second pass finds nothing to clean, so it stops.
  if (clean != title_->text()) title_->setText(clean);
  // Save needs a non-empty title.
  save_->setEnabled(!title_->text().isEmpty());
}

void SpreadEditorPage::SnapCardPanel(CardPanel* panel) {
  const long long top = SnapCoordinate(panel->y());
  const long long left = SnapCoordinate(panel->x());
  // last_snap_ keeps the snapped values before any clamping.
  last_snap_ = {left, top};
  // A widget's place is an int; only a card far off the table (which no pointer reaches) can
  // snap beyond that range, and it stays at the range's end.
  const auto on_widget = [](long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
  };
  panel->move(on_widget(left), on_widget(top));
}

void SpreadEditorPage::ShowCards(int count) {
  for (int position = 1; position <= kMaxPositions; ++position) {
    // Cards past the count are hidden but keep their places.
    Card(position)->setVisible(position <= count);
  }
}

void SpreadEditorPage::TrackBarMoved(int position) {
  ShowCards(position);
  typed_count_->setText(QString::number(position));
  // The slider sets the applied count directly.
  applied_count_ = position;
}

void SpreadEditorPage::ApplyCardCount() {
  // Only "1" .. "30" exactly are counts; anything else puts the applied count back.
  const QString typed = typed_count_->text();
  const auto count = ParseInt(ToBytes(typed));
  // "05" or " 5" is rejected even when it parses to 5, because the text must equal the number
  // written back. The typed text is then reset to the applied count.
  if (count && *count >= 1 && *count <= kMaxPositions && typed == QString::number(*count)) {
    applied_count_ = *count;
  } else {
    typed_count_->setText(QString::number(applied_count_));
  }
  ShowCards(applied_count_);
  track_bar_->setValue(applied_count_);
}

void SpreadEditorPage::New() {
  // Every card returns to its default place, hidden ones too.
  track_bar_->setValue(1);
  for (int row = 0; row < kMaxPositions; ++row) grid_->item(row, 1)->setText(QString());
  title_->clear();
  description_->clear();
  comments_->clear();
  files_->clearSelection();
  // A row of -1 also clears the current item, not just the selection.
  files_->setCurrentRow(-1);
  save_->setEnabled(false);
  load_->setEnabled(false);
  delete_->setEnabled(false);
  for (int position = 1; position <= kMaxPositions; ++position) {
    const CardPlace place = DefaultCardPlace(position);
    Card(position)->move(place.left, place.top);
  }
}

std::string SpreadEditorPage::SelectedSpreadFile() const {
  const auto selected = files_->selectedItems();
  // With nothing selected the path is empty.
  return selected.isEmpty() ? std::string()
                            : app_.Path(kSpreadsFolder) + ToBytes(selected.first()->text());
}

void SpreadEditorPage::Load() {
  description_->clear();
  for (int row = 0; row < kMaxPositions; ++row) grid_->item(row, 1)->setText(QString());
  comments_->clear();
  const Lines document = ReadLinesFile(SelectedSpreadFile());
  FillMemo(comments_, SectionReader(document, kCommentsSection));
  FillMemo(description_, SectionReader(document, kDescriptionSection));
  const Lines title = SectionReader(document, kSpreadSection);
  // A file with no title section throws here, after the comments and description are already
  // filled.
  if (title.empty()) throw ListIndexOutOfBounds(0);
  title_->setText(ToQString(title[0]));
  const Lines meanings = SectionReader(document, kMeaningsSection);
  // Meanings past kMaxPositions are ignored, and rows past the file's meanings stay empty.
  for (std::size_t row = 0; row < meanings.size() && row < kMaxPositions; ++row) {
    grid_->item(static_cast<int>(row), 1)->setText(ToQString(meanings[row]));
  }
  // A document with more than thirty positions is loaded with its first thirty.
  const Lines positions = SectionReader(document, kPositionsSection);
  const int count = static_cast<int>(std::min<std::size_t>(positions.size(), kMaxPositions));
  for (int position = 1; position <= count; ++position) {
    const PositionText place = SplitPositionLine(positions[static_cast<std::size_t>(position - 1)]);
    CardPanel* card = Card(position);
    // Each card moves in two steps, the top first and then the left.
    card->move(card->x(), StrToInt(place.top));
    card->move(StrToInt(place.left), card->y());
  }
  ShowCards(count);
  // With no positions every card is hidden and the slider keeps its value.
  if (count >= 1) track_bar_->setValue(count);
}

void SpreadEditorPage::Save() {
  // saved_spread_ is cleared first, so a declined or failed save leaves it empty.
  saved_spread_.reset();
  const QString file = title_->text() + QStringLiteral(".srml");
  // The match is exact and case-sensitive against the listed files, so a file left out of the list
  // is overwritten without asking.
  if (!files_->findItems(file, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty()) {
    const auto answer = MessageBox::Ask(this, tr("Spread with same name already exists.\n"
                                                 "Overwrite existing spread with new one?"));
    if (answer != QMessageBox::Yes) {
      title_->setFocus();
      // SpreadsChanged is sent even when the overwrite is declined.
      emit SpreadsChanged();
      return;
    }
  }
  SpreadDefinition spread;
  spread.title = ToBytes(title_->text());
  spread.description = HardLines(description_->toPlainText());
  spread.comments = HardLines(comments_->toPlainText());
  // Only the first applied_count_ positions are saved; the texts of hidden rows stay in the grid
  // but are not written.
  for (int position = 1; position <= applied_count_; ++position) {
    spread.meanings.push_back(ToBytes(grid_->item(position - 1, 1)->text()));
    spread.positions.push_back({Card(position)->x(), Card(position)->y()});
  }
  try {
    WriteSpreadDefinition(app_.Path(kSpreadsFolder), spread);
  } catch (...) {
    emit SpreadsChanged();  // the New Spread list is read again all the same
    throw;
  }
  // The title is recorded only after the write succeeded.
  saved_spread_ = spread.title;
  ReadSpreadFiles();
  emit SpreadsChanged();
}

void SpreadEditorPage::Delete() {
  saved_spread_.reset();
  // The row is kept from before the list is read again. Deleting row 2 of 5 then selects the file
  // that was at row 3; deleting the last row leaves nothing selected.
  const int row = files_->currentRow();
  const std::string file = SelectedSpreadFile();
  if (file.empty()) return;
  ::unlink(file.c_str());  // a file that cannot be deleted simply shows up again
  ReadSpreadFiles();
  emit SpreadsChanged();
  if (row >= 0 && row < files_->count()) {
    files_->setCurrentRow(row);
    // The buttons are enabled here directly for the newly selected row.
    load_->setEnabled(true);
    delete_->setEnabled(true);
  }
}

// Returns false when no listed file has exactly this name. With `added`, saved_spread_ is cleared
// and the other parts are told the spreads changed.
bool SpreadEditorPage::ShowSpread(const std::string& name, bool added) {
  ReadSpreadFiles();
  if (added) {
    saved_spread_.reset();
    emit SpreadsChanged();
  }
  const auto found = files_->findItems(ToQString(name), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (found.isEmpty()) return false;
  files_->setCurrentItem(found.first());
  files_->scrollToItem(found.first());
  UpdateSpreadButtons();
  Load();
  return true;
}

void SpreadEditorPage::UpdateSpreadButtons() {
  const bool selected = !files_->selectedItems().isEmpty();
  load_->setEnabled(selected);
  delete_->setEnabled(selected);
}

void SpreadEditorPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The buttons are brought in line with the selection each time the page is shown.
  UpdateSpreadButtons();
}

}  // namespace sibylon
