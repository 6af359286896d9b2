#pragma once

#include <QObject>
#include <functional>
#include <vector>

class QAbstractButton;
class QAction;

namespace sibylon {

// Menu commands that stand for buttons. A command clicks its button, so it runs exactly what the
// button runs, through the button's own guard; it is enabled exactly while the button could be
// clicked: enabled, not hidden by the layout, on a page the user can reach.
class ButtonCommands : public QObject {
 public:
  using Reachable = std::function<bool(const QAbstractButton*)>;

  ButtonCommands(Reachable reachable, QObject* parent);

  void Add(QAction* command, QAbstractButton* button);
  // Every command's enabled state, after its button's.
  void Update();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Usable(const QAbstractButton* button) const;

  Reachable reachable_;
  std::vector<std::pair<QAction*, QAbstractButton*>> commands_;
};

}  // namespace sibylon
