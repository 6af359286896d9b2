// Backup and restore: everything the user made into one archive, on a worker
// thread with a progress bar and Cancel; and back from one, checked whole before anything changes,
// after a question and a safety backup of what is there now. No step waits in a loop of its own:
// each runs on a worker thread behind a window-modal box that a timer moves, and the next step
// starts when the last one's result arrives.

#include "app/BackupWorkflow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

#include "app/DatabaseWorkflow.h"
#include "app/LiveFoldersWorkflow.h"
#include "app/SettingsWorkflow.h"
#include "archive/Backup.h"
#include "base/AppError.h"
#include "ui/database/DatabasePage.h"
#include "ui/database/JournalPage.h"
#include "ui/widgets/FileDialog.h"
#include "ui/widgets/FolderWatcher.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/StatusConfirmation.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

constexpr int kSteps = 1000;

// What a piece of work tells the window while it runs, and the window tells it.
struct WorkState {
  std::atomic<bool> cancel = false;
  std::atomic<std::uint64_t> done = 0, total = 0;
};

// The box over the window while a piece of work runs: a progress bar and Cancel. It is shown,
// never run in an event loop of its own (QProgressDialog's setValue would run one); closing it
// (Escape, the title bar) asks the work to stop as Cancel does.
class WorkBox : public QDialog {
 public:
  WorkBox(QWidget* parent, const QString& title, const QString& label, bool can_cancel,
          std::shared_ptr<WorkState> state)
      : QDialog(parent), state_(std::move(state)) {
    setObjectName(QStringLiteral("BackupProgress"));
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* text = new QLabel(label, this);
    layout->addWidget(text);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("BackupProgressBar"));
    bar_->setRange(0, kSteps);
    bar_->setValue(0);
    bar_->setAccessibleName(label);
    bar_->setMinimumWidth(320);
    layout->addWidget(bar_);
    if (can_cancel) {
      auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
      cancel_ = buttons->button(QDialogButtonBox::Cancel);
      cancel_->setText(QCoreApplication::translate("sibylon::MainWindow", "Cancel"));
      cancel_->setAccessibleName(cancel_->text());
      connect(buttons, &QDialogButtonBox::rejected, this, &WorkBox::reject);
      layout->addWidget(buttons);
    }
    auto* tick = new QTimer(this);
    connect(tick, &QTimer::timeout, this, [this] {
      const std::uint64_t all = state_->total;
      if (all > 0) bar_->setValue(static_cast<int>(state_->done * kSteps / all));
    });
    tick->start(50);
  }
  ~WorkBox() override { state_->cancel = true; }

  void reject() override {
    if (cancel_ == nullptr) return;
    state_->cancel = true;
    cancel_->setEnabled(false);
  }

 private:
  std::shared_ptr<WorkState> state_;
  QProgressBar* bar_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// What a piece of work came to: whether it ran to its end (false: cancelled), or its error.
struct WorkResult {
  bool done = false;
  std::exception_ptr error;
};

// Runs `work` (which takes the progress callback and the cancel flag, and returns false when
// cancelled) on a worker thread behind a WorkBox, and returns at once. `finished` runs in the
// window's thread with the result once the work has ended, after the box is gone; it never runs
// if the window went first (the work is then asked to stop).
template <typename Work>
void RunInBackground(QWidget* parent, const QString& title, const QString& label, bool can_cancel,
                     Work work, std::function<void(const WorkResult&)> finished) {
  auto state = std::make_shared<WorkState>();
  auto* box = new WorkBox(parent, title, label, can_cancel, state);
  auto* watcher = new QFutureWatcher<WorkResult>(box);
  QObject::connect(watcher, &QFutureWatcherBase::finished, box,
                   [box, watcher, finished = std::move(finished)] {
                     // What the work did is what it says: a Cancel that came after its end
                     // changed nothing.
                     const WorkResult result = watcher->result();
                     box->hide();
                     box->deleteLater();
                     finished(result);
                   });
  watcher->setFuture(QtConcurrent::run([state, work = std::move(work)]() -> WorkResult {
    WorkResult result;
    try {
      result.done = work(
          [state](std::uint64_t d, std::uint64_t t) {
            state->done = d;
            state->total = t;
          },
          &state->cancel);
    } catch (...) {
      result.error = std::current_exception();
    }
    return result;
  }));
  box->show();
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

bool IsAppError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const AppError&) {
    return true;
  } catch (...) {
    return false;
  }
}

