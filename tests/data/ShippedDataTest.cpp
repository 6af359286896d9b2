// Walks what an installation ships (data/) and checks it against the formats the program reads.

#include <gtest/gtest.h>

// clang-format off
#include <cstdio>
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "database/ReadingFileName.h"
#include "deck/CardTitles.h"
#include "srml/SectionReader.h"
#include "srml/SpreadDefinition.h"

namespace sibylon {
namespace {

const std::string kData = std::string(SIBYLON_DATA) + "/";

struct JpegInfo {
  bool decoded = false;
  int width = 0;
  int height = 0;
};

struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

JpegInfo DecodeJpeg(const std::string& bytes) {
  JpegInfo info;
  jpeg_decompress_struct jpeg;
  JpegErrors errors;
  jpeg.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = [](j_common_ptr c) {
    std::longjmp(reinterpret_cast<JpegErrors*>(c->err)->jump, 1);
  };
  errors.base.output_message = [](j_common_ptr) {};
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&jpeg);
    return JpegInfo{};
  }
  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  jpeg_start_decompress(&jpeg);
  std::vector<unsigned char> row(jpeg.output_width * jpeg.output_components);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&jpeg, rows, 1);
  }
  info = {true, static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height)};
  jpeg_finish_decompress(&jpeg);
  jpeg_destroy_decompress(&jpeg);
  return info;
}

TEST(ShippedDataTest, EverySpreadReadsBackWithItsPositionsOnTheTable) {
  const auto files = ListFiles(kData + "spreads", ".srml");
  EXPECT_GE(files.size(), 10u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Lines document = ReadLinesFile(kData + "spreads/" + file);
    const Lines title = SectionReader(document, "SPREAD");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0] + ".srml", file);
    const Lines cards = SectionReader(document, "CARDS");
    ASSERT_EQ(cards.size(), 1u);
    const int n = StrToInt(cards[0]);
    EXPECT_GE(n, 1);
    EXPECT_LE(n, 30);
    EXPECT_EQ(SectionReader(document, "MEANINGS").size(), static_cast<std::size_t>(n));
    const Lines positions = SectionReader(document, "POSITIONS");
    ASSERT_EQ(positions.size(), static_cast<std::size_t>(n));
    for (const std::string& line : positions) {
      const CardPlace place = ParsePosition(line);
      EXPECT_TRUE(place.left >= 0 && place.left <= 371 && place.top >= 0 && place.top <= 251)
          << line;
    }
    for (const char* text : {"DESCRIPTION", "COMMENTS"}) {
      for (const std::string& line : SectionReader(document, text)) {
        EXPECT_TRUE(line.size() >= 6 && line.compare(line.size() - 6, 6, "<br />") == 0) << line;
      }
    }
  }
}

TEST(ShippedDataTest, EveryDescriptionSetHoldsAll157Sections) {
  const auto files = ListFiles(kData + "descriptions", ".srml");
  EXPECT_GE(files.size(), 3u);  // the full set, the keywords and the user's own
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    const Lines document = ReadLinesFile(kData + "descriptions/" + file);
    std::set<std::string> names;
    for (const std::string& line : document) {
      if (line.rfind("[CARD ", 0) == 0) names.insert(line);
    }
    EXPECT_EQ(names.size(), 157u);
    EXPECT_FALSE(SectionReader(document, "CARD ID=\"0\" TYPE=\"BLANK\"").empty());
    for (int card = 1; card <= 78; ++card) {
      for (const char* type : {"NORMAL", "REVERSED"}) {
        const std::string name = "CARD ID=\"" + std::to_string(card) + "\" TYPE=\"" + type + "\"";
        EXPECT_FALSE(SectionReader(document, name).empty()) << name;
      }
    }
  }
  EXPECT_TRUE(std::filesystem::exists(kData + "descriptions/Custom.srml"));
}

