#include "ui/widgets/ConflictMarks.h"

#include <QAction>
#include <QCoreApplication>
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
    if (index.data(ConflictMarks::kConflictRole).toBool()) {
      option->text =
          QCoreApplication::translate("sibylon::ConflictMarks", "%1 (Conflict)").arg(option->text);
    }
  }
};

}  // namespace

ConflictMarks::ConflictMarks(QListWidget* list, const char* action_name, QString tooltip)
    : QObject(list), list_(list), tooltip_(std::move(tooltip)) {
  list_->setItemDelegate(new ConflictMarkDelegate(list_));
  // The sign no taller than a line of the list.
  const int line = list_->fontMetrics().height();
  list_->setIconSize(QSize(line, line));
  resolve_ = new QAction(list_->style()->standardIcon(QStyle::SP_MessageBoxWarning),
                         tr("Resolve Conflict…"), list_);
  resolve_->setObjectName(QString::fromLatin1(action_name));
  connect(resolve_, &QAction::triggered, this, [this] {
    const QString name = SelectedMarked();
    if (!name.isEmpty()) emit ResolveClicked(name);
  });
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, &ConflictMarks::ShowMenu);
}

void ConflictMarks::Mark(const std::set<QString>& names) {
  const QIcon icon = list_->style()->standardIcon(QStyle::SP_MessageBoxWarning);
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    const bool conflict = names.count(item->text()) > 0;
    if (item->data(kConflictRole).toBool() == conflict) continue;
    item->setIcon(conflict ? icon : QIcon());
    item->setData(kConflictRole, conflict);
    item->setToolTip(conflict ? tooltip_ : QString());
    item->setData(Qt::AccessibleTextRole,
                  conflict ? tr("%1, Conflict").arg(item->text()) : QVariant());
  }
}

bool ConflictMarks::IsMarked(const QString& name) const {
  const auto found = list_->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  return !found.isEmpty() && found.first()->data(kConflictRole).toBool();
}

QString ConflictMarks::SelectedMarked() const {
  const QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty() || !selected.first()->data(kConflictRole).toBool()) return {};
  return selected.first()->text();
}

void ConflictMarks::ShowMenu(const QPoint& at) {
  // Offered on a marked entry only; the entry under the pointer is the one selected.
  QListWidgetItem* item = list_->itemAt(at);
  if (!item) item = list_->currentItem();
  if (!item || !item->data(kConflictRole).toBool()) return;
  if (!item->isSelected()) list_->setCurrentItem(item);
  QMenu menu(list_);
  menu.addAction(resolve_);
  menu.exec(list_->viewport()->mapToGlobal(at));
}

}  // namespace sibylon
