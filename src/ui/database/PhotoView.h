#pragma once

#include <QDialog>
#include <QString>

namespace sibylon {

// A photo of a reading at its full size, scrolled where it is larger than the screen allows.
class PhotoView : public QDialog {
  Q_OBJECT

 public:
  PhotoView(const QString& path, const QString& name, QWidget* parent = nullptr);
};

}  // namespace sibylon