TEST(ShippedDataTest, EveryDeckHasAll157PicturesOfOneSize) {
  const auto decks = ListSubfolders(kData + "cards");
  ASSERT_FALSE(decks.empty());
  for (const std::string& deck : decks) {
    SCOPED_TRACE(deck);
    std::vector<std::string> pictures = {"blank/0.jpg"};
    for (int card = 1; card <= 78; ++card) {
      pictures.push_back("normal/" + std::to_string(card) + ".jpg");
      pictures.push_back("reversed/" + std::to_string(card) + ".jpg");
    }
    int width = 0, height = 0;
    for (const std::string& picture : pictures) {
      const JpegInfo info = DecodeJpeg(ReadFileBytes(kData + "cards/" + deck + "/" + picture));
      ASSERT_TRUE(info.decoded) << picture;
      if (width == 0) width = info.width, height = info.height;
      EXPECT_EQ(info.width, width) << picture;
      EXPECT_EQ(info.height, height) << picture;
    }
    // The pages show every card at 144 x 233.
    EXPECT_NEAR(static_cast<double>(height) / width, 233.0 / 144.0, 0.01);
  }
}

TEST(ShippedDataTest, TheDefaultTitlesHave42Lines) {
  EXPECT_EQ(ReadLinesFile(kData + "titles/default.txt").size(), 42u);
}

// --- The content in each language: data/languages/<code>/ holds the English content translated,
// in the same shape. Every folder there is one language, so a language added later is checked too.

std::vector<std::string> ShippedLanguages() {
  if (!std::filesystem::is_directory(kData + "languages")) return {};
  std::vector<std::string> codes = ListSubfolders(kData + "languages");
  std::sort(codes.begin(), codes.end());
  return codes;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string WithoutBreaks(std::string line) {
  for (std::size_t at; (at = line.find("<br />")) != std::string::npos;) line.erase(at, 6);
  return line;
}

// The tag lines of a document ("[...]"), in order: its frame and its sections.
Lines TagLines(const Lines& document) {
  Lines tags;
  for (const std::string& line : document) {
    if (line.rfind("[", 0) == 0) tags.push_back(line);
  }
  return tags;
}

// A stored text line in translation: text before its "<br />", no markup or entity beyond the
// English files' own "<br />", and not the English line left as it was.
void ExpectTranslatedTextLine(const std::string& line, const std::string& english) {
  EXPECT_TRUE(EndsWith(line, "<br />")) << line;
  const std::string text = WithoutBreaks(line);
  EXPECT_FALSE(text.empty()) << line;
  EXPECT_EQ(text.find_first_of("<>&"), std::string::npos) << line;
  EXPECT_NE(line, english);
}

// A description set in translation: the English set's frame and sections in the same order, and
// each section as many lines (paragraphs) as the English one, every one of them translated.
void ExpectTranslatedDescriptionSet(const Lines& set, const Lines& english) {
  const Lines tags = TagLines(english);
  ASSERT_EQ(TagLines(set), tags);
  for (const std::string& tag : tags) {
    if (tag.rfind("[CARD ", 0) != 0) continue;
    SCOPED_TRACE(tag);
    const std::string name = tag.substr(1, tag.size() - 2);
    const Lines text = SectionReader(set, name);
    const Lines english_text = SectionReader(english, name);
    ASSERT_EQ(text.size(), english_text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      ExpectTranslatedTextLine(text[i], english_text[i]);
    }
  }
}

bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int more = lead < 0x80           ? 0
                     : (lead >> 5) == 0x6  ? 1
                     : (lead >> 4) == 0xE  ? 2
                     : (lead >> 3) == 0x1E ? 3
                                           : -1;
    if (more < 0 || (more == 1 && lead < 0xC2) || bytes.size() - i <= std::size_t(more)) {
      return false;
    }
    for (int k = 1; k <= more; ++k) {
      if ((static_cast<unsigned char>(bytes[i + k]) >> 6) != 0x2) return false;
    }
    i += more + 1;
  }
  return true;
}

TEST(ShippedDataTest, TheContentComesInRussianAndGerman) {
  const std::vector<std::string> codes = ShippedLanguages();
  for (const char* code : {"de", "ru"}) {
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), code) != codes.end()) << "no " << code;
  }
  for (const std::string& code : codes) {
    EXPECT_TRUE(code.size() == 2 &&
                code.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
        << code;
  }
}

class LanguageContentTest : public ::testing::TestWithParam<std::string> {
 protected:
  std::string Folder() const { return kData + "languages/" + GetParam() + "/"; }
};