void ShowError(QWidget* parent, const std::exception_ptr& error) {
  Guarded(parent, [&] { std::rethrow_exception(error); });
}

}  // namespace

BackupWorkflow::BackupWorkflow(const AppFolder& app, const WindowPages& pages,
                               LiveFoldersWorkflow* live_folders, SettingsWorkflow* settings,
                               DatabaseWorkflow* database, QObject* parent)
    : QObject(parent),
      app_(app),
      pages_(pages),
      live_folders_(live_folders),
      settings_(settings),
      database_(database),
      window_(pages.window),
      status_text_(pages.status_text) {}

void BackupWorkflow::BackUp() {
  const QString target =
      FileDialog::SaveFileName(window_, FileKind::kBackup, tr("Back Up"),
                               tr("Sibylon backup %1").arg(Stamp()) + QStringLiteral(".zip"),
                               tr("Backups (*.zip)"), QStringLiteral("zip"));
  if (target.isEmpty()) return;
  const std::string root = app_.Root();
  const std::string path = ToBytes(QFileInfo(target).absoluteFilePath());
  RunInBackground(
      window_, tr("Back Up"), tr("Backing up your readings and files…"), true,
      [root, path](const BackupProgress& progress, const std::atomic<bool>* cancel) {
        return WriteBackup(root, path, progress, cancel);
      },
      [this, target](const WorkResult& result) {
        if (result.error) {
          ShowError(window_, result.error);
          return;
        }
        if (result.done) {
          StatusConfirmation::Confirm(window_, tr("Backed up to %1.").arg(target), target);
        } else {
          StatusConfirmation::Say(window_, tr("Back up cancelled."));
        }
      });
}

namespace {

// A restore from its choice of archive to its end, step by step.
struct RestoreRun {
  QString source;        // the archive, as chosen
  std::string root;      // the AppFolder
  std::string archive;   // the archive, absolute
  StagedRestore staged;  // unpacked and checked
  QString name;          // of the safety backup, without ".zip"
  QString written_to;    // where the safety backup went
  // What the swap replaced, removed once the window shows the data.
  RestoreLeftovers leftovers;
};

}  // namespace

