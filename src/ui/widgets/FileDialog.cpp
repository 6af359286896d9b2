#include "ui/widgets/FileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <optional>

namespace sibylon {
namespace {

std::optional<QString> next_file_name;
QString last_suggested;

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter, const QString& default_suffix) {
  last_suggested = suggested;
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  if (default_suffix.isEmpty()) {
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
  }
  QFileDialog dialog(parent, caption, suggested, filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(default_suffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString FileDialog::OpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                 const QString& filter) {
  last_suggested = start;
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString FileDialog::ExistingFolder(QWidget* parent, const QString& caption, const QString& start) {
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  return QFileDialog::getExistingDirectory(parent, caption, start);
}

QString FileDialog::ExistingFolderOrFile(QWidget* parent, const QString& caption,
                                         const QString& start, const QString& file_filter,
                                         QWidget* anchor) {
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  // The platform's dialogs choose either a folder or a file, never both: the user says which.
  QMenu menu(parent);
  QAction* folder = menu.addAction(QCoreApplication::translate("FileDialog", "Folder…"));
  QAction* file = menu.addAction(QCoreApplication::translate("FileDialog", "Deck File…"));
  QWidget* at = anchor != nullptr ? anchor : parent;
  const QAction* chosen = menu.exec(at->mapToGlobal(QPoint(0, at->height())));
  const QFileInfo info(start);
  const QString folder_start = info.isFile() ? info.absolutePath() : start;
  if (chosen == folder) return QFileDialog::getExistingDirectory(parent, caption, folder_start);
  if (chosen == file)
    return QFileDialog::getOpenFileName(parent, caption, folder_start, file_filter);
  return QString();
}

void FileDialog::SetNextFileName(const QString& name) { next_file_name = name; }

QString FileDialog::LastSuggested() { return last_suggested; }

QString FileDialog::InDocuments(const QString& name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(name);
}

}  // namespace sibylon
