#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace sibylon {

// What a compressed SVG may inflate to before it is drawn, and what a plain one may be: a photo
// drawn as a vector picture is a few hundred kilobytes of text.
inline constexpr qint64 kMaxSvgPhotoBytes = 16 * 1024 * 1024;

// A photo as a picture, or why it cannot be shown.
struct PhotoPicture {
  QImage image;  // null when it cannot be shown
  QString error;
};

// The picture of a photo's bytes, scaled down to fit `fit` by `fit` pixels (0: at its own size).
// The decoders' memory is bounded, and a compressed SVG is inflated (kMaxSvgPhotoBytes at most)
// before any decoder sees it, so a small file that would inflate to gigabytes is refused at the
// bound.
PhotoPicture DecodePhoto(const std::string& bytes, int fit);

// The photo `name` of the reading stored as `file`, read as ReadPhotoBytes reads it (a regular
// file of the reading's own photo folder, with a size bound) and decoded; for a worker thread.
PhotoPicture LoadPhoto(const std::string& database_folder, const std::string& file,
                       const std::string& name, int fit);

// LoadPhoto where it is quick for certain (a small file of a raster format and of few pixels), for
// the window's thread; nothing where it may take long, so that it is loaded on a worker thread.
std::optional<PhotoPicture> LoadSmallPhoto(const std::string& database_folder,
                                           const std::string& file, const std::string& name,
                                           int fit);

// Whether the start of a file (its first kilobytes) is that of a picture format the program
// draws; what Add Photo takes.
bool LooksLikePicture(const std::string& start);

}  // namespace sibylon
