#include "settings/ShippedContent.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/AppError.h"
#include "base/FileBytes.h"
#include "base/FolderListing.h"
#include "base/StrToInt.h"
#include "base/TempFileName.h"
#include "base/TextLines.h"
#include "base/TextReplace.h"
#include "settings/SettingsFile.h"
#include "srml/SpreadDefinition.h"

namespace sibylon {
namespace {

constexpr std::string_view kSettingsFile = "xfiles/sibylon.dll";
constexpr std::string_view kDefaultTitles = "titles/default.txt";
constexpr char kEnglish[] = "en";

// How a lay-out treats the earlier language's spreads and description sets: replaced, added to,
// or left as they are (the language's own are in the folder from an earlier addition).
enum class Mode { kReplace, kAdd, kFollow };

const char* ModeWord(Mode mode) {
  switch (mode) {
    case Mode::kReplace:
      return "replace ";
    case Mode::kAdd:
      return "add ";
    case Mode::kFollow:
      return "follow ";
  }
  return "";
}

struct Record {
  std::string language;
  // Only while a lay-out is under way:
  bool pending = false;
  Mode mode = Mode::kReplace;
  std::string from;
  std::string selected;  // the spread the settings are to select; empty for none
};

Record Settled(std::string language) {
  Record record;
  record.language = std::move(language);
  return record;
}

bool IsLanguageCode(std::string_view code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::string> BytesIfThere(const std::string& path) {
  if (!Exists(path)) return std::nullopt;
  return ReadFileBytes(path);
}

std::string LanguageFolder(const AppFolder& app, std::string_view language) {
  return app.Path(kLanguagesFolder) + std::string(language) + "/";
}

// Makes the folders of `path` below `root` that are missing ("Cannot create file" on failure).
void MakeFolders(const std::string& root, const std::string& relative) {
  for (std::size_t slash = relative.find('/'); slash != std::string::npos;
       slash = relative.find('/', slash + 1)) {
    const std::string folder = root + relative.substr(0, slash);
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
      throw CannotCreateFile(folder, errno);
    }
  }
}

// The files below `folder` as paths relative to it, sub-folders included; nothing for a folder
// that is not there.
std::vector<std::string> FilesBelow(const std::string& folder) {
  if (!IsFolder(folder)) return {};
  std::vector<std::string> files = ListFiles(folder, "");
  std::vector<std::string> subfolders = ListSubfolders(folder);
  std::sort(subfolders.begin(), subfolders.end());
  for (const std::string& sub : subfolders) {
    for (const std::string& file : FilesBelow(folder + sub + "/"))
      files.push_back(sub + "/" + file);
  }
  return files;
}

std::optional<Record> ReadRecord(const AppFolder& app) {
  const std::string path = app.Path(kContentLanguageFile);
  if (!Exists(path)) return std::nullopt;
  const Lines lines = ReadLinesFile(path);
  if (lines.empty() || !IsLanguageCode(lines[0])) return std::nullopt;  // damaged: made anew
  Record record;
  record.language = lines[0];
  if (lines.size() < 2 || lines[1].empty()) return record;
  const std::string& task = lines[1];
  const std::size_t space = task.find(' ');
  const std::string how = task.substr(0, space);
  const std::string from = space == std::string::npos ? "" : task.substr(space + 1);
  if ((how != "replace" && how != "add" && how != "follow") || !IsLanguageCode(from)) {
    return std::nullopt;
  }
  record.pending = true;
  record.mode = how == "replace" ? Mode::kReplace : how == "add" ? Mode::kAdd : Mode::kFollow;
  record.from = from;
  record.selected = lines.size() > 2 ? lines[2] : "";
  return record;
}

void WriteRecord(const AppFolder& app, const Record& record) {
  Lines lines = {record.language};
  if (record.pending) {
    lines.push_back(ModeWord(record.mode) + record.from);
    lines.push_back(record.selected);
  }
  WriteLinesFile(app.Path(kContentLanguageFile), lines);
}

// The spread that settings lines select in a spread list; empty for none (-1, an index outside
// the list, no such line or no integer there).
std::string SelectedSpread(const Lines& settings, const std::vector<std::string>& spreads) {
  if (settings.size() <= kSpreadIndexLine) return {};
  const std::optional<int> index = ParseInt(settings[kSpreadIndexLine]);
  if (!index || *index < 0 || static_cast<std::size_t>(*index) >= spreads.size()) return {};
  return spreads[static_cast<std::size_t>(*index)];
}

// The spread that a language's first settings select in that language's own spread list.
std::string ShippedSelection(const AppFolder& app, std::string_view language) {
  const std::string folder = LanguageFolder(app, language);
  const std::string settings = folder + std::string(kSettingsFile);
  if (!Exists(settings) || !IsFolder(folder + "spreads")) return {};
  return SelectedSpread(ReadLinesFile(settings), SpreadNames(folder + "spreads/"));
}

// The settings line that selects `spread` in the AppFolder's spread list now ("-1" for none).
std::string SpreadIndexLine(const AppFolder& app, const std::string& spread) {
  const std::vector<std::string> spreads = SpreadNames(app.Path(kSpreadsFolder));
  const auto at = std::find(spreads.begin(), spreads.end(), spread);
  if (spread.empty() || at == spreads.end()) return "-1";
  return std::to_string(at - spreads.begin());
}

// Sets the spread index of the settings in `path` to select `spread`, when the line is an index;
// nothing else of the file changes.
void KeepSelectedSpread(const AppFolder& app, const std::string& path, const std::string& spread) {
  Lines settings = ReadLinesFile(path);
  if (settings.size() <= kSpreadIndexLine || !ParseInt(settings[kSpreadIndexLine])) return;
  const std::string line = SpreadIndexLine(app, spread);
  if (settings[kSpreadIndexLine] == line) return;
  settings[kSpreadIndexLine] = line;
  WriteLinesFile(path, settings);
}

class ContentLayOut {
 public:
  ContentLayOut(const AppFolder& app, const Record& record)
      : app_(app),
        record_(record),
        from_(LanguageFolder(app, record.from)),
        to_(LanguageFolder(app, record.language)) {}

