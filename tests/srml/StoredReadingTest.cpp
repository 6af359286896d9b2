#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "base/FileBytes.h"
#include "reading/RenderReading.h"
#include "srml/SectionReader.h"
#include "srml/StoredReading.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

const std::string kReading = SIBYLON_GOLDEN "/saved-reading/three-positions/reading.srml";
const char* const kSpecified[] = {"SPREAD",  "PERSON",      "DATETIME", "QUESTION",
                                  "CARDS",   "DESCRIPTION", "MEANINGS", "POSITIONS",
                                  "FORTUNE", "MIRRORS",     "COMMENTS"};

// What a reader of the specified layout takes from a document: every specified section, and the
// page the renderer makes of it.
std::vector<Lines> SpecifiedView(const Lines& document) {
  std::vector<Lines> view;
  for (const char* name : kSpecified) view.push_back(SectionReader(document, name));
  static const std::vector<std::string> titles(79, "title");
  RenderInputs inputs;
  inputs.reading = &document;
  inputs.titles = &titles;
  inputs.deck_folder = "/deck/";
  inputs.options.meanings = inputs.options.question = inputs.options.name = true;
  inputs.descriptions = [](const std::string& name) { return Lines{name}; };
  view.push_back(RenderReading(inputs).page);
  return view;
}

class StoredReadingTest : public ::testing::Test {
 protected:
  StoredReadingTest() {
    folder_.Write("a.srml", ReadFileBytes(kReading));
    reading_ = StoredReading::Read(path_);
  }

  // Changes the file as another program would, behind the reading's back.
  void ChangeElsewhere(const SectionChange& change) {
    StoredReading other = StoredReading::Read(path_);
    other.Apply(change);
  }

  test::TempFolder folder_;
  const std::string path_ = folder_.Path("a.srml");
  StoredReading reading_;
};

// Everything the user adds goes after the specified sections, and whatever it holds, a reader of
// the specified layout reads the document as before; taking it all away gives the file back byte
// for byte.
TEST_F(StoredReadingTest, AdditionsNeverTouchWhatTheSpecifiedLayoutReads) {
  const std::string original = folder_.Read("a.srml");
  const std::vector<Lines> before = SpecifiedView(reading_.Document());
  // Texts that would be tags of the specified layout if they were written as they are.
  const std::string hostile = "[CARDS]\n[/FORTUNE]\n\\[MIRRORS]\n[/SRML]\n\nlast";
  const struct {
    const char* what;
    std::function<SectionChange(const StoredReading&)> change;
  } edits[] = {
      {"note", [&](const StoredReading& r) { return r.AddNote(hostile, "2024-06-05 14:30:00"); }},
      {"outcome", [](const StoredReading& r) { return r.SetOutcome(Outcome::kPartly); }},
      {"rating", [](const StoredReading& r) { return r.SetRating(4); }},
      {"mood", [](const StoredReading& r) { return r.SetMood("[QUESTION]"); }},
      {"tags",
       [](const StoredReading& r) {
         return r.SetTags({"[/CARDS]", "work"});
       }},
      {"favourite", [](const StoredReading& r) { return r.SetFavourite(true); }},
      {"photo", [](const StoredReading& r) { return r.AddPhoto("[table].jpg"); }},
      {"extra card",
       [](const StoredReading& r) {
         return r.AddExtraCard({"", 16, "reversed", "[SPREAD]"});
       }},
      {"deck", [](const StoredReading& r) { return r.SetDeck("Rider"); }},
      {"person", [](const StoredReading& r) { return r.CorrectPerson("[PERSON]"); }},
      {"question", [](const StoredReading& r) { return r.CorrectQuestion("[QUESTION]\nnew"); }},
  };
  std::vector<SectionChange> made;
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    made.push_back(edit.change(reading_));
    reading_.Apply(made.back());
    EXPECT_EQ(reading_.Bytes(), folder_.Read("a.srml"));
    EXPECT_EQ(SpecifiedView(reading_.Document()), before);
    // The specified lines stand first, unchanged, and the document still ends its own way.
    const Lines original_lines = SplitLines(original);
    EXPECT_TRUE(
        std::equal(original_lines.begin(), original_lines.end() - 1, reading_.Document().begin()));
    EXPECT_EQ(reading_.Document().back(), "[/SRML]");
  }

  const ReadingAdditions& added = reading_.Additions();
  ASSERT_EQ(added.notes.size(), 1u);
  EXPECT_EQ(added.notes[0].text, hostile);
  EXPECT_EQ(added.notes[0].time, "2024-06-05 14:30:00");
  EXPECT_EQ(added.outcome, Outcome::kPartly);
  EXPECT_EQ(added.rating, 4);
  EXPECT_EQ(added.mood, "[QUESTION]");
  EXPECT_EQ(added.tags, (std::vector<std::string>{"[/CARDS]", "work"}));
  EXPECT_TRUE(added.favourite);
  EXPECT_EQ(added.photos, std::vector<std::string>{"[table].jpg"});
  ASSERT_EQ(added.extra_cards.size(), 1u);
  EXPECT_EQ(added.extra_cards[0].card, 16);
  EXPECT_EQ(added.extra_cards[0].label, "[SPREAD]");
  EXPECT_EQ(added.deck, "Rider");
  EXPECT_EQ(reading_.Person(), "[PERSON]");
  EXPECT_EQ(reading_.Question(), "[QUESTION]\nnew");
  // Read back from the file as it is, the additions are the same.
  EXPECT_EQ(StoredReading::Read(path_).Additions(), added);

  for (auto it = made.rbegin(); it != made.rend(); ++it) reading_.Apply(Reversed(*it));
  EXPECT_EQ(folder_.Read("a.srml"), original);
}

