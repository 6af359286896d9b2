// The content in the interface's language: laid out on a fresh AppFolder, finished after a stop
// half way, added beside the user's own later; the user's files are never replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "base/AppError.h"
#include "base/AppFolder.h"
#include "base/TextLines.h"
#include "settings/ShippedContent.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

using Files = std::map<std::string, std::string>;  // relative path -> bytes

// 34 settings lines; line 1 names the description set, line 8 the index of the selected spread.
std::string Settings(const std::string& set, const std::string& spread_index,
                     const std::string& normal_word) {
  Lines lines(34, "true");
  lines[1] = set;
  lines[2] = "Deck";
  lines[8] = spread_index;
  lines[15] = normal_word;
  return JoinLines(lines);
}

// What the program ships: in English and in German. English selects "Omega" (index 1 of
// Alpha, Omega), German its counterpart "Ende" (index 1 of Anfang, Ende, Übersicht).
const Files kEnglish = {
    {"spreads/Alpha.srml", "alpha\r\n"},
    {"spreads/Omega.srml", "omega\r\n"},
    {"descriptions/English.srml", "english texts\r\n"},
    {"descriptions/Custom.srml", "english texts\r\n"},
    {"titles/default.txt", "The Magician\r\n"},
    {"xfiles/sibylon.dll", Settings("English", "1", "Normal")},
    {"cards/Deck/normal/1.jpg", "the magician"},
    {"cards/Deck/blank/0.jpg", "back"},
};
const Files kGerman = {
    {"spreads/Anfang.srml", "anfang\r\n"},
    {"spreads/Ende.srml", "ende\r\n"},
    {"spreads/Übersicht.srml", "übersicht\r\n"},
    {"descriptions/Deutsch.srml", "deutsche Texte\r\n"},
    {"descriptions/Custom.srml", "deutsche Texte\r\n"},
    {"titles/default.txt", "Der Magier\r\n"},
    {"xfiles/sibylon.dll", Settings("Deutsch", "1", "Aufrecht")},
    {"cards/Deck/normal/1.jpg", "der Magier"},
    {"cards/Deck/blank/0.jpg", "back"},
};

class ShippedContentTest : public ::testing::Test {
 protected:
  // A fresh AppFolder: the English content laid out in the data folders, every language's in
  // languages/, and a user's reading in the database.
  void SetUp() override {
    for (const auto& [path, bytes] : kEnglish) {
      folder_.Write(path, bytes);
      folder_.Write("languages/en/" + path, bytes);
    }
    for (const auto& [path, bytes] : kGerman) folder_.Write("languages/de/" + path, bytes);
    folder_.Write("database/Mine.srml", "my reading\r\n");
  }

  AppFolder App() const { return AppFolder(folder_.Root()); }

  // Every file outside languages/, as a map.
  Files DataFiles() const {
    Files files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Root())) {
      const std::string path = entry.path().string().substr(folder_.Root().size());
      if (entry.is_regular_file() && path.rfind("languages/", 0) != 0) {
        files[path] = folder_.Read(path);
      }
    }
    return files;
  }

  // The fresh folder's files with `changes` (an empty text removes the file).
  static Files With(Files files, const Files& changes) {
    for (const auto& [path, bytes] : changes) {
      if (bytes.empty()) {
        files.erase(path);
      } else {
        files[path] = bytes;
      }
    }
    return files;
  }

  Files Fresh() const {
    Files files = kEnglish;
    files["database/Mine.srml"] = "my reading\r\n";
    return files;
  }

  test::TempFolder folder_;
};

// The German content in place of the English, with the user's own files beside it; the settings
// select the German counterpart of the English selection in the list as it now is.
Files GermanLaidOutOver(const Files& user_files) {
  Files files = {
      {"database/Mine.srml", "my reading\r\n"},
      {"xfiles/content-language.txt", "de\r\n"},
  };
  for (const auto& [path, bytes] : kGerman) files[path] = bytes;
  for (const auto& [path, bytes] : user_files) files[path] = bytes;
  return files;
}

