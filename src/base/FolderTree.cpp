/*
 * Removes, flushes and pre-writes files and folders with POSIX calls. RemoveFolderTree walks the
 * tree depth-first without following links. SyncFiles fsyncs many paths in parallel and rethrows
 * the first failure. WritebackStarter starts asynchronous writeback on a thread launched by its
 * constructor, which Stop joins. SyncFolder and SyncFileSystem flush a folder's entries or a whole
 * file system and ignore failures.
 */
#include "base/FolderTree.h"

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>

#include "base/AppError.h"

namespace sibylon {
namespace {

// With FTW_DEPTH a folder arrives as FTW_DP after its contents, so rmdir finds it already emptied;
// errors are ignored.
int RemoveEntry(const char* path, const struct stat*, int type, struct FTW*) {
  if (type == FTW_DP) {
    ::rmdir(path);
  } else {
    ::unlink(path);
  }
  return 0;  // go on with the rest
}

}  // namespace

void RemoveFolderTree(const std::string& path) {
  ::nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void SyncFolder(const std::string& folder) {
  // An empty name means the current folder.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void SyncFiles(const std::vector<std::string>& paths) {
  // Enough flushes waiting at once for the journal to take them in few commits; each thread
  // mostly waits for the disk.
  constexpr std::size_t kAtOnce = 64;
  std::atomic<std::size_t> next = 0;
  std::atomic<bool> failed = false;
  std::mutex first_failure;
  std::exception_ptr failure;
  const auto work = [&] {
    // Threads take indexes from the shared counter, and once a failure is flagged each stops
    // before its next pick, so later paths may stay unflushed.
    for (std::size_t i; !failed && (i = next++) < paths.size();) {
      const int fd = ::open(paths[i].c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
      int error = fd < 0 ? errno : 0;
      if (fd >= 0) {
        if (::fsync(fd) != 0 && errno != EINVAL) error = errno;
        ::close(fd);
      }
      if (error != 0) {
        const std::lock_guard lock(first_failure);
        // The exchange keeps only the first failure; later ones are dropped.
        if (!failed.exchange(true))
          failure = std::make_exception_ptr(CannotCreateFile(paths[i], error));
      }
    }
  };
  std::vector<std::thread> threads;
  // The calling thread is one of the workers: 3 paths start 2 extra threads, 100 paths start 63.
  const std::size_t count = std::min(kAtOnce, paths.size());
  for (std::size_t t = 1; t < count; ++t) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

WritebackStarter::WritebackStarter(std::vector<std::string> paths)
    : paths_(std::move(paths)), thread_([this] {
        for (const std::string& path : paths_) {
          if (stop_) return;
          const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
          if (fd >= 0) {
            ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
          }
        }
      }) {}

WritebackStarter::~WritebackStarter() { Stop(); }

void WritebackStarter::Stop() {
  // The mutex stops two Stop calls, the destructor's included, from joining the thread at once.
  const std::lock_guard lock(stopping_);
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void SyncFileSystem(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::syncfs(fd);
  ::close(fd);
}

}  // namespace sibylon
