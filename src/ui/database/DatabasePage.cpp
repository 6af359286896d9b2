#include "ui/database/DatabasePage.h"

#include <QAccessible>
#include <QCheckBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "database/ReadingsDatabase.h"
#include "ui/services/ReadingsList.h"
#include "ui/widgets/ConflictMarks.h"
#include "ui/widgets/NamedControls.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

DatabasePage::DatabasePage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabSheet4"));
  QWidget* panel = NamedPage("PTabSheet4");
  panel->setParent(this);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(6, 6, 6, 6);
  outer->addWidget(panel);

  auto* grid = new QGridLayout(panel);
  readings_ = NamedList("FileListBox1", panel);
  readings_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Every row one line high: a row that comes or goes does not lay out the others.
  readings_->setUniformItemSizes(true);
  ShowConflictMarks(readings_);
  NameAfter(readings_, {this});
  grid->addWidget(readings_, 0, 0, 10, 1);
  load_ = NamedButton("Button8", tr("Load"), panel);
  remove_ = NamedButton("Button9", tr("Delete"), panel);
  unlock_ = NamedCheckBox("CheckBoxRemoveAllUnlocked", tr("Unlock Button"), false, panel);
  remove_all_ = NamedButton("Button11", tr("Remove All"), panel);
  for (QPushButton* button : {load_, remove_, remove_all_}) {
    button->setEnabled(false);
    button->setFixedWidth(120);
  }
  grid->addWidget(load_, 0, 1);
  grid->addWidget(remove_, 1, 1);
  grid->addWidget(unlock_, 3, 1);
  grid->addWidget(remove_all_, 4, 1);
  // Deleted readings go to the desktop's trash; Undo brings them back.
  undo_ = NamedButton("DatabaseUndo", tr("Undo"), panel);
  undo_->setFixedWidth(120);
  undo_->setEnabled(false);
  // Under the others, so that none of them moves.
  grid->addWidget(undo_, 5, 1);
  grid->setRowStretch(6, 1);
  // The whole data folder to one archive and back: at the foot of the buttons, so that none of the
  // others moves.
  resolve_ = NamedButton("ButtonResolveConflict", tr("Resolve Conflict…"), panel);
  resolve_->setEnabled(false);
  back_up_ = NamedButton("ButtonBackUp", tr("Back Up…"), panel);
  restore_ = NamedButton("ButtonRestore", tr("Restore…"), panel);
  for (QPushButton* button : {resolve_, back_up_, restore_}) button->setFixedWidth(120);
  grid->addWidget(resolve_, 7, 1);
  grid->addWidget(back_up_, 8, 1);
  grid->addWidget(restore_, 9, 1);
  grid->setColumnStretch(0, 1);

  connect(load_, &QPushButton::clicked, this, &DatabasePage::LoadClicked);
  connect(readings_, &QListWidget::itemDoubleClicked, this, &DatabasePage::LoadClicked);
  connect(remove_, &QPushButton::clicked, this, &DatabasePage::DeleteClicked);
  connect(remove_all_, &QPushButton::clicked, this, &DatabasePage::RemoveAllClicked);
  connect(resolve_, &QPushButton::clicked, this, &DatabasePage::ResolveConflictClicked);
  connect(back_up_, &QPushButton::clicked, this, &DatabasePage::BackUpClicked);
  connect(restore_, &QPushButton::clicked, this, &DatabasePage::RestoreClicked);
  connect(unlock_, &QCheckBox::clicked, this, &DatabasePage::CheckBoxRemoveAllUnlockedClick);
  connect(readings_, &QListWidget::itemSelectionChanged, this,
          &DatabasePage::UpdateLoadDeleteButtons);
  connect(undo_, &QPushButton::clicked, this, &DatabasePage::UndoClicked);
}

void DatabasePage::SetUndoStack(QUndoStack* stack) {
  auto update = [this, stack] {
    undo_->setEnabled(stack->canUndo());
    const QString what = stack->undoText();
    undo_->setToolTip(what.isEmpty() ? QString() : tr("Undo: %1").arg(what));
    undo_->setAccessibleDescription(undo_->toolTip());
  };
  connect(stack, &QUndoStack::indexChanged, this, update);
  update();
}