TEST_P(LanguageContentTest, TheTitleSetComposesSeventyNineTitles) {
  const std::string path = Folder() + "titles/default.txt";
  EXPECT_EQ(ReadLinesFile(path).size(), ReadLinesFile(kData + "titles/default.txt").size());
  TitleSet set = InitialTitleSet();
  LoadTitleSet(path, set);
  const CardTitleList titles = ComposeCardTitleList(set);
  std::set<std::string> distinct;
  for (const std::string& title : titles) {
    // A missing rank word or suit name shows as a space at an end or a doubled one.
    EXPECT_TRUE(!title.empty() && title.front() != ' ' && title.back() != ' ' &&
                title.find("  ") == std::string::npos)
        << "\"" << title << "\"";
    distinct.insert(title);
  }
  EXPECT_EQ(distinct.size(), titles.size());
}

TEST_P(LanguageContentTest, EveryEnglishSpreadIsThereTranslatedWithItsPositions) {
  std::map<std::string, std::string> names;  // English title -> translated title
  for (const std::string& line : ReadLinesFile(Folder() + "spread-names.txt")) {
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    EXPECT_TRUE(names.emplace(line.substr(0, equals), line.substr(equals + 1)).second) << line;
  }
  std::set<std::string> english_titles, files, expected_files;
  for (const std::string& file : ListFiles(kData + "spreads", ".srml")) {
    english_titles.insert(file.substr(0, file.size() - 5));
  }
  std::set<std::string> named;
  for (const auto& [english, title] : names) named.insert(english);
  EXPECT_EQ(named, english_titles);
  for (const std::string& file : ListFiles(Folder() + "spreads", "")) files.insert(file);

  for (const auto& [english_title, title] : names) {
    SCOPED_TRACE(english_title + " = " + title);
    expected_files.insert(title + ".srml");
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title.find_first_of(kRestrictedSymbols), std::string::npos);
    EXPECT_NE(title, english_title);
    const Lines english = ReadLinesFile(kData + "spreads/" + english_title + ".srml");
    const Lines spread = ReadLinesFile(Folder() + "spreads/" + title + ".srml");
    EXPECT_EQ(TagLines(spread), TagLines(english));
    EXPECT_EQ(SectionReader(spread, "SPREAD"), Lines{title});
    EXPECT_EQ(SectionReader(spread, "CARDS"), SectionReader(english, "CARDS"));
    EXPECT_EQ(SectionReader(spread, "POSITIONS"), SectionReader(english, "POSITIONS"));
    // Read as the deal and the reading page read it: a meaning and a place for every card.
    const SpreadPositions positions = ReadSpreadPositions(spread);
    const Lines english_meanings = SectionReader(english, "MEANINGS");
    ASSERT_EQ(positions.meanings.size(), english_meanings.size());
    for (std::size_t i = 0; i < positions.meanings.size(); ++i) {
      EXPECT_TRUE(positions.places[i].has_value()) << i + 1;
      const std::string& meaning = positions.meanings[i];
      EXPECT_FALSE(meaning.empty()) << i + 1;
      EXPECT_EQ(meaning.find_first_of("<>&"), std::string::npos) << meaning;
      EXPECT_NE(meaning, english_meanings[i]);
    }
    for (const char* text : {"DESCRIPTION", "COMMENTS"}) {
      const Lines lines = SectionReader(spread, text);
      const Lines english_lines = SectionReader(english, text);
      ASSERT_EQ(lines.size(), english_lines.size()) << text;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        ExpectTranslatedTextLine(lines[i], english_lines[i]);
      }
    }
  }
  EXPECT_EQ(files, expected_files);
}

// The spread that the settings' line 8 selects in the spread list of `spreads` (the program's
// order, SpreadNames).
std::string SelectedSpread(const Lines& settings, const std::string& spreads) {
  const std::vector<std::string> names = SpreadNames(spreads);
  const int index = StrToInt(settings.at(8));
  return index >= 0 && static_cast<std::size_t>(index) < names.size() ? names[index] : "";
}

