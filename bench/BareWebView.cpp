// The floor of a start: a program that shows nothing but a web view at the main window's designed
// size (789 x 558), the web engine started as the program starts it. StartOnDesktop.sh times it
// beside the program itself. Usage: sibylon_bare_webview [WINDOW_TITLE]
// With the logging category "sibylon.timing" on, it writes its steps as the program writes its
// own ("start <step> <ms> ms (at <ms> ms)"), so that the two can be set side by side.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>

namespace {

Q_LOGGING_CATEGORY(lcTiming, "sibylon.timing", QtWarningMsg)

QElapsedTimer clock_since_main;
qint64 last_mark_ns = 0;

void Mark(const char* step) {
  if (!clock_since_main.isValid()) return;
  const qint64 now = clock_since_main.nsecsElapsed();
  qCDebug(lcTiming, "start %s %.1f ms (at %.1f ms)", step,
          static_cast<double>(now - last_mark_ns) / 1e6, static_cast<double>(now) / 1e6);
  last_mark_ns = now;
}

// Marks the first expose of `window`, and the end of the event that painted it.
class FirstFrame : public QObject {
 public:
  explicit FirstFrame(QWidget* window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
      Mark("window exposed");
      QTimer::singleShot(0, [] { Mark("first frame"); });
      QCoreApplication::instance()->removeEventFilter(this);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

}  // namespace

int main(int argc, char** argv) {
  if (lcTiming().isDebugEnabled()) clock_since_main.start();
  QApplication application(argc, argv);
  Mark("application");
  QWebEngineView view;
  view.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare web view"));
  view.resize(789, 558);
  Mark("web view");
  FirstFrame first_frame(&view);
  if (clock_since_main.isValid()) application.installEventFilter(&first_frame);
  view.show();
  Mark("window shown");
  return QApplication::exec();
}