  // The language's files are written together (one flush of the disk for all, not one per
  // picture), then the earlier language's go, then the settings follow the spread list as it is.
  void Run() {
    PlaceDocuments(kSpreadsFolder);
    PlaceDocuments(kDescriptionsFolder);
    PlaceProgramFile(std::string(kDefaultTitles));
    std::set<std::string> picture_folders;
    for (const std::string& picture : FilesBelow(to_ + std::string(kCardsFolder))) {
      const std::string deck = picture.substr(0, picture.find('/'));
      if (IsImportedDeck(deck)) continue;
      PlaceProgramFile(std::string(kCardsFolder) + picture);
      picture_folders.insert(app_.Path(kCardsFolder) + picture.substr(0, picture.rfind('/') + 1));
    }
    // What a lay-out cut short left in the decks' folders, which no other start-up cleans.
    for (const std::string& folder : picture_folders) {
      RemoveTempFileLeftovers(folder, std::chrono::system_clock::now());
    }
    SaveFilesTogether(writes_);
    for (const std::string& path : removals_) ::unlink(path.c_str());
    PlaceSettings();
  }

 private:
  // A spread or a description set of the language goes where its name is free. Laid out in place
  // of English, it also replaces the file of the same name that is still as shipped (Custom.srml),
  // and the English files still as shipped go; added beside another language, nothing is replaced
  // or removed.
  void PlaceDocuments(std::string_view folder) {
    if (record_.mode == Mode::kFollow) return;
    const std::string relative(folder);
    for (const std::string& name : ListFiles(to_ + relative, "")) {
      const std::string target = app_.Path(relative + name);
      const std::optional<std::string> present = BytesIfThere(target);
      std::string mine = ReadFileBytes(to_ + relative + name);
      if (present == mine) continue;
      if (!present || (record_.mode == Mode::kReplace && IsShipped(relative + name, *present))) {
        writes_.emplace_back(target, std::move(mine));
      }
    }
    if (record_.mode != Mode::kReplace || !IsFolder(from_ + relative)) return;
    for (const std::string& name : ListFiles(from_ + relative, "")) {
      if (Exists(to_ + relative + name)) continue;
      const std::string target = app_.Path(relative + name);
      const std::optional<std::string> present = BytesIfThere(target);
      if (present && IsShipped(relative + name, *present)) removals_.push_back(target);
    }
  }

  // The default title set and the deck pictures are the program's: the language's file goes in
  // place of the earlier language's as shipped, and where there is none.
  void PlaceProgramFile(const std::string& relative) {
    const std::string target = app_.Path(relative);
    const std::optional<std::string> present = BytesIfThere(target);
    std::string mine = ReadFileBytes(to_ + relative);
    if (present == mine || (present && !IsShipped(relative, *present))) return;
    MakeFolders(app_.Root(), relative);
    writes_.emplace_back(target, std::move(mine));
  }

  // The language's first settings in place of the earlier language's as shipped, selecting the
  // recorded spread; settings of the user's keep their own, with the index of the spread they
  // select in the spread list as it is now.
  void PlaceSettings() {
    const std::string target = app_.Path(kSettingsFile);
    const std::optional<std::string> present = BytesIfThere(target);
    if (!present) return;
    Lines first = ReadLinesFile(to_ + std::string(kSettingsFile));
    if (first.size() > kSpreadIndexLine) {
      first[kSpreadIndexLine] = SpreadIndexLine(app_, record_.selected);
    }
    const std::string laid_out = JoinLines(first);
    if (*present == laid_out) return;
    if (IsShipped(std::string(kSettingsFile), *present)) {
      SaveToFile(target, laid_out);
    } else {
      KeepSelectedSpread(app_, target, record_.selected);
    }
  }

