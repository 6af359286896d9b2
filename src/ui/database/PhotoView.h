#pragma once

#include <QDialog>
#include <QString>
#include <string>

class QLabel;

namespace sibylon {

struct PhotoPicture;

// A photo of a reading at its full size, scrolled where it is larger than the screen allows. The
// photo is read as the journal reads photos (LoadPhoto): a large one on a worker thread, shown
// when it is drawn.
class PhotoView : public QDialog {
  Q_OBJECT

 public:
  // The photo `name` of the reading stored as `file` in `database_folder`.
  PhotoView(const std::string& database_folder, const std::string& file, const std::string& name,
            QWidget* parent = nullptr);

 private:
  void Show(const PhotoPicture& photo);
  QLabel* picture_ = nullptr;
};

}  // namespace sibylon
