#include "database/CsvReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/AppError.h"

namespace sibylon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The separator is told from this many records at most.
constexpr std::size_t kSampleRecords = 50;

AppError NotCsv(const char* format, std::vector<std::string> arguments = {}) {
  return AppError(format, std::move(arguments));
}

// Reads records from `text` split by `separator`; stops after `most` records (0: no limit).
// `open_quote` is set where the text ends inside a quoted field.
std::vector<std::vector<std::string>> Records(std::string_view text, char separator,
                                              std::size_t most, bool* open_quote) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;  // inside a quoted field
  bool any = false;     // the record has anything (a field or a separator) so far
  const auto end_field = [&] {
    if (record.size() >= kMaxCsvColumns) {
      throw NotCsv(USER_TEXT("AppError",
                             "The file has more than %1 columns: it is no journal "
                             "table"),
                   {std::to_string(kMaxCsvColumns)});
    }
    record.push_back(std::move(field));
    field.clear();
  };
  const auto end_record = [&] {
    if (any || !field.empty()) {
      end_field();
      if (records.size() >= kMaxCsvRows) {
        throw NotCsv(USER_TEXT("AppError", "The file has more than %1 rows; import it in parts"),
                     {std::to_string(kMaxCsvRows)});
      }
      records.push_back(std::move(record));
    }
    record.clear();
    field.clear();
    any = false;
  };
  const auto add = [&](char c) {
    if (field.size() >= kMaxCsvFieldBytes) {
      throw NotCsv(USER_TEXT("AppError",
                             "A field of the file is longer than %1 bytes: it is no "
                             "journal table"),
                   {std::to_string(kMaxCsvFieldBytes)});
    }
    field += c;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"') {
        if (i + 1 < text.size() && text[i + 1] == '"') {
          add('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        add(c);
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = true;
      any = true;
    } else if (c == separator) {
      any = true;
      end_field();
    } else if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      end_record();
      if (most > 0 && records.size() >= most) break;
    } else {
      add(c);
      any = true;
    }
  }
  if (open_quote) *open_quote = quoted;
  end_record();
  return records;
}

// How well `separator` splits the first records: the number of records with as many fields as the
// first one, where that is more than one field; 0 where it splits nothing.
std::pair<std::size_t, std::size_t> SplitScore(std::string_view text, char separator) {
  std::vector<std::vector<std::string>> records;
  try {
    records = Records(text, separator, kSampleRecords, nullptr);
  } catch (const AppError&) {
    // Too many columns or too long a field: the whole read says so.
    return {1, kMaxCsvColumns + 1};
  }
  if (records.empty() || records.front().size() < 2) return {0, 0};
  const std::size_t fields = records.front().size();
  const auto same = static_cast<std::size_t>(std::count_if(
      records.begin(), records.end(), [&](const auto& record) { return record.size() == fields; }));
  return {same, fields};
}

}  // namespace

CsvTable ReadCsv(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (text.size() > kMaxCsvBytes) {
    throw NotCsv(USER_TEXT("AppError", "The file is too large to import (at most %1 bytes)"),
                 {std::to_string(kMaxCsvBytes)});
  }
  if (text.find('\0') != std::string_view::npos) {
    throw NotCsv(USER_TEXT("AppError", "The file is no CSV table: it holds binary data"));
  }
  CsvTable table;
  std::pair<std::size_t, std::size_t> best{0, 0};
  for (const char separator : std::array{',', ';', '\t'}) {
    const auto score = SplitScore(text, separator);
    if (score > best) {
      best = score;
      table.separator = separator;
    }
  }
  if (best.first == 0) {
    throw NotCsv(USER_TEXT("AppError",
                           "The file is no CSV table: no line of it holds columns "
                           "separated by commas, semicolons or tabs"));
  }
  bool open_quote = false;
  table.rows = Records(text, table.separator, 0, &open_quote);
  if (open_quote) {
    throw NotCsv(USER_TEXT("AppError", "The file is no CSV table: a quoted field is not closed"));
  }
  return table;
}

}  // namespace sibylon
