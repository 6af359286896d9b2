/*
 * Loads a card picture from a file within limits, reporting every problem in CardPicture::error
 * rather than throwing. At most kMaxCardPictureBytes are read, and gzip data is refused before any
 * decoder sees it. A JPEG has its header checked and is then decoded strictly; other formats go
 * through QImageReader with an allocation limit and a size check, and SVG is first screened by
 * SvgProblem for entities and outside references. The image is then scaled down to max_height and
 * flattened onto white. ReadCardPicture is a thin wrapper, and PlainCard draws a blank card.
 */
#include "ui/widgets/DeckPictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "ui/widgets/JpegImage.h"
#include "ui/widgets/MessageText.h"
#include "ui/widgets/TextCodec.h"

namespace sibylon {
namespace {

// What Qt's decoders may allocate for one picture, in megabytes.
constexpr int kDecoderMegabytes = 256;

// The width of a picture of `size` drawn `height` pixels high with its proportions.
int WidthAt(QSize size, int height) {
  // Rounded to the nearest pixel but never below 1: 300×500 at height 200 gives 120, and 1×1000 at
  // height 100 gives 1.
  return std::max(1, qRound(static_cast<double>(size.width()) * height / size.height()));
}

bool IsJpeg(const QByteArray& bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }
bool IsGzip(const QByteArray& bytes) { return bytes.startsWith("\x1F\x8B"); }

QImage OnWhite(const QImage& image) {
  // Only pictures with alpha are redrawn; their transparent parts become white.
  if (!image.hasAlphaChannel()) return image;
  QImage flat(image.size(), QImage::Format_RGB32);
  flat.fill(Qt::white);
  QPainter painter(&flat);
  painter.drawImage(0, 0, image);
  return flat;
}

// Why a picture of `size` is no card picture, or an empty text.
QString SizeProblem(QSize size) {
  // All three limits must hold; the pixel count is taken in 64 bits, so two large sides cannot
  // overflow int.
  if (size.width() <= kMaxCardPictureSide && size.height() <= kMaxCardPictureSide &&
      qint64(size.width()) * size.height() <= kMaxCardPicturePixels) {
    return {};
  }
  return QCoreApplication::translate(
             "DeckPictures",
             "The picture is %1 × %2 pixels, larger than any card picture (at most %3 pixels a "
             "side and %4 million pixels).")
      .arg(size.width())
      .arg(size.height())
      .arg(kMaxCardPictureSide)
      .arg(kMaxCardPicturePixels / 1'000'000);
}

// A reference that stays inside the SVG: a fragment, or a picture embedded as data.
bool IsOwnReference(QStringView value) {
  const QString trimmed = value.trimmed().toString();
  if (trimmed.startsWith(QLatin1Char('#'))) return true;
  // Only data URLs of these raster types count as the picture's own; a data URL of any other type
  // counts as foreign.
  static const QRegularExpression kEmbedded(
      QStringLiteral("^data:image/(png|jpeg|jpg|gif|webp)[;,]"),
      QRegularExpression::CaseInsensitiveOption);
  return kEmbedded.match(trimmed).hasMatch();
}

// The first url(...) in a style that leads outside the SVG, or an empty text.
QString ForeignUrl(QStringView style) {
  // Captures a url() target, quoted or not, up to the first quote or closing parenthesis.
  static const QRegularExpression kUrl(QStringLiteral("url\\s*\\(\\s*['\"]?([^)'\"]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
  auto matches = kUrl.globalMatch(style);
  while (matches.hasNext()) {
    const QString target = matches.next().captured(1);
    if (!IsOwnReference(target)) return target;
  }
  // @import is refused even without a url( form.
  if (style.contains(QLatin1String("@import"), Qt::CaseInsensitive)) {
    return QStringLiteral("@import");
  }
  return {};
}

}  // namespace

// The first problem found ends the scan; an empty text means nothing stops drawing.
QString SvgProblem(const QByteArray& bytes) {
  if (IsGzip(bytes))
    return QCoreApplication::translate(
        "DeckPictures", "Compressed SVG pictures are not read; save it as plain SVG.");
  QXmlStreamReader xml(bytes);
  auto refers = [](const QString& target) {
    return QCoreApplication::translate(
               "DeckPictures",
               "The SVG picture refers to \"%1\" outside itself, so it is not drawn.")
        .arg(target);
  };
  bool in_style = false;
  while (!xml.atEnd()) {
    switch (xml.readNext()) {
      case QXmlStreamReader::DTD:
        // Any entity declaration in the DTD is refused.
        if (!xml.entityDeclarations().isEmpty()) {
          return QCoreApplication::translate(
              "DeckPictures", "The SVG picture declares entities, so it is not drawn.");
        }
        break;
      case QXmlStreamReader::ProcessingInstruction:
        // An xml-stylesheet instruction is always refused; its data is shown as the target.
        if (xml.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"),
                                                      Qt::CaseInsensitive) == 0) {
          return refers(xml.processingInstructionData().toString());
        }
        break;
      case QXmlStreamReader::StartElement:
        // Text is checked for url() only between a style element's start and the next start or end
        // tag.
        in_style = xml.name().compare(QLatin1String("style"), Qt::CaseInsensitive) == 0;
        // name() is the local name, so href with any prefix, xlink:href included, is checked;
        // every attribute value is also searched for url(), as in fill="url(...)".
        for (const QXmlStreamAttribute& attribute : xml.attributes()) {
          if (attribute.name().compare(QLatin1String("href"), Qt::CaseInsensitive) == 0 &&
              !IsOwnReference(attribute.value())) {
            return refers(attribute.value().toString());
          }
          if (const QString url = ForeignUrl(attribute.value()); !url.isEmpty()) {
            return refers(url);
          }
        }
        break;
      case QXmlStreamReader::EndElement:
        in_style = false;
        break;
      case QXmlStreamReader::Characters:
        if (in_style) {
          if (const QString url = ForeignUrl(xml.text()); !url.isEmpty()) return refers(url);
        }
        break;
      default:
        break;
    }
  }
  // A malformed document is refused as well, with the reader's message and line.
  if (xml.hasError()) {
    return QCoreApplication::translate("DeckPictures",
                                       "The SVG picture cannot be read: %1 (line %2).")
        .arg(xml.errorString())
        .arg(xml.lineNumber());
  }
  return {};
}

CardPicture LoadCardPicture(const QString& path, int max_height, bool keep_jpeg) {
  CardPicture picture;
  QByteArray bytes;
  try {
    // A failed read throws AppError, which becomes the picture's error.
    const std::string read = ReadFileBytesAtMost(ToBytes(path), kMaxCardPictureBytes);
    bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
  } catch (const AppError& error) {
    picture.error = MessageText(error);
    return picture;
  }
  // A compressed SVG is refused before any decoder looks at it: asking Qt for its format or size
  // inflates it whole, gigabytes from a small file.
  if (IsGzip(bytes)) {
    picture.error = SvgProblem(bytes);
    return picture;
  }
  QImage image;
  if (IsJpeg(bytes)) {
    // The header is read first, so an oversized picture is refused before any pixel is decoded.
    const std::optional<JpegInfo> info = ReadJpegInfo(bytes);
    if (!info) {
      picture.error = QCoreApplication::translate("DeckPictures", "The JPEG picture is damaged.");
      return picture;
    }
    picture.error = SizeProblem(info->size);
    if (!picture.error.isEmpty()) return picture;
    image = DecodeJpegStrictly(bytes, max_height, &picture.error);
    // The original bytes are kept only when asked for and the decoded image is used unchanged: not
    // CMYK, no EXIF, no taller than max_height.
    if (!image.isNull() && keep_jpeg && !info->cmyk && !info->exif &&
        info->size.height() <= max_height) {
      picture.jpeg = bytes;
    }
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The limit is given in megabytes.
    reader.setAllocationLimit(kDecoderMegabytes);
    // The format is sniffed from the content and is empty when no plugin recognises it.
    const QByteArray format = reader.format();
    if (format.isEmpty()) {
      picture.error =
          QCoreApplication::translate("DeckPictures", "The picture's format is not known.");
      return picture;
    }
    const QSize natural = reader.size();
    // A vector picture has no size of its own that matters: it is drawn at the height wanted.
    if (format == "svg" || format == "svgz") {
      picture.error = SvgProblem(bytes);
      if (!picture.error.isEmpty()) return picture;
      // A vector is drawn at exactly max_height with its proportions, larger or smaller: 100×150
      // at a maximum of 600 becomes 400×600.
      if (natural.isValid() && natural.height() > 0) {
        reader.setScaledSize(QSize(WidthAt(natural, max_height), max_height));
      }
    } else if (natural.isValid()) {
      picture.error = SizeProblem(natural);
      if (!picture.error.isEmpty()) return picture;
    }
    image = reader.read();
    // On failure, the reader's own error text is reported.
    if (image.isNull()) picture.error = reader.errorString();
  }
  if (image.isNull()) return picture;
  // Only ever scaled down, with the width from WidthAt: 1000×1600 at a maximum of 800 becomes
  // 500×800.
  if (image.height() > max_height) {
    image = image.scaled(QSize(WidthAt(image.size(), max_height), max_height),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  picture.image = OnWhite(image);
  return picture;
}

QImage ReadCardPicture(const QString& path, int max_height, QString* error) {
  CardPicture picture = LoadCardPicture(path, max_height);
  // error may be null.
  if (error) *error = picture.error;
  return picture.image;
}

QImage PlainCard(QSize size) {
  QImage card(size, QImage::Format_RGB32);
  card.fill(QColor(0xf4, 0xf1, 0xe8));
  QPainter painter(&card);
  painter.setRenderHint(QPainter::Antialiasing);
  // Margin and pen grow with the width: 240 pixels wide gives a margin of 10 and a pen of 2, and
  // narrow cards keep at least 2 and 1.
  const int margin = std::max(2, size.width() / 24);
  QPen pen(QColor(0xb8, 0xb0, 0x9c));
  pen.setWidth(std::max(1, size.width() / 120));
  painter.setPen(pen);
  painter.drawRoundedRect(QRectF(card.rect()).adjusted(margin, margin, -margin, -margin), margin,
                          margin);
  return card;
}

}  // namespace sibylon
