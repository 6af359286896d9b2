#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "database/Journal.h"
#include "database/JournalEntry.h"
#include "database/JournalIndex.h"
#include "database/JournalSearch.h"
#include "database/JournalStatistics.h"
#include "database/ReadingsDatabase.h"
#include "srml/StoredReading.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// A stored reading with the given cards ("16 reversed", "0 blank", ...).
Lines Reading(const std::string& person, const std::string& spread, const std::string& date,
              const std::vector<std::pair<int, std::string>>& cards,
              const std::vector<std::string>& question = {}) {
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                 "[SPREAD]",
                 spread,
                 "[/SPREAD]",
                 "[PERSON]",
                 person,
                 "[/PERSON]",
                 "[DATETIME]",
                 date,
                 "[/DATETIME]",
                 "[QUESTION]"};
  for (const std::string& line : question) lines.push_back(line + "<br />");
  lines.insert(lines.end(),
               {"[/QUESTION]", "[CARDS]", std::to_string(cards.size()), "[/CARDS]", "[FORTUNE]"});
  for (const auto& card : cards) lines.push_back(std::to_string(card.first));
  lines.push_back("[/FORTUNE]");
  lines.push_back("[MIRRORS]");
  for (const auto& card : cards) lines.push_back(card.second);
  lines.insert(lines.end(),
               {"[/MIRRORS]", "[COMMENTS]", "Read slowly.<br />", "[/COMMENTS]", "[/SRML]"});
  return lines;
}

// The reading as dealt from `part` ("major cards", "minor cards"): its deal's record added.
Lines DealtFrom(Lines lines, const std::string& part) {
  lines.insert(lines.end() - 1, {"[DEALT FROM]", part, "[/DEALT FROM]"});
  return lines;
}

// The reading with a CARDS line that is no number.
Lines BadCount(Lines lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i] == "[CARDS]") lines[i + 1] = "abc";
  }
  return lines;
}

std::vector<std::string> Titles() {
  std::vector<std::string> titles(kCardCount);
  for (int card = 0; card < kCardCount; ++card)
    titles[static_cast<std::size_t>(card)] = "card " + std::to_string(card);
  titles[16] = "The Tower";
  titles[0] = "Blank";
  return titles;
}

TEST(JournalEntryTest, TheThreeDatePatternsGiveComparableStamps) {
  const std::int64_t evening = ParseReadingDate("2008-06-05, 14-07").value();
  const std::int64_t day = ParseReadingDate("2008-06-05").value();
  EXPECT_EQ(day, ParseReadingDate("05-06-2008"));
  EXPECT_EQ(evening - day, 14 * 60 + 7);
  EXPECT_LT(ParseReadingDate("31-12-2007").value(), day);
  EXPECT_EQ(MonthOf(evening), "2008-06");
  EXPECT_EQ(MinuteText(evening), "2008-06-05, 14-07");
  for (const char* bad : {"", "2008-13-05", "2008-06-05, 24-00", "5-6-2008", "2008-06-05 14-07",
                          "yesterday", "2008-06-05, 14-07x"}) {
    EXPECT_EQ(ParseReadingDate(bad), std::nullopt) << bad;
  }
}

// Days a month does not have are no dates, and readings from before 1970 keep their own date.
TEST(JournalEntryTest, OnlyDaysOfTheCalendarAreDates) {
  for (const char* bad : {"2008-02-31", "2008-02-30", "2007-02-29", "1900-02-29", "2008-04-31",
                          "31-06-2008", "2008-00-10", "0000-01-01", "2008-01-00"}) {
    EXPECT_EQ(ParseReadingDate(bad), std::nullopt) << bad;
  }
  for (const char* good : {"2008-02-29", "2000-02-29", "2008-01-31", "29-02-2008", "2008-12-31"}) {
    EXPECT_NE(ParseReadingDate(good), std::nullopt) << good;
  }
  const struct {
    const char* date;
    const char* minute_text;
  } old[] = {
      {"1969-12-31, 23-59", "1969-12-31, 23-59"},
      {"1955-03-10", "1955-03-10, 00-00"},
      {"01-01-1900", "1900-01-01, 00-00"},
      {"0001-01-01, 00-00", "0001-01-01, 00-00"},
  };
  for (const auto& c : old) {
    const JournalEntry entry = JournalEntryOf("a", Reading("", "", c.date, {{1, "normal"}}), 4242);
    EXPECT_FALSE(entry.minute_from_file) << c.date;
    EXPECT_EQ(MinuteText(entry.minute), c.minute_text) << c.date;
  }
  EXPECT_LT(ParseReadingDate("1969-12-31, 23-59").value(), ParseReadingDate("1970-01-01").value());
  // "2008-02-31" is not read as 2008-03-02: the file's time stands in, marked as such.
  const JournalEntry no_day =
      JournalEntryOf("b", Reading("", "", "2008-02-31", {{1, "normal"}}), 7);
  EXPECT_TRUE(no_day.minute_from_file);
  EXPECT_EQ(no_day.minute, 7);
}

// The position meanings of readings laid with the same spread are held once, whichever way the
// entry was made (read from its file or from the index's bytes); other meanings are their own.
TEST(JournalEntryTest, ReadingsOfOneSpreadHoldItsMeaningsOnce) {
  const auto with_meanings = [](const std::vector<std::string>& meanings) {
    Lines lines = Reading("Anna", "Three", "2008-06-05", {{1, "normal"}, {2, "normal"}});
    auto at = std::find(lines.begin(), lines.end(), "[FORTUNE]");
    at = lines.insert(at, "[MEANINGS]") + 1;
    at = lines.insert(at, meanings.begin(), meanings.end()) + static_cast<long>(meanings.size());
    lines.insert(at, "[/MEANINGS]");
    return JournalEntryOf("a.srml", lines, 0);
  };
  const JournalEntry a = with_meanings({"Past", "Présent"});
  const JournalEntry b = with_meanings({"Past", "Présent"});
  const JournalEntry other = with_meanings({"Past", "Présent", "Future"});
  const JournalEntry none = with_meanings({});
  ASSERT_EQ(a.meanings.Texts(), (std::vector<std::string>{"Past", "Présent"}));
  EXPECT_EQ(&a.meanings.Texts(), &b.meanings.Texts());
  EXPECT_NE(&a.meanings.Texts(), &other.meanings.Texts());
  EXPECT_EQ(other.meanings[2], "Future");
  EXPECT_TRUE(none.meanings.empty());
  const std::optional<JournalEntry> decoded = DecodeJournalEntry(EncodeJournalEntry(a));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(&decoded->meanings.Texts(), &a.meanings.Texts());
}

