/*
 * Converts between TOML meanings files and the program's SRML description sets. For import,
 * ParseEsotericaMeanings fills MeaningsSource from [meta] and [meta.work] through the
 * kSourceFields table, collects each card's passages and derives its upright and reversed texts
 * with SidesOfPassages. MeaningsDescriptionSet then writes all of this as a set: SOURCE, normal
 * and reversed sections per card, and PASSAGES sections. EsotericaOfDescriptionSet goes the other
 * way, reading those sections back and adding x_upright or x_reversed passages only where a side
 * differs from what its passages give. kSourceFields is the single table both directions use for
 * source fields and their order.
 */
#include "library/EsotericaMeanings.h"

#include <toml++/toml.h>

#include <cstdio>
#include <map>
#include <sstream>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "database/JournalEntry.h"
#include "deck/CardCatalogue.h"
#include "deck/TrumpOrder.h"
#include "deckimport/OpenDeckToml.h"
#include "srml/CardDescriptionSet.h"
#include "srml/SectionReader.h"

namespace sibylon {
namespace {

// Argument %1 is the file and %2 the reason; ReadEsotericaMeanings takes the reason back out as
// argument 1.
constexpr char kNoMeaningsFile[] = USER_TEXT("AppError", "The file \"%1\" is no meanings file: %2");
constexpr char kSourceSection[] = "SOURCE";
constexpr char kUpright[] = "x_upright";
constexpr char kReversed[] = "x_reversed";
constexpr char kBreak[] = "<br />";

AppError NoMeaningsFile(const std::string& file, const std::string& why) {
  return AppError(kNoMeaningsFile, {file, why});
}

// Where a field of the source stands in the file: directly in [meta], in [meta.work], or in
// [meta.work] where a file of the format's first drafts has it in [meta].
enum class Place { kMeta, kWork, kWorkOrMeta };

// The member pointer lets one loop read every field from TOML, write it to a set and back, with no
// code per field.
struct SourceField {
  const char* section_key;  // the key in the description set's SOURCE section
  const char* toml_key;
  Place place;
  // The MeaningsSource string this field fills or is read from.
  std::string MeaningsSource::*member;
};

// The order in which they are written out.
constexpr SourceField kSourceFields[] = {
    {"IDENTIFIER", "identifier", Place::kMeta, &MeaningsSource::identifier},
    {"NAME", "name", Place::kMeta, &MeaningsSource::name},
    {"LICENSE", "license", Place::kMeta, &MeaningsSource::license},
    {"TYPE", "type", Place::kMeta, &MeaningsSource::type},
    {"VERSION", "version", Place::kMeta, &MeaningsSource::version},
    {"AUTHOR", "author", Place::kMeta, &MeaningsSource::author},
    {"RELATION", "relation", Place::kMeta, &MeaningsSource::relation},
    {"DESCRIPTION", "description", Place::kMeta, &MeaningsSource::description},
    {"ATTRIBUTION", "attribution", Place::kMeta, &MeaningsSource::attribution},
    {"COPYRIGHT", "copyright", Place::kMeta, &MeaningsSource::copyright},
    {"REDISTRIBUTION", "redistribution", Place::kMeta, &MeaningsSource::redistribution},
    {"DERIVATION", "derivation", Place::kMeta, &MeaningsSource::derivation},
    {"LANGUAGE", "default_language", Place::kMeta, &MeaningsSource::language},
    {"WORK_NAME", "name", Place::kWork, &MeaningsSource::work_name},
    {"WORK_AUTHOR", "author", Place::kWork, &MeaningsSource::work_author},
    {"WORK_TYPE", "type", Place::kWork, &MeaningsSource::work_type},
    {"PUBLISHER", "publisher", Place::kWorkOrMeta, &MeaningsSource::publisher},
    {"PUBLISHED", "published_date", Place::kWorkOrMeta, &MeaningsSource::published},
    {"ISBN", "isbn", Place::kWorkOrMeta, &MeaningsSource::isbn},
    {"URL", "url", Place::kWorkOrMeta, &MeaningsSource::url},
    {"RIGHTS", "rights_status", Place::kWorkOrMeta, &MeaningsSource::rights},
};

const std::vector<std::string_view>& RegisteredKeys() {
  // Built once, on first call; IsKeptEntryKey compares whole dotted keys against these.
  static const std::vector<std::string_view> keys = {"keywords",
                                                     "text",
                                                     "light",
                                                     "shadow",
                                                     "theme",
                                                     "story",
                                                     "personality",
                                                     "approach",
                                                     "affirmation",
                                                     "questions",
                                                     "advice.relationships",
                                                     "advice.work",
                                                     "advice.spirituality",
                                                     "advice.personal_growth",
                                                     "advice.fortune_telling",
                                                     "advice.timing"};
  return keys;
}

std::string PassagePrefix(int card) { return "PASSAGES CARD=\"" + CardNumberText(card) + "\""; }

// A part of an entry key: a lower-case letter or "_", then lower-case letters, digits and "_".
bool IsEntryKeyPart(std::string_view part) {
  // The first character may be a letter or "_" but not a digit; "2x" fails.
  if (part.empty() || !((part[0] >= 'a' && part[0] <= 'z') || part[0] == '_')) return false;
  for (const char c : part) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

// An entry key the program keeps: parts of custom names, registered or of the source's own (a
// part "x_..."); the drafts' `symbols.` passages are not kept.
bool IsKeptEntryKey(std::string_view key) {
  // Set once any part starts with "x_".
  bool own = false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t dot = key.find('.', start);
    // With no further dot, `dot - start` is huge and substr takes the rest of the key.
    const std::string_view part = key.substr(start, dot - start);
    // Every part must be valid: "advice..work" fails on its empty part.
    if (!IsEntryKeyPart(part)) return false;
    own = own || part.substr(0, 2) == "x_";
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // For example "x_mine.note" is kept as the source's own, "advice.work" as registered, and
  // "symbols.sun" is dropped as neither.
  if (own) return true;
  for (const std::string_view registered : RegisteredKeys()) {
    if (key == registered) return true;
  }
  return false;
}

// The texts of a passage key, joined: keywords by ", ", others by paragraphs.
std::string PassagesJoined(const CardPassages& passages, std::string_view key) {
  // For example keywords "k1" and "k2" give "k1, k2", while two "text" passages are joined by a
  // blank line.
  const char* separator = key == "keywords" ? ", " : "\n\n";
  std::string joined;
  for (const CardPassage& passage : passages) {
    if (passage.key != key) continue;
    if (!joined.empty()) joined += separator;
    joined += passage.text;
  }
  return joined;
}

// A passage's texts: a non-empty string, or the non-empty strings of an array; nothing else.
void CollectCardPassages(const toml::table& table, const std::string& prefix, int depth,
                         CardPassages& passages) {
  // Tables nested more than four levels below the passages table are passed over, which bounds the
  // recursion.
  if (depth > 4) return;
  for (const auto& [part, node] : table) {
    const std::string key = prefix + std::string(part.str());
    // Tables are entered before the key test, since a prefix such as "advice" is not a kept key on
    // its own.
    if (const toml::table* inner = node.as_table()) {
      CollectCardPassages(*inner, key + ".", depth + 1, passages);
      continue;
    }
    if (!IsKeptEntryKey(key)) continue;
    // Empty strings, non-string array items and values of any other type are dropped.
    if (const auto* text = node.as_string()) {
      if (!text->get().empty()) passages.push_back({key, text->get()});
    } else if (const auto* array = node.as_array()) {
      for (const toml::node& item : *array) {
        const auto* one = item.as_string();
        if (one && !one->get().empty()) passages.push_back({key, one->get()});
      }
    }
  }
}

std::string SourceText(const toml::table* table, const char* key) {
  // A missing table and a missing or non-string value alike give an empty text.
  if (!table) return {};
  const auto* value = table->get(key);
  return value && value->as_string() ? value->as_string()->get() : std::string();
}

// The program's card of a canonical ID, or -1.
int CardOfId(std::string_view id) {
  const CanonicalCard canonical = ParseCanonicalId(id);
  if (!canonical.Valid()) return -1;
  // Majors go through the trump order with Strength as eight; IdOfCard uses the same order, so the
  // two are inverses.
  if (canonical.Major()) return CardOfTrump(canonical.slot, TrumpOrder::kStrengthEight);
  // Ranks start at 1: suit s and rank r give kFirstSuitCard + s*kSuitSize + r - 1.
  return kFirstSuitCard + canonical.suit * kSuitSize + canonical.rank - 1;
}

std::string IdOfCard(int card) {
  if (card < kFirstSuitCard) {
    return CanonicalMajorId(TrumpOfCard(card, TrumpOrder::kStrengthEight));
  }
  return CanonicalMinorId((card - kFirstSuitCard) / kSuitSize,
                          (card - kFirstSuitCard) % kSuitSize + 1);
}

// Text as a description set holds it: characters that are markup written as references, every
// line followed by "<br />".
Lines SetLines(const std::string& text) {
  // For example "a<b\nc" gives "a&lt;b<br />" and "c<br />"; "\r" is dropped, and a final "\n"
  // adds no empty line.
  Lines lines;
  std::string line;
  const auto finish = [&] {
    lines.push_back(line + kBreak);
    line.clear();
  };
  for (const char c : text) {
    switch (c) {
      case '\n':
        finish();
        break;
      case '\r':
        break;
      case '<':
        line += "&lt;";
        break;
      case '>':
        line += "&gt;";
        break;
      case '&':
        line += "&amp;";
        break;
      default:
        line += c;
    }
  }
  // The last line is written only when it has text, so an empty text gives no lines.
  if (!line.empty()) finish();
  return lines;
}

// A set's section as plain text: lines joined by line breaks, "<br />" and other markup away.
std::string PlainText(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string plain = line;
    // 6 is the length of "<br />".
    for (std::size_t at; (at = plain.find(kBreak)) != std::string::npos;) plain.erase(at, 6);
    if (!text.empty()) text += '\n';
    text += WithoutMarkup(plain);
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// A passage on one line of the set: its lines joined by "<br />", markup written as references.
std::string PassageLine(const std::string& text) {
  std::string line;
  // SetLines always ends a line with a break, so "a\nb" first becomes "a<br />b<br />" and is then
  // trimmed to "a<br />b".
  for (const std::string& part : SetLines(text)) line += part;
  // The last line's break stands for no line break of the text.
  if (line.size() >= 6 && line.compare(line.size() - 6, 6, kBreak) == 0)
    line.resize(line.size() - 6);
  return line;
}

// A passage line of the set as plain text.
std::string PassageText(const std::string& line) {
  std::string text;
  std::size_t start = 0;
  // Each break becomes a line break: "a<br />b" gives "a\nb".
  for (std::size_t at; (at = line.find(kBreak, start)) != std::string::npos; start = at + 6) {
    text += WithoutMarkup(line.substr(start, at - start)) + '\n';
  }
  return text + WithoutMarkup(line.substr(start));
}

// A TOML basic string: quotes, backslashes and control characters escaped; the rest as it is.
std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned char>(c));
          quoted += escape;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

// "key = value" lines of a card's passages, each key once: an array where it has several texts.
std::string PassageToml(const CardPassages& passages, bool (*wanted)(std::string_view)) {
  // The map groups texts by key, and `order` keeps the order in which keys first appear, which the
  // map alone would sort away.
  std::map<std::string, std::vector<const std::string*>> by_key;
  std::vector<std::string> order;
  for (const CardPassage& passage : passages) {
    if (!wanted(passage.key)) continue;
    auto& texts = by_key[passage.key];
    if (texts.empty()) order.push_back(passage.key);
    // The pointers stay valid because `passages` is not changed while this function runs.
    texts.push_back(&passage.text);
  }
  std::string toml;
  for (const std::string& key : order) {
    const auto& texts = by_key[key];
    toml += key + " = ";
    // One text gives `key = "..."` and several give `key = ["...", "..."]`.
    if (texts.size() == 1) {
      toml += Quoted(*texts.front());
    } else {
      toml += "[";
      for (std::size_t i = 0; i < texts.size(); ++i) toml += (i ? ", " : "") + Quoted(*texts[i]);
      toml += "]";
    }
    toml += "\n";
  }
  return toml;
}

bool IsWholeSideKey(std::string_view key) { return key == kUpright || key == kReversed; }

}  // namespace

const std::vector<std::string_view>& RegisteredPassageKeys() { return RegisteredKeys(); }

// With light "L", no shadow, text "T" and keywords "k1", "k2", upright is "L\n\nk1, k2" and
// reversed is "T\n\nk1, k2"; an x_upright or x_reversed passage replaces its side whole.
CardSides SidesOfPassages(const CardPassages& passages) {
  const std::string text = PassagesJoined(passages, "text");
  const std::string keywords = PassagesJoined(passages, "keywords");
  const auto side = [&](const char* own, const char* registered) {
    std::string chosen = PassagesJoined(passages, own);
    if (!chosen.empty()) return chosen;  // a whole text of the program's own
    chosen = PassagesJoined(passages, registered);
    if (chosen.empty()) chosen = text;
    if (!keywords.empty()) chosen += (chosen.empty() ? "" : "\n\n") + keywords;
    return chosen;
  };
  return {side(kUpright, "light"), side(kReversed, "shadow")};
}

ImportedMeanings ParseEsotericaMeanings(std::string_view text) {
  if (text.size() > kMaxTomlBytes)
    throw NoMeaningsFile("", "larger than 1 MB; no meanings file is");
  const std::string shape = TomlShapeProblem(text);
  if (!shape.empty()) throw NoMeaningsFile("", shape);
  // A UTF-8 byte order mark is dropped before parsing.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  toml::table document;
  try {
    document = toml::parse(text);
  } catch (const toml::parse_error& error) {
    std::ostringstream why;
    why << "line " << error.source().begin.line << ": " << error.description();
    throw NoMeaningsFile("", why.str());
  }
  ImportedMeanings meanings;
  // Every card gets an entry, so vectors are indexed by card number.
  meanings.upright.assign(kCardCount, std::string());
  meanings.reversed.assign(kCardCount, std::string());
  meanings.passages.assign(kCardCount, CardPassages());
  const toml::table* meta = document["meta"].as_table();
  // A [meta] table with a non-empty name is the least a meanings file must have.
  if (!meta || SourceText(meta, "name").empty()) throw NoMeaningsFile("", "[meta] names no source");
  const toml::table* work = document["meta"]["work"].as_table();
  for (const SourceField& field : kSourceFields) {
    // kWork and kWorkOrMeta fields read [meta.work], which may be absent; kWorkOrMeta then falls
    // back to [meta].
    std::string value = SourceText(field.place == Place::kMeta ? meta : work, field.toml_key);
    if (value.empty() && field.place == Place::kWorkOrMeta)
      value = SourceText(meta, field.toml_key);
    meanings.source.*field.member = std::move(value);
  }
  if (const toml::table* cards = document["card"].as_table()) {
    for (const auto& [key, node] : *cards) {
      const int card = CardOfId(key.str());
      const toml::table* passages =
          node.as_table() ? (*node.as_table())["passages"].as_table() : nullptr;
      // Unknown IDs, the blank card and cards without a passages table are passed over.
      if (card < 1 || !passages) continue;
      const auto at = static_cast<std::size_t>(card);
      CollectCardPassages(*passages, "", 0, meanings.passages[at]);
      const CardSides sides = SidesOfPassages(meanings.passages[at]);
      meanings.upright[at] = sides.upright;
      meanings.reversed[at] = sides.reversed;
      // Counts cards given at least one side, so a file with only unkept keys is refused below.
      if (!sides.upright.empty() || !sides.reversed.empty()) ++meanings.cards;
    }
  }
  if (meanings.cards == 0) throw NoMeaningsFile("", "it gives no card a meaning");
  return meanings;
}

ImportedMeanings ReadEsotericaMeanings(const std::string& path) {
  // The same size bound as the parser's, applied while reading.
  const std::string text = ReadFileBytesAtMost(path, kMaxTomlBytes);
  try {
    return ParseEsotericaMeanings(text);
  } catch (const AppError& error) {
    // The reason is kept and the path added.
    throw NoMeaningsFile(path, error.Message().Arguments().at(1));
  }
}

Lines MeaningsDescriptionSet(const ImportedMeanings& meanings) {
  Lines set = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"DESCRIPTIONS\"]",
               "[" + std::string(kSourceSection) + "]"};
  for (const SourceField& field : kSourceFields) {
    std::string one_line = meanings.source.*field.member;
    for (char& c : one_line) {
      // Each source field is a single set line, so line breaks become spaces.
      if (c == '\r' || c == '\n') c = ' ';
    }
    if (!one_line.empty()) set.push_back(std::string(field.section_key) + "=" + one_line);
  }
  set.push_back("[/" + std::string(kSourceSection) + "]");
  // The blank card gets an empty section of its own.
  const std::string blank = DescriptionSectionName("0", "blank");
  set.push_back("[" + blank + "]");
  set.push_back("[/" + blank + "]");
  for (const char* orientation : {"normal", "reversed"}) {
    const std::vector<std::string>& texts =
        std::string_view(orientation) == "normal" ? meanings.upright : meanings.reversed;
    // Every card from 1 gets both sections, even with empty text.
    for (int card = 1; card < kCardCount; ++card) {
      const std::string name = DescriptionSectionName(CardNumberText(card), orientation);
      set.push_back("[" + name + "]");
      for (std::string& line : SetLines(texts[static_cast<std::size_t>(card)])) {
        set.push_back(std::move(line));
      }
      set.push_back("[/" + name + "]");
    }
  }
  // Bounded by the passages vector too, which may be shorter than the catalogue.
  for (int card = 1; card < kCardCount && card < static_cast<int>(meanings.passages.size());
       ++card) {
    const CardPassages& passages = meanings.passages[static_cast<std::size_t>(card)];
    if (passages.empty()) continue;
    const std::string name = PassagePrefix(card);
    set.push_back("[" + name + "]");
    for (const CardPassage& passage : passages) {
      // Each passage sits on one line as key=text, its line breaks written as "<br />".
      set.push_back(passage.key + "=" + PassageLine(passage.text));
    }
    set.push_back("[/" + name + "]");
  }
  set.push_back("[/SRML]");
  return set;
}

MeaningsSource DescriptionSetSource(const Lines& set) {
  MeaningsSource source;
  for (const std::string& line : SectionReader(set, kSourceSection)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string_view key = std::string_view(line).substr(0, equals);
    for (const SourceField& field : kSourceFields) {
      // A key given twice takes its last value; the value is everything after the first "=".
      if (key == field.section_key) source.*field.member = line.substr(equals + 1);
    }
  }
  return source;
}

CardPassages DescriptionSetPassages(const Lines& set, int card) {
  CardPassages passages;
  // The blank card and out-of-range numbers have no passages.
  if (card < 1 || card >= kCardCount) return passages;
  for (const std::string& line : SectionReader(set, PassagePrefix(card))) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals);
    if (!IsKeptEntryKey(key)) continue;
    std::string text = PassageText(line.substr(equals + 1));
    // Passages whose text is empty are dropped, as on import.
    if (!text.empty()) passages.push_back({key, std::move(text)});
  }
  return passages;
}