  // Whether `bytes` are the earlier language's file at `relative` as the program shipped it.
  bool IsShipped(const std::string& relative, const std::string& bytes) const {
    const std::optional<std::string> shipped = BytesIfThere(from_ + relative);
    return shipped && *shipped == bytes;
  }

  // A deck the user imported under the shipped deck's name carries its own deck-info.txt.
  bool IsImportedDeck(const std::string& deck) const {
    const std::string info = std::string(kCardsFolder) + deck + "/deck-info.txt";
    const std::optional<std::string> present = BytesIfThere(app_.Path(info));
    return present && present != BytesIfThere(to_ + info);
  }

  const AppFolder& app_;
  const Record& record_;
  std::string from_;
  std::string to_;
  std::vector<std::pair<std::string, std::string>> writes_;  // path, bytes
  std::vector<std::string> removals_;
};

// Runs a lay-out: first recorded as under way, then done file by file, each step leaving the
// folder whole, then recorded as done.
void LayOut(const AppFolder& app, Record record) {
  record.pending = true;
  WriteRecord(app, record);
  ContentLayOut(app, record).Run();
  WriteRecord(app, Settled(record.language));
}

// A settings file written before the spread list had its present order selects by the index in
// the earlier order: ASCII letters without case, every other byte as it is (so "Árbol" came after
// "Zodiac"); the same spread keeps selected.
void CarrySpreadIndexOver(const AppFolder& app) {
  if (!IsFolder(app.Path(kSpreadsFolder))) return;  // the start reports the missing folder
  const std::string path = app.Path(kSettingsFile);
  const Lines settings = ReadLinesFile(path);
  std::vector<std::string> earlier_order;
  for (const std::string& file : ListFiles(app.Path(kSpreadsFolder), ".srml")) {
    earlier_order.push_back(RemoveAll(file, ".srml"));
  }
  const auto lower = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z' ? byte + 32 : byte;
  };
  std::stable_sort(
      earlier_order.begin(), earlier_order.end(), [&](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return lower(x) < lower(y); });
      });
  const std::string spread = SelectedSpread(settings, earlier_order);
  if (!spread.empty()) KeepSelectedSpread(app, path, spread);
}

// The language whose default title set the AppFolder holds; English when none is its.
std::string LanguageOfTitles(const AppFolder& app) {
  const std::optional<std::string> titles = BytesIfThere(app.Path(kDefaultTitles));
  if (titles && IsFolder(app.Path(kLanguagesFolder))) {
    for (const std::string& code : ListSubfolders(app.Path(kLanguagesFolder))) {
      if (!IsLanguageCode(code) || code == kEnglish) continue;
      if (BytesIfThere(LanguageFolder(app, code) + std::string(kDefaultTitles)) == titles) {
        return code;
      }
    }
  }
  return kEnglish;
}

// A shipped document in one language: its language, its English name and its own name.
struct ShippedDocument {
  std::string language;
  std::string english;
  std::string name;
};

std::string NamesFile(std::string_view folder) {
  return folder == kSpreadsFolder ? "spread-names.txt" : "description-names.txt";
}

// Every language's shipped documents of `folder`, English ones included (the English names the
// other languages name; Custom.srml is the user's in every language and none of them).
std::vector<ShippedDocument> ShippedDocuments(const AppFolder& app, std::string_view folder) {
  std::vector<ShippedDocument> documents;
  std::set<std::string> english;
  if (!IsFolder(app.Path(kLanguagesFolder))) return documents;
  for (const std::string& code : ListSubfolders(app.Path(kLanguagesFolder))) {
    if (!IsLanguageCode(code) || code == kEnglish) continue;
    const std::string names = LanguageFolder(app, code) + NamesFile(folder);
    if (!Exists(names)) continue;
    for (const std::string& line : ReadLinesFile(names)) {
      const std::size_t equals = line.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == line.size()) continue;
      documents.push_back({code, line.substr(0, equals), line.substr(equals + 1)});
      english.insert(line.substr(0, equals));
    }
  }
  for (const std::string& name : english) documents.push_back({kEnglish, name, name});
  return documents;
}

const ShippedDocument* Find(const std::vector<ShippedDocument>& documents,
                            std::string_view language, const std::string& english) {
  for (const ShippedDocument& document : documents) {
    if (document.language == language && document.english == english) return &document;
  }
  return nullptr;
}

}  // namespace

