#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sibylon {

// Flushes files to the disk (fsync) on threads of its own while the caller goes on writing the
// next ones: the disk's time overlaps the writer's work instead of following it, and the flushes
// waiting together let the file system's journal commit many files at once.
class FileFlusher {
 public:
  // `threads` flushes at once at most; the threads start with the first file. The files go to the
  // threads `batch` at a time: each flush makes the file system commit its journal, and a commit
  // for a few files at a time would hold up the writer more than the flushes gain.
  FileFlusher(std::size_t threads, std::size_t batch);
  // Closes the files not flushed yet without waiting for them.
  ~FileFlusher();
  FileFlusher(const FileFlusher&) = delete;
  FileFlusher& operator=(const FileFlusher&) = delete;

  // Takes the open file `fd` (written whole) to flush and close; `path` names it in a failure.
  // Waits while it holds as many open files as it may (a part of the process's limit of open
  // files, so that the writer never runs out of them).
  void Add(int fd, std::string path);
  // Waits until every file given is flushed and closed. Fails with "Cannot create file" for the
  // first that could not be (a file system that cannot flush, EINVAL, is passed over).
  void Finish();

 private:
  struct Pending {
    int fd;
    std::string path;
  };
  void Work();
  void Stop();

  std::size_t threads_wanted_;
  std::size_t batch_;
  std::size_t released_ = 0;  // files of `pending_` the threads may take
  std::size_t most_held_;     // open files waiting or being flushed, at most
  std::size_t flushing_ = 0;
  std::condition_variable room_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Pending> pending_;
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::vector<std::thread> threads_;
};

}  // namespace sibylon