// The entry's compact fields read as the texts and lists they hold: a text many entries hold is
// held once and let go with its last holder (from many threads at once too), an orientation word
// of no usual kind keeps its text, a value kept aside is copied whole, and the entry's name is
// kept only where it is not its file's.
TEST(JournalEntryTest, CompactFieldsReadAsWhatTheyHold) {
  {
    SharedText anna("Anna Maria"), copy = anna;
    const SharedText again(std::string("Anna Maria")), other("Boris"), none("");
    EXPECT_EQ(anna.data(), again.data());  // one copy
    EXPECT_EQ(copy, again);
    EXPECT_NE(anna, other);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none, SharedText());
    EXPECT_EQ(anna + "\n" + other + std::string("!"), "Anna Maria\nBoris!");
    EXPECT_LT(anna, other);
    copy = other;
    anna = std::move(copy);
    EXPECT_EQ(anna.str(), "Boris");
    EXPECT_EQ(again.str(), "Anna Maria");
  }
  // Let go by every holder, the text is held anew when it comes again.
  EXPECT_EQ(SharedText("Anna Maria").str(), "Anna Maria");
  std::vector<std::thread> threads;
  std::vector<int> wrong(4, 0);
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      const char* const texts[] = {"calm", "anxious", "hopeful"};
      for (int i = 0; i < 20000; ++i) {
        const char* const text = texts[(i + t) % 3];
        SharedText held(text);
        const SharedText copy = held;
        if (copy.str() != text) ++wrong[static_cast<std::size_t>(t)];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));

  const struct {
    const char* word;
  } words[] = {{""},         {"normal"}, {"reversed"},   {"blank"},
               {"sideways"}, {"Normal"}, {"перевёрнута"}};
  for (const auto& w : words) {
    SCOPED_TRACE(w.word);
    const Orientation orientation(w.word), again{std::string(w.word)};
    EXPECT_EQ(orientation.Text(), w.word);
    EXPECT_EQ(orientation, again);
    EXPECT_EQ(orientation, w.word);
    EXPECT_EQ(orientation.empty(), std::string(w.word).empty());
    EXPECT_EQ(orientation == Orientation("normal"), std::string(w.word) == "normal");
  }
  EXPECT_EQ(sizeof(FallenCard), 8u);

  Aside<std::vector<std::string>> tags;
  EXPECT_TRUE(tags.empty());
  EXPECT_EQ(tags.size(), 0u);
  tags = std::vector<std::string>{"work", "move"};
  Aside<std::vector<std::string>> copy = tags;
  copy.Edit().push_back("money");
  EXPECT_EQ(tags.get(), (std::vector<std::string>{"work", "move"}));
  EXPECT_EQ(copy.size(), 3u);
  EXPECT_EQ(copy[2], "money");
  copy = std::vector<std::string>();
  EXPECT_TRUE(copy.empty());

  const struct {
    const char* file;
    const char* name;
  } names[] = {{"Anna.srml", "Anna"},
               {"Anna.srml.srml", "Anna"},
               {"a.srml b.srml", "a b"},
               {".srml", ""},
               {"notes.txt", "notes.txt"}};
  for (const auto& n : names) {
    SCOPED_TRACE(n.file);
    const JournalEntry entry = JournalEntryOf(n.file, Lines{"no reading"}, 0);
    EXPECT_EQ(entry.Name(), n.name);
    EXPECT_EQ(entry.Name(), EntryName(n.file));
    const std::optional<JournalEntry> decoded = DecodeJournalEntry(EncodeJournalEntry(entry));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Name(), n.name);
  }
}

TEST(JournalEntryTest, AReadingGivesItsFieldsCardsAndDeckPart) {
  const JournalEntry entry =
      JournalEntryOf("Anna.srml",
                     DealtFrom(Reading("Anna", "Cross", "05-06-2008",
                                       {{16, "reversed"}, {0, "blank"}, {16, "normal"}},
                                       {"Will <b>it</b> work &amp; when?", "Second line"}),
                               "major cards"),
                     42);
  EXPECT_TRUE(entry.readable) << entry.problem.Text();
  EXPECT_EQ(entry.Name(), "Anna");
  EXPECT_EQ(entry.person, "Anna");
  EXPECT_EQ(entry.question, "Will it work & when?\nSecond line");
  EXPECT_NE(entry.text.find("Read slowly."), std::string::npos);
  ASSERT_EQ(entry.cards.size(), 3u);
  EXPECT_EQ(entry.cards[1].orientation, "blank");
  EXPECT_EQ(entry.deck_part, DeckPart::kMajor);
  EXPECT_FALSE(entry.minute_from_file);

  const JournalEntry minor =
      JournalEntryOf("m", DealtFrom(Reading("", "", "", {{23, "normal"}}), "minor cards"), 42);
  EXPECT_EQ(minor.deck_part, DeckPart::kMinor);
  EXPECT_TRUE(minor.minute_from_file);
  EXPECT_EQ(minor.minute, 42);
  EXPECT_EQ(JournalEntryOf("a", Reading("", "", "", {{1, "normal"}, {78, "normal"}}), 0).deck_part,
            DeckPart::kAll);
}

// The part a reading was dealt from is what its deal recorded, whatever cards happened to fall;
// without a record the whole deck. A record its own cards belie counts as the whole deck.
TEST(JournalEntryTest, TheDeckPartIsTheRecordedOne) {
  const struct {
    std::vector<std::pair<int, std::string>> cards;
    const char* record;  // none: no record
    DeckPart part;
  } cases[] = {
      {{{1, "normal"}, {5, "normal"}}, nullptr, DeckPart::kAll},
      {{{23, "normal"}}, nullptr, DeckPart::kAll},
      {{{1, "normal"}, {5, "normal"}}, "major cards", DeckPart::kMajor},
      {{{1, "normal"}, {0, "blank"}}, "major cards", DeckPart::kMajor},
      {{{23, "normal"}, {78, "reversed"}}, "minor cards", DeckPart::kMinor},
      {{{1, "normal"}, {78, "normal"}}, "minor cards", DeckPart::kAll},
      {{{23, "normal"}}, "major cards", DeckPart::kAll},
      {{{23, "normal"}}, "whole deck", DeckPart::kAll},
      {{{23, "normal"}}, "some cards", DeckPart::kAll},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record ? c.record : "no record");
    const Lines lines = Reading("", "", "", c.cards);
    const JournalEntry entry =
        JournalEntryOf("a", c.record ? DealtFrom(lines, c.record) : lines, 0);
    EXPECT_TRUE(entry.readable);
    EXPECT_EQ(entry.deck_part, c.part);
  }
}

TEST(JournalEntryTest, FilesThatAreNoReadingsAreEntriesWithTheirReason) {
  Lines bad_count = Reading("A", "S", "2008-06-05", {{3, "normal"}});
  for (std::string& line : bad_count) {
    if (line == "1") line = "abc";
  }
  Lines short_fortune = Reading("A", "S", "2008-06-05", {{3, "normal"}});
  for (std::string& line : short_fortune) {
    if (line == "1") line = "2";
  }
  const struct {
    const char* what;
    Lines lines;
    std::string problem;
  } cases[] = {
      {"plain notes", {"just some notes"}, "not a saved reading: it names no cards"},
      {"a count of letters", bad_count, "'abc' is not a valid integer value"},
      {"fewer cards than counted", short_fortune, "List index out of bounds (1)"},
  };
  for (const auto& c : cases) {
    const JournalEntry entry = JournalEntryOf("x.txt", c.lines, 7);
    EXPECT_FALSE(entry.readable) << c.what;
    EXPECT_EQ(entry.problem.Text(), c.problem) << c.what;
    EXPECT_TRUE(entry.cards.empty()) << c.what;
  }
  test::TempFolder folder;
  EXPECT_EQ(ReadJournalEntry(folder.Root(), "gone.srml"), std::nullopt);  // no file, no entry
  folder.Write("folder.srml/x", "");  // a folder named as a reading cannot be read as one
  const std::optional<JournalEntry> unreadable = ReadJournalEntry(folder.Root(), "folder.srml");
  ASSERT_NE(unreadable, std::nullopt);
  EXPECT_FALSE(unreadable->readable);
  EXPECT_STREQ(unreadable->problem.Format(), "Cannot open file \"%1\". %2")
      << unreadable->problem.Text();
}

