/*
 * Builds the "Card Decks" page. A 150-pixel column holds the deck list, a plain-text info label
 * and the Import, Export and Remove buttons, beside a web view of the selected deck. Mouse clicks
 * and keyboard moves through the list both become DeckClicked, while SelectRow and SelectDeck move
 * the selection without it. While the page is hidden, loading the view waits: ShowDeckView keeps
 * the path and showEvent loads it.
 */
#include "ui/decks/CardDecksPage.h"

#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstring>

#include "ui/htmlview/HtmlView.h"
#include "ui/widgets/ListSelection.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

CardDecksPage::CardDecksPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet9"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  QGroupBox* group = NamedGroupBox("GroupBox1", tr("View / Change Tarot Deck"), this);
  auto* row = new QHBoxLayout(group);
  // The list with what the selected deck says about itself and the buttons that add and remove
  // decks under it.
  auto* column = new QVBoxLayout;
  decks_ = NamedList("FileListBox2", group);
  decks_->setFixedWidth(150);
  NameAfter(decks_, {group});
  column->addWidget(decks_, 1);
  info_ = NamedLabel("LabelDeckInfo", QString(), group);
  info_->setAccessibleName(tr("Deck information"));
  info_->setTextFormat(Qt::PlainText);
  info_->setWordWrap(true);
  info_->setFixedWidth(150);
  // Hidden until ShowDeckInfo has at least one line to show.
  info_->hide();
  column->addWidget(info_);
  import_ = NamedButton("ButtonImportDeck", tr("Import Deck…"), group);
  import_->setFixedWidth(150);
  column->addWidget(import_);
  export_ = NamedButton("ButtonExportDeck", tr("Export Deck…"), group);
  export_->setFixedWidth(150);
  export_->setToolTip(
      tr("Saves the selected deck as one deck file that other tarot programs open"));
  column->addWidget(export_);
  remove_ = NamedButton("ButtonRemoveDeck", tr("Remove Deck"), group);
  remove_->setFixedWidth(150);
  column->addWidget(remove_);
  row->addLayout(column);
  view_ = new HtmlView(group);
  view_->setObjectName(QStringLiteral("CppWebBrowser3"));
  row->addWidget(view_, 1);
  layout->addWidget(group);

  // itemClicked also fires on a click on the row already selected, which currentRowChanged would
  // not report.
  connect(decks_, &QListWidget::itemClicked, this, &CardDecksPage::DeckClicked);
  connect(import_, &QPushButton::clicked, this, &CardDecksPage::ImportDeckClicked);
  connect(export_, &QPushButton::clicked, this, &CardDecksPage::ExportDeckClicked);
  connect(remove_, &QPushButton::clicked, this, &CardDecksPage::RemoveDeckClicked);
  connect(decks_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Reports keyboard moves: a row change while the list has the focus and no mouse button is
    // down. A mouse click changes the row with a button held, so it is left to itemClicked and
    // sent only once. A negative row, such as after clearing the list, is no move.
    if (row >= 0 && decks_->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton) {
      emit DeckClicked();
    }
  });
}

void CardDecksPage::SetDecks(const std::vector<std::string>& decks) {
  // Clearing emits currentRowChanged with -1, which the keyboard handler drops, so refilling sends
  // no DeckClicked.
  decks_->clear();
  for (const std::string& deck : decks) decks_->addItem(ToQString(deck));
  // Readings need a deck, and the settings remember one: the last deck stays.
  remove_->setEnabled(decks_->count() > 1);
  export_->setEnabled(decks_->count() > 0);
  remove_->setToolTip(decks_->count() > 1
                          ? QString()
                          : tr("The last deck cannot be removed: readings need a deck."));
}

std::vector<std::string> CardDecksPage::Decks() const {
  std::vector<std::string> decks;
  for (int row = 0; row < decks_->count(); ++row)
    decks.push_back(ToBytes(decks_->item(row)->text()));
  return decks;
}

void CardDecksPage::SelectDeck(const std::string& name) {
  SelectWithoutCase(decks_, ToQString(name));
}

void CardDecksPage::ShowDeckView(const std::string& path) {
  // isVisible is false while another page is shown. Only the latest path is kept for showEvent.
  if (!isVisible()) {
    unshown_view_ = path;
    return;
  }
  // Drops any path kept earlier, so a later showEvent does not go back to an older page.
  unshown_view_.reset();
  view_->Navigate(path);
}

void CardDecksPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (unshown_view_) {
    // The path is moved out and the slot emptied before navigating, so each kept path loads only
    // once.
    const std::string path = std::move(*unshown_view_);
    unshown_view_.reset();
    view_->Navigate(path);
  }
}

void CardDecksPage::ShowDeckInfo(const std::string& deck, const std::optional<DeckInfo>& info) {
  QStringList lines;
  QString details;
  if (info) {
    // The name is listed only when it adds something: a deck whose info name equals its folder
    // name shows no name line.
    if (!info->name.empty() && info->name != deck) lines << ToQString(info->name);
    if (!info->author.empty()) {
      lines << tr("Author: %1").arg(ToQString(info->author));
    }
    if (!info->license.empty()) {
      lines << tr("License: %1").arg(ToQString(info->license));
    }
    if (!info->source.empty()) {
      const QString source = ToQString(info->source);
      // Only the last part of the source path appears under the list, e.g. "…/decks/Rider" shows
      // "From: Rider". The full path goes to the tooltip.
      lines << tr("From: %1").arg(QDir(source).dirName());
      details = tr("Imported from %1").arg(source);
    }
  }
  info_->setText(lines.join(QLatin1Char('\n')));
  info_->setToolTip(details);
  // With no info, or with every field empty, there are no lines and the label hides.
  info_->setVisible(!lines.isEmpty());
}

QString CardDecksPage::RemoveQuestion(const std::string& deck) {
  return tr("Remove the deck \"%1\" with all its pictures?").arg(ToQString(deck));
}

QString CardDecksPage::CannotRemoveText(const std::string& deck, int error_number) {
  // SystemErrorText turns the error number into text, which follows the sentence naming the deck.
  return tr("Cannot remove the deck \"%1\". %2")
      .arg(ToQString(deck), SystemErrorText(error_number));
}

int CardDecksPage::DeckCount() const { return decks_->count(); }

int CardDecksPage::SelectedRow() const {
  const auto selected = decks_->selectedItems();
  return selected.isEmpty() ? -1 : decks_->row(selected.first());
}

void CardDecksPage::SelectRow(int row) {
  const QSignalBlocker quiet(decks_);
  decks_->clearSelection();
  // Clamps the row, so any list with decks always keeps a selection. Example: row 7 in a list of
  // five selects row 4, and -1 selects row 0. The signals are blocked, so DeckClicked does not
  // fire.
  decks_->setCurrentRow(decks_->count() == 0 ? -1 : std::clamp(row, 0, decks_->count() - 1));
}

std::optional<std::string> CardDecksPage::SelectedDeck() const {
  const auto selected = decks_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return ToBytes(selected.first()->text());
}

std::map<std::string, QAbstractButton*> CardDecksPage::CommandButtons() const {
  // Remove Deck is not listed, so no menu command stands for it.
  return {{"ButtonImportDeck", import_}, {"ButtonExportDeck", export_}};
}

}  // namespace sibylon
