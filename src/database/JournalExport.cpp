#include "database/JournalExport.h"

#include <cstdio>
#include <span>

#include "base/AppError.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "database/JournalEntry.h"
#include "srml/ReadingSections.h"
#include "srml/StoredReading.h"

namespace sibylon {
namespace {

struct ExportedCard {
  int position = 0;     // 0 for an extra card
  std::string meaning;  // the position's meaning, or the extra card's label
  int number = 0;
  std::string title;
  std::string orientation;
};

// What is exported of one reading.
struct Record {
  std::string file, date, person, spread, question, deck;
  std::vector<ExportedCard> cards, extra_cards;
  const ReadingAdditions* added = nullptr;
};

std::string FileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::string TitleOf(const std::vector<std::string>& titles, int card) {
  return card >= 0 && static_cast<std::size_t>(card) < titles.size()
             ? titles[static_cast<std::size_t>(card)]
             : std::to_string(card);
}

Record RecordOf(const StoredReading& reading, const std::vector<std::string>& titles) {
  Record record;
  record.file = FileName(reading.Path());
  record.date = reading.FirstLineOf(DealtSection::kDateTime);
  record.person = reading.Person();
  record.spread = reading.FirstLineOf(DealtSection::kSpread);
  record.question = WithoutMarkup(reading.Question());
  record.deck = reading.Additions().deck;
  record.added = &reading.Additions();

  const std::span<const std::string> count = reading.Section(DealtSection::kCards);
  if (count.empty()) throw ListIndexOutOfBounds(0);
  const int cards = StrToInt(count[0]);
  const std::span<const std::string> fortune = reading.Section(DealtSection::kFortune);
  const std::span<const std::string> mirrors = reading.Section(DealtSection::kMirrors);
  const std::span<const std::string> meanings = reading.Section(DealtSection::kMeanings);
  for (int i = 0; i < cards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= fortune.size() || at >= mirrors.size()) throw ListIndexOutOfBounds(i);
    const int number = StrToInt(fortune[at]);
    if (number < 0 || static_cast<std::size_t>(number) >= titles.size()) {
      throw ListIndexOutOfBounds(number);
    }
    record.cards.push_back({i + 1, at < meanings.size() ? meanings[at] : std::string(), number,
                            TitleOf(titles, number), mirrors[at]});
  }
  for (const ExtraCard& extra : reading.Additions().extra_cards) {
    record.extra_cards.push_back(
        {0, extra.label, extra.card, TitleOf(titles, extra.card), extra.orientation});
  }
  return record;
}

// ---- CSV

std::string CsvField(std::string text) {
  // A spreadsheet runs a cell that begins with one of these as a formula (TAB and CR too: it
  // drops them and reads on).
  if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos) {
    text.insert(0, "'");
  }
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  return "\"" + ReplaceAll(std::move(text), "\"", "\"\"") + "\"";
}

std::string CardsText(const std::vector<ExportedCard>& cards) {
  std::string text;
  for (const ExportedCard& card : cards) {
    if (!text.empty()) text += "\n";
    if (card.position > 0) text += std::to_string(card.position) + ". ";
    text += card.title + " (" + std::to_string(card.number) + "), " + card.orientation;
    if (!card.meaning.empty()) text += ": " + card.meaning;
  }
  return text;
}

// ---- JSON

// A JSON string of UTF-8 bytes; a byte that starts no valid sequence becomes U+FFFD.
std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          json += "\\\"";
          break;
        case '\\':
          json += "\\\\";
          break;
        case '\n':
          json += "\\n";
          break;
        case '\r':
          json += "\\r";
          break;
        case '\t':
          json += "\\t";
          break;
        default:
          if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
          } else {
            json += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    // The length of a well-formed sequence, and its continuation bytes.
    std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                         : c >= 0xE0 && c <= 0xEF ? 3
                         : c >= 0xF0 && c <= 0xF4 ? 4
                                                  : 0;
    bool valid = length > 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    }
    if (valid && length == 3) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xE0 && second < 0xA0) && !(c == 0xED && second >= 0xA0);
    }
    if (valid && length == 4) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      valid = !(c == 0xF0 && second < 0x90) && !(c == 0xF4 && second >= 0x90);
    }
    if (valid) {
      json.append(text.substr(i, length));
      i += length;
    } else {
      json += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return json + "\"";
}