// The page shows the person and the question as corrected; the file keeps the dealt ones, and a
// correction back to what was dealt is no correction.
TEST_F(StoredReadingTest, CorrectionsShowOnThePageAndLeaveTheDealtLines) {
  reading_.Apply(reading_.CorrectPerson("  Anna Petrowa "));
  reading_.Apply(reading_.CorrectQuestion("Which road?\n\nWhen?\n"));
  EXPECT_EQ(SectionReader(reading_.ShownDocument(), "PERSON"), Lines{"Anna Petrowa"});
  EXPECT_EQ(SectionReader(reading_.ShownDocument(), "QUESTION"),
            (Lines{"Which road?<br />", "<br />", "When?<br />"}));
  EXPECT_EQ(SectionReader(reading_.Document(), "PERSON"), Lines{"Anna Petrova"});
  EXPECT_EQ(reading_.DealtQuestion(), "Which road is mine?\nAnd when?");

  reading_.Apply(reading_.CorrectPerson("Anna Petrova"));
  reading_.Apply(reading_.CorrectQuestion("Which road is mine?\nAnd when?"));
  EXPECT_EQ(folder_.Read("a.srml"), ReadFileBytes(kReading));
}

// Before writing, the file is read again: what changed elsewhere stays, and the edit goes into the
// new content. Notes are merged by their ids; two changes of one note, or of one value, keep both.
TEST_F(StoredReadingTest, AChangeMadeElsewhereIsNeverWrittenOver) {
  reading_.Apply(reading_.AddNote("first", "2024-01-01 10:00:00"));
  reading_.Apply(reading_.SetTags({"work", "love"}));
  reading_.Apply(reading_.SetOutcome(Outcome::kPartly));
  const std::string first_id = reading_.Additions().notes[0].id;
  const StoredReading seen = reading_;  // what this window shows from now on

  StoredReading elsewhere = StoredReading::Read(path_);
  elsewhere.Apply(elsewhere.AddNote("from the laptop", "2024-01-02 09:00:00"));
  elsewhere.Apply(elsewhere.EditNote(first_id, "first, edited on the laptop"));
  elsewhere.Apply(elsewhere.SetTags({"work", "health"}));
  elsewhere.Apply(elsewhere.SetOutcome(Outcome::kCameTrue));
  elsewhere.Apply(elsewhere.SetMood("calm"));

  // Here: a note of its own, the first note edited too, a tag removed, the outcome set.
  reading_ = seen;
  EXPECT_EQ(reading_.Apply(reading_.AddNote("from the desk", "2024-01-03 08:00:00")).conflict,
            EditConflict::kNone);
  EXPECT_EQ(reading_.Additions().notes.size(), 3u);
  reading_ = StoredReading(seen);
  const EditResult edited = reading_.Apply(seen.EditNote(first_id, "first, edited at the desk"));
  EXPECT_TRUE(edited.changed_elsewhere);
  EXPECT_EQ(edited.conflict, EditConflict::kBothKept);
  EXPECT_EQ(reading_.Apply(seen.SetTags({"work"})).conflict, EditConflict::kNone);
  const EditResult outcome = reading_.Apply(seen.SetOutcome(Outcome::kDidNot), "Outcome");
  EXPECT_EQ(outcome.conflict, EditConflict::kTheirsNoted);

  const ReadingAdditions now = StoredReading::Read(path_).Additions();
  EXPECT_EQ(now, reading_.Additions());
  std::vector<std::string> notes;
  for (const ReadingNote& note : now.notes) notes.push_back(note.text);
  // The note edited on both sides is kept twice (ours under a new id, with the note's time), and
  // the other side's outcome in a note of its own.
  EXPECT_EQ(notes,
            (std::vector<std::string>{"first, edited on the laptop", "first, edited at the desk",
                                      "from the laptop", "from the desk", "Outcome: came true"}));
  EXPECT_EQ(now.tags, (std::vector<std::string>{"work", "health"})) << "a set merges both sides";
  EXPECT_EQ(now.outcome, Outcome::kDidNot);
  EXPECT_EQ(now.mood, "calm");
  // The specified sections are still those of the deal.
  EXPECT_EQ(SpecifiedView(StoredReading::Read(path_).Document()),
            SpecifiedView(ReadLinesFile(kReading)));
}

