// The main window's part of the readings database: storing the held reading, loading a stored one
// back and showing it, deleting, and the locked "Remove All".

#include <QPushButton>
#include <QTabWidget>
#include <set>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "base/TextReplace.h"
#include "database/ReadingsDatabase.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPane.h"
#include "ui/database/ReadingEdits.h"
#include "ui/htmlview/HtmlView.h"
#include "ui/reading/ReadingPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void MainWindow::ConnectDatabaseHandlers() {
  OnUserAction(reading_page_, &ReadingPage::SaveToDatabaseClicked, this, &MainWindow::Button4Click);
  OnUserAction(database_page_, &DatabasePage::LoadClicked, this, &MainWindow::Button8Click);
  OnUserAction(database_page_, &DatabasePage::DeleteClicked, this, &MainWindow::Button9Click);
  OnUserAction(database_page_, &DatabasePage::RemoveAllClicked, this, &MainWindow::Button11Click);
  OnUserAction(database_page_, &DatabasePage::UndoClicked, this, &MainWindow::DatabaseUndoClick);
  // Readings deleted or brought back: the list shows the folder again, nothing selected.
  OnUserAction(edits_, &ReadingEdits::FilesChanged, this, [this] {
    ReadDatabaseList();
    database_page_->UpdateRemoveAllLock();
    ShowHeldNotes();
  });
  OnUserAction(edits_, &ReadingEdits::FileChanged, this, &MainWindow::ReadingFileChanged);
  OnUserAction(database_page_, &DatabasePage::ResolveConflictClicked, this,
               &MainWindow::ButtonResolveConflictClick);
  OnUserAction(database_page_, &DatabasePage::BackUpClicked, this, &MainWindow::ButtonBackUpClick);
  OnUserAction(database_page_, &DatabasePage::RestoreClicked, this,
               &MainWindow::ButtonRestoreClick);
}

std::string MainWindow::DatabaseFolder() const { return app_.Path(kDatabaseFolder); }

void MainWindow::ReadDatabaseList() {
  PointDatabaseList();
  StripListExtensions();
}

void MainWindow::PointDatabaseList() {
  // A sync tool's conflict copy of a reading is no entry of its own: its reading is marked.
  database_page_->SetFiles(DatabaseFiles(DatabaseFolder(), &database_conflicts_));
}

void MainWindow::RefreshDatabaseList() {
  const std::vector<std::string> files = DatabaseFiles(DatabaseFolder(), &database_conflicts_);
  std::vector<std::string> entries;
  for (const std::string& file : files) entries.push_back(EntryName(file));
  database_page_->UpdateFiles(files, entries);
  MarkDatabaseConflicts();
}

void MainWindow::MarkDatabaseConflicts() {
  std::set<std::string> entries;
  for (const auto& [file, copies] : database_conflicts_) entries.insert(EntryName(file));
  database_page_->MarkConflicts(entries);
}

void MainWindow::StripListExtensions() {
  std::vector<std::string> entries = database_page_->Entries();
  for (std::string& entry : entries) entry = EntryName(entry);
  database_page_->SetEntries(entries);
  // The entries are names now: those a sync tool kept another version of are marked.
  MarkDatabaseConflicts();
}

void MainWindow::Button4Click() {
  const std::string name = Trim(reading_page_->FileName());
  // Without a reading or a name there is nothing to store, and no file to name.
  if (!session_.HoldsReading() || name.empty()) return;
  if (database_page_->HasEntry(name)) {
    const auto answer =
        MessageBox::Ask(this, tr("Spread with same name already exists in DataBase.\n"
                                 "Overwrite existing spread with new one?"));
    if (answer != QMessageBox::Yes) {
      reading_page_->FocusFileName();
      return;
    }
  }
  // A reading loaded and stored again under its own name goes back into its own file, whatever
  // that file is called ("Anna.SRML", "copy.srml.srml"), never into another reading's.
  const StoredReading& held = session_.Held();
  const std::string folder = DatabaseFolder();
  std::string path = ReadingFile(folder, name);
  if (held.IsStored() && held.Path().rfind(folder, 0) == 0 &&
      EntryName(held.Path().substr(folder.size())) == name) {
    path = held.Path();
  }
  session_.SaveHeld(path, GatherPageSettings());
  reading_page_->ShowPage(ReadingPagePath());
  ReadDatabaseList();
  database_page_->UpdateRemoveAllLock();
  ShowHeldNotes();
  // Whoever shows that file (the journal's pane) reads it again.
  emit edits_->FileChanged(path.substr(folder.size()));
}

void MainWindow::Button8Click() {
  if (const auto file = database_page_->SelectedFile()) LoadReading(*file);
}

void MainWindow::LoadReading(const std::string& file) {
  // A load that fails anywhere keeps the reading that is held and shown (ReadingSession). The
  // file is the one the row stands for, whatever its name.
  session_.Load(DatabaseFolder() + file, SelectedDeckFolder("//"), GatherPageSettings());
  ShowReading(ToQString(EntryName(file)));
}

void MainWindow::Button9Click() {
  const auto file = database_page_->SelectedFile();
  if (!file) return;
  // To the desktop's trash, with Undo; no other row is selected after it, so that a second click
  // deletes nothing.
  edits_->Delete({*file}, this);
  ReadDatabaseList();
  database_page_->ClearSelection();
  database_page_->UpdateRemoveAllLock();
}

void MainWindow::Button11Click() {
  const std::vector<std::string> files = database_page_->Files();
  if (!files.empty()) {
    const auto answer = MessageBox::Ask(
        this, tr("Move every reading of the database (%1), with its photos, to the desktop's "
                 "trash?")
                  .arg(files.size()));
    if (answer == QMessageBox::Yes) edits_->Delete(files, this);
  }
  // The list is read again even where that fails: the lock comes back all the same.
  Guarded(this, [this] { ReadDatabaseList(); });
  database_page_->LockRemoveAll();
}

void MainWindow::DatabaseUndoClick() {
  edits_->Undo();
  ReadDatabaseList();
  database_page_->UpdateRemoveAllLock();
}

void MainWindow::ShowHeldNotes() {
  if (!reading_notes_) return;  // a pane not built yet shows them when it is
  const StoredReading& held = session_.Held();
  const std::string folder = DatabaseFolder();
  if (held.IsStored() && held.Path().rfind(folder, 0) == 0) {
    reading_notes_->ShowFile(held.Path().substr(folder.size()));
  } else {
    reading_notes_->ShowUnstored(held.Additions().deck);
  }
}

void MainWindow::ReadingFileChanged(const std::string& file) {
  const std::string path = DatabaseFolder() + file;
  if (!session_.Held().IsStored() || session_.Held().Path() != path) return;
  // The page changes with a corrected person or question, or extra cards.
  if (session_.FileChanged(StoredReading::Read(path), GatherPageSettings())) {
    reading_page_->ShowPage(ReadingPagePath());
  }
}

// The last start-up step: the selection walks through every entry of the list, so the Database
// page opens with the last one selected.
void MainWindow::SetUpDatabaseListView() {
  database_page_->SelectRow(database_page_->EntryCount() - 1);
}

}  // namespace sibylon