std::string EsotericaOfDescriptionSet(const Lines& set, const std::string& name,
                                      const std::string& language) {
  MeaningsSource source = DescriptionSetSource(set);
  if (source.name.empty()) source.name = name;
  if (source.license.empty()) source.license = "NOASSERTION";
  if (source.language.empty()) source.language = language;
  // A slug from the name: "My Set 2!" gives "my-set-2", each run of other characters becoming one
  // "-" and trailing ones removed.
  if (source.identifier.empty()) {
    std::string slug;
    for (const char c : name) {
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        slug += c;
      } else if (c >= 'A' && c <= 'Z') {
        slug += static_cast<char>(c - 'A' + 'a');
      } else if (!slug.empty() && slug.back() != '-') {
        slug += '-';
      }
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    // A name with no letters or digits falls back to "descriptions".
    if (slug.empty()) slug = "descriptions";
    source.identifier = "local.sibylon/esoterica/" + slug;
  }
  std::string toml = "[meta]\nschema_version = \"1.0\"\n";
  std::string work;
  // Fields in kMeta go to [meta] and all others to [meta.work], in kSourceFields order.
  for (const SourceField& field : kSourceFields) {
    const std::string& value = source.*field.member;
    if (value.empty()) continue;
    (field.place == Place::kMeta ? toml : work) += field.toml_key + (" = " + Quoted(value)) + "\n";
  }
  // [meta.work] is written only when one of its fields has a value.
  if (!work.empty()) toml += "\n[meta.work]\n" + work;
  for (int card = 1; card < kCardCount; ++card) {
    const std::string upright =
        PlainText(SectionReader(set, DescriptionSectionName(CardNumberText(card), "normal")));
    const std::string reversed =
        PlainText(SectionReader(set, DescriptionSectionName(CardNumberText(card), "reversed")));
    CardPassages passages = DescriptionSetPassages(set, card);
    // Stored whole sides are dropped so that they can be derived again from the set's current
    // text.
    std::erase_if(passages, [](const CardPassage& passage) { return IsWholeSideKey(passage.key); });
    // What the passages give, as the set would hold it; a side they do not give is written whole.
    const CardSides given = SidesOfPassages(passages);
    // Both sides pass through SetLines and PlainText, so they compare in the same form; a side
    // equal to what the passages give needs no x_upright, since importing rebuilds it.
    if (upright != PlainText(SetLines(given.upright)) && !upright.empty()) {
      passages.push_back({kUpright, upright});
    }
    if (reversed != PlainText(SetLines(given.reversed)) && !reversed.empty()) {
      passages.push_back({kReversed, reversed});
    }
    // A card with no passages and no side text is left out.
    if (passages.empty()) continue;
    // The ID is quoted as a TOML key.
    toml += "\n[card." + Quoted(IdOfCard(card)) + ".passages]\n";
    // Whole-side passages come first, then the others, each in its first-seen order.
    toml += PassageToml(passages, [](std::string_view key) { return IsWholeSideKey(key); });
    toml += PassageToml(passages, [](std::string_view key) { return !IsWholeSideKey(key); });
  }
  return toml;
}

}  // namespace sibylon
