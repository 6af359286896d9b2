#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "base/FileBytes.h"
#include "srml/StoredReading.h"

namespace sibylon {

// The journal's readings as data for other programs, one record per reading: the file, the date,
// the person and the question (as corrected), the spread, the deck, every card with its position,
// the position's meaning, its number, its title (from `titles`) and its orientation word, the
// extra cards, the outcome, how it landed, the mood, the tags, the favourite mark, the notes and
// the photos. Texts are plain (the question without its markup). A reading whose cards cannot be
// read fails as its page would ("List index out of bounds", "'%s' is not a valid integer value").

// CSV (RFC 4180): a header line, then one line per reading, fields separated by commas and quoted
// where they hold a comma, a quote or a line break, every line ending with CR LF. A field that a
// spreadsheet would take for a formula (beginning with =, +, -, @) is written after a "'".
std::string JournalCsv(const std::vector<StoredReading>& readings,
                       const std::vector<std::string>& titles);

// JSON: an array of one object per reading. Bytes that are no UTF-8 are written as U+FFFD.
std::string JournalJson(const std::vector<StoredReading>& readings,
                        const std::vector<std::string>& titles);

enum class JournalExportFormat { kCsv, kJson };

// The same document written to a file as it is made: each reading is formatted once, as it is
// added, and its bytes go to the disk a block at a time, so that the export holds neither the
// readings nor the document. The bytes go to a temporary file beside the target (named by
// TempFileTemplate, with the mode of the file it replaces or of a new file), which is flushed and
// renamed over the target by Commit. Until then the target is as it was: an export that fails
// midway or is given up (the object destroyed without Commit) removes its temporary file, and
// one killed leaves it hidden for the start's clearing of leftovers. Fails with "Cannot create
// file" for the target, from the constructor (a write-protected target too), Add and Commit.
class JournalExportFile {
 public:
  // The bytes go to the disk whenever `write_block` of them are made.
  JournalExportFile(std::string path, JournalExportFormat format,
                    const std::vector<std::string>& titles, std::size_t write_block = 1 << 20);
  ~JournalExportFile();
  JournalExportFile(const JournalExportFile&) = delete;
  JournalExportFile& operator=(const JournalExportFile&) = delete;

  // Adds the reading's record; false (nothing of it written) when its cards cannot be read.
  bool Add(const StoredReading& reading);
  // Adds the record of the reading stored at `path`, read once (its lines as views into its
  // bytes); false (nothing of it written) when the file cannot be read or is no reading whose
  // cards can be read.
  bool AddFile(const std::string& path);
  // AddFile of each of the files `names` of `folder` (with its trailing separator), in that order,
  // read and formatted by as many threads as the machine has cores (up to four) while what they
  // made is written on; the names of the files left out. `written` (when given) is told how many
  // of the files are in after each run of them; once `cancel` is set no further run is begun and
  // the call returns with the runs begun written.
  std::vector<std::string> AddFiles(const std::string& folder,
                                    const std::vector<std::string>& names,
                                    const std::function<void(std::size_t)>& written = {},
                                    const std::atomic<bool>* cancel = nullptr);
  // The readings added.
  std::size_t Count() const { return count_; }
  // Ends the document and puts it in the target's place.
  void Commit();

 private:
  template <typename MakeRecord>
  bool AddRecord(MakeRecord make_record);
  // Formats the reading stored at `path` onto `out`; false (`out` as it was) when it is none.
  bool FormatFile(const std::string& path, std::string& out, bool first) const;
  void Flush();

  std::string path_;
  FileReplacement file_;  // the temporary file, until committed or failed
  JournalExportFormat format_;
  const std::vector<std::string> titles_;
  std::size_t write_block_;
  std::string buffer_;
  std::size_t count_ = 0;
};

}  // namespace sibylon
