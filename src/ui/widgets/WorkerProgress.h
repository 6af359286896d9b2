#pragma once

#include <QString>
#include <atomic>
#include <functional>

class QWidget;

namespace sibylon {

// How far work on a worker thread got, and whether the user asked it to stop.
struct WorkerSteps {
  std::atomic<int> done{0};
  std::atomic<bool> canceled{false};
};

// Runs `work` on a worker thread while a window-modal progress dialog (named `name`) shows how
// many of `total` steps it did; Cancel sets `canceled`, which the work looks at between its steps.
// `finished` then runs on the window's thread, through the error guard. No event loop is entered:
// this returns at once. `work` must not touch widgets; what it finds it keeps in its own state.
void RunWithProgress(QWidget* parent, const char* name, const QString& title, const QString& label,
                     int total, std::function<void(WorkerSteps&)> work,
                     std::function<void(bool canceled)> finished);

}  // namespace sibylon
