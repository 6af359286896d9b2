/*
 * Reads journal files ahead on worker threads while one caller takes them in planned order. Plan
 * appends a file's index to planned_ with a state in the parallel states_. Workers and the taker
 * each claim up to kRun places through Begin under lock_, then read them with the lock released.
 * Read then publishes each place's state and any exception, and wakes whoever waits in Take.
 */
#include "database/JournalReadAhead.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace sibylon {

JournalReadAhead::JournalReadAhead(const std::string& folder,
                                   const std::vector<DatabaseFile>& files,
                                   std::vector<JournalEntry>& into)
    : folder_(folder), files_(files), into_(into) {
  planned_.reserve(files.size());
  states_.reserve(files.size());
}

JournalReadAhead::~JournalReadAhead() {
  {
    const std::lock_guard<std::mutex> held(lock_);
    // Set under the lock so a worker cannot check the predicate, miss the flag and then sleep;
    // join lets each worker finish the run it already claimed.
    stop_ = true;
  }
  more_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void JournalReadAhead::Plan(std::size_t at) {
  {
    const std::lock_guard<std::mutex> held(lock_);
    planned_.push_back(at);
    states_.push_back(State::kPlanned);
    // Workers start once only, when unbegun places reach kSideBySideFrom, e.g. the 256th Plan
    // while nothing is begun yet.
    if (!threads_.empty() || planned_.size() - begun_ < kSideBySideFrom) {
      if (!threads_.empty()) more_.notify_one();
      return;
    }
  }
  // Enough to read for the other cores (the taker reads too).
  const std::size_t others = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4) - 1;
  for (std::size_t i = 0; i < others; ++i) threads_.emplace_back([this] { Work(); });
}

// The caller holds lock_; with 20 planned and 16 begun, it hands out places 16 to 19 and returns
// 4.
std::size_t JournalReadAhead::Begin(std::size_t (&files)[kRun]) {
  const std::size_t first = begun_;
  const std::size_t count = std::min(kRun, planned_.size() - first);
  for (std::size_t i = 0; i < count; ++i) {
    files[i] = planned_[first + i];
    states_[first + i] = State::kBegun;
  }
  begun_ += count;
  return count;
}

void JournalReadAhead::Read(std::size_t first, const std::size_t* files, std::size_t count) {
  // Results are gathered locally so the lock is taken once per run, not once per file.
  State states[kRun];
  std::vector<std::pair<std::size_t, std::exception_ptr>> failed;
  for (std::size_t i = 0; i < count; ++i) {
    try {
      std::optional<JournalEntry> entry = ReadJournalEntry(folder_, files_[files[i]]);
      states[i] = entry ? State::kRead : State::kGone;
      // Written without the lock: begun_ advances under lock_, so each place is claimed by one
      // reader only.
      if (entry) into_[files[i]] = std::move(*entry);
    } catch (...) {
      states[i] = State::kFailed;
      failed.emplace_back(first + i, std::current_exception());
    }
  }
  {
    const std::lock_guard<std::mutex> held(lock_);
    for (std::size_t i = 0; i < count; ++i) states_[first + i] = states[i];
    for (auto& [at, error] : failed) failures_[at] = std::move(error);
  }
  read_.notify_all();
}

void JournalReadAhead::Work() {
  std::size_t files[kRun];
  for (;;) {
    std::size_t first = 0, count = 0;
    {
      std::unique_lock<std::mutex> held(lock_);
      more_.wait(held, [this] { return stop_ || begun_ < planned_.size(); });
      if (stop_) return;
      first = begun_;
      count = Begin(files);
    }
    Read(first, files, count);
  }
}

bool JournalReadAhead::Take(std::size_t at) {
  std::unique_lock<std::mutex> held(lock_);
  // taken_ advances before the check, so a misordered take still uses up its place.
  const std::size_t place = taken_++;
  if (place >= planned_.size() || planned_[place] != at) {
    throw std::logic_error("JournalReadAhead: a file taken out of its order");
  }
  // Where nobody began it yet, the taker reads it (with the run that follows it); where another
  // thread reads it, the taker reads the next runs meanwhile rather than wait (a thread put to
  // sleep on a busy machine comes back late), and waits only where nothing is left to begin.
  while (states_[place] == State::kPlanned || states_[place] == State::kBegun) {
    if (begun_ < planned_.size()) {
      std::size_t files[kRun];
      const std::size_t first = begun_;
      const std::size_t count = Begin(files);
      held.unlock();
      Read(first, files, count);
      held.lock();
      continue;
    }
    // Woken by any Read; the loop checks this place's state again.
    read_.wait(held);
  }
  switch (states_[place]) {
    case State::kRead:
      return true;
    case State::kGone:
      return false;
    default: {
      const std::exception_ptr error = failures_[place];
      // Erased before rethrowing, so each stored exception is thrown once.
      failures_.erase(place);
      std::rethrow_exception(error);
    }
  }
}

}  // namespace sibylon
