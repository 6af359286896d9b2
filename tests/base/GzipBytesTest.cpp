/*
 * Checks InflateGzipAtMost on gzip streams made here with zlib. It should return the whole text up
 * to the bound, kTooLarge once the bound is passed, and kDamaged for cut, non-gzip or empty input.
 * IsGzip is checked on both kinds.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "base/GzipBytes.h"

namespace sibylon {
namespace {

// windowBits of 16 + MAX_WBITS makes deflate write a gzip header and trailer. One Z_FINISH call is
// enough because the buffer holds deflateBound plus slack; total_out then trims it.
std::string Gzipped(const std::string& bytes) {
  z_stream stream{};
  EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY), Z_OK);
  std::string out(deflateBound(&stream, bytes.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

TEST(GzipBytesTest, InflatesUpToTheBoundAndNoFurther) {
  const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2\" height=\"2\"/>";
  // 200 MB of blanks in some 200 KB: refused once the bound is passed, not inflated whole.
  const std::string bomb = Gzipped(std::string(200u << 20, ' '));
  // 200 MB of one repeated byte packs under 1 MB, so a refusal shows the bound stops inflating.
  ASSERT_LT(bomb.size(), 1u << 20);
  const std::string whole = Gzipped(svg);
  const struct {
    const char* what;
    std::string gzip;
    std::uint64_t max_bytes;
    Inflated::Status status;
  } cases[] = {
      {"small", whole, 1 << 20, Inflated::kDone},
      {"exactly the bound", whole, svg.size(), Inflated::kDone},
      {"one byte over", whole, svg.size() - 1, Inflated::kTooLarge},
      {"a bomb", bomb, 16 << 20, Inflated::kTooLarge},
      {"cut short", whole.substr(0, whole.size() / 2), 1 << 20, Inflated::kDamaged},
      {"no gzip", svg, 1 << 20, Inflated::kDamaged},
      {"nothing", "", 1 << 20, Inflated::kDamaged},
  };
  // The bound is inclusive: max_bytes equal to svg.size() gives kDone, and one less gives
  // kTooLarge.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Inflated inflated = InflateGzipAtMost(c.gzip, c.max_bytes);
    EXPECT_EQ(inflated.status, c.status);
    // A kTooLarge or kDamaged result hands back no partial bytes.
    EXPECT_EQ(inflated.bytes, c.status == Inflated::kDone ? svg : "");
  }
  EXPECT_TRUE(IsGzip(whole));
  EXPECT_FALSE(IsGzip(svg));
}

}  // namespace
}  // namespace sibylon
