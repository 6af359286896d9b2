#include "app/StartTimes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

#include "ui/widgets/ActionTiming.h"

namespace sibylon {
namespace {

struct Marks {
  QElapsedTimer clock;
  qint64 last_ns = 0;
  std::vector<StartTimes::Taken> taken;
};

std::unique_ptr<Marks>& Kept() {
  static std::unique_ptr<Marks> marks;
  return marks;
}

// Waits for the first expose of one window (the application's events are watched: the native
// window may be exposed while it is being shown), then takes itself away.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched->isWindowType() &&
        watched == window_->windowHandle() && window_->windowHandle()->isExposed()) {
      StartTimes::Mark("window exposed");
      // The widgets paint while the expose event is handled: the frame is done after it.
      QTimer::singleShot(0, [] { StartTimes::Mark("first frame"); });
      QCoreApplication::instance()->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

}  // namespace

void StartTimes::Record() {
  auto& marks = Kept();
  marks = std::make_unique<Marks>();
  marks->clock.start();
}

bool StartTimes::On() { return Kept() != nullptr; }

void StartTimes::Mark(std::string_view step) {
  Marks* marks = Kept().get();
  if (marks == nullptr) return;
  const qint64 now = marks->clock.nsecsElapsed();
  Taken taken{QString::fromUtf8(step.data(), static_cast<qsizetype>(step.size())),
              static_cast<double>(now - marks->last_ns) / 1e6, static_cast<double>(now) / 1e6};
  marks->last_ns = now;
  qCDebug(lcTiming, "start %s %.1f ms (at %.1f ms)", qUtf8Printable(taken.step), taken.ms,
          taken.at_ms);
  marks->taken.push_back(std::move(taken));
}

void StartTimes::MarkFirstFrame(QWidget* window) {
  if (!On() || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(new FirstFrame(window));
}

std::vector<StartTimes::Taken> StartTimes::Take() {
  std::unique_ptr<Marks> marks = std::exchange(Kept(), nullptr);
  return marks ? std::move(marks->taken) : std::vector<Taken>();
}

}  // namespace sibylon
