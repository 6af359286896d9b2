// Unpacking archives from anyone: every rule that keeps a hostile archive from writing outside
// its folder or filling the disk refuses the whole archive, naming the rule; and the stored zips
// the program writes are read back by the same reader, their first entry at its fixed place.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <filesystem>

#include "archive/SafeArchive.h"
#include "archive/StoredZip.h"
#include "base/AppError.h"
#include "base/FileBytes.h"
#include "support/ErrorOf.h"
#include "support/TempFolder.h"

namespace sibylon {
namespace {

using test::ErrorOf;

// A zip made by hand, entry by entry, with what a hostile archive may set: any name, a Unix mode
// (links), the encryption flag, deflated data.
class HandZip {
 public:
  // The mode is a Unix st_mode whose high bits give the kind of entry: 0100644 is a regular file,
  // 040755 a directory, 0120777 a symbolic link. With the defaults, a two-field brace list gives a
  // plain, uncompressed, unencrypted file.
  struct Entry {
    std::string name;
    std::string data;
    std::uint32_t mode = 0100644;
    bool deflate = false;
    bool encrypted = false;
  };

  void Add(Entry entry) { entries_.push_back(std::move(entry)); }

  // Each local header and its data are written in turn, while the matching central directory
  // record collects in a second string. That string is then appended, followed by the end record
  // that points back at it. There are no extra fields and no data descriptors, so sizes and CRC
  // sit in both headers.
  std::string Bytes() const {
    std::string out;
    std::string directory;
    for (const Entry& entry : entries_) {
      const std::string stored = entry.deflate ? Deflated(entry.data) : entry.data;
      // The CRC always covers the unpacked data, even when the stored bytes are deflated.
      const auto crc =
          static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                           static_cast<uInt>(entry.data.size())));
      // Bit 0 is the zip encryption flag; only the flag is set and the data stays readable, which
      // is enough for a reader to refuse it.
      const std::uint16_t flags = entry.encrypted ? 1 : 0;
      const std::uint16_t method = entry.deflate ? 8 : 0;
      // The offset is taken before the header is written, so the directory record can point at the
      // start of this entry.
      const auto offset = static_cast<std::uint32_t>(out.size());
      Put32(out, 0x04034b50);
      Put16(out, 20);
      Put16(out, flags);
      Put16(out, method);
      Put16(out, 0);
      Put16(out, 0x21);
      Put32(out, crc);
      Put32(out, static_cast<std::uint32_t>(stored.size()));
      Put32(out, static_cast<std::uint32_t>(entry.data.size()));
      Put16(out, static_cast<std::uint16_t>(entry.name.size()));
      Put16(out, 0);
      out += entry.name + stored;
      Put32(directory, 0x02014b50);
      // A high byte of 3 marks the entry as made on Unix, so readers take the upper half of the
      // external attributes, written below, as the Unix mode; that is how links and directories
      // reach the reader.
      Put16(directory, (3 << 8) | 20);
      Put16(directory, 20);
      Put16(directory, flags);
      Put16(directory, method);
      Put16(directory, 0);
      Put16(directory, 0x21);
      Put32(directory, crc);
      Put32(directory, static_cast<std::uint32_t>(stored.size()));
      Put32(directory, static_cast<std::uint32_t>(entry.data.size()));
      Put16(directory, static_cast<std::uint16_t>(entry.name.size()));
      Put16(directory, 0);
      Put16(directory, 0);
      Put16(directory, 0);
      Put16(directory, 0);
      // The mode goes into the upper 16 bits of the external attributes, the half a Unix reader
      // looks at.
      Put32(directory, entry.mode << 16);
      Put32(directory, offset);
      directory += entry.name;
    }
    // The directory starts right after the last entry's data, which is where the end record must
    // point.
    const auto directory_offset = static_cast<std::uint32_t>(out.size());
    out += directory;
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The entry count appears twice: once for this disk and once in total. Both are 16-bit fields,
    // so more than 65535 entries would wrap.
    Put16(out, static_cast<std::uint16_t>(entries_.size()));
    Put16(out, static_cast<std::uint16_t>(entries_.size()));
    Put32(out, static_cast<std::uint32_t>(directory.size()));
    Put32(out, directory_offset);
    Put16(out, 0);
    return out;
  }

 private:
  // Zip fields are little-endian, so the low byte comes first; Put32 writes its low half, then its
  // high half, in the same way.
  static void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
  }
  static void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
  }
  static std::string Deflated(const std::string& data) {
    z_stream stream{};
    // Window bits of -15 ask for raw deflate with no zlib header or trailer, which is the form zip
    // method 8 stores.
    deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    // deflateBound sizes the buffer so that the single Z_FINISH call can finish; the string is
    // then cut to total_out.
    std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
  }

  std::vector<Entry> entries_;
};

