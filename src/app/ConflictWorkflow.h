#pragma once

#include <QCoreApplication>
#include <QObject>
#include <string>
#include <string_view>

#include "app/WindowPages.h"

namespace sibylon {

class DatabaseWorkflow;
class LiveFoldersWorkflow;

// Sync conflicts: a reading, spread or description set that a sync tool kept in two versions is
// shown side by side; the user keeps one (or merges both readings), and the version not kept goes
// to the desktop's trash, never lost.
class ConflictWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  ConflictWorkflow(const AppFolder& app, const WindowPages& pages, const ReadingSession& session,
                   DatabaseWorkflow* database, LiveFoldersWorkflow* live_folders, QObject* parent);

  // "Resolve Conflict" on the Database page: both versions of the selected reading.
  void ResolveSelectedReading();
  // Both versions of the reading stored as `file` in the database folder, side by side: one kept
  // or both merged, the other version to the trash (Database page and Journal).
  void ResolveReading(const std::string& file);
  // The same for the spread or the description set `entry` (the list's name of the file in the
  // data folder `folder_name`): one version kept, the other to the trash.
  void ResolveListed(std::string_view folder_name, const std::string& entry);

 private:
  // The file `name` of `folder` beside its conflict copy `copy_name`, as the user chooses (a merge
  // only where `can_merge`); false where nothing changed.
  bool ResolveIn(const std::string& folder, const std::string& name, const std::string& copy_name,
                 bool can_merge);

  const AppFolder& app_;
  const WindowPages& pages_;
  const ReadingSession& session_;  // its card titles name the cards of the versions
  DatabaseWorkflow* database_;
  LiveFoldersWorkflow* live_folders_;
  DatabasePage* database_page_;
};

}  // namespace sibylon
