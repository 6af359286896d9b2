#pragma once

#include <QCoreApplication>
#include <QObject>

#include "app/WindowPages.h"

namespace sibylon {

class DatabaseWorkflow;
class LiveFoldersWorkflow;
class SettingsWorkflow;

// Backup and restore: everything the user made into one archive, on a worker thread with a
// progress bar and Cancel; and back from one, checked whole before anything changes, after a
// question and a safety backup of what is there now.
class BackupWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  BackupWorkflow(const AppFolder& app, const WindowPages& pages, LiveFoldersWorkflow* live_folders,
                 SettingsWorkflow* settings, DatabaseWorkflow* database, QObject* parent);

  // "Back Up...": the user's data into an archive the user names.
  void BackUp();
  // "Restore...": the user's data from an archive the user chooses.
  void Restore();

 private:
  // After a restore: every list and the settings from the restored files.
  void ReloadAfterRestore();

  const AppFolder& app_;
  const WindowPages& pages_;
  LiveFoldersWorkflow* live_folders_;
  SettingsWorkflow* settings_;
  DatabaseWorkflow* database_;
  QMainWindow* window_;
  QLabel* status_text_;
};

}  // namespace sibylon
