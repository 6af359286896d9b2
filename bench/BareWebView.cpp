// The floor of a start: a program that shows nothing but a web view at the main window's designed
// size (789 x 558), the web engine started as the program starts it. StartOnDesktop.sh times it
// beside the program itself. Usage: sibylon_bare_webview [WINDOW_TITLE]

#include <QApplication>
#include <QWebEngineView>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWebEngineView view;
  view.setWindowTitle(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("bare web view"));
  view.resize(789, 558);
  view.show();
  return QApplication::exec();
}
