// Files handed to the program from the desktop: what each is by its content, and where a spread
// from elsewhere goes in the spreads folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "base/TextLines.h"
#include "editors/OpenedSpread.h"
#include "srml/DocumentKind.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

TEST(DocumentKindTest, ReadingsAndSpreadsAreToldByTheirContent) {
  struct Case {
    const char* what;
    const char* text;
    DocumentKind kind;
  };
  const Case cases[] = {
      {"a reading", "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\r\n[SPREAD]\r\nX\r\n",
       DocumentKind::kReading},
      {"a spread", "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]\r\n[SPREAD]\r\nX\r\n",
       DocumentKind::kSpread},
      {"a reading with lone line ends", "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SAVEDSPREAD\"]\n",
       DocumentKind::kReading},
      {"a description set", "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"DESCRIPTIONS\"]\r\n",
       DocumentKind::kOther},
      {"a reading without its header",
       "[SPREAD]\r\nX\r\n[/SPREAD]\r\n[PERSON]\r\nA\r\n[/PERSON]\r\n[CARDS]\r\n1\r\n[/CARDS]\r\n",
       DocumentKind::kReading},
      {"a spread without its header", "[SPREAD]\r\nX\r\n[/SPREAD]\r\n[CARDS]\r\n1\r\n[/CARDS]\r\n",
       DocumentKind::kSpread},
      {"a [SPREAD] section alone", "[SPREAD]\r\nX\r\n[/SPREAD]\r\n", DocumentKind::kOther},
      {"a header with a blank after it",
       "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"] \r\n[SPREAD]\r\n", DocumentKind::kOther},
      {"a header not first", "\r\n[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]\r\n",
       DocumentKind::kOther},
      {"text", "hello\n", DocumentKind::kOther},
      {"nothing", "", DocumentKind::kOther},
  };
  test::TempFolder folder;
  for (const Case& c : cases) {
    EXPECT_EQ(KindOfDocument(SplitLines(c.text)), c.kind) << c.what;
    folder.Write("file", c.text);
    EXPECT_EQ(KindOfDocumentFile(folder.Path("file")), c.kind) << c.what;
  }
  ASSERT_EQ(::mkfifo(folder.Path("fifo").c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorOf([&] { KindOfDocumentFile(folder.Path("fifo")); }),
            CannotOpenFile(folder.Path("fifo"), EINVAL).what());
}

const std::string kSpread =
    "[SRML VERSION=\"1.0\" CONTENT-TYPE=\"SPREAD\"]\r\n[SPREAD]\r\nHorseshoe\r\n";

class OpenedSpreadTest : public ::testing::Test {
 protected:
  OpenedSpreadTest() { folder_.Write("spreads/Horseshoe.srml", kSpread); }

  OpenedSpread Opened(const std::string& relative) const {
    return PlaceOpenedSpread(Spreads(), folder_.Path(relative));
  }
  std::string Spreads() const { return folder_.Path("spreads/"); }

  test::TempFolder folder_;
};

// A spread of the folder itself, or one from elsewhere that the folder holds already (same
// bytes), is shown as it is; another is added under its own name or, where the folder holds a
// different file of that name, a numbered one.
TEST_F(OpenedSpreadTest, ASpreadFromElsewhereTakesAFreeName) {
  struct Case {
    const char* file;  // below the temporary folder
    std::string bytes;
    const char* name;
    bool add;
  };
  const Case cases[] = {
      {"spreads/Horseshoe.srml", kSpread, "Horseshoe.srml", false},
      {"Downloads/Horseshoe.srml", kSpread, "Horseshoe.srml", false},
      {"Downloads/Horseshoe.srml", kSpread + "[/SRML]\r\n", "Horseshoe (2).srml", true},
      {"Downloads/Horseshoe.SRML", kSpread + "x", "Horseshoe (2).srml", true},
      {"Downloads/Cross", kSpread, "Cross.srml", true},
      {"Downloads/Cross.srml.txt", kSpread, "Cross.srml.txt.srml", true},
      {"Downloads/a:b*c?.srml", kSpread, "abc.srml", true},
      {"Downloads/..srml", kSpread, "Spread.srml", true},
      {"Downloads/.hidden.srml", kSpread, "hidden.srml", true},
      {"Downloads/ tab\tbed .srml", kSpread, "tabbed.srml", true},
  };
  for (const Case& c : cases) {
    folder_.Write(c.file, c.bytes);
    const OpenedSpread spread = Opened(c.file);
    EXPECT_EQ(spread.name, c.name) << c.file;
    EXPECT_EQ(spread.add, c.add) << c.file;
    EXPECT_EQ(spread.bytes, c.bytes) << c.file;
    if (c.add) std::filesystem::remove(folder_.Path(c.file));
  }
  // A long name is cut to 200 bytes, never within a character.
  std::string long_name = "a";
  for (int i = 0; i < 119; ++i) long_name += "\xC3\xA9";  // é, two bytes from an odd offset on
  folder_.Write("Downloads/" + long_name + ".srml", kSpread);
  EXPECT_EQ(Opened("Downloads/" + long_name + ".srml").name, long_name.substr(0, 199) + ".srml");
}

// Added: written under its name; the numbers go on past the names taken, and a name taken since
// it was chosen is not written over.
TEST_F(OpenedSpreadTest, AnAddedSpreadNeverReplacesAnother) {
  for (int round = 2; round <= 4; ++round) {
    folder_.Write("Downloads/Horseshoe.srml", kSpread + std::to_string(round));
    const OpenedSpread spread = Opened("Downloads/Horseshoe.srml");
    const std::string name = "Horseshoe (" + std::to_string(round) + ").srml";
    ASSERT_EQ(spread.name, name);
    ASSERT_TRUE(spread.add);
    EXPECT_EQ(AddOpenedSpread(Spreads(), spread), name);
    EXPECT_EQ(folder_.Read("spreads/" + name), spread.bytes);
    // Opened again: the folder has it.
    EXPECT_FALSE(Opened("Downloads/Horseshoe.srml").add);
  }
  folder_.Write("Downloads/Horseshoe.srml", kSpread + "5");
  const OpenedSpread spread = Opened("Downloads/Horseshoe.srml");
  folder_.Write("spreads/Horseshoe (5).srml", "taken meanwhile");
  EXPECT_EQ(AddOpenedSpread(Spreads(), spread), "Horseshoe (5) (2).srml");
  EXPECT_EQ(folder_.Read("spreads/Horseshoe (5).srml"), "taken meanwhile");
  EXPECT_EQ(folder_.Read("spreads/Horseshoe (5) (2).srml"), kSpread + "5");
  EXPECT_EQ(folder_.Read("spreads/Horseshoe.srml"), kSpread);
}

// What comes from outside may be anything: a FIFO or a file larger than any spread is refused
// before anything is read.
TEST_F(OpenedSpreadTest, AFifoOrAHugeFileIsRefused) {
  const std::string fifo = folder_.Path("fifo.srml");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(test::ErrorOf([&] { Opened("fifo.srml"); }), CannotOpenFile(fifo, EINVAL).what());
  folder_.Write("huge.srml", "");
  ASSERT_EQ(::truncate(folder_.Path("huge.srml").c_str(), kMaxSpreadFileBytes + 1), 0);
  EXPECT_EQ(test::ErrorOf([&] { Opened("huge.srml"); }),
            TooLargeToRead(folder_.Path("huge.srml"), kMaxSpreadFileBytes + 1, kMaxSpreadFileBytes)
                .what());
}

}  // namespace
}  // namespace sibylon
