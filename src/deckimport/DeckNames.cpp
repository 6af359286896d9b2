/*
 * Resolves a deck's names for its cards and moves them between memory and the card-names text.
 * ResolveSlotNames merges ordered name layers into one name per open deck slot, composing minors
 * from templates where a layer gives no name of its own. CardNamesText writes a map of section
 * tags to per-card names as "[tag]" sections of "number=name" lines. ParseCardNames reads that
 * form back, keeping only the deck-words section and language-tagged sections. ReadDeckCardNames
 * loads the file from a deck folder, and CardNamesFor reduces all sections to one name per card by
 * a language fallback chain.
 */
#include "deckimport/DeckNames.h"

#include <algorithm>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "deckimport/CardFileNames.h"
#include "deckimport/DeckInfo.h"

namespace sibylon {
namespace {

// The most of card-names.txt that ReadDeckCardNames reads.
constexpr std::uint64_t kReadAtMost = 1024 * 1024;
constexpr char kDefaultTemplate[] = "{rank} of {suit}";

// The English name of a canonical key: "wands" -> "Wands".
std::string KeyName(const char* key) {
  std::string name = key;
  // Shifts the first character by arithmetic, which gives the capital only for a key that starts
  // with a lower-case ASCII letter.
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// Replaces {rank} and {suit}; any other braced text stays as it is.
std::string Compose(const std::string& pattern, const std::string& rank, const std::string& suit) {
  std::string result;
  for (std::size_t i = 0; i < pattern.size();) {
    // compare clamps the count at the pattern's end, so a short tail such as "{ran" does not match
    // and is copied one character at a time; "{rank} of {suit}" with "Ace" and "Cups" gives "Ace
    // of Cups".
    if (pattern.compare(i, 6, "{rank}") == 0) {
      result += rank;
      i += 6;
    } else if (pattern.compare(i, 6, "{suit}") == 0) {
      result += suit;
      i += 6;
    } else {
      result += pattern[i++];
    }
  }
  return result;
}

std::string OneLine(std::string_view value) {
  std::string line(value);
  for (char& c : line) {
    // Control characters and DEL become spaces, so a name cannot break a "number=name" line; the
    // value is then trimmed, cut by CutUtf8 to kMaxDeckInfoValue and trimmed again, because the
    // cut can leave trailing spaces.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return Trim(CutUtf8(Trim(line), kMaxDeckInfoValue));
}

}  // namespace

SlotNames ResolveSlotNames(const std::vector<const NameLayer*>& layers) {
  SlotNames names;
  // Each major takes the first non-empty name in layer order; a slot that no layer names stays
  // empty.
  for (int slot = 0; slot < 22; ++slot) {
    for (const NameLayer* layer : layers) {
      const auto found = layer->majors.find(slot);
      if (found != layer->majors.end() && !found->second.empty()) {
        names.majors[static_cast<std::size_t>(slot)] = found->second;
        break;
      }
    }
  }
  for (int suit = 0; suit < 4; ++suit) {
    const auto s = static_cast<std::size_t>(suit);
    // The layer whose template composes this suit's names, if any has one.
    const NameLayer* template_layer = nullptr;
    std::string pattern;
    // A layer's template for this suit wins over its general one, and the first layer with either
    // is chosen; pattern ends empty when no layer has one.
    for (const NameLayer* layer : layers) {
      pattern = !layer->suit_templates[s].empty() ? layer->suit_templates[s] : layer->name_template;
      if (!pattern.empty()) {
        template_layer = layer;
        break;
      }
    }
    // Gives a suit or rank name and whether it counts as named. With a template layer, only that
    // layer's name is used, else the key's English name, and either counts as named. Without a
    // template layer, the first layer that names the part wins, else the English name, which
    // counts as unnamed.
    auto part = [&](auto member, std::size_t index,
                    const char* key) -> std::pair<std::string, bool> {
      if (template_layer != nullptr) {
        const std::string& own = (template_layer->*member)[index];
        return {own.empty() ? KeyName(key) : own, true};
      }
      for (const NameLayer* layer : layers) {
        const std::string& own = (layer->*member)[index];
        if (!own.empty()) return {own, true};
      }
      return {KeyName(key), false};
    };
    const auto [suit_name, suit_named] = part(&NameLayer::suits, s, OpenDeckSuitName(suit));
    for (int rank = 1; rank <= 14; ++rank) {
      std::string& name = names.minors[s][static_cast<std::size_t>(rank)];
      for (const NameLayer* layer : layers) {
        const auto found = layer->minors.find({suit, rank});
        if (found != layer->minors.end() && !found->second.empty()) {
          name = found->second;
          break;
        }
      }
      // A minor's own name from any layer beats a composed one.
      if (!name.empty()) continue;
      const auto [rank_name, rank_named] =
          part(&NameLayer::ranks, static_cast<std::size_t>(rank), OpenDeckRankName(rank));
      // With no template and no suit or rank name, nothing in the deck speaks of this card, so it
      // stays empty. A suit name alone is enough: it is joined with the rank's English key name
      // through kDefaultTemplate.
      if (template_layer == nullptr && !suit_named && !rank_named) continue;
      name = CutUtf8(Compose(template_layer ? pattern : kDefaultTemplate, rank_name, suit_name),
                     kMaxDeckInfoValue);
    }
  }
  return names;
}

std::string CardNamesText(const std::map<std::string, CardNames>& names) {
  Lines lines;
  for (const auto& [tag, cards] : names) {
    // Only the deck-words section and language-tagged sections are written. A section whose cards
    // are all empty writes no header, and card 0 is never written.
    if (tag != kDeckWordsSection && !IsLanguageTag(tag)) continue;
    bool any = false;
    for (int card = 1; card < kCardCount; ++card) {
      const std::string name = OneLine(cards[static_cast<std::size_t>(card)]);
      if (name.empty()) continue;
      if (!any) lines.push_back("[" + tag + "]");
      any = true;
      lines.push_back(std::to_string(card) + "=" + name);
    }
  }
  return JoinLines(lines);
}

std::map<std::string, CardNames> ParseCardNames(std::string_view text) {
  std::map<std::string, CardNames> names;
  CardNames* section = nullptr;
  for (const std::string& raw : SplitLines(text)) {
    const std::string line = Trim(raw);
    // A header needs at least one character between the brackets. A header with a tag that is not
    // accepted sets section to null, so its entries are skipped until the next accepted header. A
    // repeated tag reuses the same entry, and a later line overwrites an earlier one for the same
    // card.
    if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
      const std::string tag = line.substr(1, line.size() - 2);
      section = tag == kDeckWordsSection || IsLanguageTag(tag) ? &names[tag] : nullptr;
      continue;
    }
    const std::size_t equals = line.find('=');
    if (section == nullptr || equals == std::string::npos) continue;
    const int card = SmallNumber(Trim(std::string_view(line).substr(0, equals)));
    // Numbers outside 1..kCardCount-1, the blank card 0 among them, are dropped.
    if (card < 1 || card >= kCardCount) continue;
    (*section)[static_cast<std::size_t>(card)] = OneLine(std::string_view(line).substr(equals + 1));
  }
  return names;
}

std::map<std::string, CardNames> ReadDeckCardNames(const std::string& deck_folder) {
  try {
    // A missing or unreadable file (AppError) gives an empty map instead of failing the caller.
    return ParseCardNames(ReadFileStart(deck_folder + kCardNamesFile, kReadAtMost));
  } catch (const AppError&) {
    return {};
  }
}

CardNames CardNamesFor(const std::map<std::string, CardNames>& names,
                       const std::vector<std::string>& languages) {
  // The sections in the order they are asked, each once.
  std::vector<const CardNames*> order;
  // Appends each section whose tag matches without regard to case, unless order already holds it,
  // so no section is consulted twice.
  auto add = [&](const std::string& wanted) {
    for (const auto& [tag, cards] : names) {
      if (LowerAscii(tag) != LowerAscii(wanted)) continue;
      if (std::find(order.begin(), order.end(), &cards) == order.end()) order.push_back(&cards);
    }
  };
  for (const std::string& language : languages) {
    std::string tag = language;
    // Tries the full tag, then cuts its last subtag each round: "pt-BR", then "pt".
    for (;;) {
      add(tag);
      const std::size_t dash = tag.rfind('-');
      if (dash == std::string::npos) break;
      tag.resize(dash);
    }
  }
  add(kDeckWordsSection);
  add("en");
  // Every remaining section comes last, in ascending tag order, so a card that any section names
  // still gets a name.
  for (const auto& [tag, cards] : names) add(tag);
  CardNames chosen;
  for (int card = 1; card < kCardCount; ++card) {
    const auto index = static_cast<std::size_t>(card);
    // For each card, the first section in order with a non-empty name wins; entry 0 always stays
    // empty.
    for (const CardNames* section : order) {
      if (!(*section)[index].empty()) {
        chosen[index] = (*section)[index];
        break;
      }
    }
  }
  return chosen;
}

bool IsLanguageTag(std::string_view tag) {
  // The deck-words tag is refused here so it is never mistaken for a language.
  if (tag.empty() || tag.size() > 35 || tag == kDeckWordsSection) return false;
  return std::all_of(tag.begin(), tag.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace sibylon
