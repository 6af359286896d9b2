#pragma once

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>

namespace sibylon::test {

// A desktop trash of the test's own: HOME and XDG_DATA_HOME point into a temporary folder beside
// the test's AppFolder (the same disk, so the trash used is that home's), and nothing a test
// deletes reaches the user's real trash.
class TestTrash {
 public:
  TestTrash() {
    qputenv("HOME", home_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", DataHome().toLocal8Bit());
    QDir().mkpath(DataHome());
  }

  QString DataHome() const { return home_.path() + QStringLiteral("/.local/share"); }
  QString Folder() const { return DataHome() + QStringLiteral("/Trash"); }

  // The names of what is in the trash, and of the trash's notes about them.
  QStringList Files() const {
    return QDir(Folder() + QStringLiteral("/files"))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }
  QStringList Notes() const {
    return QDir(Folder() + QStringLiteral("/info")).entryList(QDir::Files);
  }

  // A desktop without a trash: the trash's folder cannot be made.
  void Remove() {
    QDir(DataHome()).removeRecursively();
    QDir().mkpath(home_.path() + QStringLiteral("/.local"));
    QFile blocker(DataHome());
    blocker.open(QIODevice::WriteOnly);
  }
  void Restore() {
    QFile::remove(DataHome());
    QDir().mkpath(DataHome());
  }

 private:
  QTemporaryDir home_;
};

}  // namespace sibylon::test