TEST_F(StoredReadingTest, ARemovalMeetsAnEditElsewhereAndTheEditStays) {
  reading_.Apply(reading_.AddNote("keep me", "2024-01-01 10:00:00"));
  const std::string id = reading_.Additions().notes[0].id;
  const StoredReading seen = reading_;
  ChangeElsewhere(StoredReading::Read(path_).EditNote(id, "keep me, edited"));
  const EditResult removed = reading_.Apply(seen.RemoveNote(id));
  EXPECT_EQ(removed.conflict, EditConflict::kTheirsKept);
  ASSERT_EQ(reading_.Additions().notes.size(), 1u);
  EXPECT_EQ(reading_.Additions().notes[0].text, "keep me, edited");

  // A note removed elsewhere and edited here comes back with the edit.
  ChangeElsewhere(StoredReading::Read(path_).RemoveNote(id));
  reading_ = seen;
  reading_.Apply(seen.EditNote(id, "still wanted"));
  ASSERT_EQ(reading_.Additions().notes.size(), 1u);
  EXPECT_EQ(reading_.Additions().notes[0].text, "still wanted");
}

// A file that is gone is not made again by an edit, and nothing is written where nothing changes.
TEST_F(StoredReadingTest, AGoneFileFailsAndANoChangeWritesNothing) {
  const SectionChange change = reading_.SetMood("calm");
  reading_.Apply(change);
  const std::string bytes = folder_.Read("a.srml");
  reading_.Apply(change);  // already so
  EXPECT_EQ(folder_.Read("a.srml"), bytes);
  std::remove(path_.c_str());
  EXPECT_EQ(test::ErrorOf([&] { reading_.Apply(reading_.SetMood("sad")); }),
            CannotOpenFile(path_, ENOENT).what());
  EXPECT_EQ(reading_.Additions().mood, "calm");
}