// The texts as the journal shows and searches them: markup gone, every character reference read
// as a browser reads it.
TEST(JournalEntryTest, MarkupIsRemovedAndReferencesRead) {
  const struct {
    const char* stored;
    const char* plain;
  } cases[] = {
      {"Caf&eacute; &amp; cr&egrave;me", "Café & crème"},
      {"&#233;t&#xE9; &hellip; &laquo;oui&raquo;", "été … «oui»"},
      {"<b>bold</b> &lt;tag&gt; &nbsp;x", "bold <tag> \xC2\xA0x"},
      {"AT&T &unknown; & alone", "AT&T &unknown; & alone"},
      {"&#0; &#x110000;", "\xEF\xBF\xBD \xEF\xBF\xBD"},
      {"plain words, \xC3\xA9 and > alone", "plain words, \xC3\xA9 and > alone"},
      {"one\r\ntwo\rthree\nfour", "one\ntwo\nthree\nfour"},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutMarkup(c.stored), c.plain) << c.stored;
}

// A reading's question and comments are their lines joined, then WithoutMarkup: a tag may open on
// one line and close on another, or never close.
TEST(JournalEntryTest, QuestionAndCommentsAreTheirLinesJoinedWithoutMarkup) {
  const std::vector<std::string> cases[] = {
      {"plain", "words"},
      {"Is it <b>time</b>?<br />", "to travel?<br />"},
      {"a <span", "class=\"x\">tag over two lines</span>", "after"},
      {"<i>", "</i>", "", "<br />"},
      {"never <closed", "and the rest", "gone"},
      {"Caf&eacute; &amp; <b>cr&egrave;me</b>", "AT&T &unknown; & alone"},
      {"&lt;b&gt; written, not a tag", "x > y"},
      {"before<", ">between<", ">after"},
  };
  for (const std::vector<std::string>& lines : cases) {
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
    Lines reading = Reading("P", "S", "2024-01-02", {{1, "normal"}});
    const auto question = std::find(reading.begin(), reading.end(), "[QUESTION]") + 1;
    reading.insert(question, lines.begin(), lines.end());
    // (In place of the usual comment.)
    const auto comments =
        reading.erase(std::find(reading.begin(), reading.end(), "[COMMENTS]") + 1);
    reading.insert(comments, lines.begin(), lines.end());
    const JournalEntry entry = JournalEntryOf("a.srml", reading, 0);
    EXPECT_EQ(entry.question, WithoutMarkup(joined)) << joined;
    EXPECT_EQ(entry.text, WithoutMarkup(joined)) << joined;
  }
}

TEST(JournalSearchTest, FoldingIgnoresCaseAndDiacritics) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"Élodie ÅSTRÖM", "elodie astrom"},
      {"Łódź Šárka Æsir Øre", "lodz sarka aesir ore"},
      {"Straße STRASSE ẞ", "strasse strasse ss"},
      {"Cafe\xCC\x81 CAFE\xCC\x81 Café", "cafe cafe cafe"},  // a combining accent, or none
      {"ВОПРОС Ёлка", "вопрос елка"},
      {"ЙОД Йод", "йод йод"},  // й stays a letter of its own
      {"ҐАНОК Їжак ЄВА Ірина Ўлад", "ґанок їжак єва ірина ўлад"},
      {"ΣΟΦΊΑ σοφία Άρης", "σοφια σοφια αρησ"},  // final ς as σ
      {"ﬁne Ｆｕｌｌ", "fine full"},
      {"a×b ☆ 1/2", "a×b ☆ 1/2"},  // no letters: as they are
  };
  for (const auto& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(JournalSearchTest, TheSearchAndTheFiltersFindWhatTheyShould) {
  std::vector<JournalEntry> entries = {
      JournalEntryOf("1.srml",
                     Reading("Élodie", "Celtic Cross", "2008-06-05", {{16, "reversed"}}, {"Love?"}),
                     0),
      JournalEntryOf("2.srml", Reading("Boris", "Tower of Choices", "2009-01-10", {{5, "normal"}}),
                     0),
      JournalEntryOf("3.srml",
                     Reading("boris", "Three", "10-02-2009", {{16, "normal"}, {0, "blank"}}), 0),
      JournalEntryOf("notes.txt", {"hello"}, 0),
      // No reading (its count is no number): found by its file name only.
      JournalEntryOf("bad.srml",
                     BadCount(Reading("Zed", "Celtic Cross", "2009-01-05", {{16, "normal"}})), 0),
  };
  std::vector<std::string> haystacks;
  for (const JournalEntry& entry : entries) haystacks.push_back(SearchHaystack(entry, Titles()));
  auto shown = [&](const JournalQuery& query) { return FilterJournal(entries, haystacks, query); };
  using Shown = std::vector<std::size_t>;

  auto query = [](auto fill) {
    JournalQuery q;
    fill(q);
    return q;
  };
  const struct {
    const char* what;
    JournalQuery query;
    Shown expected;
  } cases[] = {
      {"nothing asked", JournalQuery(), {0, 1, 2, 3, 4}},
      {"what an unreadable file holds", query([](JournalQuery& q) { q.text = "zed"; }), {}},
      {"an unreadable file's name", query([](JournalQuery& q) { q.text = "BAD"; }), {4}},
      // 1 by its spread's name, 0 and 2 by the title of card 16
      {"a card title", query([](JournalQuery& q) { q.text = "tower"; }), {0, 1, 2}},
      {"diacritics folded", query([](JournalQuery& q) { q.text = "ELODIE"; }), {0}},
      {"the question", query([](JournalQuery& q) { q.text = "love"; }), {0}},
      {"the comments", query([](JournalQuery& q) { q.text = "slowly"; }), {0, 1, 2}},
      {"a file name", query([](JournalQuery& q) { q.text = "notes"; }), {3}},
      {"a person", query([](JournalQuery& q) { q.person = "BORIS"; }), {1, 2}},
      {"a spread", query([](JournalQuery& q) { q.spread = "celtic cross"; }), {0}},
      {"a card", query([](JournalQuery& q) { q.card = 16; }), {0, 2}},
      {"a card reversed",
       query([](JournalQuery& q) {
         q.card = 16;
         q.orientation = "reversed";
       }),
       {0}},
      {"any card reversed", query([](JournalQuery& q) { q.orientation = "reversed"; }), {0}},
      {"any card upright", query([](JournalQuery& q) { q.orientation = "normal"; }), {1, 2}},
      {"the blank card", query([](JournalQuery& q) { q.card = 0; }), {2}},
      {"a date range",
       query([](JournalQuery& q) {
         q.from = ParseReadingDate("2009-01-01");
         q.to = ParseReadingDate("2009-01-31");
       }),
       {1}},
      {"text and filter",
       query([](JournalQuery& q) {
         q.text = "tower";
         q.person = "boris";
       }),
       {1, 2}},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.query), c.expected) << c.what;
}