TEST_F(ShippedContentTest, AFreshFolderGetsTheContentInTheInterfaceLanguage) {
  // The user's own: a spread of their own, an edited shipped spread, an edited picture.
  folder_.Write("spreads/Mine.srml", "mine\r\n");
  folder_.Write("spreads/Alpha.srml", "alpha, edited\r\n");
  folder_.Write("cards/Deck/normal/1.jpg", "painted over");

  const ContentStart start = StartContent(App(), "de");

  EXPECT_EQ(start.language, "de");
  EXPECT_TRUE(start.laid_out);
  // Spread list: Alpha, Anfang, Ende, Mine, Übersicht; "Ende" is index 2.
  EXPECT_EQ(DataFiles(), GermanLaidOutOver({
                             {"spreads/Mine.srml", "mine\r\n"},
                             {"spreads/Alpha.srml", "alpha, edited\r\n"},
                             {"cards/Deck/normal/1.jpg", "painted over"},
                             {"xfiles/sibylon.dll", Settings("Deutsch", "2", "Aufrecht")},
                         }));
  // Once laid out, a start changes nothing, whatever the interface language.
  const Files after = DataFiles();
  for (const char* language : {"de", "en", "fr"}) {
    EXPECT_EQ(StartContent(App(), language).language, "de");
    EXPECT_EQ(DataFiles(), after) << language;
  }
}

TEST_F(ShippedContentTest, EnglishOrALanguageNotShippedLeavesTheEnglishContent) {
  for (const char* language : {"en", "it", "../x", ""}) {
    SCOPED_TRACE(language);
    folder_.Write("xfiles/content-language.txt", "");
    std::filesystem::remove(folder_.Path("xfiles/content-language.txt"));
    const ContentStart start = StartContent(App(), language);
    EXPECT_EQ(start.language, "en");
    EXPECT_FALSE(start.laid_out);
    EXPECT_EQ(DataFiles(), With(Fresh(), {{"xfiles/content-language.txt", "en\r\n"}}));
  }
}

// A stop half way (a kill, a full disk, here a settings file that cannot be replaced) leaves the
// record of the lay-out under way; the next start finishes it, in whatever language it runs.
TEST_F(ShippedContentTest, ALayOutStoppedHalfWayIsFinishedByTheNextStart) {
  const std::string settings = folder_.Path("xfiles/sibylon.dll");
  std::filesystem::permissions(settings, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::remove);
  EXPECT_THROW(StartContent(App(), "de"), AppError);
  EXPECT_EQ(folder_.Read("spreads/Ende.srml"), "ende\r\n");  // done before the stop
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("spreads/Omega.srml")));
  EXPECT_EQ(folder_.Read("xfiles/sibylon.dll"), kEnglish.at("xfiles/sibylon.dll"));

  std::filesystem::permissions(settings, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
  const ContentStart start = StartContent(App(), "en");
  EXPECT_EQ(start.language, "de");
  EXPECT_EQ(DataFiles(), GermanLaidOutOver({}));
}