// Paths are relative to the folder and sorted, so a comparison does not depend on the order the
// directory walk happens to take.
std::vector<std::string> FilesUnder(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(folder).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Writing "out/.keep" gives the target folder a file of its own, so it exists before unpacking;
// the sort in FilesUnder later shows this file beside what the archive puts there.
TEST(SafeArchiveTest, AnOrdinaryArchiveIsUnpacked) {
  test::TempFolder folder;
  HandZip zip;
  zip.Add({"mimetype", "application/x-test"});
  zip.Add({"h1200/", "", 040755});
  zip.Add({"h1200/major_arcana/00.png", std::string(5000, 'p'), 0100644, true});
  zip.Add({"names/en.toml", "[name.suit]\nwands = \"Torches\"\n"});
  folder.Write("deck.zip", zip.Bytes());
  folder.Write("out/.keep", "");
  const UnpackedArchive unpacked = UnpackZip(folder.Path("deck.zip"), folder.Path("out/"), {});
  EXPECT_EQ(unpacked.first_entry, "mimetype");
  // The list keeps archive order, with "mimetype" first, and leaves out the directory entry
  // "h1200/", while the 5000 bytes of 'p' come back whole after being deflated.
  EXPECT_EQ(unpacked.files,
            (std::vector<std::string>{"mimetype", "h1200/major_arcana/00.png", "names/en.toml"}));
  EXPECT_EQ(folder.Read("out/h1200/major_arcana/00.png"), std::string(5000, 'p'));
  EXPECT_FALSE(unpacked.cancelled);
}

// Each rule an entry breaks refuses the archive with the rule named; nothing is ever written
// outside the folder given.
TEST(SafeArchiveTest, HostileArchivesAreRefusedNamingTheRule) {
  // The bomb is 20 << 20 = 20,971,520 zero bytes. Deflate packs zeros at close to its limit of
  // about 1000 to 1, far above the allowed ratio of 100.
  const struct {
    std::vector<HandZip::Entry> entries;
    std::string reason;
  } cases[] = {
      {{{"../evil.txt", "x"}}, "the entry \"../evil.txt\" goes up out of its folder"},
      {{{"a/../../evil.txt", "x"}}, "the entry \"a/../../evil.txt\" goes up out of its folder"},
      {{{"/tmp/evil.txt", "x"}}, "the entry \"/tmp/evil.txt\" has an absolute path"},
      {{{"C:/evil.txt", "x"}}, "the entry \"C:/evil.txt\" names a drive"},
      // libarchive reads "\" as the separator of archives made on Windows; the rule still holds.
      {{{"a\\..\\evil.txt", "x"}}, "the entry \"a/../evil.txt\" goes up out of its folder"},
      {{{"a//b.txt", "x"}}, "the entry \"a//b.txt\" has an empty or \".\" part"},
      {{{"./b.txt", "x"}}, "the entry \"./b.txt\" has an empty or \".\" part"},
      {{{"a.txt", "x"}, {"a.txt", "y"}}, "two entries are named \"a.txt\""},
      {{{"a", "x"}, {"a/b.txt", "y"}}, "the entry \"a/b.txt\" lies in the file \"a\""},
      {{{"link", "/etc/passwd", 0120777}}, "the entry \"link\" is a link"},
      {{{"bomb.png", std::string(20 << 20, '\0'), 0100644, true}},
       "it unpacks to more than 100 times its own size"},
  };
  // Each case gets a fresh folder, so the check for stray files only sees what this archive did.
  for (const auto& c : cases) {
    test::TempFolder folder;
    HandZip zip;
    for (const HandZip::Entry& entry : c.entries) zip.Add(entry);
    folder.Write("hostile.zip", zip.Bytes());
    folder.Write("out/.keep", "");
    const std::string archive = folder.Path("hostile.zip");
    // ErrorOf yields the text of the error that was thrown; every refusal has the form Cannot
    // unpack "<archive>": <reason>.
    EXPECT_EQ(ErrorOf([&] { UnpackZip(archive, folder.Path("out/"), {}); }),
              "Cannot unpack \"" + archive + "\": " + c.reason);
    // Nothing outside the folder: only the archive and the folder are there.
    std::vector<std::string> outside;
    // Only the top level of the temporary root is listed, so anything written next to "out", or
    // above it through "..", would show up here.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Root())) {
      outside.push_back(entry.path().filename().string());
    }
    std::sort(outside.begin(), outside.end());
    EXPECT_EQ(outside, (std::vector<std::string>{"hostile.zip", "out"})) << c.reason;
    // The absolute-path case aims at /tmp, outside any temporary folder, so it is checked there by
    // name.
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil.txt"));
  }
}

TEST(SafeArchiveTest, EntryNames) {
  // Dots inside a part, as in "..a" or "b..", do not make a ".." part. Non-ASCII letters are
  // accepted, and an empty result means the name passes.
  for (const char* good : {"a", "a/b.png", "names/pt-BR.toml", "Ж/ж.png", "..a/b..", "a.b/c"}) {
    EXPECT_EQ(EntryNameProblem(good), "") << good;
  }
  const struct {
    const char* name;
    const char* problem;
  } bad[] = {
      {"", "an entry has no name"},
      {"a\\b", "the entry \"a\\b\" uses \"\\\" between its parts"},
      {"a\nb", "the entry \"a\nb\" has a control character in its name"},
      {"a/./b", "the entry \"a/./b\" has an empty or \".\" part"},
      {"a/", "the entry \"a/\" has an empty or \".\" part"},
      {"..", "the entry \"..\" goes up out of its folder"},
  };
  for (const auto& c : bad) EXPECT_EQ(EntryNameProblem(c.name), c.problem) << c.name;
}

