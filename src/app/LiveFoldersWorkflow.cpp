// Live folders: files that a sync tool, a file manager or another machine puts
// into the data folders show in the open window without a click, once per burst of changes.

#include "app/LiveFoldersWorkflow.h"

#include <QDir>
#include <QMainWindow>
#include <algorithm>

#include "app/DatabaseWorkflow.h"
#include "app/DealWorkflow.h"
#include "app/DeckWorkflow.h"
#include "app/LibraryWorkflow.h"
#include "app/OfferedContent.h"
#include "base/FolderListing.h"
#include "base/TextReplace.h"
#include "database/ReadingPhotos.h"
#include "ui/database/JournalPage.h"
#include "ui/database/JournalPane.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/library/CardLibraryDialog.h"
#include "ui/services/JournalService.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FolderWatcher.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

LiveFoldersWorkflow::LiveFoldersWorkflow(const AppFolder& app, const WindowPages& pages,
                                         DatabaseWorkflow* database, DealWorkflow* deal,
                                         OfferedContent* content, DeckWorkflow* decks,
                                         LibraryWorkflow* library, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      database_(database),
      deal_(deal),
      content_(content),
      decks_(decks),
      library_(library),
      new_spread_(pages.new_spread),
      preferences_(pages.preferences),
      card_decks_(pages.card_decks) {}

void LiveFoldersWorkflow::Start() {
  watcher_ = new FolderWatcher(pages_.window);
  WatchDataFolders();
  connect(watcher_, &FolderWatcher::FoldersChanged, this, &LiveFoldersWorkflow::FoldersChanged);
}

void LiveFoldersWorkflow::WatchDataFolders() {
  QStringList folders;
  for (const std::string_view folder :
       {kDatabaseFolder, kSpreadsFolder, kDescriptionsFolder, kCardsFolder}) {
    folders << ToQString(app_.Path(folder));
  }
  watcher_->Watch(folders);
  WatchPhotoFolders();
}

bool LiveFoldersWorkflow::WatchPhotoFolders() {
  // The photos folder and each reading's folder in it; new ones as they come.
  const std::string photos = app_.Path(kDatabaseFolder) + std::string(kPhotosFolder);
  QStringList folders{ToQString(photos)};
  if (QDir(ToQString(photos)).exists()) {
    for (const std::string& folder : ListSubfolders(photos)) {
      folders << ToQString(photos + folder + "/");
    }
  }
  return watcher_->Watch(folders) > 0;
}

void LiveFoldersWorkflow::FoldersChanged(const QStringList& folders) {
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
      JournalPage* journal = pages_.journal;
      const std::string shown = journal ? journal->Pane()->File() : std::string();
      if ((photos_changed || new_folders) && journal && journal->isVisible() && !shown.empty()) {
        journal->Pane()->ShowFile(shown);
      }
    });
  }
  if (changed(kDatabaseFolder)) {
    quietly([this] {
      database_->RefreshList();
      // The Journal reads only the files that changed; hidden, it follows the folder when shown,
      // or at once where the card library shows the same journal (told by JournalChanged). A
      // first reading on its thread sees the change itself, or its end brings the journal up to
      // the folder: it is not waited for here.
      if (pages_.journal && pages_.journal->isVisible()) {
        pages_.journal->Refresh();
      } else if (library_->Shown() && !pages_.journal_service->Reading()) {
        pages_.journal_service->UpToDate();
      }
    });
  }
  if (changed(kSpreadsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = new_spread_->SelectedSpread();
      const int chosen_row = new_spread_->SelectedRow();
      content_->RefreshSpreadList();
      if (!(chosen && new_spread_->SelectSpread(*chosen)) && chosen_row >= 0) {
        new_spread_->SelectRow(std::min(chosen_row, new_spread_->SpreadCount() - 1));
      }
      // The chosen spread may itself have changed: its preview and the deal buttons again.
      if (new_spread_->SelectedSpread()) {
        deal_->SpreadChosen();
      } else {
        new_spread_->UpdateDealButtons();
      }
    });
  if (changed(kDescriptionsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = preferences_->SelectedDescriptionSet();
      content_->FillDescriptionSetList();
      if (chosen) preferences_->SelectDescriptionSet(*chosen);
    });
  if (changed(kCardsFolder))
    quietly([this] {
      const std::optional<std::string> chosen = card_decks_->SelectedDeck();
      decks_->FillList();
      if (chosen) card_decks_->SelectDeck(*chosen);
      decks_->EnsureDeckSelected();
    });
}

}  // namespace sibylon
