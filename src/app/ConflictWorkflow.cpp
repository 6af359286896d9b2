// The main window's resolving of sync conflicts: a reading that a sync tool kept in two versions
// is shown side by side; the user keeps one (or merges both), and the version not kept goes to the
// desktop's trash, never lost.

#include <QFile>
#include <algorithm>

#include "app/MainWindow.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/UserText.h"
#include "database/ReadingsDatabase.h"
#include "ui/database/ConflictDialog.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The version not kept goes to the trash, where the user can still take it back.
void MoveToTrash(const std::string& path) {
  if (!QFile::moveToTrash(ToQString(path))) {
    throw AppError(USER_TEXT("AppError", "Cannot move \"%1\" to the trash"), {path});
  }
}

}  // namespace

void MainWindow::ButtonResolveConflictClick() {
  const auto entry = database_page_->SelectedEntry();
  if (!entry) return;
  const std::string folder = DatabaseFolder();
  // The folder as it is now: the copy may have gone or another arrived since the list was read.
  ConflictCopies conflicts;
  DatabaseFiles(folder, &conflicts);
  const auto found = std::find_if(conflicts.begin(), conflicts.end(), [&](const auto& item) {
    return EntryName(item.first) == *entry;
  });
  if (found == conflicts.end() || found->second.empty()) {
    RefreshDatabaseList();
    return;
  }
  const std::string file = folder + found->first;
  const std::string copy = folder + found->second.front();
  const std::string file_bytes = ReadFileBytes(file);
  const std::string copy_bytes = ReadFileBytes(copy);
  const ConflictDialog::Choice choice =
      ConflictDialog::Ask(tr("Resolve Conflict"), ToQString(found->first), file_bytes,
                          ToQString(found->second.front()), copy_bytes, false, this);
  switch (choice) {
    case ConflictDialog::kKeepFile:
      MoveToTrash(copy);
      break;
    case ConflictDialog::kKeepCopy:
      // The other version's bytes under the reading's name, written anew (a new time of change,
      // so that a sync tool sends it on); what stood there goes to the trash first.
      MoveToTrash(file);
      SaveToFile(file, copy_bytes);
      MoveToTrash(copy);
      break;
    case ConflictDialog::kMerge:
    case ConflictDialog::kCancel:
      return;
  }
  RefreshDatabaseList();
  if (journal_page_->isVisible()) journal_page_->Refresh();
}

}  // namespace sibylon
