#pragma once

#include <QObject>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/Journal.h"
#include "ui/services/ReadingsList.h"

namespace sibylon {

class StoredReading;

// The journal of the database folder: its entries and its index file, one for the whole program.
// The Journal page shows it and the card library reads it; neither needs the other for it. While
// a page shows the journal, that page brings it up to the folder (it reads on threads of its own
// and keeps its list in step); before, the service does so itself.
//
// The first reading of a large folder runs on a thread of its own (ReadInBackground), whoever
// asks for it first: the entries are told as they are made (EntriesArrived), the index is written
// after the last of them, and whoever shows the journal meanwhile shows what was read so far.
class JournalService : public QObject {
  Q_OBJECT

 public:
  // `folder` is the database folder.
  explicit JournalService(std::string folder, QObject* parent = nullptr);
  ~JournalService() override;

  // Keeps what was read of each reading in the index file `path` between runs, from the journal's
  // first use on (a start that never reads the journal leaves the file alone).
  void UseIndex(const std::string& path) { index_path_ = path; }

  // The journal brought up to the folder, for those who show the readings. Where it is being read
  // on its thread, that is waited for (no event loop meanwhile).
  const Journal& UpToDate();

  // The journal itself, for the page that shows it: it alone changes it from then on, through
  // `up_to_date` (what UpToDate does while the page is there).
  Journal& ShownBy(QObject* page, std::function<const Journal&()> up_to_date);

  // The list of the folder's reading files that the Database page shows.
  ReadingsList& Readings() { return readings_; }

  // The program wrote the reading `file` as `written`: its entry is made from that, without
  // reading the file again (the page that shows the journal takes it itself).
  void TakeWritten(const std::string& file, const StoredReading& written);

  // A folder of at least this many files is read the first time on a thread of its own.
  static constexpr std::size_t kReadInBackgroundFrom = 1000;
  // Whether the journal was never brought up to the folder and the folder holds at least `files`
  // files (the Database list's files where it listed the folder, else names only, nothing
  // opened).
  bool FirstReadingOfAtLeast(std::size_t files) const;
  // Starts the journal's first reading on a thread of its own, with the search texts of the card
  // titles `titles` made there too (none: not made); false where the journal was read before or
  // is being read.
  bool ReadInBackground(std::vector<std::string> titles = {});
  // Whether the journal is being read on that thread: nothing but that thread changes it then,
  // and nobody reads its entries but through ReadSoFar.
  bool Reading() const { return reading_ != nullptr; }
  // The entries read so far while Reading(), in the journal's order: the journal holds the same
  // entries, at the same places, once it is read.
  const std::vector<JournalEntry*>& ReadSoFar() const { return so_far_; }
  // Whether every entry was read (the index may still be written).
  bool AllRead() const { return all_read_; }
  // Waits for the reading's thread (no event loop) and takes its end in: ReadingFinished.
  void FinishReading();
  // Why the last reading on the thread failed (taken once); none where it did not.
  std::exception_ptr TakeReadingError() { return std::exchange(error_, nullptr); }
  // Whether the journal can be had at once: read before, or a small folder. A large one never
  // read starts being read on its thread (ReadInBackground) and false is returned: Changed tells
  // when it is read.
  bool ReadyOrReading(std::size_t large = kReadInBackgroundFrom);
  // How many files the reading on the thread has looked at, of how many (0 of 0 before it lists).
  std::size_t ReadingDone() const { return done_; }
  std::size_t ReadingTotal() const { return total_; }

 signals:
  // The journal's entries changed (read from the folder, or a reading written).
  void Changed();
  // The reading on the thread made the entries [from, to) of ReadSoFar.
  void EntriesArrived(qulonglong from, qulonglong to);
  // It looked at `done` files of `total`.
  void ReadingProgress(qulonglong done, qulonglong total);
  // Every entry was read (AllRead); the index is written next.
  void EverythingRead();
  // The reading on the thread ended (failed where TakeReadingError says so): the journal is
  // everyone's again. `changed`: the entries changed.
  void ReadingFinished(bool changed);

 private:
  struct BackgroundRead;
  // The journal, with its index from its first use on.
  Journal& InUse();
  // What the reading's thread left for the window's thread, taken in.
  void TakeArrived();

  Journal journal_;
  ReadingsList readings_;
  std::string folder_;
  std::string index_path_;                           // until the journal is first used
  std::function<const Journal&()> page_up_to_date_;  // while a page shows the journal
  bool read_ = false;                                // brought up to the folder at least once
  std::unique_ptr<BackgroundRead> reading_;
  std::vector<JournalEntry*> so_far_;
  bool all_read_ = false;
  std::size_t done_ = 0, total_ = 0;
  std::exception_ptr error_;
};

}  // namespace sibylon