void DatabasePage::SetFiles(const std::vector<std::string>& files) {
  FillList(files, {});
  UpdateLoadDeleteButtons();
}

void DatabasePage::FillList(const std::vector<std::string>& entries,
                            std::vector<std::string> files) {
  // All rows in one insertion, their files kept beside them: a folder of many thousand readings
  // would otherwise go through the view (and, with a screen reader, through its bus) row by row.
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) texts.append(ToQString(entry));
  files.resize(entries.size());
  for (std::size_t row = 0; row < entries.size(); ++row) {
    if (files[row].empty()) files[row] = entries[row];
  }
  files_ = std::move(files);
  readings_->clear();
  readings_->addItems(texts);
}

std::vector<std::string> DatabasePage::Files() const { return files_; }

std::optional<std::string> DatabasePage::FileOfRow(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= files_.size()) return std::nullopt;
  return files_[static_cast<std::size_t>(row)];
}

std::optional<std::string> DatabasePage::SelectedFile() const {
  const auto selected = readings_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return FileOfRow(readings_->row(selected.first()));
}

void DatabasePage::ClearSelection() {
  readings_->clearSelection();
  readings_->setCurrentRow(-1);
  UpdateLoadDeleteButtons();
}

std::vector<std::string> DatabasePage::Entries() const {
  std::vector<std::string> entries;
  for (int row = 0; row < readings_->count(); ++row) {
    entries.push_back(ToBytes(readings_->item(row)->text()));
  }
  return entries;
}

void DatabasePage::SetEntries(const std::vector<std::string>& entries) {
  // The rows keep their files; only what they read changes (StripListExtensions).
  FillList(entries, files_);
  UpdateLoadDeleteButtons();
}

void DatabasePage::UpdateFiles(const std::vector<std::string>& files,
                               const std::vector<std::string>& entries) {
  const std::optional<std::string> selected = SelectedEntry();
  const int row = CurrentRow();
  const int scrolled = readings_->verticalScrollBar()->value();
  readings_->setUpdatesEnabled(false);
  FillList(entries, files);
  if (selected) {
    const auto found =
        readings_->findItems(ToQString(*selected), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty()) {
      readings_->setCurrentItem(found.first());
    } else if (readings_->count() > 0) {
      SelectRow(std::min(row, readings_->count() - 1));
    }
  }
  readings_->verticalScrollBar()->setValue(scrolled);
  readings_->setUpdatesEnabled(true);
  UpdateLoadDeleteButtons();
  UpdateRemoveAllLock();
}

void DatabasePage::Follow(const ReadingsList& list, const ReadingsListChange& change) {
  if (change.whole) {
    std::vector<std::string> entries;
    entries.reserve(list.Files().size());
    for (const std::string& file : list.Files()) entries.push_back(EntryName(file));
    UpdateFiles(list.Files(), entries);
    MarkConflicts(list.MarkedEntries());
    return;
  }
  // The rows going must be those the list says (from the bottom up, each keeps its row until it
  // goes); rows set otherwise meanwhile (SetFiles) are all set as the list has them.
  const bool in_step =
      std::all_of(change.removed.begin(), change.removed.end(), [&](const auto& gone) {
        return gone.first >= 0 && static_cast<std::size_t>(gone.first) < files_.size() &&
               files_[static_cast<std::size_t>(gone.first)] == gone.second;
      });
  if (!in_step) {
    ReadingsListChange whole;
    whole.whole = true;
    Follow(list, whole);
    return;
  }
  const QList<QListWidgetItem*> chosen = readings_->selectedItems();
  const QListWidgetItem* selected = chosen.isEmpty() ? nullptr : chosen.first();
  const QString selected_text = selected ? selected->text() : QString();
  const int row = CurrentRow();
  const int scrolled = readings_->verticalScrollBar()->value();
  bool selected_gone = false;
  readings_->setUpdatesEnabled(false);
  for (const auto& [at, file] : change.removed) {
    QListWidgetItem* item = readings_->takeItem(at);
    if (item == selected) selected_gone = true;
    delete item;
    files_.erase(files_.begin() + at);
  }
  QListWidgetItem* found = nullptr;
  for (const auto& [at, file] : change.added) {
    const int place = std::clamp(at, 0, readings_->count());
    auto* item = new QListWidgetItem(ToQString(EntryName(file)));
    readings_->insertItem(place, item);
    files_.insert(files_.begin() + place, file);
    if (selected_gone && !found && item->text() == selected_text) found = item;
  }
  const QString tip = ConflictTip();
  for (const auto& [at, marked] : change.marks) {
    if (QListWidgetItem* item = readings_->item(at))
      MarkConflictEntry(readings_, item, marked, tip);
  }
  if (files_ != list.Files()) {
    readings_->setUpdatesEnabled(true);
    ReadingsListChange whole;
    whole.whole = true;
    Follow(list, whole);
    return;
  }
  if (selected_gone) {
    // The entry of the same name where it came back (renamed file), else its row.
    if (found) {
      readings_->setCurrentItem(found);
    } else if (readings_->count() > 0) {
      SelectRow(std::min(row, readings_->count() - 1));
    }
  }
  readings_->verticalScrollBar()->setValue(scrolled);
  readings_->setUpdatesEnabled(true);
  UpdateLoadDeleteButtons();
  UpdateRemoveAllLock();
}

