/*
 * Tests the counts and records kept beside the journal. These are each card's history in the
 * statistics, a counter that follows the journal's changes, card lore and card notes, the practice
 * schedule, and reading days. The Reading helper builds a stored reading whose meanings carry
 * markup, so tests can check that statistics strip it. LibraryCounter is held to
 * ComputeJournalStatistics and ReadingDays over all entries after every kind of change, after
 * first counting all entries with Count and then following each change with Follow. Files that may
 * come from elsewhere are checked for refusal when unreadable, special or too large.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <set>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "database/Journal.h"
#include "database/JournalEntry.h"
#include "database/JournalStatistics.h"
#include "deck/CardCatalogue.h"
#include "library/CardLore.h"
#include "library/CardNotes.h"
#include "library/LibraryCounts.h"
#include "library/PracticeSchedule.h"
#include "library/ReadingDays.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

// A stored reading of `spread` on `date` with the given cards, one meaning per position.
Lines Reading(const std::string& spread, const std::string& date,
              const std::vector<std::pair<int, std::string>>& cards,
              const std::string& meaning = "Position") {
  // The layout of a stored reading: the spread, the date, the number of cards, one meaning per
  // position, each card's number in [FORTUNE], and its orientation in [MIRRORS] in the same order.
  Lines lines = {"[SPREAD]", spread,        "[/SPREAD]", "[DATETIME]",
                 date,       "[/DATETIME]", "[CARDS]",   std::to_string(cards.size()),
                 "[/CARDS]", "[MEANINGS]"};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The position is wrapped in <b>, so a meaning of position 2 reads "Position <b>2</b>" and,
    // with the markup taken away, "Position 2".
    lines.push_back(meaning + " <b>" + std::to_string(i + 1) + "</b>");
  }
  lines.push_back("[/MEANINGS]");
  lines.push_back("[FORTUNE]");
  for (const auto& card : cards) lines.push_back(std::to_string(card.first));
  lines.push_back("[/FORTUNE]");
  lines.push_back("[MIRRORS]");
  for (const auto& card : cards) lines.push_back(card.second);
  lines.push_back("[/MIRRORS]");
  return lines;
}

TEST(CardDetailTest, OnePassGivesEachCardsReadingsPlacesAndCompanions) {
  // Entry 2 ("bad") is not a reading, so it adds nothing, though its index is passed below.
  const std::vector<JournalEntry> entries = {
      JournalEntryOf(
          "a", Reading("Cross", "2008-06-05", {{16, "reversed"}, {16, "normal"}, {5, "normal"}}),
          0),
      JournalEntryOf("b", Reading("Cross", "2008-07-01, 10-30", {{5, "normal"}, {16, "normal"}}),
                     0),
      JournalEntryOf("bad", {"no reading"}, 0),
      JournalEntryOf("c", Reading("Day", "2007-01-02", {{16, "normal"}, {0, "blank"}}), 0),
  };
  const JournalStatistics stats =
      ComputeJournalStatistics(entries, {0, 1, 2, 3}, CardDetailWanted::kYes);
  ASSERT_EQ(stats.card_detail.size(), static_cast<std::size_t>(kCardCount));
  // Card 16 falls twice in a (reversed at 1, normal at 2), at position 2 in b, and at position 1
  // in c.
  const CardDetail& tower = stats.card_detail[16];
  // A card that fell twice in one reading counts that reading once in its list.
  EXPECT_EQ(tower.readings, (std::vector<std::size_t>{0, 1, 3}));
  // first and last go by the readings' dates, not their order in the list: c, the last entry,
  // holds the earliest date.
  EXPECT_EQ(tower.first, ParseReadingDate("2007-01-02"));
  EXPECT_EQ(tower.last, ParseReadingDate("2008-07-01, 10-30"));
  // The three places are Cross position 2 (a and b, count 2), Cross position 1 (a), and Day
  // position 1 (c). The one counted twice comes first.
  ASSERT_EQ(tower.places.size(), 3u);
  EXPECT_EQ(tower.places[0].spread, "Cross");
  EXPECT_EQ(tower.places[0].count, 2);  // the first place of "Cross" (a) and the second (a, b)
  EXPECT_EQ(tower.places[0].position, 2);
  EXPECT_EQ(tower.places[0].meaning, "Position 2");  // markup taken away
  // Card 5 shares two readings with card 16. The blank card 0 in c is not counted as a companion.
  ASSERT_EQ(tower.companions.size(), 1u);
  EXPECT_EQ(tower.companions[0].card, 5);
  EXPECT_EQ(tower.companions[0].count, 2);
  EXPECT_TRUE(stats.card_detail[0].readings.empty());  // the blank card has no history
  // The counts are the statistics' own: the detail adds to them, it does not count again.
  EXPECT_EQ(stats.upright[16] + stats.reversed[16], 4);
  EXPECT_GT(stats.expected[16], 0);
  // Without CardDetailWanted::kYes, no per-card detail is made.
  EXPECT_TRUE(ComputeJournalStatistics(entries, {0, 1}).card_detail.empty());
}

// What LibraryCounter keeps must be what a count over all the entries gives.
void ExpectAsCountedAnew(const LibraryCounts& counts, JournalEntries entries,
                         const std::set<std::string>& daily_spreads) {
  // Indices of every entry, unreadable ones included, as the counter sees the whole list.
  std::vector<std::size_t> all(entries.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  const JournalStatistics stats = ComputeJournalStatistics(entries, all, CardDetailWanted::kYes);
  EXPECT_EQ(counts.readings, stats.readings);
  EXPECT_EQ(counts.upright, stats.upright);
  EXPECT_EQ(counts.reversed, stats.reversed);
  // Compared exactly: the counter must arrive at the same floating-point values, not close ones.
  EXPECT_EQ(counts.expected, stats.expected);  // the same figures, not nearly
  EXPECT_EQ(counts.more_p, stats.more_p);
  ASSERT_EQ(counts.card_detail.size(), stats.card_detail.size());
  // Places and companions are compared as lists of strings in order, so the counter must also keep
  // the order and the meaning that names each place.
  const auto place = [](const FallenPlace& p) {
    return p.spread + "|" + std::to_string(p.position) + "|" + p.meaning + "|" +
           std::to_string(p.count);
  };
  const auto companion = [](const CardCompanion& c) {
    return std::to_string(c.card) + "x" + std::to_string(c.count);
  };
  for (std::size_t card = 0; card < stats.card_detail.size(); ++card) {
    SCOPED_TRACE("card " + std::to_string(card));
    const CardDetail& kept = counts.card_detail[card];
    const CardDetail& anew = stats.card_detail[card];
    EXPECT_EQ(kept.readings, anew.readings);
    EXPECT_EQ(kept.first, anew.first);
    EXPECT_EQ(kept.last, anew.last);
    std::vector<std::string> kept_places, anew_places, kept_companions, anew_companions;
    for (const FallenPlace& p : kept.places) kept_places.push_back(place(p));
    for (const FallenPlace& p : anew.places) anew_places.push_back(place(p));
    for (const CardCompanion& c : kept.companions) kept_companions.push_back(companion(c));
    for (const CardCompanion& c : anew.companions) anew_companions.push_back(companion(c));
    EXPECT_EQ(kept_places, anew_places);
    EXPECT_EQ(kept_companions, anew_companions);
  }
  const auto days = ReadingDays(entries, daily_spreads);
  ASSERT_EQ(counts.days.size(), days.size());
  // The sizes are checked first, so stepping both maps together stays inside each.
  for (auto kept = counts.days.begin(), anew = days.begin(); anew != days.end(); ++kept, ++anew) {
    EXPECT_EQ(kept->first, anew->first);
    EXPECT_EQ(kept->second.readings, anew->second.readings) << "day " << anew->first;
    EXPECT_EQ(kept->second.daily, anew->second.daily) << "day " << anew->first;
  }
}

TEST(LibraryCounterTest, FollowingTheJournalsChangesGivesWhatACountAnewGives) {
  test::TempFolder folder;
  const auto write = [&folder](const std::string& name, const Lines& lines) {
    folder.Write("database/" + name + ".srml", JoinLines(lines));
  };
  const auto remove = [&folder](const std::string& name) {
    std::filesystem::remove(folder.Path("database/" + name + ".srml"));
  };
  // Two meanings for the same place of "Cross" (the spread was edited between): the place is
  // named by the earliest reading in the list's order.
  write("b", Reading("Cross", "2008-06-05", {{16, "reversed"}, {16, "normal"}, {5, "normal"}}));
  // d gives the same place of "Cross" another meaning. b comes first by name, so "Position" names
  // the place.
  write("d", Reading("Cross", "2008-07-01, 10-30", {{5, "normal"}, {16, "normal"}}, "Edited"));
  write("f", Reading("Day", "2008-07-01", {{16, "normal"}}));
  write("h", Reading("Three", "2007-01-02", {{21, "normal"}, {0, "blank"}, {1, "reversed"}}));
  write("k", Reading("Day", "2009-03-03", {{40, "normal"}}));
  const std::set<std::string> daily = {"Day", "Karta dnya"};
  Journal journal(folder.Path("database/"));
  journal.Refresh();
  LibraryCounter counter;
  counter.Count(journal.Entries(), daily);
  ExpectAsCountedAnew(counter.Counts(), journal.Entries(), daily);
  // Card 16 falls in b, d and f.
  EXPECT_EQ(counter.Counts().card_detail[16].readings.size(), 3u);

  const struct {
    const char* what;
    std::function<void()> change;
  } steps[] = {
      {"a reading added in the middle of the list",
       [&] {
         // "c" sorts between b and d, so it is added in the middle of the list. At 2006 it also
         // becomes card 16's earliest reading and card 22's only one.
         write("c", Reading("Cross", "2006-01-01", {{16, "normal"}, {22, "reversed"}}));
       }},
      {"a reading added at the end",
       [&] {
         write("z", Reading("Three", "2010-05-05", {{3, "normal"}}));
       }},
      {"the reading that named a place removed", [&] { remove("b"); }},
      {"the earliest reading of a card removed", [&] { remove("c"); }},
      {"a reading whose cards changed",
       [&] {
         // The same file now holds other cards, so d's old cards must be taken out and the new
         // ones counted.
         write("d",
               Reading("Cross", "2008-07-01, 10-30", {{7, "reversed"}, {5, "normal"}}, "Edited"));
       }},
      {"a daily card's reading added on a day with another",
       [&] {
         // 2009-03-03 already has k's daily card; a second daily spread on that day changes only
         // its readings list.
         write("e", Reading("Karta dnya", "2009-03-03", {{9, "normal"}}));
       }},
      {"a daily card removed from a day that keeps a reading", [&] { remove("k"); }},
      {"a daily card changed to another spread",
       [&] {
         // The day must stay daily only through k, which is gone by now, so the day loses its
         // daily mark.
         write("e", Reading("Three", "2009-03-03", {{9, "normal"}, {10, "normal"}}));
       }},
      {"the last reading of a card removed", [&] { remove("z"); }},
      {"a reading that became no reading", [&] { folder.Write("database/h.srml", "no reading"); }},
      {"a file that is no reading added", [&] { folder.Write("database/a.srml", "[SPREAD]"); }},
      {"two readings added and one removed at once",
       [&] {
         // Several changes in one Refresh are followed as one set of changes.
         write("g", Reading("Cross", "2008-06-06", {{16, "normal"}, {5, "reversed"}}, "Other"));
         write("y", Reading("Day", "2011-01-01", {{16, "reversed"}}));
         remove("f");
       }},
      {"every reading removed",
       [&] {
         // These are all the files left after the steps above, so the counts must end empty.
         for (const char* name : {"a", "d", "e", "g", "h", "y"}) remove(name);
       }},
  };
  // Each step's changes are asked for since the version seen after the step before, so no change
  // is counted twice or missed.
  std::uint64_t version = journal.Version();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    // Every step changes a file, so Refresh must report a change.
    ASSERT_TRUE(journal.Refresh());
    const JournalChanges changes = journal.ChangesSince(version);
    version = journal.Version();
    ASSERT_FALSE(changes.everything);  // followed by the changes, not counted anew
    counter.Follow(journal.Entries(), changes);
    // The counter must have followed the changes, not fallen back to counting every entry anew.
    EXPECT_FALSE(counter.CountedAnew());
    ExpectAsCountedAnew(counter.Counts(), journal.Entries(), daily);
  }
  EXPECT_EQ(counter.Counts().readings, 0);
  EXPECT_TRUE(counter.Counts().days.empty());
}

TEST(CardLoreTest, ReadsKeysOfEachCardAndPassesOverTheRest) {
  // The lines include a key outside any card, an unknown key, a line with no '=', and a card 79
  // that is out of range. The parse must pass over all of them.
  const std::vector<CardLore> lore = ParseCardLore({
      "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"CARD LORE\"]",
      "KEYWORDS=outside any card",
      "[CARD ID=\"1\"]",
      "KEYWORDS=Will, skill",
      "REVERSED=Trickery",
      "ASTROLOGY=Mercury",
      "HEBREW=Beth (ב)",
      "FUTURE=unknown key",
      "a line without an equals sign",
      "[/CARD ID=\"1\"]",
      "[CARD ID=\"79\"]",  // no such card
      "KEYWORDS=lost",
      "[/CARD ID=\"79\"]",
      "[CARD ID=\"78\"]",
      "ELEMENT=Earth of Earth",
      "NUMBER=a=b",
      "[/CARD ID=\"78\"]",
  });
  // The list has one slot for every card, whether or not the file describes it.
  ASSERT_EQ(lore.size(), static_cast<std::size_t>(kCardCount));
  EXPECT_EQ(lore[1].keywords, "Will, skill");
  EXPECT_EQ(lore[1].reversed_keywords, "Trickery");
  EXPECT_EQ(lore[1].astrology, "Mercury");
  EXPECT_EQ(lore[1].hebrew, "Beth (ב)");
  EXPECT_EQ(lore[1].element, "");
  EXPECT_EQ(lore[78].element, "Earth of Earth");
  // Only the first '=' splits key from value, so the rest of the line is the value.
  EXPECT_EQ(lore[78].number, "a=b");
  EXPECT_EQ(lore[0].keywords, "");
}

TEST(CardLoreTest, EveryShippedLanguageDescribesEveryCard) {
  for (const std::string file :
       {"descriptions/cards-lore.txt", "languages/ru/cards-lore.txt", "languages/de/cards-lore.txt",
        "languages/fr/cards-lore.txt", "languages/es/cards-lore.txt"}) {
    SCOPED_TRACE(file);
    const std::vector<CardLore> lore = ReadCardLore(std::string(SIBYLON_DATA) + "/" + file);
    // Card 0 is the blank card, which has no lore.
    for (int card = 1; card < kCardCount; ++card) {
      const CardLore& one = lore[static_cast<std::size_t>(card)];
      EXPECT_FALSE(one.keywords.empty()) << card;
      EXPECT_FALSE(one.reversed_keywords.empty()) << card;
      EXPECT_FALSE(one.element.empty()) << card;
      // Exactly the cards before kFirstSuitCard have a Hebrew letter.
      EXPECT_EQ(one.hebrew.empty(), card >= kFirstSuitCard) << card;
    }
  }
}

TEST(CardNotesTest, NotesKeepTheirLinesEvenThoseThatLookLikeTags) {
  std::vector<std::string> notes(kCardCount);
  // A line that looks like the note's own closing tag, a backslash and trailing blank lines must
  // all survive writing and reading.
  notes[3] = "first line\n[/NOTE CARD=\"3\"]\n\\back slash\n\n";
  notes[78] = "[SRML]";
  const std::vector<std::string> again = ParseCardNotes(CardNotesLines(notes));
  EXPECT_EQ(again, notes);
}

TEST(CardNotesTest, SavingOneNoteKeepsTheOthersWrittenMeanwhile) {
  test::TempFolder folder;
  const std::string path = folder.Path("notes/cards.srml");
  // A missing file reads as one empty note per card.
  EXPECT_EQ(ReadCardNotes(path), std::vector<std::string>(kCardCount));  // no file: no notes
  SaveCardNote(path, 5, "mine\r\nsecond\rthird");                        // the folder is made
  // Another program (a sync) adds a note for card 7 in the meantime.
  std::vector<std::string> notes = ReadCardNotes(path);
  notes[7] = "from elsewhere";
  WriteLinesFile(path, CardNotesLines(notes));
  // SaveCardNote reads the file again before writing, so card 7's note, written by another program
  // since, is kept.
  SaveCardNote(path, 5, "changed");
  notes = ReadCardNotes(path);
  EXPECT_EQ(notes[5], "changed");
  EXPECT_EQ(notes[7], "from elsewhere");
  // An empty note is dropped from the file, as the written text below shows: only card 5 is left.
  SaveCardNote(path, 7, "");
  // The file is written with CR LF line ends, inside an SRML header and footer.
  EXPECT_EQ(folder.Read("notes/cards.srml"),
            "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"CARD NOTES\"]\r\n[NOTE CARD=\"5\"]\r\nchanged\r\n"
            "[/NOTE CARD=\"5\"]\r\n[/SRML]\r\n");
  // Card 79 is beyond the last card, so the save is refused.
  EXPECT_THROW(SaveCardNote(path, 79, "x"), AppError);
}

TEST(CardNotesTest, AFileThatCannotBeReadIsNotWritten) {
  // Permission bits do not stop root, so the file would be readable and the throw would not come.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  test::TempFolder folder;
  folder.Write("notes/cards.srml", "[NOTE CARD=\"1\"]\r\nkeep\r\n[/NOTE CARD=\"1\"]\r\n");
  ::chmod(folder.Path("notes/cards.srml").c_str(), 0);
  // Saving must fail rather than write a file that would lose card 1's note.
  EXPECT_THROW(SaveCardNote(folder.Path("notes/cards.srml"), 2, "x"), AppError);
  ::chmod(folder.Path("notes/cards.srml").c_str(), 0644);
  EXPECT_EQ(ReadCardNotes(folder.Path("notes/cards.srml"))[1], "keep");
}

// The card notes and the practice progress may come from another machine (a synced folder): what
// is no regular file, or is larger than such a file can be, is refused at once, never read until
// memory runs out or waited on for ever.
TEST(CardNotesTest, WhatIsNoRegularFileOrTooLargeIsRefused) {
  test::TempFolder folder;
  folder.Write("notes/keep.txt", "");
  const std::string notes = folder.Path("notes/");
  const struct {
    const char* file;
    std::function<void(const std::string&)> read;
    std::uint64_t max_bytes;
  } files[] = {
      {"cards.srml", [](const std::string& path) { ReadCardNotes(path); }, kMaxCardNotesBytes},
      {"practice.txt", [](const std::string& path) { ReadPracticeProgress(path); },
       kMaxPracticeBytes},
  };
  for (const auto& file : files) {
    SCOPED_TRACE(file.file);
    const std::string path = notes + file.file;
    // Reading /dev/zero would never end, so a link to it must be refused as no regular file.
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    EXPECT_EQ(test::ErrorOf([&] { file.read(path); }), CannotOpenFile(path, EINVAL).what());
    std::filesystem::remove(path);
    // Opening a FIFO would wait for a writer; it too must be refused at once.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(test::ErrorOf([&] { file.read(path); }), CannotOpenFile(path, EINVAL).what());
    std::filesystem::remove(path);
    folder.Write(std::string("notes/") + file.file, "");
    // The file is one byte over the limit, and it must be refused by its size, before anything is
    // read.
    std::filesystem::resize_file(path, file.max_bytes + 1);  // sparse: nothing to write
    EXPECT_EQ(test::ErrorOf([&] { file.read(path); }),
              TooLargeToRead(path, file.max_bytes + 1, file.max_bytes).what());
    std::filesystem::resize_file(path, 0);
    // ErrorOf gives "no error" when nothing is thrown: an empty file of the right kind reads.
    EXPECT_EQ(test::ErrorOf([&] { file.read(path); }), "no error");
  }
}

// The schedule over days of a fake clock.
TEST(PracticeScheduleTest, AnswersMoveQuestionsBetweenBoxesAndDays) {
  PracticeProgress progress;
  // DayNumber counts days so that 1969-12-31 is day -1, as ReadingDaysTest shows.
  const std::int64_t day = DayNumber(2026, 12, 13);
  // Nothing asked yet: the first card of the choice, upright first.
  EXPECT_EQ(progress.Next(PracticeCards::kCups, PracticeSides::kBoth, day),
            (PracticeQuestion{37, false}));
  // For the major cards (1 to 22) with only reversed questions, the first question is card 1
  // reversed. For cups, the first is card 37.
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kReversed, day),
            (PracticeQuestion{1, true}));

  struct Case {
    PracticeGrade grade;
    int box;
    int due_in;
  };
  // One question answered day after day as it comes back.
  const Case cases[] = {
      {PracticeGrade::kGood, 1, 1},  {PracticeGrade::kGood, 2, 3},  {PracticeGrade::kEasy, 4, 16},
      {PracticeGrade::kHard, 4, 8},  {PracticeGrade::kAgain, 1, 0}, {PracticeGrade::kEasy, 3, 7},
      {PracticeGrade::kEasy, 5, 35}, {PracticeGrade::kEasy, 5, 35},
  };
  std::int64_t today = day;
  const PracticeQuestion question{1, false};
  for (const Case& c : cases) {
    progress.Grade(question, c.grade, today);
    const PracticeState* state = progress.StateOf(question);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->box, c.box);
    EXPECT_EQ(state->due, today + c.due_in);
    // Each answer is given on the day the question fell due.
    today = state->due;
  }
  // Every grade counts as an answer.
  EXPECT_EQ(progress.StateOf(question)->answers, 8);
  // Only the upright side of card 1 was answered, so it counts under kBoth but not kReversed.
  EXPECT_EQ(progress.Learned(PracticeCards::kMajor, PracticeSides::kBoth), 1);
  EXPECT_EQ(progress.Learned(PracticeCards::kMajor, PracticeSides::kReversed), 0);
}

TEST(PracticeScheduleTest, DueQuestionsComeFirstAndAgainWaitsForTheNewOnes) {
  PracticeProgress progress;
  const std::int64_t day = 20000;
  progress.Grade({2, false}, PracticeGrade::kGood, day - 5);  // due day - 4
  progress.Grade({9, false}, PracticeGrade::kGood, day - 3);  // due day - 2
  progress.Grade({1, false}, PracticeGrade::kAgain, day);     // due today, asked today
  // Three are due: cards 2 and 9 are overdue, and card 1 comes due today.
  EXPECT_EQ(progress.Due(PracticeCards::kMajor, PracticeSides::kBoth, day), 3);
  // Card 2 comes first, being due longest (since day - 4, against day - 2 for card 9).
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kUpright, day),
            (PracticeQuestion{2, false}));
  progress.Grade({2, false}, PracticeGrade::kGood, day);
  progress.Grade({9, false}, PracticeGrade::kGood, day);
  // "Again" today waits while there is a question never asked...
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kUpright, day),
            (PracticeQuestion{3, false}));
  // ...and comes back once there is none.
  for (int card = 3; card <= 22; ++card) progress.Grade({card, false}, PracticeGrade::kGood, day);
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kUpright, day),
            (PracticeQuestion{1, false}));
  progress.Grade({1, false}, PracticeGrade::kGood, day);
  // Every upright major card has been answered today and none is due again until tomorrow.
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kUpright, day), std::nullopt);
  // The next day brings back those of box 1 (3 to 22 but 9, in box 3 now); box 2 (1, 2) waits.
  EXPECT_EQ(progress.Due(PracticeCards::kMajor, PracticeSides::kUpright, day + 1), 19);
  EXPECT_EQ(progress.Next(PracticeCards::kMajor, PracticeSides::kUpright, day + 1)->card, 3);
}

TEST(PracticeScheduleTest, ProgressIsKeptInAFileAndADamagedLineCostsOnlyItself) {
  test::TempFolder folder;
  const std::string path = folder.Path("notes/practice.txt");
  // The file is not there yet, so progress starts empty.
  PracticeProgress progress = ReadPracticeProgress(path);
  progress.Grade({5, true}, PracticeGrade::kEasy, 100);
  progress.Grade({70, false}, PracticeGrade::kAgain, 101);
  SavePracticeProgress(path, progress);
  // Each line holds card, side, box, due day, day last answered, and answer count. Easy on day 100
  // gives box 2 due day 103, and Again on day 101 gives box 1 due day 101.
  EXPECT_EQ(folder.Read("notes/practice.txt"),
            "5 reversed 2 103 100 1\r\n70 normal 1 101 101 1\r\n");
  // The broken lines are a box of 9, a line with no fields, card 0, an unknown side "sideways",
  // and a due day that is no number. Each is dropped alone.
  folder.Write("notes/practice.txt",
               "5 reversed 2 103 100 1\r\n70 normal 9 1 1 1\r\nabc\r\n0 normal 1 1 1 1\r\n"
               "7 sideways 1 1 1 1\r\n8 normal 1 x 1 1\r\n12 normal 3 150 140 4\r\n");
  const PracticeProgress read = ReadPracticeProgress(path);
  EXPECT_EQ(read.ToLines(), (Lines{"5 reversed 2 103 100 1", "12 normal 3 150 140 4"}));
}

TEST(ReadingDaysTest, DaysStreaksAndTodaysDailyCard) {
  const std::set<std::string> daily = {"Card of the Day", "Карта дня"};
  const std::vector<JournalEntry> entries = {
      JournalEntryOf("1", Reading("Card of the Day", "2026-12-09, 08-00", {{3, "normal"}}), 0),
      JournalEntryOf("2", Reading("Карта дня", "2026-12-10", {{4, "normal"}}), 0),
      JournalEntryOf("3", Reading("Cross", "2026-12-10", {{5, "normal"}}), 0),
      JournalEntryOf("4", Reading("Card of the Day", "2026-12-11", {{6, "normal"}}), 0),
      JournalEntryOf("5", Reading("Cross", "2026-12-12", {{7, "normal"}}), 0),
      JournalEntryOf("6", Reading("Card of the Day", "2026-12-13, 07-00", {{8, "normal"}}), 0),
      JournalEntryOf("7", Reading("Card of the Day", "2026-12-13, 09-00", {{9, "reversed"}}), 0),
      JournalEntryOf("8", Reading("Card of the Day", "1969-12-31, 23-59", {{9, "reversed"}}), 0),
      JournalEntryOf("bad", {"no reading"}, 0),
  };
  const auto days = ReadingDays(entries, daily);
  const std::int64_t today = DayNumber(2026, 12, 13);
  // Entries 1 and 2 share 2026-12-10, one in a daily spread.
  EXPECT_EQ(days.at(today - 3).readings, (std::vector<std::size_t>{1, 2}));
  EXPECT_TRUE(days.at(today - 3).daily);
  EXPECT_FALSE(days.at(today - 1).daily);
  // The day of a minute before 1970 comes out negative, not zero.
  EXPECT_TRUE(days.contains(-1));  // the last minute of 1969 is a day of 1969
  EXPECT_EQ(DayNumber(1969, 12, 31), -1);

  struct Case {
    std::int64_t today;
    int current, longest;
  };
  // The 12th had only a Cross reading, which breaks the run of daily cards (9th, 10th and 11th)
  // from the 13th.
  const Case cases[] = {
      {today, 1, 3},      // the 12th had no daily card
      {today + 1, 1, 3},  // tomorrow not drawn yet: the run goes on until the day is over
      {today + 2, 0, 3},
      {today - 2, 3, 3},  // the 9th to the 11th
  };
  for (const Case& c : cases) {
    const Streaks streaks = DailyStreaks(days, c.today);
    EXPECT_EQ(streaks.current, c.current) << c.today - today;
    EXPECT_EQ(streaks.longest, c.longest) << c.today - today;
  }
  // Entries 5 and 6 are both daily cards on the 13th, and index 6 is the one given.
  EXPECT_EQ(TodaysDailyCard(entries, daily, today), std::optional<std::size_t>(6));
  // The 12th has only a Cross reading, which is not a daily spread.
  EXPECT_EQ(TodaysDailyCard(entries, daily, today - 1), std::nullopt);  // only another reading
  EXPECT_EQ(TodaysDailyCard(entries, daily, today - 3), std::optional<std::size_t>(1));
}

TEST(ReadingDaysTest, TheDailySpreadOfTheLanguageInUse) {
  test::TempFolder app;
  app.Write("spreads/Card of the Day.srml", "en");
  app.Write("languages/ru/spread-names.txt",
            "Celtic Cross=Кельтский крест\r\nCard of the Day=Карта дня\r\n");
  app.Write("languages/ru/spreads/Карта дня.srml", "ru");
  app.Write("languages/de/spread-names.txt", "Card of the Day=Tageskarte\r\n");
  app.Write("languages/fr/spread-names.txt", "Celtic Cross=Croix celtique\r\n");
  // Besides the English name, the names are taken from the language files that translate "Card of
  // the Day"; French gives no such name.
  EXPECT_EQ(DailySpreadNames(app.Root()),
            (std::set<std::string>{"Card of the Day", "Карта дня", "Tageskarte"}));
  EXPECT_EQ(DailySpreadFile(app.Root(), "en"), app.Path("spreads/Card of the Day.srml"));
  // For Russian, with no file in spreads/, the language's own spread file is taken.
  EXPECT_EQ(DailySpreadFile(app.Root(), "ru"), app.Path("languages/ru/spreads/Карта дня.srml"));
  app.Write("spreads/Карта дня.srml", "ru, the user's");
  // A file in spreads/ under the translated name comes before the language folder's one.
  EXPECT_EQ(DailySpreadFile(app.Root(), "ru"), app.Path("spreads/Карта дня.srml"));
  // German has no Tageskarte file, so the English file is used.
  EXPECT_EQ(DailySpreadFile(app.Root(), "de"), app.Path("spreads/Card of the Day.srml"));
  std::filesystem::remove(app.Path("spreads/Card of the Day.srml"));
  // With the English file gone and no French file, no daily spread is found.
  EXPECT_THROW(DailySpreadFile(app.Root(), "fr"), AppError);

  app.Write("database/Day.srml", "x");
  app.Write("database/Day (2).srml", "x");
  // "Day" and "Day (2)" are taken, so the first free name is "Day (3)". A free name comes back as
  // it is.
  EXPECT_EQ(FreeEntryName(app.Path("database/"), "Day"), "Day (3)");
  EXPECT_EQ(FreeEntryName(app.Path("database/"), "Night"), "Night");
}

}  // namespace
}  // namespace sibylon
