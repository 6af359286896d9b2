#include "base/GzipBytes.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace sibylon {

bool IsGzip(std::string_view bytes) { return bytes.starts_with("\x1F\x8B"); }

Inflated InflateGzipAtMost(std::string_view gzip, std::uint64_t max_bytes) {
  Inflated result;
  z_stream stream{};
  // 16 + MAX_WBITS: a gzip header and trailer, not a bare zlib stream.
  if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return result;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
  stream.avail_in = static_cast<uInt>(std::min<std::size_t>(gzip.size(), UINT_MAX));
  std::string out;
  char buffer[1 << 16];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    const std::size_t got = sizeof buffer - stream.avail_out;
    if (out.size() + got > max_bytes) {
      result.status = Inflated::kTooLarge;
      inflateEnd(&stream);
      return result;
    }
    out.append(buffer, got);
    // Input left over that zlib cannot take in one call (a stream over 4 GB) is no picture.
    if (status == Z_OK && stream.avail_in == 0 && got == 0) break;
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) return result;
  result.status = Inflated::kDone;
  result.bytes = std::move(out);
  return result;
}

}  // namespace sibylon
