// The readings database: storing the held reading, loading a stored one
// back and showing it, deleting, and the locked "Remove All".

#include "app/DatabaseWorkflow.h"

#include <QMainWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <set>

#include "app/DeckWorkflow.h"
#include "app/ReadingWorkflow.h"
#include "base/AppError.h"
#include "base/TextReplace.h"
#include "database/ReadingsDatabase.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/services/JournalService.h"
#include "ui/services/ReadingsList.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

DatabaseWorkflow::DatabaseWorkflow(const AppFolder& app, const WindowPages& pages,
                                   ReadingSession& session, ReadingWorkflow* reading,
                                   DeckWorkflow* decks, QObject* parent)
    : QObject(parent),
      app_(app),
      session_(session),
      reading_(reading),
      decks_(decks),
      window_(pages.window),
      reading_page_(pages.reading),
      database_page_(pages.database),
      edits_(pages.edits),
      list_(pages.journal_service ? &pages.journal_service->Readings()
                                  : new ReadingsList(Folder(), this)) {
  // The rows follow the list, file by file.
  connect(list_, &ReadingsList::Changed, database_page_,
          [this](const ReadingsListChange& change) { database_page_->Follow(*list_, change); });
  // Readings the program moved to the trash or back: their rows, without listing the folder.
  connect(edits_, &ReadingEdits::FilesMoved, this,
          [this](const std::vector<std::string>& gone, const std::vector<std::string>& came) {
            list_->Gone(gone);
            list_->Came(came);
          });
}

void DatabaseWorkflow::ReadList() {
  PointList();
  StripListExtensions();
}

void DatabaseWorkflow::PointList() {
  // A sync tool's conflict copy of a reading is no entry of its own: its reading is marked.
  {
    const QSignalBlocker quiet(list_);
    list_->Load();
  }
  database_page_->SetFiles(list_->Files());
}

void DatabaseWorkflow::RefreshList() { list_->Relist(); }

void DatabaseWorkflow::TakeWritten(const std::string& file) {
  list_->Written(file);
  database_page_->ClearSelection();
  database_page_->UpdateRemoveAllLock();
}

void DatabaseWorkflow::MarkConflicts() { database_page_->MarkConflicts(list_->MarkedEntries()); }

void DatabaseWorkflow::StripListExtensions() {
  std::vector<std::string> entries = database_page_->Entries();
  for (std::string& entry : entries) entry = EntryName(entry);
  database_page_->SetEntries(entries);
  // The entries are names now: those a sync tool kept another version of are marked.
  MarkConflicts();
}

void DatabaseWorkflow::SaveHeldReading() {
  const std::string name = Trim(reading_page_->FileName());
  // Without a reading or a name there is nothing to store, and no file to name.
  if (!session_.HoldsReading() || name.empty()) return;
  if (database_page_->HasEntry(name)) {
    const auto answer =
        MessageBox::Ask(window_, tr("Spread with same name already exists in DataBase.\n"
                                    "Overwrite existing spread with new one?"));
    if (answer != QMessageBox::Yes) {
      reading_page_->FocusFileName();
      return;
    }
  }
  // A reading loaded and stored again under its own name goes back into its own file, whatever
  // that file is called ("Anna.SRML", "copy.srml.srml"), never into another reading's.
  const StoredReading& held = session_.Held();
  const std::string folder = Folder();
  std::string path = ReadingFile(folder, name);
  if (held.IsStored() && held.Path().rfind(folder, 0) == 0 &&
      EntryName(held.Path().substr(folder.size())) == name) {
    path = held.Path();
  }
  session_.SaveHeld(path, reading_->GatherPageSettings());
  reading_page_->ShowPage(reading_->PagePath());
  TakeWritten(path.substr(folder.size()));
  reading_->ShowHeldNotes();
  // Whoever shows that file (the journal, its pane) takes it as it was written.
  emit edits_->FileChanged(path.substr(folder.size()), session_.Held());
  StatusConfirmation::Confirm(window_, tr("Saved “%1” to the database.").arg(ToQString(name)),
                              ToQString(path));
}

void DatabaseWorkflow::LoadSelected() {
  if (const auto file = database_page_->SelectedFile()) LoadReading(*file);
}

void DatabaseWorkflow::LoadReading(const std::string& file) {
  // A load that fails anywhere keeps the reading that is held and shown (ReadingSession). The
  // file is the one the row stands for, whatever its name.
  session_.Load(Folder() + file, decks_->SelectedDeckFolder("//"), reading_->GatherPageSettings());
  reading_->ShowReading(ToQString(EntryName(file)));
}

void DatabaseWorkflow::DeleteSelected() {
  const auto file = database_page_->SelectedFile();
  if (!file) return;
  // To the desktop's trash, with Undo; no other row is selected after it, so that a second click
  // deletes nothing.
  edits_->Delete({*file}, window_);
  database_page_->ClearSelection();
  database_page_->UpdateRemoveAllLock();
}

void DatabaseWorkflow::RemoveAll() {
  const std::vector<std::string> files = database_page_->Files();
  if (!files.empty()) {
    const auto answer = MessageBox::Ask(
        window_,
        tr("Move every reading of the database (%1), with its photos, to the desktop's "
           "trash?")
            .arg(files.size()),
        tr("Move to Trash"), tr("Keep Them"));
    if (answer == QMessageBox::Yes) edits_->Delete(files, window_);
  }
  // The list is brought up to the folder even where that fails: the lock comes back all the same.
  Guarded(window_, [this] {
    list_->Relist();
    database_page_->ClearSelection();
  });
  database_page_->LockRemoveAll();
}

void DatabaseWorkflow::UndoLastEdit() {
  edits_->Undo();
  database_page_->ClearSelection();
  database_page_->UpdateRemoveAllLock();
}

void DatabaseWorkflow::FilesChanged() {
  database_page_->ClearSelection();
  database_page_->UpdateRemoveAllLock();
  reading_->ShowHeldNotes();
}

void DatabaseWorkflow::ReadingWritten(const std::string& file, const StoredReading& written) {
  // A save hands on the held reading itself, which its page shows already.
  if (&written == &session_.Held() || !session_.Held().IsStored() ||
      session_.Held().Path() != Folder() + file) {
    return;
  }
  // The page changes with a corrected person or question, or extra cards.
  if (session_.FileChanged(written, reading_->GatherPageSettings())) {
    reading_page_->ShowPage(reading_->PagePath());
  }
}

void DatabaseWorkflow::ReadingFileChanged(const std::string& file) {
  const std::string path = Folder() + file;
  if (!session_.Held().IsStored() || session_.Held().Path() != path) return;
  // The page changes with a corrected person or question, or extra cards.
  if (session_.FileChanged(StoredReading::Read(path), reading_->GatherPageSettings())) {
    reading_page_->ShowPage(reading_->PagePath());
  }
}

// The last start-up step: the selection walks through every entry of the list, so the Database
// page opens with the last one selected.
void DatabaseWorkflow::SelectLastEntry() {
  database_page_->SelectRow(database_page_->EntryCount() - 1);
}

}  // namespace sibylon
