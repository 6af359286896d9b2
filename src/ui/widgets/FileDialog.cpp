/*
 * Wraps the Qt file dialogs with shared state held in this file. A name set by SetNextFileName is
 * returned, once, by the next dialog call instead of showing a dialog, and the plain calls other
 * than ExistingFolderOrFile record their start path for LastSuggested. The FileKind overloads
 * start in the folder last kept for that kind, read through the callbacks given to SetFolderMemory
 * under a "Folders/" key. They then keep the chosen path's folder, and without callbacks they
 * start in Documents.
 */
#include "ui/widgets/FileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <iterator>
#include <optional>
#include <utility>

namespace sibylon {
namespace {

// A one-shot answer: std::exchange empties it as it is returned, so only the next call sees it.
std::optional<QString> next_file_name;
QString last_suggested;
// Empty until SetFolderMemory; InLastFolder then falls back to Documents and KeepFolder does
// nothing.
std::function<QString(const QString&)> get_folder;
std::function<void(const QString&, const QString&)> set_folder;

// A folder to start a dialog in: it exists and is a folder.
bool UsableFolder(const QString& folder) {
  if (folder.isEmpty()) return false;
  const QFileInfo info(folder);
  // Relative paths are refused, as are missing folders and files.
  return info.isAbsolute() && info.isDir();
}

}  // namespace

QString FileDialog::SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QString& filter, const QString& default_suffix) {
  last_suggested = suggested;
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  if (default_suffix.isEmpty()) {
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
  }
  // A dialog object rather than getSaveFileName, since only the object can be given a default
  // suffix.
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
  last_suggested = start;
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  return QFileDialog::getExistingDirectory(parent, caption, start);
}

QString FileDialog::ExistingFolderOrFile(QWidget* parent, const QString& caption,
                                         const QString& start, const QString& file_filter,
                                         QWidget* anchor) {
  // Unlike the other plain calls, this one leaves LastSuggested as it was.
  if (next_file_name) return *std::exchange(next_file_name, std::nullopt);
  // The platform's dialogs choose either a folder or a file, never both: the user says which.
  QMenu menu(parent);
  QAction* folder = menu.addAction(QCoreApplication::translate("FileDialog", "Folder…"));
  QAction* file = menu.addAction(QCoreApplication::translate("FileDialog", "Deck File…"));
  QWidget* at = anchor != nullptr ? anchor : parent;
  // The menu opens under the anchor's bottom-left corner; dismissing it returns null, which
  // matches neither action and gives an empty text.
  const QAction* chosen = menu.exec(at->mapToGlobal(QPoint(0, at->height())));
  const QFileInfo info(start);
  // A start that is a file gives its folder, so "/decks/a.deck" starts both dialogs in "/decks".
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
  // Without a Documents location, or when it does not exist, the home folder is used.
  if (folder.isEmpty() || !QDir(folder).exists()) folder = QDir::homePath();
  return QDir(folder).filePath(name);
}

void FileDialog::SetFolderMemory(std::function<QString(const QString&)> get,
                                 std::function<void(const QString&, const QString&)> set) {
  get_folder = std::move(get);
  set_folder = std::move(set);
}

QString FileDialog::FolderKey(FileKind kind) {
  static const char* const kNames[] = {
      "ReadingPdf", "ReadingHtml", "JournalTable", "JournalPdf",     "MarkdownFolder", "Deck",
      "Meanings",   "Backup",      "Restore",      "ImportReadings", "ImportMeanings", "Photos"};
  // Keeps the name table as long as FileKind up to kPhotos, since the kind indexes it directly;
  // index 0 gives the key "Folders/ReadingPdf".
  static_assert(std::size(kNames) == static_cast<std::size_t>(FileKind::kPhotos) + 1);
  return QStringLiteral("Folders/") + QLatin1String(kNames[static_cast<std::size_t>(kind)]);
}

QString FileDialog::InLastFolder(FileKind kind, const QString& name) {
  const QString folder = get_folder ? get_folder(FolderKey(kind)) : QString();
  if (!UsableFolder(folder)) return InDocuments(name);
  // An empty name asks for the folder itself, with redundant separators and . or .. parts removed.
  return name.isEmpty() ? QDir::cleanPath(folder) : QDir(folder).filePath(name);
}

void FileDialog::KeepFolder(FileKind kind, const QString& chosen) {
  if (!set_folder || chosen.isEmpty()) return;
  const QFileInfo info(chosen);
  // A Markdown folder choice is itself the folder to keep; for every other kind the chosen file's
  // folder is kept, so "/out/r.pdf" keeps "/out".
  const QString folder =
      kind == FileKind::kMarkdownFolder ? info.absoluteFilePath() : info.absolutePath();
  // A path whose folder is not an existing absolute folder is not remembered.
  if (UsableFolder(folder)) set_folder(FolderKey(kind), folder);
}

QString FileDialog::SaveFileName(QWidget* parent, FileKind kind, const QString& caption,
                                 const QString& name, const QString& filter,
                                 const QString& default_suffix) {
  const QString chosen =
      SaveFileName(parent, caption, InLastFolder(kind, name), filter, default_suffix);
  // A cancel gives an empty text, which KeepFolder ignores; an answer from SetNextFileName is kept
  // like a chosen one.
  KeepFolder(kind, chosen);
  return chosen;
}

QString FileDialog::OpenFileName(QWidget* parent, FileKind kind, const QString& caption,
                                 const QString& filter) {
  const QString chosen = OpenFileName(parent, caption, InLastFolder(kind, QString()), filter);
  KeepFolder(kind, chosen);
  return chosen;
}

QString FileDialog::ExistingFolder(QWidget* parent, FileKind kind, const QString& caption) {
  const QString chosen = ExistingFolder(parent, caption, InLastFolder(kind, QString()));
  KeepFolder(kind, chosen);
  return chosen;
}

}  // namespace sibylon
