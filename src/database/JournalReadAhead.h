#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "database/JournalEntry.h"
#include "database/ReadingsDatabase.h"

namespace sibylon {

// Reads the files of a listing that a refresh will read, on the other cores while the refresh
// takes them in the listing's order: a large folder read for the first time is read side by side,
// and each entry is the one ReadJournalEntry gives, whoever read it. The files are planned in
// ascending order (Plan) and taken in that order (Take); a file not yet begun when it is taken is
// read by the taker then. Each file's entry is made into its place in `into`, which nobody else
// touches until it is taken.
class JournalReadAhead {
 public:
  // `files` and `into` (as many places as files, or more) stay where they are while this exists.
  JournalReadAhead(const std::string& folder, const std::vector<DatabaseFile>& files,
                   std::vector<JournalEntry>& into);
  ~JournalReadAhead();  // the other threads stop after the files they began
  JournalReadAhead(const JournalReadAhead&) = delete;
  JournalReadAhead& operator=(const JournalReadAhead&) = delete;

  // The file `at` (after every one planned before) will be taken. The other threads start once
  // enough files are planned to pay for them (kSideBySideFrom), as many as the machine has cores
  // beside this one (three at most).
  void Plan(std::size_t at);
  // The file `at` (planned, after every one taken before) read: by the taker where nobody began
  // it, else by another thread while the taker reads the next files meanwhile (it waits only
  // where none is left). True where its entry is in its place in `into`, false where the file was
  // gone. What reading it threw is thrown here.
  bool Take(std::size_t at);

  static constexpr std::size_t kSideBySideFrom = 256;
  // The files a thread takes on at once: few enough that the taker seldom waits for another.
  static constexpr std::size_t kRun = 16;

 private:
  enum class State : std::uint8_t { kPlanned, kBegun, kRead, kGone, kFailed };
  void Work();
  // Gives the planned files from begun_ on (a run at most) to the caller, under the lock: their
  // places among the planned files and the files themselves.
  std::size_t Begin(std::size_t (&files)[kRun]);
  // Reads the `count` files begun at `first` and tells the takers, outside the lock.
  void Read(std::size_t first, const std::size_t* files, std::size_t count);

  const std::string& folder_;
  const std::vector<DatabaseFile>& files_;
  std::vector<JournalEntry>& into_;
  std::mutex lock_;
  std::condition_variable more_, read_;
  std::vector<std::size_t> planned_;  // the files, in order
  std::vector<State> states_;         // of each planned file
  std::map<std::size_t, std::exception_ptr> failures_;
  std::size_t begun_ = 0;  // the planned files given to a reader so far
  std::size_t taken_ = 0;  // the planned files taken so far
  bool stop_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace sibylon
