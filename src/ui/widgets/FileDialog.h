#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sibylon {

// The kinds of file the program asks for; each kind's dialog opens in the folder last used for it.
enum class FileKind {
  kReadingPdf,
  kReadingHtml,
  kJournalTable,  // the journal's CSV and JSON
  kJournalPdf,
  kMarkdownFolder,
  kDeck,
  kMeanings,
  kBackup,
  kRestore,
  kImportReadings,
  kImportMeanings,
  kPhotos,
};

// The program's one way to ask for a file name. Tests set the next answer beforehand, and no
// dialog is shown then.
class FileDialog {
 public:
  // The file name the user chose to save to, or an empty text when the user cancelled. With a
  // `default_suffix` ("pdf"), a name typed without an extension gets it.
  static QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                              const QString& filter, const QString& default_suffix = QString());

  // An existing file the user chose to open, or an empty text when the user cancelled.
  static QString OpenFileName(QWidget* parent, const QString& caption, const QString& start,
                              const QString& filter);

  // The folder the user chose, or an empty text when the user cancelled.
  static QString ExistingFolder(QWidget* parent, const QString& caption, const QString& start);

  // A folder or a file (of `file_filter`), as the user chooses: a small menu under `anchor` asks
  // which, then the dialog for it opens. An empty text when the user cancelled.
  static QString ExistingFolderOrFile(QWidget* parent, const QString& caption, const QString& start,
                                      const QString& file_filter, QWidget* anchor);

  // The next call, for a file or a folder, answers `name` (empty: as if cancelled) without
  // showing a dialog.
  static void SetNextFileName(const QString& name);
  // The name the last call suggested, for tests.
  static QString LastSuggested();

  // A file named `name` in the user's documents folder (the home folder where there is none).
  static QString InDocuments(const QString& name);

  // Where the folder last used for each kind of file is kept: `get` answers the folder kept under
  // a key ("Folders/Backup"; empty when none), `set` keeps one. Without it nothing is kept.
  static void SetFolderMemory(std::function<QString(const QString& key)> get,
                              std::function<void(const QString& key, const QString& folder)> set);
  // The key a kind's folder is kept under.
  static QString FolderKey(FileKind kind);
  // A file named `name` in the folder last used for `kind`; in the documents folder when there is
  // none yet or it is gone. An empty `name` gives the folder.
  static QString InLastFolder(FileKind kind, const QString& name);
  // Keeps the folder of `chosen` (a file; for kMarkdownFolder the folder itself) for `kind`.
  static void KeepFolder(FileKind kind, const QString& chosen);

  // As above, starting in the folder last used for `kind` and keeping the folder chosen.
  static QString SaveFileName(QWidget* parent, FileKind kind, const QString& caption,
                              const QString& name, const QString& filter,
                              const QString& default_suffix = QString());
  static QString OpenFileName(QWidget* parent, FileKind kind, const QString& caption,
                              const QString& filter);
  static QString ExistingFolder(QWidget* parent, FileKind kind, const QString& caption);
};

}  // namespace sibylon
