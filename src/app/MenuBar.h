#pragma once

#include <QCoreApplication>
#include <QObject>
#include <vector>

#include "app/WindowPages.h"

class QAction;
class QMenu;
class QUndoGroup;

namespace sibylon {

class ButtonCommands;
class ReadingWorkflow;
class SettingsWorkflow;

// The window's menu bar: every command runs exactly what its button runs, when its button could,
// with the desktop's shortcuts; Edit > Undo undoes on the active page's stack.
class WindowMenus : public QObject {
  Q_DECLARE_TR_FUNCTIONS(sibylon::MainWindow)

 public:
  WindowMenus(const AppFolder& app, const WindowPages& pages, ReadingWorkflow* reading,
              SettingsWorkflow* settings, QObject* parent);

  // The menus, on the window's menu bar.
  void Build();
  // The enabled state of every command, after its button's.
  void Update();

  // The undo stacks of the pages: Edit > Undo undoes on the active one.
  QUndoGroup* UndoGroup() const { return undo_group_; }
  // Edit > Undo and Edit > Redo.
  std::vector<QAction*> UndoActions() const { return {undo_, redo_}; }
  // The Help menu, the last of the bar.
  QMenu* HelpMenu() const { return help_; }

 private:
  // Edit > Find in Journal: the Journal page with its search field ready.
  void FindInJournal();
  // View > Full Screen: into the full-screen layout or back.
  void ToggleFullScreen();
  void OpenUserGuide();

  const AppFolder& app_;
  const WindowPages& pages_;
  ReadingWorkflow* reading_;
  SettingsWorkflow* settings_;
  QMainWindow* window_;
  QUndoGroup* undo_group_ = nullptr;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QMenu* help_ = nullptr;
  QAction* full_screen_action_ = nullptr;
  ButtonCommands* button_commands_ = nullptr;  // the menu commands that stand for buttons
  std::vector<QAction*> zoom_commands_;        // usable while a reading is shown
};

}  // namespace sibylon
