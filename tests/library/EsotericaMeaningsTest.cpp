/*
 * Tests the meanings files read by ParseEsotericaMeanings and ReadEsotericaMeanings. A file
 * becomes an ImportedMeanings: its source's metadata, an upright and a reversed text for each card
 * slot, and the card's other passages under their keys. MeaningsDescriptionSet turns that into
 * description-set lines, and EsotericaOfDescriptionSet writes a set back out as TOML. The tests
 * check each step of that path: a set read in again gives the same texts, passages and source, a
 * text edited in the set is written and read back, and input that is not a meanings file is
 * refused with a message naming the reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/AppError.h"
#include "base/TextLines.h"
#include "deck/CardCatalogue.h"
#include "library/EsotericaMeanings.h"
#include "srml/CardDescriptionSet.h"
#include "srml/SectionReader.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// Each card table tries one rule. "major_arcana.00" has only text and keywords. "major_arcana.08"
// has x_upright and x_reversed, which win over its text. "pentacles.king" has only keywords.
// "cups.ten" has only correspondences. The last names no card. The expected count of 3 leaves out
// both the unknown card and the card with only correspondences.
constexpr char kSource[] = R"(
[meta]
schema_version = "1.0"
identifier = "org.example/esoterica/plain-meanings"
name = "Plain Meanings"
license = "CC-BY-4.0"
author = "A. Reader"

[card."major_arcana.00".passages]
text = """
The leap.

Trust <first>."""
keywords = ["freedom", "faith"]

[card."major_arcana.08".passages]
x_upright = "Courage & patience"
x_reversed = ["Doubt", "Weakness"]
text = "not taken where x_upright is"

[card."minor_arcana.pentacles.king".passages]
keywords = ["wealth"]

[card."minor_arcana.cups.ten".correspondences]
element = "water"

[card."no_such.card".passages]
text = "passed over"
)";

TEST(EsotericaMeaningsTest, TakesUprightAndReversedOrTheTextAndKeywords) {
  const ImportedMeanings meanings = ParseEsotericaMeanings(kSource);
  EXPECT_EQ(meanings.source.name, "Plain Meanings");
  EXPECT_EQ(meanings.source.license, "CC-BY-4.0");
  EXPECT_EQ(meanings.source.author, "A. Reader");
  // Slots are mapped to this program's card numbers: "major_arcana.00" gives 21, "major_arcana.08"
  // gives 11, the king of pentacles 78, the ten of cups 46.
  EXPECT_EQ(meanings.cards, 3);
  // Slot 0 is the Fool (card 21), slot 8 Strength (card 11) in the order of today's decks.
  EXPECT_EQ(meanings.upright[21], "The leap.\n\nTrust <first>.\n\nfreedom, faith");
  // With no x_reversed, the reversed side is the same joined text as the upright one: the text, a
  // blank line, then the keywords joined by ", ".
  EXPECT_EQ(meanings.reversed[21], meanings.upright[21]);
  EXPECT_EQ(meanings.upright[11], "Courage & patience");
  // The items of an x_reversed array are joined with a blank line between them.
  EXPECT_EQ(meanings.reversed[11], "Doubt\n\nWeakness");
  // A card with only keywords gets the keywords as its whole text.
  EXPECT_EQ(meanings.upright[78], "wealth");
  EXPECT_EQ(meanings.upright[46], "");  // correspondences only

  // In the set, each text is kept in the card's "normal" section, one line per text line, each
  // ending "<br />", with '<', '>' and '&' written as entities.
  const Lines set = MeaningsDescriptionSet(meanings);
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("21", "normal")),
            (Lines{"The leap.<br />", "<br />", "Trust &lt;first&gt;.<br />", "<br />",
                   "freedom, faith<br />"}));
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("11", "normal")),
            (Lines{"Courage &amp; patience<br />"}));
  // The blank card (0) is given no text.
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("0", "blank")), Lines{});
  EXPECT_EQ(DescriptionSetSource(set).license, "CC-BY-4.0");

  // Written out and read in again, the texts and the source come back.
  const ImportedMeanings again =
      ParseEsotericaMeanings(EsotericaOfDescriptionSet(set, "Plain Meanings", "en"));
  // The set keeps the source's name and license, so a set written with the same name reads back to
  // the same source and texts.
  EXPECT_EQ(again.source.name, "Plain Meanings");
  EXPECT_EQ(again.source.license, "CC-BY-4.0");
  EXPECT_EQ(again.upright, meanings.upright);
  EXPECT_EQ(again.reversed, meanings.reversed);
}

// A set shipped in the data folder is written as plain text: no "<br />" is left, its license
// comes out as "NOASSERTION", and all 78 cards are read back.
TEST(EsotericaMeaningsTest, AShippedSetIsWrittenWithoutItsMarkup) {
  const Lines set =
      ReadLinesFile(std::string(SIBYLON_DATA) + "/descriptions/English Keywords.srml");
  const std::string toml = EsotericaOfDescriptionSet(set, "English Keywords", "en");
  EXPECT_NE(toml.find("license = \"NOASSERTION\""), std::string::npos);
  EXPECT_EQ(toml.find("<br />"), std::string::npos);
  const ImportedMeanings meanings = ParseEsotericaMeanings(toml);
  EXPECT_EQ(meanings.cards, 78);
  EXPECT_EQ(meanings.upright[1],
            "Willpower, skill, manifestation, resourcefulness, concentration, new action");
}

// The public document of the format: its meanings are in `light` and `shadow`, and what else it
// says of a card is kept with the card and written out under the same keys.
TEST(EsotericaMeaningsTest, ThePublicDocumentComesInWholeAndGoesOutUnderItsKeys) {
  const ImportedMeanings meanings =
      ReadEsotericaMeanings(std::string(SIBYLON_FIXTURES) + "/esoterica/mcelroy-excerpt.toml");
  // The fixture has two cards, 21 and 1, the two cards checked against the set below.
  EXPECT_EQ(meanings.cards, 2);
  EXPECT_EQ(meanings.source.identifier,
            "land.arcana.dev/esoterica/mcelroy-a-guide-to-tarot-card-meanings-2014");
  // A date given in [meta] is still taken, though the key belongs to [meta.work]; the written form
  // below puts it in [meta.work].
  EXPECT_EQ(meanings.source.published, "2014-08");  // a key of [meta.work], here in [meta]
  EXPECT_EQ(meanings.source.redistribution, "full");
  EXPECT_EQ(meanings.source.language, "en");
  const std::string fool_keywords = "\n\nFreedom, faith, inexperience, innocence";
  // The upright side starts with the card's `light` text and the reversed side with its `shadow`
  // text. Both end with the keywords after a blank line, and the two sides differ.
  EXPECT_EQ(meanings.upright[21].substr(0, 36), "Freeing yourself from limitation. Ex");
  EXPECT_EQ(meanings.reversed[21].substr(0, 26), "Being gullible and naive. ");
  for (const std::string* side : {&meanings.upright[21], &meanings.reversed[21]}) {
    EXPECT_EQ(side->substr(side->size() - fool_keywords.size()), fool_keywords);
  }
  EXPECT_NE(meanings.upright[21], meanings.reversed[21]);

  // Passages are kept in a list, not a map, because one key can hold several texts: "questions"
  // has three.
  const CardPassages& fool = meanings.passages[21];
  const auto texts = [&fool](std::string_view key) {
    std::vector<std::string> found;
    for (const CardPassage& passage : fool) {
      if (passage.key == key) found.push_back(passage.text);
    }
    return found;
  };
  EXPECT_EQ(texts("story"), std::vector<std::string>{"The Main Character as the story begins, "
                                                     "unaware of complications to come."});
  EXPECT_EQ(texts("questions").size(), 3u);
  EXPECT_EQ(texts("advice.timing"), std::vector<std::string>{"Unexpectedly, if at all."});
  for (const char* key :
       {"advice.relationships", "advice.work", "advice.spirituality", "advice.personal_growth",
        "advice.fortune_telling", "x_mythical_spiritual"}) {
    EXPECT_EQ(texts(key).size(), 1u) << key;
  }
  EXPECT_TRUE(texts("symbols.the_jester").empty());  // the drafts' spelling of a symbol

  // The set keeps them, line breaks and markup characters included.
  const Lines set = MeaningsDescriptionSet(meanings);
  // The set carries the whole source and each card's passages, not only the two joined texts.
  EXPECT_EQ(DescriptionSetSource(set), meanings.source);
  for (int card : {21, 1}) {
    EXPECT_EQ(DescriptionSetPassages(set, card), meanings.passages[static_cast<std::size_t>(card)]);
  }
  // A passage with a line break, markup characters and a private "x_" key must come back unchanged
  // from the set.
  const CardPassages odd = {{"story", "Two <lines> &\nsecond"}, {"x_own.part", "own"}};
  ImportedMeanings small = meanings;
  small.passages[5] = odd;
  EXPECT_EQ(DescriptionSetPassages(MeaningsDescriptionSet(small), 5), odd);

  // Written out: the registered keys, the source's identifier, the work's date in [meta.work].
  const std::string toml = EsotericaOfDescriptionSet(set, "Guide", "de");
  // The written TOML takes its language from the source ("en"), not from the "de" passed in. The
  // date goes under [meta.work], and the sides go out as light and shadow.
  for (const char* expected :
       {"identifier = \"land.arcana.dev/esoterica/mcelroy-a-guide-to-tarot-card-meanings-2014\"",
        "default_language = \"en\"", "\n[meta.work]\npublished_date = \"2014-08\"\n",
        "\n[card.\"major_arcana.00\".passages]\n", "\nlight = \"Freeing yourself",
        "\nshadow = \"Being gullible", "\nquestions = [\"What would I do",
        "\nadvice.timing = \"Unexpectedly, if at all.\"\n",
        "\nkeywords = [\"Freedom\", \"faith\", \"inexperience\", \"innocence\"]\n"}) {
    EXPECT_NE(toml.find(expected), std::string::npos) << expected;
  }
  // The texts still match light, shadow and the keywords, so no x_upright or x_reversed is
  // written.
  EXPECT_EQ(toml.find("x_upright"), std::string::npos);
  EXPECT_EQ(toml.find("x_reversed"), std::string::npos);
  const ImportedMeanings again = ParseEsotericaMeanings(toml);
  EXPECT_EQ(again.source, meanings.source);
  EXPECT_EQ(again.upright, meanings.upright);
  EXPECT_EQ(again.reversed, meanings.reversed);
  // A table's keys may be read back in another order. stable_sort by key lines both lists up while
  // keeping repeated keys such as "questions" in their order.
  for (int card : {21, 1}) {
    // The same passages, the keys of one table possibly in another order.
    CardPassages read = again.passages[static_cast<std::size_t>(card)];
    CardPassages kept = meanings.passages[static_cast<std::size_t>(card)];
    const auto by_key = [](const CardPassage& a, const CardPassage& b) { return a.key < b.key; };
    std::stable_sort(read.begin(), read.end(), by_key);
    std::stable_sort(kept.begin(), kept.end(), by_key);
    EXPECT_EQ(read, kept);
  }

  // A text changed in the editor is written whole beside the passages, and read back so.
  const Lines edited =
      ReplaceDescriptionSectionLines(set, DescriptionSectionName("21", "normal"), {"Mine.<br />"});
  // After the editor's change, card 21's normal section no longer matches what its passages would
  // give.
  const std::string changed = EsotericaOfDescriptionSet(edited, "Guide", "en");
  // The edited upright is written whole as x_upright at the top of the card's passages table, with
  // its "<br />" taken off. The reversed side still matches, so it gets no x_reversed.
  EXPECT_NE(changed.find("[card.\"major_arcana.00\".passages]\nx_upright = \"Mine.\"\n"),
            std::string::npos);
  EXPECT_EQ(changed.find("x_reversed"), std::string::npos);
  const ImportedMeanings changed_again = ParseEsotericaMeanings(changed);
  // On reading, x_upright wins over light, while the reversed side still comes from shadow and the
  // keywords, and other cards are untouched.
  EXPECT_EQ(changed_again.upright[21], "Mine.");
  EXPECT_EQ(changed_again.reversed[21], meanings.reversed[21]);
  EXPECT_EQ(changed_again.upright[1], meanings.upright[1]);
}

// Each case pairs input with a phrase its error must contain: a broken table header (reported by
// line), no name in [meta], no card, arrays nested 40 deep, and 2 MiB of comment.
TEST(EsotericaMeaningsTest, WhatIsNoMeaningsFileIsRefusedWithTheReason) {
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {"[meta", "line 1"},
      {"[meta]\nlicense = \"MIT\"\n", "names no source"},
      {"[meta]\nname = \"Empty\"\n", "gives no card"},
      {"a = " + std::string(40, '[') + std::string(40, ']'), "nested more than"},
      {std::string(2 * 1024 * 1024, '#'), "larger than"},
  };
  // Any input here that parses counts as a failure, and the message names the case.
  for (const auto& c : cases) {
    try {
      ParseEsotericaMeanings(c.text);
      ADD_FAILURE() << c.why;
    } catch (const AppError& error) {
      EXPECT_NE(std::string(error.what()).find(c.why), std::string::npos) << error.what();
    }
  }
  test::TempFolder folder;
  folder.Write("big.toml", std::string(2 * 1024 * 1024, '#'));
  // A file of that size is refused by the reader before its text is parsed.
  EXPECT_THROW(ReadEsotericaMeanings(folder.Path("big.toml")), AppError);  // not read at all
  folder.Write("ok.toml", kSource);
  EXPECT_EQ(ReadEsotericaMeanings(folder.Path("ok.toml")).cards, 3);
}

}  // namespace
}  // namespace sibylon
