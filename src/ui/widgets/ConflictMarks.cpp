/*
 * Marks list entries as in conflict without changing their text. SetMark sets the role flag,
 * warning icon, tool tip and accessible text together, and the delegate appends the translated
 * "(Conflict)" only when it draws. ConflictMarks ties this to one list: it owns a Resolve action,
 * offers it through the list's context menu and emits ResolveClicked with the selected marked
 * entry's name. Entries are matched by their exact, case-sensitive text, and IsMarked looks only
 * at the first entry with that text.
 */
#include "ui/widgets/ConflictMarks.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QListWidget>
#include <QMenu>
#include <QStyle>
#include <QStyledItemDelegate>

namespace sibylon {
namespace {

// Shows "(Conflict)" after a marked entry; the entry's text stays its name.
class ConflictMarkDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The suffix changes only the drawn copy in the style option, so item->text() stays the bare
    // name that lookups go by.
    if (index.data(kConflictMarkRole).toBool()) {
      option->text =
          QCoreApplication::translate("sibylon::ConflictMarks", "%1 (Conflict)").arg(option->text);
    }
  }
};

}  // namespace

void ShowConflictMarks(QListWidget* list) {
  list->setItemDelegate(new ConflictMarkDelegate(list));
  // The height comes from the list's font at the time of the call; a later font change does not
  // resize the icon.
  const int line = list->fontMetrics().height();
  list->setIconSize(QSize(line, line));
}

namespace {

void SetMark(QListWidgetItem* item, bool conflict, const QIcon& icon, const QString& tooltip) {
  // When the state already matches, no data is set again.
  if (item->data(kConflictMarkRole).toBool() == conflict) return;
  item->setIcon(conflict ? icon : QIcon());
  item->setData(kConflictMarkRole, conflict);
  item->setToolTip(conflict ? tooltip : QString());
  // Unmarking removes the accessible text entirely rather than setting it to an empty string.
  item->setData(
      Qt::AccessibleTextRole,
      conflict
          ? QCoreApplication::translate("sibylon::ConflictMarks", "%1, Conflict").arg(item->text())
          : QVariant());
}

}  // namespace

void MarkConflictEntries(QListWidget* list, const std::set<QString>& names,
                         const QString& tooltip) {
  // The icon is fetched once for all rows.
  const QIcon icon = list->style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    // Every row is set, so entries missing from names are unmarked.
    SetMark(item, names.count(item->text()) > 0, icon, tooltip);
  }
}

void MarkConflictEntry(QListWidget* list, QListWidgetItem* item, bool conflict,
                       const QString& tooltip) {
  SetMark(item, conflict, list->style()->standardIcon(QStyle::SP_MessageBoxWarning), tooltip);
}

ConflictMarks::ConflictMarks(QListWidget* list, const char* action_name, QString tooltip)
    : QObject(list), list_(list), tooltip_(std::move(tooltip)) {
  ShowConflictMarks(list_);
  // Parented to the list, so the action is deleted with it; its object name lets other code find
  // it.
  resolve_ = new QAction(list_->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                         tr("Resolve Conflict…"), list_);
  resolve_->setObjectName(QString::fromLatin1(action_name));
  // Triggered without a marked entry selected, the action emits nothing.
  connect(resolve_, &QAction::triggered, this, [this] {
    const QString name = SelectedMarked();
    if (!name.isEmpty()) emit ResolveClicked(name);
  });
  // With CustomContextMenu, the list emits customContextMenuRequested with viewport coordinates
  // instead of showing its own menu.
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, &ConflictMarks::ShowMenu);
}

void ConflictMarks::Mark(const std::set<QString>& names) {
  MarkConflictEntries(list_, names, tooltip_);
}

bool ConflictMarks::IsMarked(const QString& name) const {
  const auto found = list_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  return !found.isEmpty() && found.first()->data(kConflictRole).toBool();
}

QString ConflictMarks::SelectedMarked() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  // Only the first selected entry counts; an empty or unmarked selection gives an empty name.
  if (selected.isEmpty() || !selected.first()->data(kConflictRole).toBool()) return {};
  return selected.first()->text();
}

void ConflictMarks::ShowMenu(const QPoint& at) {
  // Offered on a marked entry only; the entry under the pointer is the one selected.
  QListWidgetItem* item = list_->itemAt(at);
  // With nothing under the pointer, as when the menu key is pressed, the current item is used.
  if (!item) item = list_->currentItem();
  if (!item || !item->data(kConflictRole).toBool()) return;
  // Making the item current selects it, so SelectedMarked, which the action reads, finds this
  // entry.
  if (!item->isSelected()) list_->setCurrentItem(item);
  QMenu menu(list_);
  menu.addAction(resolve_);
  // exec runs its own event loop until the menu closes; the action belongs to the list and
  // outlives this menu.
  menu.exec(list_->viewport()->mapToGlobal(at));
}

}  // namespace sibylon