std::set<std::string> OtherLanguagesDocuments(const AppFolder& app, std::string_view folder,
                                              std::string_view language) {
  std::set<std::string> hidden;
  const std::vector<ShippedDocument> documents = ShippedDocuments(app, folder);
  if (documents.empty() || !IsFolder(app.Path(folder))) return hidden;
  std::set<std::string> present;
  for (const std::string& file : ListFiles(app.Path(folder), ".srml")) {
    present.insert(RemoveAll(file, ".srml"));
  }
  const std::optional<Record> record = ReadRecord(app);
  const std::string content = record ? record->language : std::string();
  // The copy that stands for `document` in the lists: the language's, else the content's.
  const auto shown = [&](const ShippedDocument& document) -> const ShippedDocument* {
    for (std::string_view wanted : {language, std::string_view(content)}) {
      const ShippedDocument* copy = Find(documents, wanted, document.english);
      if (copy && present.count(copy->name)) return copy;
    }
    return nullptr;
  };
  for (const ShippedDocument& document : documents) {
    if (document.language == language || !present.count(document.name)) continue;
    const ShippedDocument* copy = shown(document);
    if (copy && copy->name != document.name) hidden.insert(document.name);
  }
  return hidden;
}

std::string ShippedCounterpart(const AppFolder& app, std::string_view folder,
                               const std::string& name, std::string_view language) {
  const std::vector<ShippedDocument> documents = ShippedDocuments(app, folder);
  for (const ShippedDocument& document : documents) {
    if (document.name != name) continue;
    if (const ShippedDocument* copy = Find(documents, language, document.english)) {
      return copy->name;
    }
  }
  return {};
}

std::set<std::string> ShippedCounterparts(const AppFolder& app, std::string_view folder,
                                          const std::string& name) {
  const std::vector<ShippedDocument> documents = ShippedDocuments(app, folder);
  std::set<std::string> english, names;
  for (const ShippedDocument& document : documents) {
    if (document.name == name) english.insert(document.english);
  }
  for (const ShippedDocument& document : documents) {
    if (english.count(document.english)) names.insert(document.name);
  }
  return names;
}

bool ShipsContent(const AppFolder& app, std::string_view language) {
  return IsLanguageCode(language) &&
         Exists(LanguageFolder(app, language) + std::string(kSettingsFile));
}

ContentStart StartContent(const AppFolder& app, std::string_view language) {
  if (std::optional<Record> record = ReadRecord(app)) {
    if (record->pending && ShipsContent(app, record->language)) LayOut(app, *record);
    return {record->language, false};
  }
  const std::optional<std::string> settings = BytesIfThere(app.Path(kSettingsFile));
  if (!settings) return {};  // nothing tells what the folder holds; the start reports the file
  const std::optional<std::string> english =
      BytesIfThere(LanguageFolder(app, kEnglish) + std::string(kSettingsFile));
  if (settings != english) {
    const std::string held = LanguageOfTitles(app);
    CarrySpreadIndexOver(app);
    WriteRecord(app, Settled(held));
    return {held, false};
  }
  if (language == kEnglish || !ShipsContent(app, language)) {
    WriteRecord(app, Settled(kEnglish));
    return {kEnglish, false};
  }
  Record record = Settled(std::string(language));
  record.mode = Mode::kReplace;
  record.from = kEnglish;
  record.selected = ShippedSelection(app, language);
  LayOut(app, record);
  return {std::string(language), true};
}

namespace {

void LayOutBeside(const AppFolder& app, std::string_view language, Mode mode) {
  const std::optional<Record> present = ReadRecord(app);
  const std::string from = present ? present->language : kEnglish;
  if (from == language || !ShipsContent(app, language)) return;
  Record record = Settled(std::string(language));
  record.mode = mode;
  record.from = from;
  // Settings still as shipped take the language's first ones, which select its own spread; the
  // user's keep theirs.
  const std::string settings_path = app.Path(kSettingsFile);
  const std::optional<std::string> settings = BytesIfThere(settings_path);
  const std::optional<std::string> shipped =
      BytesIfThere(LanguageFolder(app, from) + std::string(kSettingsFile));
  if (settings && settings == shipped) {
    record.selected = ShippedSelection(app, language);
  } else if (settings) {
    record.selected = SelectedSpread(SplitLines(*settings), SpreadNames(app.Path(kSpreadsFolder)));
  }
  LayOut(app, record);
}

}  // namespace

void AddContent(const AppFolder& app, std::string_view language) {
  LayOutBeside(app, language, Mode::kAdd);
}

void ReturnToContent(const AppFolder& app, std::string_view language) {
  LayOutBeside(app, language, Mode::kFollow);
}

}  // namespace sibylon
