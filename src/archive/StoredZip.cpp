/*
 * Builds a whole zip archive in memory with every entry stored uncompressed. Each entry's local
 * header and bytes are appended to `out`, while its central-directory record is built alongside in
 * `directory`. That directory is appended after the last entry and closed by the end record, which
 * points back to where it starts. Offsets and sizes are 32-bit fields, so the size checks keep the
 * whole archive under 4 GB.
 */
#include "archive/StoredZip.h"

#include <zlib.h>

#include <cstdint>
#include <limits>

#include "base/AppError.h"
#include "base/UserText.h"

namespace sibylon {
namespace {

constexpr std::uint16_t kVersionNeeded = 10;             // 1.0: stored entries
// High byte 3 marks Unix, so the external attributes below are read as a Unix mode.
constexpr std::uint16_t kVersionMadeBy = (3 << 8) | 20;  // Unix, 2.0: the permissions count
constexpr std::uint16_t kUtf8Names = 1 << 11;
// The day sits in bits 0–4, the month in bits 5–8 and the years since 1980 from bit 9: day 1,
// month 1, year 0.
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01, the first zip date
// Mode 0100644, a regular file readable by all and writable by its owner, in the high 16 bits of
// the external attributes.
constexpr std::uint32_t kFilePermissions = 0100644u << 16;

// Zip fields are little-endian: 0x0403 becomes the bytes 0x03, 0x04.
void Put16(std::string& out, std::uint32_t value) {
  out += static_cast<char>(value & 0xff);
  out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
  Put16(out, value & 0xffff);
  Put16(out, value >> 16);
}

std::uint32_t Crc32(const std::string& bytes) {
  uLong crc = crc32(0L, Z_NULL, 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    // crc32 takes its length as uInt, so a string longer than uInt can hold is fed in pieces that
    // fit.
    const auto chunk = static_cast<uInt>(
        std::min<std::size_t>(bytes.size() - done, std::numeric_limits<uInt>::max()));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + done), chunk);
    done += chunk;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace

std::string StoredZip(const std::vector<ZipEntry>& entries) {
  constexpr std::uint64_t kLimit = std::numeric_limits<std::uint32_t>::max();
  if (entries.size() > 0xffff)
    throw AppError(USER_TEXT("AppError", "A zip archive holds at most 65,535 entries"), {});
  std::string out;
  std::string directory;
  for (const ZipEntry& entry : entries) {
    // 30 is the fixed size of a local header. The check keeps the entry's end, and so the next
    // offset, within 32 bits, and the 16-bit name length field.
    if (out.size() + entry.bytes.size() + 30 + entry.name.size() > kLimit ||
        entry.name.size() > 0xffff) {
      throw AppError(USER_TEXT("AppError", "A zip archive holds at most 4 GB"), {});
    }
    const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
    const std::uint32_t crc = Crc32(entry.bytes);
    const auto size = static_cast<std::uint32_t>(entry.bytes.size());
    const auto name_size = static_cast<std::uint16_t>(entry.name.size());
    // The local header.
    Put32(out, 0x04034b50);
    Put16(out, kVersionNeeded);
    Put16(out, kUtf8Names);
    Put16(out, 0);  // stored
    Put16(out, 0);  // time
    Put16(out, kDosDate);
    Put32(out, crc);
    Put32(out, size);
    // The method is stored, so the compressed and uncompressed sizes are the same.
    Put32(out, size);
    Put16(out, name_size);
    Put16(out, 0);  // no extra field
    out += entry.name;
    out += entry.bytes;
    // Its record in the central directory.
    Put32(directory, 0x02014b50);
    Put16(directory, kVersionMadeBy);
    Put16(directory, kVersionNeeded);
    Put16(directory, kUtf8Names);
    Put16(directory, 0);
    Put16(directory, 0);
    Put16(directory, kDosDate);
    Put32(directory, crc);
    Put32(directory, size);
    Put32(directory, size);
    Put16(directory, name_size);
    Put16(directory, 0);  // extra field
    Put16(directory, 0);  // comment
    Put16(directory, 0);  // disk
    Put16(directory, 0);  // internal attributes
    Put32(directory, kFilePermissions);
    Put32(directory, offset);
    directory += entry.name;
  }
  // 22 is the size of the end record without a comment.
  if (out.size() + directory.size() + 22 > kLimit)
    throw AppError(USER_TEXT("AppError", "A zip archive holds at most 4 GB"), {});
  const auto directory_offset = static_cast<std::uint32_t>(out.size());
  out += directory;
  Put32(out, 0x06054b50);
  // Disk numbers are 0 for a single-part archive; the entry count then appears twice, once for
  // this disk and once in all.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  Put32(out, static_cast<std::uint32_t>(directory.size()));
  Put32(out, directory_offset);
  Put16(out, 0);  // comment
  return out;
}

}  // namespace sibylon
