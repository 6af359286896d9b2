#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <exception>
#include <memory>

#include "app/BuiltLanguage.h"
#include "app/ContentStart.h"
#include "app/LanguageStart.h"
#include "app/MainWindow.h"
#include "app/ProgramIcon.h"
#include "app/SingleInstance.h"
#include "app/SplashWindow.h"
#include "app/StartTimes.h"
#include "archive/Backup.h"
#include "base/AppFolder.h"
#include "base/ProductInfo.h"
#include "base/Version.h"
#include "ui/widgets/ActionTiming.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

int main(int argc, char* argv[]) {
  using namespace sibylon;
  // The start's steps, timed where the timing lines are asked for.
  if (lcTiming().isDebugEnabled()) StartTimes::Record();
  QApplication application(argc, argv);
  StartTimes::Mark("application");
  // How long the user's actions take, written where asked for (the logging category
  // sibylon.timing); nothing is watched otherwise.
  ActionTiming::Start();
  // The icon of every window (title bar, task switcher), and the menu entry they belong to.
  QApplication::setWindowIcon(ProgramIcon());
  QGuiApplication::setDesktopFileName(QStringLiteral(SIBYLON_APP_ID));
  try {
    const AppFolder app = AppFolder::OfExecutable();
    // Every window is built in the run's language, the splash and an error box included.
    const QString language =
        StartInterfaceLanguage(app, QString::fromLatin1(BuiltInterfaceLanguage()));
    // Files given on the command line (a reading, a deck) are opened by the running program.
    QStringList files;
    for (const QString& argument : QApplication::arguments().mid(1)) {
      files << QFileInfo(argument).absoluteFilePath();
    }
    SingleInstance instance(ToQString(app.Root()));
    StartTimes::Mark("icon, interface language");
    if (instance.HandOverToRunning(files)) return 0;
    // Later starts are answered from now on; what they hand over waits for the window.
    instance.HoldRequests();
    instance.Listen();
    // A restore the program was stopped in is finished before anything reads the data folders.
    RecoverInterruptedRestore(app.Root());
    StartTimes::Mark("single instance, restore recovered");

    // Destroyed once the main window shows, so that it leaves the accessibility tree too.
    auto splash = std::make_unique<SplashWindow>();
    splash->show();
    // The splash painted before the long work below. (No window holds any state yet, and what a
    // later start hands over is held: nothing here can change under a caller.)
    application.processEvents();
    StartTimes::Mark("splash shown");
    // The data folders in that language, before anything reads them (the splash steps aside for
    // a question or an error box).
    StartContentLanguage(app, language);
    StartTimes::Mark("content language");

    QApplication::setApplicationName(QString::fromLatin1(kWindowCaption));
    MainWindow window(app, MainWindow::StartOrder::kDatabaseListAfterFirstFrame);
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &window,
                     &MainWindow::BringToFront);
    OnUserAction(&instance, &SingleInstance::OpenRequested, &window, &MainWindow::OpenFile);
    splash->hide();
    splash.reset();
    StartTimes::Mark("splash closed");
    StartTimes::MarkFirstFrame(&window);
    window.ShowAsRemembered();
    StartTimes::Mark("window shown");
    for (const QString& file : files) {
      Guarded(&window, [&] { window.OpenFile(file); });
    }
    // What later starts handed over meanwhile, in the event loop.
    QTimer::singleShot(0, &instance, &SingleInstance::DeliverRequests);
    QApplication::exec();
  } catch (const std::exception& error) {
    MessageBox::ShowError(nullptr, error);
  }
  return 0;
}