std::string JsonCards(const std::vector<ExportedCard>& cards, bool extra) {
  std::string json = "[";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const ExportedCard& card = cards[i];
    if (i > 0) json += ",";
    json += "\n      {";
    if (!extra) json += "\"position\": " + std::to_string(card.position) + ", ";
    json += std::string(extra ? "\"label\": " : "\"meaning\": ") + JsonString(card.meaning) +
            ", \"number\": " + std::to_string(card.number) +
            ", \"title\": " + JsonString(card.title) +
            ", \"orientation\": " + JsonString(card.orientation) + "}";
  }
  return json + (cards.empty() ? "]" : "\n    ]");
}

std::string JsonStrings(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) json += ", ";
    json += JsonString(items[i]);
  }
  return json + "]";
}

}  // namespace

std::string JournalCsv(const std::vector<StoredReading>& readings,
                       const std::vector<std::string>& titles) {
  std::string csv =
      "file,date,person,spread,question,deck,cards,extra cards,outcome,rating,mood,tags,"
      "favourite,notes,photos\r\n";
  for (const StoredReading& reading : readings) {
    const Record record = RecordOf(reading, titles);
    const ReadingAdditions& added = *record.added;
    std::string notes;
    for (const ReadingNote& note : added.notes) {
      if (!notes.empty()) notes += "\n";
      notes += note.time + ": " + note.text;
    }
    std::string photos;
    for (const std::string& photo : added.photos) photos += (photos.empty() ? "" : "\n") + photo;
    const std::string fields[] = {record.file,
                                  record.date,
                                  record.person,
                                  record.spread,
                                  record.question,
                                  record.deck,
                                  CardsText(record.cards),
                                  CardsText(record.extra_cards),
                                  std::string(OutcomeWord(added.outcome)),
                                  added.rating > 0 ? std::to_string(added.rating) : "",
                                  added.mood,
                                  JoinTags(added.tags),
                                  added.favourite ? "yes" : "",
                                  notes,
                                  photos};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
      if (i > 0) csv += ",";
      csv += CsvField(fields[i]);
    }
    csv += "\r\n";
  }
  return csv;
}

std::string JournalJson(const std::vector<StoredReading>& readings,
                        const std::vector<std::string>& titles) {
  std::string json = "[";
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const Record record = RecordOf(readings[i], titles);
    const ReadingAdditions& added = *record.added;
    std::string notes = "[";
    for (std::size_t k = 0; k < added.notes.size(); ++k) {
      if (k > 0) notes += ",";
      notes += "\n      {\"id\": " + JsonString(added.notes[k].id) +
               ", \"time\": " + JsonString(added.notes[k].time) +
               ", \"text\": " + JsonString(added.notes[k].text) + "}";
    }
    notes += added.notes.empty() ? "]" : "\n    ]";
    json += std::string(i > 0 ? "," : "") + "\n  {\n" +                              //
            "    \"file\": " + JsonString(record.file) + ",\n" +                     //
            "    \"date\": " + JsonString(record.date) + ",\n" +                     //
            "    \"person\": " + JsonString(record.person) + ",\n" +                 //
            "    \"spread\": " + JsonString(record.spread) + ",\n" +                 //
            "    \"question\": " + JsonString(record.question) + ",\n" +             //
            "    \"deck\": " + JsonString(record.deck) + ",\n" +                     //
            "    \"cards\": " + JsonCards(record.cards, false) + ",\n" +             //
            "    \"extra_cards\": " + JsonCards(record.extra_cards, true) + ",\n" +  //
            "    \"outcome\": " + JsonString(OutcomeWord(added.outcome)) + ",\n" +   //
            "    \"rating\": " + (added.rating > 0 ? std::to_string(added.rating) : "null") +
            ",\n" +                                                                 //
            "    \"mood\": " + JsonString(added.mood) + ",\n" +                     //
            "    \"tags\": " + JsonStrings(added.tags) + ",\n" +                    //
            "    \"favourite\": " + (added.favourite ? "true" : "false") + ",\n" +  //
            "    \"notes\": " + notes + ",\n" +                                     //
            "    \"photos\": " + JsonStrings(added.photos) + "\n  }";
  }
  return json + (readings.empty() ? "]\n" : "\n]\n");
}

}  // namespace sibylon
