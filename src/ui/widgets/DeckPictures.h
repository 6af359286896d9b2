#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace sibylon {

// The pictures of an imported deck: every card is written as a JPEG at most this high.
inline constexpr int kDeckPictureHeight = 600;
inline constexpr int kDeckPictureQuality = 90;

// What a card picture can be: files and pictures beyond these are no card pictures (a scan of a
// card at 1200 dpi is some 3500 by 5500 pixels), and they are refused before they are decoded.
inline constexpr qint64 kMaxCardPictureBytes = 64 * 1024 * 1024;
inline constexpr int kMaxCardPictureSide = 12000;
inline constexpr qint64 kMaxCardPicturePixels = 50'000'000;

// A card picture read from a file.
struct CardPicture {
  QImage image;     // at most the height asked for, on white; null when it cannot be read
  QByteArray jpeg;  // the file itself, when it is a JPEG that can be kept as it is (asked for)
  QString error;    // why it cannot be read
};

// A card picture from a file of any format an import reads: JPEG through libjpeg, PNG, WebP and
// SVG through Qt's image plugins (the format is told by the content, not the name). The file's
// size and the picture's size (from its header) are checked before anything is decoded, the
// decoders' memory is bounded, a JPEG cut short is refused and a CMYK one converted, and an SVG
// that refers to anything outside itself (another file, an address) is refused. The picture is
// scaled down to at most `max_height` pixels high with its proportions, a vector picture drawn at
// that height, and transparent parts lie on white (JPEG has no transparency). With `keep_jpeg`, a
// JPEG that needs no change (RGB or grey, no Exif turning, not higher than `max_height`) is also
// given as its own bytes, to be written as it is.
CardPicture LoadCardPicture(const QString& path, int max_height, bool keep_jpeg = false);

// LoadCardPicture's image, with the reason in `error` when it is null.
QImage ReadCardPicture(const QString& path, int max_height, QString* error);

// Why an SVG must not be drawn (it refers to something outside itself, declares entities, or is
// no well-formed XML), or an empty text.
QString SvgProblem(const QByteArray& bytes);

// The blank card of a deck without a card back: a plain light card of the deck's size.
QImage PlainCard(QSize size);

}  // namespace sibylon
