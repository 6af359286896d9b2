/*
 * Lets menu actions stand for buttons. Add pairs an action with a button, makes triggering the
 * action click the button, and watches the button. Whenever a watched button reports a change,
 * every action's enabled state is recomputed from its button's enabled, hidden and reachable
 * state.
 */
#include "ui/widgets/ButtonCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>

namespace sibylon {

ButtonCommands::ButtonCommands(Reachable reachable, QObject* parent)
    : QObject(parent), reachable_(std::move(reachable)) {}

void ButtonCommands::Add(QAction* command, QAbstractButton* button) {
  commands_.emplace_back(command, button);
  button->installEventFilter(this);
  QObject::connect(command, &QAction::triggered, button, [this, button] {
    // A shortcut may come between a change and its update.
    if (Usable(button)) button->click();
  });
  command->setEnabled(Usable(button));
}

bool ButtonCommands::Usable(const QAbstractButton* button) const {
  return button->isEnabled() && !button->isHidden() && reachable_(button);
}

void ButtonCommands::Update() {
  for (const auto& [command, button] : commands_) command->setEnabled(Usable(button));
}

bool ButtonCommands::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // Each of these events can change whether a button is usable; each one recomputes every pair,
    // not only the watched button's.
    case QEvent::EnabledChange:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ParentChange:
      Update();
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sibylon
