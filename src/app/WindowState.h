#pragma once

#include <QObject>

#include "app/WindowPages.h"

namespace sibylon {

class ReadingWorkflow;

// The main window's state between runs, apart from the settings file: its size and maximised
// state, the page last shown, the journal's columns, sort order and filters, the splitters. Kept in
// xfiles/sibylon.ini; the position stays the settings file's (its remembered placement).
class WindowState : public QObject {
 public:
  WindowState(const AppFolder& app, const WindowPages& pages, const ReadingWorkflow* reading,
              QObject* parent);

  // The window's size, maximised state and splitters of the last close; the size fitted to the
  // screen.
  void Restore();
  // The page of the last close, and the journal's filters once the journal is shown.
  void RestoreLastPage();
  // The journal's columns and the splitters of `page` (a page just built) as they were at the
  // last close.
  void RestorePage(QWidget* page);
  void Save();

 private:
  const AppFolder& app_;
  const WindowPages& pages_;
  const ReadingWorkflow* reading_;
  QMainWindow* window_;
};

}  // namespace sibylon
