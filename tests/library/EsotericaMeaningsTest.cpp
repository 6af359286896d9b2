#include <gtest/gtest.h>

#include "base/AppError.h"
#include "base/TextLines.h"
#include "deck/CardCatalogue.h"
#include "library/EsotericaMeanings.h"
#include "srml/CardDescriptionSet.h"
#include "srml/SectionReader.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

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
  EXPECT_EQ(meanings.cards, 3);
  // Slot 0 is the Fool (card 21), slot 8 Strength (card 11) in the order of today's decks.
  EXPECT_EQ(meanings.upright[21], "The leap.\n\nTrust <first>.\n\nfreedom, faith");
  EXPECT_EQ(meanings.reversed[21], meanings.upright[21]);
  EXPECT_EQ(meanings.upright[11], "Courage & patience");
  EXPECT_EQ(meanings.reversed[11], "Doubt\n\nWeakness");
  EXPECT_EQ(meanings.upright[78], "wealth");
  EXPECT_EQ(meanings.upright[46], "");  // correspondences only

  const Lines set = MeaningsDescriptionSet(meanings);
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("21", "normal")),
            (Lines{"The leap.<br />", "<br />", "Trust &lt;first&gt;.<br />", "<br />",
                   "freedom, faith<br />"}));
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("11", "normal")),
            (Lines{"Courage &amp; patience<br />"}));
  EXPECT_EQ(SectionReader(set, DescriptionSectionName("0", "blank")), Lines{});
  EXPECT_EQ(DescriptionSetSource(set).license, "CC-BY-4.0");

  // Written out and read in again, the texts and the source come back.
  const ImportedMeanings again =
      ParseEsotericaMeanings(EsotericaOfDescriptionSet(set, "Plain Meanings", "en"));
  EXPECT_EQ(again.source.name, "Plain Meanings");
  EXPECT_EQ(again.source.license, "CC-BY-4.0");
  EXPECT_EQ(again.upright, meanings.upright);
  EXPECT_EQ(again.reversed, meanings.reversed);
}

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
  EXPECT_THROW(ReadEsotericaMeanings(folder.Path("big.toml")), AppError);  // not read at all
  folder.Write("ok.toml", kSource);
  EXPECT_EQ(ReadEsotericaMeanings(folder.Path("ok.toml")).cards, 3);
}

}  // namespace
}  // namespace sibylon