TEST(JournalStatisticsTest, CountsAgainstWhatChanceWouldDeal) {
  const std::vector<JournalEntry> entries = {
      // With repeats on, a card can fall twice in one reading.
      JournalEntryOf(
          "a",
          DealtFrom(Reading("", "", "2008-06-05", {{16, "reversed"}, {16, "normal"}, {0, "blank"}}),
                    "major cards"),
          0),
      JournalEntryOf("b", Reading("", "", "2008-07-01", {{16, "normal"}, {23, "reversed"}}), 0),
      JournalEntryOf("c", DealtFrom(Reading("", "", "2008-07-02", {{30, "normal"}}), "minor cards"),
                     0),
      JournalEntryOf("bad", {"no reading"}, 0),
  };
  const JournalStatistics stats = ComputeJournalStatistics(entries, {0, 1, 2, 3});
  EXPECT_EQ(stats.readings, 3);
  EXPECT_EQ(stats.skipped, 1);
  EXPECT_EQ(stats.blanks, 1);
  EXPECT_EQ(stats.upright[16], 2);
  EXPECT_EQ(stats.reversed[16], 1);
  EXPECT_EQ(stats.reversed[23], 1);
  ASSERT_EQ(stats.most_returned.size(), 3u);
  EXPECT_EQ(stats.most_returned[0].card, 16);
  EXPECT_EQ(stats.most_returned[0].count, 3);
  // a: 2 cards from the 22 majors; b: 2 from all 78; c: 1 from the 56 minors.
  EXPECT_DOUBLE_EQ(stats.most_returned[0].expected, 2.0 / 22 + 2.0 / 78);
  EXPECT_EQ(stats.most_returned[1].card, 23);
  EXPECT_DOUBLE_EQ(stats.most_returned[1].expected, 2.0 / 78 + 1.0 / 56);
  EXPECT_EQ(stats.groups[0].group, CardGroup::kMajor);
  EXPECT_EQ(stats.groups[0].count, 3);
  EXPECT_NEAR(stats.groups[0].expected, 2.0 + 2.0 * 22 / 78, 1e-9);
  EXPECT_EQ(stats.groups[1].group, CardGroup::kWands);
  EXPECT_EQ(stats.groups[1].count, 2);  // 23 and 30
  EXPECT_NEAR(stats.groups[1].expected, 2.0 * 14 / 78 + 14.0 / 56, 1e-9);
  EXPECT_DOUBLE_EQ(stats.reversed_share, 2.0 / 5);
  EXPECT_EQ(stats.readings_per_month,
            (std::vector<std::pair<std::string, int>>{{"2008-06", 1}, {"2008-07", 2}}));

  const JournalStatistics only_c = ComputeJournalStatistics(entries, {2});
  EXPECT_EQ(only_c.readings, 1);
  EXPECT_EQ(only_c.skipped, 0);
  EXPECT_EQ(only_c.upright[16], 0);
}

// Readings dealt from the whole deck whose cards happen to be all majors or all minors are still
// dealt from the whole deck: every card's chance is (cards dealt) / 78.
TEST(JournalStatisticsTest, ChanceDealsFromTheWholeDeckWhateverFell) {
  std::vector<JournalEntry> entries;
  std::vector<std::size_t> shown;
  for (int i = 0; i < 300; ++i) {
    const int card = i % 78 + 1;
    entries.push_back(JournalEntryOf("one", Reading("", "", "", {{card, "normal"}}), 0));
    // Three in a row: all majors, all minors or both.
    const int first = (i * 3) % 76 + 1;
    entries.push_back(JournalEntryOf(
        "three",
        Reading("", "", "", {{first, "normal"}, {first + 1, "reversed"}, {first + 2, "normal"}}),
        0));
  }
  for (std::size_t i = 0; i < entries.size(); ++i) shown.push_back(i);
  const JournalStatistics stats = ComputeJournalStatistics(entries, shown);
  for (int card = 1; card < kCardCount; ++card) {
    EXPECT_NEAR(stats.expected[static_cast<std::size_t>(card)], 1200.0 / 78, 1e-9) << card;
  }
  double sum = 0;
  for (const GroupShare& group : stats.groups) sum += group.expected;
  EXPECT_NEAR(sum, 1200, 1e-9);
}

// Upper tails of a binomial and of the sum of two, against values summed exactly in fractions.
TEST(ChanceTest, BinomialTailsHaveTheirKnownValues) {
  const struct {
    std::int64_t n1;
    double p1;
    std::int64_t n2;
    double p2;
    std::int64_t at_least;
    double value;
  } cases[] = {
      {10, 0.5, 0, 0, 8, 0.0546875},
      {10, 0.5, 0, 0, 0, 1},
      {10, 0.5, 0, 0, 11, 0},
      {0, 0.5, 0, 0, 1, 0},
      {1200, 1.0 / 78, 0, 0, 25, 0.01417550011},
      {1200, 1.0 / 78, 0, 0, 10, 0.9428227828},
      {1200, 1.0 / 78, 0, 0, 60, 2.427493341e-18},  // far out: its digits are kept
      {44, 1.0 / 22, 156, 1.0 / 78, 9, 0.01963934669},
      {100, 1.0 / 56, 100, 1.0 / 78, 1, 0.9545976328},
      {5, 0.2, 5, 0.2, 10, 1.024e-07},
      {0, 0, 5, 0.2, 5, 0.00032},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n1 << " " << c.n2 << " " << c.at_least);
    const double value = BinomialSumAtLeast(c.n1, c.p1, c.n2, c.p2, c.at_least);
    EXPECT_NEAR(value, c.value, c.value * 1e-8 + 1e-300);
    // The parts in the other order give the same.
    EXPECT_NEAR(BinomialSumAtLeast(c.n2, c.p2, c.n1, c.p1, c.at_least), value, value * 1e-9);
  }
}

TEST(ChanceTest, HolmAdjustsForTestingManyAtOnce) {
  const struct {
    std::vector<double> p, adjusted;
  } cases[] = {
      {{}, {}},
      {{0.2}, {0.2}},
      {{0.01, 0.04, 0.03, 0.005}, {0.03, 0.06, 0.06, 0.02}},
      {{0.5, 0.5}, {1, 1}},
      {{0.001, 0.001, 0.9}, {0.003, 0.003, 0.9}},
  };
  for (const auto& c : cases) {
    const std::vector<double> adjusted = HolmAdjusted(c.p);
    ASSERT_EQ(adjusted.size(), c.adjusted.size());
    for (std::size_t i = 0; i < adjusted.size(); ++i) {
      EXPECT_NEAR(adjusted[i], c.adjusted[i], 1e-12) << i;
    }
  }
}

// Every card ten times in one-card readings, the 5th twenty and the 7th nine times more: the 5th
// returned more than chance beyond doubt; the 7th, though one such card in a hundred would fall
// as often by chance, not among 78 cards.
TEST(ChanceTest, ACardReturningFarMoreThanChanceIsFoundAmongAll) {
  std::vector<JournalEntry> entries;
  auto add = [&entries](int card, int times) {
    for (int i = 0; i < times; ++i) {
      entries.push_back(JournalEntryOf("r", Reading("", "", "", {{card, "normal"}}), 0));
    }
  };
  for (int card = 1; card < kCardCount; ++card) add(card, 10);
  add(5, 20);
  add(7, 9);
  std::vector<std::size_t> shown(entries.size());
  for (std::size_t i = 0; i < shown.size(); ++i) shown[i] = i;
  const JournalStatistics stats = ComputeJournalStatistics(entries, shown);
  EXPECT_NEAR(stats.more_p[5], 78 * 4.1553680363568385e-07, 1e-12);
  EXPECT_LT(stats.more_p[5], kBeyondDoubt);
  EXPECT_NEAR(stats.more_p[7], 77 * 0.009785683676742889, 1e-8);
  EXPECT_GE(stats.more_p[7], kBeyondDoubt);
  EXPECT_EQ(stats.more_p[1], 1);
  EXPECT_EQ(stats.more_p[0], 1);  // the blank card is never tested
  ASSERT_FALSE(stats.most_returned.empty());
  EXPECT_EQ(stats.most_returned[0].card, 5);
  EXPECT_EQ(stats.most_returned[0].more_p, stats.more_p[5]);

  // Without anything dealt there is nothing to test.
  const std::array<double, kCardCount> none = MoreThanChanceP(DealtByPart{}, {});
  for (const double p : none) EXPECT_EQ(p, 1);
}