// What a sync partner can put under a reading's name: a FIFO (an edit or a load would wait on it
// for ever) or a file larger than any reading is refused at once, and nothing is written.
TEST_F(StoredReadingTest, AFifoOrAHugeFileUnderItsNameIsRefused) {
  std::remove(path_.c_str());
  ASSERT_EQ(::mkfifo(path_.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorOf([&] { StoredReading::Read(path_); }),
            CannotOpenFile(path_, EINVAL).what());
  EXPECT_EQ(test::ErrorOf([&] { reading_.Apply(reading_.SetMood("sad")); }),
            CannotOpenFile(path_, EINVAL).what());
  std::remove(path_.c_str());
  folder_.Write("a.srml", "");
  ASSERT_EQ(::truncate(path_.c_str(), kMaxReadingFileBytes + 1), 0);  // sparse
  const std::string too_large =
      TooLargeToRead(path_, kMaxReadingFileBytes + 1, kMaxReadingFileBytes).what();
  EXPECT_EQ(test::ErrorOf([&] { StoredReading::Read(path_); }), too_large);
  EXPECT_EQ(test::ErrorOf([&] { reading_.Apply(reading_.SetMood("sad")); }), too_large);
  EXPECT_EQ(std::filesystem::file_size(path_), kMaxReadingFileBytes + 1);
}

// A note closed by "[/NOTE]", as another program may close it, is the note that is open: it is
// read, edited and removed as one closed by its whole tag, and the sections after it stay.
TEST_F(StoredReadingTest, ANoteClosedWithoutItsIdIsTheNoteThatIsOpen) {
  std::string bytes = folder_.Read("a.srml");
  const std::size_t end = bytes.rfind("[/SRML]");
  ASSERT_NE(end, std::string::npos);
  bytes.insert(end,
               "[NOTE ID=\"a\"]\r\n2024-01-01 10:00:00\r\nfirst\r\n[/NOTE]\r\n"
               "[MOOD]\r\ncalm\r\n[/MOOD]\r\n"
               "[NOTE ID=\"b\"]\r\n2024-01-02 10:00:00\r\nsecond\r\n[/NOTE ID=\"b\"]\r\n");
  folder_.Write("a.srml", bytes);
  reading_ = StoredReading::Read(path_);
  const auto texts = [](const StoredReading& reading) {
    std::vector<std::string> texts;
    for (const ReadingNote& note : reading.Additions().notes)
      texts.push_back(note.id + " " + note.text);
    return texts;
  };
  EXPECT_EQ(texts(reading_), (std::vector<std::string>{"a first", "b second"}));
  EXPECT_EQ(reading_.Additions().mood, "calm");

  reading_.Apply(reading_.EditNote("a", "first, edited"));
  EXPECT_EQ(texts(StoredReading::Read(path_)),
            (std::vector<std::string>{"a first, edited", "b second"}));
  reading_.Apply(reading_.RemoveNote("a"));
  const StoredReading read = StoredReading::Read(path_);
  EXPECT_EQ(texts(read), (std::vector<std::string>{"b second"}));
  EXPECT_EQ(read.Additions().mood, "calm");
  EXPECT_EQ(folder_.Read("a.srml").find("NOTE ID=\"a\""), std::string::npos);
}

// The sections as other programs may leave them: a line-end style of their own, a section not
// closed, one written twice, values the program never writes.
TEST(ReadingAdditionsTest, WhatCannotBeReadIsPassedOver) {
  const Lines lines = SplitLines(
      "[SRML]\n[CARDS]\n1\n[/CARDS]\n"
      "[MOOD]\nfirst\n[/MOOD]\n[MOOD]\nsecond\n[/MOOD]\n"
      "[RATING]\n9\n[/RATING]\n[OUTCOME]\nmaybe\n[/OUTCOME]\n"
      "[EXTRA ID=\"x\"]\n80\nnormal\nlabel\n[/EXTRA ID=\"x\"]\n"
      "[EXTRA ID=\"bad id!\"]\n3\nnormal\nlabel\n[/EXTRA ID=\"bad id!\"]\n"
      "[NOTE ID=\"n1\"]\n2024-01-01 10:00:00\n\\[a]\n\\\\b\n[/NOTE ID=\"n1\"]\n"
      "[TAGS]\nopen\n[/SRML]\n");
  const ReadingAdditions added = ReadAdditions(lines);
  EXPECT_EQ(added.mood, "second");
  EXPECT_EQ(added.rating, 0);
  EXPECT_EQ(added.outcome, Outcome::kOpen);
  EXPECT_TRUE(added.extra_cards.empty());
  EXPECT_TRUE(added.tags.empty());
  ASSERT_EQ(added.notes.size(), 1u);
  EXPECT_EQ(added.notes[0].text, "[a]\n\\b");
}

// Which lines close a note: its whole end tag or "[/NOTE]"; the end tag of another note, a
// "[/NOTE]" after a line that begins with "[", or one closing an extra card close nothing.
TEST(ReadingAdditionsTest, ANoteClosesWithItsEndTagOrWithoutItsId) {
  struct Case {
    const char* document;
    std::size_t notes;
    std::size_t extra_cards;
  };
  const Case cases[] = {
      {"[NOTE ID=\"n\"]\n2024-01-01 10:00:00\ntext\n[/NOTE ID=\"n\"]\n", 1, 0},
      {"[NOTE ID=\"n\"]\n2024-01-01 10:00:00\ntext\n[/NOTE]\n", 1, 0},
      {"[NOTE ID=\"n\"]\n[/NOTE]\n", 1, 0},
      {"[NOTE ID=\"n\"]\n2024-01-01 10:00:00\n[/NOTE ID=\"m\"]\n", 0, 0},
      {"[NOTE ID=\"n\"]\n2024-01-01 10:00:00\n[MOOD]\n[/NOTE]\n", 0, 0},
      {"[NOTE ID=\"n\"]\n2024-01-01 10:00:00\n[/NOTE ]\n", 0, 0},
      {"[NOTE ID=\"bad id\"]\n2024-01-01 10:00:00\n[/NOTE]\n", 0, 0},
      {"[EXTRA ID=\"x\"]\n3\nnormal\nlabel\n[/NOTE]\n", 0, 0},
      {"[EXTRA ID=\"x\"]\n3\nnormal\nlabel\n[/EXTRA ID=\"x\"]\n", 0, 1},
      {"[NOTE ID=\"n\"]\nx\n[/NOTE]\n[NOTE ID=\"m\"]\ny\n[/NOTE]\n[/NOTE]\n", 2, 0},
  };
  for (const Case& c : cases) {
    const ReadingAdditions added = ReadAdditions(SplitLines(c.document));
    EXPECT_EQ(added.notes.size(), c.notes) << c.document;
    EXPECT_EQ(added.extra_cards.size(), c.extra_cards) << c.document;
  }
  const Lines document = SplitLines("[NOTE ID=\"n\"]\nx\n[/NOTE]\n[NOTE ID=\"m\"]\ny\n[MOOD]\n");
  const SectionPlace closed = AddedSectionPlace(document, NoteSection("n"));
  EXPECT_EQ(closed.start, 0);
  EXPECT_EQ(closed.end, 2);
  EXPECT_EQ(AddedSectionPlace(document, NoteSection("m")).end, -1);  // not closed
  EXPECT_EQ(AddedSectionPlace(document, "MOOD").end, -1);
}

TEST(ReadingAdditionsTest, TagsAreTrimmedAndOnceEach) {
  EXPECT_EQ(SplitTags(" work, Love ,,love, health\n,work "),
            (std::vector<std::string>{"work", "Love", "health"}));
  EXPECT_EQ(JoinTags({"a", "b"}), "a, b");
  EXPECT_NE(NewAdditionId(), NewAdditionId());
}

// Notes of one time stand in the order they were made, also when made within one millisecond
// (a note edited on two machines is kept twice with the note's time).
TEST(ReadingAdditionsTest, IdsMadeInARowSortInTheOrderMade) {
  std::vector<std::string> ids;
  for (int i = 0; i < 2000; ++i) ids.push_back(NewAdditionId());
  Lines lines;
  for (const std::string& id : ids) {
    lines.push_back("[" + NoteSection(id) + "]");
    for (const std::string& line : NoteContent({id, "2024-01-01 10:00:00", id})) {
      lines.push_back(line);
    }
    lines.push_back("[/" + NoteSection(id) + "]");
  }
  std::vector<std::string> read;
  for (const ReadingNote& note : ReadAdditions(lines).notes) read.push_back(note.text);
  EXPECT_EQ(read, ids);
}

TEST(SectionWriterTest, SetsMergeEachSidesAdditionsAndRemovals) {
  EXPECT_EQ(MergeSets(Lines{"a", "b"}, Lines{"a", "c"}, Lines{"a", "b", "d"}),
            (Lines{"a", "d", "c"}));
  EXPECT_EQ(MergeSets(std::nullopt, Lines{"x"}, std::nullopt), Lines{"x"});
  EXPECT_EQ(MergeSets(Lines{"x"}, std::nullopt, Lines{"x", "y"}), Lines{"y"});
  Lines document = {"[SRML]", "[A]", "1", "[/A]", "[/SRML]", "after"};
  PutSection(document, "B", Lines{"2"});
  PutSection(document, "A", Lines{});
  EXPECT_EQ(document, (Lines{"[SRML]", "[A]", "[/A]", "[B]", "2", "[/B]", "[/SRML]", "after"}));
  PutSection(document, "A", std::nullopt);
  Lines open = {"x"};
  PutSection(open, "B", Lines{"1"});
  EXPECT_EQ(open, (Lines{"x", "[B]", "1", "[/B]"}));
}

}  // namespace
}  // namespace sibylon
