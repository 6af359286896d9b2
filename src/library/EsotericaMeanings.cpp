#include "library/EsotericaMeanings.h"

#include <toml++/toml.h>

#include <cstdio>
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

constexpr char kNoMeaningsFile[] = USER_TEXT("AppError", "The file \"%1\" is no meanings file: %2");
constexpr char kSourceSection[] = "SOURCE";

AppError NoMeaningsFile(const std::string& file, const std::string& why) {
  return AppError(kNoMeaningsFile, {file, why});
}

// A passage: a string, or an array of strings joined (keywords by ", ", others by paragraphs).
std::string Passage(const toml::node* node, const char* separator) {
  if (!node) return {};
  if (const auto* text = node->as_string()) return text->get();
  std::string joined;
  if (const auto* array = node->as_array()) {
    for (const toml::node& item : *array) {
      if (const auto* text = item.as_string()) {
        if (!joined.empty()) joined += separator;
        joined += text->get();
      }
    }
  }
  return joined;
}

std::string MetaText(const toml::table& meta, const char* key) {
  const auto* value = meta.get(key);
  return value && value->as_string() ? value->as_string()->get() : std::string();
}

// The program's card of a canonical ID, or -1.
int CardOfId(std::string_view id) {
  const CanonicalCard canonical = ParseCanonicalId(id);
  if (!canonical.Valid()) return -1;
  if (canonical.Major()) return CardOfTrump(canonical.slot, TrumpOrder::kStrengthEight);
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
  Lines lines;
  std::string line;
  const auto finish = [&] {
    lines.push_back(line + "<br />");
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
  if (!line.empty()) finish();
  return lines;
}

// A set's section as plain text: lines joined by line breaks, "<br />" and other markup away.
std::string PlainText(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string plain = line;
    for (std::size_t at; (at = plain.find("<br />")) != std::string::npos;) plain.erase(at, 6);
    if (!text.empty()) text += '\n';
    text += WithoutMarkup(plain);
  }
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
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

}  // namespace

ImportedMeanings ParseEsotericaMeanings(std::string_view text) {
  if (text.size() > kMaxTomlBytes)
    throw NoMeaningsFile("", "larger than 1 MB; no meanings file is");
  const std::string shape = TomlShapeProblem(text);
  if (!shape.empty()) throw NoMeaningsFile("", shape);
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
  meanings.upright.assign(kCardCount, std::string());
  meanings.reversed.assign(kCardCount, std::string());
  const toml::table* meta = document["meta"].as_table();
  if (!meta || MetaText(*meta, "name").empty()) throw NoMeaningsFile("", "[meta] names no source");
  meanings.source.name = MetaText(*meta, "name");
  meanings.source.license = MetaText(*meta, "license");
  meanings.source.author = MetaText(*meta, "author");
  meanings.source.attribution = MetaText(*meta, "attribution");
  meanings.source.copyright = MetaText(*meta, "copyright");
  meanings.source.url = MetaText(*meta, "url");
  if (const toml::table* cards = document["card"].as_table()) {
    for (const auto& [key, node] : *cards) {
      const int card = CardOfId(key.str());
      const toml::table* passages =
          node.as_table() ? (*node.as_table())["passages"].as_table() : nullptr;
      if (card < 1 || !passages) continue;
      std::string common = Passage(passages->get("text"), "\n\n");
      const std::string keywords = Passage(passages->get("keywords"), ", ");
      if (!keywords.empty()) common += (common.empty() ? "" : "\n\n") + keywords;
      const std::string upright = Passage(passages->get("x_upright"), "\n\n");
      const std::string reversed = Passage(passages->get("x_reversed"), "\n\n");
      const auto at = static_cast<std::size_t>(card);
      meanings.upright[at] = upright.empty() ? common : upright;
      meanings.reversed[at] = reversed.empty() ? common : reversed;
      if (!meanings.upright[at].empty() || !meanings.reversed[at].empty()) ++meanings.cards;
    }
  }
  if (meanings.cards == 0) throw NoMeaningsFile("", "it gives no card a meaning");
  return meanings;
}