// The first settings in a language are the English ones but for the description set (line 1), the
// selected spread (line 8: the counterpart of the English one in the language's own list) and the
// words printed for blank, upright and reversed cards (lines 13, 15, 17).
TEST_P(LanguageContentTest, TheSettingsAreTheEnglishOnesInTheLanguage) {
  const Lines english = ReadLinesFile(kData + "xfiles/sibylon.dll");
  const Lines settings = ReadLinesFile(Folder() + "xfiles/sibylon.dll");
  ASSERT_EQ(settings.size(), 34u);
  const std::set<std::size_t> translated = {1, 8, 13, 15, 17};
  for (std::size_t i = 0; i < settings.size(); ++i) {
    if (translated.count(i) == 0) {
      EXPECT_EQ(settings[i], english[i]) << "line " << i;
    }
  }
  for (const std::size_t word : {13, 15, 17}) {
    EXPECT_FALSE(settings[word].empty()) << "line " << word;
    EXPECT_NE(settings[word], english[word]) << "line " << word;
    // The page's labels are made by replacing the orientation words in turn (blank, normal,
    // reversed): a label holding a later one would be rewritten.
    for (const char* later : {"normal", "reversed"}) {
      EXPECT_EQ(settings[word].find(later), std::string::npos) << "line " << word;
    }
  }
  std::map<std::string, std::string> names;  // English title -> translated title
  for (const std::string& line : ReadLinesFile(Folder() + "spread-names.txt")) {
    names[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
  }
  const std::string english_spread = SelectedSpread(english, kData + "spreads/");
  EXPECT_EQ(english_spread, "Past Present and Future");
  EXPECT_EQ(SelectedSpread(settings, Folder() + "spreads/"), names[english_spread]);

  const std::string complete = Folder() + "descriptions/" + settings[1] + ".srml";
  ASSERT_TRUE(std::filesystem::is_regular_file(complete)) << settings[1];
  EXPECT_NE(settings[1], english[1]);
  EXPECT_EQ(ReadFileBytes(Folder() + "descriptions/Custom.srml"), ReadFileBytes(complete));
}

// The shipped decks drawn with the language's card names: the English deck's files, each a
// picture of the same size, and the faces other than the English ones.
TEST_P(LanguageContentTest, EveryShippedDeckIsThereWithTheLanguagesNames) {
  const std::vector<std::string> decks = ListSubfolders(kData + "cards");
  ASSERT_FALSE(decks.empty());
  std::vector<std::string> language_decks = ListSubfolders(Folder() + "cards");
  EXPECT_EQ(std::set<std::string>(language_decks.begin(), language_decks.end()),
            std::set<std::string>(decks.begin(), decks.end()));
  for (const std::string& deck : decks) {
    SCOPED_TRACE(deck);
    const std::string english = kData + "cards/" + deck + "/";
    const std::string translated = Folder() + "cards/" + deck + "/";
    std::size_t pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(english)) {
      if (!entry.is_regular_file()) continue;
      const std::string relative = entry.path().string().substr(english.size());
      SCOPED_TRACE(relative);
      ++pictures;
      const std::string english_bytes = ReadFileBytes(english + relative);
      const std::string bytes = ReadFileBytes(translated + relative);
      const JpegInfo english_info = DecodeJpeg(english_bytes), info = DecodeJpeg(bytes);
      ASSERT_TRUE(info.decoded);
      EXPECT_EQ(info.width, english_info.width);
      EXPECT_EQ(info.height, english_info.height);
      // The back carries no words.
      if (relative != "blank/0.jpg") {
        EXPECT_NE(bytes, english_bytes);
      }
    }
    std::size_t translated_files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(translated)) {
      translated_files += entry.is_regular_file();
    }
    EXPECT_EQ(translated_files, pictures);
  }
}

TEST_P(LanguageContentTest, TheDescriptionSetsHaveTheEnglishSectionsTranslated) {
  const std::string folder = Folder() + "descriptions/";
  const std::string complete = ReadLinesFile(Folder() + "xfiles/sibylon.dll").at(1) + ".srml";
  std::vector<std::string> files = ListFiles(folder, "");
  // The complete set, its copy the user's Custom.srml, and the keywords.
  ASSERT_EQ(files.size(), 3u);
  files.erase(std::remove(files.begin(), files.end(), "Custom.srml"), files.end());
  files.erase(std::remove(files.begin(), files.end(), complete), files.end());
  ASSERT_EQ(files.size(), 1u);
  {
    SCOPED_TRACE(complete);
    ExpectTranslatedDescriptionSet(ReadLinesFile(folder + complete),
                                   ReadLinesFile(kData + "descriptions/English Complete.srml"));
  }
  SCOPED_TRACE(files[0]);
  ExpectTranslatedDescriptionSet(ReadLinesFile(folder + files[0]),
                                 ReadLinesFile(kData + "descriptions/English Keywords.srml"));
}

