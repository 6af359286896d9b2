/*
 * Shows one photo of a reading at its own size in a dialog, inside a scroll area. The constructor
 * first tries LoadSmallPhoto on the window's thread. Otherwise it shows a loading text and runs
 * LoadPhoto on a worker thread, and the watcher's finished signal passes the result to Show. Show
 * puts in the picture or the error text, then sizes the dialog to match.
 */
#include "ui/database/PhotoView.h"

#include <QDialogButtonBox>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "ui/database/PhotoImage.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {

PhotoView::PhotoView(const std::string& database_folder, const std::string& file,
                     const std::string& name, QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("JournalPhotoView"));
  setWindowTitle(ToQString(name));
  auto* layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("JournalPhotoScroll"));
  // The label keeps the picture's own size, so a picture larger than the dialog scrolls rather
  // than shrinking.
  scroll->setWidgetResizable(false);
  picture_ = new QLabel(scroll);
  picture_->setObjectName(QStringLiteral("JournalPhoto"));
  picture_->setAccessibleName(ToQString(name));
  scroll->setWidget(picture_);
  scroll->setAlignment(Qt::AlignCenter);
  layout->addWidget(scroll, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("JournalPhotoClose"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  if (const auto photo = LoadSmallPhoto(database_folder, file, name, 0)) {
    Show(*photo);
    return;
  }
  picture_->setText(tr("Loading the photo…"));
  // An empty picture keeps the loading text and only sizes the dialog to it.
  Show({});
  auto* watcher = new QFutureWatcher<PhotoPicture>(this);
  connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
    // The deletion is deferred, so the result can still be read on the next line.
    watcher->deleteLater();
    Show(watcher->result());
  });
  // The strings are captured by value, since the worker runs after the constructor has returned.
  watcher->setFuture(QtConcurrent::run(
      [database_folder, file, name] { return LoadPhoto(database_folder, file, name, 0); }));
}

void PhotoView::Show(const PhotoPicture& photo) {
  if (!photo.image.isNull()) {
    picture_->setPixmap(QPixmap::fromImage(photo.image));
  } else if (!photo.error.isEmpty()) {
    picture_->setText(tr("The photo cannot be shown: %1").arg(photo.error));
  }
  picture_->adjustSize();
  // As large as the picture, as far as the screen has room.
  QSize size = picture_->sizeHint() + QSize(40, 80);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // For example, an available screen area of 1920 by 1080 bounds the dialog at 1728 by 972.
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  }
  // A small picture or a short error text still gets a dialog at least 240 by 160.
  resize(size.expandedTo(QSize(240, 160)));
}

}  // namespace sibylon
