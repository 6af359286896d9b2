/*
 * Turns a stored reading into a Markdown note: a YAML front matter block of its date, person,
 * spread, deck, cards, outcome, rating, mood, tags and favourite mark, then headed sections for
 * the question, the cards, any extra cards and any notes. All text passes through PlainText, or
 * through Line where it must fit on one line. SequenceLength lets through only well-formed UTF-8,
 * and every other byte becomes U+FFFD. YamlString quotes each front matter value, escaping
 * whatever a YAML reader could take as a break or a control.
 */
#include "database/JournalMarkdown.h"

#include <cstdio>

#include "base/AppError.h"
#include "base/StrToInt.h"
#include "base/TextReplace.h"
#include "database/JournalEntry.h"
#include "database/ReadingsDatabase.h"
#include "srml/ReadingSections.h"

namespace sibylon {
namespace {

std::string Escaped(unsigned code) {
  char text[12];
  std::snprintf(text, sizeof text, code <= 0xFF ? "\\x%02X" : "\\u%04X", code);
  return text;
}

// The length of the well-formed UTF-8 sequence at `i`, 0 for a byte that starts none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  const auto c = static_cast<unsigned char>(text[i]);
  // C0 and C1 would only start overlong two-byte forms, and F5 and above would pass U+10FFFF, so
  // they start no sequence.
  const std::size_t length = c >= 0xC2 && c <= 0xDF   ? 2
                             : c >= 0xE0 && c <= 0xEF ? 3
                             : c >= 0xF0 && c <= 0xF4 ? 4
                                                      : 0;
  // A sequence cut short by the end of the text counts as none.
  if (length == 0 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  }
  // Rejects overlong three- and four-byte forms (E0 below A0, F0 below 90), the surrogates ED
  // A0..BF, and F4 90 and above, which lie past U+10FFFF; `length` is at least 2 here, so the
  // second byte exists.
  const auto second = static_cast<unsigned char>(text[i + 1]);
  if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0) ||
      (c == 0xF0 && second < 0x90) || (c == 0xF4 && second >= 0x90)) {
    return 0;
  }
  return length;
}

// `text` as UTF-8: a byte that starts no sequence becomes U+FFFD, NUL and other C0 controls but
// TAB and line breaks go.
std::string PlainText(std::string_view text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      // CR is a dropped control, so CRLF line ends come out as LF.
      if (c >= 0x20 || c == '\t' || c == '\n') plain += static_cast<char>(c);
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) {
      // Each bad byte is replaced on its own, so a cut-off "\xE2\x82" at the end gives two U+FFFD.
      plain += "\xEF\xBF\xBD";
      ++i;
    } else {
      plain.append(text.substr(i, length));
      i += length;
    }
  }
  return plain;
}

// One line of plain text: line breaks become blanks.
std::string Line(std::string_view text) {
  std::string line = PlainText(text);
  for (char& c : line) {
    if (c == '\n' || c == '\t') c = ' ';
  }
  return Trim(line);
}

// A card number outside the titles is shown as the number itself, e.g. 99 with 78 titles gives
// "99".
std::string TitleOf(const std::vector<std::string>& titles, int card) {
  return card >= 0 && static_cast<std::size_t>(card) < titles.size()
             ? titles[static_cast<std::size_t>(card)]
             : std::to_string(card);
}

std::string OrientationText(const std::string& word, const MarkdownWords& words) {
  // `orientations` must hold at least three words; any other word is shown as it stands.
  if (word == "normal") return words.orientations[0];
  if (word == "reversed") return words.orientations[1];
  if (word == "blank") return words.orientations[2];
  return word;
}

}  // namespace

