#include "ui/widgets/ActionTiming.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace sibylon {

Q_LOGGING_CATEGORY(lcTiming, "sibylon.timing", QtWarningMsg)

ActionTiming* ActionTiming::instance_ = nullptr;

void ActionTiming::Start() {
  if (instance_ || !lcTiming().isDebugEnabled() || !QCoreApplication::instance()) return;
  instance_ = new ActionTiming(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(instance_);
}

void ActionTiming::Expect(const char* action, bool minor) {
  if (!instance_ || instance_->input_.isEmpty()) return;
  if (!instance_->action_ || (instance_->minor_ && !minor)) {
    instance_->action_ = action;
    instance_->minor_ = minor;
  }
  instance_->ready_ns_ = instance_->since_input_.nsecsElapsed();
}

void ActionTiming::Painted(const QString& what) {
  if (!instance_ || instance_->input_.isEmpty() || !instance_->action_) return;
  qCDebug(lcTiming, "%s %.1f ms after %s (its work done after %.1f ms), %s", instance_->action_,
          static_cast<double>(instance_->since_input_.nsecsElapsed()) / 1e6,
          qUtf8Printable(instance_->input_), static_cast<double>(instance_->ready_ns_) / 1e6,
          qUtf8Printable(what));
  instance_->input_.clear();
  instance_->action_ = nullptr;
}

bool ActionTiming::eventFilter(QObject* watched, QEvent* event) {
  // An input is timed where it first arrives: a click and a key at their window, before the
  // widget under the mouse or with the focus gets them (and its parents after it), and a key as
  // the question whether it is a shortcut, asked of the focus first (a shortcut's key is never
  // pressed on a widget).
  const QEvent::Type type = event->type();
  const bool arrived =
      ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWindowType()) ||
      (type == QEvent::ShortcutOverride && watched == QGuiApplication::focusObject());
  if (arrived) {
    since_input_.start();
    action_ = nullptr;
    if (type == QEvent::MouseButtonPress) {
      input_ = QStringLiteral("click");
    } else {
      const auto* key = static_cast<const QKeyEvent*>(event);
      input_ = QStringLiteral("key ") +
               QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText);
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace sibylon
