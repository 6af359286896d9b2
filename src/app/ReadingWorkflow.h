#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <ctime>
#include <functional>
#include <string>

#include "app/WindowPages.h"

namespace sibylon {

// Showing a reading: its file name, the page rendered from the held reading, the Reading page
// with its notes and its full-screen layout.
class ReadingWorkflow : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  ReadingWorkflow(const AppFolder& app, const WindowPages& pages, ReadingSession& session,
                  QObject* parent);

  // The clock a deal and the file name preview read (the system's; tests set another).
  void SetClock(std::function<std::time_t()> clock) { clock_ = std::move(clock); }
  std::tm Now() const;

  // The page settings of this moment, for the page of a deal or a load.
  PageSettings GatherPageSettings();
  // The page of the held reading.
  std::string PagePath() const { return session_.PagePath(); }
  // After a deal or load has written its page: the name field, the Reading page, full screen.
  void ShowReading(const QString& file_name);
  // The pane of the Reading page follows the held reading.
  void ShowHeldNotes();
  // The preview of the file name the template gives now, or at the time `at` (a deal's own).
  void PreviewFileName();
  void PreviewFileNameAt(const std::tm& at);
  // "Restore Default": the restored template and first date pattern.
  void RestoreDefaultFileName();

  // "Full Screen": the Reading page's panel alone over the whole screen.
  void EnterFullScreen();
  // "Restore Window": back to the window as it was.
  void LeaveFullScreen();
  // "New Spread" in full screen: back to the window and that page.
  void ReturnToNewSpread();
  // The window as it was before full screen (while it is), and whether it is to be maximised
  // once it is back on screen.
  QSize WindowedSize() const { return windowed_size_; }
  bool WindowedMaximized() const { return windowed_maximized_; }
  bool MaximisePending() const { return maximise_pending_; }

 private:
  // Maximised now if the window is on screen, else as soon as it is shown there.
  void MaximiseWhenExposed();

  const AppFolder& app_;
  const WindowPages& pages_;
  ReadingSession& session_;
  QMainWindow* window_;
  ReadingPage* reading_page_;
  PreferencesPage* preferences_;
  NewSpreadPage* new_spread_;
  QPoint windowed_position_;         // where the window stood before full screen
  QSize windowed_size_;              // and its size
  bool windowed_maximized_ = false;  // and whether it was maximised
  bool maximise_pending_ = false;    // maximised again once the window is back on screen
  std::function<std::time_t()> clock_ = [] { return std::time(nullptr); };
};

}  // namespace sibylon