// A folder used before the record existed keeps everything; it is recorded with the language of
// its title set, and the spread its settings selected in the list's byte order stays selected.
TEST_F(ShippedContentTest, AFolderUsedBeforeIsRecordedAndKeepsItsSelectedSpread) {
  struct Case {
    const char* what;
    Files changes;
    std::string language;
    std::string spread_index;
  };
  const Case cases[] = {
      // Before: ASCII without case, then the bytes: Alpha, beta, Omega, Árbol; line 8 "3" meant
      // Árbol. Now: Alpha, Árbol, beta, Omega.
      {"English, a spread with an accent",
       {{"spreads/Árbol.srml", "mine\r\n"},
        {"spreads/beta.srml", "mine\r\n"},
        {"xfiles/sibylon.dll", Settings("English", "3", "Normal")}},
       "en",
       "1"},
      {"German titles",
       {{"titles/default.txt", "Der Magier\r\n"},
        {"xfiles/sibylon.dll", Settings("English", "0", "x")}},
       "de",
       "0"},
      {"no spread selected", {{"xfiles/sibylon.dll", Settings("English", "-1", "x")}}, "en", "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(folder_.Path("xfiles/content-language.txt"));
    for (const auto& [path, bytes] : c.changes) folder_.Write(path, bytes);
    const ContentStart start = StartContent(App(), "de");
    EXPECT_EQ(start.language, c.language);
    EXPECT_FALSE(start.laid_out);
    Lines settings = SplitLines(c.changes.at("xfiles/sibylon.dll"));
    settings[8] = c.spread_index;
    EXPECT_EQ(
        DataFiles(),
        With(Fresh(), With(c.changes, {{"xfiles/sibylon.dll", JoinLines(settings)},
                                       {"xfiles/content-language.txt", c.language + "\r\n"}})));
    for (const auto& [path, bytes] : c.changes) {
      if (path.rfind("spreads/", 0) == 0) std::filesystem::remove(folder_.Path(path));
    }
    folder_.Write("titles/default.txt", kEnglish.at("titles/default.txt"));
  }
}

TEST_F(ShippedContentTest, ADamagedRecordIsMadeAnew) {
  for (const char* record : {"x\r\n", "de\r\nreplace ..\r\n", "../..\r\n"}) {
    SCOPED_TRACE(record);
    folder_.Write("xfiles/content-language.txt", record);
    EXPECT_EQ(StartContent(App(), "en").language, "en");
    EXPECT_EQ(folder_.Read("xfiles/content-language.txt"), "en\r\n");
  }
}

// Added later: the German content beside the user's English; only the program's own files (the
// default title set, the deck's pictures as shipped) are replaced.
TEST_F(ShippedContentTest, ContentAddedLaterGoesBesideTheUsersOwn) {
  StartContent(App(), "en");
  folder_.Write("descriptions/Custom.srml", "my texts\r\n");
  folder_.Write("spreads/Ende.srml", "my own Ende\r\n");
  // The user's settings: Omega selected in Alpha, Ende, Omega.
  const std::string mine = Settings("English", "2", "Upright");
  folder_.Write("xfiles/sibylon.dll", mine);

  AddContent(App(), "de");

  // Alpha, Anfang, Ende, Omega, Übersicht: Omega keeps selected at index 3.
  Lines settings = SplitLines(mine);
  settings[8] = "3";
  EXPECT_EQ(DataFiles(), With(Fresh(), {
                                           {"spreads/Anfang.srml", "anfang\r\n"},
                                           {"spreads/Ende.srml", "my own Ende\r\n"},
                                           {"spreads/Übersicht.srml", "übersicht\r\n"},
                                           {"descriptions/Deutsch.srml", "deutsche Texte\r\n"},
                                           {"descriptions/Custom.srml", "my texts\r\n"},
                                           {"titles/default.txt", "Der Magier\r\n"},
                                           {"cards/Deck/normal/1.jpg", "der Magier"},
                                           {"xfiles/sibylon.dll", JoinLines(settings)},
                                           {"xfiles/content-language.txt", "de\r\n"},
                                       }));
  // Asked again for the same language: nothing to do.
  const Files after = DataFiles();
  AddContent(App(), "de");
  EXPECT_EQ(DataFiles(), after);
}

// Settings nobody changed yet become the language's, selecting its own spread; a title set the
// user edited and a deck imported under the shipped deck's name stay theirs.
TEST_F(ShippedContentTest, ContentAddedToAnUnchangedFolderTakesTheLanguagesSettings) {
  StartContent(App(), "en");
  folder_.Write("titles/default.txt", "My Magician\r\n");
  folder_.Write("cards/Deck/deck-info.txt", "name=Deck\r\n");

  AddContent(App(), "de");

  // Alpha, Anfang, Ende, Omega, Übersicht: "Ende" is index 2.
  EXPECT_EQ(DataFiles(),
            With(Fresh(), {
                              {"spreads/Anfang.srml", "anfang\r\n"},
                              {"spreads/Ende.srml", "ende\r\n"},
                              {"spreads/Übersicht.srml", "übersicht\r\n"},
                              {"descriptions/Deutsch.srml", "deutsche Texte\r\n"},
                              {"titles/default.txt", "My Magician\r\n"},
                              {"cards/Deck/deck-info.txt", "name=Deck\r\n"},
                              {"xfiles/sibylon.dll", Settings("Deutsch", "2", "Aufrecht")},
                              {"xfiles/content-language.txt", "de\r\n"},
                          }));
}

// Back to the English after the German was added: the English title set and pictures are the
// program's again; the spreads and description sets stay as the user left them (a German spread
// the user removed is not brought back), and the selected spread stays selected.
TEST_F(ShippedContentTest, BackToALanguageAddedBeforeOnlyTheProgramsFilesFollow) {
  StartContent(App(), "en");
  folder_.Write("xfiles/sibylon.dll", Settings("English", "1", "Upright"));  // Omega
  AddContent(App(), "de");
  std::filesystem::remove(folder_.Path("spreads/Übersicht.srml"));
  const Files german = DataFiles();
  ASSERT_EQ(german.at("xfiles/sibylon.dll"), Settings("English", "3", "Upright"));  // Omega

  ReturnToContent(App(), "en");

  Files expected = german;
  expected["titles/default.txt"] = "The Magician\r\n";
  expected["cards/Deck/normal/1.jpg"] = "the magician";
  expected["xfiles/content-language.txt"] = "en\r\n";
  EXPECT_EQ(DataFiles(), expected);
  ReturnToContent(App(), "de");
  EXPECT_EQ(DataFiles(), german);
}

// The lists in each language: English, Russian and German spreads side by side (the German
// "Ende" missing, the user declined it or removed it), a spread and a description set of the
// user's, and Custom.srml; the content was laid out in Russian.
class OfferedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.Write("languages/ru/spread-names.txt", "Alpha=Альфа\r\nOmega=Омега\r\n");
    folder_.Write("languages/de/spread-names.txt", "Alpha=Anfang\r\nOmega=Ende\r\n");
    folder_.Write("languages/ru/description-names.txt", "English=Русский\r\n");
    folder_.Write("languages/de/description-names.txt", "English=Deutsch\r\n");
    for (const char* spread : {"Alpha", "Omega", "Альфа", "Омега", "Anfang", "Mine"}) {
      folder_.Write(std::string("spreads/") + spread + ".srml", "spread\r\n");
    }
    for (const char* set : {"English", "Русский", "Deutsch", "Custom", "My Texts"}) {
      folder_.Write(std::string("descriptions/") + set + ".srml", "texts\r\n");
    }
    folder_.Write("xfiles/content-language.txt", "ru\r\n");
  }

  AppFolder App() const { return AppFolder(folder_.Root()); }

  test::TempFolder folder_;
};

