// Files handed to the program from the desktop: on the command line, from another start through
// the single-instance hand-over, or dropped on the window. What a file is goes by its content
// (DocumentKind), as the desktop's file types do: a stored reading is shown, a spread opened in the
// spread editor (added to the spreads first where it is from elsewhere: OpenedSpread).

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTabWidget>
#include <cerrno>

#include "app/DeckWorkflow.h"
#include "app/MainWindow.h"
#include "app/ReadingWorkflow.h"
#include "base/AppError.h"
#include "base/AppFolder.h"
#include "editors/OpenedSpread.h"
#include "srml/DocumentKind.h"
#include "ui/decks/CardDecksPage.h"
#include "ui/decks/DeckImportDialog.h"
#include "ui/editors/SpreadEditorPage.h"
#include "ui/widgets/Guard.h"
#include "ui/widgets/MessageBox.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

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
  const DocumentKind kind = KindOfDocumentFile(ToBytes(file.absoluteFilePath()));
  if (kind == DocumentKind::kSpread) {
    // The editor shows the spreads folder's files: one from elsewhere is offered to be added.
    const OpenedSpread spread =
        PlaceOpenedSpread(app_.Path(kSpreadsFolder), ToBytes(file.absoluteFilePath()));
    if (spread.add && MessageBox::Ask(this,
                                      tr("\"%1\" is a spread. Add it to your spreads as "
                                         "\"%2\" and open it in the spread editor?")
                                          .arg(QDir::toNativeSeparators(file.absoluteFilePath()),
                                               ToQString(spread.name)),
                                      tr("Add and Open"), tr("Don't Add")) != QMessageBox::Yes) {
      return;
    }
    const std::string name = AddOpenedSpread(app_.Path(kSpreadsFolder), spread);
    if (pages_.FullScreen()) reading_->LeaveFullScreen();
    pages_.page_control->setCurrentIndex(kEditorsPage);
    pages_.editor_pages->setCurrentWidget(pages_.spread_editor);
    pages_.spread_editor->ShowSpread(name, spread.add);
    return;
  }
  if (kind != DocumentKind::kReading) {
    throw AppError(ToBytes(tr("\"%1\" is neither a stored reading nor a spread of this program.")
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
