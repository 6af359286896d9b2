/*
 * Watches one folder through a non-blocking inotify descriptor and gathers the names the kernel
 * reports into a set each time Take is called. Restart closes any earlier descriptor and opens a
 * new one, unless the folder name is empty or the folder is on a listed remote file system. When
 * the queue overflows or the folder itself goes away, Take closes the descriptor, so after an
 * incomplete report the caller must call Restart.
 */
#include "base/FolderChanges.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace sibylon {
namespace {

// File systems whose changes may be made where this machine's kernel does not see them.
bool IsRemoteFileSystem(const std::string& folder) {
  struct statfs info {};
  // A folder that statfs cannot examine counts as remote, so no watch is set up for it.
  if (::statfs(folder.c_str(), &info) != 0) return true;
  switch (static_cast<unsigned long>(info.f_type)) {
    case 0x6969UL:      // NFS
    case 0x517BUL:      // SMB
    case 0xFF534D42UL:  // CIFS
    case 0xFE534D42UL:  // SMB2
    case 0x65735546UL:  // FUSE
    case 0x01021997UL:  // 9P
    case 0x73757245UL:  // Coda
    case 0x564C:        // NCP
    case 0x47504653UL:  // GPFS
    case 0x0BD00BD0UL:  // Lustre
    case 0x6B414653UL:  // AFS
    case 0x19830326UL:  // FhGFS / BeeGFS
    case 0x00C36400UL:  // Ceph
      return true;
    default:
      return false;
  }
}

// IN_ONLYDIR makes adding the watch fail when the path is not a folder.
constexpr std::uint32_t kWatched = IN_CREATE | IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB | IN_DELETE |
                                   IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                                   IN_ONLYDIR;

}  // namespace

FolderChanges::FolderChanges(const std::string& folder) : folder_(folder) { Restart(); }

FolderChanges::~FolderChanges() { Stop(); }

void FolderChanges::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void FolderChanges::Restart() {
  Stop();
  if (folder_.empty() || IsRemoteFileSystem(folder_)) return;
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) return;
  if (::inotify_add_watch(fd, folder_.c_str(), kWatched) < 0) {
    ::close(fd);
    return;
  }
  fd_ = fd;
}

FolderChanges::Report FolderChanges::Take() {
  Report report;
  if (fd_ < 0) return report;
  alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // On the non-blocking descriptor, EAGAIN means the queue has been drained; only that way out
    // marks the report complete.
    if (got < 0 && errno == EAGAIN) break;  // all told
    if (got <= 0) {
      Stop();
      return report;
    }
    for (ssize_t at = 0; at < got;) {
      inotify_event event{};
      // Each record is a fixed header followed by event.len bytes of name padded with NULs. memcpy
      // avoids reading a misaligned header, and strnlen drops the padding.
      std::memcpy(&event, buffer.data() + at, sizeof event);
      const char* name = buffer.data() + at + sizeof event;
      at += static_cast<ssize_t>(sizeof event + event.len);
      if ((event.mask &
           (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) != 0) {
        Stop();
        return report;
      }
      if (event.len > 0) report.names.emplace(name, ::strnlen(name, event.len));
    }
  }
  report.complete = true;
  return report;
}

}  // namespace sibylon
