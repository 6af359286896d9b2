#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

#include "base/AppFolder.h"

namespace sibylon::test {

// A fresh AppFolder in a temporary directory, laid out from the shipped data by the installation's
// own script (packaging/lay-out-appfolder.sh), as a user's folder is before the program's first
// start: the data folders in English and the content of every language in languages/.
class InstalledAppFolder {
 public:
  InstalledAppFolder() {
    dir_.setAutoRemove(true);
    const QString data = QStringLiteral(SIBYLON_DATA);
    const int failed = QProcess::execute(
        QStringLiteral("sh"), {data + QStringLiteral("/../packaging/lay-out-appfolder.sh"),
                               QStringLiteral(SIBYLON_EXECUTABLE), data, dir_.path()});
    if (failed != 0) qFatal("cannot lay out an AppFolder in %s", qPrintable(dir_.path()));
  }

  AppFolder App() const { return AppFolder(dir_.path().toStdString()); }
  QString Path(const QString& relative) const { return QDir(dir_.path()).filePath(relative); }
  QByteArray Read(const QString& relative) const {
    QFile file(Path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace sibylon::test
