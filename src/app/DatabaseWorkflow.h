#pragma once

#include <QCoreApplication>
#include <QObject>
#include <string>

#include "app/WindowPages.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {

class DeckWorkflow;
class ReadingWorkflow;
class ReadingsList;

// The readings database: storing the held reading, loading a stored one back and showing it,
// deleting, the locked "Remove All", and the Database list that shows the folder.
class DatabaseWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  DatabaseWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                   ReadingWorkflow* reading, DeckWorkflow* decks, QObject* parent);

  std::string Folder() const { return app_.Path(kDatabaseFolder); }

  // "Save to Database" (Reading page): the held reading stored under the name in its field.
  void SaveHeldReading();
  // "Load": the selected reading shown.
  void LoadSelected();
  // Loads and shows the reading stored as `file` in the database folder.
  void LoadReading(const std::string& file);
  // "Delete": the selected reading to the desktop's trash, with Undo.
  void DeleteSelected();
  // "Remove All", after a question; locked again after it.
  void RemoveAll();
  // "Undo" (or Ctrl+Z) on the Database page.
  void UndoLastEdit();

  // Reads the database folder into its list, names without ".srml"; nothing stays selected.
  void ReadList();
  void PointList();            // the file names of the folder, in the list's order
  void StripListExtensions();  // every ".srml" off the list's entries
  // The Database list brought up to the folder (one listing): only the rows of the files that
  // came, went or were marked change; its selection and scroll position kept.
  void RefreshList();
  // The program wrote the reading `file` of the folder itself: its row, without listing the
  // folder; nothing stays selected.
  void TakeWritten(const std::string& file);
  // The last start-up step: the Database page opens with the last entry selected.
  void SelectLastEntry();
  // Readings deleted or brought back (their rows went or came already): nothing selected.
  void FilesChanged();
  // A stored reading's file was written as `written`: the held reading and its page follow where
  // it is that one.
  void ReadingWritten(const std::string& file, const StoredReading& written);
  // The same for a file changed otherwise (a conflict resolved): read where it is the held one.
  void ReadingFileChanged(const std::string& file);

 private:
  void MarkConflicts();

  const AppFolder& app_;
  ReadingSession& session_;
  ReadingWorkflow* reading_;
  DeckWorkflow* decks_;
  QMainWindow* window_;
  ReadingPage* reading_page_;
  DatabasePage* database_page_;
  ReadingEdits* edits_;
  ReadingsList* list_;  // the folder's readings, shared through the journal service
};

}  // namespace sibylon
