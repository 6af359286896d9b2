/*
 * Hands finished files to worker threads that fsync and close them. Add queues each descriptor and
 * releases the queue a batch at a time, starting the workers at the first release, and waits while
 * the cap from MostHeld is reached. Stop releases whatever is left and joins the workers; Finish
 * then rethrows the first failure a worker recorded.
 */
#include "archive/FileFlusher.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/AppError.h"

namespace sibylon {

namespace {

// A quarter of the process's open files, and no more than a few batches' worth.
std::size_t MostHeld(std::size_t batch) {
  rlimit limit{};
  std::size_t most = 4 * batch;
  // For batch 64 the cap starts at 256; a limit of 400 open files lowers it to 100, and a limit of
  // 2 gives 0, which the max below raises to 1.
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
    most = std::min<std::size_t>(most, limit.rlim_cur / 4);
  }
  return std::max<std::size_t>(most, 1);
}

}  // namespace

FileFlusher::FileFlusher(std::size_t threads, std::size_t batch)
    : threads_wanted_(threads == 0 ? 1 : threads),
      batch_(std::min(batch == 0 ? 1 : batch, MostHeld(batch))),
      most_held_(MostHeld(batch)) {}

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
    std::unique_lock lock(mutex_);
    // Released files stay in `pending_` until a worker takes them, then count in `flushing_`, so
    // this wait covers every open file held here.
    room_.wait(lock, [this] { return pending_.size() + flushing_ < most_held_; });
    pending_.push_back({fd, std::move(path)});
    // With batch 3, the first two files wait unreleased and the third releases all three at once.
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
      // Reached only with `stopping_` set and nothing left to take, so the worker ends.
      if (released_ == 0) return;
      file = std::move(pending_.front());
      pending_.pop_front();
      --released_;
      ++flushing_;
    }
    int error = 0;
    if (::fsync(file.fd) != 0 && errno != EINVAL) error = errno;
    if (::close(file.fd) != 0 && error == 0 && errno != EINTR) error = errno;
    {
      const std::lock_guard lock(mutex_);
      --flushing_;
      if (error != 0 && !failure_) {
        failure_ = std::make_exception_ptr(CannotCreateFile(file.path, error));
      }
    }
    room_.notify_one();
  }
}

}  // namespace sibylon
