// The main window's live folders: files that a sync tool, a file manager or another machine puts
// into the data folders show in the open window without a click, once per burst of changes.

#include <QDir>
#include <algorithm>

#include "app/MainWindow.h"
#include "ui/database/JournalPage.h"
#include "ui/deck/NewSpreadPage.h"
#include "ui/reading/CardDecksPage.h"
#include "ui/settings/PreferencesPage.h"
#include "ui/widgets/FolderWatcher.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

void MainWindow::ConnectLiveFolders() {
  folder_watcher_ = new FolderWatcher(this);
  QStringList folders;
  for (const std::string_view folder :
       {kDatabaseFolder, kSpreadsFolder, kDescriptionsFolder, kCardsFolder}) {
    folders << ToQString(app_.Path(folder));
  }
  folder_watcher_->Watch(folders);
  connect(folder_watcher_, &FolderWatcher::FoldersChanged, this, &MainWindow::DataFoldersChanged);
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
  if (changed(kDatabaseFolder)) {
    quietly([this] {
      RefreshDatabaseList();
      // The Journal reads only the files that changed; hidden, it follows the folder when shown.
      if (journal_page_->isVisible()) journal_page_->Refresh();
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