// The cards' p-values of a large journal, each part's terms made once for all its cards (the
// counts asked up and down), are exactly those of each card reckoned alone.
TEST(JournalStatisticsTest, EachCardsChanceIsThatOfItsOwnReckoning) {
  DealtByPart dealt{};
  dealt[static_cast<std::size_t>(DeckPart::kAll)] = 90000;
  dealt[static_cast<std::size_t>(DeckPart::kMajor)] = 7000;
  dealt[static_cast<std::size_t>(DeckPart::kMinor)] = 3000;
  std::array<int, kCardCount> counts{};
  for (int card = 1; card < kCardCount; ++card) {
    // Around what chance gives, up and down from card to card, a few far above it, one never.
    counts[static_cast<std::size_t>(card)] =
        card == 40 ? 0 : 1300 + (card * 37) % 290 - 140 + (card % 13 == 0 ? 400 : 0);
  }
  const std::array<double, kCardCount> more_p = MoreThanChanceP(dealt, counts);
  std::vector<double> raw;
  for (int card = 1; card < kCardCount; ++card) {
    const DeckPart own = card < kFirstSuitCard ? DeckPart::kMajor : DeckPart::kMinor;
    raw.push_back(BinomialSumAtLeast(dealt[static_cast<std::size_t>(own)],
                                     own == DeckPart::kMajor ? 1.0 / 22 : 1.0 / 56,
                                     dealt[static_cast<std::size_t>(DeckPart::kAll)], 1.0 / 78,
                                     counts[static_cast<std::size_t>(card)]));
  }
  const std::vector<double> adjusted = HolmAdjusted(raw);
  for (int card = 1; card < kCardCount; ++card) {
    EXPECT_EQ(more_p[static_cast<std::size_t>(card)], adjusted[static_cast<std::size_t>(card - 1)])
        << card;
  }
  EXPECT_LT(more_p[13], kBeyondDoubt);
  EXPECT_EQ(more_p[40], 1);
}

// The summary line's counts, made in one pass while the statistics are hidden, are those of the
// whole statistics for any rows let through.
TEST(JournalStatisticsTest, TheSummaryTellsWhatTheStatisticsTell) {
  auto with_outcome = [](Lines lines, const std::string& outcome) {
    lines.insert(lines.end() - 1, {"[OUTCOME]", outcome, "[/OUTCOME]"});
    return lines;
  };
  const std::vector<JournalEntry> entries = {
      JournalEntryOf("a", Reading("", "", "2008-06-05", {{16, "reversed"}, {0, "blank"}}), 0),
      JournalEntryOf(
          "b", with_outcome(Reading("", "", "2010-01-31, 23-59", {{3, "normal"}}), "came true"), 0),
      JournalEntryOf("bad", {"no reading"}, 0),
      JournalEntryOf("c", with_outcome(Reading("", "", "05-03-2007", {{40, "reversed"}}), "partly"),
                     0),
      JournalEntryOf("d", Reading("", "", "no date", {{2, "normal"}}),
                     CalendarMinute(2009, 2, 1, 0, 0)),
  };
  const std::vector<std::vector<std::size_t>> subsets = {
      {0, 1, 2, 3, 4}, {4, 3, 2, 1, 0}, {1}, {2}, {}, {3, 0}, {0, 4}};
  for (const std::vector<std::size_t>& shown : subsets) {
    const JournalStatistics stats = ComputeJournalStatistics(entries, shown);
    const JournalSummary summary = SummarizeJournal(entries, shown);
    SCOPED_TRACE(shown.size());
    EXPECT_EQ(summary.readings, stats.readings);
    EXPECT_EQ(summary.skipped, stats.skipped);
    EXPECT_EQ(summary.blanks, stats.blanks);
    EXPECT_EQ(summary.reversed_share, stats.reversed_share);
    EXPECT_EQ(summary.outcomes, stats.outcomes);
    EXPECT_EQ(summary.first_month,
              stats.readings_per_month.empty() ? "" : stats.readings_per_month.front().first);
    EXPECT_EQ(summary.last_month,
              stats.readings_per_month.empty() ? "" : stats.readings_per_month.back().first);
  }
  const JournalSummary all = SummarizeJournal(entries, subsets[0]);
  EXPECT_EQ(all.first_month, "2007-03");
  EXPECT_EQ(all.last_month, "2010-01");
  EXPECT_EQ(all.outcomes[static_cast<std::size_t>(Outcome::kCameTrue)], 1);
  EXPECT_EQ(all.outcomes[static_cast<std::size_t>(Outcome::kPartly)], 1);
}

// A search typed with other letters than the stored ones: decomposed, entities, other scripts.
TEST(JournalSearchTest, TheSearchFindsWhatAReaderTypes) {
  const std::vector<JournalEntry> entries = {
      JournalEntryOf("1.srml",
                     Reading("Zoë", "S", "2008-06-05", {{1, "normal"}}, {"Un caf&eacute;?"}), 0),
      JournalEntryOf("2.srml",
                     Reading("Jürgen", "S", "2008-06-05", {{1, "normal"}}, {"Die Straße"}), 0),
      JournalEntryOf("3.srml", Reading("Ґалина", "S", "2008-06-05", {{1, "normal"}}, {"Що далі?"}),
                     0),
      JournalEntryOf("4.srml",
                     Reading("Σοφία", "S", "2008-06-05", {{1, "normal"}}, {"Τι θα γίνει;"}), 0),
  };
  std::vector<std::string> haystacks;
  for (const JournalEntry& entry : entries) haystacks.push_back(SearchHaystack(entry, Titles()));
  const struct {
    const char* typed;
    std::vector<std::size_t> found;
  } cases[] = {
      {"CAFE\xCC\x81", {0}},  // typed with a combining accent
      {"café", {0}},         {"zoe", {0}},     {"strasse", {1}}, {"JURGEN", {1}},
      {"ґалина", {2}},       {"ЩО ДАЛІ", {2}}, {"ΣΟΦΙΑ", {3}},   {"γινει", {3}},
  };
  for (const auto& c : cases) {
    JournalQuery query;
    query.text = c.typed;
    EXPECT_EQ(FilterJournal(entries, haystacks, query), c.found) << c.typed;
  }
}

