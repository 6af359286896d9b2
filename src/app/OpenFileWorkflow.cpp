// Files handed to the program from the desktop: on the command line, from another start through
// the single-instance hand-over, or dropped on the window.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>
#include <cerrno>

#include "app/DeckWorkflow.h"
#include "app/MainWindow.h"
#include "app/ReadingWorkflow.h"
#include "base/AppError.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// The first line of every stored reading.
constexpr char kReadingHeader[] = "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]";

bool IsStoredReading(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray first = file.readLine(256);
  while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
  return first == kReadingHeader;
}

bool IsDeck(const QFileInfo& file) {
  return file.isDir() ||
         file.suffix().compare(QLatin1String("tarotdeck"), Qt::CaseInsensitive) == 0;
}

QStringList LocalFiles(const QMimeData* data) {
  QStringList files;
  if (data == nullptr || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files << url.toLocalFile();
  }
  return files;
}

}  // namespace

void MainWindow::OpenFile(const QString& path) {
  const QFileInfo file(path);
  BringToFront();
  if (!file.exists()) throw CannotOpenFile(ToBytes(file.absoluteFilePath()), ENOENT);
  if (IsDeck(file)) {
    if (pages_.FullScreen()) reading_->LeaveFullScreen();
    pages_.page_control->setCurrentIndex(kCardDecksPage);
    decks_->OpenImportDialog()->OpenSource(file.absoluteFilePath());
    return;
  }
  if (!IsStoredReading(file.absoluteFilePath())) {
    throw AppError(ToBytes(tr("\"%1\" is not a stored reading of this program.")
                               .arg(QDir::toNativeSeparators(file.absoluteFilePath()))));
  }
  // Shown as a load shows a reading of the database, from where it lies: the database gets it
  // when the user saves it there.
  session_.Load(ToBytes(file.absoluteFilePath()), decks_->SelectedDeckFolder("//"),
                reading_->GatherPageSettings());
  QString name = file.fileName();
  name.remove(QStringLiteral(".srml"));
  reading_->ShowReading(name);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!LocalFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList files = LocalFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // After the drop has ended: opening may ask or show a box.
  QMetaObject::invokeMethod(
      this, [this, file = files.first()] { Guarded(this, [&] { OpenFile(file); }); },
      Qt::QueuedConnection);
}

}  // namespace sibylon
