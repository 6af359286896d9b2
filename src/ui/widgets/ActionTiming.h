#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QObject>
#include <QString>

namespace sibylon {

// "sibylon.timing": how long the user's actions took, one line each, from the input (a key or a
// click, timed where the program receives it) to their result painted. Off by default; on with
// QT_LOGGING_RULES="sibylon.timing.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcTiming)

// The clock of those lines. Made at the start only when the category is on (Start); everything
// else asks On() first and costs nothing more when it is off.
class ActionTiming : public QObject {
 public:
  // Starts watching the input where the category is on (before any window gets input).
  static void Start();
  static bool On() { return instance_ != nullptr; }
  // What the latest input brought about (e.g. "journal-first-shown"), written when it is painted:
  // the first told after an input stands, but that a `minor` one (rows filtered again) gives way
  // to one that is not (a page shown, a sort, which make the rows anew on their way); the last told
  // is when the program's own work for it was done.
  static void Expect(const char* action, bool minor = false);
  // A view of the result was painted: writes "<action> <ms> ms after <input> (its work done
  // after <ms>), <what>" once per input, where an action is expected. (Between the two the
  // program served what else waited in its event loop, and painted: a repaint waits for the
  // events before it.)
  static void Painted(const QString& what);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit ActionTiming(QObject* parent) : QObject(parent) {}

  static ActionTiming* instance_;
  QElapsedTimer since_input_;
  QString input_;  // "key Ctrl+F", "click"; empty once written
  const char* action_ = nullptr;
  bool minor_ = false;
  qint64 ready_ns_ = 0;  // when the work was last told of, after the input
};

}  // namespace sibylon