// The search scans each haystack many bytes at a time and a large journal in pieces side by side:
// it finds a text exactly where the text stands whole in one entry's haystack, wherever it
// falls in it, and nowhere else.
TEST(JournalSearchTest, AMatchIsFoundWhereverItStandsAndOnlyWithinOneEntry) {
  const JournalEntry anna = JournalEntryOf(
      "a.srml",
      Reading("Anna", "Tower of Choices", "2009-01-10", {{16, "normal"}}, {"Переезд весной?"}), 0);
  const struct {
    const char* what;
    std::vector<std::string> haystacks;  // made from these texts as the journal's are
    const char* typed;
    std::vector<std::size_t> found;
  } cases[] = {
      {"at the very start", {"tower and more", "no"}, "tow", {0}},
      {"at the very end", {"no", "a long text that ends on tower"}, "TOWER", {1}},
      {"the whole haystack", {"tower", "towers"}, "tower", {0, 1}},
      {"longer than the haystack", {"towe", ""}, "tower", {}},
      {"cut off by the haystack's end", {"0123456789abcdefghijklmnopqrstuvwxyztowe"}, "tower", {}},
      {"across two entries: in neither", {"the last word: to", "wer of choices"}, "tower", {}},
      {"first and last letters alike, the middle not", {"tt tat tot tt", "tout"}, "tout", {1}},
      {"all but the last but one letter",
       {"towxr stands in a text long enough to be scanned in blocks", "tower"},
       "tower",
       {1}},
      {"one letter", {"", "x", "abc"}, "x", {1}},
      {"nothing typed", {"", "x"}, "", {0, 1}},
      {"Russian, folded", {"Переезд весной", "переЕзд"}, "ПЕРЕЕЗД ВЕСНОЙ", {0}},
      {"ß as ss", {"Die Straße", "Strase"}, "STRASSE", {0}},
      {"typed with ß", {"Die Strasse"}, "straße", {0}},
      {"accents", {"Élodie à Paris", "elodi"}, "elodie a paris", {0}},
      {"a Cyrillic letter's bytes in other letters", {"ая", "яа", "а я"}, "яа", {1}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> haystacks;
    for (const std::string& text : c.haystacks) haystacks.push_back(FoldForSearch(text));
    const std::vector<JournalEntry> entries(haystacks.size(), anna);
    JournalQuery query;
    query.text = c.typed;
    EXPECT_EQ(FilterJournal(entries, haystacks, query), c.found) << c.what;
  }

  // The fields of one reading are found only where the haystack joined them before: not across
  // the end of one and the start of the next.
  const std::vector<JournalEntry> entries = {anna};
  const std::vector<std::string> haystacks = {SearchHaystack(anna, Titles())};
  for (const auto& [typed, found] :
       std::vector<std::pair<const char*, bool>>{{"anna", true},
                                                 {"tower of choices", true},
                                                 {"переезд весной", true},
                                                 {"annatower", false},
                                                 {"anna tower", false},
                                                 {"choices переезд", false},
                                                 {"the tower", true}}) {
    JournalQuery query;
    query.text = typed;
    EXPECT_EQ(FilterJournal(entries, haystacks, query).size(), found ? 1u : 0u) << typed;
  }

  // A text placed at every offset around the scan's blocks, in ASCII and in two-byte letters.
  for (const std::string needle : {"tower", "ab", "переезд", "ßx"}) {
    const std::string folded = FoldForSearch(needle);
    for (std::size_t at = 0; at < 40; ++at) {
      const std::string filler(40, '.');
      const std::vector<std::string> haystacks = {filler.substr(0, at) + folded + filler,
                                                  filler.substr(0, at) + folded.substr(1) + filler,
                                                  filler.substr(0, at) + folded};
      const std::vector<JournalEntry> entries(haystacks.size(), anna);
      JournalQuery query;
      query.text = needle;
      EXPECT_EQ(FilterJournal(entries, haystacks, query), (std::vector<std::size_t>{0, 2}))
          << needle << " at " << at;
    }
  }
}

// A journal large enough to be scanned in pieces lets through exactly the entries a plain
// search of each haystack lets through, in order, with and without filters, among a part only,
// and for texts of every length.
TEST(JournalSearchTest, ALargeJournalScannedInPiecesFindsWhatAPlainSearchFinds) {
  std::mt19937 random(25);
  const char* const letters[] = {"t", "o", "w", "e", "r", " ", "\n", "ж", "д", "é", "ß", "T"};
  const std::size_t count = 100000;
  std::vector<JournalEntry> entries(count);
  std::vector<std::string> haystacks;
  haystacks.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string text;
    for (std::size_t n = random() % 60; n > 0; --n) text += letters[random() % std::size(letters)];
    haystacks.push_back(FoldForSearch(text));
    entries[i].favourite = random() % 3 == 0;
    entries[i].readable = random() % 50 != 0;
  }
  std::vector<std::size_t> among;
  for (std::size_t i = 0; i < count; i += 3) among.push_back(i);
  for (int round = 0; round < 20; ++round) {
    std::string typed;
    for (std::size_t n = round % 10; n > 0; --n) typed += letters[random() % std::size(letters)];
    const std::string needle = FoldForSearch(typed);
    for (const bool favourite : {false, true}) {
      JournalQuery query;
      query.text = typed;
      query.favourite = favourite;
      std::vector<std::size_t> expected, expected_among;
      for (std::size_t i = 0; i < count; ++i) {
        const bool found = haystacks[i].find(needle) != std::string::npos &&
                           (!favourite || (entries[i].favourite && entries[i].readable));
        if (found) expected.push_back(i);
        if (found && i % 3 == 0) expected_among.push_back(i);
      }
      EXPECT_EQ(FilterJournal(entries, haystacks, query), expected) << typed << favourite;
      EXPECT_EQ(FilterJournal(entries, haystacks, query, nullptr, &among), expected_among)
          << typed << favourite;
    }
  }
  // A search stopped before it starts returns at most what it found so far: nothing here.
  const std::atomic<bool> stop{true};
  EXPECT_TRUE(FilterJournal(entries, haystacks, JournalQuery(), &stop).empty());
}

// A file removed while the journal reads the folder is gone from it at once, not shown as a file
// that is no reading.
TEST(JournalTest, AFileRemovedDuringTheReadIsGoneAtOnce) {
  test::TempFolder folder;
  for (const char* name : {"a", "b", "c"}) {
    folder.Write(std::string(name) + ".srml",
                 JoinLines(Reading(name, "S", "2008-06-05", {{1, "normal"}})));
  }
  Journal journal(folder.Root());
  // The progress is told before the first file is read, after the folder was listed.
  journal.Refresh([&](std::size_t done, std::size_t) {
    if (done == 0) std::filesystem::remove(folder.Path("b.srml"));
  });
  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Entries()[0].file, "a.srml");
  EXPECT_EQ(journal.Entries()[1].file, "c.srml");
  EXPECT_TRUE(journal.Entries()[1].readable);
}

// A first reading takes each file's state as it opens it: the entries hold the states a listing
// asks (what later refreshes compare with), and are those of the files read one by one, for a
// reading, a file that is none, one too large to read and a link.
TEST(JournalTest, AFirstReadingHoldsTheStatesTheListingAsks) {
  test::TempFolder folder;
  folder.Write("a.srml", JoinLines(Reading("Anna", "S", "2008-06-05", {{1, "normal"}})));
  folder.Write("b.txt", "notes");
  folder.Write("big.srml", "");
  ASSERT_EQ(::truncate(folder.Path("big.srml").c_str(), kMaxReadingFileBytes + 1), 0);
  ASSERT_EQ(::symlink("a.srml", folder.Path("link.srml").c_str()), 0);
  Journal journal(folder.Root());
  journal.Refresh();
  const std::vector<DatabaseFile> files = DatabaseFileStates(folder.Root());
  ASSERT_EQ(journal.Entries().size(), files.size());
  ASSERT_EQ(files.size(), 4u);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const JournalEntry& entry = journal.Entries()[i];
    EXPECT_EQ(entry.file, files[i].name);
    EXPECT_EQ(entry.file_size, files[i].size) << entry.file;
    EXPECT_EQ(entry.file_time_ns, files[i].time_ns) << entry.file;
    EXPECT_EQ(entry.file_change_ns, files[i].change_ns) << entry.file;
    const std::optional<JournalEntry> alone = ReadJournalEntry(folder.Root(), entry.file);
    ASSERT_NE(alone, std::nullopt);
    EXPECT_EQ(entry.readable, alone->readable) << entry.file;
    EXPECT_EQ(entry.problem.Text(), alone->problem.Text()) << entry.file;
    EXPECT_EQ(entry.minute, alone->minute) << entry.file;
    EXPECT_EQ(entry.person, alone->person) << entry.file;
  }
  ASSERT_EQ(journal.Entries()[2].file, "big.srml");
  EXPECT_FALSE(journal.Entries()[2].readable);
  EXPECT_EQ(journal.Entries()[2].file_size, static_cast<std::int64_t>(kMaxReadingFileBytes + 1));
  ASSERT_EQ(journal.Entries()[3].file, "link.srml");
  EXPECT_EQ(journal.Entries()[3].person, "Anna");
}

