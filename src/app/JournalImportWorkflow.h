#pragma once

#include <QObject>
#include <QPointer>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/JournalImport.h"
#include "deck/CardTitles.h"
#include "ui/database/JournalImportDialog.h"

class QWidget;

namespace sibylon {

class ReadingEdits;

// "Import…" of the Journal page: a CSV table chosen by the user is read off the window's thread,
// shown in the preview (JournalImportDialog), and the rows the user confirmed are stored as
// readings in the database folder, each in a file of its own named by the file-name template, on
// a worker thread with progress. The whole import is one step on the edits' undo stack.
class JournalImportWorkflow : public QObject {
  Q_OBJECT

 public:
  // `context` gathers, at the click, what the import knows of the program (titles, spreads, the
  // date pattern and the file-name template); `edits` keeps the database folder and the undo stack.
  JournalImportWorkflow(QWidget* window, ReadingEdits* edits,
                        std::function<ImportContext()> context);

  // Asks for the file and shows its preview.
  void Start();
  // The same for the file at `path`, without asking.
  void Open(const QString& path);
  // The preview shown, where one is.
  JournalImportDialog* Dialog() const { return dialog_; }

 signals:
  // The readings were stored as `files` (names in the database folder).
  void Imported(const std::vector<std::string>& files);

 private:
  void Store(std::vector<ImportedReading> readings);

  QWidget* window_;
  ReadingEdits* edits_;
  std::function<ImportContext()> context_;
  QPointer<JournalImportDialog> dialog_;
};

// What an import knows of the program at a moment: the card titles of the title list, the titles
// of the shipped languages (by language), the spreads of `spreads_folder` (with its separator),
// the date pattern and the file-name template of the preferences, and the time.
ImportContext ImportContextOf(std::vector<std::string> titles,
                              const std::map<std::string, TitleSet>& shipped_titles,
                              const std::string& spreads_folder, std::string date_pattern,
                              std::string file_name_template, const std::tm& now);

}  // namespace sibylon
