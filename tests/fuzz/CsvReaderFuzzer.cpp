// A CSV table of any bytes as the journal's import reads it, and its records as readings: the
// limits hold, and every reading it would store is a whole document under a name that is one file
// name.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "base/AppError.h"
#include "database/CsvReader.h"
#include "database/JournalImport.h"
#include "deck/CardCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  CsvTable table;
  try {
    table = ReadCsv(fuzz::Text(data, size));
  } catch (const AppError&) {
    return 0;
  }
  if (table.rows.size() > kMaxCsvRows) __builtin_trap();
  for (const auto& row : table.rows) {
    if (row.empty() || row.size() > kMaxCsvColumns) __builtin_trap();
    for (const std::string& field : row) {
      if (field.size() > kMaxCsvFieldBytes) __builtin_trap();
    }
  }
  if (table.rows.empty()) return 0;
  static const ImportContext context = [] {
    ImportContext made;
    made.titles.assign(kCardCount, "Title");
    made.titles[1] = "The Magician";
    made.spread = [](const std::string& name) -> std::optional<Lines> {
      if (name == "One") return Lines{"[CARDS]", "1", "[/CARDS]"};
      return std::nullopt;
    };
    return made;
  }();
  // The first record as the header where it is one, else the columns in the export's order.
  std::vector<ImportField> columns = GuessImportColumns(table.rows[0]);
  const bool header = LooksLikeHeader(table.rows[0]);
  if (!header) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      columns[i] = static_cast<ImportField>(i % kImportFieldCount);
    }
  }
  for (const ImportedReading& reading :
       ImportReadings(table.rows, header ? 1 : 0, columns, context, {})) {
    if (!reading.problems.empty()) {
      if (!reading.document.empty()) __builtin_trap();
      continue;
    }
    if (reading.document.empty() || reading.document.back() != "[/SRML]") __builtin_trap();
    if (reading.name.empty() || reading.name.find('/') != std::string::npos ||
        reading.name == "." || reading.name == "..") {
      __builtin_trap();
    }
  }
  return 0;
}
