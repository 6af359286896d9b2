#pragma once

#include <QObject>
#include <QStringList>

#include "app/WindowPages.h"

namespace sibylon {

class DatabaseWorkflow;
class DealWorkflow;
class DeckWorkflow;
class FolderWatcher;
class LibraryWorkflow;
class OfferedContent;

// Live folders: files that a sync tool, a file manager or another machine puts into the data
// folders show in the open window without a click, once per burst of changes.
class LiveFoldersWorkflow : public QObject {
 public:
  LiveFoldersWorkflow(const AppFolder& app, const WindowPages& pages, DatabaseWorkflow* database,
                      DealWorkflow* deal, OfferedContent* content, DeckWorkflow* decks,
                      LibraryWorkflow* library, QObject* parent);

  // The watch begins: every change from now on shows.
  void Start();
  // The watcher of the data folders (database, spreads, descriptions, cards).
  FolderWatcher* Watcher() const { return watcher_; }
  // Watches the data folders (and photo folders) not watched yet.
  void WatchDataFolders();
  // The lists of the data folders `folders` read again, each keeping its choice.
  void FoldersChanged(const QStringList& folders);

 private:
  // Watches the photo folders not watched yet; returns whether there were any.
  bool WatchPhotoFolders();

  const AppFolder& app_;
  const WindowPages& pages_;
  DatabaseWorkflow* database_;
  DealWorkflow* deal_;
  OfferedContent* content_;
  DeckWorkflow* decks_;
  LibraryWorkflow* library_;
  NewSpreadPage* new_spread_;
  PreferencesPage* preferences_;
  CardDecksPage* card_decks_;
  FolderWatcher* watcher_ = nullptr;
};

}  // namespace sibylon
