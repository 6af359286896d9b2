#pragma once

#include <QObject>
#include <QString>
#include <set>

class QAction;
class QListWidget;
class QListWidgetItem;
class QPoint;

namespace sibylon {

// The item data role that holds whether an entry is marked.
inline constexpr int kConflictMarkRole = Qt::UserRole + 1;

// Makes `list` show conflict marks: "(Conflict)" drawn after a marked entry's name, the warning
// sign no taller than a line.
void ShowConflictMarks(QListWidget* list);
// Marks the entries of `list` whose text is one of `names` (sign, role, `tooltip`, accessible
// text "<name>, Conflict"), and unmarks the others; an entry's text stays its name.
void MarkConflictEntries(QListWidget* list, const std::set<QString>& names, const QString& tooltip);
// Marks or unmarks the one entry `item` of `list` as MarkConflictEntries does.
void MarkConflictEntry(QListWidget* list, QListWidgetItem* item, bool conflict,
                       const QString& tooltip);

// The marks of a list whose entries a sync tool may keep in two versions (a spread, a description
// set): a marked entry shows a warning sign and "(Conflict)" after its name, says so in its tool
// tip and accessible text ("<name>, Conflict"), while its text stays the name that everything else
// goes by. The list's context menu offers "Resolve Conflict…" on a marked entry.
class ConflictMarks : public QObject {
  Q_OBJECT

 public:
  static constexpr int kConflictRole = kConflictMarkRole;

  // `action_name` is the objectName of the context menu's action; `tooltip` the marked entries'.
  ConflictMarks(QListWidget* list, const char* action_name, QString tooltip);

  // Marks the entries whose text is one of `names`, and unmarks the others.
  void Mark(const std::set<QString>& names);
  bool IsMarked(const QString& name) const;
  // "Resolve Conflict…": runs on the selected entry where it is marked.
  QAction* ResolveAction() const { return resolve_; }

 signals:
  void ResolveClicked(const QString& name);

 private:
  QString SelectedMarked() const;
  void ShowMenu(const QPoint& at);

  QListWidget* list_;
  QAction* resolve_;
  QString tooltip_;
};

}  // namespace sibylon
