// Resolving sync conflicts: a reading that a sync tool kept in two versions
// is shown side by side; the user keeps one (or merges both), and the version not kept goes to the
// desktop's trash, never lost.

#include "app/ConflictWorkflow.h"

#include <QFile>
#include <QMainWindow>
#include <algorithm>

#include "app/DatabaseWorkflow.h"
#include "app/LiveFoldersWorkflow.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "base/UserText.h"
#include "database/JournalEntry.h"
#include "database/ReadingVersions.h"
#include "database/ReadingsDatabase.h"
#include "srml/StoredReading.h"
#include "ui/database/ConflictDialog.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/widgets/TextCodec.h"
#include "ui/widgets/Trash.h"

namespace sibylon {
namespace {

// The version not kept goes to the trash, where the user can still take it back.
// Through the program's own trash helper: where the desktop has no trash, Qt would take the
// current folder for one.
void TrashVersion(const std::string& path) {
  if (!MoveToTrash(ToQString(path))) {
    throw AppError(USER_TEXT("AppError", "Cannot move \"%1\" to the trash"), {path});
  }
}

}  // namespace

ConflictWorkflow::ConflictWorkflow(const AppFolder& app, const WindowPages& pages,
                                   const ReadingSession& session, DatabaseWorkflow* database,
                                   LiveFoldersWorkflow* live_folders, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      session_(session),
      database_(database),
      live_folders_(live_folders),
      database_page_(pages.database) {}

void ConflictWorkflow::ResolveSelectedReading() {
  const auto entry = database_page_->SelectedEntry();
  if (!entry) return;
  // The folder as it is now: the copy may have gone or another arrived since the list was read.
  ConflictCopies conflicts;
  DatabaseFiles(database_->Folder(), &conflicts);
  const auto found = std::find_if(conflicts.begin(), conflicts.end(), [&](const auto& item) {
    return EntryName(item.first) == *entry;
  });
  if (found == conflicts.end()) {
    database_->RefreshList();
    return;
  }
  ResolveReading(found->first);
}

bool ConflictWorkflow::ResolveIn(const std::string& folder, const std::string& name,
                                 const std::string& copy_name, bool can_merge) {
  const std::string file = folder + name;
  const std::string copy = folder + copy_name;
  // Both may come from another machine: read with a bound, the copy only where it is a regular
  // file itself (a link could lead to any file of this machine).
  const std::string file_bytes = ReadFileBytesAtMost(file, kMaxReadingFileBytes);
  const std::string copy_bytes = ReadUnlinkedFileBytesAtMost(copy, kMaxReadingFileBytes);
  const ConflictDialog::Choice choice =
      ConflictDialog::Ask(tr("Resolve Conflict"), ToQString(name), file_bytes, ToQString(copy_name),
                          copy_bytes, can_merge, pages_.window, session_.Titles());
  switch (choice) {
    case ConflictDialog::kKeepFile:
      TrashVersion(copy);
      return true;
    case ConflictDialog::kKeepCopy:
      // A version that is no reading never takes the reading's place.
      if (can_merge && !JournalEntryOf(name, SplitLines(copy_bytes), 0).readable) {
        throw AppError(ToBytes(tr("The other version (%1) is no reading, so it cannot be kept.")
                                   .arg(ToQString(copy_name))));
      }
      // The other version's bytes under the file's name, written anew (a new time of change, so
      // that a sync tool sends it on); what stood there goes to the trash first.
      TrashVersion(file);
      SaveToFile(file, copy_bytes);
      TrashVersion(copy);
      return true;
    case ConflictDialog::kMerge: {
      if (!can_merge) return false;
      // Merged with the file as it is now (it may have changed while the dialog was open), and
      // written only where the copy adds anything; the copy's bytes stay in the trash.
      const Lines now = SplitLines(ReadFileBytesAtMost(file, kMaxReadingFileBytes));
      const Lines merged = MergeReadingVersions(
          now, SplitLines(ReadUnlinkedFileBytesAtMost(copy, kMaxReadingFileBytes)));
      if (merged != now) SaveToFile(file, JoinLines(merged));
      TrashVersion(copy);
      return true;
    }
    case ConflictDialog::kCancel:
      break;
  }
  return false;
}

void ConflictWorkflow::ResolveReading(const std::string& name) {
  const std::string folder = database_->Folder();
  ConflictCopies conflicts;
  DatabaseFiles(folder, &conflicts);
  const auto found = conflicts.find(name);
  const bool changed = found != conflicts.end() && !found->second.empty() &&
                       ResolveIn(folder, name, found->second.front(), true);
  if (found != conflicts.end() && !changed) return;  // cancelled
  // Resolved, or resolved already elsewhere: every list shows the folder as it is now.
  database_->RefreshList();
  if (changed)
    database_->ReadingFileChanged(name);  // the Reading page, where it shows this reading
  JournalPage* journal = pages_.journal;
  if (journal && journal->isVisible()) {
    journal->Refresh();
    // The pane shows the reading as it is now.
    if (journal->SelectedFile() == name) journal->Pane()->ShowFile(name);
  }
}

void ConflictWorkflow::ResolveListed(std::string_view folder_name, const std::string& entry) {
  const std::string folder = app_.Path(folder_name);
  const auto conflicts = ListConflictCopies(folder, ".srml");
  const auto found = std::find_if(conflicts.begin(), conflicts.end(), [&](const auto& item) {
    return RemoveAll(item.first, ".srml") == entry;
  });
  if (found != conflicts.end() && !found->second.empty() &&
      !ResolveIn(folder, found->first, found->second.front(), false)) {
    return;  // cancelled
  }
  // The list as the folder is now, its choice kept, as when a sync tool changes it.
  live_folders_->FoldersChanged({ToQString(folder)});
}

}  // namespace sibylon
