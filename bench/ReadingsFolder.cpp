// A folder of stored readings for the measures on a desktop (JournalOnDesktop.sh):
//   sibylon_readings_folder write FOLDER COUNT   writes COUNT readings as a user's journal holds
//       them (with notes, tags, moods and outcomes: RealisticReadings.h), the same for the same
//       COUNT each time;
//   sibylon_readings_folder read FOLDER          the floor of a journal first shown: reads every
//       file of FOLDER once (one listing, each file opened and read whole) and prints
//       "<milliseconds> ms, <files> files, <bytes> bytes".

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "RealisticReadings.h"

namespace {

int Write(const std::string& folder, int count) {
  std::mt19937 random(static_cast<unsigned>(count));
  for (int i = 0; i < count; ++i) {
    std::string file;
    const sibylon::Lines lines = sibylon::bench::RealisticReading(random, i, file, true);
    std::ofstream out(folder + "/" + file, std::ios::binary);
    out << sibylon::JoinLines(lines);
    if (!out) {
      std::fprintf(stderr, "could not write %s/%s\n", folder.c_str(), file.c_str());
      return 1;
    }
  }
  return 0;
}

int Read(const std::string& folder) {
  const auto start = std::chrono::steady_clock::now();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    std::fprintf(stderr, "could not list %s\n", folder.c_str());
    return 1;
  }
  std::vector<char> buffer(1 << 20);
  std::size_t files = 0, bytes = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    for (ssize_t got; (got = ::read(fd, buffer.data(), buffer.size())) > 0;) {
      bytes += static_cast<std::size_t>(got);
    }
    ::close(fd);
    ++files;
  }
  ::closedir(dir);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%.1f ms, %zu files, %zu bytes\n", took.count(), files, bytes);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 4 && std::strcmp(argv[1], "write") == 0) return Write(argv[2], std::atoi(argv[3]));
  if (argc == 3 && std::strcmp(argv[1], "read") == 0) return Read(argv[2]);
  std::fprintf(stderr, "usage: %s write FOLDER COUNT | read FOLDER\n", argv[0]);
  return 2;
}
