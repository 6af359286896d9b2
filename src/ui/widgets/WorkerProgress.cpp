/*
 * Runs work on a pool thread behind a progress dialog, with both sides sharing one WorkerSteps:
 * the worker counts steps and checks for cancel, a timer copies the count to the dialog, and the
 * watcher closes the dialog and reports.
 */
#include "ui/widgets/WorkerProgress.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>
#include <utility>

#include "ui/widgets/Guard.h"

namespace sibylon {

void RunWithProgress(QWidget* parent, const char* name, const QString& title, const QString& label,
                     int total, std::function<void(WorkerSteps&)> work,
                     std::function<void(bool canceled)> finished) {
  // Held by both threads' lambdas, so it outlives whichever side ends last.
  auto steps = std::make_shared<WorkerSteps>();
  auto* progress = new QProgressDialog(parent);
  progress->setObjectName(QString::fromLatin1(name));
  progress->setWindowTitle(title);
  progress->setLabelText(label);
  progress->setAccessibleName(title);
  progress->setCancelButtonText(QCoreApplication::translate("WorkerProgress", "Cancel"));
  progress->setWindowModality(Qt::WindowModal);
  // Otherwise a count reaching total would reset and close the dialog before the work ends.
  progress->setAutoReset(false);
  progress->setAutoClose(false);
  progress->setMinimumDuration(300);  // a short run shows no dialog at all
  progress->setRange(0, total);
  progress->setValue(0);
  QObject::connect(progress, &QProgressDialog::canceled, progress,
                   [steps] { steps->canceled = true; });
  auto* timer = new QTimer(progress);
  QObject::connect(timer, &QTimer::timeout, progress,
                   [progress, steps] { progress->setValue(steps->done.load()); });
  timer->start(100);
  auto* watcher = new QFutureWatcher<void>(progress);
  QObject::connect(
      watcher, &QFutureWatcherBase::finished, progress,
      [progress, steps, parent = QPointer<QWidget>(parent), finished = std::move(finished)] {
        progress->hide();
        // Deletion is deferred, and the timer and watcher, as its children, go with it.
        progress->deleteLater();
        Guarded(parent.data(), [&] { finished(steps->canceled.load()); });
      });
  watcher->setFuture(QtConcurrent::run([steps, work = std::move(work)] { work(*steps); }));
}

}  // namespace sibylon
