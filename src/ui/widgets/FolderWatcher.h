#pragma once

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace sibylon {

// Watches data folders for files that others add, change, rename or remove (a sync tool, a file
// manager, a second machine) and tells once per burst: a sync of thousands of files is one
// FoldersChanged, at most `kMaxDelayMs` after its first change, and nothing while nothing changes.
// A save is a rename into the folder, which the folder's watch sees; a file written in place
// without a rename is seen at the next change of its folder.
class FolderWatcher : public QObject {
  Q_OBJECT

 public:
  static constexpr int kQuietMs = 150;     // a burst ends after this long without a change
  static constexpr int kMaxDelayMs = 600;  // but is told at most this long after it began

  explicit FolderWatcher(QObject* parent = nullptr);

  // Watches `folders` (with or without a trailing separator); a folder that does not exist, or is
  // watched already, is passed over. Returns how many it watches anew.
  int Watch(const QStringList& folders);

 signals:
  // The folders that changed in the burst, as they were given to Watch.
  void FoldersChanged(const QStringList& folders);

 private:
  void Changed(const QString& path);
  void Tell();

  QFileSystemWatcher watcher_;
  QTimer quiet_;
  QElapsedTimer since_first_;
  QSet<QString> changed_;
  QHash<QString, QString> given_;  // the watched path -> the folder as given
};

}  // namespace sibylon
