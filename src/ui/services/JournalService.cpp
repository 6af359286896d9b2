#include "ui/services/JournalService.h"

#include <QMetaObject>
#include <exception>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "srml/StoredReading.h"

namespace sibylon {

// The journal's first reading on a thread of its own. What it made is handed over under the
// lock; the window's thread is told once for whatever came meanwhile.
struct JournalService::BackgroundRead {
  std::thread thread;
  std::mutex lock;
  std::vector<JournalEntry*> arrived;  // made, not yet taken in
  std::size_t done = 0, total = 0;
  bool told = false;      // the window's thread was told of what arrived and has not taken it
  bool all_read = false;  // every entry made (the index is written next)
  bool changed = false;
  std::exception_ptr error;
  ~BackgroundRead() {
    if (thread.joinable()) thread.join();
  }
};

JournalService::JournalService(std::string folder, QObject* parent)
    : QObject(parent), journal_(folder), readings_(folder), folder_(std::move(folder)) {}

JournalService::~JournalService() {
  reading_.reset();  // the thread reads the journal that goes with the service
}

Journal& JournalService::InUse() {
  if (!index_path_.empty()) journal_.UseIndex(std::exchange(index_path_, std::string()));
  return journal_;
}

const Journal& JournalService::UpToDate() {
  if (reading_) FinishReading();
  if (page_up_to_date_) return page_up_to_date_();
  if (InUse().Refresh()) emit Changed();
  return journal_;
}

Journal& JournalService::ShownBy(QObject* page, std::function<const Journal&()> up_to_date) {
  page_up_to_date_ = std::move(up_to_date);
  connect(page, &QObject::destroyed, this, [this] { page_up_to_date_ = nullptr; });
  return InUse();
}

void JournalService::TakeWritten(const std::string& file, const StoredReading& written) {
  // The page that shows the journal takes the file itself (it may be reading the folder now); a
  // journal not read yet has no entry to change (and its index is left alone), nor one being read
  // (its reading sees the file as it is now, or looks at it again afterwards).
  if (page_up_to_date_ || !index_path_.empty() || reading_) return;
  bool taken = false;
  try {
    taken = journal_.TakeWrittenFile(file, written.Bytes());
  } catch (const std::exception&) {
    // Nobody shows the journal: its next refresh reads the file instead.
  }
  if (taken) emit Changed();
}

bool JournalService::FirstReadingOfAtLeast(std::size_t files) const {
  if (journal_.ReadOnce() || reading_) return false;
  // The Database list listed the folder already (at the start, and again on each change): its
  // files are counted rather than the folder listed once more.
  if (readings_.Listed()) return readings_.Files().size() >= files;
  std::error_code error;
  std::filesystem::directory_iterator entry(folder_, error);
  std::size_t count = 0;
  for (; !error && entry != std::filesystem::directory_iterator() && count < files;
       entry.increment(error)) {
    ++count;
  }
  return count >= files;
}

bool JournalService::ReadyOrReading(std::size_t large) {
  if (reading_) return false;
  if (!FirstReadingOfAtLeast(large)) return true;
  ReadInBackground();
  return false;
}

bool JournalService::ReadInBackground(std::vector<std::string> titles) {
  if (reading_ || journal_.ReadOnce()) return false;
  Journal& journal = InUse();
  so_far_.clear();
  all_read_ = false;
  done_ = total_ = 0;
  error_ = nullptr;
  reading_ = std::make_unique<BackgroundRead>();
  BackgroundRead* read = reading_.get();
  // Told on the window's thread once for whatever arrived since it last took it in.
  const auto tell = [this, read] {
    if (read->told) return;
    read->told = true;
    QMetaObject::invokeMethod(
        this,
        [this, read] {
          if (reading_.get() == read) TakeArrived();
        },
        Qt::QueuedConnection);
  };
  read->thread = std::thread([this, read, &journal, tell, titles = std::move(titles)] {
    try {
      Journal::ReadAlong along;
      along.store_later = true;
      along.progress = [read, tell](std::size_t done, std::size_t total) {
        const std::lock_guard<std::mutex> held(read->lock);
        read->done = done;
        read->total = total;
        tell();
      };
      along.made = [read, tell](std::vector<JournalEntry*> made) {
        const std::lock_guard<std::mutex> held(read->lock);
        read->arrived.insert(read->arrived.end(), made.begin(), made.end());
        tell();
      };
      const bool changed = journal.Refresh(along);
      {
        const std::lock_guard<std::mutex> held(read->lock);
        read->changed = changed;
        read->all_read = true;
        read->done = read->total;
        tell();
      }
      // After the entries: what a search looks through, and the index for the next start.
      if (!titles.empty()) journal.Haystacks(titles);
      journal.StorePending();
    } catch (...) {
      const std::lock_guard<std::mutex> held(read->lock);
      read->error = std::current_exception();
    }
    QMetaObject::invokeMethod(
        this,
        [this, read] {
          if (reading_.get() == read) FinishReading();
        },
        Qt::QueuedConnection);
  });
  return true;
}

void JournalService::TakeArrived() {
  if (!reading_) return;
  std::vector<JournalEntry*> arrived;
  bool all_read = false;
  std::size_t done = 0, total = 0;
  {
    const std::lock_guard<std::mutex> held(reading_->lock);
    arrived.swap(reading_->arrived);
    all_read = reading_->all_read && !reading_->error;
    done = reading_->done;
    total = reading_->total;
    reading_->told = false;
  }
  if (done != done_ || total != total_) {
    done_ = done;
    total_ = total;
    emit ReadingProgress(done_, total_);
  }
  if (!arrived.empty()) {
    const std::size_t from = so_far_.size();
    so_far_.insert(so_far_.end(), arrived.begin(), arrived.end());
    emit EntriesArrived(from, so_far_.size());
  }
  if (all_read && !all_read_) {
    all_read_ = true;
    emit EverythingRead();
  }
}

void JournalService::FinishReading() {
  if (!reading_) return;
  reading_->thread.join();
  TakeArrived();
  std::unique_ptr<BackgroundRead> read = std::move(reading_);
  error_ = read->error;
  const bool changed = read->changed && !read->error;
  emit ReadingFinished(changed);
  // (Whoever showed them shows the journal's own now.)
  so_far_.clear();
  so_far_.shrink_to_fit();
  // Whoever shows the journal tells of its changes itself.
  if (!page_up_to_date_ && changed) emit Changed();
}

}  // namespace sibylon
