#include "ui/widgets/FolderWatcher.h"

#include <QDir>
#include <algorithm>

namespace sibylon {

FolderWatcher::FolderWatcher(QObject* parent) : QObject(parent) {
  quiet_.setSingleShot(true);
  connect(&quiet_, &QTimer::timeout, this, &FolderWatcher::Tell);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::Changed);
}

int FolderWatcher::Watch(const QStringList& folders) {
  int added = 0;
  for (const QString& folder : folders) {
    const QString path = QDir::cleanPath(folder);
    if (given_.contains(path) || !QDir(path).exists()) continue;
    given_.insert(path, folder);
    if (watcher_.addPath(path)) ++added;
  }
  return added;
}

void FolderWatcher::Changed(const QString& path) {
  if (changed_.isEmpty()) since_first_.start();
  changed_.insert(given_.value(path, path));
  // Every change of a burst postpones the news a little, never beyond the burst's bound.
  const qint64 left = std::max<qint64>(0, kMaxDelayMs - since_first_.elapsed());
  quiet_.start(static_cast<int>(std::min<qint64>(kQuietMs, left)));
}

void FolderWatcher::Tell() {
  QStringList folders(changed_.cbegin(), changed_.cend());
  changed_.clear();
  folders.sort();
  // A folder that was replaced (a restore moves a new one in) is watched anew, by its path.
  for (const QString& folder : folders) {
    const QString path = QDir::cleanPath(folder);
    watcher_.removePath(path);
    if (QDir(path).exists()) {
      watcher_.addPath(path);
    } else {
      given_.remove(path);  // gone: Watch takes it again where it comes back
    }
  }
  emit FoldersChanged(folders);
}

}  // namespace sibylon