QString DatabasePage::ConflictTip() const {
  return tr("Conflict: a sync tool kept another version of this reading beside it.");
}

void DatabasePage::MarkConflicts(const std::set<std::string>& entries) {
  // The entry's text stays its name (Load and Delete go by it); the mark is beside it.
  std::set<QString> names;
  for (const std::string& entry : entries) names.insert(ToQString(entry));
  MarkConflictEntries(readings_, names, ConflictTip());
}

bool DatabasePage::IsMarkedConflict(const std::string& entry) const {
  const auto found =
      readings_->findItems(ToQString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive);
  return !found.isEmpty() && found.first()->data(kConflictRole).toBool();
}

bool DatabasePage::HasEntry(const std::string& entry) const {
  return !readings_->findItems(ToQString(entry), Qt::MatchExactly | Qt::MatchCaseSensitive)
              .isEmpty();
}

std::optional<std::string> DatabasePage::SelectedEntry() const {
  const auto selected = readings_->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return ToBytes(selected.first()->text());
}

int DatabasePage::CurrentRow() const { return readings_->currentRow(); }

int DatabasePage::EntryCount() const { return readings_->count(); }

void DatabasePage::SelectRow(int row) {
  if (row < 0 || row >= readings_->count()) return;
  if (readings_->isVisible() || !QAccessible::isActive()) {
    readings_->setCurrentRow(row);
    return;
  }
  // A hidden list told of its selection while a screen reader is on lays out every row first to
  // number the one selected (a second and more beside 100,000 readings); it learns the selection
  // from the selection model when it is shown.
  {
    const QSignalBlocker quiet(readings_->selectionModel());
    readings_->setCurrentRow(row);
  }
  scroll_on_show_ = true;
  UpdateLoadDeleteButtons();
}

void DatabasePage::UpdateLoadDeleteButtons() {
  // The selected row itself, not a search of the list by its name (many thousand rows).
  const QList<QListWidgetItem*> rows = readings_->selectedItems();
  const bool selected = !rows.isEmpty();
  load_->setEnabled(selected);
  remove_->setEnabled(selected);
  resolve_->setEnabled(selected && rows.first()->data(kConflictMarkRole).toBool());
}

void DatabasePage::UpdateRemoveAllLock() { unlock_->setEnabled(readings_->count() > 0); }

void DatabasePage::CheckBoxRemoveAllUnlockedClick() {
  remove_all_->setEnabled(unlock_->isChecked());
  UpdateRemoveAllLock();
}

void DatabasePage::LockRemoveAll() {
  remove_all_->setEnabled(false);
  unlock_->setChecked(false);
  CheckBoxRemoveAllUnlockedClick();
}

void DatabasePage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (std::exchange(scroll_on_show_, false) && readings_->currentItem() != nullptr) {
    readings_->scrollToItem(readings_->currentItem());
  }
  UpdateLoadDeleteButtons();
  UpdateRemoveAllLock();
}

std::map<std::string, QAbstractButton*> DatabasePage::CommandButtons() const {
  return {{"ButtonBackUp", back_up_}, {"ButtonRestore", restore_}};
}

}  // namespace sibylon
