// The main window's live folders: files that a sync tool, a file manager or another machine puts
// into the data folders show in the open window without a click, once per burst of changes.

#include <QDir>
#include <algorithm>

#include "app/MainWindow.h"
#include "base/FolderListing.h"
#include "base/TextReplace.h"
#include "database/ReadingPhotos.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FolderWatcher.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void MainWindow::ConnectLiveFolders() {
  folder_watcher_ = new FolderWatcher(this);
  WatchDataFolders();
  connect(folder_watcher_, &FolderWatcher::FoldersChanged, this, &MainWindow::DataFoldersChanged);
  OnUserAction(new_spread_, &NewSpreadPage::ResolveConflictClicked, this,
               [this](const std::string& name) { ResolveListedConflict(kSpreadsFolder, name); });
  OnUserAction(
      preferences_, &PreferencesPage::ResolveConflictClicked, this,
      [this](const std::string& name) { ResolveListedConflict(kDescriptionsFolder, name); });
}

void MainWindow::WatchDataFolders() {
  QStringList folders;
  for (const std::string_view folder :
       {kDatabaseFolder, kSpreadsFolder, kDescriptionsFolder, kCardsFolder}) {
    folders << ToQString(app_.Path(folder));
  }
  folder_watcher_->Watch(folders);
  WatchPhotoFolders();
}

bool MainWindow::WatchPhotoFolders() {
  // The photos folder and each reading's folder in it; new ones as they come.
  const std::string photos = app_.Path(kDatabaseFolder) + std::string(kPhotosFolder);
  QStringList folders{ToQString(photos)};
  if (QDir(ToQString(photos)).exists()) {
    for (const std::string& folder : ListSubfolders(photos)) {
      folders << ToQString(photos + folder + "/");
    }
  }
  return folder_watcher_->Watch(folders) > 0;
}

std::set<std::string> ConflictedEntries(const std::string& folder) {
  std::set<std::string> entries;
  for (const auto& [file, copies] : ListConflictCopies(folder, ".srml")) {
    entries.insert(RemoveAll(file, ".srml"));
  }
  return entries;
}

void MainWindow::DataFoldersChanged(const QStringList& folders) {
  // Nobody clicked: a folder that cannot be read now (removed, being replaced) says nothing, and
  // its list stays as it was until the folder changes again.
  const auto changed = [&](std::string_view folder) {
    return folders.contains(ToQString(app_.Path(folder)));
  };
  const auto quietly = [](auto&& refresh) {
    try {
      refresh();
    } catch (const std::exception&) {
    }
  };
  // A photo that arrives after its reading (or goes) shows in the Journal's pane at once.
  const QString photos = ToQString(app_.Path(kDatabaseFolder) + std::string(kPhotosFolder));
  const bool photos_changed =
      std::any_of(folders.begin(), folders.end(),
                  [&](const QString& folder) { return folder.startsWith(photos); });
  if (photos_changed || changed(kDatabaseFolder)) {
    quietly([this, photos_changed] {
      // A folder watched only now may have got its files before the watch began.
      const bool new_folders = WatchPhotoFolders();
      const std::string shown = journal_page_ ? journal_page_->Pane()->File() : std::string();
      if ((photos_changed || new_folders) && journal_page_ && journal_page_->isVisible() &&
          !shown.empty()) {
        journal_page_->Pane()->ShowFile(shown);
      }
    });
  }
  if (changed(kDatabaseFolder)) {
    quietly([this] {
      RefreshDatabaseList();
      // The Journal reads only the files that changed; hidden, it follows the folder when shown,
      // or at once where the card library shows the same journal (told by JournalChanged).
      if (journal_page_ && journal_page_->isVisible()) {
        journal_page_->Refresh();
      } else if (library_ && library_->isVisible()) {
        BuiltJournalPage()->UpToDateJournal();
      }
    });
  }
  if (changed(kSpreadsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = new_spread_->SelectedSpread();
      const int chosen_row = new_spread_->SelectedRow();
      RefreshSpreadList();
      if (!(chosen && new_spread_->SelectSpread(*chosen)) && chosen_row >= 0) {
        new_spread_->SelectRow(std::min(chosen_row, new_spread_->SpreadCount() - 1));
      }
      // The chosen spread may itself have changed: its preview and the deal buttons again.
      if (new_spread_->SelectedSpread()) {
        ListBox3Click();
      } else {
        new_spread_->UpdateDealButtons();
      }
    });
  if (changed(kDescriptionsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = preferences_->SelectedDescriptionSet();
      FillDescriptionSetList();
      if (chosen) preferences_->SelectDescriptionSet(*chosen);
    });
  if (changed(kCardsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = card_decks_->SelectedDeck();
      FillDeckList();
      if (chosen) card_decks_->SelectDeck(*chosen);
      EnsureDeckSelected();
    });
}

}  // namespace sibylon