std::string YamlString(std::string_view text) {
  std::string yaml = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          yaml += "\\\"";
          break;
        case '\\':
          yaml += "\\\\";
          break;
        case '\n':
          yaml += "\\n";
          break;
        case '\r':
          yaml += "\\r";
          break;
        case '\t':
          yaml += "\\t";
          break;
        default:
          // DEL and the C0 controls without a named escape become \xNN, e.g. byte 0x07 gives \x07.
          if (c < 0x20 || c == 0x7F) {
            yaml += Escaped(c);
          } else {
            yaml += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const std::size_t length = SequenceLength(text, i);
    if (length == 0) {
      yaml += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    const std::string_view sequence = text.substr(i, length);
    // Line breaks of YAML 1.1 (NEL, LS, PS), C1 controls and the byte-order mark are escaped.
    const auto second = static_cast<unsigned char>(text[i + 1]);
    // A C2 lead with a second byte below A0 encodes U+0080..U+009F, whose code equals that second
    // byte, so NEL (C2 85) gives \x85.
    if (c == 0xC2 && second < 0xA0) {
      yaml += Escaped(second);
    } else if (sequence == "\xE2\x80\xA8") {
      yaml += "\\u2028";
    } else if (sequence == "\xE2\x80\xA9") {
      yaml += "\\u2029";
    } else if (sequence == "\xEF\xBB\xBF") {
      yaml += "\\uFEFF";
    } else {
      yaml.append(sequence);
    }
    i += length;
  }
  return yaml + "\"";
}

std::string MarkdownFileName(std::string_view file) {
  std::string name(file);
  // "a.srml" gives "a.md"; a bare ".srml" keeps its suffix and gives ".srml.md".
  if (name.size() > 5 && name.ends_with(".srml")) name.resize(name.size() - 5);
  return name + ".md";
}

std::string ReadingMarkdown(const StoredReading& reading, const std::vector<std::string>& titles,
                            const MarkdownWords& words) {
  const auto first = [&](DealtSection section) {
    return std::string(reading.FirstLineOf(section));
  };
  const auto count = reading.Section(DealtSection::kCards);
  // A reading without a card count is refused like an out-of-range index.
  if (count.empty()) throw ListIndexOutOfBounds(0);
  const int cards = StrToInt(count[0]);
  const auto fortune = reading.Section(DealtSection::kFortune);
  const auto mirrors = reading.Section(DealtSection::kMirrors);
  const auto meanings = reading.Section(DealtSection::kMeanings);
  struct Card {
    std::string meaning, title, orientation;
  };
  std::vector<Card> laid;
  for (int i = 0; i < cards; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // Every card needs a fortune line and a mirror line; a missing meaning only leaves the card
    // unnamed.
    if (at >= fortune.size() || at >= mirrors.size()) throw ListIndexOutOfBounds(i);
    const int number = StrToInt(fortune[at]);
    // A card number that names no title stops the whole note, unlike extra cards, which fall back
    // to the number.
    if (number < 0 || static_cast<std::size_t>(number) >= titles.size()) {
      throw ListIndexOutOfBounds(number);
    }
    laid.push_back({at < meanings.size() ? Line(WithoutMarkup(meanings[at])) : std::string(),
                    Line(TitleOf(titles, number)), mirrors[at]});
  }
  const ReadingAdditions& added = reading.Additions();
  const std::string question = PlainText(WithoutMarkup(reading.Question()));

  std::string md = "---\n";
  const auto value = [&](std::string_view key, std::string_view text) {
    md += std::string(key) + ": " + YamlString(Line(text)) + "\n";
  };
  value("date", first(DealtSection::kDateTime));
  value("person", reading.Person());
  value("spread", first(DealtSection::kSpread));
  if (!added.deck.empty()) value("deck", added.deck);
  md += "cards:\n";
  for (const Card& card : laid) {
    md += "  - card: " + YamlString(card.title) +
          "\n    orientation: " + YamlString(Line(card.orientation)) + "\n";
  }
  // Where no card was laid, the newline after "cards:" is replaced so the key reads "cards: []".
  if (laid.empty()) md.replace(md.size() - 1, 1, " []\n");
  value("outcome", OutcomeWord(added.outcome));
  // A rating of 0 or below is written as YAML null.
  md += "rating: " + (added.rating > 0 ? std::to_string(added.rating) : std::string("null")) + "\n";
  if (!added.mood.empty()) value("mood", added.mood);
  md += "tags:";
  if (added.tags.empty()) md += " []";
  md += "\n";
  for (const std::string& tag : added.tags) md += "  - " + YamlString(Line(tag)) + "\n";
  md += std::string("favourite: ") + (added.favourite ? "true" : "false") + "\n---\n";

  // The question keeps its line breaks (PlainText rather than Line), so it may span several lines
  // of the section.
  if (!question.empty()) md += "\n## " + words.question + "\n\n" + question + "\n";
  md += "\n## " + words.cards + "\n\n";
  for (std::size_t i = 0; i < laid.size(); ++i) {
    const Card& card = laid[i];
    md += std::to_string(i + 1) + ". ";
    if (!card.meaning.empty()) md += "**" + card.meaning + "**: ";
    md += card.title + ", " + OrientationText(card.orientation, words) + "\n";
  }
  if (!added.extra_cards.empty()) {
    md += "\n## " + words.extra_cards + "\n\n";
    for (const ExtraCard& extra : added.extra_cards) {
      md += "- ";
      if (!extra.label.empty()) md += "**" + Line(extra.label) + "**: ";
      md += Line(TitleOf(titles, extra.card)) + ", " + OrientationText(extra.orientation, words) +
            "\n";
    }
  }
  if (!added.notes.empty()) {
    md += "\n## " + words.notes + "\n";
    for (const ReadingNote& note : added.notes) {
      // Each note is headed by its time on one line; its text keeps its line breaks.
      md += "\n### " + Line(note.time) + "\n\n" + PlainText(note.text) + "\n";
    }
  }
  return md;
}

}  // namespace sibylon