// Files added, changed and removed behind the program's back are seen at the next refresh; an
// unchanged folder is not read again.
TEST(JournalTest, FollowsTheFolder) {
  test::TempFolder folder;
  folder.Write("a.srml", JoinLines(Reading("Anna", "S", "2008-06-05", {{1, "normal"}})));
  folder.Write("b.srml", JoinLines(Reading("Boris", "S", "2008-06-06", {{2, "normal"}})));
  Journal journal(folder.Root());
  EXPECT_TRUE(journal.Refresh());
  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Haystacks(Titles()).size(), 2u);
  EXPECT_FALSE(journal.Refresh());

  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a newer time of change
  folder.Write("a.srml", JoinLines(Reading("Anna Maria", "S", "2008-06-05", {{1, "normal"}})));
  std::filesystem::remove(folder.Path("b.srml"));
  folder.Write("c.txt", "notes");
  EXPECT_TRUE(journal.Refresh());
  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Entries()[0].person, "Anna Maria");
  EXPECT_EQ(journal.Entries()[1].file, "c.txt");
  EXPECT_FALSE(journal.Entries()[1].readable);
  EXPECT_NE(journal.Haystacks(Titles())[0].find("anna maria"), std::string::npos);
}

// A sync tool's conflict copy is a version of its reading: one entry, counted once, marked with
// its copies; a refresh after nothing changed reads no file, and one after a change only that file.
TEST(JournalTest, ConflictCopiesAreOneEntryAndOnlyChangedFilesAreRead) {
  test::TempFolder folder;
  const std::string copy = "Keep.sync-conflict-20261212-101010-ABCDEFG.srml";
  folder.Write("Keep.srml", JoinLines(Reading("Anna", "S", "2008-06-05", {{16, "reversed"}})));
  folder.Write(copy, JoinLines(Reading("Anna", "S", "2008-06-05", {{16, "reversed"}})));
  folder.Write("Other.srml", JoinLines(Reading("Boris", "S", "2008-06-06", {{2, "normal"}})));
  folder.Write(".syncthing.New.srml.tmp", "half a file");
  Journal journal(folder.Root());
  EXPECT_TRUE(journal.Refresh());
  EXPECT_EQ(journal.FilesReadLastRefresh(), 2u);
  ASSERT_EQ(journal.Entries().size(), 2u);
  EXPECT_EQ(journal.Entries()[0].conflict_copies, std::vector<std::string>{copy});
  EXPECT_TRUE(journal.Entries()[1].conflict_copies.empty());
  const JournalStatistics stats =
      ComputeJournalStatistics(journal.Entries(), std::vector<std::size_t>{0, 1});
  EXPECT_EQ(stats.readings, 2);
  EXPECT_EQ(stats.reversed[16], 1);

  EXPECT_FALSE(journal.Refresh());
  EXPECT_EQ(journal.FilesReadLastRefresh(), 0u);

  // The program writes the reading (a note): read again, it keeps its other version.
  folder.Write("Keep.srml", JoinLines(Reading("Anna", "S", "2008-06-05", {{17, "normal"}})));
  EXPECT_TRUE(journal.RefreshFile("Keep.srml"));
  EXPECT_EQ(journal.Entries()[0].cards[0].card, 17);
  EXPECT_EQ(journal.Entries()[0].conflict_copies, std::vector<std::string>{copy});

  // Resolved: the copy goes, the entry is no longer in conflict, and nothing is read.
  std::filesystem::remove(folder.Path(copy));
  EXPECT_TRUE(journal.Refresh());
  EXPECT_EQ(journal.FilesReadLastRefresh(), 0u);
  EXPECT_TRUE(journal.Entries()[0].conflict_copies.empty());

  // A new reading arrives: only it is read.
  folder.Write("New.srml", JoinLines(Reading("Vera", "S", "2008-06-07", {{3, "normal"}})));
  EXPECT_TRUE(journal.Refresh());
  EXPECT_EQ(journal.FilesReadLastRefresh(), 1u);
  EXPECT_EQ(journal.Entries().size(), 3u);
}

// What a journal shows of its folder: each entry's file, person and conflict copies, and what the
// search finds in it.
std::vector<std::string> Shown(Journal& journal) {
  std::vector<std::string> shown;
  const JournalHaystacks haystacks = journal.Haystacks(Titles());
  for (std::size_t i = 0; i < journal.Entries().size(); ++i) {
    const JournalEntry& entry = journal.Entries()[i];
    std::string row = entry.file + " | " + entry.person + " | " + haystacks[i];
    for (const std::string& copy : entry.conflict_copies) row += " | " + copy;
    shown.push_back(row);
  }
  return shown;
}

std::vector<std::string> ShownByAFreshJournal(const std::string& folder) {
  Journal fresh(folder);
  fresh.Refresh();
  return Shown(fresh);
}

// A journal that follows its folder by the kernel's word shows, after every kind of change, what a
// journal listing the folder anew shows; nothing told costs no file, one file changed costs one.
TEST(JournalTest, FollowingTheToldChangesShowsWhatAListingShows) {
  test::TempFolder folder;
  test::TempFolder elsewhere;
  for (const char* name : {"a", "c", "d", "f"}) {
    folder.Write(std::string(name) + ".srml",
                 JoinLines(Reading(name, "S", "2008-06-05", {{1, "normal"}})));
  }
  elsewhere.Write("target.srml", JoinLines(Reading("Linked", "S", "2008-06-05", {{2, "normal"}})));
  Journal journal(folder.Root());
  EXPECT_TRUE(journal.Refresh());
  EXPECT_TRUE(journal.ListedLastRefresh());
  Shown(journal);  // the haystacks made, so that they are kept up too

  const std::string copy = "a.sync-conflict-20261212-101010-ABCDEFG.srml";
  const auto write = [&](const std::string& name, const std::string& person) {
    folder.Write(name, JoinLines(Reading(person, "S", "2008-06-07", {{3, "reversed"}})));
  };
  struct Step {
    const char* what;
    std::function<void()> change;
    bool changed;
    int files_read;  // -1: the folder is listed
  };
  const std::vector<Step> steps = {
      {"nothing", [] {}, false, 0},
      {"a reading written anew", [&] { write("a.srml", "Anna Maria"); }, true, 1},
      {"a reading added between others", [&] { write("B new.srml", "Boris"); }, true, 1},
      {"a reading removed", [&] { std::filesystem::remove(folder.Path("c.srml")); }, true, 0},
      {"a reading renamed",
       [&] { std::filesystem::rename(folder.Path("d.srml"), folder.Path("E.srml")); }, true, 1},
      {"a sync tool's temporary file", [&] { folder.Write(".syncthing.x.srml.tmp", "half"); },
       false, 0},
      {"a photo folder", [&] { folder.Write("photos/f.srml/p.jpg", "jpeg"); }, false, 0},
      {"names that are not ASCII",
       [&] {
         write("\xD0\x81lka.srml", "Yo");
         write("\xD1\x91zh.srml", "yo");
       },
       true, 2},
      {"a conflict copy arrives", [&] { write(copy, "Anna copy"); }, true, -1},
      {"the conflict copy is resolved", [&] { std::filesystem::remove(folder.Path(copy)); }, true,
       -1},
      {"a link to a reading elsewhere",
       [&] {
         std::filesystem::create_symlink(elsewhere.Path("target.srml"), folder.Path("link.srml"));
       },
       true, 1},
      {"what the link leads to changes",
       [&] {
         elsewhere.Write("target.srml",
                         JoinLines(Reading("Linked again", "S", "2008-06-05", {{2, "normal"}})));
       },
       true, 1},
      {"a file that is no reading", [&] { folder.Write("notes.txt", "notes"); }, true, 1},
      {"nothing again", [] {}, false, 0},
  };
  // Two views of the journal: one asks what changed after every step, the other every third
  // step. Each takes only what it is told into a copy of the rows it shows; the copies must come
  // out as the journal's rows, and what they are told entries were must be what they showed.
  struct View {
    std::size_t every;
    std::uint64_t version;
    std::vector<std::string> rows;
  };
  const auto row = [](const JournalEntry& entry) {
    return entry.file + "|" + entry.person + "|" + std::to_string(entry.conflict_copies.size());
  };
  const auto rows_of = [&] {
    std::vector<std::string> rows;
    for (const JournalEntry& entry : journal.Entries()) rows.push_back(row(entry));
    return rows;
  };
  View views[] = {{1, journal.Version(), rows_of()}, {3, journal.Version(), rows_of()}};
  std::size_t done = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    EXPECT_EQ(journal.Refresh(), step.changed);
    EXPECT_EQ(journal.ListedLastRefresh(), step.files_read < 0);
    if (step.files_read >= 0) {
      EXPECT_EQ(journal.FilesReadLastRefresh(), static_cast<std::size_t>(step.files_read));
    }
    EXPECT_EQ(Shown(journal), ShownByAFreshJournal(folder.Root()));
    ++done;
    for (View& view : views) {
      if (done % view.every != 0 && &step != &steps.back()) continue;
      const JournalChanges changes = journal.ChangesSince(view.version);
      view.version = journal.Version();
      if (view.every == 1) {
        EXPECT_EQ(changes.Empty(), !step.changed);
        // A conflict copy's coming and going is told too: only the reading it is a version of.
        EXPECT_FALSE(changes.everything);
        if (step.files_read > 0) {
          EXPECT_EQ(changes.added.size() + changes.read_again.size(),
                    static_cast<std::size_t>(step.files_read));
        }
      }
      ASSERT_FALSE(changes.everything);
      // Every entry there before and not read again stands where PlacesNow says, as it was.
      const std::vector<std::size_t> places = PlacesNow(changes, view.rows.size());
      for (std::size_t i = 0; i < places.size(); ++i) {
        const bool removed = std::binary_search(changes.removed.begin(), changes.removed.end(), i);
        ASSERT_EQ(places[i] == kGone, removed);
        if (removed ||
            std::binary_search(changes.read_again.begin(), changes.read_again.end(), places[i])) {
          continue;
        }
        EXPECT_EQ(row(journal.Entries()[places[i]]), view.rows[i]);
      }
      ASSERT_EQ(changes.removed_were.size(), changes.removed.size());
      ASSERT_EQ(changes.read_again_were.size(), changes.read_again.size());
      for (std::size_t i = changes.removed.size(); i-- > 0;) {
        ASSERT_LT(changes.removed[i], view.rows.size());
        EXPECT_EQ(row(*changes.removed_were[i]), view.rows[changes.removed[i]]);
        view.rows.erase(view.rows.begin() + static_cast<std::ptrdiff_t>(changes.removed[i]));
      }
      for (const std::size_t at : changes.added) {
        ASSERT_LE(at, view.rows.size());
        view.rows.insert(view.rows.begin() + static_cast<std::ptrdiff_t>(at),
                         row(journal.Entries()[at]));
      }
      for (std::size_t i = 0; i < changes.read_again.size(); ++i) {
        const std::size_t at = changes.read_again[i];
        ASSERT_LT(at, view.rows.size());
        EXPECT_EQ(row(*changes.read_again_were[i]), view.rows[at]);
        view.rows[at] = row(journal.Entries()[at]);
      }
      EXPECT_EQ(view.rows, rows_of()) << "the view asking every " << view.every << " steps";
    }
  }
  EXPECT_TRUE(journal.ChangesSince(journal.Version()).Empty());
  EXPECT_TRUE(journal.ChangesSince(journal.Version() + 1).everything);
}