void BackupWorkflow::Restore() {
  const QString source =
      FileDialog::OpenFileName(window_, FileKind::kRestore, tr("Restore"), tr("Backups (*.zip)"));
  if (source.isEmpty()) return;
  auto run = std::make_shared<RestoreRun>();
  run->source = source;
  run->root = app_.Root();
  run->archive = ToBytes(QFileInfo(source).absoluteFilePath());
  run->name = tr("Sibylon before restore %1").arg(Stamp());

  // The last step: the staged backup in place, the lists read again. The folders' watch is quiet
  // meanwhile: a list read while a folder is away for a moment would show it empty.
  const auto apply = [this, run] {
    live_folders_->Watcher()->blockSignals(true);
    RunInBackground(
        window_, tr("Restore"), tr("Putting the backup in place…"), false,
        [run](const BackupProgress&, const std::atomic<bool>*) {
          run->leftovers = ApplyRestore(run->root, run->staged);
          return true;
        },
        [this, run](const WorkResult& result) {
          live_folders_->Watcher()->blockSignals(false);
          if (result.error) {
            // What was moved went back (or the next start finishes it); nothing is lost.
            DiscardRestore(run->staged);
            ReloadAfterRestore();
            ShowError(window_, result.error);
            return;
          }
          ReloadAfterRestore();
          StatusConfirmation::Confirm(window_,
                                      tr("Restored from %1. What was there before is in %2.")
                                          .arg(QFileInfo(run->source).fileName(), run->written_to),
                                      run->written_to);
          // The replaced folders go once the window shows the restored data, on a thread of
          // their own that the program's end does not wait for (a hundred thousand files take
          // a while; cut short, the next start clears the rest).
          std::thread([leftovers = run->leftovers] { RemoveRestoreLeftovers(leftovers); }).detach();
        });
  };
  // The question, once what is there now is saved. Said No, the safety backup stays where the
  // user was told it is.
  const auto ask = [this, run, apply] {
    const auto answer = MessageBox::Ask(
        window_,
        tr("Replace your readings, spreads, description sets, title sets, decks and "
           "settings with those of the backup \"%1\" (files: %2)?\n\nWhat is there now "
           "has been saved to \"%3\".")
            .arg(QFileInfo(run->source).fileName())
            .arg(run->staged.manifest.files.size())
            .arg(run->written_to),
        tr("Replace My Data"), tr("Keep What I Have"));
    if (answer != QMessageBox::Yes) {
      DiscardRestore(run->staged);
      StatusConfirmation::Confirm(
          window_,
          tr("Restore cancelled. What is there now is also saved in %1.").arg(run->written_to),
          run->written_to);
      return;
    }
    apply();
  };
  // What is there now goes to a safety backup first, beside the chosen archive (in the documents
  // folder where that folder cannot be written), never into the program's own folder alone.
  auto save = std::make_shared<std::function<void(bool)>>();
  *save = [this, run, ask, weak = std::weak_ptr(save)](bool beside_archive) {
    // The step may run once more (in the documents folder): it is held until its result is in.
    const std::shared_ptr<std::function<void(bool)>> self = weak.lock();
    const QString folder = beside_archive
                               ? QFileInfo(run->source).absolutePath()
                               : QFileInfo(FileDialog::InDocuments(run->name)).absolutePath();
    run->written_to = FreeName(QDir(folder), run->name);
    RunInBackground(
        window_, tr("Restore"), tr("Saving what is there now…"), true,
        [root = run->root, path = ToBytes(run->written_to)](const BackupProgress& progress,
                                                            const std::atomic<bool>* cancel) {
          return WriteBackup(root, path, progress, cancel);
        },
        [this, run, ask, beside_archive, self](const WorkResult& result) {
          if (result.error && beside_archive && IsAppError(result.error)) {
            (*self)(false);
            return;
          }
          if (result.error) {
            DiscardRestore(run->staged);
            ShowError(window_, result.error);
            return;
          }
          if (!result.done) {
            DiscardRestore(run->staged);
            StatusConfirmation::Say(window_, tr("Restore cancelled."));
            return;
          }
          ask();
        });
  };
  // The whole archive is unpacked and checked before anything of the AppFolder changes.
  RunInBackground(
      window_, tr("Restore"), tr("Checking the backup…"), true,
      [run](const BackupProgress&, const std::atomic<bool>* cancel) {
        return StageRestore(run->root, run->archive, run->staged, cancel);
      },
      [this, save](const WorkResult& result) {
        if (result.error) {
          ShowError(window_, result.error);
          return;
        }
        if (!result.done) {
          StatusConfirmation::Say(window_, tr("Restore cancelled."));
          return;
        }
        (*save)(true);
      });
}

void BackupWorkflow::ReloadAfterRestore() {
  // A folder that was away for a moment while the restore moved it is watched again.
  Guarded(window_, [this] { live_folders_->WatchDataFolders(); });
  // The settings first: the lists below select what they name.
  Guarded(window_, [this] { settings_->ReadSettings(); });
  Guarded(window_, [this] { database_->RefreshList(); });
  Guarded(window_, [this] {
    live_folders_->FoldersChanged({ToQString(app_.Path(kSpreadsFolder)),
                                   ToQString(app_.Path(kDescriptionsFolder)),
                                   ToQString(app_.Path(kCardsFolder))});
  });
  if (pages_.journal && pages_.journal->isVisible())
    Guarded(window_, [this] { pages_.journal->Refresh(); });
}

}  // namespace sibylon
