#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

namespace sibylon {

// Decodes JPEG bytes with libjpeg; a null image when the bytes are not a decodable JPEG.
QImage DecodeJpeg(const QByteArray& bytes);

// Reads and decodes a JPEG file; fails with "Cannot open file" when it cannot be read.
QImage LoadJpegFile(const std::string& path);

// Decodes JPEG bytes at the smallest of libjpeg's scales (1, 1/2, 1/4, 1/8) that is still at least
// `min_height` pixels high: a large picture that will be scaled down anyway decodes several times
// faster. A null image when the bytes are not a decodable JPEG.
QImage DecodeJpegAtLeast(const QByteArray& bytes, int min_height);

// What a JPEG's header says, read without decoding the picture.
struct JpegInfo {
  QSize size;
  bool cmyk = false;  // CMYK or YCCK (print files): converted to RGB when decoded
  bool exif = false;  // it has Exif data (which may turn it when a browser shows it)
};
std::optional<JpegInfo> ReadJpegInfo(const QByteArray& bytes);

// DecodeJpegAtLeast, strictly: a picture cut short (the data end before the picture does, where
// libjpeg would fill the rest with grey) is refused, and so is one whose decoding would need more
// memory than a card picture can; the reason goes to `error`.
QImage DecodeJpegStrictly(const QByteArray& bytes, int min_height, QString* error);

// Encodes a picture as a baseline JPEG with libjpeg (optimised Huffman tables); empty bytes when
// libjpeg fails.
QByteArray EncodeJpeg(const QImage& image, int quality);

}  // namespace sibylon
