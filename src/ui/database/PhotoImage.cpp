/*
 * Turns the bytes of a reading's photo into a picture, or into a message saying why it cannot be
 * shown. DecodePhoto does all the decoding: it inflates gzip bytes up to a bound, refuses SVG
 * beyond that bound, and asks the reader for the size so a large picture is scaled down while it
 * is decoded. LoadPhoto reads the bytes and turns an AppError into the message. LoadSmallPhoto
 * first checks the file's size, format and pixel count, and returns nothing wherever decoding
 * might take long, so the caller moves the work to a worker thread.
 */
#include "ui/database/PhotoImage.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/GzipBytes.h"
#include "database/ReadingPhotos.h"
#include "srml/ReadingAdditions.h"
#include "ui/widgets/MessageText.h"

namespace sibylon {
namespace {

// What Qt's decoders may allocate for one photo, in megabytes.
constexpr int kDecoderMegabytes = 256;

// What the window's thread decodes itself: a raster file this small, of this many pixels, is
// decoded in a few milliseconds.
constexpr qint64 kSmallPhotoBytes = 512 * 1024;
// For example, 2000 by 2000 pixels is just within this bound.
constexpr qint64 kSmallPhotoPixels = 4'000'000;

bool IsSvg(const QByteArray& format) { return format == "svg" || format == "svgz"; }

}  // namespace

PhotoPicture DecodePhoto(const std::string& bytes, int fit) {
  PhotoPicture picture;
  QByteArray data;
  // Gzip bytes are inflated here, at most kMaxSvgPhotoBytes, so the image reader only ever sees
  // the inflated bytes; too large or damaged input ends with a message and no image.
  if (IsGzip(bytes)) {
    const Inflated inflated = InflateGzipAtMost(bytes, kMaxSvgPhotoBytes);
    if (inflated.status == Inflated::kTooLarge) {
      picture.error =
          QCoreApplication::translate(
              "PhotoImage",
              "The compressed picture would inflate to more than %1, so it is not drawn.")
              .arg(QString::fromStdString(ByteSizeText(kMaxSvgPhotoBytes)));
      return picture;
    }
    if (inflated.status == Inflated::kDamaged) {
      picture.error =
          QCoreApplication::translate("PhotoImage", "The compressed picture is damaged.");
      return picture;
    }
    data = QByteArray(inflated.bytes.data(), static_cast<qsizetype>(inflated.bytes.size()));
  } else {
    data = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  // The buffer reads `data` in place, and both live until the reader is done with them at the end
  // of this function.
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAllocationLimit(kDecoderMegabytes);
  reader.setAutoTransform(true);  // as the camera held it
  const QByteArray format = reader.format();
  // An empty format means that no installed decoder recognises the bytes.
  if (format.isEmpty()) {
    picture.error = QCoreApplication::translate("PhotoImage", "The picture's format is not known.");
    return picture;
  }
  // Inflated already: what is left is plain SVG, bounded as a compressed one is.
  if (format == "svgz" || (IsSvg(format) && data.size() > kMaxSvgPhotoBytes)) {
    // An SVG still reported as compressed after one inflation is refused here rather than inflated
    // again.
    picture.error = QCoreApplication::translate(
                        "PhotoImage", "The SVG picture is larger than %1, so it is not drawn.")
                        .arg(QString::fromStdString(ByteSizeText(kMaxSvgPhotoBytes)));
    return picture;
  }
  if (fit > 0) {
    QSize size = reader.size();
    // A raster picture is only scaled down, but an SVG is always drawn to fit: with `fit` 200, a
    // 4000 by 3000 photo becomes 200 by 150, and a 100 by 50 SVG becomes 200 by 100.
    if (size.isValid() && (size.width() > fit || size.height() > fit || IsSvg(format))) {
      size.scale(fit, fit, Qt::KeepAspectRatio);
      reader.setScaledSize(size);
    }
  }
  picture.image = reader.read();
  // On failure the reader's own error text is what the user sees.
  if (picture.image.isNull()) picture.error = reader.errorString();
  return picture;
}

PhotoPicture LoadPhoto(const std::string& database_folder, const std::string& file,
                       const std::string& name, int fit) {
  try {
    return DecodePhoto(ReadPhotoBytes(database_folder, file, name), fit);
  } catch (const AppError& error) {
    return {QImage(), MessageText(error)};
  }
}

std::optional<PhotoPicture> LoadSmallPhoto(const std::string& database_folder,
                                           const std::string& file, const std::string& name,
                                           int fit) {
  const std::string path = PhotoFolder(database_folder, file) + name;
  struct stat info {};
  // Missing, or no file to read: said at once, as the worker would say it.
  if (!IsPhotoName(name) || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return LoadPhoto(database_folder, file, name, fit);
  }
  // A file over 512 KiB goes to the worker before any of it is read here.
  if (info.st_size > kSmallPhotoBytes) return std::nullopt;
  std::string bytes;
  try {
    bytes = ReadPhotoBytes(database_folder, file, name);
  } catch (const AppError& error) {
    return PhotoPicture{QImage(), MessageText(error)};
  }
  // A gzip file goes to the worker, since what it inflates to is not known from its size.
  if (IsGzip(bytes)) return std::nullopt;
  // fromRawData wraps `bytes` without copying, and `bytes` outlives the buffer and the reader.
  QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // An SVG is drawn, not decoded: its cost does not follow from its size.
  if (IsSvg(reader.format())) return std::nullopt;
  const QSize size = reader.size();
  // The product is taken in 64 bits so it cannot overflow; 3000 by 2000 is 6,000,000 pixels, more
  // than the bound, so that photo goes to the worker, and so does one whose size the reader cannot
  // tell.
  if (!size.isValid() || qint64(size.width()) * size.height() > kSmallPhotoPixels) {
    return std::nullopt;
  }
  // This reader was only used to learn the format and size; DecodePhoto decodes the bytes from
  // their start.
  return DecodePhoto(bytes, fit);
}

bool LooksLikePicture(const std::string& start) {
  QByteArray data = QByteArray::fromRawData(start.data(), static_cast<qsizetype>(start.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // Only the format is detected from these first bytes; nothing is decoded.
  return !QImageReader::imageFormat(&buffer).isEmpty();
}

}  // namespace sibylon
