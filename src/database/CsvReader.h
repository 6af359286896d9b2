#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sibylon {

// A table read from a CSV file: its records, each a list of fields, and the separator found.
struct CsvTable {
  char separator = ',';
  std::vector<std::vector<std::string>> rows;
};

// What a CSV file to import can be. A journal of many thousand readings with long notes stays far
// below each; a file beyond one is refused as a whole before anything of it is taken.
inline constexpr std::uint64_t kMaxCsvBytes = 32 * 1024 * 1024;
inline constexpr std::size_t kMaxCsvColumns = 256;
inline constexpr std::size_t kMaxCsvRows = 50000;
inline constexpr std::size_t kMaxCsvFieldBytes = 1024 * 1024;

// Reads CSV text as spreadsheets write it (RFC 4180 and its common variants): a UTF-8 byte-order
// mark at the start is dropped; the separator is whichever of comma, semicolon and TAB splits the
// first records into the same number of fields most consistently; a field in double quotes may
// hold separators, line breaks and doubled quotes; CR LF, lone LF and lone CR end a record; empty
// records are passed over. A text that is no CSV fails with AppError and a message saying why:
// a NUL byte (a binary file), a quote left open at the end, no record of more than one field, or
// more columns, records or bytes in one field than the limits above.
CsvTable ReadCsv(std::string_view text);

}  // namespace sibylon