// The lists tell a language's shipped description sets by their English names
// (description-names.txt, as spread-names.txt for the spreads): every English set but the user's
// Custom.srml is named there, with a name of the language's own that is one of its files.
TEST_P(LanguageContentTest, EveryEnglishDescriptionSetIsNamedInTheLanguage) {
  std::set<std::string> english_sets;
  for (const std::string& file : ListFiles(kData + "descriptions", ".srml")) {
    if (file != "Custom.srml") english_sets.insert(file.substr(0, file.size() - 5));
  }
  std::set<std::string> named, files = {"Custom.srml"};
  for (const std::string& line : ReadLinesFile(Folder() + "description-names.txt")) {
    const std::size_t equals = line.find('=');
    ASSERT_NE(equals, std::string::npos) << line;
    const std::string english = line.substr(0, equals);
    const std::string name = line.substr(equals + 1);
    SCOPED_TRACE(line);
    EXPECT_TRUE(named.insert(english).second);
    EXPECT_FALSE(name.empty());
    EXPECT_NE(name, english);
    EXPECT_EQ(name.find_first_of(kRestrictedSymbols), std::string::npos);
    files.insert(name + ".srml");
  }
  EXPECT_EQ(named, english_sets);
  const std::vector<std::string> present = ListFiles(Folder() + "descriptions", "");
  EXPECT_EQ(std::set<std::string>(present.begin(), present.end()), files);
}

// A shipped name belongs to one language only (Custom.srml, the user's, aside): the lists tell by
// the name which language's document it is.
TEST(ShippedDataTest, NoShippedNameIsTwoLanguages) {
  std::map<std::string, std::string> owner;  // "<folder>/<file>" -> language
  const auto claim = [&](const std::string& folder, const std::string& code) {
    for (const std::string& file : ListFiles(folder, ".srml")) {
      const std::string key = folder.substr(folder.rfind('/', folder.size() - 2) + 1) + file;
      if (file == "Custom.srml") continue;
      const auto [at, fresh] = owner.emplace(key, code);
      EXPECT_TRUE(fresh) << key << " is " << at->second << " and " << code;
    }
  };
  claim(kData + "spreads/", "en");
  claim(kData + "descriptions/", "en");
  for (const std::string& code : ShippedLanguages()) {
    claim(kData + "languages/" + code + "/spreads/", code);
    claim(kData + "languages/" + code + "/descriptions/", code);
  }
  EXPECT_GE(owner.size(), 5 * 14u);
}

TEST_P(LanguageContentTest, EveryFileIsUtf8WithoutBomAndEveryLineEndsWithCrLf) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
    const std::string path = entry.path().string();
    if (!entry.is_regular_file() || path.rfind(Folder() + "cards/", 0) == 0) continue;
    SCOPED_TRACE(path);
    ++count;
    const std::string bytes = ReadFileBytes(path);
    EXPECT_TRUE(IsUtf8(entry.path().filename().string()));
    EXPECT_TRUE(IsUtf8(bytes));
    EXPECT_NE(bytes.rfind("\xEF\xBB\xBF", 0), 0u);
    EXPECT_TRUE(EndsWith(bytes, "\r\n"));
    for (std::size_t at = 0; (at = bytes.find_first_of("\r\n", at)) != std::string::npos;) {
      ASSERT_TRUE(bytes.compare(at, 2, "\r\n") == 0) << "a line end that is not CR LF at " << at;
      at += 2;
    }
  }
  // The title set, the settings, the spread names, three description sets and the spreads.
  EXPECT_GE(count, 6 + ListFiles(kData + "spreads", ".srml").size());
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageContentTest, ::testing::ValuesIn(ShippedLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace sibylon
