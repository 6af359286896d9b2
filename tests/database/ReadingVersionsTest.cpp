// Two versions of one reading that a sync tool kept, merged: what each machine added stays.

#include <gtest/gtest.h>

#include <algorithm>

#include "database/ReadingVersions.h"
#include "srml/ReadingAdditions.h"
#include "srml/SectionWriter.h"

namespace sibylon {
namespace {

constexpr std::size_t kReadingLines = 19;  // the lines of Reading() before the additions

Lines Reading(const Lines& added) {
  Lines lines = {"[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]",
                 "[SPREAD]",
                 "One Card",
                 "[/SPREAD]",
                 "[PERSON]",
                 "Anna",
                 "[/PERSON]",
                 "[DATETIME]",
                 "2026-12-12, 10-00",
                 "[/DATETIME]",
                 "[CARDS]",
                 "1",
                 "[/CARDS]",
                 "[FORTUNE]",
                 "16",
                 "[/FORTUNE]",
                 "[MIRRORS]",
                 "reversed",
                 "[/MIRRORS]"};
  lines.insert(lines.end(), added.begin(), added.end());
  lines.push_back("[/SRML]");
  return lines;
}

Lines Note(const std::string& id, const std::string& text) {
  return {"[NOTE ID=\"" + id + "\"]", "2026-12-12 10:00:00", text, "[/NOTE ID=\"" + id + "\"]"};
}

Lines Extra(const std::string& id, const std::string& card) {
  return {"[EXTRA ID=\"" + id + "\"]", card, "normal", "clarifier", "[/EXTRA ID=\"" + id + "\"]"};
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::vector<std::string> NoteTexts(const ReadingAdditions& added) {
  std::vector<std::string> texts;
  for (const ReadingNote& note : added.notes) texts.push_back(note.text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

using Strings = std::vector<std::string>;

// What each machine added while apart, and what the merged reading holds.
TEST(ReadingVersionsTest, WhatEitherMachineAddedIsKept) {
  struct Case {
    const char* what;
    Lines file_added;
    Lines copy_added;
    Strings notes;  // sorted
    Strings tags;
    Outcome outcome;
    Strings photos;
    std::size_t extra_cards;
  };
  const std::vector<Case> cases = {
      {"a note on each side, tags on both, an outcome on the copy's only",
       Join({Note("a1", "Seen on A."), {"[TAGS]", "work", "[/TAGS]"}}),
       Join({Note("b1", "Seen on B."),
             {"[TAGS]", "love", "work", "[/TAGS]"},
             {"[OUTCOME]", "came true", "[/OUTCOME]"}}),
       {"Seen on A.", "Seen on B."},
       {"work", "love"},
       Outcome::kCameTrue,
       {},
       0},
      {"one note edited on both sides: both texts kept",
       Note("n1", "Edited on A."),
       Note("n1", "Edited on B."),
       {"Edited on A.", "Edited on B."},
       {},
       Outcome::kOpen,
       {},
       0},
      {"the same note on both sides: once",
       Note("n1", "Same."),
       Note("n1", "Same."),
       {"Same."},
       {},
       Outcome::kOpen,
       {},
       0},
      {"an outcome on both sides: the file's, the copy's in a note",
       {"[OUTCOME]", "did not", "[/OUTCOME]"},
       {"[OUTCOME]", "came true", "[/OUTCOME]"},
       {"Outcome on the other machine: came true"},
       {},
       Outcome::kDidNot,
       {},
       0},
      {"photos and extra cards only the copy has",
       Join({{"[PHOTOS]", "a.jpg", "[/PHOTOS]"}, Extra("x1", "3")}),
       Join({{"[PHOTOS]", "b.jpg", "a.jpg", "[/PHOTOS]"}, Extra("x1", "3"), Extra("x2", "7")}),
       {},
       {},
       Outcome::kOpen,
       {"a.jpg", "b.jpg"},
       2},
      {"the file has nothing added, the copy a note",
       {},
       Note("b1", "Only on B."),
       {"Only on B."},
       {},
       Outcome::kOpen,
       {},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines file = Reading(c.file_added);
    const Lines copy = Reading(c.copy_added);
    const Lines merged = MergeReadingVersions(file, copy);
    const ReadingAdditions added = ReadAdditions(merged);
    EXPECT_EQ(NoteTexts(added), c.notes);
    EXPECT_EQ(added.tags, c.tags);
    EXPECT_EQ(added.outcome, c.outcome);
    EXPECT_EQ(added.photos, c.photos);
    EXPECT_EQ(added.extra_cards.size(), c.extra_cards);
    // Every note keeps an id of its own.
    for (std::size_t i = 0; i < added.notes.size(); ++i) {
      for (std::size_t j = i + 1; j < added.notes.size(); ++j) {
        EXPECT_NE(added.notes[i].id, added.notes[j].id);
      }
    }
    // The reading itself is the file's, line for line, and ends as a document does.
    ASSERT_GE(merged.size(), kReadingLines + 1);
    EXPECT_TRUE(std::equal(file.begin(), file.begin() + kReadingLines, merged.begin()));
    EXPECT_EQ(merged.back(), "[/SRML]");
  }
}

// A copy's photo line that is a path, not a name, is not taken into the file (where the sync tool
// would send it on); a copy that adds nothing else adds nothing.
TEST(ReadingVersionsTest, PathsInTheCopysPhotosAreNotTaken) {
  const Lines file = Reading({"[PHOTOS]", "a.jpg", "[/PHOTOS]"});
  const Lines copy =
      Reading({"[PHOTOS]", "a.jpg", "../../private.jpg", "/etc/x.png", "..", "[/PHOTOS]"});
  EXPECT_FALSE(CopyAddsToReading(file, copy));
  const Lines merged =
      MergeReadingVersions(file, Reading({"[PHOTOS]", "../x.jpg", "b.jpg", "[/PHOTOS]"}));
  EXPECT_EQ(SectionIfAny(merged, "PHOTOS"), (Lines{"a.jpg", "b.jpg"}));
}

// The same two versions merge to the same lines on every machine, and merging the result with the
// copy again adds nothing (a second resolve writes nothing new).
TEST(ReadingVersionsTest, TheMergeIsAFunctionOfTheTwoVersionsAndSettles) {
  const Lines file = Reading(Join({Note("n1", "Edited on A."), {"[TAGS]", "work", "[/TAGS]"}}));
  const Lines copy = Reading(Join({Note("n1", "Edited on B."), {"[TAGS]", "love", "[/TAGS]"}}));
  const Lines merged = MergeReadingVersions(file, copy);
  EXPECT_EQ(merged, MergeReadingVersions(file, copy));
  EXPECT_EQ(MergeReadingVersions(merged, copy), merged);
  EXPECT_EQ(MergeReadingVersions(merged, file), merged);
  EXPECT_FALSE(CopyAddsToReading(merged, copy));
  EXPECT_TRUE(CopyAddsToReading(file, copy));
  // A copy with nothing of its own (the engine also copies unchanged bytes on a mode change).
  EXPECT_FALSE(CopyAddsToReading(file, file));
  EXPECT_FALSE(CopyAddsToReading(copy, Reading({})));
}

// Where both versions hold a value of their own, the file's stays and a note records the copy's,
// so that nothing either machine wrote is lost; the same value on both sides, or a value on one
// side only, needs no note.
TEST(ReadingVersionsTest, AValueEachSideSetKeepsTheFilesAndNotesTheCopys) {
  struct Case {
    const char* what;
    Lines file_added;
    Lines copy_added;
    Strings notes;  // sorted
  };
  const std::vector<Case> cases = {
      {"outcomes",
       {"[OUTCOME]", "came true", "[/OUTCOME]"},
       {"[OUTCOME]", "did not", "[/OUTCOME]"},
       {"Outcome on the other machine: did not"}},
      {"ratings and moods",
       Join({{"[RATING]", "5", "[/RATING]"}, {"[MOOD]", "calm", "[/MOOD]"}}),
       Join({{"[RATING]", "2", "[/RATING]"}, {"[MOOD]", "\\[uneasy]", "[/MOOD]"}}),
       {"Mood on the other machine: [uneasy]", "Rating on the other machine: 2"}},
      {"corrections of the person and of the question",
       Join({{"[CORRECTION OF=\"PERSON\"]", "Anna K.", "[/CORRECTION OF=\"PERSON\"]"},
             {"[CORRECTION OF=\"QUESTION\"]", "Stay?", "[/CORRECTION OF=\"QUESTION\"]"}}),
       Join({{"[CORRECTION OF=\"PERSON\"]", "Anna M.", "[/CORRECTION OF=\"PERSON\"]"},
             {"[CORRECTION OF=\"QUESTION\"]", "Go?", "Or wait?", "[/CORRECTION OF=\"QUESTION\"]"}}),
       {"Person on the other machine: Anna M.", "Question on the other machine:\nGo?\nOr wait?"}},
      {"the same outcome on both sides",
       {"[OUTCOME]", "partly", "[/OUTCOME]"},
       {"[OUTCOME]", "partly", "[/OUTCOME]"},
       {}},
      {"an outcome on the file's side only", {"[OUTCOME]", "partly", "[/OUTCOME]"}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Lines file = Reading(c.file_added);
    const Lines copy = Reading(c.copy_added);
    const Lines merged = MergeReadingVersions(file, copy);
    const ReadingAdditions kept = ReadAdditions(merged);
    const ReadingAdditions before = ReadAdditions(file);
    EXPECT_EQ(NoteTexts(kept), c.notes);
    // The file's values stay as they were.
    EXPECT_EQ(kept.outcome, before.outcome);
    EXPECT_EQ(kept.rating, before.rating);
    EXPECT_EQ(kept.mood, before.mood);
    EXPECT_EQ(kept.person, before.person);
    EXPECT_EQ(kept.question, before.question);
    // A note of the merge is dated from the versions themselves (here the reading's time), and
    // merging again notes nothing twice.
    for (const ReadingNote& note : kept.notes) EXPECT_EQ(note.time, "2026-12-12 10:00:00");
    EXPECT_EQ(MergeReadingVersions(merged, copy), merged);
    EXPECT_EQ(MergeReadingVersions(merged, file), merged);
    EXPECT_EQ(CopyAddsToReading(file, copy), !c.notes.empty());
  }
}

// Merged the other way round, the other value is the one noted.
TEST(ReadingVersionsTest, TheNoteNamesTheVersionNotKept) {
  const Lines a =
      Reading(Join({Note("a1", "Seen on A."), {"[OUTCOME]", "came true", "[/OUTCOME]"}}));
  const Lines b = Reading({"[OUTCOME]", "did not", "[/OUTCOME]"});
  const ReadingAdditions kept_a = ReadAdditions(MergeReadingVersions(a, b));
  const ReadingAdditions kept_b = ReadAdditions(MergeReadingVersions(b, a));
  EXPECT_EQ(kept_a.outcome, Outcome::kCameTrue);
  EXPECT_EQ(kept_b.outcome, Outcome::kDidNot);
  EXPECT_EQ(NoteTexts(kept_a), (Strings{"Outcome on the other machine: did not", "Seen on A."}));
  EXPECT_EQ(NoteTexts(kept_b), (Strings{"Outcome on the other machine: came true", "Seen on A."}));
}

}  // namespace
}  // namespace sibylon
