// Any bytes as a row of the journal's index in xfiles/ (a damaged or foreign index): decoding never
// reads past the row, and what decodes is written back to bytes that decode to the same entry.
#include <optional>
#include <string>
#include <string_view>

#include "database/JournalIndex.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sibylon;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<JournalEntry> entry = DecodeJournalEntry(bytes);
  if (!entry) return 0;
  const std::string again = EncodeJournalEntry(*entry);
  const std::optional<JournalEntry> decoded = DecodeJournalEntry(again);
  if (!decoded || EncodeJournalEntry(*decoded) != again) __builtin_trap();
  return 0;
}
