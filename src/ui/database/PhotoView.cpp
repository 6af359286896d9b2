#include "ui/database/PhotoView.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace sibylon {

PhotoView::PhotoView(const QString& path, const QString& name, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("JournalPhotoView"));
  setWindowTitle(name);
  auto* layout = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("JournalPhotoScroll"));
  auto* picture = new QLabel(scroll);
  picture->setObjectName(QStringLiteral("JournalPhoto"));
  picture->setAccessibleName(name);
  QImageReader reader(path);
  reader.setAutoTransform(true);  // as the camera held it
  const QImage image = reader.read();
  if (image.isNull()) {
    picture->setText(tr("The photo cannot be shown: %1").arg(reader.errorString()));
  } else {
    picture->setPixmap(QPixmap::fromImage(image));
  }
  picture->adjustSize();
  scroll->setWidget(picture);
  scroll->setAlignment(Qt::AlignCenter);
  layout->addWidget(scroll, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
  buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("JournalPhotoClose"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // As large as the picture, as far as the screen has room.
  QSize size = picture->sizeHint() + QSize(40, 80);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 0.9);
  }
  resize(size.expandedTo(QSize(240, 160)));
}

}  // namespace sibylon
