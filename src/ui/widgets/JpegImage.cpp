/*
 * Decodes JPEG bytes into RGB QImages with libjpeg, reads a JPEG's header without decoding it, and
 * encodes a QImage as JPEG. Each entry point installs an ErrorManager whose error_exit long-jumps
 * back to the setjmp in that same function, which destroys the libjpeg object and returns an empty
 * result. Its emit_message hook records warnings and notes a premature end of data. Decode serves
 * all three decoding functions, and its Mode decides whether a picture cut short is refused. The
 * libjpeg calls must run in order: create, set the source, read the header, compute output
 * dimensions, start, read scanlines, finish, destroy.
 */
#include "ui/widgets/JpegImage.h"

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <cstdlib>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <QCoreApplication>
#include <cstring>
#include <memory>

#include "base/FileBytes.h"

namespace sibylon {
namespace {

// What libjpeg may allocate for one picture: a progressive JPEG keeps all its coefficients, so a
// small file claiming a huge picture would otherwise take gigabytes.
constexpr long kMaxDecoderMemory = 512L * 1024 * 1024;
// The largest picture decoded (bytes of RGB pixels).
constexpr qint64 kMaxDecodedBytes = 1024LL * 1024 * 1024;

// `base` must be the first member: libjpeg hands back `info->err`, which points at `base`, and the
// callbacks cast it to the whole manager.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  bool cut_short = false;  // the data ended before the picture did
};

// Replaces libjpeg's default exit and never returns: it jumps to the setjmp of whichever function
// set `jump`.
void OnError(j_common_ptr info) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(manager->jump, 1);
}

// Negative levels are warnings, after which libjpeg goes on decoding; trace messages (level 0 and
// up) are dropped.
void OnMessage(j_common_ptr info, int level) {
  auto* manager = reinterpret_cast<ErrorManager*>(info->err);
  if (level < 0) {
    ++manager->base.num_warnings;
    if (manager->base.msg_code == JWRN_JPEG_EOF) manager->cut_short = true;
  }
}

// Exif data is an APP1 marker whose payload begins with "Exif" and two zero bytes.
bool IsExif(const jpeg_saved_marker_ptr marker) {
  return marker->marker == JPEG_APP0 + 1 && marker->data_length >= 6 &&
         std::memcmp(marker->data, "Exif\0\0", 6) == 0;
}

enum class Mode { kLenient, kStrict };