// Readings added, removed and written anew at random places, a few at a time: the journal
// followed by the kernel's word stays what a journal reading the folder anew shows, the entries it
// gave before (a view of them, and what was told of them) follow it, and an entry not touched
// stays where it is in memory (nothing but the order moves).
TEST(JournalTest, RandomAddsAndRemovesKeepTheJournalAsAFreshOne) {
  test::TempFolder folder;
  std::mt19937 random(25);
  std::vector<std::string> names;
  int made = 0;
  const auto add = [&] {
    // Names that sort among the others, in both letter cases.
    const int n = made++;
    const std::string name =
        std::string(1, static_cast<char>((n % 2 ? 'a' : 'A') + random() % 26)) +
        std::to_string(random() % 1000) + "-" + std::to_string(n) + ".srml";
    folder.Write(name, JoinLines(Reading("P" + std::to_string(n), "S", "2008-06-05",
                                         {{static_cast<int>(random() % 78), "normal"}})));
    names.push_back(name);
  };
  for (int i = 0; i < 200; ++i) add();
  Journal journal(folder.Root());
  journal.Refresh();
  Shown(journal);                                 // the haystacks kept up too
  const JournalEntries seen = journal.Entries();  // taken once, looked at after every change
  std::uint64_t version = journal.Version();
  std::vector<std::string> rows;
  for (const JournalEntry& entry : seen) rows.push_back(entry.file + "|" + entry.person);
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    std::map<std::string, const JournalEntry*> where;
    for (const JournalEntry& entry : seen) where[entry.file] = &entry;
    std::set<std::string> touched;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes; ++c) {
      const unsigned what = random() % 3;
      if (what == 0 || names.size() < 50) {
        add();
      } else {
        const std::size_t at = random() % names.size();
        touched.insert(names[at]);
        if (what == 1) {
          std::filesystem::remove(folder.Path(names[at]));
          names.erase(names.begin() + static_cast<std::ptrdiff_t>(at));
        } else {
          folder.Write(names[at], JoinLines(Reading("Again " + std::to_string(round), "S",
                                                    "2009-01-01", {{5, "reversed"}})));
        }
      }
    }
    EXPECT_TRUE(journal.Refresh());
    ASSERT_FALSE(journal.ListedLastRefresh());
    EXPECT_EQ(Shown(journal), ShownByAFreshJournal(folder.Root()));
    ASSERT_EQ(seen.size(), names.size());
    std::vector<std::string> now;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      now.push_back(seen[i].file + "|" + seen[i].person);
      const auto before = where.find(seen[i].file);
      if (before != where.end() && !touched.contains(seen[i].file)) {
        EXPECT_EQ(&seen[i], before->second) << seen[i].file;
      }
    }
    // What was told, applied to the rows as they were, gives the rows now.
    const JournalChanges told = journal.ChangesSince(version);
    version = journal.Version();
    ASSERT_FALSE(told.everything);
    for (std::size_t i = told.removed.size(); i-- > 0;) {
      EXPECT_EQ(told.removed_were[i]->file + "|" + told.removed_were[i]->person,
                rows[told.removed[i]]);
      rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(told.removed[i]));
    }
    for (const std::size_t at : told.added) {
      rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), now[at]);
    }
    for (const std::size_t at : told.read_again) rows[at] = now[at];
    EXPECT_EQ(rows, now);
  }
}

// A folder replaced by another (a restore) is listed anew, and followed again afterwards.
TEST(JournalTest, AReplacedFolderIsListedAnew) {
  test::TempFolder parent;
  const std::string root = parent.Path("database/");
  parent.Write("database/a.srml", JoinLines(Reading("Anna", "S", "2008-06-05", {{1, "normal"}})));
  Journal journal(root);
  EXPECT_TRUE(journal.Refresh());
  std::filesystem::rename(parent.Path("database"), parent.Path("old"));
  parent.Write("database/b.srml", JoinLines(Reading("Boris", "S", "2008-06-05", {{1, "normal"}})));
  EXPECT_TRUE(journal.Refresh());
  EXPECT_TRUE(journal.ListedLastRefresh());
  EXPECT_EQ(Shown(journal), ShownByAFreshJournal(root));
  parent.Write("database/c.srml", JoinLines(Reading("Vera", "S", "2008-06-05", {{1, "normal"}})));
  EXPECT_TRUE(journal.Refresh());
  EXPECT_FALSE(journal.ListedLastRefresh());
  EXPECT_EQ(Shown(journal), ShownByAFreshJournal(root));
}

}  // namespace
}  // namespace sibylon