ImportedMeanings ReadEsotericaMeanings(const std::string& path) {
  const std::string text = ReadFileBytesAtMost(path, kMaxTomlBytes);
  try {
    return ParseEsotericaMeanings(text);
  } catch (const AppError& error) {
    throw NoMeaningsFile(path, error.Message().Arguments().at(1));
  }
}

Lines MeaningsDescriptionSet(const ImportedMeanings& meanings) {
  Lines set = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"DESCRIPTIONS\"]",
               "[" + std::string(kSourceSection) + "]"};
  const MeaningsSource& source = meanings.source;
  const std::pair<const char*, const std::string*> fields[] = {
      {"NAME", &source.name},           {"LICENSE", &source.license},
      {"AUTHOR", &source.author},       {"ATTRIBUTION", &source.attribution},
      {"COPYRIGHT", &source.copyright}, {"URL", &source.url}};
  for (const auto& [key, value] : fields) {
    std::string one_line = *value;
    for (char& c : one_line) {
      if (c == '\r' || c == '\n') c = ' ';
    }
    if (!one_line.empty()) set.push_back(std::string(key) + "=" + one_line);
  }
  set.push_back("[/" + std::string(kSourceSection) + "]");
  const std::string blank = DescriptionSectionName("0", "blank");
  set.push_back("[" + blank + "]");
  set.push_back("[/" + blank + "]");
  for (const char* orientation : {"normal", "reversed"}) {
    const std::vector<std::string>& texts =
        std::string_view(orientation) == "normal" ? meanings.upright : meanings.reversed;
    for (int card = 1; card < kCardCount; ++card) {
      const std::string name = DescriptionSectionName(CardNumberText(card), orientation);
      set.push_back("[" + name + "]");
      for (std::string& line : SetLines(texts[static_cast<std::size_t>(card)])) {
        set.push_back(std::move(line));
      }
      set.push_back("[/" + name + "]");
    }
  }
  set.push_back("[/SRML]");
  return set;
}

MeaningsSource DescriptionSetSource(const Lines& set) {
  MeaningsSource source;
  for (const std::string& line : SectionReader(set, kSourceSection)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
    if (key == "NAME") source.name = value;
    if (key == "LICENSE") source.license = value;
    if (key == "AUTHOR") source.author = value;
    if (key == "ATTRIBUTION") source.attribution = value;
    if (key == "COPYRIGHT") source.copyright = value;
    if (key == "URL") source.url = value;
  }
  return source;
}

std::string EsotericaOfDescriptionSet(const Lines& set, const std::string& name,
                                      const std::string& language) {
  const MeaningsSource source = DescriptionSetSource(set);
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
  if (slug.empty()) slug = "descriptions";
  std::string toml = "[meta]\n";
  toml += "schema_version = \"1.0\"\n";
  toml += "identifier = " + Quoted("local.sibylon/esoterica/" + slug) + "\n";
  toml += "name = " + Quoted(source.name.empty() ? name : source.name) + "\n";
  toml += "license = " + Quoted(source.license.empty() ? "NOASSERTION" : source.license) + "\n";
  if (!source.author.empty()) toml += "author = " + Quoted(source.author) + "\n";
  if (!source.attribution.empty()) toml += "attribution = " + Quoted(source.attribution) + "\n";
  if (!source.copyright.empty()) toml += "copyright = " + Quoted(source.copyright) + "\n";
  if (!source.url.empty()) toml += "url = " + Quoted(source.url) + "\n";
  toml += "default_language = " + Quoted(language) + "\n";
  for (int card = 1; card < kCardCount; ++card) {
    const std::string upright =
        PlainText(SectionReader(set, DescriptionSectionName(CardNumberText(card), "normal")));
    const std::string reversed =
        PlainText(SectionReader(set, DescriptionSectionName(CardNumberText(card), "reversed")));
    if (upright.empty() && reversed.empty()) continue;
    toml += "\n[card." + Quoted(IdOfCard(card)) + ".passages]\n";
    if (!upright.empty()) toml += "x_upright = " + Quoted(upright) + "\n";
    if (!reversed.empty()) toml += "x_reversed = " + Quoted(reversed) + "\n";
  }
  return toml;
}

}  // namespace sibylon
