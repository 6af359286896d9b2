#include "archive/FileFlusher.h"

#include <unistd.h>

#include <cerrno>

#include "base/AppError.h"

namespace sibylon {

FileFlusher::FileFlusher(std::size_t threads, std::size_t batch)
    : threads_wanted_(threads == 0 ? 1 : threads), batch_(batch == 0 ? 1 : batch) {}

FileFlusher::~FileFlusher() {
  {
    const std::lock_guard lock(mutex_);
    for (const Pending& file : pending_) ::close(file.fd);
    pending_.clear();
    released_ = 0;
  }
  Stop();
}

void FileFlusher::Add(int fd, std::string path) {
  {
    const std::lock_guard lock(mutex_);
    pending_.push_back({fd, std::move(path)});
    if (pending_.size() - released_ < batch_) return;
    released_ = pending_.size();
  }
  ready_.notify_all();
  while (threads_.size() < threads_wanted_) threads_.emplace_back([this] { Work(); });
}

void FileFlusher::Finish() {
  Stop();
  if (failure_) std::rethrow_exception(failure_);
}

void FileFlusher::Stop() {
  std::size_t left = 0;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    released_ = left = pending_.size();
  }
  ready_.notify_all();
  while (threads_.size() < threads_wanted_ && threads_.size() < left) {
    threads_.emplace_back([this] { Work(); });
  }
  for (std::thread& thread : threads_) thread.join();
  threads_.clear();
}

void FileFlusher::Work() {
  for (;;) {
    Pending file{-1, {}};
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return stopping_ || released_ > 0; });
      if (released_ == 0) return;
      file = std::move(pending_.front());
      pending_.pop_front();
      --released_;
    }
    int error = 0;
    if (::fsync(file.fd) != 0 && errno != EINVAL) error = errno;
    if (::close(file.fd) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = std::make_exception_ptr(CannotCreateFile(file.path, error));
    }
  }
}

}  // namespace sibylon
