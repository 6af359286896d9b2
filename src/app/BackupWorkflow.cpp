// The main window's backup and restore: everything the user made into one archive, on a worker
// thread with a progress bar and Cancel; and back from one, checked whole before anything changes,
// after a question and a safety backup of what is there now.

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>

#include "app/MainWindow.h"
#include "archive/Backup.h"
#include "base/AppError.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

constexpr int kSteps = 1000;

// Runs `work` (which takes the progress callback and the cancel flag) on a worker thread while a
// window-modal progress bar with Cancel shows how far it got. Returns what the work returned
// (false: cancelled); an error of the work is thrown here, in the window's thread.
template <typename Work>
bool RunWithProgress(QWidget* parent, const QString& title, const QString& label, Work work) {
  QProgressDialog progress(label, QCoreApplication::translate("sibylon::MainWindow", "Cancel"), 0,
                           kSteps, parent);
  progress.setObjectName(QStringLiteral("BackupProgress"));
  progress.setWindowTitle(title);
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setValue(0);
  std::atomic<bool> cancel = false;
  std::atomic<std::uint64_t> done = 0, total = 0;
  std::exception_ptr error;
  QObject::connect(&progress, &QProgressDialog::canceled, [&] { cancel = true; });
  QFutureWatcher<bool> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  QTimer tick;
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const std::uint64_t all = total;
    if (all > 0) progress.setValue(static_cast<int>(done * kSteps / all));
  });
  tick.start(50);
  watcher.setFuture(QtConcurrent::run([&]() -> bool {
    try {
      return work(
          [&](std::uint64_t d, std::uint64_t t) {
            done = d;
            total = t;
          },
          &cancel);
    } catch (...) {
      error = std::current_exception();
      return false;
    }
  }));
  if (!watcher.isFinished()) loop.exec();
  tick.stop();
  progress.reset();
  if (error) std::rethrow_exception(error);
  return watcher.result() && !cancel;
}

QString Stamp() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
}

// "<folder>/<name>.zip", or "<name> (2).zip" and on where that is taken: a second safety backup
// within the same second never replaces the first.
QString FreeName(const QDir& folder, const QString& name) {
  QString path = folder.filePath(name + QStringLiteral(".zip"));
  for (int n = 2; QFileInfo::exists(path); ++n) {
    path = folder.filePath(QStringLiteral("%1 (%2).zip").arg(name).arg(n));
  }
  return path;
}

}  // namespace

void MainWindow::ButtonBackUpClick() {
  const QString target = FileDialog::SaveFileName(
      this, tr("Back Up"),
      FileDialog::InDocuments(tr("Sibylon backup %1").arg(Stamp()) + QStringLiteral(".zip")),
      tr("Backups (*.zip)"), QStringLiteral("zip"));
  if (target.isEmpty()) return;
  const std::string root = app_.Root();
  const std::string path = ToBytes(QFileInfo(target).absoluteFilePath());
  const bool written =
      RunWithProgress(this, tr("Back Up"), tr("Backing up your readings and files…"),
                      [&](const BackupProgress& progress, const std::atomic<bool>* cancel) {
                        return WriteBackup(root, path, progress, cancel);
                      });
  status_text_->setText(written ? tr("Backed up to %1.").arg(target) : tr("Back up cancelled."));
}

void MainWindow::ButtonRestoreClick() {
  const QString source = FileDialog::OpenFileName(
      this, tr("Restore"), FileDialog::InDocuments(QString()), tr("Backups (*.zip)"));
  if (source.isEmpty()) return;
  const std::string root = app_.Root();
  const std::string archive = ToBytes(QFileInfo(source).absoluteFilePath());
  // The whole archive is unpacked and checked before anything of the AppFolder changes.
  StagedRestore staged;
  if (!RunWithProgress(this, tr("Restore"), tr("Checking the backup…"),
                       [&](const BackupProgress&, const std::atomic<bool>* cancel) {
                         return StageRestore(root, archive, staged, cancel);
                       })) {
    status_text_->setText(tr("Restore cancelled."));
    return;
  }
  // What is there now goes to a safety backup first, beside the chosen archive (in the documents
  // folder where that folder cannot be written), never into the program's own folder alone; then
  // the user is asked. Said No, the safety backup stays where the user was told it is.
  const QString name = tr("Sibylon before restore %1").arg(Stamp());
  QString written_to = FreeName(QFileInfo(source).absoluteDir(), name);
  try {
    const auto back_up = [&](const std::string& path) {
      return RunWithProgress(this, tr("Restore"), tr("Saving what is there now…"),
                             [&](const BackupProgress& progress, const std::atomic<bool>* cancel) {
                               return WriteBackup(root, path, progress, cancel);
                             });
    };
    bool saved = false;
    try {
      saved = back_up(ToBytes(written_to));
    } catch (const AppError&) {
      written_to = FreeName(QFileInfo(FileDialog::InDocuments(name)).absoluteDir(), name);
      saved = back_up(ToBytes(written_to));
    }
    if (!saved) {
      DiscardRestore(staged);
      status_text_->setText(tr("Restore cancelled."));
      return;
    }
    const auto answer = MessageBox::Ask(
        this, tr("Replace your readings, spreads, description sets, title sets, decks and "
                 "settings with those of the backup \"%1\" (files: %2)?\n\nWhat is there now "
                 "has been saved to \"%3\".")
                  .arg(QFileInfo(source).fileName())
                  .arg(staged.manifest.files.size())
                  .arg(written_to));
    if (answer != QMessageBox::Yes) {
      DiscardRestore(staged);
      status_text_->setText(
          tr("Restore cancelled. What is there now is also saved in %1.").arg(written_to));
      return;
    }
    ApplyRestore(root, staged);
  } catch (...) {
    DiscardRestore(staged);
    throw;
  }
  ReloadAfterRestore();
  status_text_->setText(tr("Restored from %1. What was there before is in %2.")
                            .arg(QFileInfo(source).fileName(), written_to));
}

void MainWindow::ReloadAfterRestore() {
  // A folder that was away for a moment while the restore moved it is watched again.
  Guarded(this, [this] { WatchDataFolders(); });
  // The settings first: the lists below select what they name.
  Guarded(this, [this] { ReadSettings(); });
  Guarded(this, [this] { RefreshDatabaseList(); });
  Guarded(this, [this] {
    DataFoldersChanged({ToQString(app_.Path(kSpreadsFolder)),
                        ToQString(app_.Path(kDescriptionsFolder)),
                        ToQString(app_.Path(kCardsFolder))});
  });
  if (journal_page_ && journal_page_->isVisible())
    Guarded(this, [this] { journal_page_->Refresh(); });
}

}  // namespace sibylon
