#pragma once

#include <zlib.h>

#include <QByteArray>
#include <string>

namespace sibylon::test {

// A compressed SVG of `megabytes` MB once inflated (an SVG start, then blanks), some thousand
// times smaller than that: what a decoder that inflates it whole spends its memory on.
inline QByteArray GzipBomb(int megabytes) {
  z_stream stream{};
  deflateInit2(&stream, 1, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  QByteArray out;
  char buffer[1 << 16];
  const auto pump = [&](const std::string& in, int flush) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(buffer);
      stream.avail_out = sizeof buffer;
      deflate(&stream, flush);
      out.append(buffer, static_cast<qsizetype>(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
  };
  pump("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><desc>", Z_NO_FLUSH);
  const std::string blanks(1 << 20, ' ');
  for (int i = 0; i < megabytes; ++i) pump(blanks, Z_NO_FLUSH);
  pump("</desc></svg>", Z_FINISH);
  deflateEnd(&stream);
  return out;
}

}  // namespace sibylon::test