TEST_F(OfferedContentTest, EachLanguageOffersItsOwnAndTheUsersDocuments) {
  using Names = std::set<std::string>;
  const struct {
    const char* language;
    Names spreads;
    Names sets;
  } kCases[] = {
      {"en", {"Альфа", "Омега", "Anfang"}, {"Русский", "Deutsch"}},
      {"ru", {"Alpha", "Omega", "Anfang"}, {"English", "Deutsch"}},
      // No "Ende" in the folder: the content's Russian "Омега" stands for it, not the English.
      {"de", {"Alpha", "Альфа", "Omega"}, {"English", "Русский"}},
      // A language without content: the content's language is offered.
      {"fr", {"Alpha", "Omega", "Anfang"}, {"English", "Deutsch"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(OtherLanguagesDocuments(App(), kSpreadsFolder, c.language), c.spreads);
    EXPECT_EQ(OtherLanguagesDocuments(App(), kDescriptionsFolder, c.language), c.sets);
  }
  // Nothing is taken from the disk.
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("spreads/Альфа.srml")));
  EXPECT_TRUE(std::filesystem::exists(folder_.Path("spreads/Alpha.srml")));
}

TEST_F(OfferedContentTest, WithoutTheLanguagesNamesEverythingIsOffered) {
  std::filesystem::remove_all(folder_.Root() + "languages");
  EXPECT_TRUE(OtherLanguagesDocuments(App(), kSpreadsFolder, "ru").empty());
  EXPECT_TRUE(OtherLanguagesDocuments(App(), kDescriptionsFolder, "en").empty());
}

TEST_F(OfferedContentTest, ACounterpartIsFoundFromAnyLanguageToAny) {
  const struct {
    std::string_view folder;
    const char* name;
    const char* language;
    const char* counterpart;
  } kCases[] = {
      {kSpreadsFolder, "Омега", "de", "Ende"},
      {kSpreadsFolder, "Alpha", "ru", "Альфа"},
      {kSpreadsFolder, "Anfang", "en", "Alpha"},
      {kSpreadsFolder, "Alpha", "en", "Alpha"},
      {kSpreadsFolder, "Mine", "ru", ""},
      {kSpreadsFolder, "Alpha", "fr", ""},
      {kDescriptionsFolder, "Deutsch", "ru", "Русский"},
      {kDescriptionsFolder, "Custom", "de", ""},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(ShippedCounterpart(App(), c.folder, c.name, c.language), c.counterpart)
        << c.name << " in " << c.language;
    // Every language's copy at once: the one named here among them.
    const std::set<std::string> every = ShippedCounterparts(App(), c.folder, c.name);
    if (*c.counterpart) {
      EXPECT_TRUE(every.count(c.name) && every.count(c.counterpart)) << c.name;
    }
  }
}

}  // namespace
}  // namespace sibylon
