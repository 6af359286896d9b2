/*
 * Converts a DeckInfo to deck-info text and back, and keeps the per-user deck-sources list.
 * Writing and parsing share the kKeys table and InfoValueLine, so every value is one cleaned line
 * of at most kMaxDeckInfoValue bytes. Reads are bounded and catch AppError, giving an empty or
 * absent result instead of failing.
 */
#include "deckimport/DeckInfo.h"

#include <utility>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"

namespace sibylon {
namespace {

// A deck-info file of any sense is a few hundred bytes; an older one may be larger.
constexpr std::uint64_t kReadAtMost = 64 * 1024;

// Control bytes become blanks, and the line is trimmed, cut and trimmed again because the cut may
// end on a blank: "Ann\r\nLee" becomes "Ann  Lee".
std::string InfoValueLine(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return Trim(CutUtf8(Trim(line), kMaxDeckInfoValue));
}

// Pairs each key with its member. The table's order is the order of the written lines, and the
// parser matches against the same table.
std::pair<const char*, std::string DeckInfo::*> const kKeys[] = {
    {"name", &DeckInfo::name},           {"author", &DeckInfo::author},
    {"license", &DeckInfo::license},     {"source", &DeckInfo::source},
    {"numbering", &DeckInfo::numbering}, {"identifier", &DeckInfo::identifier},
    {"copyright", &DeckInfo::copyright}, {"attribution", &DeckInfo::attribution},
};
constexpr char kLicenseFileKey[] = "license_file";

// The keys every version has written, empty or not.
bool AlwaysWritten(std::string DeckInfo::*member) {
  return member == &DeckInfo::name || member == &DeckInfo::author || member == &DeckInfo::license ||
         member == &DeckInfo::source;
}

// A deck-sources file of any sense is a few kilobytes.
constexpr std::uint64_t kSourcesReadAtMost = 1024 * 1024;

// The lines of the deck-sources file; none where it cannot be read.
Lines SourceLines(const std::string& sources_file) {
  // A missing or unreadable file yields no lines, so RecordDeckSource then writes a file holding
  // only its own line.
  try {
    return SplitLines(ReadFileStart(sources_file, kSourcesReadAtMost));
  } catch (const AppError&) {
    return {};
  }
}

}  // namespace

std::string CutUtf8(std::string_view text, std::size_t max_bytes) {
  if (text.size() <= max_bytes) return std::string(text);
  // text[end] is the first byte dropped, and backing over continuation bytes keeps the whole
  // character out: cutting "aé" (61 C3 A9) to 2 bytes gives "a".
  std::size_t end = max_bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end));
}

std::string DeckInfoText(const DeckInfo& info) {
  Lines lines;
  for (const auto& [key, member] : kKeys) {
    // A deck of an older version wrote no numbering; it is left out when not known.
    if (!AlwaysWritten(member) && (info.*member).empty()) continue;
    lines.push_back(key + ("=" + InfoValueLine(info.*member)));
  }
  // Only the first kMaxLicenseFiles entries are looked at; one that cleans to empty is skipped,
  // not replaced by a later entry.
  for (std::size_t i = 0; i < info.license_files.size() && i < kMaxLicenseFiles; ++i) {
    const std::string file = InfoValueLine(info.license_files[i]);
    if (!file.empty()) lines.push_back(kLicenseFileKey + ("=" + file));
  }
  return JoinLines(lines);
}

DeckInfo ParseDeckInfo(std::string_view text) {
  DeckInfo info;
  for (const std::string& line : SplitLines(text)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = Trim(std::string_view(line).substr(0, equals));
    const std::string value = InfoValueLine(std::string_view(line).substr(equals + 1));
    // A repeated key overwrites its earlier value, while license_file lines add up in order until
    // kMaxLicenseFiles.
    for (const auto& [name, member] : kKeys) {
      if (key == name) info.*member = value;
    }
    if (key == kLicenseFileKey && !value.empty() && info.license_files.size() < kMaxLicenseFiles) {
      info.license_files.push_back(value);
    }
  }
  return info;
}

std::optional<DeckInfo> ReadDeckInfo(const std::string& deck_folder) {
  try {
    // A missing file and an unreadable one both give nothing.
    return ParseDeckInfo(ReadFileStart(deck_folder + kDeckInfoFile, kReadAtMost));
  } catch (const AppError&) {
    return std::nullopt;
  }
}

std::string DeckSourceOf(const std::string& sources_file, const std::string& deck) {
  for (const std::string& line : SourceLines(sources_file)) {
    const std::size_t tab = line.find('\t');
    // The tab must sit right after `deck`, so "Tarot" does not match the line of "Tarot 2"; the
    // first matching line wins.
    if (tab != std::string::npos && line.compare(0, tab, deck) == 0 && tab == deck.size()) {
      return InfoValueLine(std::string_view(line).substr(tab + 1));
    }
  }
  return {};
}

void RecordDeckSource(const std::string& sources_file, const std::string& deck,
                      const std::string& source) {
  Lines lines;
  for (std::string& line : SourceLines(sources_file)) {
    const std::size_t tab = line.find('\t');
    // Lines without a tab and every earlier line of this deck are dropped, so the deck ends with
    // at most one line, placed last.
    if (tab == std::string::npos || std::string_view(line).substr(0, tab) == deck) continue;
    lines.push_back(std::move(line));
  }
  const std::string value = InfoValueLine(source);
  // A deck name holding a tab or line break would break the line format, so it is not recorded; an
  // empty value records nothing and so removes the deck.
  const bool one_line = deck.find_first_of("\t\r\n") == std::string::npos;
  if (!value.empty() && !deck.empty() && one_line) lines.push_back(deck + "\t" + value);
  SaveToFile(sources_file, JoinLines(lines));
}

const char* NumberingText(DeckNumbering numbering) {
  switch (numbering) {
    case DeckNumbering::kStrengthEight:
      return "strength-eight";
    case DeckNumbering::kJusticeEight:
      return "justice-eight";
    case DeckNumbering::kProgram:
      // kProgram leaves the switch for the shared return, which also answers any value outside the
      // listed enumerators.
      break;
  }
  return "program";
}

DeckNumbering NumberingOf(const std::optional<DeckInfo>& info) {
  // Only the two exact texts are recognised; an absent, empty or unknown numbering gives kProgram.
  if (!info) return DeckNumbering::kProgram;
  for (const DeckNumbering numbering :
       {DeckNumbering::kStrengthEight, DeckNumbering::kJusticeEight}) {
    if (info->numbering == NumberingText(numbering)) return numbering;
  }
  return DeckNumbering::kProgram;
}

}  // namespace sibylon