TEST(SafeArchiveTest, AmountsAreBounded) {
  test::TempFolder folder;
  HandZip many;
  for (int entry = 0; entry < 6; ++entry) many.Add({"f" + std::to_string(entry), "x"});
  folder.Write("many.zip", many.Bytes());
  folder.Write("out/.keep", "");
  // Each check starts from the default ArchiveLimits with one field lowered, so only the rule
  // under test can trip: six entries against a limit of 5, then 1500 bytes against 1000.
  ArchiveLimits limits;
  limits.max_entries = 5;
  EXPECT_EQ(ErrorOf([&] { UnpackZip(folder.Path("many.zip"), folder.Path("out/"), limits); }),
            "Cannot unpack \"" + folder.Path("many.zip") + "\": it holds more than 5 entries");
  limits = ArchiveLimits();
  limits.max_total_bytes = 1000;
  HandZip large;
  large.Add({"big", std::string(1500, 'b')});
  folder.Write("large.zip", large.Bytes());
  folder.Write("out2/.keep", "");
  EXPECT_EQ(
      ErrorOf([&] { UnpackZip(folder.Path("large.zip"), folder.Path("out2/"), limits); }),
      "Cannot unpack \"" + folder.Path("large.zip") + "\": it unpacks to more than 1000 bytes");
  // Only part of the message is matched, because the text after the rule may vary.
  folder.Write("not.zip", "plain text, no archive");
  EXPECT_NE(ErrorOf([&] {
              UnpackZip(folder.Path("not.zip"), folder.Path("out2/"), {});
            }).find("it is no zip archive that can be read"),
            std::string::npos);
  HandZip secret;
  // Sixteen plain bytes carry only the encryption flag, so the refusal comes from the flag and not
  // from failing to decrypt.
  secret.Add({"secret.txt", "xxxxxxxxxxxxxxxx", 0100644, false, true});
  folder.Write("secret.zip", secret.Bytes());
  folder.Write("out3/.keep", "");
  EXPECT_NE(ErrorOf([&] {
              UnpackZip(folder.Path("secret.zip"), folder.Path("out3/"), {});
            }).find("encrypted"),
            std::string::npos);
}

// libarchive fails to read some spoilt headers without a text of its own: the archive is said to
// be damaged all the same.
TEST(SafeArchiveTest, AHeaderThatFailsWithoutAReasonIsSaidToBeDamaged) {
  test::TempFolder folder;
  folder.Write("out/.keep", "");
  // SIBYLON_FIXTURES is a string literal joined to the relative path at compile time.
  const std::string damaged = SIBYLON_FIXTURES "/archive/damaged-header.zip";
  EXPECT_EQ(ErrorOf([&] { UnpackZip(damaged, folder.Path("out/"), {}); }),
            "Cannot unpack \"" + damaged + "\": it is damaged");
}

// The zips the program writes: stored, the first entry's name at byte 30 and its text at 38 (the
// places the desktop's type detection reads), and read back whole by the safe reader.
TEST(SafeArchiveTest, StoredZipsAreWrittenAndReadBack) {
  // The picture is 70000 bytes, more than a 16-bit field can hold, while the sizes in the headers
  // are 32-bit.
  const std::string type = "application/vnd.arcana-land.tarotdeck+zip";
  const std::string picture(70000, '\x7f');
  const std::string bytes = StoredZip({{"mimetype", type},
                                       {"deck.toml", "[deck]\nname = \"Ж\"\n"},
                                       {"h600/major_arcana/00.jpg", picture}});
  EXPECT_EQ(bytes.substr(0, 4), "PK\x03\x04");
  // A local header has a fixed size of 30 bytes, so the name starts at 30. The text starts at 38 =
  // 30 + 8 only if there is no extra field and the data is stored, not compressed.
  EXPECT_EQ(bytes.substr(30, 8), "mimetype");
  EXPECT_EQ(bytes.substr(38, type.size()), type);
  test::TempFolder folder;
  folder.Write("deck.tarotdeck", bytes);
  folder.Write("out/.keep", "");
  const UnpackedArchive unpacked =
      UnpackZip(folder.Path("deck.tarotdeck"), folder.Path("out/"), {});
  EXPECT_EQ(unpacked.first_entry, "mimetype");
  // The listing includes ".keep" and holds nothing more than the three entries, so the reader
  // wrote no other file.
  EXPECT_EQ(
      FilesUnder(folder.Path("out/")),
      (std::vector<std::string>{".keep", "deck.toml", "h600/major_arcana/00.jpg", "mimetype"}));
  EXPECT_EQ(folder.Read("out/h600/major_arcana/00.jpg"), picture);
  EXPECT_EQ(folder.Read("out/mimetype"), type);
  EXPECT_EQ(StoredZip({{"a", "1"}}), StoredZip({{"a", "1"}}));  // the same bytes every time
}

}  // namespace
}  // namespace sibylon
