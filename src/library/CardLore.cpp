/*
 * Turns a lore file's lines into one CardLore per card. ParseCardLore walks the lines once.
 * CardOfStartTag recognises a section's opening tag and yields its card, and each KEY=value line
 * inside that section goes to Assign, which keeps only the six known keys. ReadCardLore only reads
 * the file and hands its lines on.
 */
#include "library/CardLore.h"

#include <string_view>

#include "deck/CardCatalogue.h"

namespace sibylon {
namespace {

// The card number of a line "[CARD ID="n"]", or -1.
int CardOfStartTag(std::string_view line) {
  constexpr std::string_view kStart = "[CARD ID=\"";
  // The line must start with the tag's prefix and be long enough for at least one digit and the
  // closing `"]`; for example `[CARD ID="7"]` passes.
  if (line.substr(0, kStart.size()) != kStart || line.size() < kStart.size() + 3) return -1;
  if (line.substr(line.size() - 2) != "\"]") return -1;
  // The text between the prefix and the closing `"]`, such as "7" or "42".
  const std::string_view digits = line.substr(kStart.size(), line.size() - kStart.size() - 2);
  // One or two digits only, so a longer number can never overflow `card`.
  if (digits.empty() || digits.size() > 2) return -1;
  int card = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    card = card * 10 + (c - '0');
  }
  // A number beyond the catalogue, such as one above the last card, is refused like a malformed
  // tag.
  return card < kCardCount ? card : -1;
}

void Assign(CardLore& lore, std::string_view key, std::string value) {
  if (key == "KEYWORDS") lore.keywords = std::move(value);
  if (key == "REVERSED") lore.reversed_keywords = std::move(value);
  if (key == "ELEMENT") lore.element = std::move(value);
  if (key == "ASTROLOGY") lore.astrology = std::move(value);
  if (key == "NUMBER") lore.number = std::move(value);
  if (key == "HEBREW") lore.hebrew = std::move(value);
}

}  // namespace

std::vector<CardLore> ParseCardLore(const Lines& lines) {
  std::vector<CardLore> lore(kCardCount);
  // One pass: a section runs from its start tag to its end tag; lines outside any are passed over.
  int card = -1;
  std::string end_tag;
  for (const std::string& line : lines) {
    if (card < 0) {
      card = CardOfStartTag(line);
      // The end tag is built from the start line itself: `[CARD ID="7"]` gives `[/CARD ID="7"]`.
      if (card >= 0) end_tag = "[/" + line.substr(1);
      continue;
    }
    // Only an exact match closes the section; a start tag met inside a section is not nested but
    // read as an ordinary line.
    if (line == end_tag) {
      card = -1;
      continue;
    }
    // The split is at the first "=", so a value may itself hold "=".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // A key given twice, or again in a later section for the same card, takes its last value.
    Assign(lore[static_cast<std::size_t>(card)], std::string_view(line).substr(0, equals),
           line.substr(equals + 1));
  }
  return lore;
}

std::vector<CardLore> ReadCardLore(const std::string& path) {
  return ParseCardLore(ReadLinesFile(path));
}

}  // namespace sibylon