QImage Decode(const QByteArray& bytes, int min_height, Mode mode, QString* error) {
  if (bytes.isEmpty()) {
    if (error) *error = QCoreApplication::translate("JpegImage", "The JPEG picture is empty.");
    return {};
  }
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  QImage image;  // constructed before setjmp so a jump leaves it in a defined state
  std::unique_ptr<unsigned char[]> cmyk_row;
  // Any libjpeg failure after this point, from reading the header onwards, lands here with a
  // non-zero return.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    if (error) *error = QCoreApplication::translate("JpegImage", "The JPEG picture is damaged.");
    return {};
  }
  jpeg_create_decompress(&info);
  // Caps libjpeg's own working memory, which matters most for progressive files.
  info.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Print files are CMYK; libjpeg gives them as they are and they are turned into RGB here.
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  // An Adobe marker means the inks are stored inverted, so the conversion below reads them the
  // other way.
  const bool inverted = cmyk && info.saw_Adobe_marker;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  // Halves the scale from 1/8 until the height reaches `min_height`. For example, with height 3000
  // and min_height 400, 1/8 gives 375 (too low), so 1/4 gives 750 and stops.
  if (min_height > 0) {
    unsigned int denominator = 8;
    while (denominator > 1 && (info.image_height + denominator - 1) / denominator <
                                  static_cast<unsigned>(min_height)) {
      denominator /= 2;
    }
    info.scale_num = 1;
    info.scale_denom = denominator;
  }
  jpeg_calc_output_dimensions(&info);
  // Checked before the QImage is allocated. A 20000×20000 picture needs 1,200,000,000 bytes, above
  // the 1,073,741,824 limit, so it is refused.
  if (qint64(info.output_width) * info.output_height * 3 > kMaxDecodedBytes) {
    jpeg_destroy_decompress(&info);
    if (error)
      *error = QCoreApplication::translate("JpegImage", "The JPEG picture is too large to decode.");
    return {};
  }
  jpeg_start_decompress(&info);
  image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
  if (image.isNull()) {
    jpeg_destroy_decompress(&info);
    if (error)
      *error = QCoreApplication::translate("JpegImage", "The JPEG picture is too large to decode.");
    return {};
  }
  // CMYK rows arrive at 4 bytes a pixel and cannot be written into the 3-byte RGB line, so they
  // pass through this buffer.
  if (cmyk) cmyk_row.reset(new unsigned char[std::size_t(info.output_width) * 4]);
  while (info.output_scanline < info.output_height) {
    uchar* line = image.scanLine(static_cast<int>(info.output_scanline));
    JSAMPROW row = cmyk ? cmyk_row.get() : line;
    jpeg_read_scanlines(&info, &row, 1);
    if (!cmyk) continue;
    for (JDIMENSION x = 0; x < info.output_width; ++x) {
      const unsigned char* p = cmyk_row.get() + x * 4;
      const int k = p[3];
      for (int channel = 0; channel < 3; ++channel) {
        // Adobe's files store the inks inverted: 255 is no ink.
        const int ink = p[channel];
        // Non-inverted: ink 0 with k 0 gives 255, white. Inverted: ink 128 with k 255 gives 128.
        line[x * 3 + channel] =
            static_cast<uchar>(inverted ? ink * k / 255 : (255 - ink) * (255 - k) / 255);
      }
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  // Checked after finishing, because libjpeg only warns about the early end and fills the
  // remaining rows.
  if (mode == Mode::kStrict && errors.cut_short) {
    if (error)
      *error = QCoreApplication::translate(
          "JpegImage", "The JPEG picture is cut short: its file ends before the picture does.");
    return {};
  }
  return image;
}

}  // namespace

// A `min_height` of 0 skips the scaling, so the picture decodes at full size.
QImage DecodeJpeg(const QByteArray& bytes) { return DecodeJpegAtLeast(bytes, 0); }

QImage DecodeJpegAtLeast(const QByteArray& bytes, int min_height) {
  return Decode(bytes, min_height, Mode::kLenient, nullptr);
}

QImage DecodeJpegStrictly(const QByteArray& bytes, int min_height, QString* error) {
  return Decode(bytes, min_height, Mode::kStrict, error);
}

// Only APP1 markers are kept, and only their first 16 bytes, which is enough to test for the Exif
// tag. The size is the stored one, not scaled.
std::optional<JpegInfo> ReadJpegInfo(const QByteArray& bytes) {
  if (bytes.isEmpty()) return std::nullopt;
  jpeg_decompress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_save_markers(&info, JPEG_APP0 + 1, 16);
  jpeg_read_header(&info, TRUE);
  JpegInfo result;
  result.size = QSize(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
  result.cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
    if (IsExif(marker)) result.exif = true;
  }
  jpeg_destroy_decompress(&info);
  return result;
}

QByteArray EncodeJpeg(const QImage& image, int quality) {
  // Conversion to RGB888 lets each scanline be handed to libjpeg as is.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  ErrorManager errors;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = OnError;
  errors.base.emit_message = OnMessage;
  // libjpeg's output buffer lives outside this frame, so a jump leaves it known.
  struct Output {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Output() { std::free(buffer); }
  };
  const auto output = std::make_unique<Output>();
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&info);
    return {};
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &output->buffer, &output->size);
  info.image_width = static_cast<JDIMENSION>(rgb.width());
  info.image_height = static_cast<JDIMENSION>(rgb.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Copies the bytes before `output` is destroyed and frees libjpeg's buffer.
  return QByteArray(reinterpret_cast<const char*>(output->buffer),
                    static_cast<qsizetype>(output->size));
}

// A file that reads but does not decode gives a null image, as DecodeJpeg does.
QImage LoadJpegFile(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  return DecodeJpeg(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

}  // namespace sibylon
