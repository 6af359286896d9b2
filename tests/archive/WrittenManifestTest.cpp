// The manifest's direct reader: it reads every manifest the program writes, and whatever it reads
// it reads as toml++ does; every other text is left to toml++, so ParseManifest gives toml++'s
// answer for any text.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archive/Backup.h"
#include "archive/WrittenManifest.h"
#include "base/AppError.h"

namespace sibylon {
namespace {

// A manifest as text, for comparing two readings of it; or the message of the failure.
std::string Described(const BackupManifest& manifest) {
  std::string text = std::to_string(manifest.format) + "|" + manifest.program_version + "|" +
                     manifest.created + "|";
  for (const std::string& folder : manifest.folders) text += folder + "|";
  for (const BackupFile& file : manifest.files) {
    text += "[" + file.path + "|" + std::to_string(file.size) + "|" + file.sha256 + "]";
  }
  return text;
}

template <typename Read>
std::string Outcome(Read read) {
  try {
    return "read " + Described(read());
  } catch (const AppError& error) {
    return std::string("error ") + error.what();
  }
}

// The direct reader gives nothing or toml++'s manifest, and ParseManifest toml++'s answer.
void ExpectAsToml(const std::string& text, const std::string& label) {
  SCOPED_TRACE(label);
  const std::string toml = Outcome([&] { return ParseManifestToml("b.zip", text); });
  if (const auto direct = ReadWrittenManifest(text)) {
    EXPECT_EQ("read " + Described(*direct), toml);
  }
  EXPECT_EQ(Outcome([&] { return ParseManifest("b.zip", text); }), toml);
}

BackupManifest Sample(const std::vector<std::string>& paths) {
  BackupManifest manifest;
  manifest.program_version = "1.2.3 \"beta\" \\ \t";
  manifest.created = "2026-12-14T06:00:00Z";
  manifest.folders = {"database", "spreads", "notes"};
  std::uint64_t size = 0;
  for (const std::string& path : paths) {
    manifest.files.push_back({path, size, Sha256Hex(path)});
    size = size * 100 + 7;
  }
  return manifest;
}

const std::vector<std::string> kNames = {
    "database/plain.srml",
    "database/O'Brien \"Tom\".srml",
    "database/back\\slash\\\".srml",
    "database/tab\there\nnew\rline\x01\x1f\x7f.srml",
    "database/\xD0\x9E\xD0\xBB\xD1\x8C\xD0\xB3\xD0\xB0 \xE2\x80\x94 Zo\xC3\xAB.srml",
    "database/\xF0\x9F\x83\x8F card \xEF\xBF\xBF \xC2\x80.srml",
    "database/# not a comment = [x] {y}.srml",
    "",
};

// Every manifest the program writes is read directly, as toml++ reads it.
TEST(WrittenManifestTest, EveryWrittenManifestIsReadDirectlyAsTomlReadsIt) {
  std::vector<BackupManifest> manifests = {Sample({}), Sample({kNames[0]}), Sample(kNames)};
  manifests.push_back(Sample(kNames));
  manifests.back().folders.clear();
  manifests.push_back(Sample({"database/a"}));
  manifests.back().files[0].size = 999999999999999999ull;  // the largest of 18 digits
  for (std::size_t i = 0; i < manifests.size(); ++i) {
    const std::string text = ManifestText(manifests[i]);
    const auto direct = ReadWrittenManifest(text);
    ASSERT_TRUE(direct.has_value()) << text;
    EXPECT_EQ(Described(*direct), Described(manifests[i]));
    ExpectAsToml(text, "written " + std::to_string(i));
  }
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Texts of other forms, valid TOML or not, hostile ones too: the direct reader takes only what it
// is sure of (the first column says which), and ParseManifest answers as toml++ does.
TEST(WrittenManifestTest, AnyOtherTextIsAnsweredAsTomlAnswersIt) {
  const std::string base = ManifestText(Sample({"database/a.srml", "database/b.srml"}));
  const std::string empty = ManifestText(Sample({}));
  const std::string path = "path = \"database/a.srml\"";
  const struct {
    bool direct;
    std::string text;
  } cases[] = {
      // Escapes the writer does not use, which TOML reads all the same.
      {true, Replaced(base, path, R"(path = "database/\b\t\n\f\r\u00e9\u20AC\u0000")")},
      {true, Replaced(base, path, "path = \"database/raw\ttab\"")},
      // Escapes and bytes TOML refuses or reads otherwise.
      {false, Replaced(base, path, R"(path = "database/\uD800")")},
      {false, Replaced(base, path, R"(path = "database/\U0001F0CF")")},
      {false, Replaced(base, path, R"(path = "database/\e\x41")")},
      {false, Replaced(base, path, R"(path = "database/\q")")},
      {false, Replaced(base, path, R"(path = "database/\u12")")},
      {false, Replaced(base, path, "path = \"database/\x01\"")},
      {false, Replaced(base, path, "path = \"database/\x7f\"")},
      {false, Replaced(base, path, std::string("path = \"database/a\0b\"", 22))},
      {false, Replaced(base, path, "path = \"database/\xC0\x80\"")},          // overlong
      {false, Replaced(base, path, "path = \"database/\xED\xA0\x80\"")},      // surrogate
      {false, Replaced(base, path, "path = \"database/\xF4\x90\x80\x80\"")},  // beyond U+10FFFF
      {false, Replaced(base, path, "path = \"database/\xE2\x80\"")},          // cut short
      {false, Replaced(base, path, "path = \"database/\xFF\"")},
      {false, Replaced(base, path, "path = 'database/literal'")},
      {false, Replaced(base, path, "path = \"\"\"database/multi\"\"\"")},
      {false, Replaced(base, path, "path = \"database/unclosed")},
      // Spacing, line ends, order, comments.
      {false, Replaced(base, path, "path=\"database/a.srml\"")},
      {false, Replaced(base, path, "path  =  \"database/a.srml\"   # c")},
      {false, Replaced(base, "folders = [ \"database\"", "folders = [\"database\"")},
      {false, Replaced(base, "folders = [ \"database\"", "folders = [\n  \"database\"")},
      {false, Replaced(base, "\n[[files]]\n", "\n[[ files ]]\n")},
      {false, Replaced(base, "\n[[files]]\n", "\n\n[[files]]\n")},
      {false, Replaced(base, "\n[[files]]\n", "\r\n[[files]]\r\n")},
      {false, "\xEF\xBB\xBF" + base},
      {false, Replaced(base, "# A backup", "#  A backup")},
      {false, Replaced(base, "# A backup", "# \x01 A backup")},
      {false, base.substr(base.find('\n') + 1)},
      {false, base + "\n"},
      {false, base.substr(0, base.size() - 1)},
      {false, base + "[[files]]\npath = \"database/c\"\n"},
      {false, Replaced(base, "format = 1\n", "") + "format = 1\n"},
      {false, Replaced(base, "format = 1\n", "format = 1\nformat = 1\n")},
      {false, Replaced(base, "size = 0", "size = 0\nsize = 1")},
      {false, Replaced(base, "size = 0", "size = 0\nextra = true")},
      {false, Replaced(base, "\nsha256", "\nsha256 = \"x\"\nsha256")},
      {false, Replaced(empty, "files = []\n", "")},
      {false, Replaced(base, "created", "files = []\ncreated")},
      {false, Replaced(base, "program = \"Sibylon\"", "program = 1")},
      // Numbers.
      {false, Replaced(base, "size = 0", "size = 00")},
      {false, Replaced(base, "size = 0", "size = +0")},
      {false, Replaced(base, "size = 0", "size = -1")},
      {false, Replaced(base, "size = 7", "size = 1_000")},
      {false, Replaced(base, "size = 7", "size = 0x7")},
      {false, Replaced(base, "size = 7", "size = 7.0")},
      {false, Replaced(base, "size = 7", "size = 7e3")},
      {false, Replaced(base, "size = 7", "size = 1000000000000000000")},
      {false, Replaced(base, "size = 7", "size = 99999999999999999999")},
      {false, Replaced(base, "format = 1", "format = 0")},
      {false, Replaced(base, "format = 1", "format = 2")},
      {false, Replaced(base, "format = 1", "format = 01")},
      {false, Replaced(base, "format = 1", "format = 1.0")},
      {false, Replaced(base, "format = 1", "format = \"1\"")},
      // Hostile: nested deep, a key of many parts, nothing at all.
      {false, base + "x = " + std::string(5000, '[')},
      {false, base + "[" + std::string(5000, 'a').replace(1, 4998, std::string(4998, '.')) + "]\n"},
      {false, ""},
      {false, std::string(kManifestComment)},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ReadWrittenManifest(cases[i].text).has_value(), cases[i].direct) << "case " << i;
    ExpectAsToml(cases[i].text, "case " + std::to_string(i));
  }
}

// Written manifests spoiled at random, a byte at a time: whatever the direct reader takes, toml++
// reads the same.
TEST(WrittenManifestTest, SpoiledManifestsAreReadAsTomlReadsThem) {
  const std::string written = ManifestText(Sample(kNames));
  const std::string bytes = "\"\\ =[]\n\r\t#.,'0123456789uUxbtnfr\x01\x7f\x80\xBF\xC3\xED\xF4\xFF";
  std::mt19937 random(37);
  int direct = 0;
  for (int round = 0; round < 3000; ++round) {
    std::string text = written;
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int change = 0; change < changes; ++change) {
      const std::size_t at = random() % text.size();
      const char byte = bytes[random() % bytes.size()];
      switch (random() % 3) {
        case 0:
          text[at] = byte;
          break;
        case 1:
          text.insert(at, 1, byte);
          break;
        default:
          text.erase(at, 1);
          break;
      }
    }
    if (ReadWrittenManifest(text)) ++direct;
    ExpectAsToml(text, "round " + std::to_string(round));
    if (HasFailure()) break;
  }
  // Many a change lies inside a name and leaves the form as it was.
  EXPECT_GT(direct, 100);
}

}  // namespace
}  // namespace sibylon
